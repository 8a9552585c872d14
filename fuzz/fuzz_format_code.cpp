// Fuzzer bytes as a format code: parsed, written back, parsed again and used to render a set of numbers,
// dates and a text. Every answer is a status; nothing may crash, hang or read out of bounds.
#include <cmath>
#include <cstdint>
#include <string>

#include "framework/format/date_time.h"
#include "framework/format/format_group.h"
#include "framework/format/testing/format_tables.h"
#include "framework/objects/double.h"
#include "framework/objects/string.h"

namespace {

// Parses the bytes as a format code and renders a fixed set of values with it, then does the same
// with the code the group writes back. The two renderings are not compared; the second shows only
// that written codes can be parsed and used. Last, the same bytes go to a lone ZcFormatter,
// without a group around it.
void RenderAll(const ZcFormatGroup& group) {
    // Covers both signs of zero, magnitudes from 1e-300 to 1e300, infinity and NaN.
    static const double kNumbers[] = {0.0,      -0.0,    1234.5, -1234.5,  0.5,    2.75,
                                      1e-7,     1e20,    1e300,  -1e300,   1e-300, 35000.25,
                                      65380.99, 65381.0, -1.0,   INFINITY, NAN};
    // Shared by the calls below and not cleared between them, so each starts with whatever the
    // last one left.
    std::string out;
    for (const double n : kNumbers) {
        ZcDouble value(n);
        ZcFormatColor colour;
        char fill = 0;
        int32_t fillPos = 0;
        ZcWaive(group.Format(&value, out, &colour, &fill, &fillPos), "a damaged input may be refused");
    }
    ZcDateTime date;
    // The fields come first, as the serial is computed from them before the date is formatted.
    date.SetFields(1995, 3, 4, 13, 5, 59);
    ZcWaive(date.ComputeSerial(), "a damaged input may be refused");
    ZcWaive(group.Format(&date, out, nullptr, nullptr, nullptr), "a damaged input may be refused");
    ZcDateTime epoch;
    ZcWaive(group.Format(&epoch, out, nullptr, nullptr, nullptr), "a damaged input may be refused");
    ZcString text("some text");
    ZcWaive(group.Format(&text, out, nullptr, nullptr, nullptr), "a damaged input may be refused");
    ZcString result;
    ZcWaive(group.Format(&text, &result, nullptr, nullptr, nullptr), "a damaged input may be refused");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initialiser loads the tables once per process, before the first code is parsed.
    static const bool loaded = (ZcLoadFormatTablesForTest(), true);
    (void)loaded;
    // The copy adds the terminator that c_str() readers need; a zero byte inside the input ends
    // the code early.
    const std::string code(reinterpret_cast<const char*>(data), size);
    ZcFormatGroup group;
    int32_t position = 0;
    ZcWaive(group.SetCode(code.c_str(), &position), "a damaged input may be refused");
    if (position < -1 || static_cast<size_t>(position) > code.size()) __builtin_trap();
    // Runs even when SetCode refused the code, so a group must stay usable after a failed parse.
    RenderAll(group);
    ZcString written;
    if (group.GetCode(&written) == 0) {
        ZcFormatGroup again;
        ZcWaive(again.SetCode(&written, &position), "a damaged input may be refused");
        RenderAll(again);
    }
    // A single section straight from the bytes.
    ZcFormatter section;
    // ParseSection gets the address of this pointer, so code has to stay alive and unchanged
    // meanwhile.
    const char* p = code.c_str();
    ZcWaive(section.ParseSection(&p), "a damaged input may be refused");
    ZcDouble value(-42.125);
    std::string out;
    ZcWaive(section.FormatValue(&value, out, nullptr, nullptr, nullptr), "a damaged input may be refused");
    return 0;
}
