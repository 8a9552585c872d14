// Glyph outlines in the native layout, the cubic conversion and the kern table reader.
#include "platform/fonts/glyph_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/fonts/font_test_support_p.h"
#include "platform/fonts/kern_table.h"

namespace pl::fonts::testing {
namespace {

// MAT2 entries are FIXED values with the fraction first, so {0, 1} is 1.0.
const MAT2 kIdentity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};

double Fx(const FIXED& f) {
    return f.value + f.fract / 65536.0;
}

// One record of the buffer with its 16.16 points turned into doubles; whole coordinates stay
// exact, so tests compare them for equality.
struct Curve {
    WORD type;
    std::vector<std::pair<double, double>> points;
};
struct Contour {
    std::pair<double, double> start;
    std::vector<Curve> curves;
};

// Walks a native buffer the way its consumers do, checking every size against the bytes present.
std::vector<Contour> Parse(const std::vector<uint8_t>& buf) {
    std::vector<Contour> out;
    std::size_t at = 0;
    while (at < buf.size()) {
        TTPOLYGONHEADER h;
        EXPECT_LE(at + sizeof h, buf.size());
        // EXPECT_LE only records the failure, so the loop needs its own exit before the copy.
        if (at + sizeof h > buf.size()) break;
        std::memcpy(&h, buf.data() + at, sizeof h);
        EXPECT_EQ(h.dwType, static_cast<DWORD>(TT_POLYGON_TYPE));
        EXPECT_LE(at + h.cb, buf.size());
        // A cb smaller than the header would leave the next step inside this same header, and 0
        // would loop forever.
        if (h.cb < sizeof h || at + h.cb > buf.size()) break;
        Contour c{{Fx(h.pfxStart.x), Fx(h.pfxStart.y)}, {}};
        std::size_t p = at + sizeof h;
        while (p < at + h.cb) {
            WORD head[2];
            std::memcpy(head, buf.data() + p, sizeof head);
            Curve curve{head[0], {}};
            for (WORD k = 0; k < head[1]; ++k) {
                POINTFX fx;
                std::memcpy(&fx, buf.data() + p + 4 + 8 * k, sizeof fx);
                curve.points.emplace_back(Fx(fx.x), Fx(fx.y));
            }
            p += 4 + 8 * std::size_t(head[1]);
            c.curves.push_back(curve);
        }
        // The records must fill the contour exactly; a wrong point count or cb shows up as p
        // landing past its end.
        EXPECT_EQ(p, at + h.cb);
        out.push_back(c);
        at += h.cb;
    }
    return out;
}

// Follows the two-call pattern: a null buffer asks for the size, then a buffer of exactly that
// size is filled and must report it again. An empty glyph skips the second call, and an error
// returns no bytes instead of sizing a vector with GDI_ERROR.
std::vector<uint8_t> Native(HDC dc, UINT ch, GLYPHMETRICS& gm, const MAT2& m = kIdentity) {
    const DWORD size = GetGlyphOutlineA(dc, ch, GGO_NATIVE, &gm, 0, nullptr, &m);
    EXPECT_NE(size, GDI_ERROR);
    if (size == GDI_ERROR) return {};
    std::vector<uint8_t> buf(size);
    if (size > 0) {
        EXPECT_EQ(GetGlyphOutlineA(dc, ch, GGO_NATIVE, &gm, size, buf.data(), &m), size);
    }
    return buf;
}

using P = std::pair<double, double>;

// The first contour is a line, a conic and a line, the second lines alone. At height -1000 one
// font unit is one logical unit, so the expected numbers are the design's own.
TEST(GlyphOutline, KnownQuadraticGlyphInDesignUnits) {
    AddFixtureFaces();
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), Logical("ZcTest Regular Only", -1000));
    GLYPHMETRICS gm{};
    const std::vector<Contour> contours = Parse(Native(canvas.dc(), 'A', gm));
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_EQ(contours[0].start, P(100, 0));
    ASSERT_EQ(contours[0].curves.size(), 3u);
    EXPECT_EQ(contours[0].curves[0].type, TT_PRIM_LINE);
    EXPECT_EQ(contours[0].curves[0].points, (std::vector<P>{{500, 700}}));
    EXPECT_EQ(contours[0].curves[1].type, TT_PRIM_QSPLINE);
    EXPECT_EQ(contours[0].curves[1].points, (std::vector<P>{{900, 350}, {800, 0}}));
    EXPECT_EQ(contours[0].curves[2].points, (std::vector<P>{{100, 0}}));
    EXPECT_EQ(contours[1].start, P(400, 200));
    ASSERT_EQ(contours[1].curves.size(), 1u);  // consecutive lines share a record
    EXPECT_EQ(contours[1].curves[0].points, (std::vector<P>{{600, 200}, {500, 450}, {400, 200}}));
    EXPECT_EQ(gm.gmptGlyphOrigin.x, 100);
    EXPECT_EQ(gm.gmptGlyphOrigin.y, 700);
    // Control points count towards the box: the curve itself reaches only x 820, but its control
    // at 900 gives 900 - 100 = 800.
    EXPECT_EQ(gm.gmBlackBoxX, 800u);
    EXPECT_EQ(gm.gmBlackBoxY, 700u);
    EXPECT_EQ(gm.gmCellIncX, 1000);
    EXPECT_EQ(gm.gmCellIncY, 0);
}

// The second request of a glyph answers what the first did, whatever the caller did with its copy, and
// another size or matrix its own outline.
TEST(GlyphOutline, RepeatedRequestsAnswerTheSameOutline) {
    AddFixtureFaces();
    TestCanvas canvas;
    GLYPHMETRICS first{}, again{}, scaled{};
    std::vector<uint8_t> bytes;
    {
        ScopedFont font(canvas.dc(), Logical("ZcTest Regular Only", -1000));
        bytes = Native(canvas.dc(), 'A', first);
        // Same font, character and identity matrix, so this answer comes from the font's outline
        // cache.
        std::vector<uint8_t> copy = Native(canvas.dc(), 'A', again);
        EXPECT_EQ(copy, bytes);
        EXPECT_EQ(std::memcmp(&again, &first, sizeof first), 0);
        // Overwrites the caller's copy to show that the kept bytes are separate from it.
        std::fill(copy.begin(), copy.end(), 0);
        EXPECT_EQ(Native(canvas.dc(), 'A', again), bytes);
        // A matrix other than the identity goes past the cache, so the stored bytes must not come
        // back for it.
        const MAT2 twice_x{{0, 2}, {0, 0}, {0, 0}, {0, 1}};
        EXPECT_NE(Native(canvas.dc(), 'A', scaled, twice_x), bytes);
    }
    ScopedFont smaller(canvas.dc(), Logical("ZcTest Regular Only", -500));
    EXPECT_NE(Native(canvas.dc(), 'A', scaled), bytes);
    EXPECT_EQ(scaled.gmCellIncX, 500);
}

// Height -500 halves both axes and the matrix then doubles x alone: (500, 700) becomes (250, 350),
// then (500, 350). The advance goes from 1000 to 500 and back to 1000.
TEST(GlyphOutline, ScalesWithTheHeightAndTheMatrix) {
    AddFixtureFaces();
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), Logical("ZcTest Regular Only", -500));
    GLYPHMETRICS gm{};
    const MAT2 twice_x{{0, 2}, {0, 0}, {0, 0}, {0, 1}};
    const std::vector<Contour> contours = Parse(Native(canvas.dc(), 'A', gm, twice_x));
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_EQ(contours[0].start, P(100, 0));
    EXPECT_EQ(contours[0].curves[0].points[0], P(500, 350));
    EXPECT_EQ(gm.gmCellIncX, 1000);
}

TEST(GlyphOutline, LiberationGlyphAndSpace) {
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), Logical("Arial", -2048));
    GLYPHMETRICS gm{};
    const std::vector<Contour> contours = Parse(Native(canvas.dc(), 'o', gm));
    ASSERT_EQ(contours.size(), 2u);  // the outer ring and the counter
    EXPECT_EQ(contours[0].start, P(1053, 542));
    ASSERT_EQ(contours[0].curves.size(), 4u);
    EXPECT_EQ(contours[0].curves[0].type, TT_PRIM_QSPLINE);
    // Three points make two joined splines: control, control, end. The on-curve point between them
    // was dropped as the midpoint of the controls.
    EXPECT_EQ(contours[0].curves[0].points.size(), 3u);
    EXPECT_EQ(contours[0].curves[0].points[0], P(1053, 258));
    EXPECT_EQ(contours[1].start, P(864, 542));
    EXPECT_EQ(contours[1].curves.size(), 3u);
    for (const Contour& c : contours) {
        ASSERT_FALSE(c.curves.empty());
        bool spline = false;
        for (const Curve& curve : c.curves) {
            spline = spline || curve.type == TT_PRIM_QSPLINE;
            if (curve.type == TT_PRIM_QSPLINE) {
                EXPECT_GE(curve.points.size(), 2u);
            }
        }
        EXPECT_TRUE(spline);
        // Every contour is closed: it ends where it started.
        EXPECT_EQ(c.curves.back().points.back(), c.start);
    }
    // A second route to the same numbers: A is the left edge, B the box width, and A + B + C the
    // advance.
    ABC abc{};
    ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 'o', 'o', &abc));
    EXPECT_EQ(gm.gmptGlyphOrigin.x, abc.abcA);
    EXPECT_EQ(gm.gmBlackBoxX, abc.abcB);
    EXPECT_EQ(gm.gmCellIncX, abc.abcA + static_cast<int>(abc.abcB) + abc.abcC);

    // The space has no outline: size 0, and its metrics carry its advance.
    GLYPHMETRICS space{};
    EXPECT_EQ(GetGlyphOutlineA(canvas.dc(), ' ', GGO_NATIVE, &space, 0, nullptr, &kIdentity), 0u);
    EXPECT_EQ(space.gmBlackBoxX, 0u);
    EXPECT_EQ(space.gmCellIncX, 569);
}

// The refusals below pass a buffer of the full size, except the one that tests the size, so a
// single bad argument causes each error.
TEST(GlyphOutline, MetricsQueriesAndRefusals) {
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), Logical("Arial", -2048));
    GLYPHMETRICS metrics{}, native{};
    EXPECT_NE(GetGlyphOutlineA(canvas.dc(), 'A', GGO_METRICS, &metrics, 0, nullptr, &kIdentity), GDI_ERROR);
    const DWORD size = GetGlyphOutlineA(canvas.dc(), 'A', GGO_NATIVE, &native, 0, nullptr, &kIdentity);
    ASSERT_NE(size, GDI_ERROR);
    ASSERT_GT(size, sizeof(TTPOLYGONHEADER));
    EXPECT_EQ(std::memcmp(&metrics, &native, sizeof metrics), 0);
    EXPECT_EQ(metrics.gmCellIncX, 1366);
    std::vector<uint8_t> buf(size);
    EXPECT_EQ(GetGlyphOutlineA(canvas.dc(), 'A', GGO_NATIVE, &native, size - 1, buf.data(), &kIdentity),
              GDI_ERROR);
    EXPECT_EQ(GetGlyphOutlineA(canvas.dc(), 'A', GGO_NATIVE, &native, size, buf.data(), nullptr), GDI_ERROR);
    EXPECT_EQ(GetGlyphOutlineA(canvas.dc(), 'A', GGO_NATIVE, nullptr, size, buf.data(), &kIdentity),
              GDI_ERROR);
    EXPECT_EQ(GetGlyphOutlineA(canvas.dc(), 'A', 1 /* bitmap */, &native, size, buf.data(), &kIdentity),
              GDI_ERROR);
}

// A point of the cubic at t.
P CubicAt(const PointD (&c)[4], double t) {
    const double u = 1 - t;
    return {u * u * u * c[0].x + 3 * u * u * t * c[1].x + 3 * u * t * t * c[2].x + t * t * t * c[3].x,
            u * u * u * c[0].y + 3 * u * u * t * c[1].y + 3 * u * t * t * c[2].y + t * t * t * c[3].y};
}

// t is the foot of the perpendicular as a fraction of a..b, clamped so that a point beyond an end
// measures to that end. When a equals b, t is 0, which avoids dividing by zero.
double SegmentDistance(P p, P a, P b) {
    const double dx = b.first - a.first, dy = b.second - a.second, len = dx * dx + dy * dy;
    const double t =
        len > 0 ? std::clamp(((p.first - a.first) * dx + (p.second - a.second) * dy) / len, 0.0, 1.0) : 0;
    return std::hypot(p.first - (a.first + t * dx), p.second - (a.second + t * dy));
}

// The largest distance from points of the quadratic pieces to the cubic (a fine polyline of it).
double Deviation(const PointD (&c)[4], PointD start, const std::vector<PointD>& pieces) {
    std::vector<P> cubic;
    // Short chords stand in for the cubic. On the S bend used below, 2000 of them stay within
    // 0.001 of the true curve, little beside a limit of 0.1.
    for (int i = 0; i <= 2000; ++i) cubic.push_back(CubicAt(c, i / 2000.0));
    double worst = 0;
    // The list holds no start points: each quadratic begins where the one before it ended.
    PointD from = start;
    for (std::size_t i = 0; i + 1 < pieces.size(); i += 2) {
        for (int k = 0; k <= 20; ++k) {
            const double t = k / 20.0, u = 1 - t;
            const P q{u * u * from.x + 2 * u * t * pieces[i].x + t * t * pieces[i + 1].x,
                      u * u * from.y + 2 * u * t * pieces[i].y + t * t * pieces[i + 1].y};
            double best = 1e18;
            for (std::size_t j = 0; j + 1 < cubic.size(); ++j)
                best = std::min(best, SegmentDistance(q, cubic[j], cubic[j + 1]));
            worst = std::max(worst, best);
        }
        from = pieces[i + 1];
    }
    // Measured one way only, from the pieces to the cubic, so pieces that stop early would still
    // pass; the tests check the last end point separately.
    return worst;
}

// By the converter's formula these cases take 7, 15 and 1 pieces. For the first, the vector p3 - 3
// p2 + 3 p1 - p0 is (0, 500), so err is about 24, the ratio 241 and its cube root 6.2, rounded up.
TEST(GlyphOutline, CubicsBecomeQuadraticsWithinTolerance) {
    const PointD cases[][4] = {
        {{500, 700}, {800, 700}, {900, 300}, {800, 0}},
        {{0, 0}, {0, 1000}, {1000, -1000}, {1000, 0}},  // an S bend
        {{0, 0}, {100, 0}, {200, 0}, {300, 0}},         // a straight line
    };
    for (const auto& c : cases) {
        std::vector<PointD> pieces;
        CubicToQuadratics(c[0], c[1], c[2], c[3], 0.1, pieces);
        ASSERT_GE(pieces.size(), 2u);
        // Equal, not merely near: the last piece takes p3 itself instead of evaluating the curve
        // at 1.
        EXPECT_EQ(pieces.back().x, c[3].x);
        EXPECT_EQ(pieces.back().y, c[3].y);
        EXPECT_LT(Deviation(c, c[0], pieces), 0.1);
    }
}

TEST(GlyphOutline, CubicFaceGivesQuadraticRecords) {
    AddFixtureFaces();
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), Logical("ZcTest Cubic", -1000));
    // Confirms that the fixture face was selected, as the outline checks below would mean nothing
    // for a substitute.
    ASSERT_EQ(font.Face(), "ZcTest Cubic");
    GLYPHMETRICS gm{};
    const std::vector<Contour> contours = Parse(Native(canvas.dc(), 'A', gm));
    ASSERT_EQ(contours.size(), 1u);
    const Contour& c = contours[0];
    EXPECT_EQ(c.start, P(100, 0));
    ASSERT_GE(c.curves.size(), 3u);
    EXPECT_EQ(c.curves.front().points, (std::vector<P>{{500, 700}}));
    EXPECT_EQ(c.curves.back().points, (std::vector<P>{{100, 0}}));
    std::vector<PointD> pieces;
    // Between the two lines each record is one piece of control and end, so joining their points
    // rebuilds the list that Deviation expects.
    for (std::size_t i = 1; i + 1 < c.curves.size(); ++i) {
        EXPECT_EQ(c.curves[i].type, TT_PRIM_QSPLINE);
        for (const P& p : c.curves[i].points) pieces.push_back(PointD{p.first, p.second});
    }
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.back().x, 800);
    EXPECT_EQ(pieces.back().y, 0);
    const PointD cubic[4] = {{500, 700}, {800, 700}, {900, 300}, {800, 0}};
    // The points were rounded to 16.16 on the way, by at most 1/131072 per coordinate, so 0.2
    // leaves room above the converter's 0.1.
    EXPECT_LT(Deviation(cubic, cubic[0], pieces), 0.2);
}

// Splits each value into two bytes, high byte first, the order the kern table is read in. Negative
// amounts keep their low 16 bits, so -30 becomes FF E2.
std::vector<uint8_t> Bytes(std::initializer_list<int> words16) {
    std::vector<uint8_t> out;
    for (int w : words16) {
        out.push_back(static_cast<uint8_t>((w >> 8) & 0xFF));
        out.push_back(static_cast<uint8_t>(w & 0xFF));
    }
    return out;
}

// Pairs are expected in order of (left, right), because the parser gathers them in a map: (5, 7)
// is stored first and comes out second. In version 0 coverage, 1 is horizontal, 2 minimum, 4
// cross-stream and 8 override, so 0x0005 and 0x0003 are skipped, while 0x0009 turns 100 into 7,
// not 107. A table whose subtables are all skipped still parses as true.
TEST(KernTable, ReadsFormatZeroSubtables) {
    const struct {
        const char* name;
        std::vector<uint8_t> table;
        bool ok;
        std::vector<GlyphKernPair> pairs;
    } cases[] = {
        {"version 0 header",
         Bytes({0, 1, 0, 6 + 8 + 12, 0x0001, 2, 12, 1, 0, /*pairs*/ 5, 7, -30 & 0xFFFF, 3, 4, 20}),
         true,
         {{3, 4, 20}, {5, 7, -30}}},
        {"version 1 header",
         Bytes({1, 0, 0, 1, /*length*/ 0, 8 + 8 + 6, 0x0000, 0, /*body*/ 1, 6, 0, 0, 9, 9, -5 & 0xFFFF}),
         true,
         {{9, 9, -5}}},
        {"cross-stream and minimum subtables are skipped",
         Bytes({0, 2, 0, 20, 0x0005, 1, 6, 0, 0, 1, 2, 100, 0, 20, 0x0003, 1, 6, 0, 0, 1, 2, 50}),
         true,
         {}},
        {"override replaces the sum",
         Bytes({0, 2, 0, 20, 0x0001, 1, 6, 0, 0, 1, 2, 100, 0, 20, 0x0009, 1, 6, 0, 0, 1, 2, 7}),
         true,
         {{1, 2, 7}}},
        {"pair count beyond the bytes keeps the pairs present",
         Bytes({0, 1, 0, 6 + 8 + 6, 0x0001, 500, 6, 0, 0, 1, 2, 9}),
         true,
         {{1, 2, 9}}},
        {"not a kern table", Bytes({7, 0, 0, 0}), false, {}},
        {"too short", Bytes({0}), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GlyphKernPair> pairs;
        EXPECT_EQ(ParseKernTable(c.table.data(), c.table.size(), pairs), c.ok);
        ASSERT_EQ(pairs.size(), c.pairs.size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            EXPECT_EQ(pairs[i].left, c.pairs[i].left);
            EXPECT_EQ(pairs[i].right, c.pairs[i].right);
            EXPECT_EQ(pairs[i].amount, c.pairs[i].amount);
        }
    }
}

// Covers the path from the face's own table to the GDI call: a count query without an array, then
// a call that fills one pair.
TEST(KernTable, FixtureFacePairReachesTheCaller) {
    AddFixtureFaces();
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), Logical("ZcTest Regular Only", -2000));
    KERNINGPAIR pair{};
    ASSERT_EQ(GetKerningPairsA(canvas.dc(), 0, nullptr), 1u);
    ASSERT_EQ(GetKerningPairsA(canvas.dc(), 1, &pair), 1u);
    EXPECT_EQ(pair.wFirst, 'A');
    EXPECT_EQ(pair.wSecond, 'A');
    EXPECT_EQ(pair.iKernAmount, -100);
}

}  // namespace
}  // namespace pl::fonts::testing
