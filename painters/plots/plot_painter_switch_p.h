// The plot painter of each chart type code, installed as the model's painter maker while the library
// loads.
#pragma once

#include <cstdint>

class ZcPlotPainter;

// A new painter of the code's class (the caller's reference); none for a code outside 0-26.
ZcPlotPainter* ZcCreatePlotPainterFor(int32_t code);
