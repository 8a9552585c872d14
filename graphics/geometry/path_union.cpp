// ZcPath: segment intersection, the even-odd crossing rule, and the union of closed outlines.
#include <cmath>

#include "graphics/geometry/path.h"

int32_t ZcIntersectLines(const ZcRectF& a, const ZcRectF& b, ZcPointF* out, int32_t segmentsOnly) {
    const double x1 = a.p1.x, y1 = a.p1.y, x2 = a.p2.x, y2 = a.p2.y;
    const double x3 = b.p1.x, y3 = b.p1.y, x4 = b.p2.x, y4 = b.p2.y;
    const double a1 = y1 - y2, b1 = x2 - x1, a2 = y3 - y4, b2 = x4 - x3;
    const double det = b2 * a1 - a2 * b1;
    if (det == 0.0) return 0;
    const double c1 = b1 * y1 + a1 * x1;
    const double c2 = b2 * y3 + a2 * x3;
    out->x = static_cast<float>((c1 * b2 - c2 * b1) / det);
    out->y = static_cast<float>((a1 * c2 - a2 * c1) / det);
    if (!segmentsOnly) return 1;
    return (ZcPointWithinSegment(a, *out) && ZcPointWithinSegment(b, *out)) ? 1 : 0;
}

int32_t ZcPointWithinSegment(const ZcRectF& seg, const ZcPointF& p) {
    const ZcPointF d = seg.p2 - seg.p1;
    float v, e1, e2;
    if (std::fabs(d.x) <= std::fabs(d.y))
        v = p.y, e1 = seg.p1.y, e2 = seg.p2.y;
    else
        v = p.x, e1 = seg.p1.x, e2 = seg.p2.x;
    const float lo = e1 < e2 ? e1 : e2;
    const float hi = e1 < e2 ? e2 : e1;
    return (lo <= v && v <= hi) ? 1 : 0;
}

void ZcNormalizedRect(const ZcRectF& in, ZcRectF* out) {
    const ZcRectF r = in;
    out->p1.x = r.p1.x < r.p2.x ? r.p1.x : r.p2.x;
    out->p2.x = r.p1.x < r.p2.x ? r.p2.x : r.p1.x;
    out->p1.y = r.p1.y < r.p2.y ? r.p1.y : r.p2.y;
    out->p2.y = r.p1.y < r.p2.y ? r.p2.y : r.p1.y;
}

int32_t ZcCrossesRay(const ZcPointF& p, const ZcPointF& a, const ZcPointF& b, const ZcPointF& c,
                     const ZcPointF& d) {
    if (c.y < b.y) return ZcCrossesRay(p, d, c, b, a);
    if (b.y == c.y) return 0;
    if (!(b.y <= p.y && p.y <= c.y)) return 0;
    if (p.y == b.y) return (p.x <= b.x && a.y > b.y) ? -1 : 0;
    if (p.y == c.y) return (c.x >= p.x) ? -1 : 0;
    const float x = (b.x - c.x) / (b.y - c.y) * (p.y - b.y) + b.x;
    return x >= p.x ? -1 : 0;
}

namespace {

ZcRectF EdgeBox(const ZcRectF& edge) {
    ZcRectF box;
    ZcNormalizedRect(edge, &box);
    return box;
}

// Inserts the crossing points of every pair of edges into both outlines and collects them in r.
int32_t InsertCrossings(ZcPath& a, ZcPath& b, ZcPath& r, int32_t mark) {
    for (uint32_t i = 0; i < a.Count(); ++i) {
        ZcRectF ea(a[i], a[(i + 1) % a.Count()]);
        ZcRectF boxA = EdgeBox(ea);
        for (uint32_t j = 0; j < b.Count(); ++j) {
            const ZcRectF eb(b[j], b[(j + 1) % b.Count()]);
            if (!boxA.Overlaps(EdgeBox(eb))) continue;
            ZcPointF x;
            if ((ea.p1.x == eb.p1.x && ea.p1.y == eb.p1.y) || (ea.p1.x == eb.p2.x && ea.p1.y == eb.p2.y))
                x = ea.p1;
            else if ((ea.p2.x == eb.p1.x && ea.p2.y == eb.p1.y) || (ea.p2.x == eb.p2.x && ea.p2.y == eb.p2.y))
                x = ea.p2;
            else if (!ZcIntersectLines(ea, eb, &x, 1))
                continue;
            const ZcPathPoint px(x, mark);
            if (r.IndexOf(px) >= 0) continue;
            if (a.InsertAt(px, i + 1) != ZC_OK || b.InsertAt(px, j + 1) != ZC_OK || r.AddPoint(px) != ZC_OK)
                return ZC_E_NOMEMORY;
            ea.p2 = x;
            boxA = EdgeBox(ea);
        }
    }
    return ZC_OK;
}

// First entry of `from` that is neither inside `other` (with its chain) nor a crossing point.
int32_t FindStart(const ZcPath& from, const ZcPath& other, const ZcPath& r) {
    for (uint32_t i = 0; i < from.Count(); ++i)
        if (!other.ContainsPoint(from[i], 0) && r.IndexOf(from[i]) < 0) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

int32_t ZcPathUnion(ZcPath& a, ZcPath& b, int32_t mark) {
    // An empty outline adds nothing; an empty a takes b's outline.
    if (b.Count() == 0) return ZC_OK;
    if (a.Count() == 0) {
        a.Swap(b, 0);
        b.ClearEntries();
        return ZC_OK;
    }
    ZcPath r;
    int32_t st = InsertCrossings(a, b, r, mark);
    if (st != ZC_OK) return st;

    if (r.Count() == 0) {
        if (a.ContainsPoint(b[0], 1)) {
            b.ClearEntries();
        } else if (b.ContainsPoint(a[0], 1)) {
            a.Swap(b, 0);
            b.ClearEntries();
        }
        return ZC_OK;
    }

    ZcPath* cur = &a;
    ZcPath* alt = &b;
    int32_t k = FindStart(a, b, r);
    if (k < 0) {
        cur = &b, alt = &a;
        k = FindStart(b, a, r);
    }
    if (k < 0) {
        b.ClearEntries();
        return ZC_OK;
    }

    const ZcPointF s = (*cur)[static_cast<uint32_t>(k)];
    const uint32_t limit = a.Count() + b.Count();
    ZcPath o;
    if (o.Reserve(limit) != ZC_OK) return ZC_E_NOMEMORY;
    ZcPathPoint c = (*cur)[static_cast<uint32_t>(k)];
    for (;;) {
        if (o.AddPoint(c) != ZC_OK) return ZC_E_NOMEMORY;
        if (r.IndexOf(c) >= 0) {
            const int32_t there = alt->IndexOf(c);
            if (there >= 0) {
                std::swap(cur, alt);
                k = there;
            }
        }
        k = static_cast<int32_t>((static_cast<uint32_t>(k) + 1) % cur->Count());
        c = (*cur)[static_cast<uint32_t>(k)];
        if (c.SameXY(s) || o.Count() > limit) break;
    }
    if (o.Count() > limit) return ZC_E_FACILITY;
    a.Swap(o, 0);
    b.ClearEntries();
    return ZC_OK;
}

int32_t ZcPath::MergeOverlapping(int32_t mark) {
    for (ZcPath* s = this; s; s = s->next_) {
        bool absorbed = true;
        while (absorbed) {
            absorbed = false;
            ZcPath* prev = s;
            for (ZcPath* t = s->next_; t;) {
                if (s->bounds_.Overlaps(t->bounds_)) {
                    if (ZcPathUnion(*s, *t, mark) != ZC_OK) return ZC_E_NOMEMORY;
                    if (t->Count() == 0) {
                        prev->next_ = t->next_;
                        t->next_ = nullptr;
                        delete t;
                        absorbed = true;
                        break;
                    }
                }
                prev = t;
                t = t->next_;
            }
        }
    }
    return ZC_OK;
}
