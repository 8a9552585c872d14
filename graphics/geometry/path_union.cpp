// ZcPath: segment intersection, the even-odd crossing rule, and the union of closed outlines.
#include <cmath>
#include <new>

#include "graphics/geometry/path.h"

// Each line as a1 x + b1 y = c1, solved by Cramer's rule in doubles: nearly parallel edges give a tiny
// determinant, and float would put their crossing far off. A zero determinant (parallel or the same
// line) has no single crossing.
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

// p is known to lie on the segment's line; it is tested along the segment's longer axis, where rounding in
// the crossing moves it least (along the short axis of a steep edge, any error is out of range).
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

// Whether the edge b-c (a before it, d after it) crosses the ray from p toward +x, turned so that b is
// the lower end. A ray through a vertex: the upper end always counts and the lower end only where the
// outline turns there (a above b too), so a vertex the outline passes through counts once and a turning
// point twice, which leaves the even-odd count right. Horizontal edges never count.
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

// Points this close (a few float steps at the coordinates' size) are one crossing: nearly parallel edges
// give a slightly different point every time they are intersected again.
constexpr float kCrossingTolerance = 1e-6f;
// Room for crossings in the working copies before they must grow.
constexpr uint32_t kCrossingRoom = 32;

float Larger(float a, float b) {
    return a < b ? b : a;
}

bool NearlySame(const ZcPointF& p, const ZcPointF& q) {
    const float dx = std::fabs(p.x - q.x), dy = std::fabs(p.y - q.y);
    const float size =
        Larger(1.0f, Larger(Larger(std::fabs(p.x), std::fabs(p.y)), Larger(std::fabs(q.x), std::fabs(q.y))));
    const float tolerance = kCrossingTolerance * size;
    return dx <= tolerance && dy <= tolerance;
}

ZcRectF EdgeBox(const ZcRectF& edge) {
    ZcRectF box;
    ZcNormalizedRect(edge, &box);
    return box;
}

// Where two edges meet: a shared or nearly shared end, else their crossing; false when they do not meet.
bool MeetingPoint(const ZcRectF& ea, const ZcRectF& eb, ZcPointF& x) {
    for (const ZcPointF& end : {ea.p1, ea.p2}) {
        if (NearlySame(end, eb.p1) || NearlySame(end, eb.p2)) {
            x = end;
            return true;
        }
    }
    if (!ZcIntersectLines(ea, eb, &x, 1)) return false;
    for (const ZcPointF& end : {ea.p1, ea.p2, eb.p1, eb.p2}) {
        if (NearlySame(x, end)) {
            x = end;
            break;
        }
    }
    return true;
}

// Inserts the crossing points of every pair of edges into both outlines and collects them in r. Two
// outlines of n and m edges cross at most n * m times; more means the crossings no longer settle.
int32_t InsertCrossings(ZcPath& a, ZcPath& b, ZcPath& r, int32_t mark) {
    const uint64_t most = uint64_t(a.Count()) * b.Count() + a.Count() + b.Count();
    for (uint32_t i = 0; i < a.Count(); ++i) {
        ZcRectF ea(a[i], a[(i + 1) % a.Count()]);
        ZcRectF boxA = EdgeBox(ea);
        for (uint32_t j = 0; j < b.Count(); ++j) {
            const ZcRectF eb(b[j], b[(j + 1) % b.Count()]);
            if (!boxA.Overlaps(EdgeBox(eb))) continue;
            ZcPointF x;
            if (!MeetingPoint(ea, eb, x)) continue;
            bool known = false;
            for (uint32_t k = 0; k < r.Count() && !known; ++k) known = NearlySame(r[k], x);
            if (known) continue;
            if (r.Count() >= most) return ZC_E_FACILITY;
            const ZcPathPoint px(x, mark);
            if (a.InsertAt(px, i + 1) != ZC_OK || b.InsertAt(px, j + 1) != ZC_OK || r.AddPoint(px) != ZC_OK)
                return ZC_E_NOMEMORY;
            ea.p2 = x;
            boxA = EdgeBox(ea);
        }
    }
    return ZC_OK;
}

// Whether p lies inside the working copy of a sub-path taken with the sub-paths chained after the original.
bool Inside(const ZcPointF& p, const ZcPath& copy, const ZcPath& original) {
    const int32_t chained = original.Next() ? original.Next()->ContainsPoint(p, 0) : 0;
    return (copy.ContainsPoint(p, 1) ^ chained) != 0;
}

// First entry of `from` that is neither inside `other` (with its chain) nor a crossing point.
int32_t FindStart(const ZcPath& from, const ZcPath& other, const ZcPath& otherOriginal, const ZcPath& r) {
    for (uint32_t i = 0; i < from.Count(); ++i)
        if (!Inside(from[i], other, otherOriginal) && r.IndexOf(from[i]) < 0) return static_cast<int32_t>(i);
    return -1;
}

// What a union does to its two outlines.
enum class Union {
    kApart,     // neither changes
    kIntoA,     // b lies within a: a stays, b goes
    kReplaced,  // a becomes `out`, b goes
};

// The union of a and b, neither of which changes; on success `how` says what the caller applies.
int32_t Unite(const ZcPath& a, const ZcPath& b, int32_t mark, ZcPath& out, Union& how) {
    how = Union::kApart;
    // An empty outline adds nothing; an empty a takes b's outline.
    if (b.Count() == 0) return ZC_OK;
    if (a.Count() == 0) {
        how = Union::kReplaced;
        return out.CopyEntriesFrom(b, 0);
    }
    ZcPath ca, cb, r;
    // Crossings go into working copies, so a union that fails leaves both outlines as they were.
    if (ca.CopyEntriesFrom(a, kCrossingRoom) != ZC_OK || cb.CopyEntriesFrom(b, kCrossingRoom) != ZC_OK)
        return ZC_E_NOMEMORY;
    if (const int32_t st = InsertCrossings(ca, cb, r, mark); st != ZC_OK) return st;

    if (r.Count() == 0) {
        if (a.ContainsPoint(b[0], 1)) {
            how = Union::kIntoA;
        } else if (b.ContainsPoint(a[0], 1)) {
            how = Union::kReplaced;
            return out.CopyEntriesFrom(b, 0);
        }
        return ZC_OK;
    }

    ZcPath* cur = &ca;
    ZcPath* alt = &cb;
    int32_t k = FindStart(ca, cb, b, r);
    if (k < 0) {
        cur = &cb, alt = &ca;
        k = FindStart(cb, ca, a, r);
    }
    if (k < 0) {
        how = Union::kIntoA;
        return ZC_OK;
    }

    // The outer boundary: from an entry outside the other outline, follow the current outline and
    // change over at every crossing, so the walk never enters the other one. A walk that does not come
    // back to its start within both outlines' entries (crossings that do not pair up) fails.
    const ZcPointF s = (*cur)[static_cast<uint32_t>(k)];
    const uint32_t limit = ca.Count() + cb.Count();
    if (out.Reserve(limit) != ZC_OK) return ZC_E_NOMEMORY;
    ZcPathPoint c = (*cur)[static_cast<uint32_t>(k)];
    for (;;) {
        if (out.AddPoint(c) != ZC_OK) return ZC_E_NOMEMORY;
        if (r.IndexOf(c) >= 0) {
            const int32_t there = alt->IndexOf(c);
            if (there >= 0) {
                std::swap(cur, alt);
                k = there;
            }
        }
        k = static_cast<int32_t>((static_cast<uint32_t>(k) + 1) % cur->Count());
        c = (*cur)[static_cast<uint32_t>(k)];
        if (c.SameXY(s) || out.Count() > limit) break;
    }
    if (out.Count() > limit) return ZC_E_FACILITY;
    how = Union::kReplaced;
    return ZC_OK;
}

}  // namespace

int32_t ZcPathUnion(ZcPath& a, ZcPath& b, int32_t mark) {
    ZcPath out;
    Union how;
    if (const int32_t st = Unite(a, b, mark, out, how); st != ZC_OK) return st;
    if (how == Union::kReplaced) a.Swap(out, 0);
    if (how != Union::kApart) b.ClearEntries();
    return ZC_OK;
}

namespace {

// One absorption, kept until the merge ends so that a failure can put the chain back: the sub-path
// absorbed (unlinked, intact) with the one it followed, and the absorbing one's outline before.
struct ZcAbsorbed {
    ZcPath* into = nullptr;
    ZcPath before;
    bool replaced = false;
    ZcPath* prev = nullptr;
    ZcPath* gone = nullptr;
    ZcAbsorbed* older = nullptr;
};

}  // namespace

int32_t ZcPath::MergeOverlapping(int32_t mark) {
    ZcAbsorbed* log = nullptr;
    int32_t status = ZC_OK;
    for (ZcPath* s = this; s && status == ZC_OK; s = s->next_) {
        bool absorbed = true;
        while (absorbed && status == ZC_OK) {
            absorbed = false;
            ZcPath* prev = s;
            for (ZcPath* t = s->next_; t;) {
                if (s->bounds_.Overlaps(t->bounds_)) {
                    ZcPath out;
                    Union how;
                    status = Unite(*s, *t, mark, out, how);
                    ZcAbsorbed* entry = nullptr;
                    if (status == ZC_OK && how != Union::kApart) {
                        entry = new (std::nothrow) ZcAbsorbed;
                        if (!entry) status = ZC_E_NOMEMORY;
                    }
                    if (status != ZC_OK) break;
                    if (entry) {
                        entry->into = s;
                        entry->replaced = how == Union::kReplaced;
                        if (entry->replaced) {
                            s->Swap(out, 0);
                            entry->before.Swap(out, 0);
                        }
                        entry->prev = prev;
                        entry->gone = t;
                        entry->older = log;
                        log = entry;
                        prev->next_ = t->next_;
                        t->next_ = nullptr;
                        absorbed = true;
                        break;
                    }
                }
                prev = t;
                t = t->next_;
            }
        }
    }
    // Newest first: each undo finds the chain as its absorption left it.
    while (ZcAbsorbed* entry = log) {
        log = entry->older;
        if (status != ZC_OK) {
            if (entry->replaced) entry->into->Swap(entry->before, 0);
            entry->gone->next_ = entry->prev->next_;
            entry->prev->next_ = entry->gone;
        } else {
            delete entry->gone;
        }
        delete entry;
    }
    return status == ZC_OK ? ZC_OK : ZC_E_NOMEMORY;
}
