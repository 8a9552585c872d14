// The switch from a chart type code to a new plot painter. The painters sit above the model, so they
// install the maker when the library loads; without one no type has a painter.
#pragma once

#include <cstdint>

class ZcPlotPainter;

struct ZcPlotPainterMaker {
    // A new painter (the caller's reference), or none for a code outside 0-26 or out of memory.
    ZcPlotPainter* (*make)(int32_t code) = nullptr;
};

ZcPlotPainterMaker& ZcThePlotPainterMaker();

inline ZcPlotPainter* ZcMakePlotPainter(int32_t code) {
    return ZcThePlotPainterMaker().make ? ZcThePlotPainterMaker().make(code) : nullptr;
}
