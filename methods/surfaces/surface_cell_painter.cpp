/*
 * Paints a height grid facet by facet on the render driver, cutting each facet into two triangles.
 * PaintFacet holds the corner heights within the scale, picks the diagonal and loads corner_ and
 * coord_; PaintTriangle then fills, shades or contours that triangle by mode and style. corner_
 * points into facet_, so a triangle must be painted before the next facet is written. The band
 * table must be built before the painter is made, since its size fixes the room for records_.
 */
#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "graphics/attributes/pen.h"
#include "graphics/render/render_driver_base.h"
#include "methods/surfaces/surface_cell_painter_p.h"
#include "model/plot/surface_desc.h"
#include "support/error.h"

namespace {

constexpr int32_t kLowBits = 15;

// Closed at both ends and indifferent to the order of a and b, so a level equal to a corner's
// coordinate touches both edges that meet there.
bool Within(float v, float a, float b) {
    return std::min(a, b) <= v && v <= std::max(a, b);
}

}  // namespace

ZcSurfaceCellPainter::ZcSurfaceCellPainter(const ZcSurfaceDesc& desc, int32_t mode,
                                           ZcRenderDriverBase& driver, int32_t flag, float low, float high,
                                           float flat)
    : desc_(desc), mode_(mode), driver_(driver), low_(low), high_(high), flat_(flat) {
    rowOption_ = desc.rowWireframe;
    columnOption_ = desc.columnWireframe;
    // The descriptor speaks of data rows and columns, while a facet's codes speak of grid rows and
    // columns.
    if (flag) std::swap(rowOption_, columnOption_);
    if (mode_ == kFlatBands || mode_ == kFlatLines) {
        // A flat plane has one orientation, so one probe triangle at its height settles the shade
        // for the bands filled later.
        const int32_t facing =
            driver_.ShadeTriangle({0.0f, flat_, 0.0f}, {0.0f, flat_, 1.0f}, {1.0f, flat_, 1.0f}, 1, 0);
        shade_ = driver_.GetFaceShade(facing < 0 ? ZcFaceMinusY : ZcFacePlusY);
    }
    if (mode_ == kFlatBands || (mode_ == kSurface && desc.surfaceStyle == ZcSurfaceBands)) {
        // A triangle's points: its three corners and at most two crossings per band boundary.
        const size_t room = 2 * desc.GetBandTable().size() + 3;
        // If the allocation fails the room stays 0 and FillBands draws nothing. With three levels
        // the room is 2 * 3 + 3 = 9.
        records_.reset(new (std::nothrow) BandRecord[room]);
        recordRoom_ = records_ ? static_cast<uint32_t>(room) : 0;
    }
}

void ZcSurfaceCellPainter::PaintAll(ZcBiCubicParser& parser) {
    parser.Reset();
    while (parser.NextFacet(facet_)) PaintFacet();
}

void ZcSurfaceCellPainter::PaintFacet() {
    const bool surface = mode_ == kSurface;
    const bool rowEdge = surface && (facet_.rowCode & kLowBits) <= rowOption_;
    const bool columnEdge = surface && (facet_.columnCode & kLowBits) <= columnOption_;
    ZcPoint3D* p = facet_.p;
    bool clampedTop = false;
    for (int32_t k = 0; k < 4; ++k) {
        if (p[k].y > high_) clampedTop = true;
        p[k].y = std::max(low_, std::min(p[k].y, high_));
    }
    // Summed after clamping but before flattening, so flat contours split a facet on the same
    // diagonal as the surface does for the same limits.
    const float s03 = p[0].y + p[3].y;
    const float s12 = p[1].y + p[2].y;
    if (!surface)
        for (int32_t k = 0; k < 4; ++k) p[k].y = flat_;
    const float* c = facet_.c;
    const ZcPen& pen = desc_.wireframePen;
    const auto set = [&](int32_t a, int32_t b, int32_t d) {
        corner_[0] = &p[a];
        corner_[1] = &p[b];
        corner_[2] = &p[d];
        coord_[0] = c[a];
        coord_[1] = c[b];
        coord_[2] = c[d];
    };
    // Without a cut at the top the smaller sum wins and a tie goes to P0-P3; a cut turns this
    // round. Heights 0, 10, 10, 0 give sums 0 and 20, hence P0-P3; held at 5 they give 0 and 10,
    // hence P1-P2.
    if ((s03 <= s12) == clampedTop) {
        set(2, 0, 1);
        if (PaintTriangle()) {
            if (rowEdge) ZcWaiveDrawing(driver_.DrawLine3D(p[0], p[1], pen));
            if (columnEdge) ZcWaiveDrawing(driver_.DrawLine3D(p[0], p[2], pen));
        }
        set(1, 3, 2);
        PaintTriangle();
    } else {
        set(0, 1, 3);
        if (PaintTriangle() && rowEdge) ZcWaiveDrawing(driver_.DrawLine3D(p[0], p[1], pen));
        set(3, 2, 0);
        if (PaintTriangle() && columnEdge) ZcWaiveDrawing(driver_.DrawLine3D(p[0], p[2], pen));
    }
    if (!surface) return;
    // The near edges are drawn above for each facet, so a far edge appears only where its code
    // carries the flag.
    if (facet_.rowCode & ZcSurfaceFacet::kFarOutline) ZcWaiveDrawing(driver_.DrawLine3D(p[2], p[3], pen));
    if (facet_.columnCode & ZcSurfaceFacet::kFarOutline) ZcWaiveDrawing(driver_.DrawLine3D(p[1], p[3], pen));
}

// Returns false only for a triangle left out because of its facing, which also keeps the caller
// from drawing the near edges that belong to it.
bool ZcSurfaceCellPainter::PaintTriangle() {
    int32_t mode = mode_;
    // The points were not flattened for this mode, so the contour lines follow the surface's own
    // height.
    if (mode == kSurface && desc_.surfaceStyle == ZcSurfaceLines) mode = kFlatLines;
    if (mode == kFlatBands) {
        FillBands(shade_);
        return true;
    }
    if (mode == kFlatLines) {
        DrawContourLines();
        return true;
    }
    const ZcPoint3D& a = *corner_[0];
    const ZcPoint3D& b = *corner_[1];
    const ZcPoint3D& d = *corner_[2];
    const int32_t facing = driver_.ShadeTriangle(a, b, d, 1, 0);
    // Without a pedestal both sides of the surface can be seen.
    if (facing < 0 && desc_.baseOption == 0) return false;
    // Reversed corners turn the normal round, so a back face is shaded from its other side.
    const int32_t shade = facing >= 0 ? driver_.ShadePlane(a, b, d) : driver_.ShadePlane(d, b, a);
    const int32_t style = desc_.surfaceStyle;
    if (style == ZcSurfaceBands) {
        FillBands(shade);
    } else if (style == ZcSurfaceSolid || style == ZcSurfaceSolidLines) {
        triangle_.RemoveAll(0);
        if (triangle_.Add(a) == 0 && triangle_.Add(b) == 0 && triangle_.Add(d) == 0)
            ZcWaiveDrawing(
                driver_.DrawPolygon3D(triangle_, desc_.surfaceBrush, ZcDefaultPen, shade, scratch_));
        if (style == ZcSurfaceSolidLines) DrawContourLines();
    }
    return true;
}

// Stores the point in both lists or in neither, so records_[k] keeps describing triangle_[k].
void ZcSurfaceCellPainter::AddBandPoint(const ZcPoint3D& p, int32_t band, int32_t onLevel) {
    if (recordCount_ >= recordRoom_ || triangle_.Add(p) != 0) return;
    records_[recordCount_++] = {band, onLevel};
}

// Adds the start and the levels strictly between the two coordinates, in the direction of travel.
// The end is left out because it is the next edge's start.
void ZcSurfaceCellPainter::AddEdgeCrossings(float ca, float cb, const ZcPoint3D& start,
                                            const ZcPoint3D& end) {
    const std::vector<ZcCBandItem*>& table = desc_.GetBandTable();
    const auto n = static_cast<int32_t>(table.size());
    const auto pos = [&](int32_t k) { return table[static_cast<size_t>(k)]->position; };
    // The last level bounds nothing: with levels 10, 20, 30 a coordinate of 5 gives band -1, 15
    // gives 0, and 25 or 35 gives 1.
    int32_t b = n - 2;
    for (int32_t k = 0; k < n - 1; ++k) {
        if (pos(k) > ca) {
            b = k - 1;
            break;
        }
    }
    AddBandPoint(start, b, b >= 0 && pos(b) == ca ? 1 : 0);
    int32_t k = std::max(b, 0);
    ZcPoint3D q;
    if (cb <= ca) {
        for (; k >= 0 && cb < pos(k); --k) {
            if (pos(k) >= ca) continue;
            InterpolateEdge(q, ca, cb, pos(k), start, end);
            AddBandPoint(q, k, 1);
        }
    } else {
        for (; k < n - 1 && pos(k) < cb; ++k) {
            if (pos(k) <= ca) continue;
            InterpolateEdge(q, ca, cb, pos(k), start, end);
            AddBandPoint(q, k, 1);
        }
    }
}

void ZcSurfaceCellPainter::FillBands(int32_t shade) {
    const std::vector<ZcCBandItem*>& table = desc_.GetBandTable();
    if (table.empty() || !records_) return;
    triangle_.RemoveAll(0);
    recordCount_ = 0;
    for (int32_t e = 0; e < 3; ++e) {
        const int32_t f = (e + 1) % 3;
        AddEdgeCrossings(coord_[e], coord_[f], *corner_[e], *corner_[f]);
    }
    // A point belongs to the band above its own and, when it lies on a level, to its own too: only the
    // bands between the lowest and the highest of them can have a polygon.
    int32_t first = INT32_MAX;
    int32_t last = INT32_MIN;
    for (uint32_t k = 0; k < recordCount_; ++k) {
        const BandRecord& r = records_[k];
        first = std::min(first, r.onLevel ? r.band : r.band + 1);
        last = std::max(last, r.band + 1);
    }
    const auto n = static_cast<int32_t>(table.size());
    // Item u covers the stretch from level u - 1 up to level u. Coordinates 5, 15, 25 with levels
    // 10, 20, 30 give seven points, of which item 0 takes 3, item 1 takes 5 and item 2 takes 3.
    // Crossings count in both neighbours, and following the order of triangle_ keeps each outline
    // in sequence.
    for (int32_t u = std::max(first, 0); u < n && u <= last; ++u) {
        const ZcCBandItem& item = *table[static_cast<size_t>(u)];
        if (item.brush.style == 0) continue;
        band_.RemoveAll(0);
        for (uint32_t k = 0; k < recordCount_; ++k) {
            const BandRecord& r = records_[k];
            if ((r.band == u - 1 || (r.band == u && r.onLevel)) && band_.Add(triangle_[k]) != 0) break;
        }
        if (band_.Count() > 2)
            ZcWaiveDrawing(driver_.DrawPolygon3D(band_, item.brush, ZcDefaultPen, shade, scratch_));
    }
}

void ZcSurfaceCellPainter::DrawContourLines() {
    const std::vector<ZcCLineItem*>& table = desc_.GetLineTable();
    const ZcPoint3D& pa = *corner_[0];
    const ZcPoint3D& pb = *corner_[1];
    const ZcPoint3D& pc = *corner_[2];
    const float a = coord_[0];
    const float b = coord_[1];
    const float c = coord_[2];
    // The last item draws no line, just as its level bounds no band.
    for (size_t j = 0; j + 1 < table.size(); ++j) {
        const ZcCLineItem& item = *table[j];
        const float level = item.position;
        ZcPoint3D first;
        ZcPoint3D second;
        if (Within(level, a, b)) {
            InterpolateEdge(first, a, b, level, pa, pb);
            if (Within(level, b, c))
                InterpolateEdge(second, b, c, level, pb, pc);
            else if (Within(level, c, a))
                InterpolateEdge(second, c, a, level, pc, pa);
            else
                continue;
        } else if (Within(level, b, c) && Within(level, c, a)) {
            InterpolateEdge(first, b, c, level, pb, pc);
            InterpolateEdge(second, c, a, level, pc, pa);
        } else {
            continue;
        }
        ZcWaiveDrawing(driver_.DrawLine3D(first, second, item.pen));
    }
}

// Applies the share found on the contour coordinates to the whole point: coordinates 0 and 50 with
// level 25 give t = 0.5, the middle of the edge.
void ZcSurfaceCellPainter::InterpolateEdge(ZcPoint3D& out, float ca, float cb, float level,
                                           const ZcPoint3D& start, const ZcPoint3D& end) {
    // An edge lying on the level has no crossing parameter: its start serves.
    const float t = cb != ca ? (level - ca) / (cb - ca) : 0.0f;
    out = start + (end - start) * t;
}
