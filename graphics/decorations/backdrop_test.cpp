/*
 * Checks the backdrop as a whole: the room it takes, the order in which shadow, frame and fill
 * reach the device, and its record, archive and clone forms. Most drawing tests use a recorder
 * that turns each device call into a line of text, so both the order and the exact corners can be
 * compared; one test draws real pixels and compares them with a stored grid. Decorate gives the
 * tests a common backdrop whose three pieces are all visible.
 */
#include "graphics/decorations/backdrop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/objects/list.h"
#include "framework/objects/stored_level.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/testing/fill_recorder.h"
#include "graphics/geometry/testing/archive_fixture.h"
#include "graphics/geometry/testing/store_and_load.h"
#include "graphics/pictures/pict_bmp.h"
#include "platform/gdi/test_canvas.h"
#include "zcchart/zc_status.h"

namespace {

using zc_test::FillRecorder;
using Calls = std::vector<std::string>;

// Both corners are covered, so the part is 100 by 50 pixels, the size of the canvas in the pixel
// test.
const ZcRect kPart{{0, 0}, {99, 49}};

// Shadow 100 twips right and down, a three-band frame of one point, a solid fill.
void Decorate(ZcBackdrop& b, const ZcColor& frame, const ZcColor& middle, const ZcColor& fill) {
    b.Shadow().Set(ZcShadowDrawn, ZcBrush(ZcColor(0, 0, 0)), {100, 100});
    b.Frame().Set(ZcFrameTriple, frame, middle, 20.0f);
    b.Fill().Init(ZcFillBrush, ZcGradientDown);
    b.Fill().Brush().fillColor = fill;
}

TEST(Backdrop, DefaultTakesNoRoomAndDrawsNothing) {
    FillRecorder d;
    ZcBackdrop b;
    const ZcRect in = b.GetInsets(d);
    // Or-ing the four values gives 0 only if each of them is 0; positive and negative insets
    // cannot cancel out.
    EXPECT_EQ(in.p1.x | in.p1.y | in.p2.x | in.p2.y, 0);
    EXPECT_FALSE(b.IsVisible());
    EXPECT_EQ(b.Draw(d, kPart), ZC_OK);
    EXPECT_TRUE(d.calls.empty());
}

TEST(Backdrop, ShadowThenFrameInsideThenFillInsideTheFrame) {
    FillRecorder d;
    ZcBackdrop b;
    Decorate(b, ZcColor(0, 0, 255), ZcColor(0, 255, 0), ZcColor(255, 0, 0));
    const ZcRect in = b.GetInsets(d);
    // The low sides hold only the frame, three bands of (20 x 96 + 720) / 1440 = 1 pixel. The high
    // sides add the shadow's (100 x 96 + 720) / 1440 = 7 pixels, which makes 10.
    EXPECT_EQ(in.p1.x, 3);
    EXPECT_EQ(in.p1.y, 3);
    EXPECT_EQ(in.p2.x, 10);
    EXPECT_EQ(in.p2.y, 10);
    ASSERT_EQ(b.Draw(d, kPart), ZC_OK);
    // Two shadow strips, four edges for each of the three frame bands, and one fill: 2 + 12 + 1. A
    // band's edges come in the order left, right, top, bottom, so the bands start at calls 2, 6
    // and 10.
    ASSERT_EQ(d.calls.size(), 15u);
    EXPECT_EQ(d.calls[0], "rect 7 42 99 49 #000000");
    EXPECT_EQ(d.calls[1], "rect 92 7 99 49 #000000");
    EXPECT_EQ(d.calls[2], "rect 0 0 0 42 #0000ff");     // outer band's left edge, inside (0, 0)-(92, 42)
    EXPECT_EQ(d.calls[7], "rect 91 1 91 41 #00ff00");   // middle band's right edge
    EXPECT_EQ(d.calls[13], "rect 2 40 90 40 #0000ff");  // inner band's bottom edge
    EXPECT_EQ(d.calls[14], "rect 3 3 89 39 #ff0000");
}

TEST(Backdrop, PixelsOnAScreenDevice) {
    pl::gdi::testing::TestCanvas canvas(100, 50);
    ZcDsGdi2 driver;
    ASSERT_EQ(driver.SetHDC(canvas.dc(), ZcDcWindow), ZC_OK);
    // The stored grid holds for this resolution only, since the widths in twips are turned into
    // pixels with it.
    ASSERT_EQ(driver.GetResolution().x, 96);
    ZcBackdrop b;
    Decorate(b, ZcColor(0, 0, 255), ZcColor(0, 255, 0), ZcColor(255, 0, 0));
    EXPECT_EQ(b.Draw(driver, kPart), ZC_OK);
    driver.ReleaseHDC();
    EXPECT_EQ(canvas.Grid(), pl::gdi::testing::ReadGrid(ZC_TESTDATA_DIR "/testdata/fills/backdrop.txt"));
}

TEST(Fill, PictureOnTopWhateverTheStyleAndEveryPartTried) {
    ZcPictBMP* pict = new ZcPictBMP();
    struct Case {
        int32_t style;
        int32_t failFrom;
        int32_t status;
        size_t calls;
    };
    const Case cases[] = {
        {ZcFillNone, -1, ZC_OK, 1},           // only the picture
        {ZcFillBrush, -1, ZC_OK, 2},          // brush, then the picture over it
        {ZcFillGradient, 0, ZC_E_DEVICE, 2},  // the failed gradient stops; the picture is still drawn
    };
    for (const Case& c : cases) {
        FillRecorder d;
        // The index of the first device call to fail; -1 lets them all succeed. With 0 the
        // gradient's base rectangle fails and no band follows, yet the picture is still tried, and
        // the gradient's error is the answer.
        d.failFrom = c.failFrom;
        ZcFill f;
        f.SetStyle(c.style);
        f.Picture().SetPict(nullptr, -1, pict);
        f.Picture().SetOption(2);
        EXPECT_EQ(f.Draw(d, {{3, 3}, {89, 39}}), c.status) << c.style;
        ASSERT_EQ(d.calls.size(), c.calls) << c.style;
        EXPECT_EQ(d.calls.back(), "picture 2 3 3 89 39") << c.style;
    }
    // Gives up the test's own reference, which kept the picture alive from one case to the next.
    pict->Release();
}

TEST(Backdrop, RecordsRoundTripAndClampTheFillStyle) {
    ZcBackdrop b;
    Decorate(b, ZcColor(1, 2, 3), ZcColor(4, 5, 6), ZcColor(7, 8, 9));
    b.Fill().Gradient() = ZcGradient(ZcGradientEllipses, ZcColor(10, 11, 12), ZcColor(13, 14, 15));
    ZcChBackdrop rec{};
    b.GetExported(&rec);
    // The record counts in points, 20 twips each: 100 twips become 5 and 20 become 1. The unary
    // plus hands the macro a plain value instead of a reference to the record's field.
    EXPECT_FLOAT_EQ(+rec.shadow.offsetX, 5.0f);
    EXPECT_FLOAT_EQ(+rec.frame.width, 1.0f);
    EXPECT_EQ(+rec.fill.style, 1);
    EXPECT_EQ(+rec.fill.picture.option, 1);
    ZcBackdrop c;
    c.SetExported(rec);
    EXPECT_EQ(c.Shadow().style, 1);
    EXPECT_FLOAT_EQ(c.Shadow().offset.y, 100.0f);
    EXPECT_EQ(c.Frame().style, 2);
    EXPECT_EQ(c.Frame().secondColor.green, 5);
    EXPECT_FLOAT_EQ(c.Frame().width, 20.0f);
    EXPECT_EQ(c.Fill().GetStyle(), 1);
    EXPECT_EQ(c.Fill().Brush().fillColor.blue, 9);
    EXPECT_EQ(c.Fill().Gradient().style, 3);
    EXPECT_EQ(c.Fill().Gradient().secondColor.red, 13);
    // One past the highest fill style, so the import falls back to 0.
    rec.fill.style = 3;
    c.SetExported(rec);
    EXPECT_EQ(c.Fill().GetStyle(), 0);
    // Any two backdrops are equal, whatever their parts.
    EXPECT_EQ(b.IsEqual(&c), 1);
    EXPECT_EQ(b.Compare(&c), 0);
}

TEST(Backdrop, StoredAsObjectsAndCopiedWithASharedPicture) {
    ZcBackdrop b;
    Decorate(b, ZcColor(1, 2, 3), ZcColor(4, 5, 6), ZcColor(7, 8, 9));
    b.Fill().Picture().SetOption(4);
    int32_t status = -1;
    ZcBackdrop* read = zc_test::StoreAndLoad(b, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Shadow().style, 1);
    EXPECT_EQ(read->Frame().style, 2);
    EXPECT_EQ(read->Frame().color.blue, 3);
    EXPECT_EQ(read->Fill().GetStyle(), 1);
    EXPECT_EQ(read->Fill().Brush().fillColor.red, 7);
    EXPECT_EQ(read->Fill().Picture().GetOption(), 4);
    read->Release();

    // A frame of a newer version fails the read; the shadow read before it stays.
    zc_test::WriteArchive w;
    w.ar.WriteObject(&b);
    std::vector<uint8_t> bytes = w.Bytes();
    const uint8_t frameStart[] = {0x01, 0x00, 0x01, 0x00, 0x01, 0x02, 0x03};  // version, colour version, rgb
    // Finds the frame by its first bytes, which hold the frame colour 1, 2, 3 set by Decorate. The
    // byte changed below is the low half of the frame's version, making it 2.
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(frameStart), std::end(frameStart));
    ASSERT_NE(at, bytes.end());
    *at = 2;
    ZcBackdrop inPlace;  // outlives the archive, which holds a reference while it reads
    zc_test::ReadArchive n(bytes);
    n.ar.ReadObject(&inPlace, &ZcBackdrop::ClassInfo);
    EXPECT_EQ(n.ar.GetError(), ZC_E_NEWERSCHEMA);
    EXPECT_EQ(inPlace.Shadow().style, 1);
    EXPECT_EQ(inPlace.Frame().style, 0);

    ZcPictBMP* pict = new ZcPictBMP();
    b.Fill().Picture().SetPict(nullptr, -1, pict);
    // The fill holds its own reference by now, so the picture lives on and its address can be
    // compared with the clone's.
    pict->Release();
    auto* copy = static_cast<ZcBackdrop*>(b.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Fill().Picture().GetPict(), pict);
    EXPECT_EQ(copy->Frame().secondColor.red, 4);
    copy->Release();
}

}  // namespace
