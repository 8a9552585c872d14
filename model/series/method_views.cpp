/*
 * Turns categories and values into clamped plot positions and answers the plot's questions about
 * depth, flat area and value axis. A painter supplies the raw mapping; the axis then applies its
 * sign and offset and stores the result in the coordinate its direction names. Without a painter
 * the fallbacks here apply.
 */
#include "model/series/method_views.h"

#include <cmath>

#include "graphics/render/render_driver_base.h"
#include "graphics/render/view3d.h"
#include "model/series/chart_method.h"

void ZcMethodAxis::GetScaleRange(double& minimum, double& maximum) const {
    minimum = fixedMinimum;
    maximum = fixedMaximum;
}

int32_t ZcMethodAxis::MapValue(const ZcMethodData& data, int32_t point, int32_t column, double& value,
                               double* raw) const {
    value = 0.0;
    if (raw) *raw = 0.0;
    double cell = 0.0;
    // NaN and infinite cells count as missing, so both outputs keep the 0.0 set above.
    if (!HasPainter() || !data.GetCell(point, column, cell) || !std::isfinite(cell)) return 0;
    value = cell;
    if (raw) *raw = cell;
    return -1;
}

float ZcMethodAxis::CategoryPosition(int32_t index) const {
    if (!HasPainter()) return ZcClampPlot(static_cast<float>(index));
    // With position 30, sign -1 and offset 100 the result is 70. The clamp comes last so that the
    // offset cannot push it out of range.
    return ZcClampPlot(CategoryToPosition(index) * static_cast<float>(sign3) + offset);
}

float ZcMethodAxis::ValuePosition(double value) const {
    if (!HasPainter() || length == 0.0f) return 0.0f;
    return ZcClampPlot(ValueToPosition(value) * static_cast<float>(sign3) + offset);
}

void ZcMethodAxis::CategoryToPoint(ZcPoint3D& out, int32_t index) const {
    SetCoordinate(CategoryPosition(index), out);
}

void ZcMethodAxis::ValueToPoint(ZcPoint3D& out, double value) const {
    SetCoordinate(ValuePosition(value), out);
}

void ZcMethodAxis::SetCoordinate(float value, ZcPoint3D& p) const {
    if (direction == 0)
        p.x = value;
    else if (direction == 1)
        p.y = value;
    else
        p.z = value;
}

float ZcMethodAxis::GetCoordinate(const ZcPoint3D& p) const {
    return direction == 0 ? p.x : (direction == 1 ? p.y : p.z);
}

void ZcMethodStack::Reset() {
    Totals().Reset();
    outline.RemoveAll();
    strokes.RemoveAll();
}

float ZcMethodPlot::GetPointDepth(ZcDisplayDriver& driver, const ZcPoint3D& p) const {
    if (projection == 1) {
        // The eye's z is -10000, hence the plus sign.
        const float dx = p.x - 10000.0f, dy = p.y - 10000.0f, dz = p.z + 10000.0f;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // Only render drivers have a view; with others each point gets depth 0, so depth cannot order
    // them.
    auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver);
    ZcView3D* view = render ? render->GetView() : nullptr;
    return view ? view->DistanceTo(p) : 0.0f;
}

int32_t ZcMethodPlot::GetFlatArea(ZcRectF& area) const {
    const ZcMethodAxis* x = GetAxis(0);
    const ZcMethodAxis* y = GetAxis(1);
    if (Is3D() || !x || !y) return 0;
    // Horizontal bar charts exchange the roles of the two axes.
    const bool upright = y->direction == 1;
    const ZcMethodAxis* across = upright ? x : y;
    const ZcMethodAxis* up = upright ? y : x;
    area = ZcRectF({across->offset, up->offset}, {across->GetEnd(), up->GetEnd()});
    // An axis may run backwards: offset 100, length 40 and a sign product of -1 end at 60, which
    // leaves the corners swapped.
    area.Normalize();
    return -1;
}

ZcMethodAxis* ZcMethodPlot::GetValueAxis(const ZcMethodSeries& series) const {
    // Falls through to the Y axis if any condition fails, including a plot without a secondary
    // axis. The result can be null.
    if (series.secondaryAxis && series.method && series.method->SupportsSecondaryAxis() && axes[2])
        return axes[2];
    return axes[1];
}
