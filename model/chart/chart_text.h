// ZcChartText: a chart section whose contents are one text block; ZcChartTitle and ZcChartFootnote are
// the chart's title and footnote, which add their part selection and their defaults.
#pragma once

#include "graphics/text/text_block.h"
#include "model/chart/chart_section.h"

class ZcChartText : public ZcChartSection {
    ZC_DECLARE_CLASS(ZcChartText)

  public:
    static constexpr int16_t kTextSpacing = 100;

    ZcChartText() = default;

    ZcObject* NewInstance() const override;
    // The text block, then the section level.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    int16_t GetDefaultInset() const override { return spacing; }
    [[nodiscard]] int32_t GetPickCode() const override { return 174; }
    [[nodiscard]] int32_t SetToDefaults() override;
    // The measured text; wider (or, turned, taller) than the room it wraps inside the room.
    [[nodiscard]] int32_t GetPreferredSize(ZcRenderDriverBase& driver, const ZcPointF& largest,
                                           ZcChart& chart, ZcPointF& size) override;
    void DrawContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) override;

    // The section part, then the block's font, text, layout and backdrop.
    [[nodiscard]] int32_t CopyFrom(const ZcChartText& other);
    ZcObject* Clone() const override;

    ZcTextBlock& Block() { return block_; }
    const ZcTextBlock& Block() const { return block_; }

  protected:
    // The text defaults, then the resource text, location type and visible flag of a title or footnote.
    [[nodiscard]] int32_t SetTextDefaults(int32_t stringId, int32_t locationType);

  private:
    ZcTextBlock block_;
};

class ZcChartTitle : public ZcChartText {
    ZC_DECLARE_CLASS(ZcChartTitle)

  public:
    // Only the text level.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    static constexpr int32_t kDefaultTextId = 5482;  // "Chart Title"

    ZcObject* NewInstance() const override;
    ZcChartItemSelection* CreateSelection() override;
    [[nodiscard]] int32_t SetToDefaults() override { return SetTextDefaults(kDefaultTextId, ZcLocationTop); }
};

class ZcChartFootnote : public ZcChartText {
    ZC_DECLARE_CLASS(ZcChartFootnote)

  public:
    // Only the text level.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    static constexpr int32_t kDefaultTextId = 5483;  // "Footnote"

    ZcObject* NewInstance() const override;
    ZcChartItemSelection* CreateSelection() override;
    [[nodiscard]] int32_t SetToDefaults() override {
        return SetTextDefaults(kDefaultTextId, ZcLocationBottomLeft);
    }
};
