// ZcBubble2dElement: one point of a bubble series, a disc sized by the point's third value, with guide
// lines to the series' origin, the point label around the disc and four handles on its rim.
#pragma once

#include "graphics/geometry/arc.h"
#include "methods/elements/data_element.h"

class ZcBubble2dElement : public ZcDataElement {
    ZC_DECLARE_CLASS(ZcBubble2dElement)

  public:
    ZcBubble2dElement() = default;
    ZcBubble2dElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, const ZcEllipseF& disc,
                      const ZcPointF& origin)
        : ZcDataElement(owner, series, point, 0.0f, 0.0f), disc_(disc), origin_(origin) {}

    ZcObject* NewInstance() const override;
    ZcObject* Clone() const override { return nullptr; }
    // The larger bubble first so that smaller ones stay visible on top; equal radii in the order made.
    [[nodiscard]] int32_t CompareData(const ZcDataElement& other) const override;
    void DrawShape(ZcDisplayDriver& driver) override;
    void DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    // Top, bottom, right and left of the rim.
    void GetHandlePoints(ZcDisplayDriver& driver, int32_t point, ZcPointFList& out) override;
    [[nodiscard]] int32_t HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse, int32_t& point,
                                         int32_t tolerance) override;
    // From the left edge across to the origin's x, and from the lower edge down to the origin's y.
    virtual void DrawGuideLines(ZcDisplayDriver& driver);

    const ZcEllipseF& GetDisc() const { return disc_; }

  private:
    void Handles(ZcDisplayDriver& driver, ZcPointF (&out)[4]) const;

    ZcEllipseF disc_;
    ZcPointF origin_;
};
