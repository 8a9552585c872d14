/*
 * Turns polylines into the filled outline of a pen line: a polygon for the body of a segment, plus
 * wedges for round and bevelled corners and arcs for round caps. StrokePolyline picks solid or
 * dashed; DashWalk cuts the line into dashes and strokes them through StrokeSolid as well. When
 * drawing is set, the polygons gather in pieces_ and FillPieces hands them to the stroke target
 * together; otherwise they are merged into the caller's path. The stroking methods return -1 for
 * success and 0 for failure, and status_ holds a failure so that later steps add nothing.
 */
#include "graphics/render/pen_stroker.h"

#include <cmath>

#include "graphics/drivers/display_driver.h"
#include "graphics/geometry/angle.h"
#include "support/constants.h"

// Rows are picked by pen.style - 2 and alternate dash and gap in half pen widths; 0 is a dot and 1
// a length of one unit. Unused entries are 0 too, so ZcDashPatternLengths has to say where a row
// ends.
const uint16_t ZcDashPatternsFlat[7][6] = {
    {6, 2}, {0, 4}, {6, 3, 0, 3}, {6, 3, 0, 4, 0, 3}, {2, 2}, {6, 2, 2, 2}, {6, 2, 2, 2, 2, 2},
};
// Round and square caps lengthen a dash by half a width at both ends, so 4, 4 here looks like the
// flat 6, 2.
const uint16_t ZcDashPatternsCapped[7][6] = {
    {4, 4}, {0, 4}, {4, 4, 0, 4}, {4, 4, 0, 4, 0, 4}, {1, 4}, {4, 4, 1, 4}, {4, 4, 1, 4, 1, 4},
};
const uint16_t ZcDashPatternLengths[8] = {2, 2, 4, 6, 2, 4, 6, 0};

void ZcDisplayStrokeTarget::SetError(int32_t code) {
    if (driver_) driver_->SetError(code);
}

int32_t ZcDisplayStrokeTarget::DrawPolygon(const ZcPointFList& polygon, const ZcBrush& brush,
                                           const ZcPen& pen) {
    return driver_ ? driver_->DrawPolygon(polygon, brush, pen) : 0;
}

int32_t ZcStrokeTarget::DrawPieces(const ZcPointFList& pieces, const ZcBrush& brush) {
    return ZcDrawBlocksApart(pieces,
                             [&](const ZcPointFList& one) { return DrawPolygon(one, brush, ZcDefaultPen); });
}

int32_t ZcDisplayStrokeTarget::DrawPieces(const ZcPointFList& pieces, const ZcBrush& brush) {
    return driver_ ? driver_->DrawPolygonPieces(pieces, brush) : 0;
}

int32_t ZcDisplayStrokeTarget::DrawEllipse(const ZcEllipseF& ellipse, const ZcBrush& brush,
                                           const ZcPen& pen) {
    return driver_ ? driver_->DrawEllipse(ellipse, brush, pen) : 0;
}

int32_t ZcPointsNearlyEqual(const ZcPointF& a, const ZcPointF& b, const ZcPointF& t) {
    return (std::fabs(a.x - b.x) < t.x && std::fabs(a.y - b.y) < t.y) ? 1 : 0;
}

namespace {

constexpr double kRadToDeg = kZcDegreesPerRadian;
const ZcPointF kJoinTolerance{0.5f, 0.5f};

ZcPathPoint Marked(const ZcPointF& p, int32_t mark) {
    return ZcPathPoint(p, mark);
}

// A negative or non-numeric width counts as 0.
bool IsZeroWidth(float w) {
    return !(w > 0.0f);
}

bool StyleDraws(int32_t style) {
    return style >= 1 && style <= 9;
}

}  // namespace

// After a failure further points are dropped, so callers can add a whole polygon and check status_
// once. chained marks the first point of a new polygon.
void ZcPenStroker::Add(ZcPath& out, const ZcPathPoint& e, bool chained) {
    if (status_ != ZC_OK) return;
    status_ = chained ? out.AddPointChained(e) : out.AddPoint(e);
}

int32_t ZcPenStroker::StrokePolylines(const ZcPath* path, const ZcPen& pen, int32_t closed, ZcPath& out,
                                      int32_t drawing) {
    if (!path || !StyleDraws(pen.style)) return -1;
    for (const ZcPath* s = path; s; s = s->Next())
        if (s->Count() >= 2 && !StrokePolyline(*s, pen, closed, out, drawing)) return 0;
    return -1;
}

int32_t ZcPenStroker::StrokePolyline(const ZcPath& polyline, const ZcPen& pen, int32_t closed, ZcPath& out,
                                     int32_t drawing) {
    int32_t ok;
    if (!StyleDraws(pen.style)) {
        ok = -1;
    } else if (IsZeroWidth(pen.width)) {
        // The thinnest line: solid and one twip wide, whatever the style.
        ZcPen thin(pen.color);
        thin.width = 1.0f;
        thin.miterLimit = 100.0f;
        ok = StrokeSolid(polyline, thin, closed, drawing, out);
    } else if (pen.style == ZcPenSolid || pen.style == ZcPenSolidWide) {
        ok = StrokeSolid(polyline, pen, closed, drawing, out);
    } else {
        ok = DashWalk(polyline, pen, closed, out, drawing);
    }
    if (drawing) {
        if (ok) ok = FillPieces(pen.color);
        // Emptied after a failure too, or the leftovers would be filled in the next stroke's
        // colour.
        pieces_.RemoveAll();
    }
    if (!ok && driver_) driver_->SetError(ZC_E_NOMEMORY);
    return ok;
}

int32_t ZcPenStroker::DrawDot(const ZcPointF& at, const ZcPen& pen, ZcPath& out, int32_t drawing) {
    const float w = pen.width;
    if (drawing) {
        const ZcEllipseF dot(at, {w * 0.5f, w * 0.5f});
        return driver_ ? driver_->DrawEllipse(dot, ZcBrush(pen.color), ZcDefaultPen) : 0;
    }
    ZcPath circle;
    status_ = ZC_OK;
    AddArcPoints(w, at, 360.0f, 0.0f, circle);
    return status_ == ZC_OK && out.AppendChain(circle) == ZC_OK;
}

// p is the current position, k the index of the vertex ahead and j the pattern entry in use. One
// turn of the outer loop uses up one entry, which may run past several vertices. For a closed line
// k goes up to count, which wraps to the first vertex, so the closing side is walked too.
int32_t ZcPenStroker::DashWalk(const ZcPath& poly, const ZcPen& pen, int32_t closed, ZcPath& out,
                               int32_t drawing) {
    const uint16_t* row = (pen.cap == ZcCapFlat ? ZcDashPatternsFlat : ZcDashPatternsCapped)[pen.style - 2];
    const uint32_t n = ZcDashPatternLengths[pen.style - 2];
    const uint32_t count = poly.Count();
    const uint32_t end = count + (closed ? 1 : 0);
    ZcPathPoint p = poly[0];
    uint32_t k = 1;
    uint32_t j = 0;
    int32_t pieces = 0;
    bool ok = true;
    ZcPath piece, stroked;
    while (ok && k < end) {
        const uint16_t c = row[j];
        if (++pieces > kMaxDashPieces) {
            ok = false;
            break;
        }
        // A dot leaves p and k alone; the gap entry after it moves the walk on.
        if (c == 0) {
            ok = DrawDot(p, pen, out, drawing);
        } else {
            const bool dash = j % 2 == 0;
            // At width 20, entry 6 is 60 units long.
            const float len = std::fmax(c == 1 ? 1.0f : c * pen.width * 0.5f, kMinDashLength);
            auto addToPiece = [&piece](ZcPathPoint e) {
                // No piece gets a zero-length segment.
                if (piece.Count() > 0 && piece[piece.Count() - 1].SameXY(e)) e.x += 1.0f;
                return piece.AddPoint(e) == ZC_OK;
            };
            if (dash) ok = piece.Start(p) == ZC_OK;
            float walked = 0.0f;
            while (ok && k < end) {
                const ZcPathPoint& v = poly[k % count];
                const ZcPointF d = v - p;
                const float r = std::hypot(d.x, d.y);
                // walked is below len here, so r is above 0 when the test holds and the division
                // is defined. With len 60, walked 50 and r 40, the piece ends a quarter of the way
                // to v.
                if (walked + r >= len) {
                    p = ZcPathPoint(p + d * ((len - walked) / r));
                    if (dash) ok = addToPiece(p);
                    break;
                }
                p = v;
                walked += r;
                if (dash) ok = addToPiece(p);
                ++k;
            }
            if (ok && dash) {
                stroked.RemoveAll();
                const ZcPen copy = pen;
                // A dash is stroked as an open line and so gets the pen's caps; one that meets the
                // end of the line keeps the length it reached.
                ok = StrokeSolid(piece, copy, 0, drawing, stroked) && out.AppendChain(stroked) == ZC_OK;
            }
        }
        j = (j + 1) % n;
    }
    return ok && out.MergeOverlapping(-1) == ZC_OK ? -1 : 0;
}

// The sides are the segment moved by half the width along its normal: a towards (-dy, dx), b towards
// (dy, -dx), an order every join and cap relies on.
ZcPenStroker::Sides ZcPenStroker::OffsetSegment(float w, const ZcPointF& a, const ZcPointF& b) {
    // The two points must differ: otherwise the ratio below is 0 / 0 and the sides are not
    // numbers.
    const ZcPointF d = b - a;
    // The normal's magnitudes come from the ratio of the smaller direction component to the larger (at
    // most 1), so an axis-parallel segment gets exactly w / 2 and 0.
    const float w2 = w * w / 4.0f;
    ZcPointF o;
    // For d = (30, 40) and width 10, o.x = sqrt(25 / 1.5625) = 4 and o.y = 0.75 * 4 = 3; the signs
    // then make it (4, -3).
    if (d.x * d.x < d.y * d.y) {
        o.x = std::sqrt(w2 / (d.x * d.x / (d.y * d.y) + 1.0f));
        o.y = std::fabs(d.x / d.y) * o.x;
    } else {
        o.y = std::sqrt(w2 / (d.y * d.y / (d.x * d.x) + 1.0f));
        o.x = std::fabs(d.y / d.x) * o.y;
    }
    // o = (w / 2) (dy, -dx) / |d|.
    if (b.x > a.x) o.y = -o.y;
    if (b.y < a.y) o.x = -o.x;
    return {ZcRectF(a - o, b - o), ZcRectF(a + o, b + o)};
}

// Joins the end of s1 to the start of s2 at v, moving side ends in place. The rest of the result
// stays in joinKind_, endWedge_, endMark_ and the wedge points, so the wedge and the polygon of s1
// must be added before the next join or cap is worked out.
void ZcPenStroker::ComputeJoin(const ZcPen& pen, const ZcPathPoint& v, Sides& s1, Sides& s2) {
    const ZcPointF d1 = s1.a.p2 - s1.a.p1;
    const ZcPointF d2 = s2.a.p2 - s2.a.p1;
    // A negative cross product turns towards side b: side a is then on the outside of the corner.
    const bool outerA = d2.y * d1.x - d2.x * d1.y < 0.0f;
    joinKind_ = (pen.join == ZcJoinRound || pen.join == ZcJoinBevel) ? pen.join : ZcJoinMiter;
    if (joinKind_ == ZcJoinMiter) {
        // A line turning (nearly) back on itself, a meeting the next b, is bevelled: its miter would run off.
        if (!ZcPointsNearlyEqual(s1.a.p2, s2.b.p1, kJoinTolerance)) {
            endWedge_ = 0;
            endMark_ = (v.flags & ZcPathPoint::kKeep) ? -1 : 0;
            ZcPointF x1, x2;
            const bool parallel =
                !ZcIntersectLines(s1.a, s2.a, &x1, 0) || !ZcIntersectLines(s1.b, s2.b, &x2, 0);
            // Straight on: the sides simply run on into the next segment's.
            if (parallel || (ZcPointsNearlyEqual(s1.a.p2, s2.a.p1, kJoinTolerance) &&
                             ZcPointsNearlyEqual(s1.b.p2, s2.b.p1, kJoinTolerance))) {
                s1.a.p2 = s2.a.p1;
                s1.b.p2 = s2.b.p1;
                return;
            }
            // The miter rule: the inner crossing to the outer tip is the miter's length (width over the sine
            // of half the corner angle); up to miterLimit widths the outer sides run on to their crossing,
            // beyond it the corner is bevelled. The inner sides are left to overlap: the pieces are merged,
            // or filled in one colour.
            const ZcPointF gap = x1 - x2;
            // A right-angled corner at width 10 has a gap of 14.1, so a miterLimit of 2 keeps the
            // miter and 1 bevels it.
            if (std::hypot(gap.x, gap.y) <= pen.width * pen.miterLimit) {
                if (outerA)
                    s2.a.p1 = s1.a.p2 = x1;
                else
                    s2.b.p1 = s1.b.p2 = x2;
                return;
            }
        }
        joinKind_ = ZcJoinBevel;
    }
    endWedge_ = -1;
    endMark_ = joinKind_ == ZcJoinBevel ? 1 : 0;
    // The pair is swapped when side b is outside, so that the angle falls from wedge1_ to wedge2_
    // either way. AddArcPoints steps downwards and would otherwise go the long way round.
    wedge1_ = outerA ? s1.a.p2 : s2.b.p1;
    wedge2_ = outerA ? s2.a.p1 : s1.b.p2;
}

void ZcPenStroker::AddJoinWedge(float width, const ZcPathPoint& v, ZcPath& out) {
    if (joinKind_ == ZcJoinRound) {
        AddRoundWedge(width, v, wedge1_, wedge2_, out);
        Add(out, Marked(v, 0));
    } else if (joinKind_ == ZcJoinBevel) {
        Add(out, Marked(v, 1), true);
        Add(out, Marked(wedge1_, 1));
        Add(out, Marked(wedge2_, 1));
    }
}

// At a wedged corner the end line also passes through the vertex, where the wedge starts: the pieces
// meet at a shared point rather than in the middle of an edge.
void ZcPenStroker::AddSegmentPolygon(const Sides& s, const ZcPathPoint& startV, const ZcPathPoint& endV,
                                     ZcPath& out) {
    // Runs along side a and back along side b. The start fields hold what the join or cap at the
    // segment's beginning left, the end fields what the latest one set.
    Add(out, Marked(s.a.p1, startMark_), true);
    Add(out, Marked(s.a.p2, endMark_));
    if (endWedge_) Add(out, Marked(endV, 1));
    Add(out, Marked(s.b.p2, endMark_));
    Add(out, Marked(s.b.p1, startMark_));
    if (startWedge_) Add(out, Marked(startV, 1));
}

void ZcPenStroker::ApplySquareCap(const ZcPen& pen, int32_t atStart, Sides& s) {
    // The end line is passed in opposite directions at the two ends, so that across.a lies beyond
    // the segment at both. A line from (0, 0) to (100, 0) of width 10 then reaches from x = -5 to
    // 105.
    if (pen.cap == ZcCapSquare) {
        // The line across the end, moved out by half the width; both sides are lengthened to it.
        const Sides across =
            atStart ? OffsetSegment(pen.width, s.b.p1, s.a.p1) : OffsetSegment(pen.width, s.a.p2, s.b.p2);
        ZcPointF xa, xb;
        const bool hitA = ZcIntersectLines(s.a, across.a, &xa, 0);
        const bool hitB = ZcIntersectLines(s.b, across.a, &xb, 0);
        ZcPointF& ea = atStart ? s.a.p1 : s.a.p2;
        ZcPointF& eb = atStart ? s.b.p1 : s.b.p2;
        if (hitA) ea = xa;
        if (hitB) eb = xb;
    }
    // Set for flat and round caps too, or the last corner's wedge and mark would carry over to the
    // open end.
    endWedge_ = 0;
    endMark_ = pen.cap == ZcCapRound ? 0 : 1;
}

void ZcPenStroker::AddRoundCap(const ZcPen& pen, const ZcPointF& end, const ZcPointF& from,
                               const ZcPointF& to, ZcPath& out) {
    // The arc turns towards falling angles, so callers pass b then a at the start and a then b at
    // the end to make it bulge outwards.
    if (pen.cap == ZcCapRound) AddRoundWedge(pen.width, end, from, to, out);
}

void ZcPenStroker::AddRoundWedge(float width, const ZcPointF& c, const ZcPointF& a, const ZcPointF& b,
                                 ZcPath& out) {
    const float from = static_cast<float>(std::atan2(a.y - c.y, a.x - c.x) * kRadToDeg);
    const float to = static_cast<float>(std::atan2(b.y - c.y, b.x - c.x) * kRadToDeg);
    // The given points are added as they are, not recomputed from the angles, so the arc ends
    // exactly on the segment's corners.
    Add(out, Marked(a, 0), true);
    AddArcPoints(width, c, from, to, out);
    Add(out, Marked(b, 0));
}

// Adds the points strictly between the angles, stepping down by 12 degrees; the ends are the
// caller's, except for the full circle from 360 to 0. From -90 to 90, end becomes -270 and the
// points run from -102 to -258.
void ZcPenStroker::AddArcPoints(float width, const ZcPointF& c, float start, float end, ZcPath& out) {
    if (!std::isfinite(start) || !std::isfinite(end) || std::fabs(start) > 720.0f || std::fabs(end) > 720.0f)
        return;
    const float r = width * 0.5f;
    if (start == 360.0f && end == 0.0f) Add(out, Marked({c.x + r, c.y}, 0), true);
    while (!(end < start)) end -= 360.0f;
    const int32_t stop = static_cast<int32_t>(end);
    for (int32_t g = static_cast<int32_t>(start) - 12; g > stop; g -= 12) {
        const float gf = static_cast<float>(g);
        Add(out, Marked({c.x + r * ZcCosDeg(gf), c.y + r * ZcSinDeg(gf)}, 0));
    }
}

// A failure stays in status_, so the results waived in StrokeDistinct are not lost: its loop stops
// and its last call here returns 0.
int32_t ZcPenStroker::EmitPieces(int32_t drawing, int32_t mark, ZcPath& out) {
    if (status_ != ZC_OK) return 0;
    if (out.Count() == 0) return -1;
    if (!drawing) {
        status_ = out.MergeOverlapping(mark);
        return status_ == ZC_OK ? -1 : 0;
    }
    for (const ZcPath* s = &out; s && status_ == ZC_OK; s = s->Next())
        for (uint32_t i = 0; i < s->Count() && status_ == ZC_OK; ++i)
            status_ = i == 0 ? pieces_.AppendChained((*s)[i]) : pieces_.Append((*s)[i]);
    // Polygons left in out would be copied again by the next call.
    out.RemoveAll();
    return status_ == ZC_OK ? -1 : 0;
}

int32_t ZcPenStroker::FillPieces(const ZcColor& color) {
    if (pieces_.Count() == 0) return -1;
    // A chain runs head, newest, ..., oldest: linked again in that order it runs in the stroke's.
    ZcPointFList ordered;
    int32_t status = ZC_OK;
    // Polygons added as 1, 2, 3, 4 are read here as 1, 4, 3, 2 and come out as 1, 2, 3, 4.
    for (const ZcPointFList* b = &pieces_; b && status == ZC_OK; b = b->Next())
        for (uint32_t i = 0; i < b->Count() && status == ZC_OK; ++i)
            status = i == 0 ? ordered.AppendChained((*b)[i]) : ordered.Append((*b)[i]);
    pieces_.RemoveAll();
    return status == ZC_OK && driver_ && driver_->DrawPieces(ordered, ZcBrush(color)) ? -1 : 0;
}

int32_t ZcPenStroker::StrokeSolid(const ZcPath& poly, const ZcPen& pen, int32_t closed, int32_t drawing,
                                  ZcPath& out) {
    status_ = ZC_OK;
    // A zero-length segment has no direction to offset along: repeated points are stroked as one.
    bool repeats = false;
    for (uint32_t i = 1; i < poly.Count() && !repeats; ++i) repeats = poly[i].SameXY(poly[i - 1]);
    if (!repeats) return StrokeDistinct(poly, pen, closed, drawing, out);
    ZcPath distinct;
    for (uint32_t i = 0; i < poly.Count(); ++i) {
        if (distinct.AddPoint(poly[i]) != ZC_OK) {
            status_ = ZC_E_NOMEMORY;
            return 0;
        }
    }
    return StrokeDistinct(distinct, pen, closed, drawing, out);
}

int32_t ZcPenStroker::StrokeDistinct(const ZcPath& poly, const ZcPen& pen, int32_t closed, int32_t drawing,
                                     ZcPath& out) {
    // A closing entry that repeats the first is left out for the stroke (the polyline keeps it).
    uint32_t n = poly.Count();
    if (closed && n >= 2 && poly[n - 1].SameXY(poly[0])) --n;
    // Two points enclose nothing, so the line is stroked once with caps instead of there and back.
    if (closed && n == 2) closed = 0;
    if (n < 2) return -1;
    auto at = [&poly, n](uint32_t i) -> const ZcPathPoint& { return poly[i % n]; };
    const float w = pen.width;

    Sides cur = OffsetSegment(w, at(0), at(1));
    ZcPointF closingEndA, closingEndB;
    int32_t closingWedge = 0, closingMark = 0;
    if (!closed) {
        ApplySquareCap(pen, 1, cur);
        AddRoundCap(pen, at(0), cur.b.p1, cur.a.p1, out);
    } else {
        // The closing side is worked out first, because its join with the first side moves the
        // start of cur. Its adjusted end, wedge flag and mark are saved for the last segment
        // below; the corner's wedge itself is added here, once.
        Sides closing = OffsetSegment(w, at(n - 1), at(0));
        ComputeJoin(pen, at(0), closing, cur);
        AddJoinWedge(w, at(0), out);
        closingEndA = closing.a.p2;
        closingEndB = closing.b.p2;
        closingWedge = endWedge_;
        closingMark = endMark_;
    }
    startWedge_ = endWedge_;
    startMark_ = endMark_;

    // With 4 points the loop joins vertices 1 and 2 of an open line, and 1 to 3 of a closed one,
    // whose vertex 0 is joined above.
    const uint32_t last = closed ? n : n - 1;
    for (uint32_t k = 1; k < last && status_ == ZC_OK; ++k) {
        Sides prev = cur;
        cur = OffsetSegment(w, at(k), at(k + 1));
        ComputeJoin(pen, at(k), prev, cur);
        // prev cannot be added earlier, since ComputeJoin may just have moved its end; cur waits
        // for its own end in the same way.
        AddSegmentPolygon(prev, at(k - 1), at(k), out);
        ZcWaive(EmitPieces(drawing, startMark_, out), "drawing goes on past a piece that failed");
        AddJoinWedge(w, at(k), out);
        ZcWaive(EmitPieces(drawing, endMark_, out), "drawing goes on past a piece that failed");
        startWedge_ = endWedge_;
        startMark_ = endMark_;
    }

    if (!closed) {
        ApplySquareCap(pen, 0, cur);
        AddSegmentPolygon(cur, at(n - 2), at(n - 1), out);
        ZcWaive(EmitPieces(drawing, startMark_, out), "drawing goes on past a piece that failed");
        AddRoundCap(pen, at(n - 1), cur.a.p2, cur.b.p2, out);
    } else {
        // The end from OffsetSegment gives way to the one saved at the first corner, so that the
        // outline meets its own start.
        cur.a.p2 = closingEndA;
        cur.b.p2 = closingEndB;
        endWedge_ = closingWedge;
        endMark_ = closingMark;
        AddSegmentPolygon(cur, at(n - 1), at(0), out);
        ZcWaive(EmitPieces(drawing, startMark_, out), "drawing goes on past a piece that failed");
    }
    // Hands on the round end cap, if there is one, and turns status_ into the result.
    return EmitPieces(drawing, endMark_, out);
}
