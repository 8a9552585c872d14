// ZcChartPlotPainter: the flat view, the plot box fit and the axis layout loop.
#include <memory>
#include <new>

#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_element_sink.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/data/chart_data_source.h"
#include "painters/base/chart_plot_painter.h"
#include "painters/base/element_drawing.h"
#include "painters/edges/axis_edge.h"
#include "painters/edges/axis_edge_place.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

// The flat view keeps only the proportion of the drawing rectangle: the model box is 1 wide, 1
// deep and h / w high, so an area of 5000 by 2500 gives a height of 0.5. The real extents arrive
// in bounds, from which LayoutPlotBox later builds the plot box in twips.
int32_t ZcChartPlotPainter::SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart&,
                                      ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                      ZcBox3D& bounds) {
    const float w = inner.p2.x - inner.p1.x;
    const float h = inner.p2.y - inner.p1.y;
    // A rectangle without width has no proportion to keep.
    model = ZcBox3D({0.0f, 0.0f, 0.0f}, {1.0f, w > 0.0f ? h / w : 1.0f, 1.0f});
    // The mode goes in before SetView, which receives this same view and so must already find it
    // flat.
    plot.View().mode = ZcViewFlat;
    ZcWaive(driver.SetView(plot.View(), inner, 1.0f, &room, model, bounds),
            "a view that does not fit with its margins fits without them");
    layout = model;
    ZcAxis* x = plot.GetAxis(ZcAxisX);
    ZcAxis* y = plot.GetAxis(ZcAxisY);
    ZcAxis* y2 = plot.GetAxis(ZcAxisY2);
    ZcAxis* z = plot.GetAxis(ZcAxisZ);
    for (ZcAxis* axis : {x, y, y2, z})
        if (axis) axis->Geometry().plotDepth = 0.0f;
    // X crosses the primary Y axis, while both Y axes cross X. An absent partner is passed as
    // null, so a crossing kept from an earlier layout does not survive.
    if (x) x->SetCrossingAxis(y);
    if (y) y->SetCrossingAxis(x);
    if (y2) y2->SetCrossingAxis(x);
    if (z) z->SetCrossingAxis(y2);
    return ZC_OK;
}

// Takes the label room off both ends of the bounds box. With bounds 0 to 2520 wide and room of
// 1000 and 800, the box runs from 1000 to 1720, exactly kLeastPlotBox, and fits. At 2519 it is one
// twip short, so the box becomes the bounds less the inset, 100 to 2419. Width and height must
// both pass; depth is not tested.
int32_t ZcChartPlotPainter::LayoutPlotBox(ZcRenderDriverBase&, const ZcRectF&, ZcChartPlot&, ZcBox3D& room,
                                          ZcBox3D& model, ZcBox3D& layout, ZcBox3D& bounds) {
    model.p1 = bounds.p1 + room.p1;
    model.p2 = bounds.p2 - room.p2;
    int32_t fitted = 0;
    if (model.p2.x - kLeastPlotBox >= model.p1.x && model.p2.y - kLeastPlotBox >= model.p1.y) {
        fitted = -1;
    } else {
        const float inset = GetPlotInset();
        // The inset applies to x and y only; the depth is taken whole from the bounds, and the
        // label room no longer counts.
        model.p1 = {bounds.p1.x + inset, bounds.p1.y + inset, bounds.p1.z};
        model.p2 = {bounds.p2.x - inset, bounds.p2.y - inset, bounds.p2.z};
    }
    layout = model;
    return fitted;
}

int32_t ZcChartPlotPainter::ComputeAxisExtents(ZcRenderDriverBase& driver, ZcChartPlot& plot,
                                               ZcChartDataSource& source, ZcAxisEdge* const* edges,
                                               int32_t fitted) {
    int32_t grew = 0;
    // The loop goes on after an axis has grown, so a single pass gathers the growth of all axes
    // before the plot box is fitted again.
    for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id) {
        ZcAxis* axis = plot.GetAxis(id);
        if (!axis || !edges[id]) continue;
        ZcAxisEdgePlace place(*edges[id]);
        if (axis->ComputeExtent(driver, &source, place, fitted)) grew = -1;
    }
    return grew;
}

// The sink belongs to a local of SetUpAxes. Each return after the axes received it must come
// through here first, or they would keep a pointer to a deleted object.
void ZcChartPlotPainter::ForgetSink(ZcChartPlot& plot) {
    for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id)
        if (ZcAxis* axis = plot.GetAxis(id)) axis->Geometry().elements = nullptr;
}

int32_t ZcChartPlotPainter::SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                      ZcChart& chart) {
    ZcChartDataSource* source = chart.GetDataSource();
    // Nothing has been handed to the axes yet, so this return has nothing to undo.
    if (!source) return ZC_E_NODATAGRID;
    const float rotation = chart.GetRotation();
    const float elevation = chart.GetElevation();

    ZcBox3D room;
    ZcBox3D layout;
    // The edges are given the addresses of these boxes, two of them locals of this call, so the
    // edges are owned here too and end with it.
    const ZcAxisEdgeBoxes boxes{&boundsBox_, &layout, &modelBox_, &room};
    // X (0, 0), Y (1, 1), secondary Y (1, 2), Z (2, 0).
    static constexpr int32_t kKinds[ZcChartPlot::kAxisCount][2] = {{0, 0}, {1, 1}, {1, 2}, {2, 0}};
    std::unique_ptr<ZcAxisEdge> owned[ZcChartPlot::kAxisCount];
    ZcAxisEdge* edges[ZcChartPlot::kAxisCount] = {};
    for (int32_t i = 0; i < ZcChartPlot::kAxisCount; ++i) {
        owned[i].reset(CreateAxisEdge(plot.projection, boxes));
        edges[i] = owned[i].get();
        // An edge may be missing. Its axis is then passed over in setup, measuring and layout
        // alike.
        if (edges[i]) edges[i]->Orient(kKinds[i][0], kKinds[i][1], rotation, elevation);
    }
    // The axes file their parts for the paint pass through the sink while they are laid out.
    const ZcElementDrawing& d = ZcTheElementDrawing();
    std::unique_ptr<ZcAxisElementSink> sink(d.makeAxisSink ? d.makeAxisSink(chart, plot) : nullptr);
    for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id)
        if (ZcAxis* axis = plot.GetAxis(id)) axis->Geometry().elements = sink.get();
    for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id) {
        ZcAxis* axis = plot.GetAxis(id);
        if (!axis || !edges[id]) continue;
        ZcAxisEdgePlace place(*edges[id]);
        // Only the Z axis is given group and series counts; the others receive -1 for both.
        const bool z = id == ZcAxisZ;
        // An axis left half set up must not be laid out or drawn.
        if (const int32_t status =
                axis->SetupFromPlot(driver, source, place, z ? GetZGroupCount(chart, plot) : -1,
                                    z ? GetZSeriesCount(chart, plot) : -1);
            status != ZC_OK) {
            ForgetSink(plot);
            return status;
        }
    }

    // The axes are set up before the view, and the boxes the edges point to get their values for
    // this layout only from here on.
    const int32_t status = SetUpView(driver, inner, chart, plot, room, modelBox_, layout, boundsBox_);
    if (status != ZC_OK) {
        ForgetSink(plot);
        return status;
    }

    // An edge may keep answering that it grew (the XYZ edge remembers earlier growth), so the passes
    // are capped; the last pass's box stands.
    const ZcBox3D saved = modelBox_;
    layoutPasses_ = 0;
    while (layoutPasses_ < kMaxLayoutPasses) {
        ++layoutPasses_;
        modelBox_ = saved;
        const int32_t fitted = LayoutPlotBox(driver, inner, plot, room, modelBox_, layout, boundsBox_);
        const int32_t grew = ComputeAxisExtents(driver, plot, *source, edges, fitted);
        // A box that was not fitted ignores the room, so more growth could not change it.
        // Otherwise the loop needs one quiet pass to end: three growing passes make four in all.
        if (!fitted || !grew) break;
    }
    SetPlotBox(plot, modelBox_, layout, boundsBox_);

    // The axis that takes the other's scale is laid out after it.
    ZcAxis* y = plot.GetAxis(ZcAxisY);
    // Sharing counts only when the scale comes from the secondary Y axis of this same plot. The
    // order is then X, secondary Y, Y, Z instead of X, Y, secondary Y, Z.
    const bool ySharesY2 = y && y->GetSharedScaleAxis() && y->GetSharedScaleAxis() == plot.GetAxis(ZcAxisY2);
    const int32_t order[ZcChartPlot::kAxisCount] = {ZcAxisX, ySharesY2 ? ZcAxisY2 : ZcAxisY,
                                                    ySharesY2 ? ZcAxisY : ZcAxisY2, ZcAxisZ};
    for (const int32_t id : order) {
        ZcAxis* axis = plot.GetAxis(id);
        if (!axis || !edges[id]) continue;
        ZcAxisEdgePlace place(*edges[id]);
        axis->Layout(driver, source, place);
    }
    // Drawing has a loop of its own so that every axis is laid out before the first is drawn. The
    // sink is still set here, and an axis whose painter has no interval is left out.
    for (const int32_t id : order) {
        ZcAxis* axis = plot.GetAxis(id);
        ZcAxisPainter* painter = axis ? axis->GetPainter() : nullptr;
        if (painter && painter->GetInterval()) painter->DrawAxis(driver, *axis, source);
    }
    ForgetSink(plot);
    return ZC_OK;
}
