/*
 * Draws the radius scale of polar and radar plots and maps values to distances from the centre.
 * SetUpScale settles the range before the value painter's own set-up; drawing then repeats the
 * axis line as spokes, turns ticks into circles and puts labels along the radius angle. The number
 * of spokes comes from the angle axis, so that axis must be linked and have a painter before
 * spokes appear. The radar class reuses this drawing but keeps the sign of its values and places
 * its labels by other rules.
 */
#include "painters/axes/value_polar_axis.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/objects/double.h"
#include "graphics/attributes/brush.h"
#include "graphics/geometry/angle.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/transform3d.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/text/text_layout.h"
#include "model/axis/axis.h"
#include "model/axis/axis_plane.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/compare_to.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/polar_axis.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcValuePolarAxis, 1, &ZcMakeDefault<ZcValuePolarAxis>, &ZcValueAxis::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcValueRadarAxis, 1, &ZcMakeDefault<ZcValueRadarAxis>, &ZcValuePolarAxis::ClassInfo)

namespace {
constexpr float kFullTurn = 360.0f;

// The direction lives in signs[0], apart from the length: 1000 with a sign of -1 gives -1000,
// which puts the end below the start.
float SignedLength(const ZcAxisGeometry& g) {
    return g.length * static_cast<float>(g.signs[0]);
}
}  // namespace

int32_t ZcValuePolarAxis::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcValuePolarAxis::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

ZcObject* ZcValuePolarAxis::NewInstance() const {
    return new (std::nothrow) ZcValuePolarAxis();
}

// Folds -8 to 8 before it can widen the scale. ValueToPosition measures by size as well, and the
// two must agree or points could land outside the scale.
void ZcValuePolarAxis::AddValue(int32_t series, int32_t point, double value) {
    ZcAxisPainter::AddValue(series, point, std::fabs(value));
}

// Looks up the size of the value and then puts the sign back, so -5 lands as far from the centre
// as 5 but on the opposite side. Without an interval the result is 0, the centre.
float ZcValuePolarAxis::ValueToPosition(const ZcAxis&, double value) const {
    const ZcScaleInterval* interval = GetInterval();
    if (!interval) return 0.0f;
    const float sign = value < 0.0 ? -1.0f : 1.0f;
    // The interval's minimum is turned back into a data value before the comparison. Sizes below
    // it are held at it: with a minimum of 10, a value of -3 is placed as 10 and then negated.
    const double least = interval->InverseTransform(interval->GetMinimum());
    const double size = std::max(std::fabs(value), least);
    return interval->ValueToPosition(size) * sign;
}

float ZcValuePolarAxis::CategoryToPosition(const ZcAxis& axis, double category) const {
    return ValueToPosition(axis, category);
}

int32_t ZcValuePolarAxis::SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) {
    // Both bounds are corrected before anything reads them: -5 to 20 becomes 0 to 20, and -5 to -2
    // becomes 0 to 1.
    if (axis.GetMinimum() < 0.0) ZcWaive(axis.SetMinimum(0.0), "0 is always a valid minimum");
    if (axis.GetMaximum() <= 0.0) ZcWaive(axis.SetMaximum(1.0), "1 is always a valid maximum");
    ZcScaleInterval* interval = GetInterval();
    // With a fixed scale the interval gets the bounds directly, so this must follow the
    // corrections above or it would take over a negative minimum.
    if (interval && axis.GetFixedScale()) {
        interval->SetMin(axis.GetMinimum());
        interval->SetMax(axis.GetMaximum());
    }
    return ZcValueAxis::SetUpScale(driver, axis, source, place, firstCount, secondCount);
}

void ZcValuePolarAxis::DrawLineAndTicks(ZcRenderDriverBase& driver, ZcAxis& axis) {
    const ZcAxisPainter* anglePainter = angle_ ? angle_->GetPainter() : nullptr;
    if (!anglePainter) return;
    const ZcScaleInterval* interval = anglePainter->GetInterval();
    // At least one division is assumed, which keeps the step below from dividing by zero.
    int32_t n = interval ? std::max(interval->GetDivisionCount(), 1) : 1;
    float step = kFullTurn / static_cast<float>(n);
    // Spokes are never closer than one degree: 720 divisions would give a step of 0.5, so 360
    // spokes of one degree are drawn instead.
    if (step < 1.0f) {
        step = 1.0f;
        n = static_cast<int32_t>(kFullTurn);
    }
    // The axis plane is already on the driver: each spoke turns it about the centre.
    for (int32_t i = 1; i <= n; ++i) {
        // Counting from 1 to n covers the circle once, as the last turn equals a turn of 0. With
        // 12 divisions and a starting angle of 90, the turns run from -60 to 270 in steps of 30.
        const float turn = static_cast<float>(i) * step - angle_->GetStartingAngle();
        // A failed push skips the pop as well, so the driver's transform stack stays balanced.
        if (driver.PushTransform(ZcTransform3D::RotationZ(turn), axis.Geometry().axisPlane) != ZC_OK)
            continue;
        // Style 0 draws the bare line. The other branch names the base class on purpose, because
        // an unqualified call would enter this method again.
        if (axis.GetTickStyle() == 0)
            DrawAxisLine(driver, axis);
        else
            ZcAxisPainter::DrawLineAndTicks(driver, axis);
        driver.PopTransform();
    }
}

void ZcValuePolarAxis::DrawTickMark(ZcAxisTick& tick) {
    if (tick.minorCounter == 0 && tick.index == 0) return;  // the centre
    ZcAxis& axis = *tick.axis;
    float reach = axis.GetTickLength() / 2.0f;
    // Minor ticks reach half as far as major ones: a tick length of 100 gives 50 to each side for
    // major ticks and 25 for minor ones.
    if (tick.minorCounter > 0) reach *= 0.5f;
    if (!(reach > 0.0f)) return;
    // The across pointer refers to a coordinate inside tick.point, so writing through it moves the
    // point. The old value is put back before the method ends, so the tick is left where it was.
    const float across = *tick.across;
    *tick.across = reach;
    const ZcPointF a = tick.point;
    *tick.across = -reach;
    const ZcPointF b = tick.point;
    *tick.across = across;
    axis.DrawLine(*tick.driver, a, b);
}

void ZcValuePolarAxis::DrawGridLine(ZcAxisTick& tick) {
    ZcAxis& axis = *tick.axis;
    const ZcAxisGeometry& g = axis.Geometry();
    // The shared scale axis supplies the pens only when sharing is switched on and such an axis
    // exists; otherwise the axis uses its own.
    const ZcAxis* owner = g.shareGridPens && axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    const ZcPen& pen = tick.minorCounter > 0 ? owner->GetMinorGridPen() : owner->GetMajorGridPen();
    if (pen.style == ZcPenNone) return;
    // The tick's coordinate is negative on a reversed axis, but a radius must not be. The circle
    // is centred on the origin of the axis plane.
    const float r = std::fabs(*tick.along);
    ZcWaiveDrawing(tick.driver->DrawEllipse(ZcEllipseF({0.0f, 0.0f}, {r, r}), ZcDefaultBrush, pen));
}

void ZcValuePolarAxis::DrawLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource*) {
    ForEachTick(driver, axis, &ZcAxisPainter::DrawTickLabel, kZcTrue);
}

// Works for a text box whose corner is placed at the tick point plus the offset. With w 400, h 200
// and o 100, a radius at 90 degrees gives (-500, -100), one at 0 degrees gives (-200, -300), and a
// slanted one centres the box on the tick with (-200, -100).
ZcPointF ZcValuePolarAxis::LabelOffset(const ZcAxis& axis, ZcTextLayout& layout, float w, float h) const {
    const float c = ZcCosDeg(axis.GetRadiusAngle());
    const float s = ZcSinDeg(axis.GetRadiusAngle());
    const float o = axis.GetTickReach() + kLabelGap;
    layout.horizontal = c == 0.0f ? ZcTextRight : ZcTextHCentre;
    layout.vertical = ZcTextVCentre;
    return {c == 0.0f ? -(o + w) : -w / 2.0f, s == 0.0f ? -(o + h) : -h / 2.0f};
}

void ZcValuePolarAxis::DrawTickLabel(ZcAxisTick& tick) {
    const ZcScaleInterval* interval = GetInterval();
    ZcAxis& axis = *tick.axis;
    ZcAxisScaleBlock* block = axis.GetStoredLabelBlock(0);
    // Only major ticks are labelled, and of those only each one whose index is a multiple of
    // LabelEvery.
    if (tick.minorCounter != 0 || !interval || !block || tick.index % LabelEvery(axis) != 0) return;
    auto* value = new (std::nothrow) ZcDouble(tick.value, interval->GetDecimals());
    if (!value) return;
    // The same stored block is refilled for each tick, so the value must be set before the block
    // is measured and its extent read.
    block->SetValue(value);
    value->Release();
    ZcWaiveDrawing(block->Measure(*tick.driver));
    const ZcPoint size = block->GetExtent();
    ZcTextLayout& layout = block->Layout();
    // LabelOffset overwrites the alignment in the block's own layout; the copy lets it be restored
    // after drawing.
    const ZcTextLayout saved = layout;
    const ZcPointF offset = LabelOffset(axis, layout, static_cast<float>(size.x), static_cast<float>(size.y));
    const float along = *tick.along;
    const float a = axis.GetRadiusAngle();
    // Turns the distance along the radius into plane coordinates. At 90 degrees, a distance of
    // 1000 with an offset of (-500, -100) gives (-500, 900).
    const ZcPoint at(static_cast<int32_t>(ZcCosDeg(a) * along + offset.x),
                     static_cast<int32_t>(ZcSinDeg(a) * along + offset.y));
    block->Rect() = ZcRect(at, at + size);
    axis.PlaceLabelBlock(*tick.driver, *block, 0, 0);
    layout.horizontal = saved.horizontal;
    layout.vertical = saved.vertical;
    block->Invalidate();
}

// Collects the projected centre and four points on each ring. Points already appended stay in the
// list when a later append fails.
void ZcValuePolarAxis::GetGridPoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) {
    const ZcAxisGeometry& g = axis.Geometry();
    if (out.Append(ZcProjectPoint(driver, {0.0f, 0.0f, 0.0f})) != ZC_OK) return;
    const float step = std::fabs(g.divisionLength);
    // Written as a negated test so that a step that is not a number is rejected along with zero.
    if (!(step > 0.0f)) return;
    // A radius of almost no length has almost no step: the twip of slack must not make endless rings.
    for (int32_t k = 1; k <= ZcAxis::kMaxDivisions; ++k) {
        const float r = static_cast<float>(k) * step;
        // With a length of 1000 and a step of 250 the rings end at 1000, since 1250 exceeds 1001.
        // The slack keeps an outer ring that rounding has pushed slightly past the length.
        if (!(r <= g.length + 1.0f)) return;
        const ZcPoint3D ends[] = {{0.0f, r, 0.0f}, {0.0f, -r, 0.0f}, {r, 0.0f, 0.0f}, {-r, 0.0f, 0.0f}};
        for (const ZcPoint3D& p : ends)
            if (out.Append(ZcProjectPoint(driver, p)) != ZC_OK) return;
    }
}

// Gives the start, middle and end of the radius along its angle. From an origin of 0 with a length
// of 1000 at 90 degrees, the points before projection are (0, 0), (0, 500) and (0, 1000).
void ZcValuePolarAxis::GetOutlinePoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) {
    const ZcAxisGeometry& g = axis.Geometry();
    const float c = ZcCosDeg(axis.GetRadiusAngle());
    const float s = ZcSinDeg(axis.GetRadiusAngle());
    const float start = g.originCoordinate;
    const float end = start + SignedLength(g);
    for (float r : {start, (start + end) / 2.0f, end})
        if (out.Append(ZcProjectPoint(driver, {c * r, s * r, 0.0f})) != ZC_OK) return;
}

// Radar.

int32_t ZcValueRadarAxis::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcValueRadarAxis::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

ZcObject* ZcValueRadarAxis::NewInstance() const {
    return new (std::nothrow) ZcValueRadarAxis();
}

// Calls the base painter directly to pass over the polar override, so -8 stays -8. ValueToPosition
// below does the same and must stay in step with it.
void ZcValueRadarAxis::AddValue(int32_t series, int32_t point, double value) {
    ZcAxisPainter::AddValue(series, point, value);
}

float ZcValueRadarAxis::ValueToPosition(const ZcAxis& axis, double value) const {
    return ZcAxisPainter::ValueToPosition(axis, value);
}

float ZcValueRadarAxis::CategoryToPosition(const ZcAxis& axis, double category) const {
    return ZcAxisPainter::CategoryToPosition(axis, category);
}

// Skips the polar correction of the bounds, so a negative minimum survives.
int32_t ZcValueRadarAxis::SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                                     ZcAxisPlace& place, int32_t firstCount, int32_t secondCount) {
    return ZcValueAxis::SetUpScale(driver, axis, source, place, firstCount, secondCount);
}

ZcPointF ZcValueRadarAxis::LabelOffset(const ZcAxis& axis, ZcTextLayout& layout, float w, float h) const {
    const float a = ZcPolarAxis::Reduce(axis.GetRadiusAngle());
    const float c = ZcCosDeg(a);
    const float s = ZcSinDeg(a);
    const float t = axis.GetTickStyle() == 0 ? 0.0f : axis.GetTickLength() / 2.0f;
    layout.vertical = ZcTextVCentre;
    // Within five degrees of horizontal the box is centred across the tick and moved clear of it
    // by its full height.
    if (a < 5.0f || a > 355.0f || (a > 175.0f && a < 185.0f)) {
        layout.horizontal = ZcTextHCentre;
        return {-w / 2.0f, -(t + h)};
    }
    // Steps off the radius at a right angle by the tick's half length and starts the box there. At
    // 60 degrees with t 40, the offset is about (34.6, -(20 + h / 2)).
    if ((a >= 5.0f && a < 90.0f) || (a >= 185.0f && a < 270.0f)) {
        layout.horizontal = ZcTextLeft;
        return {t * s, -(t * c + h / 2.0f)};
    }
    // Exactly 90 degrees falls through to here: with t 40 the x offset is -(40 + w), so the box
    // ends 40 before the tick point.
    layout.horizontal = ZcTextRight;
    return {-(t * s + w), -(t * c + h / 2.0f)};
}
