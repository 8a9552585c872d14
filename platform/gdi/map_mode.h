// Scales of the mapping modes.
#pragma once

#include <cstdint>

#include "zcwin/gdi.h"

namespace pl::gdi {

// The units per inch of the fixed mapping modes (0 for the others).
constexpr int32_t UnitsPerInch(int32_t mode) {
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
            return 1440;
        default:
            return 0;
    }
}

}  // namespace pl::gdi
