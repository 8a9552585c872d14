// ZcBrush: how an area is filled (none, solid, one of the pattern bitmaps, a hatch).
#pragma once

#include "graphics/attributes/color.h"
#include "graphics/geometry/store.h"
#include "support/constants.h"

enum ZcBrushStyle : int32_t { ZcBrushNone = 0, ZcBrushSolid = 1, ZcBrushPattern = 2, ZcBrushHatch = 3 };

struct ZcBrush {
    int32_t style = ZcBrushNone;
    ZcColor fillColor{255, 255, 255};
    ZcColor patternColor;
    uint16_t pattern = 0;

    constexpr ZcBrush() = default;
    constexpr explicit ZcBrush(const ZcColor& fill) : style(ZcBrushSolid), fillColor(fill) {}

    // -1 for two empty brushes, 1 or 0 otherwise; 0 for a style outside the table.
    int32_t operator==(const ZcBrush& o) const;
    void Scale(const ZcBrush& source, int32_t factor);

    void GetExported(ZcChBrush* out) const;
    void SetExported(const ZcChBrush& in);

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;
};

// Passed wherever nothing is to be filled.
extern ZcBrush ZcDefaultBrush;
