/*
 * Walks variable-length contour and curve records in a byte buffer and decodes their points on
 * request. Adopt takes the buffer and counts contours, GetContour loads one contour and counts its
 * curves, GetCurve loads one curve, and GetPoint decodes one point. Each level reuses a single
 * reader, so a returned reference changes with the next call on the same parent. A bad contour or
 * curve index gives an empty reader.
 */
#include "graphics/text/gdi_glyph_outline.h"

#include <cstring>

#include "framework/objects/new_guarded.h"

namespace {

constexpr size_t kHeaderBytes = 16;    // byte size, type, start point
constexpr size_t kCurveHeadBytes = 4;  // type, point count
constexpr size_t kPointBytes = 8;

uint32_t ReadU32(const uint8_t* p) {
    uint32_t v;
    // memcpy because a record may start at an address not aligned for a wider read.
    std::memcpy(&v, p, sizeof v);
    return v;
}

uint16_t ReadU16(const uint8_t* p) {
    uint16_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// The size of the contour that starts at `at`, clipped to what is left; 0 when not even a header fits.
size_t ContourBytes(const uint8_t* at, size_t left) {
    if (left < kHeaderBytes) return 0;
    const uint32_t claimed = ReadU32(at);
    if (claimed < kHeaderBytes) return 0;
    // A claim of 200 with 48 bytes left becomes 48, so the walk ends exactly at the buffer's end.
    return claimed < left ? claimed : left;
}

// The size of the curve record at `at`, or 0 when it does not fit in what is left.
size_t CurveBytes(const uint8_t* at, size_t left) {
    if (left < kCurveHeadBytes) return 0;
    // Three points make 4 + 8 * 3 = 28 bytes. With only 20 left the record is dropped, not clipped
    // as a contour is.
    const size_t bytes = kCurveHeadBytes + kPointBytes * ReadU16(at + 2);
    return bytes <= left ? bytes : 0;
}

ZcPointF ReadPoint(const uint8_t* p, float dx) {
    const uint16_t fx = ReadU16(p);
    const auto ix = static_cast<int16_t>(ReadU16(p + 2));
    return {fx / 65536.0f + (ix + dx), ZcFixedToFloat(p + 4)};
}

}  // namespace

float ZcFixedToFloat(const uint8_t* fixed) {
    // Only the integer part is signed: -1.5 is stored as -2 with fraction 32768, giving 0.5 - 2.
    return ReadU16(fixed) / 65536.0f + static_cast<int16_t>(ReadU16(fixed + 2));
}

void ZcGdiGlyphCurve::Load(const uint8_t* record, int32_t type, int32_t points) {
    record_ = record;
    type_ = type;
    pointCount = points;
}

const ZcPointF& ZcGdiGlyphCurve::GetPoint(float dx, int32_t index) {
    // An index out of range leaves point_ as it was, so the caller gets the last decoded point
    // again.
    if (record_ && index >= 0 && index < pointCount)
        point_ = ReadPoint(record_ + kCurveHeadBytes + kPointBytes * static_cast<size_t>(index), dx);
    return point_;
}

void ZcGdiGlyphContour::Load(const uint8_t* header, size_t bytes) {
    header_ = header;
    bytes_ = bytes;
    curveCount = 0;
    // header is tested first: with no header bytes is 0, and bytes - at would wrap around.
    for (size_t at = kHeaderBytes, n; header && (n = CurveBytes(header + at, bytes - at)) != 0; at += n)
        ++curveCount;
    curve_.Load(nullptr, 0, 0);
}

ZcGlyphCurve& ZcGdiGlyphContour::GetCurve(int32_t index) {
    curve_.Load(nullptr, 0, 0);
    if (!header_ || index < 0 || index >= curveCount) return curve_;
    size_t at = kHeaderBytes;
    for (int32_t j = 0; j < index; ++j) at += CurveBytes(header_ + at, bytes_ - at);
    const uint8_t* record = header_ + at;
    curve_.Load(record, ReadU16(record), ReadU16(record + 2));
    return curve_;
}

const ZcPointF& ZcGdiGlyphContour::GetStartPoint(float dx) {
    if (header_) start_ = ReadPoint(header_ + 8, dx);
    return start_;
}

ZcGdiGlyphOutline::~ZcGdiGlyphOutline() {
    Clear();
}

void ZcGdiGlyphOutline::Clear() {
    ZcFreeGuarded(buffer_);
    buffer_ = nullptr;
    bytes_ = 0;
    leftBearing = 0;
    blackBoxWidth = 0;
    rightBearing = 0;
    contour_.Load(nullptr, 0);
}

void ZcGdiGlyphOutline::Adopt(uint8_t* buffer, size_t bytes) {
    Clear();
    buffer_ = buffer;
    // A null buffer gets size 0, so the count below ends at once with no contours.
    bytes_ = buffer ? bytes : 0;
    contourCount = 0;
    for (size_t at = 0, n; (n = ContourBytes(buffer_ + at, bytes_ - at)) != 0; at += n) ++contourCount;
}

ZcGlyphContour& ZcGdiGlyphOutline::GetContour(int32_t index) {
    contour_.Load(nullptr, 0);
    if (index < 0 || index >= contourCount) return contour_;
    size_t at = 0;
    for (int32_t i = 0; i < index; ++i) at += ContourBytes(buffer_ + at, bytes_ - at);
    contour_.Load(buffer_ + at, ContourBytes(buffer_ + at, bytes_ - at));
    return contour_;
}
