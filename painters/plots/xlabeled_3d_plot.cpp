/*
 * Supplies what sets the 3D category, scatter and XYZ painters apart: their axis painters, their
 * axis edges and the proportions of their box. A layout runs SetUpView first, which proposes a
 * model box, and then LayoutPlotBox, which fits it into the plot rectangle. The scatter painter
 * replaces the box before the shared fit, by ratios in the first step or by axis ranges in the
 * second. The XYZ painter works after the fit and turns the axes' crossing values into origin_,
 * which its axis edge reads through a pointer.
 */
#include "painters/plots/xlabeled_3d_plot.h"

#include <algorithm>
#include <new>

#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/axis/axis_id.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/scale/scale_interval.h"
#include "model/series/series.h"
#include "painters/axes/category_axis.h"
#include "painters/axes/xyz_axis.h"
#include "painters/edges/axis_edge_3d.h"
#include "painters/plots/scale_interval_maker_p.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcXLabeled3dPlot, 1, nullptr, &ZcXLabeled2dPlot::ClassInfo)
ZC_IMPLEMENT_PLOT_PAINTER(ZcBar3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcLine3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcArea3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcStep3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcCombo3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcZClustBar3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcScatter3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcXYZ3dPlot, ZcScatter3dPlot)

namespace {

// The interval is made from the axis's own scale; a missing axis passes a null interval on to
// ZcWithInterval.
ZcAxisPainter* NewXYZ(ZcChartPlot& plot, int32_t axisId) {
    const ZcAxis* axis = plot.GetAxis(axisId);
    return ZcWithInterval(new (std::nothrow) ZcXYZAxis, axis ? ZcCreateScaleInterval(*axis) : nullptr);
}

constexpr int32_t kObliqueProjection = 1;

// Where the value lands on the box along the axis's direction, from the high side where the axis runs
// back: the value clamped to the axis's range first.
float BoxCoordinate(const ZcAxis& axis, const ZcBox3D& box, double value) {
    // For a range of 0 to 10 on a box side from 0 to 1000, a value of 2.5 has a share of 0.25 and
    // lands at 250, or at 750 on a reversed axis. A value of 12 is clamped to 10 and lands on the
    // end of the side.
    double low = 0.0, high = 0.0;
    ZcChartPlotPainter::GetAxisRange(axis, low, high);
    // std::clamp needs its bounds in order, and a range may come high end first.
    if (low > high) std::swap(low, high);
    value = std::clamp(value, low, high);
    const ZcAxisPainter* painter = axis.GetPainter();
    const ZcScaleInterval* interval = painter ? painter->GetInterval() : nullptr;
    // The share is measured on transformed values, so that a scale that is not linear places the
    // value where its own spacing puts it. Without an interval the scale is linear.
    const auto scale = [interval](double v) { return interval ? interval->Transform(v) : v; };
    const double span = scale(high) - scale(low);
    // An empty range has no share to compute; the value then sits at the start of the axis.
    const double share = span > 0.0 ? (scale(value) - scale(low)) / span : 0.0;
    const int32_t dir = axis.Geometry().edgeDirection;
    const float p1 = dir == 1 ? box.p1.y : (dir == 2 ? box.p1.z : box.p1.x);
    const float p2 = dir == 1 ? box.p2.y : (dir == 2 ? box.p2.z : box.p2.x);
    const auto f = static_cast<float>(share);
    // An axis along z draws in a plane whose x runs to smaller z, so there a positive sign runs back.
    const int16_t sign = axis.Geometry().signs[0];
    const bool reversed = dir == 2 ? sign > 0 : sign < 0;
    return reversed ? p2 - f * (p2 - p1) : p1 + f * (p2 - p1);
}

// A missing axis has an extent of 0 and so never decides the largest one.
double Extent(const ZcAxis* axis) {
    double low = 0.0, high = 0.0;
    if (axis) ZcChartPlotPainter::GetAxisRange(*axis, low, high);
    return high - low;
}

}  // namespace

// Ownership of the new edge passes to the caller; the result is null when memory runs out.
ZcAxisEdge* ZcXLabeled3dPlot::CreateAxisEdge(int32_t projection, const ZcAxisEdgeBoxes& boxes) {
    if (projection == kObliqueProjection) return new (std::nothrow) ZcAxisEdgeFixed3D(boxes);
    return new (std::nothrow) ZcAxisEdge3D(boxes);
}

ZcAxisPainter* ZcXLabeled3dPlot::NewZClusteredAxisPainter() {
    return ZcWithInterval(new (std::nothrow) ZcZClusteredAxis, new (std::nothrow) ZcScaleInterval);
}

ZcAxisPainter* ZcXLabeled3dPlot::CreateZAxisPainter(ZcChartPlot&) {
    return NewCategoryAxisPainter(ZcCategoryAxis::kSeriesLabels);
}

ZcAxisPainter* ZcZClustBar3dPlot::CreateZAxisPainter(ZcChartPlot&) {
    return NewZClusteredAxisPainter();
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

// Any value but 0 makes LayoutPlotBox take the proportions from the axis ranges and SetUpView
// leave the ratios out.
int32_t ZcScatter3dPlot::GetUniformAxes(const ZcChartPlot& plot) const {
    return plot.uniformAxes;
}

// The array holds plain objects and may have empty slots, so each entry is checked for its kind
// before the cast. The series are changed before the base class attaches.
int32_t ZcScatter3dPlot::Attach(ZcChart& chart, ZcChartPlot& plot, ZcPlotPainter* previous) {
    ZcArray& series = chart.Series();
    for (int32_t i = 0; i < series.GetSize(); ++i)
        if (ZcObject* s = series.GetAtIndex(i); s && s->IsKindOf(&ZcSeries::ClassInfo))
            ZcWaive(static_cast<ZcSeries*>(s)->SetPointMarkersAndLines(-1, -1), "-1 is always in range");
    return ZcXLabeled3dPlot::Attach(chart, plot, previous);
}

// The base call is needed for its offsets, room, view mode and crossing axes, but its box follows
// category counts, which say nothing about value axes. It is therefore replaced by the plain
// ratios, unless uniform axes leave the proportions to LayoutPlotBox.
int32_t ZcScatter3dPlot::SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                   ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                   ZcBox3D& bounds) {
    const int32_t status =
        ZcXLabeled3dPlot::SetUpView(driver, inner, chart, plot, room, model, layout, bounds);
    if (GetUniformAxes(plot)) return status;
    const ZcAxis* z = plot.GetAxis(ZcAxisZ);
    // SelectBoxExtents points into the corner, so the reset has to come before the three sides are
    // written.
    model = ZcBox3D();
    float* width = nullptr;
    float* height = nullptr;
    float* depth = nullptr;
    SelectBoxExtents(model.p2, z ? z->Geometry().edgeDirection : 2, width, height, depth);
    *width = plot.ratio1;
    *height = 1.0f;
    *depth = plot.ratio2;
    return status;
}

int32_t ZcScatter3dPlot::LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                       ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout, ZcBox3D& bounds) {
    if (GetUniformAxes(plot)) {
        const double dx = Extent(plot.GetAxis(ZcAxisX));
        const double dy = Extent(plot.GetAxis(ZcAxisY));
        const double dz = Extent(plot.GetAxis(ZcAxisZ));
        // The largest range gets a side of 1 and the others their share: ranges of 10, 5 and 20
        // give a width of 0.5, a height of 0.25 and a depth of 1.
        const double m = std::max({dx, dy, dz});
        // Without a range on any axis there is no proportion to keep: the set-up box stands.
        if (m > 0.0) {
            const ZcAxis* z = plot.GetAxis(ZcAxisZ);
            model = ZcBox3D();
            float* width = nullptr;
            float* height = nullptr;
            float* depth = nullptr;
            SelectBoxExtents(model.p2, z ? z->Geometry().edgeDirection : 2, width, height, depth);
            *width = static_cast<float>(dx / m);
            *height = static_cast<float>(dy / m);
            *depth = static_cast<float>(dz / m);
        }
    }
    // The shared fit scales whatever model holds, so the proportions must be settled by now.
    return ZcXLabeled3dPlot::LayoutPlotBox(driver, inner, plot, room, model, layout, bounds);
}

// The edge keeps a pointer to origin_, not a copy, so it sees the point each later LayoutPlotBox
// computes. The painter must therefore outlive the edge. The projection makes no difference here.
ZcAxisEdge* ZcXYZ3dPlot::CreateAxisEdge(int32_t, const ZcAxisEdgeBoxes& boxes) {
    auto* edge = new (std::nothrow) ZcAxisEdgeXYZ(boxes);
    if (edge) edge->anchor = &origin_;
    return edge;
}

int32_t ZcXYZ3dPlot::SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                               ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                               ZcBox3D& bounds) {
    // The base call links the axes to each other, so the links can be cleared only after it.
    const int32_t status =
        ZcScatter3dPlot::SetUpView(driver, inner, chart, plot, room, model, layout, bounds);
    // The three cross at the origin point instead of each other's ends; the secondary Y keeps its link.
    for (int32_t id : {ZcAxisX, ZcAxisY, ZcAxisZ})
        if (ZcAxis* axis = plot.GetAxis(id)) axis->SetCrossingAxis(nullptr);
    return status;
}

int32_t ZcXYZ3dPlot::LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                   ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout, ZcBox3D& bounds) {
    // The fit comes first because BoxCoordinate needs the final model box; before it, model holds
    // only proportions.
    const int32_t fitted = ZcScatter3dPlot::LayoutPlotBox(driver, inner, plot, room, model, layout, bounds);
    for (int32_t id : {ZcAxisX, ZcAxisY, ZcAxisZ}) {
        const ZcAxis* axis = plot.GetAxis(id);
        if (!axis) continue;
        // Each axis's crossing value is placed on that axis itself and sets the one coordinate the
        // axis runs along. A missing axis leaves its coordinate as it was.
        const float at = BoxCoordinate(*axis, model, axis->GetCrossingValue());
        const int32_t dir = axis->Geometry().edgeDirection;
        (dir == 1 ? origin_.y : (dir == 2 ? origin_.z : origin_.x)) = at;
    }
    return fitted;
}

// The old crossing point belongs to the old axes; the next LayoutPlotBox computes a new one.
int32_t ZcXYZ3dPlot::ResetAxes(ZcChartPlot& plot) {
    const int32_t status = ZcScatter3dPlot::ResetAxes(plot);
    origin_ = ZcPoint3D();
    return status;
}
