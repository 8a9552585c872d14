/*
 * Checks the outlines of stroked polylines against coordinates that follow from the path and half
 * the pen's width. Passing 0 as the last argument collects the pieces in an output path, where
 * merged blocks can be counted and measured. Passing -1 draws them into a recorder, which keeps
 * polygons and dots in order of arrival. Success is pinned as exactly -1 and failure as 0.
 */
#include "graphics/render/pen_stroker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphics/geometry/angle.h"

namespace {

ZcStrokeTarget* const kNoTarget = nullptr;  // collecting only: no driver

// Both draw calls answer -1 because non-zero means drawn. DrawPieces is not overridden, so the
// base class hands over each block as a polygon of its own and the size of polygons counts the
// pieces.
struct Recorder : ZcStrokeTarget {
    std::vector<std::vector<ZcPointF>> polygons;
    std::vector<ZcEllipseF> dots;
    int32_t error = 0;
    void SetError(int32_t code) override { error = code; }
    int32_t DrawPolygon(const ZcPointFList& p, const ZcBrush& brush, const ZcPen& pen) override {
        EXPECT_EQ(brush.style, ZcBrushSolid);
        EXPECT_EQ(pen.style, ZcPenNone);
        polygons.emplace_back(p.Points(), p.Points() + p.Count());
        return -1;
    }
    int32_t DrawEllipse(const ZcEllipseF& e, const ZcBrush&, const ZcPen&) override {
        dots.push_back(e);
        return -1;
    }
};

void Fill(ZcPath& p, std::initializer_list<ZcPointF> pts) {
    for (const ZcPointF& q : pts) EXPECT_EQ(p.Append(ZcPathPoint(q)), ZC_OK);
}

ZcPen Pen(int32_t style, float width, int32_t join = ZcJoinMiter, int32_t cap = ZcCapFlat) {
    ZcPen pen(ZcColor(10, 20, 30));
    pen.style = style;
    pen.width = width;
    pen.join = join;
    pen.cap = cap;
    return pen;
}

ZcRectF Extent(const ZcPath& out) {
    ZcRectF r = out.Bounds();
    // Bounds covers one block alone, so the blocks chained through Next are folded in; otherwise
    // pieces that were not merged would be missed.
    for (const ZcPath* s = out.Next(); s; s = s->Next()) {
        r.p1 = {std::fmin(r.p1.x, s->Bounds().p1.x), std::fmin(r.p1.y, s->Bounds().p1.y)};
        r.p2 = {std::fmax(r.p2.x, s->Bounds().p2.x), std::fmax(r.p2.y, s->Bounds().p2.y)};
    }
    return r;
}

TEST(PenStroker, NothingToStroke) {
    Recorder rec;
    ZcPenStroker stroker(&rec);
    ZcPath out;
    ZcPath line;
    Fill(line, {{0, 0}, {100, 0}});
    EXPECT_EQ(stroker.StrokePolylines(&line, ZcPen(), 0, out, 0), -1);
    EXPECT_EQ(stroker.StrokePolylines(nullptr, Pen(1, 20), 0, out, 0), -1);
    ZcPath dot;
    Fill(dot, {{5, 5}});
    EXPECT_EQ(stroker.StrokePolylines(&dot, Pen(1, 20), 0, out, 0), -1);
    EXPECT_EQ(out.Count(), 0u);
}

// A width that is zero, negative or not a number strokes as a solid line of one twip, half a twip
// to each side. The pen asks for style 2, yet a single block comes out, so the dash pattern is
// dropped as well.
TEST(PenStroker, ThinPensDrawOneTwipSolidLines) {
    for (float width : {0.0f, -0.0f, -5.0f, std::nanf("")}) {
        ZcPenStroker stroker(kNoTarget);
        ZcPath out;
        ZcPath line;
        Fill(line, {{0, 0}, {100, 0}});
        ASSERT_EQ(stroker.StrokePolylines(&line, Pen(2, width), 0, out, 0), -1) << width;
        EXPECT_EQ(out.CountBlocks(), 1) << width;
        EXPECT_FLOAT_EQ(out.Bounds().p1.y, -0.5f);
        EXPECT_FLOAT_EQ(out.Bounds().p2.y, 0.5f);
        EXPECT_FLOAT_EQ(out.Bounds().p2.x, 100);
    }
}

TEST(PenStroker, RightAngleMiter) {
    ZcPenStroker stroker(kNoTarget);
    ZcPath out;
    ZcPath line;
    Fill(line, {{0, 0}, {100, 0}, {100, 100}});
    ASSERT_EQ(stroker.StrokePolyline(line, Pen(1, 20), 0, out, 0), -1);
    EXPECT_EQ(out.CountBlocks(), 1);
    EXPECT_GE(out.IndexOf({110, -10}), 0);  // the miter point, 10 twips out on both axes
    EXPECT_GE(out.IndexOf({90, 10}), 0);
    // The first segment's inner side would end at (100, 10) without a join. Finding that point
    // would mean the inner corner was not cut back to (90, 10).
    EXPECT_LT(out.IndexOf({100, 10}), 0);
    EXPECT_EQ(out.ContainsPoint({105, 50}, 1), -1);
    EXPECT_EQ(out.ContainsPoint({50, 5}, 1), -1);
    EXPECT_EQ(out.ContainsPoint({50, 50}, 1), 0);
}

TEST(PenStroker, SharpAngleFallsBackToBevel) {
    const float a = 10.0f * static_cast<float>(M_PI) / 180.0f;
    ZcPath line;
    Fill(line, {{0, 0}, {100, 0}, {100 - 100 * std::cos(a), 100 * std::sin(a)}});
    ZcPenStroker stroker(kNoTarget);
    ZcPath out;
    ASSERT_EQ(stroker.StrokePolyline(line, Pen(1, 20), 0, out, 0), -1);
    // A miter would reach about 114 twips past the vertex; the bevel stays within half the width.
    EXPECT_LE(Extent(out).p2.x, 110.01f);
    // The second segment's outer side starts 10 twips from the vertex at a right angle to its
    // direction, at about (101.7, 9.8), so even a bevel passes x = 101.
    EXPECT_GT(Extent(out).p2.x, 101.0f);
    ZcPen generous = Pen(1, 20);
    // The miter of this 10 degree angle runs 10 / sin(5°), about 114.7 twips, from the vertex,
    // which is 11.5 half widths. A limit of 20 admits it, and the outline reaches an x of about
    // 214.
    generous.miterLimit = 20;
    ZcPath mitered;
    ASSERT_EQ(stroker.StrokePolyline(line, generous, 0, mitered, 0), -1);
    EXPECT_GT(Extent(mitered).p2.x, 200.0f);
}

TEST(PenStroker, RoundCapPoints) {
    Recorder rec;
    ZcPenStroker stroker(&rec);
    ZcPath out;
    ZcPath line;
    Fill(line, {{0, 0}, {100, 0}});
    ASSERT_EQ(stroker.StrokePolyline(line, Pen(1, 20, ZcJoinMiter, ZcCapRound), 0, out, -1), -1);
    ASSERT_EQ(rec.polygons.size(), 3u);  // start cap, segment, end cap
    const std::vector<ZcPointF>& cap = rec.polygons.back();
    // The half circle is stepped by 12 degrees: 180 / 12 is 15 steps, hence 16 points. The first
    // and last lie on the segment's sides at 90 and -90 degrees, and the 14 between run from 78
    // down to -78.
    ASSERT_EQ(cap.size(), 16u);
    EXPECT_FLOAT_EQ(cap[0].y, 10);
    EXPECT_FLOAT_EQ(cap[15].y, -10);
    for (int i = 1; i <= 14; ++i) {
        const float want = 78.0f - 12.0f * static_cast<float>(i - 1);
        EXPECT_FLOAT_EQ(cap[i].x, 100 + 10 * ZcCosDeg(want)) << i;
        EXPECT_FLOAT_EQ(cap[i].y, 10 * ZcSinDeg(want)) << i;
    }
    EXPECT_EQ(out.Count(), 0u);  // drawing mode keeps nothing
}

TEST(PenStroker, DotsAndOneTwipDashes) {
    Recorder rec;
    ZcPenStroker stroker(&rec);
    ZcPath out;
    ZcPath line;
    Fill(line, {{0, 0}, {100, 0}});
    ASSERT_EQ(stroker.StrokePolyline(line, Pen(3, 10), 0, out, -1), -1);
    ASSERT_EQ(rec.dots.size(), 6u);  // every 2 widths, the dots having no length of their own
    for (size_t i = 0; i < rec.dots.size(); ++i) {
        EXPECT_FLOAT_EQ(rec.dots[i].centre.x, 20.0f * static_cast<float>(i));
        EXPECT_FLOAT_EQ(rec.dots[i].radii.x, 5);
    }
    Recorder capped;
    ZcPenStroker s2(&capped);
    ASSERT_EQ(s2.StrokePolyline(line, Pen(6, 10, ZcJoinMiter, ZcCapRound), 0, out, -1), -1);
    // Dashes of one twip every 21 twips, each a segment between two round caps.
    ASSERT_EQ(capped.polygons.size(), 15u);
    // Dashes start at 0, 21, 42, 63 and 84; the next, at 105, would lie past the end. Each gives a
    // cap, a segment and a cap, so the segment of dash n, counted from 0, is at index 3n + 1.
    EXPECT_FLOAT_EQ(capped.polygons[1][0].x, 0);
    EXPECT_FLOAT_EQ(capped.polygons[1][1].x, 1);
    EXPECT_FLOAT_EQ(capped.polygons[4][0].x, 21);
    // Collected, the dashes stay apart.
    ZcPath collected;
    ZcPenStroker s3(kNoTarget);
    ASSERT_EQ(s3.StrokePolyline(line, Pen(2, 10), 0, collected, 0), -1);
    EXPECT_EQ(collected.CountBlocks(), 3);  // dashes of 30 twips with gaps of 10
}

TEST(PenStroker, ClosedSquare) {
    ZcPath square;
    Fill(square, {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}});
    Recorder rec;
    ZcPenStroker stroker(&rec);
    ZcPath out;
    ASSERT_EQ(stroker.StrokePolyline(square, Pen(1, 20), -1, out, -1), -1);
    EXPECT_EQ(square.Count(), 5u);
    // The last point repeats the first although closed is set as well. A zero-length closing
    // segment would show up as a fifth polygon, and a corner that was not mitered as a wedge of
    // its own.
    EXPECT_EQ(rec.polygons.size(), 4u);  // four segments, mitered at all four corners
    float lo = 1e9f, hi = -1e9f;
    for (const auto& poly : rec.polygons)
        for (const ZcPointF& p : poly) lo = std::fmin(lo, p.x), hi = std::fmax(hi, p.x);
    EXPECT_FLOAT_EQ(lo, -10);
    EXPECT_FLOAT_EQ(hi, 110);
    ZcPath collected;
    ASSERT_EQ(stroker.StrokePolyline(square, Pen(1, 20, ZcJoinRound), -1, collected, 0), -1);
    EXPECT_FLOAT_EQ(Extent(collected).p2.y, 110);
}

// At this width dash and gap lengths are raised to 0.25 twips. A million twips would need about
// two million dashes, far over kMaxDashPieces, so the call gives up with an error; 10 twips need
// only about 20.
TEST(PenStroker, TinyDashesEnd) {
    Recorder rec;
    ZcPenStroker stroker(&rec);
    ZcPath out;
    ZcPath line;
    Fill(line, {{0, 0}, {1e6f, 0}});
    EXPECT_EQ(stroker.StrokePolyline(line, Pen(2, 1e-20f), 0, out, 0), 0);
    EXPECT_EQ(rec.error, ZC_E_NOMEMORY);
    // A short line with a tiny width still gets its dashes.
    Recorder ok;
    ZcPenStroker s2(&ok);
    ZcPath out2;
    ZcPath shortLine;
    Fill(shortLine, {{0, 0}, {10, 0}});
    EXPECT_EQ(s2.StrokePolyline(shortLine, Pen(2, 1e-20f), 0, out2, -1), -1);
    EXPECT_GT(ok.polygons.size(), 5u);
    EXPECT_EQ(ok.error, 0);
}

// A segment between equal points has no direction to offset from, so repeats have to vanish before
// stroking. The cases put them at the start, in the middle and at the end under differing joins
// and caps, and expect the same points as the plain path gives.
TEST(PenStroker, RepeatedPointsStrokeAsOne) {
    struct Case {
        std::initializer_list<ZcPointF> repeated, plain;
        int32_t join, cap;
    } cases[] = {
        {{{0, 0}, {0, 0}, {100, 0}}, {{0, 0}, {100, 0}}, ZcJoinMiter, ZcCapFlat},
        {{{0, 0}, {100, 0}, {100, 0}, {100, 100}}, {{0, 0}, {100, 0}, {100, 100}}, ZcJoinMiter, ZcCapSquare},
        {{{0, 0}, {100, 0}, {100, 0}, {100, 0}, {100, 100}},
         {{0, 0}, {100, 0}, {100, 100}},
         ZcJoinRound,
         ZcCapRound},
        {{{0, 0}, {100, 50}, {100, 50}}, {{0, 0}, {100, 50}}, ZcJoinBevel, ZcCapFlat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.repeated.size());
        ZcPath repeated, plain, a, b;
        Fill(repeated, c.repeated);
        Fill(plain, c.plain);
        ZcPenStroker stroker(kNoTarget);
        ASSERT_EQ(stroker.StrokePolyline(repeated, Pen(1, 20, c.join, c.cap), 0, a, 0), -1);
        ASSERT_EQ(stroker.StrokePolyline(plain, Pen(1, 20, c.join, c.cap), 0, b, 0), -1);
        std::vector<ZcPointF> pa, pb;
        for (const ZcPath* s = &a; s; s = s->Next())
            for (uint32_t i = 0; i < s->Count(); ++i) pa.push_back((*s)[i]);
        for (const ZcPath* s = &b; s; s = s->Next())
            for (uint32_t i = 0; i < s->Count(); ++i) pb.push_back((*s)[i]);
        ASSERT_EQ(pa.size(), pb.size());
        for (size_t i = 0; i < pa.size(); ++i) {
            ASSERT_TRUE(std::isfinite(pa[i].x) && std::isfinite(pa[i].y)) << i;
            EXPECT_FLOAT_EQ(pa[i].x, pb[i].x) << i;
            EXPECT_FLOAT_EQ(pa[i].y, pb[i].y) << i;
        }
    }
    // A polyline of one point repeated has no segment to stroke.
    ZcPath dot, out;
    Fill(dot, {{5, 5}, {5, 5}, {5, 5}});
    ZcPenStroker stroker(kNoTarget);
    EXPECT_EQ(stroker.StrokePolyline(dot, Pen(1, 20), 0, out, 0), -1);
    EXPECT_EQ(out.Count(), 0u);
}

}  // namespace
