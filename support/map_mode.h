// Scales of the mapping modes.
#pragma once

#include <cstdint>

#include "support/constants.h"
#include "zcwin/gdi.h"

// The units per inch of the fixed mapping modes (0 for the others).
[[nodiscard]] constexpr int32_t ZcMapModeUnitsPerInch(int32_t mode) {
    switch (mode) {
        case MM_LOMETRIC:
            return 254;
        case MM_HIMETRIC:
            return 2540;
        case MM_LOENGLISH:
            return 100;
        case MM_HIENGLISH:
            return 1000;
        case MM_TWIPS:
            return kZcTwipsPerInch;
        default:
            return 0;
    }
}
