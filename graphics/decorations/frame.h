// ZcFrame: a border of one or three coloured bands inside a part's rectangle.
#pragma once

#include <cstdint>

#include "graphics/attributes/color.h"
#include "graphics/geometry/rect.h"
#include "graphics/geometry/store.h"
#include "support/constants.h"
#include "zcchart/zc_records_fill.h"

class ZcGraphicsDriver;

// Bands from the outside in, w the device width of the line: 1 = w; 2 = w, w, w; 3 = w, w, 2w; 4 = 2w, w, w.
enum ZcFrameStyle : int32_t {
    ZcFrameNone = 0,
    ZcFrameSingle = 1,
    ZcFrameTriple = 2,
    ZcFrameThickInside = 3,
    ZcFrameThickOutside = 4
};

struct ZcFrame {
    int32_t style = ZcFrameNone;
    ZcColor color{0, 0, 0};
    ZcColor secondColor{255, 255, 255};
    float width = 20.0f;  // twips

    void Set(int32_t frameStyle, const ZcColor& first, const ZcColor& second, float twips);
    void GetExported(ZcChFrame* out) const;
    void SetExported(const ZcChFrame& in);

    // The same room on every side (p1 and p2 equal), device units.
    ZcRect GetInsets(ZcGraphicsDriver& driver) const;
    [[nodiscard]] int32_t Draw(ZcGraphicsDriver& driver, const ZcRect& rect) const;
    // Four rectangles of the band on the edges of r, which then shrinks by the thickness whatever the
    // outcome; -1 when all four were drawn.
    [[nodiscard]] static int32_t DrawBand(ZcGraphicsDriver& direct, ZcRect& r, const ZcColor& color,
                                          const ZcPoint& thickness);

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;
};
