// ZcChartElement: one drawable part of the plot area in the chart's element tree (a ZcBtree ordered by
// the elements' Compare). The tree order is the drawing order: farthest first in 3D, and in 2D the plot
// background, then the data, then the axes. ZcBaseElement is the plot's background.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/rect.h"

class ZcDisplayDriver;
class ZcMethodChart;
class ZcMethodPlot;

class ZcChartElement : public ZcObject {
    ZC_DECLARE_CLASS(ZcChartElement)

  public:
    explicit ZcChartElement(float depth = 0.0f);
    ZcChartElement(const ZcChartElement&) = delete;
    ZcChartElement& operator=(const ZcChartElement&) = delete;

    // ZcObject: the tree order; equal only to itself; never copied or stored.
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override {
        return Compare(other) == 0 ? 1 : 0;
    }
    ZcObject* Clone() const override { return nullptr; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t IsStorable() const override { return 0; }

    // The farther (greater depth) first; equal depths by creation, the earlier first.
    [[nodiscard]] virtual int32_t CompareDepth(const ZcChartElement& other) const;              // 17
    virtual void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) {}                      // 18
    virtual void DrawLabels(ZcDisplayDriver& driver, int32_t pass, const ZcRectF& plotRect) {}  // 19
    virtual void EndDraw(ZcDisplayDriver& driver, ZcMethodPlot& plot) {}                        // 20
    // Non-zero skips Draw and EndDraw of the element.
    [[nodiscard]] virtual int32_t BeginDraw(ZcDisplayDriver& driver, ZcMethodPlot& plot) { return 0; }  // 21

    float GetDepth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // The creation stamp that orders elements whose keys are all equal, so that the drawing order never
    // depends on where the allocator put them.
    uint64_t GetSerial() const { return serial_; }
    // Earlier-made first: -1, 0 (the same element) or 1.
    [[nodiscard]] int32_t CompareSerial(const ZcChartElement& other) const;

  protected:
    // The element behind another object in the tree, or null when it is not an element.
    static const ZcChartElement* AsElement(const ZcObject* other);

  private:
    float depth_ = 0.0f;
    uint64_t serial_ = 0;
};

// A comparison key that can be NaN takes part as 0, so the tree order stays a strict order.
inline float ZcOrderable(float v) {
    return v == v ? v : 0.0f;
}

// -1 for a negative difference, 1 for a positive one, 0 for either zero.
[[nodiscard]] inline int32_t ZcSignOf(float d) {
    return d < 0.0f ? -1 : (d > 0.0f ? 1 : 0);
}

class ZcBaseElement : public ZcChartElement {
    ZC_DECLARE_CLASS(ZcBaseElement)

  public:
    ZcBaseElement() = default;
    ZcBaseElement(ZcMethodChart* chart, ZcMethodPlot* plot) : chart_(chart), plot_(plot) {}

    const ZcClassInfo* GetKindClass() const override { return &ZcBaseElement::ClassInfo; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    // The plot draws its plot area.
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    [[nodiscard]] virtual int32_t CompareBase(const ZcBaseElement& other) const { return 0; }  // 22

  private:
    ZcMethodChart* chart_ = nullptr;  // plain: chart and plot outlive the tree's contents
    ZcMethodPlot* plot_ = nullptr;
};
