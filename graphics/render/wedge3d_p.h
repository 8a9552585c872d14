// Bodies of the render driver's pie solids: the wedge (a sector of a cylinder or a cone) and the revolved
// profile (an outline swept about the depth axis). The driver has no depth buffer: each solid draws its
// faces in an order that suits a convex solid seen from outside, skipping faces turned away.
#pragma once

#include <cstdint>

#include "graphics/geometry/arc.h"

struct ZcBrush;
struct ZcPen;
class ZcPath;
class ZcPoint3DList;
class ZcPointFList;
class ZcRenderDriver;

// DrawWedge: one pie on the driver in the flat 2D state, else the base's framed unit wedge.
[[nodiscard]] int32_t ZcDrawWedge(ZcRenderDriver& d, const ZcArcF& arc, float depth, const ZcBrush& brush,
                                  const ZcPen& pen, float ratio, int32_t stepHint, int32_t startFace,
                                  int32_t endFace, int32_t edges);
// DrawUnitWedge: arc 0 of radius 1 at z 0, arc 1 of radius `ratio` at z 1, from 0 to the sweep.
[[nodiscard]] int32_t ZcDrawUnitWedge(ZcRenderDriver& d, const ZcBrush& brush, const ZcPen& pen, float sweep,
                                      float ratio, int32_t step, int32_t startFace, int32_t endFace,
                                      int32_t edges);
[[nodiscard]] int32_t ZcDrawWedgeCap(ZcRenderDriver& d, const ZcPoint3DList& arc, const ZcPointFList& run,
                                     const ZcBrush& brush, const ZcPen& pen, const ZcPen& edgePen,
                                     int32_t capShade, float sweep, float z, int32_t runOpen,
                                     int32_t startFace, int32_t endFace);
// A revolved sweep made positive, at most 360 and split where it crosses 90, 270 or 450 degrees.
struct ZcRevolvedSpan {
    float start, sweep;
    int32_t startCap, endCap;
};
[[nodiscard]] int32_t ZcSplitRevolved(float start, float sweep, int32_t startCap, int32_t endCap,
                                      ZcRevolvedSpan out[2]);
// DrawRevolvedPath: 1 or 0 when split at 90, 270 or 450 degrees, else the piece's answer.
[[nodiscard]] int32_t ZcDrawRevolvedPath(ZcRenderDriver& d, const ZcPath& profile, const ZcBrush& brush,
                                         const ZcPen& pen, float start, float sweep, int32_t stepHint,
                                         int32_t startCap, int32_t endCap);
[[nodiscard]] int32_t ZcDrawRevolvedPiece(ZcRenderDriver& d, const ZcPath& profile, const ZcBrush& brush,
                                          const ZcPen& pen, float start, float sweep, int32_t step,
                                          int32_t startCap, int32_t endCap);
// Entry i (x, y) of the profile's head sub-path becomes point i: (x cos a, x sin a, -y).
ZcPoint3DList& ZcRotateProfile(const ZcPath& profile, ZcPoint3DList& out, float angle);
// The pen of the edges between faces: the pen scaled by the edge light, empty while it is off.
ZcPen ZcEdgePen(const ZcRenderDriver& d, const ZcPen& pen);
