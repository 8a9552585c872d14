/*
 * Draws an axis's line, ticks and grid lines in the axis's plane and carries the scale between a
 * ZcScaleInterval and the ZcAxis. Data values go into the interval; PublishScale has it compute
 * its step and hands the result to an automatic axis, while Attach feeds a fixed axis's settings
 * the other way. Drawing runs through ForEachTick, where the interval moves one ZcAxisTick along
 * the axis and a member function is called for it. The geometry read here has to be filled in by
 * the axis's layout first. Without an interval, tick walks do nothing and positions are 0.
 */
#include "model/axis/axis_painter.h"

#include <new>

#include "graphics/attributes/pen.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_element_sink.h"
#include "model/axis/axis_plane.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/compare_to.h"
#include "model/scale/scale_interval.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcAxisPainter, 1, &ZcMakeDefault<ZcAxisPainter>, &ZcObject::ClassInfo)

namespace {
// Indexed by ZcAxisId, so the order must stay X, Y, Y2, Z.
constexpr int32_t kAxisNameIds[] = {5474, 5475, 5476, 5477};  // "X Axis" .. "Z Axis"

// Holds a count between 1 and kMaxDivisions: 0 becomes 1, which also keeps later divisions by the
// count valid.
int32_t ClampCount(int32_t n) {
    return n < 1 ? 1 : (n > ZcAxis::kMaxDivisions ? ZcAxis::kMaxDivisions : n);
}

// A point of the axis plane: along and across by the axis direction, at the depth.
ZcPoint3D PlanePoint(int32_t direction, float along, float across, float depth) {
    return direction == 1 ? ZcPoint3D(across, along, depth) : ZcPoint3D(along, across, depth);
}
}  // namespace

ZcAxisPainter::~ZcAxisPainter() {
    ZcReleaseAndNull(interval_);
}

// The id is checked before it is used as an index; on an error the output stays untouched.
int32_t ZcAxisPainter::GetAxisNameId(int32_t axisId, int32_t& id) {
    if (axisId < 0 || axisId > 3) return ZcError(ZC_E_RANGE);
    id = kAxisNameIds[axisId];
    return ZC_OK;
}

int32_t ZcAxisPainter::GetDataValue(int32_t series, int32_t point, const ZcChartDataSource* source,
                                    double& value, double* second) const {
    // The interval takes the point before the series, the reverse of this method's order.
    if (interval_) return interval_->GetDataValue(source, point, series, value, second);
    value = 0.0;
    if (second) *second = 0.0;
    return kZcFalse;
}

// A null is ignored, so an interval once set can be replaced but not removed here. The painter
// holds its own reference; the caller still releases its own.
void ZcAxisPainter::SetInterval(ZcScaleInterval* interval) {
    if (interval && AcceptsInterval(interval->GetKind())) ZcReplaceRef(interval_, interval);
}

void ZcAxisPainter::Attach(ZcAxis& axis, ZcAxisPainter* previous) {
    const int32_t kind = GetScaleKind();
    if (!previous || previous->GetScaleKind() != kind) {
        // A first painter leaves automatic scaling and tick style as the axis has them; only a
        // change from another scale kind resets them.
        if (previous) {
            axis.SetAutoScale(kZcTrue);
            axis.SetTickStyle(GetDefaultTickStyle());
        }
        ZcArray& labels = axis.GetLabelBlocks();
        for (int32_t level = 0; level < labels.GetSize(); ++level)
            if (ZcAxisScaleBlock* block = axis.GetStoredLabelBlock(level)) block->SetFormatKind(kind);
    }
    // Whether the scale is fixed is asked of the axis that owns it, but the values come from this
    // axis, which holds copies of them.
    const ZcAxis* scaleOwner = axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    if (interval_ && scaleOwner->GetFixedScale()) {
        interval_->SetMin(axis.GetMinimum());
        interval_->SetMax(axis.GetMaximum());
        interval_->SetDivisionCount(axis.GetMajorDivisions());
        interval_->SetMinorCount(axis.GetMinorDivisions());
    }
}

// The base has no settings to compare, so two painters count as equal here. IsEqual and Compare
// both go through this method, so a derived painter with settings has to override it.
int32_t ZcAxisPainter::CompareTo(const ZcAxisPainter&) const {
    return 0;
}

int32_t ZcAxisPainter::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcAxisPainter::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

// NewInstance decides the class of the copy, so a derived painter that doesn't override it is
// cloned as a base painter. The interval is set directly, without asking AcceptsInterval again.
ZcObject* ZcAxisPainter::Clone() const {
    auto* copy = static_cast<ZcAxisPainter*>(NewInstance());
    if (!copy || !interval_) return copy;
    copy->interval_ = static_cast<ZcScaleInterval*>(interval_->Clone());
    // A painter that lost its interval would draw no ticks, so a failed interval clone gives null
    // instead.
    if (!copy->interval_) ZcReleaseAndNull(copy);
    return copy;
}

ZcObject* ZcAxisPainter::NewInstance() const {
    return new (std::nothrow) ZcAxisPainter();
}

void ZcAxisPainter::ForEachTick(ZcRenderDriverBase& driver, ZcAxis& axis, TickOperation operation,
                                int32_t minor, ZcAxisTick* record) {
    if (!interval_) return;
    ZcAxisTick own;
    // A caller's record is used in place and still holds the walk's last state afterwards.
    ZcAxisTick& tick = record ? *record : own;
    tick.driver = &driver;
    tick.axis = &axis;
    tick.point = {};
    const bool vertical = axis.GetDirection() == 1;
    // These point into the record's own point, so an operation works alike for both directions. A
    // copied record would still point into the original.
    tick.along = vertical ? &tick.point.y : &tick.point.x;
    tick.across = vertical ? &tick.point.x : &tick.point.y;
    // The interval advances the same record from tick to tick, so an operation has to put back
    // whatever it changes in it.
    for (ZcTickRecord* t = interval_->BeginTicks(tick, minor); t; t = interval_->NextTicks(tick, minor))
        (this->*operation)(tick);
}

// In the axis's own plane the line starts at zero; length 1000 with a negative sign ends at -1000.
void ZcAxisPainter::DrawAxisLine(ZcRenderDriverBase& driver, ZcAxis& axis) {
    const ZcAxisGeometry& g = axis.Geometry();
    const float end = static_cast<float>(g.signs[0]) * g.length;
    const ZcPointF far = axis.GetDirection() == 1 ? ZcPointF(0.0f, end) : ZcPointF(end, 0.0f);
    axis.DrawLine(driver, ZcPointF(0.0f, 0.0f), far);
}

// Works out the tick's two ends across the axis as if the labels lay on the positive side, then
// halves, mirrors and cuts them as needed.
void ZcAxisPainter::DrawTickMark(ZcAxisTick& tick) {
    ZcAxis& axis = *tick.axis;
    const ZcAxisGeometry& g = axis.Geometry();
    const float length = axis.GetTickLength();
    const float reach = axis.GetTickReach();
    float first = 0.0f;
    float second = 0.0f;
    switch (axis.GetTickStyle()) {
        case 0:
            return;
        case 1:  // centred on the line
            first = reach;
            second = -reach;
            break;
        case 2:  // inside, away from the labels
            second = -length;
            break;
        case 3:  // outside, on the label side
            first = length;
            break;
        // From the full length back to the reach: with length 120 and reach 0, from 120 to 0.
        default:
            first = length;
            second = reach;
            break;
    }
    // Minor ticks are half as long: 60 to -60 becomes 30 to -30.
    if (tick.minorCounter > 0) {
        first *= 0.5f;
        second *= 0.5f;
    }
    if (g.signs[1] < 0) {
        first = -first;
        second = -second;
    }
    // No part of a tick reaches into a 3D plot or across a grid plane of its own.
    if (g.plotDepth != 0.0f || g.gridPlane != g.axisPlane) second = 0.0f;
    // With depth, style 2 is left with both ends at 0 and draws nothing, while style 1 keeps its
    // outer half, 60 to 0.
    if (first == second) return;
    // Saved and put back because the walk goes on with the same record.
    const float across = *tick.across;
    *tick.across = first;
    const ZcPointF a = tick.point;
    *tick.across = second;
    const ZcPointF b = tick.point;
    *tick.across = across;
    axis.DrawLine(*tick.driver, a, b);
}

void ZcAxisPainter::DrawGridSegment(ZcRenderDriverBase& driver, const ZcPoint3D& a, const ZcPoint3D& b,
                                    const ZcPen& pen) {
    if (pen.style == ZcPenNone) return;
    // A solid pen of any width and a pen of zero width go out as 3D lines; a dashed pen with a
    // width goes on to the projection.
    if (pen.width == 0.0f || pen.style == ZcPenSolid) {
        ZcWaiveDrawing(driver.DrawLine3D(a, b, pen));
        return;
    }
    // Projected by hand and drawn on the target, so that dashes and width keep their device size.
    ZcDisplayDriver* target = driver.GetTarget();
    if (target) ZcWaiveDrawing(target->DrawLine(ZcProjectPoint(driver, a), ZcProjectPoint(driver, b), pen));
}

// Draws one grid position: a piece along the depth where the layout asked for it, then the line
// across the back of the plot. Without depth only the second piece remains.
void ZcAxisPainter::DrawGridLine(ZcAxisTick& tick) {
    ZcAxis& axis = *tick.axis;
    const ZcAxisGeometry& g = axis.Geometry();
    // An axis sharing a scale may have to use the other's pens, so that both grids appear or
    // vanish together.
    const ZcAxis* owner = g.shareGridPens && axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    const ZcPen& pen = tick.minorCounter > 0 ? owner->GetMinorGridPen() : owner->GetMajorGridPen();
    const int32_t dir = axis.GetDirection();
    const float along = *tick.along;
    // Depth runs toward negative z, from 0 at the axis to the back of the plot.
    const float back = -g.plotDepth;
    if (g.plotDepth != 0.0f && g.depthGrid)
        DrawGridSegment(*tick.driver, PlanePoint(dir, along, 0.0f, 0.0f), PlanePoint(dir, along, 0.0f, back),
                        pen);
    const float across = static_cast<float>(g.signs[3]) * g.plotAcross;
    DrawGridSegment(*tick.driver, PlanePoint(dir, along, 0.0f, back), PlanePoint(dir, along, across, back),
                    pen);
}

void ZcAxisPainter::DrawLineAndTicks(ZcRenderDriverBase& driver, ZcAxis& axis) {
    if (axis.Geometry().drawnByPartner) return;
    DrawAxisLine(driver, axis);
    ForEachTick(driver, axis, &ZcAxisPainter::DrawTickMark, kZcTrue);
}

// Not held back by drawnByPartner, unlike the line and ticks. Positions whose pen style is none
// are dropped in DrawGridSegment.
void ZcAxisPainter::DrawGridLines(ZcRenderDriverBase& driver, ZcAxis& axis) {
    ForEachTick(driver, axis, &ZcAxisPainter::DrawGridLine, kZcTrue);
}

void ZcAxisPainter::DrawAxis(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source) {
    const ZcAxisGeometry& g = axis.Geometry();
    // The calls go through the axis, not straight to this painter, so that its hidden state and
    // its crossing passes apply.
    if (g.elementSplit) {
        // Every segment and label files itself at its own depth.
        axis.DrawLineAndTicks(driver);
        axis.DrawLabels(driver, source);
        return;
    }
    // Filing is all that happens here; without a sink this branch draws nothing.
    if (g.elements) ZcWaiveDrawing(g.elements->AddAxis(axis, source));
}

void ZcAxisPainter::AddValue(int32_t series, int32_t point, double value) {
    if (interval_) interval_->ExtendRange(series, point, value);
}

void ZcAxisPainter::BeginScaling(const ZcChartDataSource* source) {
    if (interval_) interval_->BeginScaling(source);
}

void ZcAxisPainter::GetGridPoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) {
    if (!interval_) return;
    const ZcAxisGeometry& g = axis.Geometry();
    const ZcAxis* owner = g.shareGridPens && axis.GetSharedScaleAxis() ? axis.GetSharedScaleAxis() : &axis;
    // 5 major divisions with 2 minor parts give 10 steps, so 11 positions and 22 points. With both
    // pens set to none, n is 1 and only the two ends are listed.
    int32_t n = owner->GetMajorGridPen().style != ZcPenNone ? interval_->GetDivisionCount() : 1;
    if (owner->GetMinorGridPen().style != ZcPenNone) n *= interval_->GetMinorCount();
    if (n < 1) n = 1;  // a broken interval still gives the two ends
    const int32_t dir = axis.GetDirection();
    const float step = static_cast<float>(g.signs[0]) * g.length / static_cast<float>(n);
    const float across = static_cast<float>(g.signs[3]) * g.plotAcross;
    for (int32_t i = 0; i <= n; ++i) {
        const float along = step * static_cast<float>(i);
        // A failed append ends the list quietly; the points already added stay in it.
        if (out.Append(ZcProjectPoint(driver, PlanePoint(dir, along, 0.0f, -g.plotDepth))) != ZC_OK ||
            out.Append(ZcProjectPoint(driver, PlanePoint(dir, along, across, -g.plotDepth))) != ZC_OK)
            return;
    }
}

void ZcAxisPainter::GetOutlinePoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) {
    const ZcAxisGeometry& g = axis.Geometry();
    const int32_t dir = axis.GetDirection();
    const float end = static_cast<float>(g.signs[0]) * g.length;
    // The order is origin, far end, middle: 0, 1000 and 500 for a length of 1000.
    const float ends[] = {0.0f, end, end / 2.0f};
    for (float along : ends)
        if (out.Append(ZcProjectPoint(driver, PlanePoint(dir, along, 0.0f, 0.0f))) != ZC_OK) return;
}

float ZcAxisPainter::ValueToPosition(const ZcAxis&, double value) const {
    return interval_ ? interval_->ValueToPosition(value) : 0.0f;
}

float ZcAxisPainter::CategoryToPosition(const ZcAxis&, double category) const {
    return interval_ ? static_cast<float>(interval_->ScaleUnits(category)) : 0.0f;
}

// Also computes the step for a fixed axis, so that its ticks can be walked, but then leaves the
// axis's settings alone.
void ZcAxisPainter::PublishScale(ZcAxis& axis) {
    if (!interval_) return;
    // Must come before the limits and counts are read below, since they are the result of this
    // step.
    interval_->ComputeStep();
    if (axis.GetFixedScale()) return;
    // Whatever count the interval settled on, the axis holds what its setters allow.
    axis.TakeScale(interval_->InverseTransform(interval_->GetMinimum()),
                   interval_->InverseTransform(interval_->GetMaximum()),
                   ClampCount(interval_->GetDivisionCount()), ClampCount(interval_->GetMinorCount()));
}

void ZcAxisPainter::CommitScale(ZcRenderDriverBase&, ZcAxis& axis, ZcChartDataSource*, ZcAxisPlace&) {
    PublishScale(axis);
}

// Does not use the driver, which InitTransforms passes as null.
void ZcAxisPainter::ResetScale(ZcRenderDriverBase*, ZcAxis& axis) {
    PublishScale(axis);
}

void ZcAxisPainter::SetMinorCount(int32_t count) {
    if (interval_) interval_->SetMinorCount(count);
}

int32_t ZcAxisPainter::SetUpScale(ZcRenderDriverBase&, ZcAxis&, ZcChartDataSource*, ZcAxisPlace&, int32_t,
                                  int32_t) {
    return ZcError(ZC_E_UNSUPPORTED);
}
