// The kern table reader on arbitrary bytes: no read out of bounds, pairs sorted and unique.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/fonts/kern_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> copy(data, data + size);  // exact bounds for the sanitizer
    std::vector<pl::fonts::GlyphKernPair> pairs;
    pl::fonts::ParseKernTable(copy.data(), copy.size(), pairs);
    for (std::size_t i = 1; i < pairs.size(); ++i) {
        const auto& a = pairs[i - 1];
        const auto& b = pairs[i];
        if (a.left > b.left || (a.left == b.left && a.right >= b.right)) __builtin_trap();
    }
    return 0;
}
