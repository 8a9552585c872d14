// The surface settings' own contour axis draws as a value axis.
#include "painters/axes/contour_axis_maker.h"

#include <new>

#include "model/plot/surface_desc.h"
#include "painters/axes/value_axis.h"

namespace {
ZcAxisPainter* MakeContourAxisPainter() {
    return new (std::nothrow) ZcValueAxis;
}

}  // namespace

void ZcInstallContourAxisPainterMaker() {
    ZcTheContourAxisPainterMaker().make = &MakeContourAxisPainter;
}
