// ZcSeriesPointLabel: the label settings of one data point: where its label goes, what it shows (or
// that its text is the point's own), its leader line, formats, offset, layout, backdrop and font.
#pragma once

#include <cstdint>

#include "framework/format/text_format.h"
#include "graphics/attributes/font.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/geometry/point.h"
#include "graphics/text/text_layout.h"
#include "support/constants.h"

class ZcSeriesPointLabel : public ZcObject {
    ZC_DECLARE_CLASS(ZcSeriesPointLabel)

  public:
    ZcSeriesPointLabel() = default;
    ~ZcSeriesPointLabel() override;
    ZcSeriesPointLabel(const ZcSeriesPointLabel&) = delete;
    ZcSeriesPointLabel& operator=(const ZcSeriesPointLabel&) = delete;

    // Clones the other's backdrop first (1114 when that fails, nothing changed), then formats and font
    // (the first failure answered), then the rest.
    [[nodiscard]] int32_t CopyFrom(const ZcSeriesPointLabel& other);

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;  // 1 for any point label
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;  // class order, else 0
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    ZcBackdrop* GetBackdrop() const { return backdrop_; }
    // Shares it (null for none).
    void SetBackdrop(ZcBackdrop* backdrop);
    // Takes the creator's reference of a new backdrop.
    void AdoptBackdrop(ZcBackdrop* backdrop);

    int32_t location = 1;
    int32_t customText = 0;
    int32_t contents = 1;
    int32_t lineStyle = 0;
    ZcTextFormat valueFormat;
    ZcTextFormat percentFormat;
    ZcPoint offset;
    ZcTextLayout layout{ZcTextHCentre, ZcTextVCentre, ZcTextHorizontal, 0};
    ZcFont font;

  private:
    ZcBackdrop* backdrop_ = nullptr;
};
