// Bytes as the profile file named by ZC_PROFILE_FILE: every lookup answers a terminated text that fits
// its buffer and never ends inside a UTF-8 character; the regional settings load from it, and codes,
// numbers and dates formatted and parsed under those settings answer without crashing.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "framework/app/intl.h"
#include "framework/app/intl_testhooks.h"
#include "framework/format/date_time.h"
#include "framework/format/format_group.h"
#include "framework/format/localize_format.h"
#include "framework/format/testing/format_tables.h"
#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "platform/kernel/profile.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"

namespace {

// Writes the input to a scratch profile, checks lookups in it, then loads the regional settings
// from it and formats and parses under them. The process id in the path keeps parallel runs apart.
// The environment variable must name the file before the first lookup, and each load follows a
// reset so that settings do not carry over between inputs.
const std::string& ScratchPath() {
    static const std::string path = "/tmp/fuzz_profile_" + std::to_string(getpid()) + ".ini";
    return path;
}

// Tests for the top bits 10: 0xA9 is a continuation byte, the lead byte 0xC3 is not.
bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Each lookup into a short buffer answers a terminated prefix of the whole value that never cuts a
// UTF-8 character in two.
void Lookups() {
    const char* const keys[][2] = {{"intl", "sDecimal"},  {"Intl", "sShortDate"}, {"intl", "s1159"},
                                   {"intl", "sCurrency"}, {"windows", "device"},  {"intl", "iDate"}};
    std::vector<char> whole(70000);
    for (const auto& k : keys) {
        const DWORD full =
            GetProfileStringA(k[0], k[1], "dflt", whole.data(), static_cast<DWORD>(whole.size()));
        // Size 1 has room for the terminator only, so n must be 0; 32 is the whole buffer and must
        // stay the largest.
        for (const DWORD size : {1u, 2u, 3u, 5u, 32u}) {
            char buffer[32];
            // Filled so that a missing terminator is not hidden by a chance zero.
            std::memset(buffer, 'x', sizeof buffer);
            const DWORD n = GetProfileStringA(k[0], k[1], "dflt", buffer, size);
            // The length excludes the terminator, so it must stay below size. strlen runs only
            // once buffer[n] is known to be zero, which keeps it in bounds.
            if (n >= size || buffer[n] != 0 || std::strlen(buffer) != n) std::abort();
            if (n > full || std::memcmp(buffer, whole.data(), n) != 0) std::abort();
            // Looks at the first byte left out. For the value 61 C3 A9 and size 3, n = 2 would
            // leave A9 behind and abort, while n = 1 leaves C3 and passes.
            if (n > 0 && n < full && IsContinuation(whole[n])) std::abort();
        }
        GetProfileIntA(k[0], k[1], -3);
    }
}

// Codes, numbers and dates under the loaded settings.
void UseSettings() {
    const char* const codes[][2] = {{"N", "#,##0.00"},     {"N", "$#,##0.00;[Red]($#,##0.00)"},
                                    {"D", "mm/dd/yy"},     {"T", "h:mm:ss AM/PM"},
                                    {"D", "dddd, mmmm d"}, {"N", "0.00E+00"}};
    ZcDouble number(-1234567.891);
    ZcDateTime date;
    ZcWaive(date.SetSerial(36525.75), "a damaged input may be refused");
    for (const auto& c : codes) {
        ZcString code;
        ZcWaive(code.Assign(c[1]), "a damaged input may be refused");
        // Must precede SetCode, which then parses the code as rewritten for the loaded settings.
        ZcLocalizeFormatCode(c[0][0], code);
        ZcFormatGroup group;
        int32_t position = 0;
        // A refused code leaves nothing to format with.
        if (group.SetCode(&code, &position) != ZC_OK) continue;
        std::string out;
        // Number and date both go through each accepted code, so each also meets codes meant for
        // the other.
        ZcWaive(group.Format(&number, out, nullptr, nullptr, nullptr), "a damaged input may be refused");
        ZcWaive(group.Format(&date, out, nullptr, nullptr, nullptr), "a damaged input may be refused");
    }
    // These formats come straight from the settings, so the input can shape them.
    for (ZcString* format : {&ZcIntl::ShortDateFormat(), &ZcIntl::LongDateFormat(), &ZcIntl::TimeFormat()}) {
        ZcFormatGroup group;
        int32_t position = 0;
        if (group.SetCode(format, &position) != ZC_OK) continue;
        std::string out;
        ZcWaive(group.Format(&date, out, nullptr, nullptr, nullptr), "a damaged input may be refused");
        ZcDateTime back;
        // Only has to answer; the result is not compared with date.
        ZcWaive(back.Parse(out.c_str()), "a damaged input may be refused");
    }
    // Fixed texts, so only the loaded settings vary how they are parsed.
    for (const char* text : {"12/31/1999 12:30 PM", "31.12.1999", "1999-12-31 23:59:59"}) {
        ZcDateTime parsed;
        ZcWaive(parsed.Parse(text), "a damaged input may be refused");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initializer, so the tables and the variable are set up once per process.
    static const bool loaded =
        (ZcLoadFormatTablesForTest(), setenv("ZC_PROFILE_FILE", ScratchPath().c_str(), 1), true);
    (void)loaded;
    std::FILE* f = std::fopen(ScratchPath().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    // Closing flushes the bytes, so the lookups see the whole file.
    std::fclose(f);
    Lookups();
    zc::testing::ResetIntl();
    ZcWaive(ZcIntl::Load(), "a damaged input may be refused");
    UseSettings();
    // Removed before the second load, which therefore runs without the input's settings.
    std::remove(ScratchPath().c_str());
    zc::testing::ResetIntl();
    ZcWaive(ZcIntl::Load(), "a damaged input may be refused");
    return 0;
}
