// ZcGradient: a colour gradient in at most 36 bands or nested shapes.
#pragma once

#include <cstdint>

#include "graphics/attributes/color.h"
#include "graphics/geometry/rect.h"
#include "graphics/geometry/store.h"
#include "support/constants.h"
#include "zcchart/zc_records_fill.h"

class ZcGraphicsDriver;

enum ZcGradientStyle : int32_t {
    ZcGradientDown = 0,
    ZcGradientAcross = 1,
    ZcGradientRectangles = 2,
    ZcGradientEllipses = 3
};

struct ZcGradient {
    static constexpr int32_t kMaxBands = 36;

    int32_t style = ZcGradientDown;
    ZcColor firstColor{255, 255, 255};   // top, left or centre
    ZcColor secondColor{128, 192, 255};  // bottom, right or outside

    ZcGradient() = default;
    ZcGradient(int32_t gradientStyle, const ZcColor& first, const ZcColor& second)
        : style(gradientStyle), firstColor(first), secondColor(second) {}

    void Set(int32_t gradientStyle, const ZcColor& first, const ZcColor& second);
    void GetExported(ZcChGradient* out) const;
    void SetExported(const ZcChGradient& in);

    // Step i of n from the first colour, or from the second when forward is 0.
    ZcColor GetBandColor(int32_t forward, uint32_t i, uint32_t n) const;
    [[nodiscard]] int32_t Draw(ZcGraphicsDriver& driver, const ZcRect& rect) const;

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;
};
