/*
 * Checks marker drawing by replaying it on recording drivers and comparing the calls they kept,
 * with their coordinates, brushes and pens. Most drawing cases centre a default-sized marker on
 * (100, 100) at a resolution of 96, where the radii come out as 7, 5, 6 and 3, so expected
 * coordinates are 100 plus or minus one of these. Setting a driver's answer to 0 makes its drawing
 * calls fail. The last tests cover the exported record and the stored form, including an older and
 * a newer version.
 */
#include "graphics/decorations/point_attributes.h"

#include <gtest/gtest.h>

#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/geometry/testing/archive_fixture.h"
#include "graphics/pictures/pict_bmp.h"
#include "graphics/render/render_driver.h"
#include "zcchart/zc_status.h"

namespace {

// A recording driver whose y direction is chosen per test: nonzero for y growing downward, 0 for
// upward.
class Device : public zc_test::RecordingDisplayDriver {
  public:
    explicit Device(int32_t yDown) : yDown_(yDown) { resolution = {96, 96}; }
    int32_t IsYDown() override { return yDown_; }

  private:
    int32_t yDown_;
};

ZcPointAttributes Marker(int32_t style) {
    ZcPointAttributes m;
    m.style = style;
    m.shown = 1;
    return m;
}

// The default size is 200 twips, so the full radius is 100 twips: 100 * 96 / 1440 = 6.67 gives 7,
// at 120 it is 8.33 and gives 8, and at 600 it is 41.67 and gives 42.
TEST(Marker, DeviceRadiiRoundHalvesDown) {
    ZcPointAttributes m;
    EXPECT_EQ(m.GetDeviceRadius(1.0f, 96), 7);
    EXPECT_EQ(m.GetDeviceRadius(1.0f, 120), 8);
    EXPECT_EQ(m.GetDeviceRadius(1.0f, 600), 42);
    EXPECT_EQ(m.GetDeviceRadius(0.75f, 96), 5);
    EXPECT_EQ(m.GetDeviceRadius(0.87f, 96), 6);
    EXPECT_EQ(m.GetDeviceRadius(0.5f, 96), 3);
    m.size = 3.0e38f;  // saturates instead of wrapping
    EXPECT_GT(m.GetDeviceRadius(1.0f, 600), 0);
}

TEST(Marker, DefaultIsAHiddenX) {
    ZcPointAttributes m;
    Device dev(-1);
    EXPECT_EQ(m.DrawMarker(&dev, {100, 100}, 0), ZC_OK);
    EXPECT_TRUE(dev.calls.empty());
    // Force draws the marker although shown is still off.
    EXPECT_EQ(m.DrawMarker(&dev, {100, 100}, 1), ZC_OK);
    ASSERT_EQ(dev.calls.size(), 2u);
    // The X uses the 0.75 radius of 5: the first diagonal starts at 95, 95 and the second at y =
    // 105.
    EXPECT_EQ(dev.calls[0].blocks[0][0].x, 95.0f);
    EXPECT_EQ(dev.calls[0].blocks[0][0].y, 95.0f);
    EXPECT_EQ(dev.calls[1].blocks[0][0].y, 105.0f);
    EXPECT_EQ(dev.calls[0].pen.width, 20.0f);
}

TEST(Marker, ShapesInDeviceUnits) {
    Device dev(-1);
    EXPECT_EQ(Marker(ZcMarkerSquare).DrawMarker(&dev, {100, 100}, 0), ZC_OK);
    EXPECT_EQ(Marker(ZcMarkerCircle).DrawMarker(&dev, {100, 100}, 0), ZC_OK);
    EXPECT_EQ(Marker(ZcMarkerFilledDiamond).DrawMarker(&dev, {100, 100}, 0), ZC_OK);
    ASSERT_EQ(dev.calls.size(), 3u);
    EXPECT_EQ(dev.calls[0].op, "rect");
    // Twice the 0.75 radius of 5, whereas the circle below has the full radius of 7.
    EXPECT_EQ(dev.calls[0].rect.p2.x - dev.calls[0].rect.p1.x, 10.0f);
    EXPECT_EQ(dev.calls[0].brush.style, ZcBrushNone);
    EXPECT_EQ(dev.calls[1].op, "ellipse");
    EXPECT_EQ(dev.calls[1].ellipse.radii.x, 7.0f);
    EXPECT_EQ(dev.calls[2].op, "poly");
    // DrawPolygon passes -1 for closed, so the diamond needs only its four corners, with none
    // repeated.
    EXPECT_EQ(dev.calls[2].closed, -1);
    EXPECT_EQ(dev.calls[2].blocks[0].size(), 4u);
    EXPECT_EQ(dev.calls[2].brush.style, ZcBrushSolid);
}

// The apex is the first point of each figure, 7 from the centre, and the base lies 3 to the other
// side. On a y-down device an up triangle therefore has its apex at 93 and its base at 103; with y
// upward these become 107 and 97. Outlines have 4 points because the first is repeated, filled
// ones 3.
TEST(Marker, TrianglesPointUpOnEitherDevice) {
    struct Case {
        int32_t yDown, style;
        float apexY, baseY;
        size_t points;
    } cases[] = {
        {-1, ZcMarkerUpTriangle, 93, 103, 4},        {-1, ZcMarkerDownTriangle, 107, 97, 4},
        {0, ZcMarkerUpTriangle, 107, 97, 4},         {-1, ZcMarkerFilledUpTriangle, 93, 103, 3},
        {0, ZcMarkerFilledDownTriangle, 93, 103, 3},
    };
    for (const Case& c : cases) {
        Device dev(c.yDown);
        EXPECT_EQ(Marker(c.style).DrawMarker(&dev, {100, 100}, 0), ZC_OK);
        ASSERT_EQ(dev.calls.size(), 1u);
        const auto& pts = dev.calls[0].blocks[0];
        ASSERT_EQ(pts.size(), c.points) << c.style;
        EXPECT_EQ(pts[0].y, c.apexY) << c.yDown << " " << c.style;
        EXPECT_EQ(pts[1].y, c.baseY);
        // Half the base is 0.87 of the radius, 6 units, so the left corner is at 94.
        EXPECT_EQ(pts[1].x, 94.0f);
    }
}

TEST(Marker, BallIsNineDiscsUpToWhite) {
    Device dev(-1);
    EXPECT_EQ(Marker(ZcMarkerBall).DrawMarker(&dev, {100, 100}, 0), ZC_OK);
    ASSERT_EQ(dev.calls.size(), 9u);
    EXPECT_EQ(dev.calls[0].brush.fillColor.red, 0);
    EXPECT_EQ(dev.calls[0].pen.style, ZcPenNone);
    // Call 0 is the base disc, so call k is highlight k: 255 * 4 / 8 = 127 at k = 4, and full
    // white at k = 8.
    EXPECT_EQ(dev.calls[4].brush.fillColor.red, 127);
    EXPECT_EQ(dev.calls[8].brush.fillColor.red, 255);
    // Shifted toward the upper left of the moved centre, radius 7 * 3 / 11.
    EXPECT_FLOAT_EQ(dev.calls[8].ellipse.radii.x, 7.0f * (3.0f / 11.0f));
    // On a y-down device the highlight centre starts at 101 and moves back by about 3.6, to
    // roughly 97.4.
    EXPECT_LT(dev.calls[8].ellipse.centre.y, 101.0f);
    EXPECT_LT(dev.calls[8].ellipse.centre.x, 101.0f);

    Device failing(-1);
    failing.answer = 0;
    EXPECT_EQ(Marker(ZcMarkerBall).DrawMarker(&failing, {100, 100}, 0), ZC_E_DEVICE);
    // The loop stops once the base disc has failed, so no highlight is tried.
    EXPECT_EQ(failing.calls.size(), 1u);
}

TEST(Marker, ThreeDimensionalMarkersAreDrawnFlatAtTheProjectedPoint) {
    zc_test::FakeTextDriver text;
    zc_test::RecordingDisplayDriver target;
    ZcRenderDriver render(&text, &target);
    ZcBox3D box({0, 0, 0}, {100, 100, 100}), outer;
    static_cast<void>(
        render.SetView(ZcViewParams3D(), ZcRectF({0, 0}, {5000, 5000}), 10, nullptr, box, outer));
    const ZcView3D& v = *render.GetView();
    // The same two transforms, in the same order, as the drawing code applies to the point.
    const ZcPoint3D q = v.FitTransform().TransformPoint(v.ProjectionTransform().TransformPoint({50, 20, 80}));

    EXPECT_EQ(Marker(ZcMarkerBall).DrawMarker3D(&render, {50, 20, 80}, 0), ZC_OK);
    EXPECT_NE(render.GetView()->is3D, 0);  // back in 3D afterwards
    ASSERT_EQ(target.calls.size(), 9u);
    // DrawMarker3D has put the 3D state back, so it must be left again for ToDevicePoint to
    // convert the way it did while the marker was drawn.
    static_cast<void>(render.Leave3D(0));
    // Goes through ZcPoint first, as DrawMarker does, so both sides lose the same fraction and can
    // be compared exactly.
    const ZcPoint c = render.ToDevicePoint(ZcPoint(ZcPointF(q.x, q.y)));
    EXPECT_EQ(target.calls[0].ellipse.centre.x, static_cast<float>(c.x));
    EXPECT_EQ(target.calls[0].ellipse.centre.y, static_cast<float>(c.y));
}

TEST(Marker, PictureTakesTheShapesPlace) {
    ZcPointAttributes m = Marker(ZcMarkerStar);
    auto* pict = new ZcPictBMP();
    m.picture.SetPict(nullptr, -1, pict);
    pict->Release();  // the holder keeps its own reference
    Device dev(-1);
    EXPECT_EQ(m.DrawMarker(&dev, {100, 100}, 0), ZC_OK);
    // The star alone would have made four line calls; a single call shows that the shape was
    // skipped.
    ASSERT_EQ(dev.calls.size(), 1u);
    EXPECT_EQ(dev.calls[0].op, "picture");
    EXPECT_EQ(dev.calls[0].rect.p1.x, 93.0f);
    EXPECT_EQ(dev.calls[0].rect.p2.y, 107.0f);
    dev.answer = 0;
    EXPECT_EQ(m.DrawMarker(&dev, {100, 100}, 0), ZC_E_DEVICE);
}

// Unknown styles fall to the default case of DrawShape, whose -1 is reported as success.
TEST(Marker, StylesOutsideTheTableDrawNothing) {
    Device dev(-1);
    EXPECT_EQ(Marker(15).DrawMarker(&dev, {0, 0}, 0), ZC_OK);
    EXPECT_EQ(Marker(-3).DrawMarker(&dev, {0, 0}, 0), ZC_OK);
    EXPECT_TRUE(dev.calls.empty());
}

TEST(Marker, ExportedRecords) {
    ZcPointAttributes m;
    ZcChMarker rec{};
    m.GetExported(&rec);
    EXPECT_FLOAT_EQ(rec.size, 10.0f);
    EXPECT_EQ(rec.style, ZcMarkerX);

    rec.pen.color = {10, 20, 30, 0};
    // Styles outside 0 to 15 are stored as 0. 15 is kept, although it draws nothing.
    for (auto [in, kept] : {std::pair{15, 15}, {16, 0}, {-1, 0}, {9, 9}}) {
        rec.style = in;
        m.SetExported(rec);
        EXPECT_EQ(m.style, kept) << in;
    }
    // The record's pen colour also becomes the fill colour.
    EXPECT_EQ(m.fillColor.green, 20);
    // The record holds points and the marker twips: 10 * 20 = 200.
    EXPECT_FLOAT_EQ(m.size, 200.0f);
}

TEST(Marker, StoredFormRoundTrip) {
    ZcPointAttributes m = Marker(ZcMarkerFilledSquare);
    m.fillColor = {1, 2, 3};
    m.size = 321.0f;
    zc_test::WriteArchive w;
    w.ar << m;
    ASSERT_EQ(w.ar.GetResult(), ZC_OK);
    ZcPointAttributes back;  // outlives the archive, which holds its picture holder while loading
    zc_test::ReadArchive r(w.Bytes());
    r.ar >> back;
    ASSERT_EQ(r.ar.GetResult(), ZC_OK);
    EXPECT_EQ(back.style, ZcMarkerFilledSquare);
    EXPECT_EQ(back.shown, 1);
    EXPECT_EQ(back.fillColor.blue, 3);
    EXPECT_FLOAT_EQ(back.size, 321.0f);
}

// The old form is written field by field, because operator<< writes the current one. The order and
// widths of these writes are the version 1 layout and must not follow later changes to the class.
TEST(Marker, VersionOneTakesThePenColourAndVersionThreeIsRefused) {
    // Version 1: pen, size, shown flag and style only.
    ZcPen pen(ZcColor(40, 50, 60));
    zc_test::WriteArchive w;
    w.ar.WriteInt16(1);
    w.ar << pen;
    w.ar.Write4(100.0f);
    w.ar.WriteInt16(-1);
    w.ar.WriteInt16(ZcMarkerCircle);
    zc_test::ReadArchive r(w.Bytes());
    ZcPointAttributes back;
    // A colour unlike the pen's, so that the check for 40 proves that loading replaced it.
    back.fillColor = {9, 9, 9};
    r.ar >> back;
    ASSERT_EQ(r.ar.GetResult(), ZC_OK);
    EXPECT_EQ(back.fillColor.red, 40);
    EXPECT_EQ(back.shown, -1);
    EXPECT_EQ(back.style, ZcMarkerCircle);
    EXPECT_EQ(back.picture.GetKind(), 0);

    zc_test::WriteArchive w3;
    // Only the version number is written: the load has to stop there, leaving the object at its
    // defaults.
    w3.ar.WriteInt16(3);
    zc_test::ReadArchive r3(w3.Bytes());
    ZcPointAttributes untouched;
    r3.ar >> untouched;
    EXPECT_EQ(r3.ar.GetError(), ZC_E_NEWERSCHEMA);
    EXPECT_EQ(untouched.style, ZcMarkerX);
}

}  // namespace
