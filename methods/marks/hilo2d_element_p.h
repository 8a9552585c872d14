// The hi-lo marks: one per category of a hi-lo series, a vertical line from the low to the high value with
// the close and open values as ticks or as a filled body, in device positions of the plot (y up).
#pragma once

#include "graphics/attributes/color.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/rect.h"
#include "methods/elements/data_element.h"

class ZcHiLo2dElement : public ZcDataElement {
    ZC_DECLARE_CLASS(ZcHiLo2dElement)

  public:
    ZcHiLo2dElement() = default;
    ZcHiLo2dElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, const ZcRectF& bounds,
                    float closeY, float openY, float change)
        : ZcDataElement(owner, series, point, 0.0f, 0.0f),
          bounds_(bounds),
          closeY_(closeY),
          openY_(openY),
          change_(change) {}

    ZcObject* NewInstance() const override;
    // Tagged as the data point.
    void DrawShape(ZcDisplayDriver& driver) override;
    void GetHandlePoints(ZcDisplayDriver& driver, int32_t point, ZcPointFList& out) override;
    [[nodiscard]] int32_t HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse, int32_t& point,
                                         int32_t tolerance) override;

    virtual void DrawCloseTick(ZcDisplayDriver& driver, float lineX) {}
    virtual void DrawOpenTick(ZcDisplayDriver& driver, float lineX) {}
    // The point's fill colour, or the up or down colour when the close moved and that colour is set.
    virtual ZcColor GetMarkColor() const;
    virtual float GetLineX() const { return Middle(); }

    // The mark without a tag: also the legend symbol.
    void DrawMark(ZcDisplayDriver& driver);

    const ZcPen& GetPen() const { return pen_; }
    const ZcRectF& GetBounds() const { return bounds_; }
    float GetCloseY() const { return closeY_; }
    float GetOpenY() const { return openY_; }
    float GetChange() const { return change_; }

  protected:
    // Handle points before the driver's transform, in hit-test order.
    virtual void AddHandles(ZcPointFList& out) const;
    float Middle() const { return (bounds_.p1.x + bounds_.p2.x) * 0.5f; }
    // Lines and ticks use a thin black pen while hit-testing so that a wide pen does not widen the hit.
    void DrawTick(ZcDisplayDriver& driver, const ZcPointF& from, const ZcPointF& to);

    ZcPen pen_;
    ZcRectF bounds_;
    float closeY_ = 0.0f;
    float openY_ = 0.0f;
    float change_ = 0.0f;

  private:
    void TransformedHandles(ZcDisplayDriver& driver, ZcPointFList& out) const;
};

class ZcHLC2dElement : public ZcHiLo2dElement {
    ZC_DECLARE_CLASS(ZcHLC2dElement)

  public:
    using ZcHiLo2dElement::ZcHiLo2dElement;
    ZcObject* NewInstance() const override;
    // Across the whole width.
    void DrawCloseTick(ZcDisplayDriver& driver, float lineX) override;

  protected:
    void AddHandles(ZcPointFList& out) const override;
};

class ZcHLCRight2dElement : public ZcHLC2dElement {
    ZC_DECLARE_CLASS(ZcHLCRight2dElement)

  public:
    using ZcHLC2dElement::ZcHLC2dElement;
    ZcObject* NewInstance() const override;
    // From the line to the right edge.
    void DrawCloseTick(ZcDisplayDriver& driver, float lineX) override;
    float GetLineX() const override { return bounds_.p1.x + 20.0f; }
};

class ZcOHLC2dElement : public ZcHLCRight2dElement {
    ZC_DECLARE_CLASS(ZcOHLC2dElement)

  public:
    using ZcHLCRight2dElement::ZcHLCRight2dElement;
    ZcObject* NewInstance() const override;
    // From the left edge to the line.
    void DrawOpenTick(ZcDisplayDriver& driver, float lineX) override;
    float GetLineX() const override { return Middle(); }

  protected:
    void AddHandles(ZcPointFList& out) const override;
};

class ZcOHLCBar2dElement : public ZcHiLo2dElement {
    ZC_DECLARE_CLASS(ZcOHLCBar2dElement)

  public:
    using ZcHiLo2dElement::ZcHiLo2dElement;
    ZcObject* NewInstance() const override;
    // The body between open and close: white rising and black falling unless the series has colours.
    void DrawCloseTick(ZcDisplayDriver& driver, float lineX) override;
    ZcColor GetMarkColor() const override;
};
