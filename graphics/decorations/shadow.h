// ZcShadow: a drop shadow offset from a part's rectangle, drawn as the two strips the part leaves open.
#pragma once

#include <cstdint>

#include "graphics/attributes/brush.h"
#include "graphics/geometry/rect.h"
#include "graphics/geometry/store.h"
#include "support/constants.h"
#include "zcchart/zc_records_fill.h"

class ZcGraphicsDriver;

enum ZcShadowStyle : int32_t { ZcShadowNone = 0, ZcShadowDrawn = 1 };

struct ZcShadow {
    int32_t style = ZcShadowNone;
    ZcBrush brush{ZcColor(0, 0, 0)};
    ZcPointF offset{100.0f, 100.0f};  // twips; +x right, +y down

    void Set(int32_t shadowStyle, const ZcBrush& shadowBrush, const ZcPoint& twips);
    void GetExported(ZcChShadow* out) const;
    void SetExported(const ZcChShadow& in);

    // Room on the low-x/low-y sides (p1) and the high-x/high-y sides (p2), device units.
    ZcRect GetInsets(ZcGraphicsDriver& driver) const;
    // 0, or ZC_E_DEVICE when a strip could not be drawn.
    [[nodiscard]] int32_t Draw(ZcGraphicsDriver& driver, const ZcRect& rect) const;

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;
};
