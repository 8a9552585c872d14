// Test helper: the serial date of a calendar day.
#pragma once

#include <cstdint>

#include "framework/format/date_time.h"
#include "support/error.h"

namespace zc_test {

inline double Serial(int32_t year, int32_t month, int32_t day) {
    ZcDateTime date;
    date.SetFields(year, month, day);
    ZcWaive(date.ComputeSerial(), "callers pass days in range");
    return date.GetSerial();
}

}  // namespace zc_test
