// ZcDsGdi2: point lists as GDI polygons, poly-polygons and polylines.
#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/gdi_resources.h"
#include "graphics/geometry/point_list.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"

namespace {

// Small figures stay on the stack; larger ones take a heap array.
template <class T>
class ScratchArray {
  public:
    static constexpr uint32_t kFixed = 32;

    bool Reserve(uint32_t n) {
        if (n <= kFixed) {
            data_ = fixed_;
            return true;
        }
        heap_.reset(new (std::nothrow) T[n]);
        data_ = heap_.get();
        return data_ != nullptr;
    }
    T* Data() { return data_; }

  private:
    T fixed_[kFixed];
    std::unique_ptr<T[]> heap_;
    T* data_ = fixed_;
};

// A figure of fewer than two points would make GDI refuse the whole poly-polygon: such figures are
// left out so the others still draw. Answers the number of figures kept.
uint32_t DropDegenerateFigures(POINT* points, INT* counts, uint32_t figures) {
    uint32_t kept = 0;
    POINT* to = points;
    const POINT* from = points;
    for (uint32_t i = 0; i < figures; ++i) {
        const INT n = counts[i];
        if (n >= 2) {
            if (to != from) std::copy(from, from + n, to);
            to += n;
            counts[kept++] = n;
        }
        from += n;
    }
    return kept;
}

// A point list's blocks as device figures for the GDI calls.
struct Figures {
    ScratchArray<INT> counts;
    ScratchArray<POINT> points;
    uint32_t blocks = 0;

    // False when the arrays cannot be had.
    bool Reserve(const ZcPointFList& list, int32_t closed) {
        blocks = static_cast<uint32_t>(list.CountBlocks());
        uint64_t capacity = 0;
        for (const ZcPointFList* b = &list; b; b = b->Next()) capacity += b->Count() + (closed ? 1u : 0u);
        return capacity <= INT32_MAX && counts.Reserve(blocks) &&
               points.Reserve(static_cast<uint32_t>(capacity));
    }
};

}  // namespace

uint32_t ZcDsGdi2::BuildPointArray(const ZcPointFList& list, int32_t closed, POINT* points, INT* counts) {
    uint32_t stored = 0;
    uint32_t block = 0;
    const ZcPoint offset = GetOffset();
    for (const ZcPointFList* b = &list; b; b = b->Next(), ++block) {
        const uint32_t first = stored;
        ZcPoint previous;
        for (uint32_t i = 0; i < b->Count(); ++i) {
            // Floors a copy: the caller's points stay as they were.
            const ZcPoint p = FloorPoint((*b)[i]);
            if (i > 0 && p.x == previous.x && p.y == previous.y) continue;
            points[stored++] = OffsetPoint(p, offset);
            previous = p;
        }
        if (closed && stored - first > 1) {
            const POINT& start = points[first];
            const POINT& last = points[stored - 1];
            if (start.x != last.x || start.y != last.y) points[stored++] = start;
        }
        counts[block] = static_cast<INT>(stored - first);
    }
    return stored;
}

bool ZcDsGdi2::PaintsPixels() const {
    return hdc_ && drawMode_ == ZcDrawCopy && GetDeviceCaps(hdc_, TECHNOLOGY) == DT_RASDISPLAY &&
           GetMapMode(hdc_) == MM_TEXT;
}

int32_t ZcDsGdi2::DrawPolygonPieces(const ZcPointFList& pieces, const ZcBrush& brush) {
    if (!hdc_ || brush.style == ZcBrushNone) return -1;
    // Batches hold where a pixel is a pixel and each fill simply paints: elsewhere piece by piece.
    if (!PaintsPixels()) return ZcDisplayDriver::DrawPolygonPieces(pieces, brush);

    const uint32_t blocks = static_cast<uint32_t>(pieces.CountBlocks());
    uint64_t capacity = 0;
    for (const ZcPointFList* b = &pieces; b; b = b->Next()) capacity += b->Count() + 1u;
    ScratchArray<INT> counts;
    ScratchArray<POINT> points;
    ScratchArray<INT> batchCounts;
    ScratchArray<POINT> batchPoints;
    if (capacity > INT32_MAX || !counts.Reserve(blocks) || !points.Reserve(static_cast<uint32_t>(capacity)) ||
        !batchCounts.Reserve(blocks) || !batchPoints.Reserve(static_cast<uint32_t>(capacity))) {
        SetError(ZC_E_DEVICE);
        return 0;
    }
    BuildPointArray(pieces, -1, points.Data(), counts.Data());
    if (!SelectBrush(brush) || !SelectPen(ZcDefaultPen)) {
        SetError(ZC_E_DEVICE);
        return 0;
    }
    const uint32_t figures = DropDegenerateFigures(points.Data(), counts.Data(), blocks);
    std::vector<const POINT*> starts(figures);
    for (uint32_t f = 0, at = 0; f < figures; at += static_cast<uint32_t>(counts.Data()[f]), ++f)
        starts[f] = points.Data() + at;
    if (!pieceBatches_.Sort(points.Data(), counts.Data(), figures)) {
        for (uint32_t f = 0; f < figures; ++f) Polygon(hdc_, starts[f], counts.Data()[f]);
        return -1;
    }
    for (uint32_t b = 0; b < pieceBatches_.Count(); ++b) {
        uint32_t n = 0;
        const uint32_t* members = pieceBatches_.Figures(b, n);
        POINT* to = batchPoints.Data();
        for (uint32_t i = 0; i < n; ++i) {
            const INT c = counts.Data()[members[i]];
            to = std::copy(starts[members[i]], starts[members[i]] + c, to);
            batchCounts.Data()[i] = c;
        }
        if (n == 1)
            Polygon(hdc_, batchPoints.Data(), batchCounts.Data()[0]);
        else if (n > 1)
            PolyPolygon(hdc_, batchPoints.Data(), batchCounts.Data(), static_cast<int>(n));
    }
    return -1;
}

// Where pixels are painted as they are, a geometric GDI pen strokes the line as the stroker's pieces
// would fill it, but in one stroke.
int32_t ZcDsGdi2::StrokesWideLine(const ZcPen& pen) {
    return (pen.style == ZcPenSolid || pen.style == ZcPenSolidWide) && PaintsPixels() ? -1 : 0;
}

// The line goes in sixteenths of a pixel through a scaled mapping, so that it lies where, and is as wide
// as, the stroker's pieces would have it. Those are filled where pixel centres lie inside them, after their
// corners were floored: on average half a pixel up and left of the line through the points. The stroke
// runs half a pixel up and left too, and the platform draws a wide line through pixel centres, another
// half pixel on.
int32_t ZcDsGdi2::DrawWideLine(const ZcPointFList& line, const ZcPen& pen, int32_t closed) {
    if (!StrokesWideLine(pen)) return ZcDisplayDriver::DrawWideLine(line, pen, closed);
    if (line.Count() < 2) return -1;
    constexpr int32_t kSteps = 16;
    constexpr float kShift = -1.0f;
    Figures f;
    HPEN made = nullptr;
    const ZcPoint fine{ZcSat32(int64_t{drawingResolution_.x} * kSteps),
                       ZcSat32(int64_t{drawingResolution_.y} * kSteps)};
    if (!f.Reserve(line, closed) || !SelectBrush(ZcDefaultBrush) ||
        !(made = ZcCreateGeometricPen(ReferenceDc(), pen, fine))) {
        SetError(ZC_E_DEVICE);
        return 0;
    }
    const ZcPoint offset = GetOffset();
    auto step = [](float v, int32_t by) {
        return static_cast<LONG>(std::lround(std::clamp((double(v) + kShift + by) * kSteps, -1e9, 1e9)));
    };
    POINT* to = f.points.Data();
    uint32_t block = 0;
    for (const ZcPointFList* b = &line; b; b = b->Next(), ++block) {
        POINT* first = to;
        for (uint32_t i = 0; i < b->Count(); ++i) {
            const POINT p{step((*b)[i].x, offset.x), step((*b)[i].y, offset.y)};
            if (to != first && to[-1].x == p.x && to[-1].y == p.y) continue;
            *to++ = p;
        }
        f.counts.Data()[block] = static_cast<INT>(to - first);
    }
    POINT origin{}, viewport{};
    const int saved = GetWindowOrgEx(hdc_, &origin) && GetViewportOrgEx(hdc_, &viewport) ? SaveDC(hdc_) : 0;
    if (saved <= 0) {
        DeleteObject(made);
        SetError(ZC_E_DEVICE);
        return 0;
    }
    // Device = logical / steps - origin + viewport origin, as the points were before the scaling.
    SetMapMode(hdc_, MM_ANISOTROPIC);
    SetWindowExtEx(hdc_, kSteps, kSteps, nullptr);
    SetViewportExtEx(hdc_, 1, 1, nullptr);
    SetWindowOrgEx(hdc_, ZcSat32(int64_t{origin.x} * kSteps), ZcSat32(int64_t{origin.y} * kSteps), nullptr);
    SetViewportOrgEx(hdc_, viewport.x, viewport.y, nullptr);
    SelectObject(hdc_, made);
    SetMiterLimit(hdc_, std::max(1.0f, pen.miterLimit), nullptr);
    const POINT* figure = f.points.Data();
    for (uint32_t i = 0; i < f.blocks; ++i) {
        const INT n = f.counts.Data()[i];
        if (n > 1) closed ? Polygon(hdc_, figure, n) : Polyline(hdc_, figure, n);
        figure += n;
    }
    RestoreDC(hdc_, saved);
    DeleteObject(made);
    return -1;
}

int32_t ZcDsGdi2::DrawPoly(const ZcPointFList& list, const ZcBrush& brush, const ZcPen& pen, int32_t closed) {
    if (!hdc_ || list.Count() < 2) return -1;
    if (closed ? (brush.style == ZcBrushNone && pen.style == ZcPenNone) : pen.style == ZcPenNone) return -1;

    Figures f;
    if (!f.Reserve(list, closed)) {
        SetError(ZC_E_DEVICE);
        return 0;
    }
    const uint32_t blocks = f.blocks;
    ScratchArray<INT>& counts = f.counts;
    ScratchArray<POINT>& points = f.points;
    BuildPointArray(list, closed, points.Data(), counts.Data());

    if (closed) {
        if (!SelectBrush(brush) || !SelectPen(pen)) {
            SetError(ZC_E_DEVICE);
            return 0;
        }
        if (blocks > 1) {
            const uint32_t figures = DropDegenerateFigures(points.Data(), counts.Data(), blocks);
            if (figures > 0) PolyPolygon(hdc_, points.Data(), counts.Data(), static_cast<int>(figures));
        } else if (counts.Data()[0] > 1) {
            Polygon(hdc_, points.Data(), counts.Data()[0]);
        }
        return 1;
    }
    if (!SelectPen(pen)) {
        SetError(ZC_E_DEVICE);
        return 0;
    }
    const POINT* figure = points.Data();
    for (uint32_t i = 0; i < blocks; ++i) {
        const INT n = counts.Data()[i];
        if (n > 1) Polyline(hdc_, figure, n);
        figure += n;
    }
    return -1;
}
