/*
 * Does the arithmetic on colours and moves them to and from records and archives. Blend and Scale
 * treat each component alone, with 64-bit products that cannot overflow. A stored body is four
 * bytes in the order red, green, blue, fourth, and Read and Write put a version around it.
 */
#include "graphics/attributes/color.h"

#include "graphics/geometry/store.h"

namespace {
constexpr int32_t kColorVersion = 1;

// Half a unit is added before the shift: 255 times 32768 gives 128. At factor 131072, 200 becomes
// 400 and is cut to 144.
uint8_t ScaleComponent(uint8_t c, int32_t factor) {
    // 16.16 with rounding; out-of-range factors keep the low 8 bits, as stored charts expect.
    return static_cast<uint8_t>(((static_cast<int64_t>(c) * factor + 32768) >> 16) & 0xff);
}

// Needs 0 < i < n, which Blend ensures before calling. The division truncates toward zero: from
// 255 to 0, step 1 of 2 moves by -127 and gives 128.
uint8_t BlendComponent(uint8_t from, uint8_t to, uint32_t i, uint32_t n) {
    const int64_t d = (static_cast<int64_t>(to) - from) * static_cast<int64_t>(i) / static_cast<int64_t>(n);
    return static_cast<uint8_t>(from + d);
}
}  // namespace

int32_t ZcColor::Compare(const ZcColor& o) const {
    if (red != o.red) return red < o.red ? -1 : 1;
    if (green != o.green) return green < o.green ? -1 : 1;
    if (blue != o.blue) return blue < o.blue ? -1 : 1;
    return 0;
}

ZcColor ZcColor::Blend(const ZcColor& from, const ZcColor& to, uint32_t i, uint32_t n) {
    if (i == 0) return from;
    if (n <= i) return to;
    // A blended colour has a fourth byte of 0, while the two ends above keep theirs.
    return {BlendComponent(from.red, to.red, i, n), BlendComponent(from.green, to.green, i, n),
            BlendComponent(from.blue, to.blue, i, n)};
}

void ZcColor::Scale(const ZcColor& source, int32_t factor) {
    // The arguments are all computed before SetRGB stores anything, so source may be this colour
    // itself.
    SetRGB(ScaleComponent(source.red, factor), ScaleComponent(source.green, factor),
           ScaleComponent(source.blue, factor));
}

void ZcColor::GetExported(ZcChColor* out) const {
    out->red = red;
    out->green = green;
    out->blue = blue;
    out->fourth = fourth;
}

void ZcColor::SetExported(const ZcChColor& in) {
    SetRGB(static_cast<uint8_t>(in.red & 0xff), static_cast<uint8_t>(in.green & 0xff),
           static_cast<uint8_t>(in.blue & 0xff));
    fourth = static_cast<uint8_t>(in.fourth & 0xff);
}

int32_t ZcColor::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField(ar, red);
    ZcReadField(ar, green);
    ZcReadField(ar, blue);
    ZcReadField(ar, fourth);
    return ZcEndLevel(ar);
}

int32_t ZcColor::WriteBody(ZcArchive& ar) const {
    ar.WriteByte(red).WriteByte(green).WriteByte(blue).WriteByte(fourth);
    return ZcEndLevel(ar);
}

int32_t ZcColor::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kColorVersion, *this);
}

int32_t ZcColor::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kColorVersion, *this);
}
