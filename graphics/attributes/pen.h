// ZcPen: how a line is drawn: style, the stroker's join and cap codes, colour, width in twips and the
// miter limit as a multiple of the width.
#pragma once

#include "graphics/attributes/color.h"
#include "graphics/geometry/store.h"
#include "support/constants.h"

enum ZcPenStyle : int32_t { ZcPenNone = 0, ZcPenSolid = 1, ZcPenSolidWide = 9 };
enum ZcPenJoin : int32_t { ZcJoinMiter = 0, ZcJoinRound = 1, ZcJoinBevel = 2 };
enum ZcPenCap : int32_t { ZcCapFlat = 0, ZcCapRound = 1, ZcCapSquare = 2 };

struct ZcPen {
    int32_t style = ZcPenNone;
    int32_t join = ZcJoinMiter;
    int32_t cap = ZcCapFlat;
    ZcColor color;
    float width = 0.0f;
    float miterLimit = 3.0f;

    constexpr ZcPen() = default;
    constexpr explicit ZcPen(const ZcColor& c) : style(ZcPenSolid), color(c) {}

    // -1 for two empty pens, 1 or 0 otherwise; dashed pens never compare equal.
    int32_t operator==(const ZcPen& o) const;
    float GetDashUnit() const;
    void Scale(const ZcPen& source, int32_t factor);

    void GetExported(ZcChPen* out) const;
    void SetExported(const ZcChPen& in);

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar);
    int32_t Write(ZcArchive& ar) const;
};

// Passed wherever no line is to be drawn.
extern ZcPen ZcDefaultPen;
