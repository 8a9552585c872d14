// ZcAxisElementSink: where an axis files the parts it defers to the paint pass. The chart's element tree
// stands behind it; each call answers 0 when the element was filed, else a status (nothing is filed).
#pragma once

#include <cstdint>

#include "graphics/geometry/box3d.h"
#include "graphics/geometry/point3d.h"

class ZcAxis;
class ZcChartDataSource;
class ZcValue;

class ZcAxisElementSink {
  public:
    virtual ~ZcAxisElementSink() = default;

    // The whole axis: line and ticks, labels and title, drawn in depth order with the data.
    [[nodiscard]] virtual int32_t AddAxis(ZcAxis& axis, ZcChartDataSource* source) = 0;
    // One line segment as a box in world coordinates at its depth.
    [[nodiscard]] virtual int32_t AddLine(ZcAxis& axis, float depth, const ZcBox3D& box) = 0;
    // One label: the block's value (the element takes its own reference), its level and anchor.
    [[nodiscard]] virtual int32_t AddLabel(ZcAxis& axis, ZcValue* value, int32_t level,
                                           const ZcPoint3D& anchor, int32_t directionA, int32_t directionB,
                                           float depth) = 0;
    [[nodiscard]] virtual int32_t AddTitle(ZcAxis& axis, const ZcPoint3D& anchor, int32_t direction,
                                           int32_t crossDirection) = 0;
};
