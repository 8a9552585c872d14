// The outline of a filled area freed of self-crossings: each crossing becomes a vertex of both edges and
// the outline is walked again so that it turns the same way at every crossing.
#pragma once

#include <vector>

#include "graphics/geometry/path.h"

void ZcRemoveSelfCrossings(std::vector<ZcPathPoint>& outline);

// Whether edge ab crosses edge cd (boxes within reach, the segments meeting, not nearly parallel), and
// where.
bool ZcEdgesCross(const ZcPointF& a, const ZcPointF& b, const ZcPointF& c, const ZcPointF& d, ZcPointF& x);

// The crossings inserted into the outline: each edge in turn (the first one skipped on a closed outline)
// meets the first later edge it crosses, not counting its neighbour; both are split there and the scan
// goes on with the rest of the edge. Each crossing found is listed. The pair scan tests every later edge;
// the sweep finds the same ones through a grid of the edges' boxes. Both throw std::bad_alloc (the sweep
// then leaves the outline as it was).
void ZcScanCrossingsByPairs(std::vector<ZcPathPoint>& outline, bool closed, std::vector<ZcPointF>& crossings);
void ZcSweepCrossings(std::vector<ZcPathPoint>& outline, bool closed, std::vector<ZcPointF>& crossings);
