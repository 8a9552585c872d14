/*
 * Rewrites a self-crossing outline as one walk that takes the larger turn at its crossings.
 * ZcRemoveSelfCrossings has the sweep insert the crossings as vertices, drops equal neighbours,
 * looks up where each crossing sits in the list and then walks the points, changing strand and
 * direction as the turns decide. ZcEdgesCross settles what counts as a crossing for both the sweep
 * and the pair scan, so a change to it reaches both. Crossings are found again by exact
 * coordinates, so the copies of one must stay equal.
 */
#include "methods/areas/area_outline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <unordered_map>
#include <utility>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kParallelSlack = 0.001f;
constexpr float kBoxSlack = 1.0f;  // more than the rounding of a computed crossing
constexpr float kSnap = 0.01f;     // a few roundings of a position near the plot's limit

bool Same(const ZcPointF& a, const ZcPointF& b) {
    return a.x == b.x && a.y == b.y;
}

float Ratio(float num, float den) {
    return den == 0.0f ? 1.0f : num / den;
}

// Slopes are taken against the longer axis of d, so a stays within -1 and 1 even for an upright
// edge. For d = (10, 0) and e = (1000, 0.5) the slopes are 0 and 0.0005, within the slack, and the
// edges count as parallel.
bool NearlyParallel(const ZcPointF& d, const ZcPointF& e) {
    const bool steep = std::fabs(d.x) < std::fabs(d.y);
    const float a = steep ? Ratio(d.x, d.y) : Ratio(d.y, d.x);
    const float b = steep ? Ratio(e.x, e.y) : Ratio(e.y, e.x);
    return std::fabs(a - b) < kParallelSlack;
}

// True when the boxes of the segments ab and cd lie too far apart for the segments to meet.
bool Apart(const ZcPointF& a, const ZcPointF& b, const ZcPointF& c, const ZcPointF& d) {
    const float slack = kBoxSlack;
    return std::max(a.x, b.x) + slack < std::min(c.x, d.x) ||
           std::max(c.x, d.x) + slack < std::min(a.x, b.x) ||
           std::max(a.y, b.y) + slack < std::min(c.y, d.y) || std::max(c.y, d.y) + slack < std::min(a.y, b.y);
}

// The turn at p coming from r towards q, in (-pi, pi].
double Turn(const ZcPointF& r, const ZcPointF& p, const ZcPointF& q) {
    // Each atan2 lies within pi of zero, so the difference is at most a full turn and one
    // correction is enough. A straight reversal comes out as pi, not -pi.
    double t = std::atan2(q.y - p.y, q.x - p.x) - std::atan2(p.y - r.y, p.x - r.x);
    if (t > kPi) t -= 2.0 * kPi;
    if (t <= -kPi) t += 2.0 * kPi;
    return t;
}

// Equal points give equal keys (0 and -0 alike).
uint64_t Key(const ZcPointF& p) {
    const float x = p.x + 0.0f, y = p.y + 0.0f;
    uint32_t a = 0, b = 0;
    std::memcpy(&a, &x, sizeof a);
    std::memcpy(&b, &y, sizeof b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

int64_t Wrap(int64_t i, int64_t m) {
    return ((i % m) + m) % m;
}

void Insert(std::vector<ZcPathPoint>& p, size_t at, const ZcPointF& x) {
    p.insert(p.begin() + static_cast<std::ptrdiff_t>(at), ZcPathPoint(x, 1));
}

}  // namespace

bool ZcEdgesCross(const ZcPointF& a, const ZcPointF& b, const ZcPointF& c, const ZcPointF& d, ZcPointF& x) {
    if (Apart(a, b, c, d)) return false;
    if (!ZcIntersectLines(ZcRectF(a, b), ZcRectF(c, d), &x, 1) || NearlyParallel(b - a, d - c)) return false;
    // A crossing a rounding away from an end is that end: else each split could find the crossing again
    // beside the point just inserted, without end.
    const ZcPointF* nearest = nullptr;
    float best = kSnap;
    // The comparison below admits ties, so the later candidate wins: at equal distance an end of
    // ab is taken rather than one of cd.
    for (const ZcPointF* e : {&c, &d, &a, &b}) {
        const float off = std::max(std::fabs(e->x - x.x), std::fabs(e->y - x.y));
        if (off <= best) {
            best = off;
            nearest = e;
        }
    }
    if (nearest) x = *nearest;
    return true;
}

void ZcScanCrossingsByPairs(std::vector<ZcPathPoint>& p, bool closed, std::vector<ZcPointF>& crossings) {
    for (size_t i = closed ? 2 : 1; i + 1 < p.size(); ++i) {
        for (size_t j = i + 2; j < p.size(); ++j) {
            ZcPointF x;
            if (!ZcEdgesCross(p[i - 1], p[i], p[j - 1], p[j], x)) continue;
            // The later edge is split first, because inserting at i would shift j by one. After
            // the insertion at i, the loop's next i is the rest of the split edge.
            if (!Same(x, p[j - 1]) && !Same(x, p[j])) Insert(p, j, x);
            if (!Same(x, p[i - 1]) && !Same(x, p[i])) Insert(p, i, x);
            crossings.push_back(x);
            break;
        }
    }
}

void ZcRemoveSelfCrossings(std::vector<ZcPathPoint>& outline) {
    if (outline.size() < 4) return;
    const bool closed = Same(outline.front(), outline.back());
    std::vector<ZcPathPoint> t;
    std::vector<ZcPointF> crossings;
    try {
        ZcSweepCrossings(outline, closed, crossings);
        // The walk visits equal neighbours once.
        t.reserve(outline.size());
        for (const ZcPathPoint& p : outline)
            if (t.empty() || !Same(t.back(), p)) t.push_back(p);
    } catch (const std::bad_alloc&) {
        return;
    }
    const auto m = static_cast<int64_t>(t.size());
    if (m < 3 || crossings.empty()) return;
    try {
        // Each crossing's first two places in the walk, found once.
        std::unordered_map<uint64_t, std::pair<int64_t, int64_t>> places;
        places.reserve(crossings.size());
        for (const ZcPointF& c : crossings) places.emplace(Key(c), std::pair<int64_t, int64_t>(-1, -1));
        for (int64_t k = 0; k < m; ++k) {
            const auto it = places.find(Key(t[static_cast<size_t>(k)]));
            if (it == places.end()) continue;
            if (it->second.first < 0)
                it->second.first = k;
            else if (it->second.second < 0)
                it->second.second = k;
        }
        const auto at = [&](int64_t k) -> const ZcPathPoint& { return t[static_cast<size_t>(Wrap(k, m))]; };

        std::vector<ZcPathPoint> out;
        out.reserve(static_cast<size_t>(m));
        // A made-up predecessor level with t[0] gives the first vertex an incoming direction. With
        // t[0] = (0, 0), t[1] = (10, 5) and a last point (0, 8) it is (-10, 0); the turns are
        // about 0.46 to t[1] and 1.57 to the last point, so the walk goes backwards.
        const ZcPointF virtualPrevious(2.0f * t[0].x - t[1].x, t[0].y);
        // On a closed outline the final entry repeats t[0], so the neighbour on that side is at m
        // - 2.
        const int64_t last = closed ? m - 2 : m - 1;
        int64_t k = 0, dir = 1;
        if (Turn(virtualPrevious, t[0], at(last)) > Turn(virtualPrevious, t[0], t[1])) {
            k = last;
            dir = -1;
        }
        out.push_back(at(k));
        for (int64_t step = 1; step < m; ++step) {
            const ZcPointF previous = at(k);
            k += dir;
            const ZcPathPoint& here = at(k);
            out.push_back(here);
            const auto it = places.find(Key(here));
            if (it == places.end()) continue;
            const int64_t first = it->second.first, second = it->second.second;
            if (first < 0 || second < 0) continue;
            const int64_t current = Wrap(k, m) == first ? first : second;
            const int64_t other = current == first ? second : first;
            // Going on keeps dir; changing strand leaves the crossing's other place against dir.
            // With places 3 and 8, arriving forwards at 3, the choice is between t[4] and t[7]; if
            // t[7] turns more, k becomes 8 and dir -1, so the next step reads t[7].
            const double onward = Turn(previous, here, at(current + dir));
            const double across = Turn(previous, here, at(other - dir));
            if (across > onward) {
                k = other;
                dir = -dir;
            } else {
                k = current;
            }
        }
        outline.swap(out);
    } catch (const std::bad_alloc&) {
        // the outline keeps its crossings as vertices, unwalked
    }
}
