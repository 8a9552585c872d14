// The 2D line-family elements: the series' line (ZcPolyline2dElement) or its filled outline
// (ZcPolygon2dElement) drawn flat in the plot plane, clipped to the axes' rectangle; the line also draws
// the series' statistic lines across the plot.
#pragma once

#include "methods/lines/polyline3d_element.h"
#include "methods/lines/stat_sums.h"

class ZcPolyline2dElement : public ZcPolyline3dElement {
    ZC_DECLARE_CLASS(ZcPolyline2dElement)

  public:
    ZcPolyline2dElement() = default;
    ZcPolyline2dElement(ZcObject* owner, ZcMethodSeries* series, float orderKey)
        : ZcPolyline3dElement(owner, series, orderKey, 0.0f) {}

    ZcObject* NewInstance() const override;
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    void DrawParts(ZcDisplayDriver&) override {}
    // The statistic lines, then the markers.
    void DrawMarkers(ZcDisplayDriver& driver) override;
    // The line with the series' pen while lines show, then the guide lines.
    void DrawLine(ZcDisplayDriver& driver) override;
    [[nodiscard]] int32_t BeginPlane(ZcDisplayDriver&) override { return -1; }
    void EndPlane(ZcDisplayDriver&) override {}
    // Minimum, maximum, mean, the deviation pair and the regression, as the series' flags choose.
    virtual void DrawStatLines(ZcDisplayDriver& driver);  // 40

    ZcStatRecord& Stats() { return stats_; }
    // (X axis start, value axis start) to (X axis end, value axis end), in plot positions.
    ZcRectF plotRect;

  private:
    void DrawStatLine(ZcDisplayDriver& driver, int32_t flag, const ZcPointF& from, const ZcPointF& to);

    ZcStatRecord stats_;
};

class ZcPolygon2dElement : public ZcPolygon3dElement {
    ZC_DECLARE_CLASS(ZcPolygon2dElement)

  public:
    ZcPolygon2dElement() = default;
    ZcPolygon2dElement(ZcObject* owner, ZcMethodSeries* series, float orderKey)
        : ZcPolygon3dElement(owner, series, orderKey, 0.0f) {}

    ZcObject* NewInstance() const override;
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    void DrawParts(ZcDisplayDriver&) override {}
    // Filled with the series' fill and pen, or (fill 0, lines shown) outlined; a broken outline is drawn
    // open.
    void DrawLine(ZcDisplayDriver& driver) override;
    [[nodiscard]] int32_t BeginPlane(ZcDisplayDriver&) override { return -1; }
    void EndPlane(ZcDisplayDriver&) override {}
};

// The segment (a, b) cut to the band of y between y0 and y1 (either order); false when none of it is
// inside. A horizontal segment stays as it is.
bool ZcCutToBand(ZcPointF& a, ZcPointF& b, float y0, float y1);
