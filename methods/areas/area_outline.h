// The outline of a filled area freed of self-crossings: each crossing becomes a vertex of both edges and
// the outline is walked again so that it turns the same way at every crossing.
#pragma once

#include <vector>

#include "graphics/geometry/path.h"

void ZcRemoveSelfCrossings(std::vector<ZcPathPoint>& outline);
