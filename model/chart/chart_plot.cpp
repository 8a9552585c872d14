#include "model/chart/chart_plot.h"

#include <cmath>

#include "graphics/geometry/angle.h"
#include "model/parts/chart_item_selection.h"
#include "support/constants.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartPlot, 3, &ZcMakeDefault<ZcChartPlot>, &ZcChartSection::ClassInfo)

namespace {
constexpr float kFullTurn = 360.0f;
}

// The axes and the painter are installed by the axis model and the chart-type switch, which release them
// through these slots; none is held while those are not there.
ZcChartPlot::~ZcChartPlot() = default;

ZcObject* ZcChartPlot::NewInstance() const {
    return new (std::nothrow) ZcChartPlot;
}

ZcObject* ZcChartPlot::Clone() const {
    auto* copy = static_cast<ZcChartPlot*>(NewInstance());
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

ZcChartItemSelection* ZcChartPlot::CreateSelection() {
    return ZcMakePartSelection(ZcPartPlot);
}

void ZcChartPlot::SetFieldDefaults() {
    ratio1 = ratio2 = 1.0f;
    gap1 = 0.5f;
    gap2 = gap3 = 1.0f;
    baseThickness = 360.0f;
    baseBrush = ZcBrush(ZcColor(255, 255, 255));
    basePen = ZcPen(ZcColor(0, 0, 0));
    wallThickness = 0.0f;
    wallBrush = ZcDefaultBrush;
    wallPen = ZcPen(ZcColor(0, 0, 0));
    uniformAxes = clockwise = kZcTrue;
    startingAngle = 90.0f;
    subPlotLabelPosition = 1;
    sortCode = 0;
    pieRatio = 0.33f;
    pieValue2 = 1.0f;
    weighting1 = weighting2 = 1;
    doughnutRatio = 0.67f;
    doughnutWord = 4;
    angleUnit = 0;
    scaleAngle = 90.0f;
    bubbleRatio = 0.1f;
    xValueColumn = -1;
}

int32_t ZcChartPlot::SetToDefaults() {
    const int32_t status = ZcChartSection::SetToDefaults();
    if (status != ZC_OK) return status;
    SetFieldDefaults();
    const ZcLight3 fresh;
    return lights_ = fresh;
}

int32_t ZcChartPlot::AllowsSeriesInRows() const {
    return kZcTrue;
}

int32_t ZcChartPlot::CopyFrom(const ZcChartPlot& other) {
    int32_t status = ZcChartSection::CopyFrom(other);
    if (status == ZC_OK) status = (lights_ = other.lights_);
    if (status != ZC_OK) return status;
    ratio1 = other.ratio1;
    ratio2 = other.ratio2;
    gap1 = other.gap1;
    gap2 = other.gap2;
    gap3 = other.gap3;
    baseThickness = other.baseThickness;
    baseBrush = other.baseBrush;
    basePen = other.basePen;
    wallThickness = other.wallThickness;
    wallBrush = other.wallBrush;
    wallPen = other.wallPen;
    projection = other.projection;
    view_ = other.view_;
    uniformAxes = other.uniformAxes;
    clockwise = other.clockwise;
    startingAngle = other.startingAngle;
    subPlotLabelPosition = other.subPlotLabelPosition;
    sortCode = other.sortCode;
    pieRatio = other.pieRatio;
    pieValue2 = other.pieValue2;
    weighting1 = other.weighting1;
    weighting2 = other.weighting2;
    doughnutRatio = other.doughnutRatio;
    doughnutWord = other.doughnutWord;
    angleUnit = other.angleUnit;
    scaleAngle = other.scaleAngle;
    bubbleRatio = other.bubbleRatio;
    xValueColumn = other.xValueColumn;
    return ZC_OK;
}

float ZcChartPlot::NormalizeRotation(float angle) const {
    float r = ZcNormalizeDegrees(angle);
    const float largest = kFullTurn;  // the painter's largest angle; a full turn without one
    if (largest < kFullTurn) {
        r = std::fmod(r, 2.0f * largest);
        if (r >= largest) r -= largest;
    }
    return r;
}

ZcAxis* ZcChartPlot::GetAxis(int32_t id) const {
    return id >= 0 && id < kAxisCount ? axes_[id] : nullptr;
}
