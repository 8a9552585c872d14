/*
 * Works out the point on the plot's axes from which a series is drawn, and picks the value axis it
 * is measured on. The axis that ZcSelectValueAxis answers can be handed on to ZcSeriesOriginPoint.
 * That function asks BasePosition for each axis or, for a method with a value X axis, takes the
 * crossing positions instead.
 */
#include "model/plot/series_origin.h"

#include <algorithm>

#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/axis/axis_painter.h"
#include "model/scale/scale_interval.h"
#include "model/series/chart_method.h"
#include "model/series/series.h"

namespace {

constexpr float kPositionLimit = 32000.0f;

float BasePosition(const ZcAxis* axis) {
    if (!axis) return 0.0f;
    const ZcAxisPainter* painter = axis->GetPainter();
    const ZcScaleInterval* interval = painter ? painter->GetInterval() : nullptr;
    double base = 0.0;
    if (!painter)
        base = axis->GetMinimum();
    else if (interval)
        base = interval->InverseTransform(interval->GetMinimum());
    // A scale from 20 starts at 20, one from -50 at 0, and one from -100 to -10 also at 0, which
    // lies beyond its own maximum.
    base = std::max(base, 0.0);
    const ZcAxisGeometry& g = axis->Geometry();
    if (!painter || g.divisionLength == 0.0f) return 0.0f;
    const float position =
        painter->ValueToPosition(*axis, base) * static_cast<float>(g.signs[2]) + g.originCoordinate;
    return std::clamp(position, -kPositionLimit, kPositionLimit);
}

}  // namespace

const ZcAxis* ZcSelectValueAxis(const ZcSeries& series, const ZcAxis* yAxis, const ZcAxis* secondaryAxis) {
    // Any failed condition, a series without a method included, falls back to the Y axis.
    const bool secondary = secondaryAxis && series.secondaryAxis && series.GetMethod() &&
                           series.GetMethod()->SupportsSecondaryAxis();
    return secondary ? secondaryAxis : yAxis;
}

ZcPointF ZcSeriesOriginPoint(const ZcSeries& series, const ZcAxis* xAxis, const ZcAxis* valueAxis) {
    // With a value X axis the origin is where the two axis lines cross: the value axis' line runs at an
    // x, the X axis' line at a y.
    if (series.GetMethod() && series.GetMethod()->HasValueXAxis())
        return {valueAxis ? valueAxis->GetCrossingPosition() : 0.0f,
                xAxis ? xAxis->GetCrossingPosition() : 0.0f};
    return {BasePosition(xAxis), BasePosition(valueAxis)};
}
