/*
 * Orders, clips and tests rectangles, and lays out n items in a grid. ZcChooseGrid picks the row
 * and column counts; ZcGridCellRect then needs the same area, gap and n to place each item.
 */
#include "graphics/geometry/rect.h"

#include <cmath>
#include <utility>

ZcRectF& ZcRectF::Normalize() {
    if (p2.x < p1.x) std::swap(p1.x, p2.x);
    if (p2.y < p1.y) std::swap(p1.y, p2.y);
    return *this;
}

int32_t ZcRectF::Intersect(const ZcRectF& r) {
    int32_t changed = 0;
    if (p2.x > r.p2.x) p2.x = r.p2.x, changed = -1;
    if (p2.y > r.p2.y) p2.y = r.p2.y, changed = -1;
    if (p1.x < r.p1.x) p1.x = r.p1.x, changed = -1;
    if (p1.y < r.p1.y) p1.y = r.p1.y, changed = -1;
    return changed;
}

ZcRect& ZcRect::Normalize() {
    if (p2.x < p1.x) std::swap(p1.x, p2.x);
    if (p2.y < p1.y) std::swap(p1.y, p2.y);
    return *this;
}

int32_t ZcRect::Contains(const ZcPoint& p) const {
    return (p1.x <= p.x && p.x <= p2.x && p1.y <= p.y && p.y <= p2.y) ? 1 : 0;
}

void ZcChooseGrid(const ZcRectF& area, float gap, float extraHeight, int32_t n, int32_t* rows,
                  int32_t* columns) {
    // One extra gap lets every cell carry a trailing one: width 100, gap 10 and 2 columns give 110
    // / 2 - 10 = 45, and 45 + 10 + 45 = 100.
    const ZcPointF s = (area.p2 - area.p1) + ZcPointF(gap, gap);
    float best = 0.0f;
    for (int32_t r = 1; r <= n; ++r) {
        // Rounds up so that all items fit: 5 items in 2 rows need 3 columns.
        const int32_t c = (n + r - 1) / r;
        const float side =
            std::fmin(s.x / static_cast<float>(c) - gap, s.y / static_cast<float>(r) - extraHeight - gap);
        // On a tie the fewer rows win. If no side is positive, rows and columns are not written,
        // so the caller must preset them.
        if (side > best) {
            best = side;
            *rows = r;
            *columns = c;
        }
    }
}

ZcRectF* ZcGridCellRect(const ZcRectF& area, float gap, int32_t n, int32_t rows, int32_t columns,
                        int32_t index, ZcRectF* out) {
    if (rows <= 0 || columns <= 0) return out;  // no grid was chosen
    const ZcPointF s = (area.p2 - area.p1) + ZcPointF(gap, gap);
    const ZcPointF cell(s.x / static_cast<float>(columns), s.y / static_cast<float>(rows));
    const int32_t row = index / columns;
    const int32_t col = index % columns;
    // Row 0 lies at the high-y end of the area, and later rows step down towards p1.y.
    out->p1 =
        area.p1 + ZcPointF(static_cast<float>(col) * cell.x, static_cast<float>(rows - 1 - row) * cell.y);
    out->p2 = out->p1 + cell - ZcPointF(gap, gap);
    // Centres an incomplete last row: 5 items in 2 rows of 3 leave one cell empty, so that row
    // shifts by half a cell.
    if (row == rows - 1 && n % columns != 0) {
        const float shift = static_cast<float>(rows * columns - n) * cell.x * 0.5f;
        out->p1.x += shift;
        out->p2.x += shift;
    }
    return out;
}
