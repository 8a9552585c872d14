/*
 * Computes cosines and sines of degrees from a table of the first quadrant, and holds the angle
 * normaliser and the arc step rule. ZcCosDeg and ZcSinDeg both take whole turns off with Reduce,
 * pick the quadrant from the whole degree, mirror the angle into 0..90 and let Lerp blend the two
 * neighbouring entries. ZcNormalizeDegrees and ZcArcSegmentCount work on their own, without the
 * table.
 */
#include "graphics/geometry/angle.h"

#include <cmath>
#include <limits>

#include "graphics/geometry/point.h"

const float ZcCosTable[91] = {
    1.0f,         0.99984771f,   0.999390841f,  0.99862951f,   0.997564077f,  0.99619472f,   0.994521916f,
    0.992546141f, 0.990268052f,  0.987688363f,  0.98480773f,   0.981627166f,  0.978147626f,  0.974370062f,
    0.970295727f, 0.965925813f,  0.96126169f,   0.956304789f,  0.95105654f,   0.945518553f,  0.939692616f,
    0.933580458f, 0.927183867f,  0.920504868f,  0.913545489f,  0.906307817f,  0.898794055f,  0.891006529f,
    0.882947564f, 0.874619722f,  0.866025388f,  0.857167304f,  0.848048091f,  0.838670552f,  0.829037547f,
    0.819152057f, 0.809017003f,  0.798635483f,  0.788010776f,  0.777145982f,  0.766044438f,  0.754709601f,
    0.74314481f,  0.7313537f,    0.719339788f,  0.707106769f,  0.694658399f,  0.681998372f,  0.669130623f,
    0.656059027f, 0.642787635f,  0.629320383f,  0.615661502f,  0.601815045f,  0.587785244f,  0.57357645f,
    0.559192896f, 0.544639051f,  0.529919267f,  0.515038073f,  0.5f,          0.484809607f,  0.469471574f,
    0.453990489f, 0.438371152f,  0.42261827f,   0.406736642f,  0.390731126f,  0.37460658f,   0.35836795f,
    0.342020154f, 0.32556814f,   0.309017003f,  0.29237169f,   0.275637358f,  0.258819044f,  0.241921902f,
    0.224951044f, 0.207911685f,  0.190808997f,  0.173648179f,  0.156434476f,  0.139173105f,  0.121869341f,
    0.104528457f, 0.0871557444f, 0.0697564706f, 0.0523359552f, 0.0348994955f, 0.0174524058f, 0.0f,
};

namespace {

struct Reduced {
    int32_t lo;  // 0..359
    // Can be 360 when lo is 359; the last quadrant then reads entry 360 - 360 = 0.
    int32_t hi;  // lo or lo + 1
    float f;     // fraction past lo
};

// Whole turns are taken off in integers, as the table lookup needs; angles too large for that are first
// reduced with an exact floating remainder (they are whole numbers anyway), so nothing loops or overflows.
Reduced Reduce(float a) {
    double ad = a;
    if (std::fabs(ad) >= 1.0e9) ad = std::fmod(ad, 360.0);
    float af = static_cast<float>(ad);
    int64_t lo = static_cast<int64_t>(std::floor(ad));
    int64_t hi = static_cast<int64_t>(std::ceil(ad));
    if (lo < 0) {
        // Rounds the number of turns up, so lo lands in 0..359: -30 gives m = 1 and 330, -360
        // gives 1 and 0, -361 gives 2 and 359.
        const int64_t m = (359 - lo) / 360;
        lo += 360 * m;
        hi += 360 * m;
        af += static_cast<float>(360 * m);
    } else if (lo > 359) {
        const int64_t m = lo / 360;
        lo %= 360;
        // Shifted by the same turns as lo rather than reduced itself, so hi stays lo or lo + 1:
        // 359.5 keeps 359 and 360.
        hi -= 360 * m;
        af -= static_cast<float>(360 * m);
    }
    // Far from 0 the float sum above can round past the whole degree; the fraction stays within one degree.
    const float f = std::fmin(std::fmax(af - static_cast<float>(lo), 0.0f), 1.0f);
    return {static_cast<int32_t>(lo), static_cast<int32_t>(hi), f};
}

// Both indexes must lie in 0..90. The index j may be below i, as mirrored quadrants run down the
// table.
float Lerp(int32_t i, int32_t j, float f, bool whole) {
    if (whole) return ZcCosTable[i];
    return ZcCosTable[i] + (ZcCosTable[j] - ZcCosTable[i]) * f;
}

}  // namespace

float ZcCosDeg(float a) {
    // Infinity and NaN have no whole degree, and converting them to an integer would be undefined.
    if (!std::isfinite(a)) return std::numeric_limits<float>::quiet_NaN();
    const Reduced r = Reduce(a);
    const bool whole = r.lo == r.hi;
    switch (r.lo / 90) {
        case 0:
            return Lerp(r.lo, r.hi, r.f, whole);
        case 1:
            // At 135.5 this blends entries 45 and 44 and negates. At 90 it negates entry 90, so
            // the answer is -0.0.
            return -Lerp(180 - r.lo, 180 - r.hi, r.f, whole);
        case 2:
            return -Lerp(r.lo - 180, r.hi - 180, r.f, whole);
        default:
            return Lerp(360 - r.lo, 360 - r.hi, r.f, whole);
    }
}

float ZcSinDeg(float a) {
    if (!std::isfinite(a)) return std::numeric_limits<float>::quiet_NaN();
    const Reduced r = Reduce(a);
    const bool whole = r.lo == r.hi;
    // The sine reads the same table shifted by a quarter turn: 30 uses entry 60, which is 0.5, and
    // 210 uses entry 60 negated.
    switch (r.lo / 90) {
        case 0:
            return Lerp(90 - r.lo, 90 - r.hi, r.f, whole);
        case 1:
            return Lerp(r.lo - 90, r.hi - 90, r.f, whole);
        case 2:
            return -Lerp(270 - r.lo, 270 - r.hi, r.f, whole);
        default:
            return -Lerp(r.lo - 270, r.hi - 270, r.f, whole);
    }
}

float ZcNormalizeDegrees(float a) {
    if (!std::isfinite(a)) return a;
    if (std::signbit(a)) {
        if (a == 0.0f) return a;  // -0.0
        const float r = std::fmod(a, 360.0f);
        // A negative multiple of 360 leaves -0.0, answered as plain 0.
        if (!(r < 0.0f)) return 0.0f;
        // A tiny negative angle rounds up to 360 when shifted: it is 0.
        const float shifted = r + 360.0f;
        return shifted < 360.0f ? shifted : 0.0f;
    }
    if (a >= 360.0f) return std::fmod(a, 360.0f);
    return a;
}

int32_t ZcArcSegmentCount(float size, int32_t step) {
    if (step != 0) return step;
    // Larger figures get finer steps, one degree less per 150 of size: 450 gives -3 + 12 = 9. The
    // division drops the fraction, so sizes under 150 keep 12.
    int32_t s = ZcTruncToInt32(size) / -150 + 12;
    if (s < 3) s = 3;
    if (s > 12) s = 12;
    return s;
}
