// Text output with the advance of every character given, as spaced text records in metafiles carry it.
#pragma once

#include <cstdint>

#include "zcwin/font.h"

namespace pl::fonts {

// TextOutA, each byte of the text advancing by its entry in `spacing` (count entries, logical units; a
// character of several bytes advances by the sum of theirs); null spacing: the font's own advances.
BOOL SpacedTextOut(HDC dc, int x, int y, const char* text, int count, const int32_t* spacing);

}  // namespace pl::fonts
