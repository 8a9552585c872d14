// ZcPie2D: where slice labels lie, how much room they take above and below a pie, and their leader lines.
#include <algorithm>
#include <cmath>

#include "graphics/geometry/angle.h"
#include "graphics/geometry/point_list.h"
#include "graphics/render/render_driver_base.h"
#include "methods/pies/pie2d.h"
#include "methods/pies/pie_tags_p.h"
#include "model/chart/chart_plot.h"
#include "model/series/series.h"
#include "zcchart/zc_status.h"

namespace {
// The low four bits of an alignment place the label across its anchor: 0 starts it there, 1
// centres it, 2 ends it there. The next four place it upright: 0 stands it on the anchor, 32
// centres it, 64 hangs it below. So 33 is centred both ways.
constexpr int32_t kStraightLeader = 1;
constexpr int32_t kElbowLeader = 2;
constexpr int32_t kCentred = 33;
constexpr int32_t kVerticalBits = 240;
constexpr int32_t kBelow = 64;
constexpr int32_t kBesideRight = 32;  // left edge at the anchor, centred vertically
constexpr int32_t kEndsAtAnchor = 2;

ZcPointF Direction(float degrees) {
    return {ZcCosDeg(degrees), ZcSinDeg(degrees)};
}
}  // namespace

// Only the anchor gap depends on the plot and row; a code outside the cases gives 0.
float ZcPie2D::GetLabelGap(const ZcChartPlot& plot, int32_t row, int32_t code) {
    switch (code) {
        case kAnchorGap:
            return plot.GetSubPlotSpacing(row);
        case kLeaderStart:
        case kLeaderEnd:
            return 40.0f;
        case kElbowRun:
            return 140.0f;
        default:
            return 0.0f;
    }
}

// Returns 1 when the middle lies in the right half, with 90 and 270 degrees counted as right, and
// hands back the anchor's distance from the pie's centre. Radius enters the distance, so it must
// be settled before the result is used.
int32_t ZcPie2D::GetLabelPlacement(const ZcSlice& slice, float gap, float& distance, int32_t& align) const {
    const float mid = slice.MidAngle;
    const int32_t right = mid <= 90.0f || mid >= 270.0f ? 1 : 0;
    if (slice.Sweep == 360.0f) {
        distance = 0.0f;
        align = kCentred;
        return right;
    }
    const float e = slice.GetExplosion(*this);
    if (slice.GetLabelLocation(*this) != ZcSliceLabelOutside) {
        distance = (e + InsideLabelAt) * Radius;
        align = kCentred;
        return right;
    }
    // The rim of the pulled-out slice plus the gap: explosion 0.2, radius 1000 and gap 240 give
    // 1440.
    distance = (e + 1.0f) * Radius + gap;
    if (slice.GetLabelFlags(*this) == kElbowLeader) {
        // MeasureLabelExtents and DrawLabels replace this value when they place an elbow label;
        // DrawLabels still maps the points with it.
        align = (mid > 180.0f ? kBelow : 0) + (right ? 0 : kEndsAtAnchor);
        return right;
    }
    // Round the pie by octants: up-right labels above and right of the anchor, straight up centred above...
    static constexpr int32_t kByOctant[9] = {32, 0, 1, 2, 34, 66, 65, 64, 32};
    // Half an octant is added so that each entry is centred on its direction: a middle of 135
    // gives 157.5 / 45, entry 3, code 2, a label ending at the anchor and standing on it. Entry 8
    // repeats entry 0 for middles from 337.5 up.
    const int32_t k = static_cast<int32_t>((mid + 22.5f) / 45.0f);
    align = k >= 0 && k <= 8 ? kByOctant[k] : 32;
    return right;
}

// Both results are distances from the pie's centre, never negative, and each is the largest over
// all slices and their labels. Every reach scales with Radius, so the final radius must be set
// first.
ZcPointF ZcPie2D::MeasureLabelExtents(ZcGraphicsDriver& driver, ZcChartPlot& plot, ZcChart& chart) {
    const float r = Radius;
    float below = 0.0f, above = 0.0f;
    for (ZcSlice* s : Slices) {
        const float start = s->StartAngle, end = s->StartAngle + s->Sweep;
        float lo = std::min({0.0f, ZcSinDeg(start) * r, ZcSinDeg(end) * r});
        float hi = std::max({0.0f, ZcSinDeg(start) * r, ZcSinDeg(end) * r});
        // An arc's extreme may lie between its edges, at 270 or 90 degrees, or one turn later
        // because the end is not wrapped. A start of 270 with a sweep of 180 ends at 450 and so
        // touches both bottom and top.
        if ((start <= 270.0f && 270.0f <= end) || end >= 630.0f) lo = -r;
        if ((start <= 90.0f && 90.0f <= end) || end >= 450.0f) hi = r;
        if (const float e = s->GetExplosion(*this); e != 0.0f) {
            const float shift = ZcSinDeg(s->MidAngle) * e * r;
            lo = std::min(0.0f, lo + shift);
            hi = std::max(0.0f, hi + shift);
        }
        below = std::max(below, -lo);
        above = std::max(above, hi);
        const int32_t loc = s->GetLabelLocation(*this);
        if (loc == ZcSliceNoLabel) continue;
        float d = 0.0f;
        int32_t a = 0;
        const int32_t right = GetLabelPlacement(*s, GetLabelGap(plot, Row, kAnchorGap), d, a);
        const float y = ZcSinDeg(s->MidAngle) * d;
        // An elbow label is drawn centred on the height of its anchor, and the horizontal run
        // leaves that height unchanged, so only the alignment differs here.
        if (loc == ZcSliceLabelOutside && s->GetLabelFlags(*this) == kElbowLeader)
            a = kBesideRight + (right ? 0 : kEndsAtAnchor);
        const float h = s->GetLabelExtent(driver, *this, chart).y;
        const int32_t v = a & kVerticalBits;
        // With y 500 and height 200 the label spans 500 to 700 standing, 300 to 500 hanging, and
        // 400 to 600 centred.
        const float bottom = v == 0 ? y : (v & kBelow ? y - h : y - h * 0.5f);
        const float top = bottom + h;
        if (bottom < 0.0f) below = std::max(below, -bottom);
        if (top > 0.0f) above = std::max(above, top);
    }
    return {below, above};
}

// The first failed leader or label ends the loop, and the result is then ZC_E_DEVICE. The tag is
// scoped to one pass, so it covers both the leader and the label of its slice.
int32_t ZcPie2D::DrawLabels(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPie2dPlot&,
                            const ZcPointF& centre, float height, const ZcTransform3D* t) {
    static const ZcPen kLeaderPen{ZcColor(0, 0, 0)};
    bool ok = true;
    for (ZcSlice* s : Slices) {
        if (!ok) break;
        const int32_t loc = s->GetLabelLocation(*this);
        if (loc == ZcSliceNoLabel) continue;
        const ZcSliceTag tag(driver, s->Series, ZcSeriesPickPointLabel, kZcPickSliceLabel, Row);
        const ZcPointF dir = Direction(s->MidAngle);
        const float z = loc == ZcSliceLabelOutside ? height : 0.0f;
        const float g = GetLabelGap(plot, Row, kAnchorGap);
        float d = 0.0f;
        int32_t a = 0;
        const int32_t right = GetLabelPlacement(*s, g, d, a);
        // Kept apart because an elbow changes the label's own alignment below, while its points
        // are still mapped with the one from GetLabelPlacement.
        const int32_t mapAlign = a;
        ZcPointF at = centre + dir * d;
        const int32_t flags = s->GetLabelFlags(*this);
        if (loc == ZcSliceLabelOutside && flags != 0) {
            const float edge = (s->GetExplosion(*this) + 1.0f) * Radius;
            ZcPointF points[3];
            int32_t n = 0;
            points[n++] = centre + dir * (edge + GetLabelGap(plot, Row, kLeaderStart));
            if (flags == kStraightLeader) {
                // With a gap of 240 the straight leader runs from 40 to 200 beyond the rim, clear
                // of slice and label by 40 each.
                points[n++] = centre + dir * (edge + g - GetLabelGap(plot, Row, kLeaderEnd));
            } else {
                // An elbow: out to the anchor, then a horizontal run to a label set beside the pie.
                points[n++] = at;
                const float run = GetLabelGap(plot, Row, kElbowRun);
                at.x += right ? run : -run;
                const float back = GetLabelGap(plot, Row, kLeaderEnd);
                // The label moves 140 sideways and the line stops 40 short of it, which leaves a
                // run of 100.
                points[n++] = ZcPointF(at.x + (right ? -back : back), at.y);
                a = kBesideRight + (right ? 0 : kEndsAtAnchor);
            }
            // A dragged label keeps its leader attached; the leader's start stays at the slice.
            const ZcPointF offset = s->Series->GetPointLabelOffset(Row).ToPointF();
            ZcPointFList line;
            for (int32_t i = 0; i < n; ++i) {
                const ZcPointF p = MapPoint(points[i], z, mapAlign, t);
                ZcWaive(line.Append(i == 0 ? p : p + offset), "a shape short of memory draws short");
            }
            if (!driver.DrawPolyline(line, kLeaderPen)) ok = false;
        }
        if (ok && s->DrawLabel(driver, *this, MapPoint(at, z, mapAlign, t), a) != ZC_OK) ok = false;
    }
    return ok ? ZC_OK : ZC_E_DEVICE;
}
