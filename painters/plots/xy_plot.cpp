#include <algorithm>
#include <cmath>
#include <new>

#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_id.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart_plot.h"
#include "model/parts/chart_item_selection.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/xy_axis.h"
#include "painters/plots/scale_interval_maker_p.h"
#include "painters/plots/xlabeled_2d_plot.h"
#include "painters/plots/xy_plot_p.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

// Registered under the flat category painter, though it builds on the painter base directly.
ZC_IMPLEMENT_PLOT_PAINTER(ZcXYPlot, ZcXLabeled2dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcBubble2dPlot, ZcXYPlot)

namespace {

constexpr int32_t kPlotAreaPick = 170;
constexpr int32_t kNotifyAxisLayout = 20;
constexpr int32_t kNotifyNoLayout = 64;
constexpr int32_t kBubbleChange = 11;
constexpr int32_t kBubbleSizeChange = 10;

ZcAxisPainter* NewXY(ZcChartPlot& plot, int32_t axisId) {
    const ZcAxis* axis = plot.GetAxis(axisId);
    return ZcWithInterval(new (std::nothrow) ZcXYAxis, axis ? ZcCreateScaleInterval(*axis) : nullptr);
}

double Extent(const ZcAxis* axis) {
    double low = 0.0, high = 0.0;
    if (axis) ZcChartPlotPainter::GetAxisRange(*axis, low, high);
    return high - low;
}

bool ScaleIsFixed(const ZcAxis& axis) {
    const ZcAxis* shared = axis.GetSharedScaleAxis();
    return axis.GetFixedScale() || (shared && shared->GetFixedScale());
}

// Widens an automatic scale so that a bubble of radius `size` at either end of the data stays on the box
// side from e1 to e2. The widened scale spreads the data over less of the side, so the margin is taken
// on what is left of the side after both margins (at least half of it).
void Widen(ZcAxis* axis, double minimum, double maximum, float e1, float e2, float size) {
    if (!axis || ScaleIsFixed(*axis)) return;
    ZcAxisPainter* painter = axis->GetPainter();
    ZcScaleInterval* interval = painter ? painter->GetInterval() : nullptr;
    // A side of no length has no data span per unit.
    if (!interval || !(e2 != e1)) return;
    const double side = std::fabs(static_cast<double>(e2 - e1));
    const double left = std::max(side - 2.0 * static_cast<double>(size), side / 2.0);
    const double delta = (maximum - minimum) / left * static_cast<double>(size);
    interval->SetMax(maximum + delta);
    interval->SetMin(minimum - delta);
    interval->IncludeZero(axis->GetIncludeZero());
}

}  // namespace

ZcAxisPainter* ZcXYPlot::CreateXAxisPainter(ZcChartPlot& plot) {
    return NewXY(plot, ZcAxisX);
}

ZcAxisPainter* ZcXYPlot::CreateYAxisPainter(ZcChartPlot& plot) {
    return NewXY(plot, ZcAxisY);
}

int32_t ZcXYPlot::GetUniformAxes(const ZcChartPlot& plot) const {
    return plot.uniformAxes;
}

int32_t ZcXYPlot::LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout, ZcBox3D& bounds) {
    fittedX_ = fittedY_ = 0.0;
    if (GetUniformAxes(plot)) {
        const double dx = Extent(plot.GetAxis(ZcAxisX));
        const double dy = Extent(plot.GetAxis(ZcAxisY));
        const double m = std::max(dx, dy);
        // Without a range on either axis there is no proportion to keep: the base box stands.
        if (m > 0.0) {
            fittedX_ = dx;
            fittedY_ = dy;
            model =
                ZcBox3D({0.0f, 0.0f, 0.0f}, {static_cast<float>(dx / m), static_cast<float>(dy / m), 1.0f});
            ZcWaive(driver.SetView(plot.View(), inner, 1.0f, &room, model, bounds),
                    "a view that does not fit with its margins fits without them");
        }
    }
    return ZcChartPlotPainter::LayoutPlotBox(driver, inner, plot, room, model, layout, bounds);
}

int32_t ZcXYPlot::ComputeAxisExtents(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChartDataSource& source,
                                     ZcAxisEdge* const* edges, int32_t fitted) {
    const int32_t grew = ZcChartPlotPainter::ComputeAxisExtents(driver, plot, source, edges, fitted);
    if (grew || !(fittedX_ > 0.0 || fittedY_ > 0.0)) return grew;
    const bool moved = Extent(plot.GetAxis(ZcAxisX)) != fittedX_ || Extent(plot.GetAxis(ZcAxisY)) != fittedY_;
    return moved ? kZcTrue : 0;
}

int32_t ZcXYPlot::MapChangeCode(const ZcObject* part, int32_t code) const {
    // The plot section's own settings leave the layout as it is.
    if (part && part->IsKindOf(&ZcChartPlot::ClassInfo)) return kNotifyNoLayout;
    return ZcChartPlotPainter::MapChangeCode(part, code);
}

void ZcXYPlot::DrawPlotArea(ZcRenderDriverBase& driver, ZcChart&, ZcChartPlot& plot) {
    ZcPickTag tag(plot.GetSelection(), kPlotAreaPick);
    plot.TagPart(driver, tag);
    ZcWaiveDrawing(
        driver.DrawRectangle(modelBox_.GetRectF(), PlotAreaBrush(driver, plot.wallBrush), plot.wallPen));
    driver.ClearPartTag();
    for (int32_t id : {ZcAxisX, ZcAxisY})
        if (ZcAxis* axis = plot.GetAxis(id)) axis->DrawGridLines(driver);
}

void ZcXYPlot::GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPointFList& out) {
    ZcAxis* axis = plot.GetAxis(ZcAxisY);
    if (!axis || !axis->GetPainter()) return;
    const ZcAxisGeometry& g = axis->Geometry();
    if (driver.PushTransform(g.gridMatrix, g.gridPlane) != ZC_OK) return;
    axis->GetPainter()->GetGridPoints(driver, *axis, out);
    driver.PopTransform();
}

// Bubble plot.

int32_t ZcBubble2dPlot::SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                  ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                  ZcBox3D& bounds) {
    xMinimum = xMaximum = yMinimum = yMaximum = 0.0;
    if (const ZcAxis* x = plot.GetAxis(ZcAxisX)) GetAxisRange(*x, xMinimum, xMaximum);
    if (const ZcAxis* y = plot.GetAxis(ZcAxisY)) GetAxisRange(*y, yMinimum, yMaximum);
    return ZcXYPlot::SetUpView(driver, inner, chart, plot, room, model, layout, bounds);
}

int32_t ZcBubble2dPlot::LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                      ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout, ZcBox3D& bounds) {
    const int32_t fitted = ZcXYPlot::LayoutPlotBox(driver, inner, plot, room, model, layout, bounds);
    // Every pass widens from the ranges taken at set-up, so the widening never adds up.
    float ratio = plot.bubbleRatio;
    if (!(ratio > 0.0f)) ratio = 0.0f;
    if (ratio > ZcChartPlot::kMaxBubbleRatio) ratio = ZcChartPlot::kMaxBubbleRatio;
    const float size = ratio * std::min(model.p2.x - model.p1.x, model.p2.y - model.p1.y);
    Widen(plot.GetAxis(ZcAxisX), xMinimum, xMaximum, model.p1.x, model.p2.x, size);
    Widen(plot.GetAxis(ZcAxisY), yMinimum, yMaximum, model.p1.y, model.p2.y, size);
    // The widening moves the ranges after every fit, so a moved range asks for no further pass here.
    fittedX_ = fittedY_ = 0.0;
    return fitted;
}

int32_t ZcBubble2dPlot::MapChangeCode(const ZcObject* part, int32_t code) const {
    if (part && part->IsKindOf(&ZcChartPlot::ClassInfo))
        return code == kBubbleSizeChange || code == kBubbleChange ? kNotifyAxisLayout : kNotifyNoLayout;
    return ZcXYPlot::MapChangeCode(part, code);
}
