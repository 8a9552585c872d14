// Glyph outline readers over arbitrary native outline bytes, and the pen and brush makers over
// attribute words as a stored form may carry them: no read outside the buffer, no hang, no leak.
#include <cstdint>
#include <cstring>

#include "framework/objects/new_guarded.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/gdi_resources.h"
#include "graphics/text/gdi_glyph_outline.h"

namespace {

// The first 12 bytes become a pen and a brush that are turned into LOGPEN and LOGBRUSH; the rest
// becomes a glyph outline, walked by contour, curve and point. The two halves share no state.
constexpr size_t kAttributeBytes = 12;

// Needs 12 readable bytes, which the caller checks. Colours reuse the bytes of style and width.
void MakeAttributes(const uint8_t* data) {
    int32_t style;
    float width;
    uint16_t pattern;
    // memcpy, as data may be unaligned.
    std::memcpy(&style, data, 4);
    std::memcpy(&width, data + 4, 4);
    std::memcpy(&pattern, data + 8, 2);
    // Signed bytes give -2048 to 2032, so zero and negative resolutions occur.
    const ZcPoint dpi{static_cast<int8_t>(data[10]) * 16, static_cast<int8_t>(data[11]) * 16};

    ZcPen pen(ZcColor(data[0], data[1], data[2]));
    pen.style = style;
    pen.width = width;
    LOGPEN lp{};
    ZcMakeLogPen(nullptr, pen, &lp, dpi);

    ZcBrush brush(ZcColor(data[3], data[4], data[5]));
    brush.style = style;
    brush.pattern = pattern;
    LOGBRUSH lb{};
    ZcMakeLogBrush(nullptr, brush, &lb);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < kAttributeBytes) return 0;
    MakeAttributes(data);
    data += kAttributeBytes;
    size -= kAttributeBytes;
    if (size > kZcGuardedMaxBytes) return 0;

    auto* buffer = static_cast<uint8_t*>(ZcNewGuarded(size));
    // A null buffer is accepted for size zero only.
    if (!buffer && size) return 0;
    if (size) std::memcpy(buffer, data, size);
    ZcGdiGlyphOutline outline;
    outline.Adopt(buffer, size);
    float sum = 0.0f;
    // All three loops use <= to ask for one index past the count as well.
    for (int32_t i = 0; i <= outline.contourCount; ++i) {
        ZcGlyphContour& contour = outline.GetContour(i);
        sum += contour.GetStartPoint(1.0f).x;
        for (int32_t j = 0; j <= contour.curveCount; ++j) {
            ZcGlyphCurve& curve = contour.GetCurve(j);
            sum += static_cast<float>(curve.GetType());
            for (int32_t k = 0; k <= curve.pointCount; ++k) sum += curve.GetPoint(0.5f, k).y;
        }
    }
    // The volatile store keeps the compiler from dropping the reads.
    volatile float keep = sum;
    (void)keep;
    return 0;
}
