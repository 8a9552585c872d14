// 2D points: ZcPointF (float, chart twips) and ZcPoint (int32, device units).
#pragma once

#include <cstdint>

#include "graphics/geometry/store.h"
#include "support/constants.h"
#include "support/sat_math.h"
#include "zcwin/windef.h"

// Arithmetic here is plain float with no clamping; the explicit constructor of ZcPoint is where
// values are truncated and limited to int32.
struct ZcPointF {
    float x = 0.0f;
    float y = 0.0f;

    constexpr ZcPointF() = default;
    constexpr ZcPointF(float px, float py) : x(px), y(py) {}

    constexpr ZcPointF operator+(const ZcPointF& p) const { return {x + p.x, y + p.y}; }
    constexpr ZcPointF operator-(const ZcPointF& p) const { return {x - p.x, y - p.y}; }
    // The compound operators return a copy, so in (a += b) += c only the first sum reaches a.
    constexpr ZcPointF operator+=(const ZcPointF& p) {
        x += p.x;
        y += p.y;
        return *this;
    }
    constexpr ZcPointF operator-=(const ZcPointF& p) {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    constexpr ZcPointF operator*(float f) const { return {x * f, y * f}; }
    // Multiplies component by component, scaling each axis apart, and is not a dot product: (2, 3)
    // * (4, 5) is (8, 15).
    constexpr ZcPointF operator*(const ZcPointF& p) const { return {x * p.x, y * p.y}; }
    constexpr ZcPointF operator*=(const ZcPointF& p) {
        x *= p.x;
        y *= p.y;
        return *this;
    }
    constexpr ZcPointF operator/(const ZcPointF& p) const { return {x / p.x, y / p.y}; }
    constexpr ZcPointF operator/(float f) const { return {x / f, y / f}; }

    // Converts out of / into twips with the length unit code (0-5) of the units service.
    void FromTwips(float out[2], int32_t unit) const;
    void ToTwips(const float in[2], int32_t unit);

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    // No version word is read first; the body gets schema 0.
    int32_t Read(ZcArchive& ar) { return ReadBody(ar, 0); }
    int32_t Write(ZcArchive& ar) const { return WriteBody(ar); }
};

struct ZcPoint {
    int32_t x = 0;
    int32_t y = 0;

    constexpr ZcPoint() = default;
    constexpr ZcPoint(int32_t px, int32_t py) : x(px), y(py) {}
    // Explicit because the fraction is lost: 2.9 becomes 2, -2.9 becomes -2, NaN becomes 0 and 3e9
    // is limited to INT32_MAX.
    explicit ZcPoint(const ZcPointF& p) : x(ZcTruncToInt32(p.x)), y(ZcTruncToInt32(p.y)) {}

    // A float holds 24 significant bits, so coordinates beyond 16777216 in magnitude may round:
    // 16777217 becomes 16777216.
    ZcPointF ToPointF() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // Plain int32 sum, which must stay in range; ZcSatAdd and ZcSatSub below serve coordinates
    // that may lie anywhere in int32.
    constexpr ZcPoint operator+(const ZcPoint& p) const { return {x + p.x, y + p.y}; }
    constexpr ZcPoint operator-(const ZcPoint& p) const { return {x - p.x, y - p.y}; }
    constexpr ZcPoint operator+=(const ZcPoint& p) {
        x += p.x;
        y += p.y;
        return *this;
    }
    constexpr ZcPoint operator-=(const ZcPoint& p) {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    constexpr ZcPoint operator*(int32_t f) const { return {x * f, y * f}; }
    // The divisor must not be 0; C++ division already truncates toward zero.
    constexpr ZcPoint operator/(int32_t d) const { return {x / d, y / d}; }
    // Neither component of d may be 0.
    constexpr ZcPoint operator/(const ZcPoint& d) const { return {x / d.x, y / d.y}; }

    void Get(POINT* out) const {
        out->x = x;
        out->y = y;
    }
    void Set(const POINT& in) {
        x = in.x;
        y = in.y;
    }

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar) { return ReadBody(ar, 0); }
    int32_t Write(ZcArchive& ar) const { return WriteBody(ar); }
};

// Breaks the build if a new field or a virtual function changes the size.
static_assert(sizeof(ZcPointF) == 8 && sizeof(ZcPoint) == 8);

inline ZcPoint ZcSatAdd(const ZcPoint& a, const ZcPoint& b) {
    return {ZcSatAdd(a.x, b.x), ZcSatAdd(a.y, b.y)};
}
// b is widened to 64 bits before negating because -INT32_MIN does not fit in int32: 0 minus
// INT32_MIN gives 2147483648, which is then clamped to INT32_MAX.
inline ZcPoint ZcSatSub(const ZcPoint& a, const ZcPoint& b) {
    return {ZcSatAdd(a.x, -static_cast<int64_t>(b.x)), ZcSatAdd(a.y, -static_cast<int64_t>(b.y))};
}
