// The text driver that measures nothing: every GDI display driver starts with it.
#pragma once

#include "graphics/drivers/text_driver.h"

class ZcNullTextDriver : public ZcTextDriver {
  public:
    const ZcFont& GetFont() override;
    [[nodiscard]] int32_t SetFont(const ZcFont& font) override { return 0; }
    const ZcTextMetrics& GetTextMetrics() override { return metrics_; }
    [[nodiscard]] int32_t MeasureText(const char* text, int32_t length) override { return 0; }

    ZcGlyphOutline* GetGlyphOutline(int32_t ch) override { return nullptr; }
    [[nodiscard]] int32_t GetKerning(int32_t first, int32_t second) override { return 0; }
    float GetOutlineScale() override { return 0.0f; }
    const ZcPoint& GetStrikeoutMetrics() override;
    const ZcPoint& GetUnderlineMetrics() override;

  private:
    ZcTextMetrics metrics_;
};

// The one null text driver, made on first use and destroyed at exit.
ZcNullTextDriver& ZcTheNullTextDriver();
// The text driver every GDI display driver is made with: the null text driver.
ZcTextDriver* ZcDefaultTextDriver();
