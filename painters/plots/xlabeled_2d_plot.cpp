/*
 * Supplies the flat category charts with axis painters, draws their plot area and gives its handle
 * points. The axis painters come from two static helpers, which pair a new painter with a new
 * interval through ZcWithInterval; that call also takes care of the interval's reference. The
 * horizontal bar painter replaces the axis edge, and the gantt painter puts a date axis in place
 * of the value axis.
 */
#include "painters/plots/xlabeled_2d_plot.h"

#include <new>

#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_id.h"
#include "model/chart/chart_plot.h"
#include "model/parts/chart_item_selection.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/category_axis.h"
#include "painters/axes/value_axis.h"
#include "painters/edges/axis_edge_flat.h"
#include "painters/plots/scale_interval_maker_p.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcXLabeled2dPlot, 1, nullptr, &ZcChartPlotPainter::ClassInfo)
ZC_IMPLEMENT_PLOT_PAINTER(ZcBar2dPlot, ZcXLabeled2dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcLine2dPlot, ZcXLabeled2dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcArea2dPlot, ZcXLabeled2dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcStep2dPlot, ZcXLabeled2dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcCombo2dPlot, ZcXLabeled2dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcHorzBar2dPlot, ZcXLabeled2dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcGantt2dPlot, ZcHorzBar2dPlot)

namespace {
constexpr int32_t kPlotAreaPick = 170;
}

ZcAxisPainter* ZcXLabeled2dPlot::NewCategoryAxisPainter(int32_t labelKind) {
    auto* painter = new (std::nothrow) ZcCategoryAxis;
    if (painter) painter->SetLabelKind(labelKind);
    // The categories' interval: 0 to 1 in one division of step 1 until the data counts them.
    return ZcWithInterval(painter, new (std::nothrow) ZcScaleInterval);
}

ZcAxisPainter* ZcXLabeled2dPlot::NewValueAxisPainter(ZcChartPlot& plot, int32_t axisId) {
    const ZcAxis* axis = plot.GetAxis(axisId);
    auto* painter = new (std::nothrow) ZcValueAxis;
    // The scale type is read at this moment to choose the interval. A missing axis still yields a
    // painter, only without an interval.
    return ZcWithInterval(painter, axis ? ZcCreateScaleInterval(*axis) : nullptr);
}

ZcAxisPainter* ZcXLabeled2dPlot::CreateXAxisPainter(ZcChartPlot&) {
    return NewCategoryAxisPainter(ZcCategoryAxis::kCategoryLabels);
}

ZcAxisPainter* ZcXLabeled2dPlot::CreateYAxisPainter(ZcChartPlot& plot) {
    return NewValueAxisPainter(plot, ZcAxisY);
}

ZcAxisPainter* ZcXLabeled2dPlot::CreateSecondaryYAxisPainter(ZcChartPlot& plot) {
    return NewValueAxisPainter(plot, ZcAxisY2);
}

int32_t ZcXLabeled2dPlot::ResetAxes(ZcChartPlot& plot) {
    // The zero setting follows whatever status the base reset answers. Painters whose value axes
    // need not include zero skip it by calling ZcChartPlotPainter::ResetAxes themselves.
    const int32_t status = ZcChartPlotPainter::ResetAxes(plot);
    for (int32_t id : {ZcAxisY, ZcAxisY2})
        if (ZcAxis* axis = plot.GetAxis(id)) axis->SetIncludeZero(-1);
    return status;
}

void ZcXLabeled2dPlot::DrawPlotArea(ZcRenderDriverBase& driver, ZcChart&, ZcChartPlot& plot) {
    ZcPickTag tag(plot.GetSelection(), kPlotAreaPick);
    plot.TagPart(driver, tag);
    ZcWaiveDrawing(
        driver.DrawRectangle(modelBox_.GetRectF(), PlotAreaBrush(driver, plot.wallBrush), plot.wallPen));
    // Cleared before the grid lines are drawn, so that only the rectangle carries the plot area's
    // tag.
    driver.ClearPartTag();
    // The X grid lies on top. A Y axis that mirrors the other's scale would draw the other's lines again,
    // with the same pens.
    for (int32_t id : {ZcAxisY2, ZcAxisY, ZcAxisX}) {
        // An axis is left out only when it both shares the grid pens and has a shared scale axis.
        // One that shares the scale but not the pens still draws its own lines.
        ZcAxis* axis = plot.GetAxis(id);
        if (axis && !(axis->Geometry().shareGridPens && axis->GetSharedScaleAxis()))
            axis->DrawGridLines(driver);
    }
}

void ZcXLabeled2dPlot::GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot& plot,
                                               ZcPointFList& out) {
    ZcAxis* axis = plot.GetAxis(ZcAxisY);
    // Without a Y axis or its painter the list stays as it was passed in.
    if (!axis || !axis->GetPainter()) return;
    axis->GetPainter()->GetOutlinePoints(driver, *axis, out);
}

ZcAxisEdge* ZcHorzBar2dPlot::CreateAxisEdge(int32_t, const ZcAxisEdgeBoxes& boxes) {
    return new (std::nothrow) ZcAxisEdgeHorizontal(boxes, kLeastPlotBox);
}

ZcAxisPainter* ZcGantt2dPlot::CreateYAxisPainter(ZcChartPlot& plot) {
    // The axis may be null here: the date interval then keeps the weekend setting it was made
    // with.
    return ZcNewDateAxisPainter(plot.GetAxis(ZcAxisY));
}
