// The GDI text driver: measures text in twips independent of the device that shows it. The font is
// realised at its design size (its em square), every measure is taken in font design units and scaled
// to twips by the font's size, so layout is the same on screen, printer and metafile.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/attributes/font.h"
#include "graphics/drivers/dc.h"
#include "graphics/drivers/text_driver.h"
#include "graphics/text/gdi_glyph_outline.h"

class ZcTxGdi2 : public ZcTextDriver {
  public:
    ZcTxGdi2();
    ~ZcTxGdi2() override;

    // Binding. SetDc: 0, or ZC_E_DEVICE (recorded) when nothing is bound afterwards.
    [[nodiscard]] int32_t SetDc(ZcDC* dc);
    ZcDC* ReleaseDc();
    // SetHDC: ZC_E_FACILITY while a handle is attached; ReleaseHDC answers the handle.
    [[nodiscard]] int32_t SetHDC(HDC dc);
    HDC ReleaseHDC();

    void ReleaseResources() override;
    const ZcFont& GetFont() override { return current_; }
    [[nodiscard]] int32_t SetFont(const ZcFont& font) override;
    const ZcTextMetrics& GetTextMetrics() override { return metrics_; }
    // Twips; the length is not used: the text is measured up to its terminating zero.
    [[nodiscard]] int32_t MeasureText(const char* text, int32_t length) override;

    ZcGlyphOutline* GetGlyphOutline(int32_t ch) override;
    // The pair's amount in the face that draws both characters (the font's own, or the face of characters
    // it lacks); 0 across two faces.
    [[nodiscard]] int32_t GetKerning(int32_t first, int32_t second) override;
    float GetOutlineScale() override { return scale_; }
    const ZcPoint& GetStrikeoutMetrics() override { return strikeout_; }
    const ZcPoint& GetUnderlineMetrics() override { return underline_; }

  private:
    struct KernPair {
        uint16_t first;
        uint16_t second;
        int32_t amount;
    };
    static_assert(sizeof(KernPair) == 8);

    [[nodiscard]] int32_t Realise(const ZcFont& font);
    bool LoadFontData();
    void DropFontData();
    void Rescale(float size);
    // Advance in font design units.
    [[nodiscard]] int32_t CharWidth(uint32_t ch);
    [[nodiscard]] int32_t MeasureCharWidth(uint32_t ch);

    HDC hdc_ = nullptr;
    ZcDC* bound_ = nullptr;
    ZcDC own_;
    HFONT realised_ = nullptr;
    ZcFont current_;
    ZcTextMetrics metrics_;
    int32_t averageWidth_ = 0;
    int32_t firstChar_ = 0;
    int32_t lastChar_ = 0;
    std::vector<int32_t> widths_;  // 0 = not measured yet
    // Sorted by (first, second), equal pairs in table order, so a search finds the table's first match.
    std::vector<KernPair> kerning_;
    // Pairs of the first 256 code points known to kern in none of the font's faces, by first * 256 +
    // second; made on the first pair asked.
    std::vector<bool> unkerned_;
    ZcGdiGlyphOutline outline_;
    ZcTextMetrics outlineMetrics_;
    int32_t emHeight_ = 0;
    float scale_ = 0.0f;
    ZcPoint strikeout_;
    ZcPoint underline_;
};
