// Length and angle texts and the number scanner over arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/app/intl.h"
#include "framework/app/units.h"
#include "framework/objects/number_scan.h"
#include "support/error.h"

// One input runs through three scanners on the same text, then is parsed as a length and as an
// angle, and what parsed is formatted again. Unit setup runs once per process and comes first. The
// decimal separator is shared state, so it is set for the run and put back at the end.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int32_t ready = ZcUnits::Initialize();
    (void)ready;
    if (size == 0) return 0;
    // The first byte picks the regional decimal separator and the units; the rest is the text.
    const uint8_t pick = data[0];
    ZcIntl::DecimalSep = (pick & 1) ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const char* p = text.c_str();

    double number = 0;
    ZcWaive(ZcScanNumber(&p, &number), "a damaged input may be refused");
    p = text.c_str();
    int32_t whole = 0;
    ZcWaive(ZcScanUnsigned(&p, &whole), "a damaged input may be refused");
    p = text.c_str();
    ZcWaive(ZcMatchText(&p, "inch"), "a damaged input may be refused");

    float value = 0;
    char buffer[64];
    // For pick 0xB5 the units are 90 % 7 = 6 and 11 % 4 = 3, and decimals is 2 - 1 = 1, from a
    // range of -1 to 2.
    const int32_t lengthUnit = (pick >> 1) % 7, angleUnit = (pick >> 4) % 4,
                  decimals = int32_t(pick >> 6) - 1;
    if (ZcUnits::ParseLength(text.c_str(), &value, lengthUnit, 5 - lengthUnit % 6, decimals) == 0)
        ZcUnits::FormatLength(value, buffer, sizeof buffer, lengthUnit, decimals, 0, pick & 2);
    if (ZcUnits::ParseAngle(text.c_str(), &value, angleUnit, 2 - angleUnit % 3, decimals) == 0)
        ZcUnits::FormatAngle(value, buffer, sizeof buffer, angleUnit, decimals, 0, pick & 2);
    ZcIntl::DecimalSep = '.';
    return 0;
}
