/*
 * Checks shadow, frame and gradient one by one, each drawing straight onto a recorder that keeps a
 * line of text for every device call. The expected lines fix corners, colours and order, because
 * later rectangles paint over earlier ones and the order decides what is seen. Further tests cover
 * conversion from and to the C records, the stored sizes, and stopping at the first failed call.
 * The recorder works at 96 dots per inch, so a length in twips becomes (twips x 96 + 720) / 1440
 * pixels, rounded down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/decorations/frame.h"
#include "graphics/decorations/gradient.h"
#include "graphics/decorations/shadow.h"
#include "graphics/drivers/testing/fill_recorder.h"
#include "graphics/geometry/testing/archive_fixture.h"
#include "zcchart/zc_status.h"

namespace {

using zc_test::FillRecorder;
using Calls = std::vector<std::string>;

const ZcRect kPart{{0, 0}, {99, 49}};

// Leaves the brush at its default, which shows up as #000000 in the expected strips.
ZcShadow DrawnShadow(float x, float y) {
    ZcShadow s;
    s.style = ZcShadowDrawn;
    s.offset = {x, y};
    return s;
}

TEST(Shadow, InsetsAndStripsFollowTheOffsetAndTheDeviceDirection) {
    struct Case {
        float x, y;
        bool yDown;
        ZcRect insets;
        Calls strips;
    };
    // 100 twips are 7 pixels. The room lies on the side the shadow falls to: p2 for a positive
    // offset, p1 for a negative one. The strips start on the last row or column of the shrunken
    // part, for example row 42 with room 7 below 49, and what is drawn inside later covers that
    // line. The horizontal strip comes first, then the vertical one.
    const Case cases[] = {
        {100, 100, true, {{0, 0}, {7, 7}}, {"rect 7 42 99 49 #000000", "rect 92 7 99 49 #000000"}},
        {-100, 100, true, {{7, 0}, {0, 7}}, {"rect 0 42 92 49 #000000", "rect 0 7 7 49 #000000"}},
        {100, -100, true, {{0, 7}, {7, 0}}, {"rect 7 0 99 7 #000000", "rect 92 0 99 42 #000000"}},
        // Device y growing upward: a positive offset still moves the shadow down the picture.
        {100, 100, false, {{0, 7}, {7, 0}}, {"rect 7 0 99 7 #000000", "rect 92 0 99 42 #000000"}},
    };
    for (const Case& c : cases) {
        FillRecorder d;
        d.yDown = c.yDown;
        const ZcShadow s = DrawnShadow(c.x, c.y);
        const ZcRect in = s.GetInsets(d);
        EXPECT_EQ(in.p1.x, c.insets.p1.x) << c.x << "," << c.y;
        EXPECT_EQ(in.p1.y, c.insets.p1.y) << c.x << "," << c.y;
        EXPECT_EQ(in.p2.x, c.insets.p2.x) << c.x << "," << c.y;
        EXPECT_EQ(in.p2.y, c.insets.p2.y) << c.x << "," << c.y;
        EXPECT_EQ(s.Draw(d, kPart), ZC_OK);
        EXPECT_EQ(d.calls, c.strips) << c.x << "," << c.y << " ydown " << c.yDown;
    }
}

TEST(Shadow, NoneTakesNoRoomAndDrawsNothingAndFailureStops) {
    FillRecorder d;
    ZcShadow none;
    const ZcRect in = none.GetInsets(d);
    EXPECT_EQ(in.p1.x + in.p1.y + in.p2.x + in.p2.y, 0);
    EXPECT_EQ(none.Draw(d, kPart), ZC_OK);
    EXPECT_TRUE(d.calls.empty());
    // The first strip fails, so the second is not tried and just one call is recorded.
    d.failFrom = 0;
    EXPECT_EQ(DrawnShadow(100, 100).Draw(d, kPart), ZC_E_DEVICE);
    EXPECT_EQ(d.calls.size(), 1u);
}

TEST(Shadow, RecordConversions) {
    ZcChShadow rec{};
    // A shadow has only the styles 0 and 1; anything else becomes 0. Offsets go from points to
    // twips with their sign kept: 5 x 20 = 100 and -5 x 20 = -100.
    rec.style = 2;
    rec.brush.style = 1;
    rec.offsetX = 5.0f;
    rec.offsetY = -5.0f;
    ZcShadow s;
    s.SetExported(rec);
    EXPECT_EQ(s.style, 0);
    EXPECT_FLOAT_EQ(s.offset.x, 100.0f);
    EXPECT_FLOAT_EQ(s.offset.y, -100.0f);
    s.Set(1, ZcBrush(ZcColor(1, 2, 3)), {40, 60});
    s.GetExported(&rec);
    EXPECT_EQ(+rec.style, 1);
    EXPECT_EQ(+rec.brush.fillColor.green, 2);
    EXPECT_FLOAT_EQ(+rec.offsetX, 2.0f);
    EXPECT_FLOAT_EQ(+rec.offsetY, 3.0f);
}

TEST(Frame, StyleOneRingOnTheDevice) {
    FillRecorder d;
    ZcFrame f;
    f.style = ZcFrameSingle;
    const ZcRect in = f.GetInsets(d);
    EXPECT_EQ(in.p1.x, 1);
    EXPECT_EQ(in.p2.y, 1);
    EXPECT_EQ(f.Draw(d, kPart), ZC_OK);
    // The edges come as left, right, top, bottom, each over the full length, so the corner pixels
    // are painted twice.
    EXPECT_EQ(d.calls, (Calls{"rect 0 0 0 49 #000000", "rect 99 0 99 49 #000000", "rect 0 0 99 0 #000000",
                              "rect 0 49 99 49 #000000"}));
}

TEST(Frame, ThreeBandStylesNestFromTheOutside) {
    // Left edges of the twelve band rectangles show each band's thickness.
    struct Case {
        int32_t style;
        int32_t room;
        Calls lefts;
    };
    // The room is the sum of the three bands: 1 + 1 + 1 for the triple frame, 1 + 1 + 2 with the
    // thick band inside and 2 + 1 + 1 with it outside. Each band starts where the one before it
    // ends. Style 9 draws like the triple frame; the C record cannot bring it in, since the import
    // turns styles out of range into 0.
    const Case cases[] = {
        {ZcFrameTriple, 3, {"rect 0 0 0 49 #000000", "rect 1 1 1 48 #ffffff", "rect 2 2 2 47 #000000"}},
        {ZcFrameThickInside, 4, {"rect 0 0 0 49 #000000", "rect 1 1 1 48 #ffffff", "rect 2 2 3 47 #000000"}},
        {ZcFrameThickOutside, 4, {"rect 0 0 1 49 #000000", "rect 2 2 2 47 #ffffff", "rect 3 3 3 46 #000000"}},
        {9, 3, {"rect 0 0 0 49 #000000", "rect 1 1 1 48 #ffffff", "rect 2 2 2 47 #000000"}},  // stored only
    };
    for (const Case& c : cases) {
        FillRecorder d;
        ZcFrame f;
        f.style = c.style;
        EXPECT_EQ(f.GetInsets(d).p1.x, c.room) << c.style;
        EXPECT_EQ(f.Draw(d, kPart), ZC_OK);
        ASSERT_EQ(d.calls.size(), 12u);
        // Each band makes four calls beginning with its left edge, so calls 0, 4 and 8 show where
        // the bands start and how thick they are.
        EXPECT_EQ((Calls{d.calls[0], d.calls[4], d.calls[8]}), c.lefts) << c.style;
    }
}

TEST(Frame, FailedBandStopsAndRecordsClampTheStyle) {
    FillRecorder d;
    // The outer band's right edge fails, so neither the rest of that band nor the inner bands are
    // tried.
    d.failFrom = 1;
    ZcFrame f;
    f.style = ZcFrameTriple;
    EXPECT_EQ(f.Draw(d, kPart), ZC_E_DEVICE);
    EXPECT_EQ(d.calls.size(), 2u);

    ZcChFrame rec{};
    rec.style = 5;
    rec.width = 0.5f;
    f.SetExported(rec);
    EXPECT_EQ(f.style, 0);
    EXPECT_FLOAT_EQ(f.width, 10.0f);
    f.style = ZcFrameSingle;
    EXPECT_EQ(f.GetInsets(d).p1.x, 1);  // (10 x 96 + 720) / 1440
}

TEST(Gradient, BandTopsForTheSizesOfTheTable) {
    FillRecorder d;
    ZcGradient g;
    EXPECT_EQ(g.Draw(d, {{0, 0}, {20, 200}}), ZC_OK);
    // The base rectangle plus 36 steps. Each step reaches from its own top down to the bottom and
    // is painted over by the next, so no gaps can open between bands. The tops are 200 x i / 36
    // rounded to the nearest pixel: 5.6 gives 6, 11.1 gives 11 and 16.7 gives 17.
    ASSERT_EQ(d.calls.size(), 37u);
    EXPECT_EQ(d.calls[0], "rect 0 0 20 200 #ffffff");
    EXPECT_EQ(d.calls[1].substr(0, 11), "rect 0 6 20");
    EXPECT_EQ(d.calls[2].substr(0, 12), "rect 0 11 20");
    EXPECT_EQ(d.calls[3].substr(0, 12), "rect 0 17 20");
    EXPECT_EQ(d.calls[36], "rect 0 200 20 200 #80c0ff");

    d.calls.clear();
    EXPECT_EQ(g.Draw(d, {{5, 10}, {9, 20}}), ZC_OK);
    // With a height of only 10 there is one step for each pixel, so the tops run from 10 to 20 and
    // the colour is blended in tenths.
    ASSERT_EQ(d.calls.size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        const ZcColor c = ZcColor::Blend(g.firstColor, g.secondColor, static_cast<uint32_t>(i), 10);
        char want[64];
        std::snprintf(want, sizeof want, "rect 5 %d 9 20 #%02x%02x%02x", 10 + i, c.red, c.green, c.blue);
        EXPECT_EQ(d.calls[static_cast<size_t>(i)], want);
    }
}

TEST(Gradient, UpwardDeviceAndAcrossKeepTheFirstColourAtTopAndLeft) {
    FillRecorder d;
    // Low y is now the bottom of the picture, so the second colour is drawn first and the first
    // colour last, at y = 4. A gradient across does not depend on this direction.
    d.yDown = false;
    ZcGradient g;
    EXPECT_EQ(g.Draw(d, {{0, 0}, {3, 4}}), ZC_OK);
    EXPECT_EQ(d.calls.front(), "rect 0 0 3 4 #80c0ff");
    EXPECT_EQ(d.calls.back(), "rect 0 4 3 4 #ffffff");
    d.calls.clear();
    g.style = ZcGradientAcross;
    EXPECT_EQ(g.Draw(d, {{0, 0}, {4, 3}}), ZC_OK);
    EXPECT_EQ(d.calls.front(), "rect 0 0 4 3 #ffffff");
    EXPECT_EQ(d.calls.back(), "rect 4 0 4 3 #80c0ff");
}

TEST(Gradient, ZeroExtentDrawsTheFirstColourOnce) {
    for (int32_t style : {ZcGradientDown, ZcGradientAcross}) {
        FillRecorder d;
        ZcGradient g;
        g.style = style;
        // A single pixel leaves no distance to divide into steps; the base rectangle alone must
        // still be drawn.
        EXPECT_EQ(g.Draw(d, {{3, 3}, {3, 3}}), ZC_OK);
        EXPECT_EQ(d.calls, (Calls{"rect 3 3 3 3 #ffffff"})) << style;
    }
}

TEST(Gradient, NestedShapesShrinkTowardTheInnerBox) {
    FillRecorder d;
    ZcGradient g(ZcGradientRectangles, ZcColor(0, 0, 0), ZcColor(200, 0, 0));
    EXPECT_EQ(g.Draw(d, {{0, 0}, {20, 20}}), ZC_OK);
    // The base has the second colour, and five shapes follow, each one pixel further in, up to a
    // quarter of the side: 20 / 4 = 5. Red falls from 200 to 0 over them in four equal parts of
    // 50, so the first shape repeats the base colour and the innermost has the first colour.
    EXPECT_EQ(d.calls, (Calls{"rect 0 0 20 20 #c80000", "rect 1 1 19 19 #c80000", "rect 2 2 18 18 #960000",
                              "rect 3 3 17 17 #640000", "rect 4 4 16 16 #320000", "rect 5 5 15 15 #000000"}));
    d.calls.clear();
    g.style = ZcGradientEllipses;
    EXPECT_EQ(g.Draw(d, {{0, 0}, {20, 20}}), ZC_OK);
    ASSERT_EQ(d.calls.size(), 6u);
    // The base stays a rectangle; only the nested shapes are ellipses, given as centre and radii.
    // The radii shrink from 9 to 5 about the fixed centre.
    EXPECT_EQ(d.calls[1], "ellipse 10,10 9,9 #c80000");
    EXPECT_EQ(d.calls[5], "ellipse 10,10 5,5 #000000");
    // Below 6 pixels across there are fewer than two steps: only the base.
    d.calls.clear();
    EXPECT_EQ(g.Draw(d, {{0, 0}, {5, 40}}), ZC_OK);
    EXPECT_EQ(d.calls, (Calls{"rect 0 0 5 40 #c80000"}));
}

TEST(Gradient, FailureStopsAndRecordsClampTheStyle) {
    FillRecorder d;
    // The base and the first step succeed, the second step fails, and nothing more is drawn.
    d.failFrom = 2;
    ZcGradient g;
    EXPECT_EQ(g.Draw(d, {{0, 0}, {10, 100}}), ZC_E_DEVICE);
    EXPECT_EQ(d.calls.size(), 3u);
    ZcChGradient rec{};
    rec.style = 4;
    g.SetExported(rec);
    EXPECT_EQ(g.style, 0);
}

TEST(DecorationStoredForms, SizesRoundTripAndNewerVersions) {
    ZcShadow s = DrawnShadow(-40, 60);
    ZcFrame f;
    f.Set(3, ZcColor(1, 2, 3), ZcColor(4, 5, 6), 30.0f);
    ZcGradient g(2, ZcColor(7, 8, 9), ZcColor(10, 11, 12));
    zc_test::WriteArchive w;
    w.ar << s;
    // The stream size grows with each object: 30 bytes for the shadow, 20 for the frame and 16 for
    // the gradient. A change in these numbers means that the stored form has changed.
    EXPECT_EQ(w.stream.GetSize(), 30u);
    w.ar << f;
    EXPECT_EQ(w.stream.GetSize(), 50u);
    w.ar << g;
    EXPECT_EQ(w.stream.GetSize(), 66u);

    zc_test::ReadArchive r(w.Bytes());
    ZcShadow s2;
    ZcFrame f2;
    ZcGradient g2;
    r.ar >> s2 >> f2 >> g2;
    EXPECT_EQ(r.ar.GetResult(), ZC_OK);
    EXPECT_EQ(s2.style, 1);
    EXPECT_FLOAT_EQ(s2.offset.x, -40.0f);
    EXPECT_EQ(f2.style, 3);
    EXPECT_EQ(f2.secondColor.green, 5);
    EXPECT_FLOAT_EQ(f2.width, 30.0f);
    EXPECT_EQ(g2.style, 2);
    EXPECT_EQ(g2.secondColor.blue, 12);

    std::vector<uint8_t> newer = w.Bytes();
    // The stream begins with the low byte of the shadow's version. Version 2 is refused before any
    // member is read, so the style stays at its default.
    newer[0] = 2;
    zc_test::ReadArchive n(newer);
    ZcShadow s3;
    n.ar >> s3;
    EXPECT_EQ(n.ar.GetError(), ZC_E_NEWERSCHEMA);
    EXPECT_EQ(s3.style, 0);
}

}  // namespace

namespace {

// Widths and rectangles from chart files may lie at the ends of the int32 range: no overflow anywhere.
TEST(Decorations, LengthsAndCornersAtTheEndsOfTheRange) {
    const ZcRect edge{{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}};
    FillRecorder d;
    ZcFrame f;
    f.Set(ZcFrameThickOutside, ZcColor(), ZcColor(), 1e30f);
    // 1e30 is limited to INT32_MAX twips, and (2147483647 x 96 + 720) / 1440 = 143165576 pixels.
    // The product needs 64 bits. The frame with its thick band outside takes 2 + 1 + 1 = 4 such
    // widths, which still fits in int32.
    EXPECT_EQ(f.GetInsets(d).p1.x, 4 * 143165576);  // four widths of INT32_MAX twips at 96 dots per inch
    EXPECT_EQ(f.Draw(d, edge), ZC_OK);
    ZcShadow s = DrawnShadow(-3e38f, 3e38f);
    EXPECT_EQ(s.Draw(d, edge), ZC_OK);
    // The rectangle's extent is 2^32 - 1, more than an int32 can hold, yet both kinds of gradient
    // still make a base and 36 steps.
    for (int32_t style : {ZcGradientDown, ZcGradientRectangles}) {
        d.calls.clear();
        EXPECT_EQ(ZcGradient(style, ZcColor(), ZcColor()).Draw(d, edge), ZC_OK);
        EXPECT_EQ(d.calls.size(), 37u);
    }
}

}  // namespace
