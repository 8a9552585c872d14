// The plot painter of each chart type code, the model's painter maker.
#pragma once

#include <cstdint>

class ZcPlotPainter;

// A new painter of the code's class (the caller's reference); none for a code outside 0-26.
ZcPlotPainter* ZcCreatePlotPainterFor(int32_t code);
// Makes ZcCreatePlotPainterFor the model's painter maker.
void ZcInstallPlotPainterMaker();
