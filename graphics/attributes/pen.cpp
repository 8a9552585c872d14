#include "graphics/attributes/pen.h"

#include "graphics/geometry/store.h"

constinit ZcPen ZcDefaultPen;

namespace {
constexpr int32_t kPenVersion = 1;

int32_t CodeOrZero(int32_t v, int32_t max) {
    return (v < 0 || v > max) ? 0 : v;
}
}  // namespace

int32_t ZcPen::operator==(const ZcPen& o) const {
    if (style != o.style) return 0;
    switch (style) {
        case ZcPenNone:
            return -1;
        case ZcPenSolid:
            return (width == o.width && (color == o.color) && cap == o.cap && join == o.join &&
                    miterLimit == o.miterLimit)
                       ? 1
                       : 0;
        case ZcPenSolidWide:
            return (width == o.width && (color == o.color)) ? 1 : 0;
        default:
            return 0;
    }
}

// A length over which the style's look shows, in the width's twips: the width for solid lines, a few widths
// for the dash patterns; the line methods make a legend's line symbol at least this long.
float ZcPen::GetDashUnit() const {
    switch (style) {
        case 1:
        case 9:
            return width;
        case 2:
        case 5:
        case 8:
            return width * 7.0f;
        case 3:
        case 4:
        case 6:
        case 7:
            return width * 5.0f;
        default:
            return 0.0f;
    }
}

void ZcPen::Scale(const ZcPen& source, int32_t factor) {
    *this = source;
    if (factor < 0)
        style = ZcPenNone;
    else if (style != ZcPenNone)
        color.Scale(color, factor);
}

// The C record gives the width in points, the pen keeps twips (20 to the point) like every length of the
// chart; the miter limit is a multiple of the width and needs no conversion.
void ZcPen::GetExported(ZcChPen* out) const {
    out->style = style;
    out->join = join;
    out->cap = cap;
    color.GetExported(&out->color);
    out->width = width * 0.05f;
    out->miterLimit = miterLimit;
}

void ZcPen::SetExported(const ZcChPen& in) {
    style = CodeOrZero(in.style, 9);
    join = CodeOrZero(in.join, 2);
    cap = CodeOrZero(in.cap, 2);
    width = in.width * 20.0f;
    miterLimit = in.miterLimit;
    color.SetExported(in.color);
}

int32_t ZcPen::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField16(ar, style);
    ZcReadField16(ar, join);
    ZcReadField16(ar, cap);
    if (ar.IsHealthy()) color.Read(ar);
    ZcReadField(ar, width);
    ZcReadField(ar, miterLimit);
    return ZcEndLevel(ar);
}

int32_t ZcPen::WriteBody(ZcArchive& ar) const {
    ar.WriteInt16(style).WriteInt16(join).WriteInt16(cap);
    color.Write(ar);
    ar.Write4(width).Write4(miterLimit);
    return ZcEndLevel(ar);
}

int32_t ZcPen::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kPenVersion, *this);
}

int32_t ZcPen::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kPenVersion, *this);
}
