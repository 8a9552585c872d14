// Small helpers of the text block's line splitting and drawing.
#pragma once

#include <cstdint>

// Characters (not bytes) of a zero-terminated text in the engine's code page.
int64_t ZcCountCharacters(const char* text);

inline int32_t ZcClampToInt32(int64_t v) {
    return v > INT32_MAX ? INT32_MAX : (v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v));
}
