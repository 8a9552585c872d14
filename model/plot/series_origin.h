// Where a series' bars and lines start on the plot's axes, and which value axis the series uses.
#pragma once

#include "graphics/geometry/point.h"

class ZcAxis;
class ZcSeries;

// Each axis' minimum, or 0 when that is below 0, as a position along the axis; for a method with a value
// X axis, where the value axis' line and the X axis' line run.
ZcPointF ZcSeriesOriginPoint(const ZcSeries& series, const ZcAxis* xAxis, const ZcAxis* valueAxis);
// The secondary Y axis when the series is on it and its method allows that, else the Y axis.
const ZcAxis* ZcSelectValueAxis(const ZcSeries& series, const ZcAxis* yAxis, const ZcAxis* secondaryAxis);
