// Text of metafile records in the code page of its font's charset (Windows-1252 for the ANSI charset, the
// national code pages for the others), converted from and to the engine's UTF-8 text with iconv.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pl::metafile {

// Font charsets that name a code page.
enum Charset : uint8_t {
    kAnsiCharset = 0,
    kDefaultCharset = 1,
    kShiftJisCharset = 128,
    kHangulCharset = 129,
    kGb2312Charset = 134,
    kChineseBig5Charset = 136,
    kGreekCharset = 161,
    kTurkishCharset = 162,
    kHebrewCharset = 177,
    kArabicCharset = 178,
    kBalticCharset = 186,
    kRussianCharset = 204,
    kEastEuropeCharset = 238,
};

// A piece of text in one code page.
struct CodePageRun {
    bool ascii = false;  // every code page holds it: the font's own charset will do
    uint8_t charset = kAnsiCharset;
    std::string utf8;              // the text it holds
    std::string bytes;             // in the charset's code page
    std::vector<int32_t> spacing;  // the advance of each byte, when the text had advances
};

// The text (UTF-8, `spacing` null or one advance per byte) in the first code page that holds all of it,
// Windows-1252 first; text that none holds whole is split into runs, each character going with the run
// before it where that run's code page holds it. A character no code page holds is written as '?'. A
// character of several bytes advances by its first byte's entry, the others by 0.
std::vector<CodePageRun> EncodeText(std::string_view utf8, const int32_t* spacing);

// UTF-8 text of bytes in a charset's code page, with the advances of the bytes (when given) moved onto
// the UTF-8 bytes in the same way. Charsets without a code page here (symbol, OEM) keep their bytes; so
// does ANSI text that is already whole UTF-8 with characters beyond ASCII, as pictures recorded before
// texts were converted hold it.
std::string DecodeText(uint8_t charset, std::string_view bytes, const int32_t* spacing,
                       std::vector<int32_t>* spacing_out);

}  // namespace pl::metafile
