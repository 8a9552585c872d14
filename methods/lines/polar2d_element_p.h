// The polar and radar line elements: ZcPolar2dElement draws a polar series' open line, ZcRadar2dElement a
// radar series' polygon (outlined, or filled for an area). Neither is clipped to the plot rectangle (the
// plot is a circle), neither draws statistic lines, and their guide lines run from the centre.
#pragma once

#include "methods/lines/polyline2d_element.h"
#include "methods/lines/xy2d_element_p.h"

// Labels and markers as the XY line draws them, its markers unclipped.
class ZcPolar2dElement : public ZcXY2dElement {
    ZC_DECLARE_CLASS(ZcPolar2dElement)

  public:
    ZcPolar2dElement() = default;
    ZcPolar2dElement(ZcObject* owner, ZcMethodSeries* series, float orderKey)
        : ZcXY2dElement(owner, series, orderKey, ZcRectF(), 0) {}

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t BeginDraw(ZcDisplayDriver&, ZcMethodPlot&) override { return 0; }
    void EndDraw(ZcDisplayDriver&, ZcMethodPlot&) override {}
    void DrawMarkers(ZcDisplayDriver& driver) override { ZcPolyline3dElement::DrawMarkers(driver); }
    void DrawStatLines(ZcDisplayDriver&) override {}
    // Radial: from the centre to each point.
    void DrawGuideLines(ZcDisplayDriver& driver) override { ZcPolyline3dElement::DrawGuideLines(driver); }
    // The centre.
    [[nodiscard]] int32_t GetPointBase(int32_t point, ZcPointF& out) const override;
};

class ZcRadar2dElement : public ZcPolygon2dElement {
    ZC_DECLARE_CLASS(ZcRadar2dElement)

  public:
    ZcRadar2dElement() = default;
    ZcRadar2dElement(ZcObject* owner, ZcMethodSeries* series, float orderKey)
        : ZcPolygon2dElement(owner, series, orderKey) {}

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t BeginDraw(ZcDisplayDriver&, ZcMethodPlot&) override { return 0; }
    void EndDraw(ZcDisplayDriver&, ZcMethodPlot&) override {}
    // As the XY line: labels beside the points, the series label, then the markers above every shape.
    void DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) override {
        DrawVertexLabels(driver, plotRect);
    }
    // The centre.
    [[nodiscard]] int32_t GetPointBase(int32_t point, ZcPointF& out) const override;
};
