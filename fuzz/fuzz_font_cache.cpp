// Bytes as the font cache file: reading answers false or a file that writes out and reads back as the
// same, and nothing checked against the disk crashes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/fonts/font_answers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pl::fonts::FontCacheFile file;
    if (!pl::fonts::ReadFontCache(text, file)) return 0;
    pl::fonts::FontCacheFile back;
    if (!pl::fonts::ReadFontCache(pl::fonts::WriteFontCache(file), back) || !(back == file)) std::abort();
    pl::fonts::FontCacheHolds(file);
    return 0;
}
