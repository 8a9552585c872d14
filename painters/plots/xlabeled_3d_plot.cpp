#include "painters/plots/xlabeled_3d_plot.h"

#include <new>

#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/axis/axis_id.h"
#include "model/chart/chart_plot.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/category_axis.h"
#include "painters/axes/xyz_axis.h"
#include "painters/plots/scale_interval_maker.h"

ZC_IMPLEMENT_CLASS(ZcXLabeled3dPlot, 1, nullptr, &ZcXLabeled2dPlot::ClassInfo)
ZC_IMPLEMENT_PLOT_PAINTER(ZcBar3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcLine3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcArea3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcStep3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcCombo3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcZClustBar3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcHorzBar3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcGantt3dPlot, ZcHorzBar3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcSurface3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcContour2dPlot, ZcSurface3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcScatter3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcXYZ3dPlot, ZcScatter3dPlot)

namespace {

ZcAxisPainter* NewZClustered() {
    return ZcWithInterval(new (std::nothrow) ZcZClusteredAxis, new (std::nothrow) ZcScaleInterval);
}

ZcAxisPainter* NewXYZ(ZcChartPlot& plot, int32_t axisId) {
    const ZcAxis* axis = plot.GetAxis(axisId);
    return ZcWithInterval(new (std::nothrow) ZcXYZAxis, axis ? ZcCreateScaleInterval(*axis) : nullptr);
}

}  // namespace

ZcAxisPainter* ZcXLabeled3dPlot::CreateZAxisPainter(ZcChartPlot&) {
    return NewCategoryAxisPainter(ZcCategoryAxis::kSeriesLabels);
}

ZcAxisPainter* ZcZClustBar3dPlot::CreateZAxisPainter(ZcChartPlot&) {
    return NewZClustered();
}

ZcAxisPainter* ZcHorzBar3dPlot::CreateSecondaryYAxisPainter(ZcChartPlot& plot) {
    if (ZcAxis* axis = plot.GetAxis(ZcAxisY2)) axis->Geometry().drawnByPartner = -1;
    return CreateYAxisPainter(plot);
}

ZcAxisPainter* ZcHorzBar3dPlot::CreateZAxisPainter(ZcChartPlot&) {
    return NewZClustered();
}

ZcAxisPainter* ZcScatter3dPlot::CreateXAxisPainter(ZcChartPlot& plot) {
    return NewValueAxisPainter(plot, ZcAxisX);
}

ZcAxisPainter* ZcScatter3dPlot::CreateZAxisPainter(ZcChartPlot& plot) {
    return NewValueAxisPainter(plot, ZcAxisZ);
}

ZcAxisPainter* ZcXYZ3dPlot::CreateXAxisPainter(ZcChartPlot& plot) {
    return NewXYZ(plot, ZcAxisX);
}

ZcAxisPainter* ZcXYZ3dPlot::CreateYAxisPainter(ZcChartPlot& plot) {
    return NewXYZ(plot, ZcAxisY);
}

ZcAxisPainter* ZcXYZ3dPlot::CreateZAxisPainter(ZcChartPlot& plot) {
    return NewXYZ(plot, ZcAxisZ);
}
