// Fuzzer bytes as a date and time text under each regional date order; the parsed date must be in range.
#include <cstdint>
#include <string>

#include "framework/app/intl.h"
#include "framework/format/date_time.h"
#include "framework/format/testing/format_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool loaded = (ZcLoadFormatTablesForTest(), true);
    (void)loaded;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int32_t order = -1; order <= 3; ++order) {
        ZcIntl::DateOrder = order;
        ZcDateTime date;
        if (date.Parse(text.c_str()) == 0) {
            if (date.GetSerial() < 1.0 || date.GetSerial() > ZcDateTime::kLastSerial) __builtin_trap();
            ZcDateTime back;
            if (back.SetSerial(date.GetSerial()) != 0 || back.CompareValue(&date) != 0) __builtin_trap();
        }
    }
    ZcIntl::DateOrder = 0;
    return 0;
}
