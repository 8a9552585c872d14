// Text branch of the driver tree (slots 12-16): glyph outlines, kerning and line metrics in font design
// units, for the 3D text of the render drivers.
#pragma once

#include "graphics/drivers/driver.h"
#include "graphics/drivers/glyph_outline.h"

class ZcTextDriver : public ZcDriver {
  public:
    // 12: the driver's reader positioned on the character's outline, or null.
    virtual ZcGlyphOutline* GetGlyphOutline(int32_t ch) = 0;
    // 13: font design units; 0 when the pair has none.
    [[nodiscard]] virtual int32_t GetKerning(int32_t first, int32_t second) = 0;
    virtual float GetOutlineScale() = 0;  // 14: twips per font design unit
    // 15, 16: {position, half the thickness}, font design units.
    virtual const ZcPoint& GetStrikeoutMetrics() = 0;
    virtual const ZcPoint& GetUnderlineMetrics() = 0;
};
