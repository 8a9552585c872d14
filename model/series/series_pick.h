// Which of a series' selections a hit on its drawing takes, and the vertex of the hit shape nearest to
// the mouse.
#pragma once

#include <cstdint>

#include "graphics/geometry/point.h"
#include "graphics/geometry/point_list.h"
#include "graphics/geometry/transform3d.h"

// What the chart's current selection is, seen from one series.
struct ZcSeriesPickContext {
    int32_t allowSeriesSelection = -1;
    int32_t selectedPart = 12;  // the part code of the current selection; 12 when nothing is selected
    int32_t selectedIsThisSeries = 0;
    ZcPointF mouse;  // the chart's last mouse position, device points
};

struct ZcSeriesPickChoice {
    int32_t dataPoint = 0;  // non-zero: the data-point selection; else the series selection
    int32_t pointMode = 0;  // the series selection's point mode
};

// The legend key always names the whole series; with series selection on, a hit on the selected series
// turns it to point mode and one on its selected point keeps the point; off, data points are picked.
ZcSeriesPickChoice ZcChooseSeriesSelection(const ZcSeriesPickContext& context, int32_t legendKey);

// The index of the list point nearest to the mouse once mapped through the transform; the first of equally
// near points; -1 for an empty list.
int32_t ZcNearestVertex(const ZcPointFList& points, const ZcTransform3D& transform, const ZcPointF& mouse);
