/*
 * Converts colours between RGB bytes and integer hue, luminosity and saturation by way of doubles
 * in 0 to 1. Both directions round to the nearest step and keep no state, so a round trip can
 * shift a channel slightly.
 */
#include <algorithm>
#include <cmath>

#include "platform/commdlg/hls_p.h"

namespace pl::commdlg {
namespace {

double HueToChannel(double p, double q, double t) {
    // One wrap is enough, since FromHls passes a hue in 0 to 1 shifted by at most a third.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

int Scaled(double v, int max) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * max));
}

}  // namespace

Hls ToHls(COLORREF color) {
    const double r = GetRValue(color) / 255.0, g = GetGValue(color) / 255.0, b = GetBValue(color) / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    const double l = (hi + lo) / 2;
    Hls out;
    out.lum = Scaled(l, kHlsMax);
    if (hi == lo) {
        out.hue = 160;  // grey: the dialog shows a blue hue with no saturation
        return out;
    }
    const double d = hi - lo;
    // Greys have returned already, so neither divisor can be zero here.
    out.sat = Scaled(l > 0.5 ? d / (2 - hi - lo) : d / (hi + lo), kHlsMax);
    double h = hi == r ? (g - b) / d + (g < b ? 6 : 0) : hi == g ? (b - r) / d + 2 : (r - g) / d + 4;
    // Hues just short of a full turn round up to 240, which the modulo folds back to 0.
    out.hue = static_cast<int>(std::lround(h / 6 * kHlsMax)) % kHlsMax;
    return out;
}

COLORREF FromHls(const Hls& hls) {
    const double h = std::clamp(hls.hue, 0, kHlsMax - 1) / static_cast<double>(kHlsMax);
    const double l = std::clamp(hls.lum, 0, kHlsMax) / static_cast<double>(kHlsMax);
    const double s = std::clamp(hls.sat, 0, kHlsMax) / static_cast<double>(kHlsMax);
    if (s == 0) {
        const int v = Scaled(l, 255);
        return RGB(v, v, v);
    }
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return RGB(Scaled(HueToChannel(p, q, h + 1.0 / 3), 255), Scaled(HueToChannel(p, q, h), 255),
               Scaled(HueToChannel(p, q, h - 1.0 / 3), 255));
}

}  // namespace pl::commdlg
