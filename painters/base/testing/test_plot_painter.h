// Test helper: a plot painter whose answers a test sets, and whose axes grow their label room a given
// number of passes (or, with the XYZ edge, for ever).
#pragma once

#include <new>

#include "painters/base/chart_plot_painter.h"
#include "painters/edges/axis_edge.h"
#include "painters/edges/axis_edge_3d.h"

namespace zc_test {

class TestPlotPainter : public ZcChartPlotPainter {
  public:
    int32_t Is3D() const override { return is3D; }
    int32_t GetDefaultPercentBasis() const override { return basis; }
    ZcAxisEdge* CreateAxisEdge(int32_t projection, const ZcAxisEdgeBoxes& boxes) override {
        if (xyzEdges) return new (std::nothrow) ZcAxisEdgeXYZ(boxes);
        return ZcChartPlotPainter::CreateAxisEdge(projection, boxes);
    }
    // Each pass asks every edge for a little more room before its start; the plain edges stop growing
    // once the room is reached, the XYZ edges keep answering that they grew.
    int32_t ComputeAxisExtents(ZcRenderDriverBase&, ZcChartPlot&, ZcChartDataSource&,
                               ZcAxisEdge* const* edges, int32_t) override {
        ++extentPasses;
        int32_t grew = 0;
        const float wanted =
            roomStep * static_cast<float>(extentPasses < growPasses ? extentPasses : growPasses);
        for (int32_t i = 0; i < 4; ++i)
            if (edges[i] && edges[i]->GrowRoomBefore(wanted)) grew = -1;
        return grew;
    }

    int32_t is3D = 0;
    int32_t basis = 4;
    bool xyzEdges = false;
    int32_t growPasses = 1;
    float roomStep = 10.0f;
    int32_t extentPasses = 0;
};

}  // namespace zc_test
