// Rectangles of two corners: ZcRectF (twips) and ZcRect (device units). Nothing keeps the corners ordered
// until Normalize; the other operations assume a normalised rectangle.
#pragma once

#include "graphics/geometry/point.h"
#include "graphics/geometry/store.h"
#include "support/constants.h"

struct ZcRectF {
    ZcPointF p1;
    ZcPointF p2;

    constexpr ZcRectF() = default;
    constexpr ZcRectF(const ZcPointF& a, const ZcPointF& b) : p1(a), p2(b) {}

    ZcRectF& Normalize();
    // 1 or 0; edges count as inside, rectangles that only touch overlap.
    [[nodiscard]] int32_t Contains(const ZcPointF& p) const {
        return (p1.x <= p.x && p.x <= p2.x && p1.y <= p.y && p.y <= p2.y) ? 1 : 0;
    }
    [[nodiscard]] int32_t Overlaps(const ZcRectF& r) const {
        return (r.p2.x < p1.x || p2.x < r.p1.x || r.p2.y < p1.y || p2.y < r.p1.y) ? 0 : 1;
    }
    // Clips to r; -1 when a coordinate changed, else 0. The result may be inverted for disjoint rectangles.
    [[nodiscard]] int32_t Intersect(const ZcRectF& r);

    void FromTwips(float out[4], int32_t unit) const;
    void ToTwips(const float in[4], int32_t unit);

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar) { return ReadBody(ar, 0); }
    int32_t Write(ZcArchive& ar) const { return WriteBody(ar); }
};

struct ZcRect {
    ZcPoint p1;
    ZcPoint p2;

    constexpr ZcRect() = default;
    constexpr ZcRect(const ZcPoint& a, const ZcPoint& b) : p1(a), p2(b) {}
    explicit ZcRect(const ZcRectF& r) : p1(r.p1), p2(r.p2) {}

    ZcRectF ToRectF() const { return {p1.ToPointF(), p2.ToPointF()}; }
    ZcRect& Normalize();
    [[nodiscard]] int32_t Contains(const ZcPoint& p) const;
    void Set(const RECT& r) {
        p1 = {r.left, r.top};
        p2 = {r.right, r.bottom};
    }

    [[nodiscard]] int32_t IsStorable() const { return kZcTrue; }
    int32_t ReadBody(ZcArchive& ar, int32_t schema);
    int32_t WriteBody(ZcArchive& ar) const;
    int32_t Read(ZcArchive& ar) { return ReadBody(ar, 0); }
    int32_t Write(ZcArchive& ar) const { return WriteBody(ar); }
};

static_assert(sizeof(ZcRectF) == 16 && sizeof(ZcRect) == 16);

// Grid of equal square-ish cells for placing several items (pies) in one rectangle.
void ZcChooseGrid(const ZcRectF& area, float gap, float extraHeight, int32_t n, int32_t* rows,
                  int32_t* columns);
ZcRectF* ZcGridCellRect(const ZcRectF& area, float gap, int32_t n, int32_t rows, int32_t columns,
                        int32_t index, ZcRectF* out);
