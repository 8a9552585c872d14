// ZcSeries: the services around its chart method's drawing: the automatic marker, the statistic-line pen
// and the origin of its bars and lines.
#include <algorithm>

#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/axis/axis_painter.h"
#include "model/scale/scale_interval.h"
#include "model/series/chart_method.h"
#include "model/series/series.h"

namespace {

constexpr float kAutoMarkerSize = 240.0f;
constexpr float kMaxStatLineWidth = 30.0f;
constexpr float kPositionLimit = 32000.0f;

// The stored style of each statistic line, by its flag; an unknown flag takes the minimum's.
int32_t StatIndex(int32_t flag) {
    switch (flag) {
        case 2:
            return 1;
        case 4:
            return 2;
        case 8:
            return 3;
        case 16:
            return 4;
        default:
            return 0;
    }
}

float BasePosition(const ZcAxis* axis) {
    if (!axis) return 0.0f;
    const ZcAxisPainter* painter = axis->GetPainter();
    const ZcScaleInterval* interval = painter ? painter->GetInterval() : nullptr;
    double base = 0.0;
    if (!painter)
        base = axis->GetMinimum();
    else if (interval)
        base = interval->InverseTransform(interval->GetMinimum());
    base = std::max(base, 0.0);
    const ZcAxisGeometry& g = axis->Geometry();
    if (!painter || g.divisionLength == 0.0f) return 0.0f;
    const float position =
        painter->ValueToPosition(*axis, base) * static_cast<float>(g.signs[2]) + g.originCoordinate;
    return std::clamp(position, -kPositionLimit, kPositionLimit);
}

}  // namespace

void ZcSeries::ApplyAutomaticMarker() {
    if (!autoMarker) return;
    marker.style = (number_ + 1) % 16;
    marker.pen.color = GetColor();
    marker.pen.width = linePen.width;
    marker.fillColor = GetColor();
    marker.size = kAutoMarkerSize;
    marker.picture.SetPict(nullptr, 0, nullptr);
}

const ZcPen& ZcSeries::GetStatLinePen(int32_t flag) {
    if (statPen.color.fourth == kAutomatic) {
        const ZcColor& c = GetColor();
        statPen.color = ZcColor(c.red, c.green, c.blue, 0);
        Notify(ZcSeriesChangeAppearance);
    }
    statPen.style = statStyles[StatIndex(flag)];
    if (statPen.width < 0.0f) {
        statPen.width = std::min(linePen.width, kMaxStatLineWidth);
        Notify(ZcSeriesChangeAppearance);
    }
    return statPen;
}

const ZcAxis* ZcSeries::SelectValueAxis(const ZcAxis* yAxis, const ZcAxis* secondaryAxis) const {
    const bool secondary =
        secondaryAxis && this->secondaryAxis && method_ && method_->SupportsSecondaryAxis();
    return secondary ? secondaryAxis : yAxis;
}

ZcPointF ZcSeries::GetOriginPoint(const ZcAxis* xAxis, const ZcAxis* valueAxis) const {
    // A method with a value X axis starts at both value scales' bases alike.
    if (method_ && method_->HasValueXAxis()) return {BasePosition(valueAxis), BasePosition(xAxis)};
    return {BasePosition(xAxis), BasePosition(valueAxis)};
}
