// ZcCBandItem: one band of a contour map: the level value it reaches up to, its position on the contour
// axis (working state, never stored) and the brush it is filled with.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/attributes/brush.h"

class ZcCBandItem : public ZcObject {
    ZC_DECLARE_CLASS(ZcCBandItem)

  public:
    explicit ZcCBandItem(const ZcColor& color = ZcColor(0, 0, 0));
    ZcCBandItem(const ZcCBandItem&) = delete;
    ZcCBandItem& operator=(const ZcCBandItem&) = delete;

    // ZcObject: equal and ordered by level value.
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }
    ZcObject* NewInstance() const override;

    // -1, 0 or 1 as this level lies below, at or above the other's; 0 for another kind of object.
    [[nodiscard]] virtual int32_t CompareMembers(const ZcObject* other) const;
    // Level value and brush; the position is rebuilt where it is used.
    void CopyBand(const ZcCBandItem& other);

    double level = 0.0;
    float position = 0.0f;
    ZcBrush brush;
};
