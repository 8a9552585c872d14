// ZcColor: red, green, blue and a fourth byte that copies carry along and every comparison ignores.
#pragma once

#include <cstdint>

#include "graphics/geometry/store.h"
#include "support/constants.h"
#include "zcchart/zc_records.h"
#include "zcwin/windef.h"

struct ZcColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t fourth = 0;

    constexpr ZcColor() = default;
    constexpr ZcColor(uint8_t r, uint8_t g, uint8_t b) : red(r), green(g), blue(b) {}
    constexpr ZcColor(uint8_t r, uint8_t g, uint8_t b, uint8_t f) : red(r), green(g), blue(b), fourth(f) {}
    static constexpr ZcColor FromColorRef(COLORREF c) {
        return {static_cast<uint8_t>(c & 0xff), static_cast<uint8_t>((c >> 8) & 0xff),
                static_cast<uint8_t>((c >> 16) & 0xff)};
    }

    void SetRGB(uint8_t r, uint8_t g, uint8_t b) {
        red = r;
        green = g;
        blue = b;
    }
    // 1 or 0 over red, green and blue.
    int32_t operator==(const ZcColor& o) const {
        return (red == o.red && green == o.green && blue == o.blue) ? 1 : 0;
    }
    int32_t operator!=(const ZcColor& o) const { return (*this == o) ? 0 : 1; }
    // 0 when equal; otherwise the sign orders by red, then green, then blue.
    [[nodiscard]] int32_t Compare(const ZcColor& o) const;

    // Step i of n from `from` to `to` (i and n compared unsigned).
    static ZcColor Blend(const ZcColor& from, const ZcColor& to, uint32_t i, uint32_t n);
    // This colour's red, green and blue := the source's times a 16.16 factor; the fourth byte stays.
    void Scale(const ZcColor& source, int32_t factor);

    void GetExported(ZcChColor* out) const;
    void SetExported(const ZcChColor& in);

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;
};

static_assert(sizeof(ZcColor) == 4);
