// Test helpers: archives over memory and byte fixtures written as hex text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/objects/archive.h"
#include "framework/streams/memory_stream.h"

namespace zc_test {

// The members are declared in the order they depend on each other: data takes the address of
// stream and ar that of data, and C++ builds members in declaration order.
struct WriteArchive {
    ZcMemoryStream stream;
    ZcDataArchive data{&stream};
    ZcArchive ar{&data, true};
    std::vector<uint8_t> Bytes() const { return {stream.GetData(), stream.GetData() + stream.GetSize()}; }
};

// bytes must stay declared before stream, which is built over its storage. By then b has been
// moved from, so the constructor reads bytes.
struct ReadArchive {
    std::vector<uint8_t> bytes;
    ZcMemoryStream stream;
    ZcDataArchive data{&stream};
    ZcArchive ar{&data, false};
    explicit ReadArchive(std::vector<uint8_t> b) : bytes(std::move(b)), stream(bytes.data(), bytes.size()) {}
};

// Hex bytes separated by blanks; '#' starts a comment to the end of the line.
inline std::vector<uint8_t> ParseHex(const std::string& text) {
    std::vector<uint8_t> out;
    int nibbles = 0;
    unsigned value = 0;
    bool comment = false;
    for (char c : text) {
        if (c == '\n') comment = false;
        if (comment) continue;
        if (c == '#') {
            comment = true;
            continue;
        }
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
        if (v < 0) continue;
        // The first digit of a pair is the high one: "4b" gives 4 * 16 + 11 = 75. Other characters
        // are skipped without ending a pair, and a lone last digit yields no byte.
        value = value * 16 + static_cast<unsigned>(v);
        if (++nibbles == 2) {
            out.push_back(static_cast<uint8_t>(value));
            nibbles = 0;
            value = 0;
        }
    }
    return out;
}

// A file that cannot be opened gives an empty vector, not an error.
inline std::vector<uint8_t> HexFixture(const std::string& name) {
    const std::string path = std::string(ZC_TESTDATA_DIR) + "/testdata/" + name;
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    return ParseHex(text);
}

}  // namespace zc_test
