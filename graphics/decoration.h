// Shared steps of the decorations of a part's rectangle (shadow, frame, gradient, fill): twips to device
// units and the one kind of shape they all draw.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "graphics/brush.h"
#include "graphics/graphics_driver.h"
#include "graphics/pen.h"
#include "graphics/rect.h"

// (|trunc(l)| x r + 720) / 1440; 64-bit so that wild widths or resolutions cannot overflow.
inline int32_t ZcDeviceLength(float twips, int32_t resolution) {
    const int64_t l = std::llabs(static_cast<int64_t>(ZcTruncToInt32(twips)));
    const int64_t d = (l * resolution + 720) / 1440;
    return d > INT32_MAX ? INT32_MAX : (d < INT32_MIN ? INT32_MIN : static_cast<int32_t>(d));
}

// A rectangle (both corner pixels covered) with the brush and no outline; true when the device drew it.
inline bool ZcFillDeviceRect(ZcGraphicsDriver& direct, const ZcRect& r, const ZcBrush& brush) {
    return direct.DrawRectangleInt(r, brush, ZcDefaultPen) != 0;
}
