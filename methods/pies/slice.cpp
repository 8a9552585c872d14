/*
 * Holds one slice's value and angles, and works out its order among slices, the radius its box
 * allows, and the size and place of its label. Layout adds slices to a ZcSliceTree, which sorts
 * them by CompareOrder, and FitRadius then limits the pie by arc, explosion and outside label.
 * Explosion and label settings are read from the series at the pie's row whenever they are needed.
 * The sort mode is one global shared by all slices, so it must be set before slices are added and
 * stay unchanged while a tree fills.
 */
#include "methods/pies/slice.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "graphics/drivers/graphics_driver.h"
#include "graphics/geometry/angle.h"
#include "methods/pies/pie2d.h"
#include "model/chart/chart.h"
#include "model/series/series.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcSlice, 1, &ZcMakeDefault<ZcSlice>, &ZcObject::ClassInfo)

int32_t ZcSliceSortMode = 0;

namespace {
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
constexpr int32_t kElbowLeader = 2;

// b / d, unbounded when the divisor is not positive (a negative pull-out turns the slice inwards).
float Reach(float b, float d) {
    // Unbounded drops out of the later std::min, so a side the slice does not reach sets no limit.
    return d > 0.0f ? b / d : kUnbounded;
}

// The distance of an angle from the back of the pie (90 degrees).
float FromBack(float a) {
    // Gives 0 at the back and 180 at the front, equally on both sides: 0 and 180 degrees both give
    // 90, and 300 gives 150.
    const float n = ZcNormalizeDegrees(a);
    if (n < 90.0f) return 90.0f - n;
    if (n < 270.0f) return n - 90.0f;
    return 450.0f - n;
}
}  // namespace

ZcObject* ZcSlice::NewInstance() const {
    return new (std::nothrow) ZcSlice;
}

// Equal values or depths fall back to Index, so ties keep the order of the indices. Depth sorts
// upwards, which puts slices nearest the back first.
int32_t ZcSlice::CompareOrder(const ZcSlice& b) const {
    if (&b == this) return 0;
    switch (ZcSliceSortMode) {
        case ZcSliceByValueUp:
            if (Value != b.Value) return Value < b.Value ? -1 : 1;
            break;
        case ZcSliceByValueDown:
            if (Value != b.Value) return Value > b.Value ? -1 : 1;
            break;
        case ZcSliceByDepth: {
            const float ka = GetDepthKey(), kb = b.GetDepthKey();
            if (ka != kb) return ka < kb ? -1 : 1;
            break;
        }
        default:
            break;
    }
    return Index < b.Index ? -1 : 1;
}

int32_t ZcSlice::Compare(const ZcObject* other) const {
    if (other == this) return 0;
    // Class decides before order, so the cast below only meets a slice. The other object must not
    // be null.
    if (const int32_t byClass = GetClass()->Compare(other->GetClass()); byClass != 0) return byClass;
    return CompareOrder(*static_cast<const ZcSlice*>(other));
}

int32_t ZcSlice::IsEqual(const ZcObject* other) const {
    return other && other->IsKindOf(&ZcSlice::ClassInfo) &&
                   CompareOrder(*static_cast<const ZcSlice*>(other)) == 0
               ? 1
               : 0;
}

ZcObject* ZcSlice::Clone() const {
    auto* copy = new (std::nothrow) ZcSlice;
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

int32_t ZcSlice::CopyFrom(const ZcSlice& o) {
    Index = o.Index;
    Value = o.Value;
    Series = o.Series;
    StartAngle = o.StartAngle;
    Sweep = o.Sweep;
    MidAngle = o.MidAngle;
    StartFace = o.StartFace;
    EndFace = o.EndFace;
    return ZC_OK;
}

float ZcSlice::GetDepthKey() const {
    const float end = StartAngle + Sweep;
    // A slice that spans the front counts as frontmost whatever its edges say; 630 is the front
    // one turn later, for ends that are not wrapped. Otherwise the edge farther from the back
    // decides: 45 to 135 degrees gives 45.
    if ((StartAngle < 270.0f && 270.0f < end) || (StartAngle < 630.0f && 630.0f < end)) return 180.0f;
    return std::max(FromBack(StartAngle), FromBack(end));
}

// The pull-out as a share of the radius. A full circle has no direction to move in, and a value
// that is not finite would spoil every radius computed from it, so both count as 0.
float ZcSlice::GetExplosion(const ZcPie2D& pie) const {
    if (Sweep == 360.0f || !Series) return 0.0f;
    const float offset = Series->GetPointOffset(pie.Row);
    return std::isfinite(offset) ? offset : 0.0f;
}

// Finds the largest radius that keeps the slice, pulled out by its explosion, inside a box given
// by its half sides. Here s is the start angle and m the middle.
float ZcSlice::FitRadius(ZcGraphicsDriver& driver, ZcChartPlot& plot, ZcChart& chart, ZcPie2D& pie,
                         const ZcPointF& half, float s, float m, int32_t swap) {
    if (Sweep == 360.0f) return std::min(half.x, half.y);
    // Turned by whole quadrants so that the middle lies in [0, 90); odd turns exchange the box's sides.
    const int32_t q = static_cast<int32_t>(m / 90.0f);
    if (q >= 1 && q <= 3) {
        m -= 90.0f * static_cast<float>(q);
        s -= 90.0f * static_cast<float>(q);
        swap = q == 2 ? 0 : -1;
    }
    const ZcPointF box = swap ? ZcPointF(half.y, half.x) : half;
    const float e = ZcNormalizeDegrees(s + Sweep);
    // The start is taken back from the wrapped end so that both lie on the same turn; it is
    // negative when the slice crosses the right-hand axis.
    const float s2 = e - Sweep;
    // An arc that crosses an axis reaches the full radius there, otherwise its nearer edge sets
    // the reach. For start 90 and sweep 90, turned to 0 to 90, both factors are 1; with explosion
    // 0.2 and a half side of 1000 the radius is 1000 / 1.141, about 876.
    const float fy = e >= 90.0f ? 1.0f : ZcSinDeg(e);
    const float fx = s2 <= 0.0f ? 1.0f : ZcCosDeg(s2);
    const float off = GetExplosion(pie);
    float rx = Reach(box.x, fx + off * ZcCosDeg(m));
    float ry = Reach(box.y, fy + off * ZcSinDeg(m));
    if (GetLabelLocation(pie) == ZcSliceLabelOutside)
        BoundOutsideLabel(driver, plot, chart, pie, box, m, swap, rx, ry);
    return std::min(rx, ry);
}

// Tightens rx and ry so that the label stays in the box too. The angle, box and swap come already
// turned by FitRadius, so the label's sides are exchanged to match.
void ZcSlice::BoundOutsideLabel(ZcGraphicsDriver& driver, ZcChartPlot& plot, ZcChart& chart, ZcPie2D& pie,
                                ZcPointF box, float m, int32_t swap, float& rx, float& ry) const {
    const float g = ZcPie2D::GetLabelGap(plot, pie.Row, ZcPie2D::kAnchorGap);
    const float k = GetExplosion(pie) + 1.0f;
    if (!(k > 0.0f)) return;  // the anchor never leaves the centre: no radius keeps the label inside
    ZcPointF size = GetLabelExtent(driver, pie, chart);
    if (swap) size = ZcPointF(size.y, size.x);
    const float w = size.x, h = size.y;
    const float c = ZcCosDeg(m), sn = ZcSinDeg(m);
    // Solves (k * r + g) * cosine = reach for r. A side of 2000, a label 500 wide, cosine 1, gap
    // 240 and k 1.2 allow 1050.
    auto bound = [&](float reach, float cosine) { return ((reach / cosine) - g) / k; };
    float nx = kUnbounded, ny = kUnbounded;
    if (GetLabelFlags(pie) != kElbowLeader) {
        // The limits of 67.5 and 22.5 degrees are those of the octants in GetLabelPlacement: a
        // label starting at the anchor needs its whole side, a centred one half. The tests against
        // 0.01 avoid dividing by almost nothing near an axis.
        if (m < 67.5f)
            nx = bound(box.x - w, c);
        else if (c > 0.01f)
            nx = bound(box.x - w * 0.5f, c);
        if (m < 22.5f) {
            if (sn > 0.01f) ny = bound(box.y - h * 0.5f, sn);
        } else {
            ny = bound(box.y - h, sn);
        }
    } else {
        const float g2 = ZcPie2D::GetLabelGap(plot, pie.Row, ZcPie2D::kElbowRun);
        // An elbow label lies beside its run, so across it needs the run and its whole width, and
        // upright only half its height. After an odd turn the two sides trade these roles.
        if (c > 0.01f) nx = bound(swap ? box.x - w * 0.5f : box.x - w - g2, c);
        if (sn > 0.01f) ny = bound(swap ? box.y - h - g2 : box.y - h * 0.5f, sn);
    }
    rx = std::min(rx, nx);
    ry = std::min(ry, ny);
}

int32_t ZcSlice::GetLabelLocation(const ZcPie2D& pie) const {
    if (pie.LabelsOff || !Series) return ZcSliceNoLabel;
    const int32_t c = Series->GetPointLabelLocation(pie.Row);
    // A full circle has no outside position of its own, so any label setting other than 0 puts the
    // label in the centre.
    if (Sweep == 360.0f) return c != 0 ? ZcSliceLabelCentred : ZcSliceNoLabel;
    return c;
}

int32_t ZcSlice::GetLabelFlags(const ZcPie2D& pie) const {
    return Series ? Series->GetPointLabelFlags(pie.Row) : 0;
}

// Builds the text in the series' label before measuring it. DrawLabel measures again but builds no
// text, so this must have run first for the current values.
ZcPointF ZcSlice::GetLabelExtent(ZcGraphicsDriver& driver, const ZcPie2D& pie, ZcChart& chart) const {
    if (GetLabelLocation(pie) == ZcSliceNoLabel) return {};
    if (chart.GetPlot()) {
        const ZcDouble value(Value);
        ZcString text;
        ZcWaive(Series->GetPointLabelValueFormat(pie.Row).Format(&value, &text, nullptr, nullptr, nullptr),
                "a label short of memory shows no value");
        // A pie whose values add up to 0 shows a share of 0 instead of dividing by it.
        const double fraction = pie.Total != 0.0f ? static_cast<double>(Value) / pie.Total : 0.0;
        ZcWaive(Series->BuildPointLabelText(chart.GetDataSource(), pie.Row, &text, fraction, 0),
                "a label short of memory shows no value");
    }
    ZcSeriesLabel& block = Series->GetPointLabel(pie.Row);
    ZcWaiveDrawing(block.Measure(driver));
    const ZcPoint extent = block.GetExtent();
    return extent.ToPointF();
}

int32_t ZcSlice::DrawLabel(ZcGraphicsDriver& driver, const ZcPie2D& pie, const ZcPointF& anchor,
                           int32_t align) const {
    if (GetLabelLocation(pie) == ZcSliceNoLabel) return 0;
    ZcSeriesLabel& block = Series->GetPointLabel(pie.Row);
    ZcWaiveDrawing(block.Measure(driver));
    const ZcPointF size = block.GetExtent().ToPointF();
    ZcPointF at = anchor;
    // Moves from the anchor to the label's lower left corner: for a size of 400 by 200 at (1000,
    // 500), code 33 gives (800, 400) and code 66 gives (600, 300).
    const int32_t x = align & 15, y = align & 240;
    if (x & 2)
        at.x -= size.x;
    else if (x != 0)
        at.x -= size.x * 0.5f;
    if (y & 64)
        at.y -= size.y;
    else if (y != 0)
        at.y -= size.y * 0.5f;
    const ZcPoint corner(static_cast<int32_t>(std::lround(at.x)), static_cast<int32_t>(std::lround(at.y)));
    ZcWaive(Series->PlacePointLabel(pie.Row, corner.x, corner.y),
            "a label that cannot be placed stays where it was");
    const int32_t status = block.Paint(driver);
    // Anchor and outline are updated even when painting failed; the caller gets the paint status.
    block.SetAnchor(driver, corner);
    block.BuildOutline(driver);
    return status;
}

// Inserts before the first slice that sorts after the new one. The reference is taken only once
// the insertion has succeeded, so a failure leaves the caller's count as it was.
int32_t ZcSliceTree::Add(ZcSlice* slice) {
    auto at = std::find_if(slices_.begin(), slices_.end(),
                           [slice](const ZcSlice* s) { return slice->CompareOrder(*s) < 0; });
    try {
        slices_.insert(at, slice);
    } catch (const std::bad_alloc&) {
        return ZC_E_NOMEMORY;
    }
    slice->AddRef();
    return ZC_OK;
}

void ZcSliceTree::Remove(ZcSlice* slice) {
    auto at = std::find(slices_.begin(), slices_.end(), slice);
    if (at == slices_.end()) return;
    // Taken out before the release, so the list never holds a pointer to a slice that this release
    // destroys.
    slices_.erase(at);
    slice->Release();
}

void ZcSliceTree::RemoveAll() {
    for (ZcSlice* s : slices_) s->Release();
    slices_.clear();
}
