#include "support/utf8.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(Utf8, DecodesValidSequencesAndTakesBadBytesAsThemselves) {
    struct Case {
        const char* bytes;
        std::size_t available;
        uint32_t code_point;
        std::size_t taken;
    } const cases[] = {
        {"A", 1, 0x41, 1},
        {"\xC3\xA9", 2, 0xE9, 2},
        {"\xE2\x82\xAC", 3, 0x20AC, 3},
        {"\xF0\x9F\x98\x80", 4, 0x1F600, 4},
        {"\xC3\xA9", 1, 0xC3, 1},          // cut short by the bytes available
        {"\xE2\x82", 4, 0xE2, 1},          // cut short by the terminating zero
        {"\xC0\x80", 2, 0xC0, 1},          // overlong
        {"\xE0\x80\x80", 3, 0xE0, 1},      // overlong
        {"\xED\xA0\x80", 3, 0xED, 1},      // surrogate
        {"\xF4\x90\x80\x80", 4, 0xF4, 1},  // past U+10FFFF
        {"\xF5\x80\x80\x80", 4, 0xF5, 1},  // no lead byte
        {"\x80", 1, 0x80, 1},              // a lone continuation
    };
    for (const Case& c : cases) {
        uint32_t cp = 0;
        EXPECT_EQ(ZcDecodeUtf8(reinterpret_cast<const unsigned char*>(c.bytes), c.available, cp), c.taken)
            << c.bytes;
        EXPECT_EQ(cp, c.code_point) << c.bytes;
    }
}

TEST(Utf8, PrefixNeverEndsInsideACharacter) {
    const char* text = "a\xC3\xA9\xE2\x82\xAC";  // a, e acute, euro: 6 bytes
    const std::size_t length = std::strlen(text);
    const std::size_t expected[] = {0, 1, 1, 3, 3, 3, 6, 6};
    for (std::size_t limit = 0; limit < sizeof expected / sizeof expected[0]; ++limit)
        EXPECT_EQ(ZcUtf8Prefix(text, length, limit), expected[limit]) << limit;
}

}  // namespace
