// Where a printed chart lands on the page and at what drawing resolution, from the print record.
#pragma once

#include "graphics/geometry/point.h"
#include "model/chart/print_info.h"

struct ZcPrintGeometry {
    ZcPoint border;       // the unprintable border, twips
    ZcPoint origin;       // the output's top-left corner from the physical page's, twips
    ZcPoint margins;      // the margin rectangle's size, twips
    ZcPoint output;       // the output's size, twips
    ZcPointF resolution;  // drawing resolution, dots per inch
};

// Chart size in whole twips; printer resolution in dots per inch; printable area and physical page in
// twips. A chart or margin rectangle of no size is printed at its actual size.
ZcPrintGeometry ZcLayOutPrint(const ZcPrintInfo& info, const ZcPoint& chart, const ZcPoint& resolution,
                              const ZcPoint& printable, const ZcPoint& physical);
