/*
 * Draws the circular plots by replacing the parts of the XY painter that assume a rectangle. The
 * axis painters are made in pairs that refer to each other's axis: the angle painter gets the Y
 * axis and the radius painter the X axis. The plot area and its handles take their radius from the
 * length in the Y axis's geometry, so they need a finished layout. ZcRadar2dPlot reuses all of
 * this and changes only its axis painters and its answer to a new scale angle.
 */
#include <new>

#include "graphics/attributes/brush.h"
#include "graphics/geometry/arc.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_id.h"
#include "model/axis/axis_painter.h"
#include "model/axis/axis_plane.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/parts/chart_item_selection.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/polar_axis.h"
#include "painters/axes/value_polar_axis.h"
#include "painters/edges/axis_edge_flat.h"
#include "painters/plots/polar_plot_p.h"
#include "painters/plots/scale_interval_maker_p.h"
#include "support/error.h"

ZC_IMPLEMENT_PLOT_PAINTER(ZcPolar2dPlot, ZcXYPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcRadar2dPlot, ZcPolar2dPlot)

namespace {

constexpr int32_t kPlotAreaPick = 170;
constexpr int32_t kNotifyPlotLayout = 4;
constexpr int32_t kNotifyAxisLayout = 20;
constexpr int32_t kNotifyNoLayout = 64;
// The plot's change codes of its polar settings.
constexpr int32_t kClockwiseChange = 6;
constexpr int32_t kStartingAngleChange = 7;
constexpr int32_t kScaleAngleChange = 8;

// Creates the painter of the angle axis with a plain interval that takes nothing from the axis.
// Either allocation may fail, and ZcWithInterval receives both results as they are.
template <class Angle>
ZcAxisPainter* NewAngle(ZcChartPlot& plot) {
    auto* painter = new (std::nothrow) Angle;
    if (painter) painter->SetRadiusAxis(plot.GetAxis(ZcAxisY));
    return ZcWithInterval(painter, new (std::nothrow) ZcScaleInterval);
}

// The counterpart for the radius axis. Its interval is made from the Y axis itself, so without
// that axis there is no interval.
template <class Radius>
ZcAxisPainter* NewRadius(ZcChartPlot& plot) {
    const ZcAxis* axis = plot.GetAxis(ZcAxisY);
    auto* painter = new (std::nothrow) Radius;
    if (painter) painter->SetAngleAxis(plot.GetAxis(ZcAxisX));
    return ZcWithInterval(painter, axis ? ZcCreateScaleInterval(*axis) : nullptr);
}

// Zero without a Y axis, which shrinks the circle to a point.
float RadiusOf(ZcChartPlot& plot) {
    const ZcAxis* axis = plot.GetAxis(ZcAxisY);
    return axis ? axis->Geometry().length : 0.0f;
}

}  // namespace

ZcAxisEdge* ZcPolar2dPlot::CreateAxisEdge(int32_t, const ZcAxisEdgeBoxes& boxes) {
    return new (std::nothrow) ZcAxisEdgePolar(boxes);
}

ZcAxisPainter* ZcPolar2dPlot::CreateXAxisPainter(ZcChartPlot& plot) {
    return NewAngle<ZcPolarAxis>(plot);
}

ZcAxisPainter* ZcPolar2dPlot::CreateYAxisPainter(ZcChartPlot& plot) {
    return NewRadius<ZcValuePolarAxis>(plot);
}

ZcAxisPainter* ZcRadar2dPlot::CreateXAxisPainter(ZcChartPlot& plot) {
    return NewAngle<ZcRadarAxis>(plot);
}

ZcAxisPainter* ZcRadar2dPlot::CreateYAxisPainter(ZcChartPlot& plot) {
    return NewRadius<ZcValueRadarAxis>(plot);
}

int32_t ZcPolar2dPlot::SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                 ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                 ZcBox3D& bounds) {
    // The base call comes first, so that a crossing axis it may set does not outlast the loop. The
    // axes are cleared even when it fails, and its status is still returned.
    const int32_t status = ZcXYPlot::SetUpView(driver, inner, chart, plot, room, model, layout, bounds);
    // Both axes start at the centre: neither crosses the other.
    for (int32_t id : {ZcAxisX, ZcAxisY})
        if (ZcAxis* axis = plot.GetAxis(id)) axis->SetCrossingAxis(nullptr);
    return status;
}

int32_t ZcPolar2dPlot::ScaleAngleChange() const {
    return kNotifyPlotLayout;
}

int32_t ZcRadar2dPlot::ScaleAngleChange() const {
    return kNotifyNoLayout;
}

// Changes of parts other than the plot keep the XY mapping. Of the plot's own codes, 6 and 7
// become 20, and 8 goes through the virtual ScaleAngleChange, which gives 4 for polar and 64 for
// radar; the rest become 64.
int32_t ZcPolar2dPlot::MapChangeCode(const ZcObject* part, int32_t code) const {
    if (!part || !part->IsKindOf(&ZcChartPlot::ClassInfo)) return ZcXYPlot::MapChangeCode(part, code);
    if (code == kClockwiseChange || code == kStartingAngleChange) return kNotifyAxisLayout;
    return code == kScaleAngleChange ? ScaleAngleChange() : kNotifyNoLayout;
}

void ZcPolar2dPlot::DrawPlotArea(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot) {
    if (!chart.GetDataSource()) return;
    const float r = RadiusOf(plot);
    ZcPickTag tag(plot.GetSelection(), kPlotAreaPick);
    // The tag covers the ellipse alone: it is cleared before the grid lines, which are drawn last
    // so that the fill does not hide them.
    plot.TagPart(driver, tag);
    ZcWaiveDrawing(driver.DrawEllipse(ZcEllipseF({0.0f, 0.0f}, {r, r}), PlotAreaBrush(driver, plot.wallBrush),
                                      plot.wallPen));
    driver.ClearPartTag();
    for (int32_t id : {ZcAxisX, ZcAxisY})
        if (ZcAxis* axis = plot.GetAxis(id)) axis->DrawGridLines(driver);
}

void ZcPolar2dPlot::GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot& plot,
                                            ZcPointFList& out) {
    const float r = RadiusOf(plot);
    // The order is top, bottom, right, left, around a centre at the model's origin.
    const ZcPoint3D ends[] = {{0.0f, r, 0.0f}, {0.0f, -r, 0.0f}, {r, 0.0f, 0.0f}, {-r, 0.0f, 0.0f}};
    // When an append fails the list keeps the points added so far.
    for (const ZcPoint3D& p : ends)
        if (out.Append(ZcProjectPoint(driver, p)) != ZC_OK) return;
}

int32_t ZcPolar2dPlot::ResetAxes(ZcChartPlot& plot) {
    // The plot holds the polar settings and the axes only get copies, so values set directly on an
    // axis are overwritten at each reset. The copies are made before the base reset runs.
    if (ZcAxis* x = plot.GetAxis(ZcAxisX)) {
        x->SetAngleUnit(plot.angleUnit);
        x->SetClockwise(plot.clockwise);
        x->SetStartingAngle(plot.startingAngle);
    }
    if (ZcAxis* y = plot.GetAxis(ZcAxisY)) {
        y->SetRadiusAngle(plot.scaleAngle);
        y->NotifyDependents(ZcAxisChangeAppearance, 0);
        ZcAxisPainter* painter = y->GetPainter();
        ZcScaleInterval* interval = painter ? painter->GetInterval() : nullptr;
        double minimum = 0.0, maximum = 0.0;
        GetAxisRange(*y, minimum, maximum);
        // A radius cannot start below the centre, so a negative minimum becomes 0 and the maximum
        // grows if the negative side reaches further. A range of -8 to 5 becomes 0 to 8, while -3
        // to 6 becomes 0 to 6.
        if (interval && minimum < 0.0) {
            if (-minimum > maximum) interval->SetMax(-minimum);
            interval->SetMin(0.0);
        }
    }
    return ZcXYPlot::ResetAxes(plot);
}
