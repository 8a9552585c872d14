// ZcMarker3dElement: one point of an XYZ series, a marker at its 3D position drawn flat on the screen,
// with a guide line down to the plot's floor when the series shows guide lines.
#pragma once

#include "graphics/geometry/point3d.h"
#include "methods/elements/data_element.h"

class ZcMarker3dElement : public ZcDataElement {
    ZC_DECLARE_CLASS(ZcMarker3dElement)

  public:
    ZcMarker3dElement() = default;
    ZcMarker3dElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, float orderKey, float depth,
                      const ZcPoint3D& position)
        : ZcDataElement(owner, series, point, orderKey, depth), position_(position) {}

    ZcObject* NewInstance() const override;
    void DrawShape(ZcDisplayDriver& driver) override;
    // The position projected through the driver's view.
    void GetHandlePoints(ZcDisplayDriver& driver, int32_t point, ZcPointFList& out) override;
    [[nodiscard]] int32_t HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse, int32_t& point,
                                         int32_t tolerance) override;

    const ZcPoint3D& GetPosition() const { return position_; }
    float baseLevel = 0.0f;  // the floor's level in the position's y, set by the method

  private:
    ZcPointF Projected(ZcDisplayDriver& driver) const;

    ZcPoint3D position_;
};
