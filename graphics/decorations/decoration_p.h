// Shared steps of the decorations of a part's rectangle (shadow, frame, gradient, fill): twips to device
// units and the one kind of shape they all draw.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "framework/app/units.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/graphics_driver.h"
#include "graphics/geometry/rect.h"
#include "support/sat_math.h"

// |trunc(l)| x r rounded to device units; 64-bit so that wild widths or resolutions cannot overflow.
[[nodiscard]] inline int32_t ZcDeviceLength(float twips, int32_t resolution) {
    const int64_t l = std::llabs(static_cast<int64_t>(ZcTruncToInt32(twips)));
    return ZcSat32(ZcRoundTwipsToDevice(l * resolution));
}

// A rectangle (both corner pixels covered) with the brush and no outline; true when the device drew it.
inline bool ZcFillDeviceRect(ZcGraphicsDriver& direct, const ZcRect& r, const ZcBrush& brush) {
    return direct.DrawRectangleInt(r, brush, ZcDefaultPen) != 0;
}
