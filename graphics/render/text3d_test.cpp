// Text drawn as glyph outlines: the text's frame from its alignment and angle, character layout with
// kerning, curve flattening and the strikeout and underline bands.
#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/render/render_driver.h"

namespace {

using zc_test::DrawCall;
using zc_test::FakeContour;
using zc_test::FakeCurve;
using zc_test::FakeGlyph;
using zc_test::FakeTextDriver;
using zc_test::RecordingDisplayDriver;
using zc_test::SquareGlyph;

// A flat chart whose device mapping is the identity, drawing every text as outlines.
struct OutlineText {
    // The driver is given pointers to the two fakes, so they are declared before it: they are
    // built first and destroyed last.
    FakeTextDriver text;
    RecordingDisplayDriver target;
    ZcRenderDriver driver{&text, &target};

    OutlineText() {
        // A nonzero flag keeps DrawText off its face-on text branch, so each character arrives as
        // an outline.
        driver.SetTextMeasureFlag(1);
        text.glyphs.emplace('A', SquareGlyph(100));
        text.glyphs.emplace('V', SquareGlyph(100));
        text.glyphs.emplace(' ', FakeGlyph({}, 0, 40, 0));
    }
    // Hands over what was recorded since the last call, bands included, so a test can draw again
    // and look only at the new calls.
    std::vector<DrawCall> Glyphs() { return target.Take(); }
};

// Leftmost x over all blocks of a call, used as the position of a glyph. The first block must hold
// a point, or at() throws.
float MinX(const DrawCall& c) {
    float m = c.blocks.at(0).at(0).x;
    for (const auto& b : c.blocks)
        for (const ZcPointF& p : b) m = std::min(m, p.x);
    return m;
}

// At t = 0.5 the curve gives x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 1 = 0.5, and at t = 1 it
// reaches the end point. Two steps give two points, as the start is left to the caller. The 2D
// overload must agree.
TEST(Text3D, QuadraticCurvesAppendTheStepsAfterTheStart) {
    OutlineText t;
    ZcPoint3DList l3;
    EXPECT_EQ(t.driver.AddQuadraticCurve(l3, {0, 0, 0}, {1, 1, 0}, {2, 0, 0}, 2), -1);
    ASSERT_EQ(l3.Count(), 2u);
    EXPECT_FLOAT_EQ(l3[0].x, 1.0f);
    EXPECT_FLOAT_EQ(l3[0].y, 0.5f);
    EXPECT_FLOAT_EQ(l3[1].x, 2.0f);
    EXPECT_NEAR(l3[1].y, 0.0f, 1e-6);
    ZcPointFList l2;
    EXPECT_EQ(t.driver.AddQuadraticCurve(l2, {0, 0}, {1, 1}, {2, 0}, 2), -1);
    ASSERT_EQ(l2.Count(), 2u);
    EXPECT_FLOAT_EQ(l2[0].y, 0.5f);
}

// The first point of the square lies at the frame's origin, so it shows the shift directly. With
// width 1000, 0x11 gives -1000 / 2 = -500 across and the descent, 60, up. 0x03 and 0x90 set two
// bits of one group: centre wins over the full width, and bottom wins over the ascent.
TEST(Text3D, AlignmentPlacesTheFrameOrigin) {
    struct Case {
        int32_t align;
        ZcPointF origin;  // relative to the anchor
    } cases[] = {
        {0x00, {0, 0}},    {0x11, {-500, 60}}, {0x02, {-1000, 0}}, {0x03, {-500, 0}},
        {0x20, {0, -400}}, {0x40, {0, -800}},  {0x80, {0, -900}},  {0x90, {0, 60}},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps recorded calls and metrics from carrying over.
        OutlineText t;
        t.text.width = 1000;
        t.text.metrics = {900, 800, 60, 960, 0};
        EXPECT_NE(t.driver.DrawText("A", {2000, 3000}, c.align, 0), 0);
        const auto calls = t.Glyphs();
        ASSERT_EQ(calls.size(), 1u) << c.align;
        EXPECT_FLOAT_EQ(calls[0].blocks[0][0].x, 2000 + c.origin.x) << c.align;
        EXPECT_FLOAT_EQ(calls[0].blocks[0][0].y, 3000 + c.origin.y) << c.align;
    }
}

// The point (100, 0) is scaled by 2 to (200, 0), turned by 90 degrees to (0, 200) and moved by the
// anchor to (50, 260). A wrong sign of the angle would put it at y = -140.
TEST(Text3D, TurnedTextRunsCounterClockwise) {
    OutlineText t;
    // The fixture has already stored an 'A', and emplace does not replace an existing key, so the
    // old glyph has to go first.
    t.text.glyphs.erase('A');
    t.text.glyphs.emplace(
        'A', FakeGlyph({FakeContour({0, 0}, {FakeCurve(ZcGlyphCurveLine, {{100, 0}})})}, 0, 100, 0));
    t.text.scale = 2.0f;
    EXPECT_NE(t.driver.DrawText("A", {50, 60}, 0, 90), 0);
    const auto calls = t.Glyphs();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].blocks[0].size(), 2u);
    EXPECT_NEAR(calls[0].blocks[0][1].x, 50, 1e-3);
    EXPECT_NEAR(calls[0].blocks[0][1].y, 260, 1e-3);
    // The frame DrawText pushed must be gone again, or later drawing would inherit its turn and
    // scale.
    EXPECT_EQ(t.driver.TopFrame(), nullptr);
}

TEST(Text3D, KerningAndSpacesMoveTheNextCharacter) {
    OutlineText t;
    static_cast<void>(t.driver.DrawText("AV", {0, 0}, 0, 0));
    auto calls = t.Glyphs();
    ASSERT_EQ(calls.size(), 2u);
    const float plain = MinX(calls[1]);
    EXPECT_FLOAT_EQ(plain, 100);

    // Kerning larger than the advance is allowed: V starts at 100 - 150 = -50, left of the A, so
    // the running position must be able to go negative.
    t.text.kerning[{'A', 'V'}] = -150;
    static_cast<void>(t.driver.DrawText("AV", {0, 0}, 0, 0));
    calls = t.Glyphs();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(MinX(calls[1]), plain - 150);

    // A space draws nothing and advances by its width and its kerning with the next character.
    t.text.kerning[{' ', 'V'}] = 5;
    EXPECT_EQ(t.driver.DrawText(" V", {0, 0}, 0, 0), 1);
    calls = t.Glyphs();
    ASSERT_EQ(calls.size(), 1u);
    // The space is 40 wide and its kerning with V adds 5, which puts V at 45.
    EXPECT_FLOAT_EQ(MinX(calls[0]), 45);
    // An outline without contours must be cleared after use like the others.
    EXPECT_GT(t.text.glyphs.at(' ').clears, 0);
}

// The two bytes C3 A9 decode to the single code point 0xE9, which is the key for both the glyph
// and the kerning pair. V lands at 100 - 30 = 70; reading byte by byte would look up two other
// characters.
TEST(Text3D, MultiByteCharactersAreOneGlyph) {
    OutlineText t;
    t.text.glyphs.emplace(0xE9, SquareGlyph(100));  // "é"
    t.text.kerning[{0xE9, 'V'}] = -30;
    EXPECT_NE(t.driver.DrawText("\xC3\xA9V", {0, 0}, 0, 0), 0);
    const auto calls = t.Glyphs();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_FLOAT_EQ(MinX(calls[1]), 70);
}

// No glyph is stored for 'x', so the loop returns 0 before it reaches V. The driver's error stays
// 0, unlike when the point list cannot grow. An empty string never enters the loop and keeps the
// starting answer of -1.
TEST(Text3D, MissingGlyphEndsTheTextWithoutAnError) {
    OutlineText t;
    EXPECT_EQ(t.driver.DrawText("AxV", {0, 0}, 0, 0), 0);
    EXPECT_EQ(t.Glyphs().size(), 1u);  // the A stays drawn
    EXPECT_EQ(t.driver.GetError(), 0);
    EXPECT_EQ(t.driver.DrawString3D(""), -1);
}

TEST(Text3D, SplineRecordsBecomeCurvesBetweenMidpoints) {
    // Start S, then one quadratic record P, Q, R: S-P-mid(P, Q) and mid(P, Q)-Q-R.
    FakeGlyph g({FakeContour({0, 0}, {FakeCurve(ZcGlyphCurveSpline, {{0, 100}, {100, 100}, {100, 0}})})}, 0,
                100, 0);
    OutlineText t;
    // The glyph is drawn directly, without DrawText to push a frame, so the test enters 3D itself.
    EXPECT_EQ(t.driver.Enter3D(0), ZC_OK);
    // The device version flattens each curve in three steps, the design-unit version in twelve.
    for (const auto& [base, steps] : {std::pair{false, 3u}, std::pair{true, 12u}}) {
        // The qualified name bypasses the override and runs the base class's flattening; the plain
        // call takes the driver's own version.
        const int32_t answer =
            base ? t.driver.ZcRenderDriverBase::DrawGlyphOutline(g, 0) : t.driver.DrawGlyphOutline(g, 0);
        EXPECT_NE(answer, 0);
        const auto calls = t.Glyphs();
        ASSERT_EQ(calls.size(), 1u);
        const auto& pts = calls[0].blocks.at(0);
        // One start point and two curves: 7 points with three steps each, 25 with twelve. Index
        // steps is thus the end of the first curve, and 2 * steps the end of the second.
        ASSERT_EQ(pts.size(), 1 + 2 * steps);
        EXPECT_FLOAT_EQ(pts[steps].x, 50);  // end of the first curve: the midpoint of P and Q
        EXPECT_FLOAT_EQ(pts[steps].y, 100);
        EXPECT_NEAR(pts[2 * steps].x, 100, 1e-3);
        EXPECT_NEAR(pts[2 * steps].y, 0, 1e-3);
        EXPECT_EQ(calls[0].pen.style, ZcPenNone);
        EXPECT_EQ(calls[0].brush.style, ZcBrushSolid);
    }
    // A glyph without contours counts as success, not failure, and nothing reaches the target.
    FakeGlyph empty({}, 0, 0, 0);
    EXPECT_EQ(t.driver.DrawGlyphOutline(empty, 0), -1);
    EXPECT_TRUE(t.Glyphs().empty());
}

TEST(Text3D, StrikeoutThenUnderlineInTheFontColourAlongTheText) {
    OutlineText t;
    t.text.font.SetEffects(ZcFontStrikeout | ZcFontUnderline);
    t.text.font.SetColor(ZcColor(10, 20, 30));
    t.text.width = 400;
    t.text.scale = 2.0f;
    // Each pair is a position and half a thickness in design units: the strikeout spans 140 to
    // 160, doubled by the scale to 280 to 320, and the underline spans -55 to -45, doubled to -110
    // to -90. The turn maps y to -x, hence 1000 - 320 and 1000 + 90 as the lower edges.
    t.text.strikeout = {150, 10};
    t.text.underline = {-50, 5};
    EXPECT_NE(t.driver.DrawText("A", {1000, 0}, 0, 90), 0);
    const auto calls = t.Glyphs();
    ASSERT_EQ(calls.size(), 3u);
    // Turned by 90 degrees, a band runs up the chart: x across it from -2 (p + t) * s, y along it.
    const struct { float x1, x2; } bands[] = {{1000 - 320, 1000 - 280}, {1000 + 90, 1000 + 110}};
    // Call 0 is the glyph, so the bands start at index 1, strikeout first.
    for (int i = 0; i < 2; ++i) {
        const DrawCall& c = calls[1 + i];
        EXPECT_EQ(c.brush.fillColor.red, 10);
        EXPECT_EQ(c.brush.fillColor.blue, 30);
        float lo = 1e9, hi = -1e9, top = -1e9;
        for (const ZcPointF& p : c.blocks.at(0)) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
            top = std::max(top, p.y);
        }
        EXPECT_NEAR(lo, bands[i].x1, 1e-2) << i;
        EXPECT_NEAR(hi, bands[i].x2, 1e-2) << i;
        // The width of 400 becomes 200 design units and is doubled again by the frame, so the band
        // ends 400 above the anchor.
        EXPECT_NEAR(top, 400, 1e-2) << i;
    }
}

TEST(Text3D, FaceOnTextGoesToTheTargetAsText) {
    OutlineText t;
    t.driver.SetTextMeasureFlag(0);
    t.driver.GetView()->mode = ZcViewOrthogonal;
    EXPECT_EQ(t.driver.Enter3D(0), ZC_OK);
    EXPECT_EQ(t.driver.PushTransform(ZcTransform3D::Translation({300, 0, 0}), ZcFaceFromGeometry), ZC_OK);
    EXPECT_EQ(t.driver.DrawText("AV", {20, 10}, ZcAlignCenter, 0), 1);
    auto calls = t.Glyphs();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "text");
    // The outer frame's 300 and the anchor's 20 add up, and the whole string arrives as one call.
    EXPECT_FLOAT_EQ(calls[0].at.x, 320);
    // Turned in a face-on plane, it is drawn as outlines in the frame.
    EXPECT_EQ(t.driver.DrawText("AV", {20, 10}, 0, 30), 1);
    calls = t.Glyphs();
    // One polygon for each character. The measure flag is still 0, so it is the turned frame, no
    // longer face-on, that leads to the outlines.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "poly");
}

}  // namespace
