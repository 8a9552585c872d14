// ZcSeriesLabel: the text block of a series label or a point label. Its stored form is exactly a text
// block; the text colour (fourth byte 255: the font's colour is used) is not stored.
#pragma once

#include <cstdint>

#include "graphics/attributes/color.h"
#include "graphics/text/text_block.h"

class ZcSeriesLabel : public ZcTextBlock {
    ZC_DECLARE_CLASS(ZcSeriesLabel)

  public:
    static constexpr uint8_t kFontColour = 255;

    ZcSeriesLabel() = default;

    // The text block and the text colour; 1100 when a backdrop or text cannot be made.
    int32_t CopyFrom(const ZcSeriesLabel& other);

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    int32_t IsEqual(const ZcObject* other) const override;  // 1 for any series label
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    ZcColor textColour{0, 0, 0, kFontColour};
};
