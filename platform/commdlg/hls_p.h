// Hue, luminosity and saturation on the colour dialog's scale: each 0-240, hue 0-239 around the circle.
#pragma once

#include "zcwin/windef.h"

namespace pl::commdlg {

struct Hls {
    int hue = 0;
    int lum = 0;
    int sat = 0;
};

constexpr int kHlsMax = 240;

Hls ToHls(COLORREF color);
COLORREF FromHls(const Hls& hls);

}  // namespace pl::commdlg
