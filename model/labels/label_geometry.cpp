/*
 * Works out label placement in plain integer and float arithmetic, with no state kept between
 * calls. One part gives the shift that brings a box back inside its bounds, each axis on its own.
 * The other builds a leader line: it halves the label rectangle into a centre and half extent,
 * picks a starting point by style, then leaves a gap before the target along the direction of the
 * last segment.
 */
#include "model/labels/label_geometry.h"

#include <cmath>

#include "graphics/geometry/angle.h"

namespace {

constexpr int32_t kGap = 40;        // twips between the line's ends and the label or the target
constexpr int32_t kAngleRun = 100;  // level run of an angle line
constexpr double kDegrees = 57.29578;

// The angle in degrees, from 0 up to but not including 360. The second test is needed because a
// tiny negative angle plus 360 can round to exactly 360. Equal points give 0.
double AngleTo(const ZcPoint& from, const ZcPoint& to) {
    double a = std::atan2(static_cast<double>(to.y - from.y), static_cast<double>(to.x - from.x)) * kDegrees;
    if (a < 0.0) a += 360.0;
    if (a >= 360.0) a -= 360.0;
    return a;
}

// The edge point of octant k (0 east, counter-clockwise) of a rectangle with centre c and half extent h.
ZcPoint EdgePoint(const ZcPoint& c, const ZcPoint& h, int32_t k) {
    static constexpr int32_t kDx[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1};
    static constexpr int32_t kDy[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
    // Index 8 is valid and repeats east, for angles from 337.5 up; anything outside 0 to 8 falls
    // back to east.
    if (k < 0 || k > 8) k = 0;
    return {c.x + kDx[k] * h.x, c.y + kDy[k] * h.y};
}

}  // namespace

float ZcLabelShiftAxis(float low, float high, float bound1, float bound2) {
    if (bound1 > low) return bound1 - low;
    if (bound2 < high) return bound2 - high;
    return 0.0f;
}

ZcPointF ZcLabelShift(const ZcPointF& min, const ZcPointF& max, const ZcPointF& b1, const ZcPointF& b2) {
    return {ZcLabelShiftAxis(min.x, max.x, b1.x, b2.x), ZcLabelShiftAxis(min.y, max.y, b1.y, b2.y)};
}

std::vector<ZcPoint> ZcLeaderLine(int32_t style, const ZcPoint& first, const ZcPoint& second,
                                  const ZcPoint& target) {
    std::vector<ZcPoint> line;
    if (style != ZcLabelLineStraight && style != ZcLabelLineAngle) return line;
    const ZcPoint h{(second.x - first.x) / 2, (second.y - first.y) / 2};
    const ZcPoint c{first.x + h.x, first.y + h.y};
    ZcPoint start;
    if (style == ZcLabelLineAngle) {
        // A target straight above or below the centre counts as left.
        const int32_t d = target.x > c.x ? 1 : -1;
        const ZcPoint out{c.x + d * (h.x + kGap), c.y};
        line.push_back(out);
        start = {out.x + d * kAngleRun, out.y};
    } else {
        // Adding half an octant centres each octant on its direction: 30 degrees gives 52.5 / 45,
        // so k = 1; 350 gives 372.5 / 45, so k = 8, east again.
        const auto k = static_cast<int32_t>(std::trunc((AngleTo(c, target) + 22.5) / 45.0));
        start = EdgePoint(c, h, k);
    }
    const auto b = static_cast<float>(AngleTo(start, target));
    const ZcPoint g(ZcPointF{kGap * ZcCosDeg(b), kGap * ZcSinDeg(b)});
    // The angle line had its gap added when it left the label, so only the straight line moves its
    // start here.
    if (style == ZcLabelLineStraight) start = {start.x + g.x, start.y + g.y};
    line.push_back(start);
    line.push_back({target.x - g.x, target.y - g.y});
    return line;
}
