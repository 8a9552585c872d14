/*
 * Pins down the rules of colours, brushes and pens: arithmetic, equality, record conversion and
 * stored bytes. The record and default pen tests compare with hex fixtures, so a change of layout
 * shows up there. Equality is checked by number, since two empty brushes or pens give -1 and other
 * equal ones give 1. The fourth colour byte is checked by itself where it matters, because colour
 * comparison ignores it.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/testing/archive_fixture.h"

namespace {

TEST(Color, BlendSteps) {
    struct Case {
        ZcColor from, to;
        uint32_t i, n;
        ZcColor want;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 1, 3, {85, 85, 85}}, {{0, 0, 0}, {255, 255, 255}, 2, 3, {170, 170, 170}},
        {{1, 2, 3, 9}, {7, 7, 7}, 0, 0, {1, 2, 3, 9}},    {{1, 2, 3}, {7, 7, 7, 4}, 3, 3, {7, 7, 7, 4}},
        {{1, 2, 3}, {7, 7, 7}, 5, 0, {7, 7, 7}},          {{255, 0, 10}, {0, 255, 10}, 1, 2, {128, 127, 10}},
    };
    for (const Case& c : cases) {
        const ZcColor got = ZcColor::Blend(c.from, c.to, c.i, c.n);
        // Step 1 of 3 from 0 to 255 gives 85. Step 5 of 0 gives the end colour, since n <= i is
        // tested before any division.
        EXPECT_EQ(got == c.want, 1) << c.i << "/" << c.n;
        EXPECT_EQ(got.fourth, c.want.fourth);
    }
}

TEST(Color, ScaleAndEquality) {
    ZcColor c(255, 100, 1, 7);
    // Source and target are the same object here. The factor is one half: 1 becomes 0.5 and rounds
    // up to 1, and 100 gives 50.
    c.Scale(c, 32768);
    EXPECT_EQ(c.red, 128);
    EXPECT_EQ(c.green, 50);
    EXPECT_EQ(c.blue, 1);
    EXPECT_EQ(c.fourth, 7);
    EXPECT_EQ(ZcColor(1, 2, 3, 0) == ZcColor(1, 2, 3, 9), 1);
    EXPECT_EQ(ZcColor(1, 2, 3) != ZcColor(1, 2, 4), 1);
    EXPECT_LT(ZcColor(1, 2, 3).Compare(ZcColor(1, 2, 4)), 0);
}

TEST(Color, RecordWordsAreCutToEightBits) {
    ZcColor c;
    c.SetExported(ZcChColor{256, 511, 65535, 1});
    EXPECT_EQ(c.red, 0);
    // 511 is 256 + 255, so its low eight bits are 255.
    EXPECT_EQ(c.green, 255);
    EXPECT_EQ(c.blue, 255);
    EXPECT_EQ(c.fourth, 1);
}

TEST(BrushPen, EqualityRules) {
    ZcBrush a, b(ZcColor(1, 1, 1));
    b.style = ZcBrushNone;
    // The fill colours differ, but two empty brushes match before any colour is looked at.
    EXPECT_EQ(a == b, -1);
    ZcBrush s1(ZcColor(5, 5, 5)), s2(ZcColor(5, 5, 5));
    s2.patternColor = ZcColor(9, 9, 9);
    EXPECT_EQ(s1 == s2, 1);
    ZcBrush odd;
    odd.style = 4;
    // Style 4 reaches the default case, so the brush is not equal even to itself.
    EXPECT_EQ(odd == odd, 0);

    ZcPen dashed(ZcColor(1, 2, 3));
    dashed.style = 2;
    EXPECT_EQ(dashed == dashed, 0);
    ZcPen w1(ZcColor(1, 2, 3)), w2(ZcColor(1, 2, 3));
    w1.style = w2.style = ZcPenSolidWide;
    w2.cap = ZcCapRound;
    // The cap does not count for this style, while the miter limit below does count for an
    // ordinary solid pen.
    EXPECT_EQ(w1 == w2, 1);
    ZcPen p1(ZcColor(1, 2, 3)), p2(ZcColor(1, 2, 3));
    p2.miterLimit = 4.0f;
    EXPECT_EQ(p1 == p2, 0);
    EXPECT_EQ(ZcPen() == ZcPen(), -1);
}

TEST(BrushPen, RecordConversionMatchesTheByteFixture) {
    const std::vector<uint8_t> bytes = zc_test::HexFixture("records.hex");
    // The fixture holds one pen record followed directly by one brush record.
    ASSERT_EQ(bytes.size(), sizeof(ZcChPen) + sizeof(ZcChBrush));
    ZcChPen rec;
    std::memcpy(&rec, bytes.data(), sizeof rec);
    ZcPen pen;
    pen.SetExported(rec);
    EXPECT_EQ(pen.style, 2);
    EXPECT_EQ(pen.join, 1);
    EXPECT_EQ(pen.cap, 2);
    EXPECT_EQ(pen.color.red, 0);
    EXPECT_EQ(pen.color.green, 255);
    EXPECT_EQ(pen.color.blue, 255);
    // The pen holds 20 times the record's width: 1.5 comes in as 30 and goes out as 1.5 again.
    EXPECT_EQ(pen.width, 30.0f);
    EXPECT_EQ(pen.miterLimit, 4.0f);
    ZcChPen back;
    pen.GetExported(&back);
    EXPECT_EQ(back.width, 1.5f);
    EXPECT_EQ(offsetof(ZcChPen, width), 20u);

    ZcChBrush brec;
    std::memcpy(&brec, bytes.data() + sizeof rec, sizeof brec);
    ZcBrush brush;
    brush.SetExported(brec);
    EXPECT_EQ(brush.style, 3);
    EXPECT_EQ(brush.fillColor.blue, 30);
    // The record holds 300, and 300 - 256 is 44.
    EXPECT_EQ(brush.patternColor.red, 44);
    EXPECT_EQ(brush.pattern, 5);
    ZcChBrush out;
    brush.GetExported(&out);
    out.patternColor.red = 300;  // the only word the colour cannot carry back
    EXPECT_EQ(std::memcmp(&out, &brec, sizeof out), 0);
}

TEST(BrushPen, RecordCodesOutOfRangeBecomeZero) {
    ZcPen pen;
    pen.SetExported(ZcChPen{10, 3, -1, {}, -2.0f, 3.0f});
    EXPECT_EQ(pen.style, 0);
    EXPECT_EQ(pen.join, 0);
    EXPECT_EQ(pen.cap, 0);
    EXPECT_EQ(pen.width, -40.0f);  // widths are taken as they are
    ZcBrush brush;
    brush.SetExported(ZcChBrush{4, {1, 2, 3, 0}, {}, 700});
    // Style 4 is just past the hatch style, the last one accepted.
    EXPECT_EQ(brush.style, 0);
    EXPECT_EQ(brush.fillColor.green, 2);
    EXPECT_EQ(brush.pattern, 700);
}

TEST(BrushPen, ScaleByNegativeFactor) {
    ZcPen src(ZcColor(200, 100, 50));
    src.width = 40;
    ZcPen pen;
    pen.Scale(src, -1);
    EXPECT_EQ(pen.style, 0);
    EXPECT_EQ(pen.color.red, 200);
    EXPECT_EQ(pen.width, 40);
    ZcBrush b, sb(ZcColor(200, 100, 50));
    // At factor -1 each component rounds to 0, but the brush stays solid.
    b.Scale(sb, -1);
    EXPECT_EQ(b.style, 1);
    // Scaling starts from sb again, so the zeroed colour of b has no effect and 200 becomes 100.
    b.Scale(sb, 32768);
    EXPECT_EQ(b.fillColor.red, 100);
}

TEST(BrushPen, StoredForms) {
    zc_test::WriteArchive w;
    ZcDefaultPen.Write(w.ar);
    EXPECT_EQ(w.Bytes(), zc_test::HexFixture("pen_default.hex"));

    zc_test::WriteArchive w2;
    ZcBrush brush(ZcColor(1, 2, 3, 4));
    brush.style = 3;
    brush.pattern = 5;
    ZcPen pen(ZcColor(9, 8, 7));
    pen.style = 7;
    pen.width = 12.5f;
    w2.ar << brush << pen;
    // The brush takes 18 bytes: 2 for its version, 2 for the style, 2 + 4 for each of the two
    // colours and 2 for the pattern.
    EXPECT_EQ(w2.Bytes().size(), 18u + 22u);
    zc_test::ReadArchive rd(w2.Bytes());
    ZcBrush b2;
    ZcPen p2;
    rd.ar >> b2 >> p2;
    EXPECT_EQ(rd.ar.GetResult(), ZC_OK);
    EXPECT_EQ(b2 == brush, 1);
    EXPECT_EQ(b2.fillColor.fourth, 4);
    // Style 7 survives, because reading an archive does not replace codes out of range as
    // SetExported does.
    EXPECT_EQ(p2.style, 7);
    EXPECT_EQ(p2.width, 12.5f);
}

TEST(BrushPen, NewerVersionIsRefused) {
    // The first two bytes give version 2, above the colour's version 1, so reading stops before
    // the colour bytes.
    zc_test::ReadArchive rd(zc_test::ParseHex("02 00 0a 0b 0c 0d"));
    ZcColor c(1, 2, 3);
    EXPECT_EQ(c.Read(rd.ar), ZC_E_NEWERSCHEMA);
    EXPECT_EQ(c.red, 1);
    EXPECT_EQ(c.green, 2);
}

}  // namespace
