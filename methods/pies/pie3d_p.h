// ZcPie3D: a pie drawn as a solid, each slice a wedge of a cylinder whose height is a part of the radius,
// seen in a view of its own at the plot's elevation. A second slice tree holds the slices back first; a
// slice over the back point is cut in two there, since the render driver paints solids in the order it
// gets them. ZcDonut draws each slice as a segment of a ring turned about the pie's axis.
#pragma once

#include "methods/pies/pie2d.h"

class ZcPath;

class ZcPie3D : public ZcPie2D {
    ZC_DECLARE_CLASS(ZcPie3D)

  public:
    ZcObject* NewInstance() const override;

    // Lifted by the alignment's vertical bits (top face, half height, bottom face) and projected.
    ZcPointF MapPoint(const ZcPointF& p, float height, int32_t align, const ZcTransform3D* t) const override;
    [[nodiscard]] int32_t BuildSlices(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                                      ZcPie2dPlot& painter, int32_t row) override;
    [[nodiscard]] int32_t Draw(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPie2dPlot& painter) override;
    // Every slice of the slice tree into the depth tree, back first, a slice over the back point cut in
    // two; 0, or 1500 when a part could not be made or kept.
    [[nodiscard]] int32_t FillDepthSlices();
    // The render driver's answer: non-zero for success.
    [[nodiscard]] virtual int32_t DrawSlice(ZcRenderDriverBase& driver, ZcChartPlot& plot,
                                            const ZcSlice& slice);

    ZcSliceTree DepthSlices;
};

class ZcDonut : public ZcPie3D {
    ZC_DECLARE_CLASS(ZcDonut)

  public:
    // Edge counts from 2 to 12 give a polygonal section; others a smooth one.
    static constexpr int32_t kMinPolygonEdges = 2;
    static constexpr int32_t kMaxPolygonEdges = 12;

    ZcObject* NewInstance() const override;
    // Inside labels lie in the middle of the ring, not in the hole.
    [[nodiscard]] int32_t BuildSlices(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                                      ZcPie2dPlot& painter, int32_t row) override;
    [[nodiscard]] int32_t DrawSlice(ZcRenderDriverBase& driver, ZcChartPlot& plot,
                                    const ZcSlice& slice) override;
    // The ring's cross-section in the plane of radial distance and height.
    [[nodiscard]] static int32_t BuildSection(float radius, float height, float interior, int32_t edges,
                                              ZcPath& out);
};
