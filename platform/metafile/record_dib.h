// StretchDIBits on a metafile DC: the DIB area hands the call to the DC's recorder through this.
#pragma once

#include <cstdint>

#include "platform/gdi/dc.h"
#include "support/dib_layout.h"

namespace pl::metafile {

struct StretchArgs {
    int32_t x, y, width, height, sx, sy, swidth, sheight;
};

// Records one stretch of the DIB (header and table at dib, bits separately); answers the source lines
// or 0 when the DC's recorder is not a metafile's.
int RecordStretchDib(pl::gdi::Dc& dc, const StretchArgs& a, const uint8_t* dib, const ZcDibLayout& layout,
                     const uint8_t* bits);

}  // namespace pl::metafile
