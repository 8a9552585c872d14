/*
 * Makes solids of the slices that ZcPie2D has laid out. BuildSlices runs the flat build first and
 * then fills DepthSlices, which Draw walks, so Draw depends on an earlier BuildSlices. Draw sets
 * up the view, has the virtual DrawSlice paint each entry, leaves 3D and passes the saved
 * transform on to the labels. Slices itself stays uncut. Most steps report 0 for success, but
 * DrawSlice reports non-zero.
 */
#include <algorithm>
#include <new>

#include "graphics/geometry/angle.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/box3d.h"
#include "graphics/geometry/path.h"
#include "graphics/render/render_driver_base.h"
#include "methods/pies/pie3d_p.h"
#include "methods/pies/pie_tags_p.h"
#include "model/chart/chart_plot.h"
#include "model/series/series.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcPie3D, 1, &ZcMakeDefault<ZcPie3D>, &ZcPie2D::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcDonut, 1, &ZcMakeDefault<ZcDonut>, &ZcPie3D::ClassInfo)

namespace {
constexpr float kLeastEndRatio = 0.00001f;
// The hole's share of the radius is held between these two, so the ring keeps both a hole and some
// thickness.
constexpr float kLeastInterior = 0.001f;
constexpr float kMostInterior = 0.999f;
constexpr int32_t kTopFace = 4;
constexpr int32_t kFramePush = 4;
constexpr int32_t kShiftPush = 6;
constexpr int32_t kVerticalBits = 240;
constexpr int32_t kVerticalCentre = 32;

// The part of a slice from `from` over `sweep`, with one radial face fewer.
ZcSlice* Part(const ZcSlice& s, float from, float sweep, bool after) {
    // The caller receives a reference to release, or null if memory or the copy fails. MidAngle is
    // not worked out again for the shorter sweep: Draw moves both halves along it, and they would
    // drift apart if each had its own.
    auto* part = new (std::nothrow) ZcSlice;
    if (!part) return nullptr;
    if (part->CopyFrom(s) != ZC_OK) {
        ZcReleaseAndNull(part);
        return nullptr;
    }
    // The face at the cut lies inside the solid, so the later part loses its start face and the
    // earlier part its end face.
    part->StartAngle = from;
    part->Sweep = sweep;
    (after ? part->StartFace : part->EndFace) = 0;
    return part;
}
}  // namespace

ZcObject* ZcPie3D::NewInstance() const {
    return new (std::nothrow) ZcPie3D;
}

ZcObject* ZcDonut::NewInstance() const {
    return new (std::nothrow) ZcDonut;
}

ZcPointF ZcPie3D::MapPoint(const ZcPointF& p, float height, int32_t align, const ZcTransform3D* t) const {
    if (!t) return p;
    const int32_t v = align & kVerticalBits;
    // With a height of 300, vertical bits of 0 give z = 0, 32 gives 150 and 64 gives 300.
    const float z = v == 0 ? 0.0f : (v & kVerticalCentre ? height * 0.5f : height);
    const ZcPoint3D q = t->TransformPoint({p.x, p.y, z});
    return {q.x, q.y};
}

int32_t ZcPie3D::BuildSlices(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                             ZcPie2dPlot& painter, int32_t row) {
    const int32_t flat = ZcPie2D::BuildSlices(driver, plot, chart, painter, row);
    // Emptied even when the flat build failed, so that slices of an earlier build are not drawn.
    DepthSlices.RemoveAll();
    if (flat != ZC_OK) return ZC_E_DEVICE;
    return FillDepthSlices();
}

int32_t ZcPie3D::FillDepthSlices() {
    DepthSlices.RemoveAll();
    // Has to precede the first Add, since the flat build left the plot's own order in force.
    ZcSliceSortMode = ZcSliceByDepth;
    for (ZcSlice* s : Slices) {
        const float end = s->StartAngle + s->Sweep;
        // The end may pass 360, so the back point can appear as 90 or as 450. A start below 90
        // with a sweep under 360 ends before 450, so one slice needs one cut at most. A slice that
        // merely touches the back point is not cut.
        const bool over90 = s->StartAngle < 90.0f && 90.0f < end;
        const bool over450 = s->StartAngle < 450.0f && 450.0f < end;
        if (s->Sweep == 360.0f || (!over90 && !over450)) {
            if (DepthSlices.Add(s) != ZC_OK) return ZC_E_DEVICE;
            continue;
        }
        // Cut at the back point: the part after the cut goes in first.
        const float cut = s->StartAngle < 90.0f ? 90.0f : 450.0f;
        // A slice from 300 over 200 degrees ends at 500 and is cut at 450, into 450 to 500 and 300
        // to 450.
        ZcSlice* after = Part(*s, cut, end - cut, true);
        ZcSlice* before = Part(*s, s->StartAngle, cut - s->StartAngle, false);
        const bool ok =
            after && before && DepthSlices.Add(after) == ZC_OK && DepthSlices.Add(before) == ZC_OK;
        // Released on success and failure alike; parts that were added are held by the tree.
        if (after) after->Release();
        if (before) before->Release();
        if (!ok) return ZC_E_DEVICE;
    }
    return ZC_OK;
}

int32_t ZcPie3D::Draw(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPie2dPlot& painter) {
    const ZcViewParams3D view(ZcViewOrthogonal, 0.0f, plot.View().elevation, {0.5f, 0.5f, 2.0f}, 0.0f);
    const float w = Bounds.p2.x - Bounds.p1.x, h = Bounds.p2.y - Bounds.p1.y;
    // The height follows the radius: a ratio of 0.25 and a radius of 400 give 100.
    const float depth = plot.pieRatio * Radius;
    ZcBox3D box({0.0f, 0.0f, 0.0f}, {w, h, depth}), outer;
    // The pie's plane becomes the horizontal, its height axis pointing down from the top face.
    ZcTransform3D face;
    // Raised by half the height, so that the solid lies evenly about the middle of the view.
    face.SetFaceOrientation({0.0f, depth * 0.5f, 0.0f}, kTopFace);
    ZcWaive(driver.SetView(view, Bounds, 1.0f, nullptr, box, outer),
            "a view that does not fit with its margins fits without them");
    // A failure from here on only ends the loop; the 3D state is still left below before the error
    // is returned.
    bool ok = driver.PushTransform(face, kFramePush) == ZC_OK;
    for (ZcSlice* s : DepthSlices) {
        if (!ok) break;
        const float d = s->GetExplosion(*this) * Radius;
        if (d != 0.0f) {
            // The shift lies in the pie's plane, with no height. It is pushed for this slice alone
            // and popped even if the drawing failed, or the next slices would move as well.
            const ZcTransform3D shift =
                ZcTransform3D::Translation({ZcCosDeg(s->MidAngle) * d, ZcSinDeg(s->MidAngle) * d, 0.0f});
            ok = driver.PushTransform(shift, kShiftPush) == ZC_OK;
            if (!ok) break;
        }
        {
            const ZcSliceTag tag(driver, s->Series, ZcSeriesPickSeries, kZcPickSlice, Row);
            ok = DrawSlice(driver, plot, *s) != 0;
        }
        if (d != 0.0f) driver.PopTransform();
    }
    // Labels are flat: they are placed through the pie's transform into the chart's twips.
    const ZcView3D* v = driver.GetView();
    // Taken while the view is still set, before LeaveAll3D. Without a view the identity is used.
    const ZcTransform3D t = v ? v->FitTransform() * v->ProjectionTransform() : ZcTransform3D();
    driver.LeaveAll3D();
    if (!ok) return ZC_E_DEVICE;
    // The centre is the origin because the transform already carries the pie's place in the chart.
    return DrawLabels(driver, plot, painter, {0.0f, 0.0f}, depth, &t);
}

int32_t ZcPie3D::DrawSlice(ZcRenderDriverBase& driver, ZcChartPlot& plot, const ZcSlice& s) {
    const ZcArcF arc(ZcEllipseF({0.0f, 0.0f}, {Radius, Radius}), s.StartAngle, s.Sweep);
    // A ratio of 0 would shrink the end to a point; the floor leaves it a tiny radius.
    const float ratio = std::max(plot.pieValue2, kLeastEndRatio);
    // Turned over: the bottom keeps the full radius and the top has `ratio` of it.
    return driver.DrawWedge(arc, plot.pieRatio * Radius, s.Series->GetPointFill(Row),
                            s.Series->GetPointPen(Row), -ratio, 0, s.StartFace, s.EndFace, 0);
}

int32_t ZcDonut::BuildSection(float radius, float h, float interior, int32_t edges, ZcPath& out) {
    const float q = std::clamp(interior, kLeastInterior, kMostInterior);
    const float inner = radius * q;
    // Four edges are a true rectangle using the full width and height. The ellipse below would put
    // the corners at only 0.71 of the half sizes.
    if (edges == 4) {
        for (const ZcPointF& p :
             {ZcPointF(inner, -h), ZcPointF(inner, 0.0f), ZcPointF(radius, 0.0f), ZcPointF(radius, -h)})
            if (const int32_t status = out.AddPoint(ZcPathPoint(p)); status != ZC_OK) return status;
        return ZC_OK;
    }
    const bool polygon = edges >= kMinPolygonEdges && edges <= kMaxPolygonEdges;
    // With a radius of 400, an interior of 0.5 and h = 100, the section is centred at (300, -50)
    // with half sizes 100 and 50.
    const ZcPointF c((inner + radius) * 0.5f, -h * 0.5f);
    const ZcPointF half((radius - inner) * 0.5f, h * 0.5f);
    // Counts above 12 are kept as the number of points of a smooth section. The thinnest ring gets
    // two points, and the max keeps the division from meeting 0.
    int32_t n = edges;
    if (interior >= kMostInterior)
        n = 2;
    else if (edges < kMinPolygonEdges)
        n = 360 / std::max(1, ZcArcSegmentCount(std::max(half.x, half.y), 0));
    const float step = 360.0f / static_cast<float>(n);
    for (int32_t i = 0; i < n; ++i) {
        // Clockwise from half a step above the outer side.
        const float a = 360.0f - (static_cast<float>(i) - 0.5f) * step;
        const ZcPointF p(c.x + half.x * ZcCosDeg(a), c.y + half.y * ZcSinDeg(a));
        if (const int32_t status = out.AddPoint(ZcPathPoint(p, polygon ? 1 : 0)); status != ZC_OK)
            return status;
    }
    return ZC_OK;
}

int32_t ZcDonut::BuildSlices(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                             ZcPie2dPlot& painter, int32_t row) {
    // Set before the base build, which hands this pie to FitRadius. A hole of 0.5 puts labels at
    // 0.75 of the radius.
    InsideLabelAt = (1.0f + std::clamp(plot.doughnutRatio, kLeastInterior, kMostInterior)) * 0.5f;
    return ZcPie3D::BuildSlices(driver, plot, chart, painter, row);
}

int32_t ZcDonut::DrawSlice(ZcRenderDriverBase& driver, ZcChartPlot& plot, const ZcSlice& s) {
    ZcPath section;
    // A status other than 0 becomes 0 here, since that is how DrawSlice reports failure.
    if (BuildSection(Radius, plot.pieRatio * Radius, plot.doughnutRatio, plot.doughnutWord, section) != ZC_OK)
        return 0;
    return driver.DrawRevolvedPath(section, s.Series->GetPointFill(Row), s.Series->GetPointPen(Row),
                                   s.StartAngle, s.Sweep, 0, s.StartFace, s.EndFace);
}
