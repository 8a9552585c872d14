// Drawing a run of text with a realised font on a Cairo context in device pixels.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>

#include "platform/fonts/font_data.h"

namespace pl::fonts {

struct TextPlacement {
    double x = 0, y = 0;              // the reference point, device pixels
    double scale_x = 1, scale_y = 1;  // device pixels per logical unit (positive)
    UINT align = 0;                   // TA_* bits
    uint32_t text_pixel = 0;          // 0xAARRGGBB
    bool opaque = false;              // fill the text's cell with the background first
    uint32_t back_pixel = 0;
    const int32_t* spacing =
        nullptr;  // the advance of each byte of the text, logical units (null: the font's)
};

// Draws the text (UTF-8, `bytes` long) and answers its advance in logical units. The text turns
// counter-clockwise on the device by the font's escapement.
int64_t DrawTextRun(cairo_t* cr, FontData& font, const char* text, std::size_t bytes,
                    const TextPlacement& at);

// The offset along the baseline of a run of the given advance for the alignment bits (logical units).
double AlignOffset(UINT align, int64_t advance);

}  // namespace pl::fonts
