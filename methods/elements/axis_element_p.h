// Axis elements: the parts of one axis in the element tree. ZcAxisElement draws the whole axis; the line,
// label and title elements draw one segment or one text each, so that a 3D view can put the axis's parts
// between the data at their own depths.
#pragma once

#include <cstdint>

#include "graphics/geometry/box3d.h"
#include "graphics/geometry/point3d.h"
#include "methods/elements/chart_element.h"

class ZcMethodAxis;
class ZcString;
class ZcTextBlock;

inline constexpr int32_t kZcPickAxisLine = 183;
inline constexpr int32_t kZcPickAxisLabel = 1543;
inline constexpr int32_t kZcPickTitle = 174;

class ZcAxisElement : public ZcChartElement {
    ZC_DECLARE_CLASS(ZcAxisElement)

  public:
    ZcAxisElement() = default;
    ZcAxisElement(ZcMethodAxis* axis, int32_t word, float depth = 0.0f)
        : ZcChartElement(depth), axis_(axis), word_(word) {}

    const ZcClassInfo* GetKindClass() const override { return &ZcAxisElement::ClassInfo; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    // The axis line with its ticks, its labels and its title.
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
    [[nodiscard]] virtual int32_t CompareAxis(const ZcAxisElement& other) const;  // 22

    ZcMethodAxis* GetAxis() const { return axis_; }
    [[nodiscard]] int32_t GetFacing() const;
    [[nodiscard]] int32_t FacesAway() const { return GetFacing() == 0 ? -1 : 0; }
    // Drawn over the data: not facing away, and either flat or drawn at once or crossing at a set value.
    [[nodiscard]] int32_t IsInFront() const;
    [[nodiscard]] int32_t IsTitle() const;

  protected:
    [[nodiscard]] int32_t GetWord() const { return word_; }

  private:
    ZcMethodAxis* axis_ = nullptr;  // plain: the axis outlives the tree's contents
    int32_t word_ = 0;
};

class ZcAxisLineElement : public ZcAxisElement {
    ZC_DECLARE_CLASS(ZcAxisLineElement)

  public:
    ZcAxisLineElement() = default;
    ZcAxisLineElement(ZcMethodAxis* axis, const ZcBox3D& segment, float depth)
        : ZcAxisElement(axis, 0, depth), segment_(segment) {}

    ZcObject* NewInstance() const override;
    // The segment as a 3D line with the axis pen, tagged as the axis part.
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;

  private:
    ZcBox3D segment_;
};

class ZcAxisLabelElement : public ZcAxisElement {
    ZC_DECLARE_CLASS(ZcAxisLabelElement)

  public:
    ZcAxisLabelElement() = default;
    // Shares the text.
    ZcAxisLabelElement(ZcMethodAxis* axis, ZcString* text, int32_t level, const ZcPoint3D& anchor,
                       int32_t planeA, int32_t planeB, float depth);
    ~ZcAxisLabelElement() override;

    ZcObject* NewInstance() const override;
    // The level's label block with this text, in the text plane at the anchor.
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;

  protected:
    // The block drawn in the plane of the two axis numbers, moved to the anchor; nothing when the
    // transform cannot be pushed.
    void DrawInPlane(ZcDisplayDriver& driver, ZcTextBlock& block) const;

    ZcString* text_ = nullptr;
    int32_t level_ = 0;
    ZcPoint3D anchor_;
    int32_t planeA_ = 0;
    int32_t planeB_ = 1;
};

class ZcAxisTitleElement : public ZcAxisLabelElement {
    ZC_DECLARE_CLASS(ZcAxisTitleElement)

  public:
    ZcAxisTitleElement() = default;
    ZcAxisTitleElement(ZcMethodAxis* axis, const ZcPoint3D& anchor, int32_t planeA, int32_t planeB,
                       float depth)
        : ZcAxisLabelElement(axis, nullptr, 0, anchor, planeA, planeB, depth) {}

    ZcObject* NewInstance() const override;
    // The axis title block in the text plane, tagged as the title part.
    void Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) override;
};
