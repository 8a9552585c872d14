// Where a label goes and how its leader line runs: the push-back that keeps a label's device box inside
// its bounds, and the polyline from the label rectangle to the point it labels.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/geometry/point.h"

enum ZcLabelLineStyle : int32_t {
    ZcLabelLineNone = 0,
    ZcLabelLineStraight = 1,
    ZcLabelLineAngle = 2,
};

// The shift along one axis that brings [low, high] inside [bound1, bound2]: towards bound1 first, so a
// label larger than the bounds lines up with the first bound.
float ZcLabelShiftAxis(float low, float high, float bound1, float bound2);

// The shift of a device box (min, max) into the bounds corners b1, b2.
ZcPointF ZcLabelShift(const ZcPointF& min, const ZcPointF& max, const ZcPointF& b1, const ZcPointF& b2);

// The leader polyline from the label rectangle (first corner, second corner) to the target, stopping 40
// twips short of it: an angle line runs 40 out from the side facing the target, 100 level, then to the
// target; a straight line leaves from the edge point nearest the target's direction. Empty for style 0.
std::vector<ZcPoint> ZcLeaderLine(int32_t style, const ZcPoint& first, const ZcPoint& second,
                                  const ZcPoint& target);
