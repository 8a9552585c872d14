// ZcXY2dElement: the line of an XY series, drawn flat and clipped like the 2D line, with guide lines
// from each point to both axes' origin lines, labels beside the points, and markers drawn again in the
// label pass (with the statistic lines) so that they lie above every series' shape.
#pragma once

#include "graphics/geometry/rect.h"
#include "methods/lines/polyline2d_element.h"

class ZcXY2dElement : public ZcPolyline2dElement {
    ZC_DECLARE_CLASS(ZcXY2dElement)

  public:
    ZcXY2dElement() = default;
    // `clip` is the plot's flat area (empty in 3D): the markers of the label pass are cut to it.
    ZcXY2dElement(ZcObject* owner, ZcMethodSeries* series, float orderKey, const ZcRectF& clip,
                  int32_t clipped)
        : ZcPolyline2dElement(owner, series, orderKey), clip_(clip), clipped_(clipped) {}

    ZcObject* NewInstance() const override;
    // The labels beside the points, the series label, then every shown point's marker.
    void DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    // Inside the plot's clip: the statistic lines, then the marker.
    void DrawMarker(ZcGraphicsDriver& driver, int32_t point, const ZcPointF& position) override;
    // From (x, origin y) and from (origin x, y) to every point that is not missing.
    void DrawGuideLines(ZcDisplayDriver& driver) override;

  private:
    ZcRectF clip_;
    int32_t clipped_ = 0;
};
