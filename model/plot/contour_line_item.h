// ZcCLineItem: one contour level: the band below it, the pen its line is drawn with and an optional
// label. The surface description keeps its levels in value order by CompareLevel.
#pragma once

#include <cstdint>

#include "graphics/attributes/pen.h"
#include "model/plot/contour_band_item.h"

class ZcString;

class ZcCLineItem : public ZcCBandItem {
    ZC_DECLARE_CLASS(ZcCLineItem)

  public:
    static constexpr float kDefaultPenWidth = 20.0f;  // twips: one point

    explicit ZcCLineItem(const ZcColor& color = ZcColor(0, 0, 0));
    ~ZcCLineItem() override;

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    [[nodiscard]] int32_t CompareLevel(const ZcObject* other) const { return CompareMembers(other); }
    // Band part, pen and a clone of the label; 1100 when the label cannot be cloned (the rest is copied).
    [[nodiscard]] int32_t Assign(const ZcCLineItem& other);
    ZcString* GetLabel() const { return label_; }
    // Shares the label (or none).
    void SetLabel(ZcString* label);

    ZcPen pen;

  private:
    ZcString* label_ = nullptr;
};
