// The surface elements of the surface and contour charts: the displayed surface with its pedestal and
// skirts, the base plate with bands or lines on the floor, the projection onto the top of the plot box, and
// the flat contour map. Each walks the shared parser's facets through a ZcSurfaceCellPainter.
#pragma once

#include <cstdint>

#include "graphics/geometry/point3d_list.h"
#include "methods/elements/chart_element.h"

class ZcAxis;
class ZcBiCubicParser;
class ZcChart;
class ZcChartPlot;
class ZcChartPlotPainter;
class ZcRenderDriverBase;
class ZcSurfaceDesc;

class ZcSurfaceElement : public ZcBaseElement {
    ZC_DECLARE_CLASS(ZcSurfaceElement)

  public:
    ZcSurfaceElement() = default;
    // Takes a reference to the parser; chart and plot outlive the element tree's contents.
    ZcSurfaceElement(ZcChart& chart, ZcChartPlot& plot, ZcBiCubicParser& parser, int32_t flag);
    ~ZcSurfaceElement() override;

    ZcObject* NewInstance() const override;
    // Against its own class by facing side.
    [[nodiscard]] int32_t CompareBase(const ZcBaseElement&) const override { return CompareMembers(); }
    [[nodiscard]] virtual int32_t CompareMembers() const { return facing_; }

    [[nodiscard]] int32_t GetFacing() const { return facing_; }
    [[nodiscard]] int32_t GetFlag() const { return flag_; }

  protected:
    // The painter's geometry: the plot box and the 3D box (the base slab); false without them.
    bool GetBoxes(ZcBox3D& box, ZcBox3D& box3D) const;
    // The cell painter's walk over every facet.
    void Walk(ZcRenderDriverBase& driver, int32_t mode, float low, float high, float flat);
    // The X and then the Z axis's grid lines.
    void DrawFloorGrids(ZcRenderDriverBase& driver);
    // 1 when the horizontal plane at the height faces away, else -1.
    [[nodiscard]] static int32_t PlaneFacing(ZcRenderDriverBase& driver, float height);

    ZcChart* modelChart_ = nullptr;  // plain, as the base's
    ZcChartPlot* modelPlot_ = nullptr;
    ZcBiCubicParser* parser_ = nullptr;
    int32_t flag_ = 0;
    int32_t facing_ = 0;
};

class ZcSurfaceDispElement : public ZcSurfaceElement {
    ZC_DECLARE_CLASS(ZcSurfaceDispElement)

  public:
    ZcSurfaceDispElement() = default;
    ZcSurfaceDispElement(ZcChart& chart, ZcChartPlot& plot, ZcBiCubicParser& parser, int32_t flag)
        : ZcSurfaceElement(chart, plot, parser, flag) {}
    ZcObject* NewInstance() const override;
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;

  private:
    void DrawWireframe(ZcRenderDriverBase& driver, int32_t rowOption, int32_t columnOption, int32_t rowSteps,
                       int32_t columnSteps);
    // The last row (column) line, with its skirt down to the floor where the side faces the viewer.
    void DrawEdge(ZcRenderDriverBase& driver, int32_t columnEdge, const ZcBox3D& box3D);
    // The floor edge and the axis's major grid lines standing on a skirt up to the edge line.
    void DrawSkirtGridLines(ZcRenderDriverBase& driver, ZcAxis& axis, int32_t alongZ, const ZcBox3D& box3D);

    ZcPoint3DList line_;
};

class ZcSurfaceBaseElement : public ZcSurfaceElement {
    ZC_DECLARE_CLASS(ZcSurfaceBaseElement)

  public:
    ZcSurfaceBaseElement() = default;
    ZcSurfaceBaseElement(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                         ZcBiCubicParser& parser, int32_t flag);
    ZcObject* NewInstance() const override;
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
};

class ZcSurfaceProjElement : public ZcSurfaceElement {
    ZC_DECLARE_CLASS(ZcSurfaceProjElement)

  public:
    ZcSurfaceProjElement() = default;
    ZcSurfaceProjElement(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                         ZcBiCubicParser& parser, int32_t flag);
    ZcObject* NewInstance() const override;
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
};

class ZcContourDispElement : public ZcSurfaceElement {
    ZC_DECLARE_CLASS(ZcContourDispElement)

  public:
    ZcContourDispElement() = default;
    ZcContourDispElement(ZcChart& chart, ZcChartPlot& plot, ZcBiCubicParser& parser, int32_t flag)
        : ZcSurfaceElement(chart, plot, parser, flag) {}
    ZcObject* NewInstance() const override;
    // Unshaded: the ambient light is full while the map is drawn and put back after it.
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
};
