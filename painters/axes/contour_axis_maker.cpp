// The surface settings' own contour axis draws as a value axis.
#include <new>

#include "model/plot/surface_desc.h"
#include "painters/axes/value_axis.h"

namespace {
ZcAxisPainter* MakeContourAxisPainter() {
    return new (std::nothrow) ZcValueAxis;
}

struct Install {
    Install() { ZcTheContourAxisPainterMaker().make = &MakeContourAxisPainter; }
} installed;
}  // namespace
