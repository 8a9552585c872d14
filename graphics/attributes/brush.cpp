/*
 * Compares, scales, converts and stores the description of an area fill. The style decides which
 * members count in comparison and scaling, while record conversion and storage carry all of them.
 * Read and Write wrap ReadBody and WriteBody in a version, and each colour inside a body adds its
 * own.
 */
#include "graphics/attributes/brush.h"

#include "graphics/geometry/store.h"

// Constant initialisation sets this before any dynamic initialiser runs, so other static objects
// may use it.
constinit ZcBrush ZcDefaultBrush;

namespace {
constexpr int32_t kBrushVersion = 1;
}

int32_t ZcBrush::operator==(const ZcBrush& o) const {
    if (style != o.style) return 0;
    switch (style) {
        case ZcBrushNone:
            return -1;
        case ZcBrushSolid:
            // The pattern and its colour do not count for a solid brush.
            return fillColor == o.fillColor;
        case ZcBrushPattern:
        case ZcBrushHatch:
            return (pattern == o.pattern && (fillColor == o.fillColor) && (patternColor == o.patternColor))
                       ? 1
                       : 0;
        default:
            return 0;
    }
}

void ZcBrush::Scale(const ZcBrush& source, int32_t factor) {
    *this = source;
    if (style == ZcBrushNone) return;
    // A solid brush keeps the source's pattern colour unscaled.
    if (style != ZcBrushSolid) patternColor.Scale(patternColor, factor);
    fillColor.Scale(fillColor, factor);
}

void ZcBrush::GetExported(ZcChBrush* out) const {
    out->style = style;
    fillColor.GetExported(&out->fillColor);
    patternColor.GetExported(&out->patternColor);
    out->pattern = pattern;
}

void ZcBrush::SetExported(const ZcChBrush& in) {
    // A style of 4 becomes 0, yet the colours and the pattern are still taken over.
    style = (in.style < ZcBrushNone || in.style > ZcBrushHatch) ? ZcBrushNone : in.style;
    fillColor.SetExported(in.fillColor);
    patternColor.SetExported(in.patternColor);
    pattern = in.pattern;  // taken as it is, without a range test
}

int32_t ZcBrush::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField16(ar, style);
    // Once the archive has failed, the colours are left as they were.
    if (ar.IsHealthy()) fillColor.Read(ar);
    if (ar.IsHealthy()) patternColor.Read(ar);
    ZcReadField16(ar, pattern);
    return ZcEndLevel(ar);
}

int32_t ZcBrush::WriteBody(ZcArchive& ar) const {
    ar.WriteInt16(style);
    fillColor.Write(ar);
    patternColor.Write(ar);
    ar.Write2(pattern);
    return ZcEndLevel(ar);
}

int32_t ZcBrush::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kBrushVersion, *this);
}

int32_t ZcBrush::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kBrushVersion, *this);
}
