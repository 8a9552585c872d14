// The concrete render driver: plane and pen classes, what reaches the target in each plane state, boxes,
// clip balance, fonts and text measuring.
#include "graphics/render/render_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/geometry/path.h"

namespace {

using zc_test::DrawCall;
using zc_test::FakeTextDriver;
using zc_test::RecordingDisplayDriver;

struct Render {
    FakeTextDriver text;
    RecordingDisplayDriver target;
    ZcRenderDriver driver{&text, &target};

    // 3D with identity transforms in the given mode.
    void Enter(int32_t mode) {
        // The mode is set before the lighting is handed back and before 3D is entered. Some tests
        // call this again to change the mode; Enter3D then answers -1 for already being in 3D, so
        // its result is dropped. Passing 0 keeps any frames already pushed.
        driver.GetView()->mode = mode;
        static_cast<void>(driver.SetLighting(driver.GetLighting()));
        static_cast<void>(driver.Enter3D(0));
    }
};

const ZcBrush kRed(ZcColor(200, 100, 50));

ZcPen MakePen(int32_t style, float width, ZcColor c = ZcColor(0, 0, 200)) {
    ZcPen p(c);
    p.style = style;
    p.width = width;
    return p;
}

// Device width is width * resolution / 1440: at 96, a width of 30 gives exactly 2 and is still
// thin, while 40 gives 2.67 and is wide. In the last row 40 * 60 / 1440 = 1.67 makes the pen thin,
// although the other axis gives 3.33.
TEST(RenderDriver, PenClasses) {
    struct Case {
        int32_t style;
        float width;
        // Non-zero for flat figures. It takes a solid pen of any width to class -1, but a dashed
        // pen is still judged by its width, as the last row shows.
        int32_t flag;
        ZcPoint res;
        // -1 for a pen whose width does not matter (none, solid on a flat figure, or zero,
        // negative zero included), 1 for up to two device units, 0 for more.
        int32_t expected;
    } cases[] = {
        {ZcPenNone, 500, 0, {96, 96}, -1},
        {ZcPenSolid, 500, -1, {96, 96}, -1},  // flat figures outline with any solid pen
        {2, 0.0f, 0, {96, 96}, -1},
        {2, -0.0f, 0, {96, 96}, -1},
        {2, 20, 0, {96, 96}, 1},  // 1.33 device units
        {2, 30, 0, {96, 96}, 1},  // exactly 2
        {2, 40, 0, {96, 96}, 0},  // 2.67
        {ZcPenSolid, 40, 0, {96, 96}, 0},
        {2, 40, -1, {120, 60}, 1},  // the narrower axis decides
    };
    for (const Case& c : cases) {
        Render r;
        r.target.drawingResolution = c.res;
        EXPECT_EQ(r.driver.ClassifyPen(MakePen(c.style, c.width), c.flag), c.expected)
            << c.style << " " << c.width << " " << c.flag;
    }
}

TEST(RenderDriver, PlaneStates) {
    Render r;
    EXPECT_EQ(r.driver.ClassifyPlane(), ZcRenderDriver::kPlane2D);
    r.Enter(ZcViewOblique);
    EXPECT_EQ(r.driver.ClassifyPlane(), ZcRenderDriver::kPlaneFaceOn);
    r.Enter(ZcViewPerspective);
    EXPECT_EQ(r.driver.ClassifyPlane(), ZcRenderDriver::kPlaneSlanted);
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D::RotationY(180), ZcFaceFromGeometry), ZC_OK);
    EXPECT_EQ(r.driver.ClassifyPlane(), ZcRenderDriver::kPlaneTurnedAway);
    // This frame holds the shade that made the plane turn away, so it has to go before the
    // orthogonal case, where a new frame gets its own face-on flag under the new mode.
    r.driver.PopTransform();
    r.Enter(ZcViewOrthogonal);
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D(), ZcFaceFromGeometry), ZC_OK);
    EXPECT_EQ(r.driver.ClassifyPlane(), ZcRenderDriver::kPlaneFaceOn);
}

TEST(RenderDriver, FlatRectangleGoesToTheTargetAsOneRectangle) {
    Render r;
    r.driver.SetDeviceMapping({0, 0}, {10, 500}, {96, 96}, -1);
    const ZcPen pen = MakePen(ZcPenSolid, 40);
    // At 96, 1440 chart units become 96 device units, so x runs from 10 to 106, and 720 become 48,
    // so the upper edge lies at 500 - 48 = 452.
    EXPECT_EQ(r.driver.DrawRectangle(ZcRectF({0, 0}, {1440, 720}), kRed, pen), 1);
    const auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "rect");
    EXPECT_FLOAT_EQ(calls[0].rect.p1.x, 10);
    EXPECT_FLOAT_EQ(calls[0].rect.p1.y, 452);  // y up in the chart, down on the device: normalised
    EXPECT_FLOAT_EQ(calls[0].rect.p2.x, 106);
    EXPECT_FLOAT_EQ(calls[0].rect.p2.y, 500);
    EXPECT_FLOAT_EQ(calls[0].pen.width, 40);
}

TEST(RenderDriver, WideDashedPenIsFilledThenStrokedInside) {
    Render r;
    r.driver.SetDeviceMapping({0, 0}, {0, 0}, {96, 96}, -1);
    const ZcPen dashed = MakePen(2, 60, ZcColor(9, 9, 9));  // 4 device units
    // With y flipped, -1440..0 in the chart becomes 0..96 on the device. The wide dashed pen does
    // not go along with the rectangle: the fill is sent first without a pen and the dash pieces
    // follow as filled polygons.
    EXPECT_NE(r.driver.DrawRectangle(ZcRectF({0, -1440}, {1440, 0}), kRed, dashed), 0);
    const auto calls = r.target.Take();
    ASSERT_GT(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "rect");
    EXPECT_EQ(calls[0].pen.style, ZcPenNone);
    EXPECT_EQ(calls[0].brush.fillColor.red, 200);
    // The dash pieces, filled in the pen's colour, lie along the outline inset by the pen width.
    const float w = 4.0f, inner = 96.0f - w;
    for (size_t i = 1; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].op, "poly");
        EXPECT_EQ(calls[i].brush.fillColor.red, 9);
        for (const auto& block : calls[i].blocks)
            for (const ZcPointF& p : block) {
                // The centre line of the dashes lies 4 units inside the rectangle, from 4 to 92.
                // Half the pen width on either side gives 2 to 94, with 0.01 allowed for rounding.
                EXPECT_GE(p.x, w - w / 2 - 0.01f);
                EXPECT_LE(p.x, inner + w / 2 + 0.01f);
                EXPECT_GE(p.y, w - w / 2 - 0.01f);
                EXPECT_LE(p.y, inner + w / 2 + 0.01f);
            }
    }
}

// A target that strokes solid wide pens itself gets a flat chart's wide lines and outlines whole, in
// device units and in the pen as it is; dashed pens, and planes of a 3D view, are still stroked into
// pieces filled without an outline.
TEST(RenderDriver, WideSolidLinesGoWholeToATargetThatStrokesThem) {
    struct Stroking : RecordingDisplayDriver {
        int32_t StrokesWideLine(const ZcPen& pen) override { return pen.style == ZcPenSolid ? -1 : 0; }
    };
    struct Case {
        const char* name;
        int32_t style;
        int32_t view;  // -1: flat
        int32_t closed;
        bool whole;
    } cases[] = {
        {"solid line", ZcPenSolid, -1, 0, true},
        {"solid outline", ZcPenSolid, -1, -1, true},
        {"dashed line", 2, -1, 0, false},
        {"solid line, flat view", ZcPenSolid, ZcViewFlat, 0, true},
        {"solid line, oblique 3D", ZcPenSolid, ZcViewOblique, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeTextDriver text;
        Stroking target;
        ZcRenderDriver driver{&text, &target};
        driver.SetDeviceMapping({0, 0}, {0, 0}, {96, 96}, -1);
        // The row with ZcViewFlat enters 3D too, yet its wide line is expected whole like that of
        // a flat chart; the oblique row is the one whose view forces pieces.
        if (c.view >= 0) {
            driver.GetView()->mode = c.view;
            static_cast<void>(driver.SetLighting(driver.GetLighting()));
            static_cast<void>(driver.Enter3D(0));
        }
        const ZcPen pen = MakePen(c.style, 60);  // 4 device units
        ZcPointFList points;
        for (const ZcPointF p : {ZcPointF{0, 0}, ZcPointF{1440, 0}, ZcPointF{1440, -720}})
            ASSERT_EQ(points.Append(p), ZC_OK);
        EXPECT_NE(driver.DrawPoly(points, c.closed ? kRed : ZcDefaultBrush, pen, c.closed), 0);
        auto calls = target.Take();
        if (c.closed) {
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls[0].pen.style, ZcPenNone);  // the fill comes first
            EXPECT_EQ(calls[0].brush.fillColor.red, 200);
            // The fill is a separate first call; once it is checked and removed, the open and the
            // closed cases can share the checks on the outline below.
            calls.erase(calls.begin());
        }
        if (!c.whole) {
            ASSERT_FALSE(calls.empty());
            for (const DrawCall& call : calls) EXPECT_EQ(call.pen.style, ZcPenNone);
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].op, "poly");
        EXPECT_EQ(calls[0].closed, c.closed);
        EXPECT_FLOAT_EQ(calls[0].pen.width, 60);
        ASSERT_EQ(calls[0].blocks.size(), 1u);
        ASSERT_EQ(calls[0].blocks[0].size(), 3u);
        // For a view only the number of points is checked. The coordinates below belong to the
        // plain device mapping, where 1440 becomes 96 and -720 becomes +48.
        if (c.view >= 0) continue;
        const std::vector<ZcPointF> expected{{0, 0}, {96, 0}, {96, 48}};
        ASSERT_EQ(calls[0].blocks[0].size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_FLOAT_EQ(calls[0].blocks[0][i].x, expected[i].x);
            EXPECT_FLOAT_EQ(calls[0].blocks[0][i].y, expected[i].y);
        }
        // A flat ribbon, the way a 2D line chart draws its line, goes the same way.
        if (c.closed == 0) {
            // A ribbon of depth 0 is just its line, so it must also arrive as one call with the
            // pen width unscaled.
            EXPECT_NE(driver.DrawRibbon(ZcPath(points), 0.0f, pen, pen), 0);
            const auto ribbon = target.Take();
            ASSERT_EQ(ribbon.size(), 1u);
            EXPECT_FLOAT_EQ(ribbon[0].pen.width, 60);
        }
    }
}

TEST(RenderDriver, WidePenEllipseShrinksBeforeItsOutline) {
    Render r;
    r.driver.SetDeviceMapping({0, 0}, {0, 0}, {1440, 1440}, -1);
    const ZcPen dashed = MakePen(2, 10);
    static_cast<void>(r.driver.DrawEllipse(ZcEllipseF({0, 0}, {100, 50}), kRed, dashed));
    const auto calls = r.target.Take();
    ASSERT_GT(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "ellipse");
    EXPECT_FLOAT_EQ(calls[0].ellipse.radii.x, 100);
    // No fill and no room inside: the outline alone is skipped.
    EXPECT_EQ(r.driver.DrawEllipse(ZcEllipseF({0, 0}, {5, 5}), kRed, dashed), 1);
    ASSERT_EQ(r.target.Take().size(), 1u);
}

TEST(RenderDriver, FaceOnEllipsesAndArcsScaleWithTheirFrame) {
    const struct {
        ZcPoint3D scale;
        ZcPointF centre, radii;
    } cases[] = {
        {{1, 1, 1}, {10, 20}, {5, 3}},
        {{2, 2, 1}, {20, 40}, {10, 6}},
        {{2, 0.5f, 1}, {20, 10}, {10, 1.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.scale.x << " " << c.scale.y);
        Render r;
        r.Enter(ZcViewOrthogonal);
        // Centre and radii scale by axis: in the last case x doubles (10 to 20, 5 to 10) while y
        // halves (20 to 10, 3 to 1.5), so one common factor would fail.
        ASSERT_EQ(r.driver.PushTransform(ZcTransform3D::Scaling(c.scale), ZcFaceFromGeometry), ZC_OK);
        ASSERT_EQ(r.driver.ClassifyPlane(), ZcRenderDriver::kPlaneFaceOn);
        EXPECT_EQ(r.driver.DrawEllipse(ZcEllipseF({10, 20}, {5, 3}), kRed, ZcDefaultPen), 1);
        EXPECT_EQ(r.driver.DrawArc(ZcArcF(ZcEllipseF({10, 20}, {5, 3}), 0, 90), ZcArcPie, kRed, ZcDefaultPen),
                  1);
        const auto calls = r.target.Take();
        ASSERT_EQ(calls.size(), 2u);
        for (const DrawCall& call : calls) {
            EXPECT_FLOAT_EQ(call.ellipse.centre.x, c.centre.x) << call.op;
            EXPECT_FLOAT_EQ(call.ellipse.centre.y, c.centre.y) << call.op;
            EXPECT_FLOAT_EQ(call.ellipse.radii.x, c.radii.x) << call.op;
            EXPECT_FLOAT_EQ(call.ellipse.radii.y, c.radii.y) << call.op;
        }
    }
}

TEST(RenderDriver, ObliqueDrawsFlatWhilePerspectiveGoesThroughThePlane) {
    Render r;
    r.Enter(ZcViewOblique);
    static_cast<void>(r.driver.DrawRectangle(ZcRectF({0, 0}, {10, 10}), kRed, ZcDefaultPen));
    auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "rect");
    EXPECT_EQ(calls[0].brush.fillColor.red, 200);

    r.Enter(ZcViewPerspective);
    static_cast<void>(r.driver.DrawRectangle(ZcRectF({0, 0}, {10, 10}), kRed, ZcDefaultPen));
    calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "poly");
}

TEST(RenderDriver, SlantedPointListIsScaledByTheFrameShade) {
    Render r;
    ZcLight3 light(0.0f, 0.5f, -1);
    // Set before Enter, which hands the driver's current lighting back to it and so keeps this
    // one. With no ambient share the shade is the cosine of the tilt alone.
    static_cast<void>(r.driver.SetLighting(light));
    r.Enter(ZcViewPerspective);
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D::RotationX(60), ZcFaceFromGeometry), ZC_OK);
    // The cosine of 60 degrees is 0.5, and 0.5 * 65536 = 32768. The fill (200, 100, 50) then
    // becomes (100, 50, 25) and the pen's blue goes from 100 to 50.
    ASSERT_NEAR(r.driver.TopFrame()->shade, 32768, 2);
    ZcPointFList pts;
    EXPECT_EQ(pts.Append({0, 0}), ZC_OK);
    EXPECT_EQ(pts.Append({0, 10}), ZC_OK);
    EXPECT_EQ(pts.Append({10, 10}), ZC_OK);
    EXPECT_EQ(r.driver.DrawPoly(pts, kRed, MakePen(ZcPenSolid, 0, ZcColor(0, 0, 100)), -1), 1);
    const auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(calls[0].brush.fillColor.red, 100, 1);
    EXPECT_NEAR(calls[0].brush.fillColor.green, 50, 1);
    EXPECT_NEAR(calls[0].brush.fillColor.blue, 25, 1);
    EXPECT_NEAR(calls[0].pen.color.blue, 50, 1);
}

TEST(RenderDriver, SlantedPointListWithoutAFrameTakesTheShadeOfItsPlane) {
    Render r;
    r.Enter(ZcViewPerspective);
    // With no frame there is no stored shade, so the facing comes from the order of the points.
    // This winding looks at the viewer; the second list is the same three points in reverse and
    // must be skipped with -1.
    ZcPointFList facing;
    EXPECT_EQ(facing.Append({10, 0}), ZC_OK);
    EXPECT_EQ(facing.Append({0, 0}), ZC_OK);
    EXPECT_EQ(facing.Append({0, 10}), ZC_OK);
    EXPECT_EQ(r.driver.DrawPoly(facing, kRed, ZcDefaultPen, -1), 1);
    auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].brush.fillColor.red, 200);
    ZcPointFList away;
    EXPECT_EQ(away.Append({0, 10}), ZC_OK);
    EXPECT_EQ(away.Append({0, 0}), ZC_OK);
    EXPECT_EQ(away.Append({10, 0}), ZC_OK);
    EXPECT_EQ(r.driver.DrawPoly(away, kRed, ZcDefaultPen, -1), -1);
    EXPECT_TRUE(r.target.Take().empty());
}

TEST(RenderDriver, BoxInTwoDimensionsIsOneRectangle) {
    Render r;
    // The corners are given out of order and the target gets them sorted, from (10, 20) to (30,
    // 40), with the depth dropped. Without a device mapping the numbers arrive unscaled.
    EXPECT_EQ(r.driver.DrawBox(ZcBox3D({30, 40, 0}, {10, 20, 5}), kRed, ZcDefaultPen), 1);
    const auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "rect");
    EXPECT_FLOAT_EQ(calls[0].rect.p1.x, 10);
    EXPECT_FLOAT_EQ(calls[0].rect.p2.y, 40);
}

TEST(RenderDriver, BoxInPerspectiveDrawsTheVisibleFacesInOrder) {
    Render r;
    ZcBox3D box({0, 0, 0}, {100, 100, 100});
    ZcBox3D outer;
    // SetView leaves the driver in 3D, so no Enter is needed; otherwise the box would go out as
    // one flat rectangle.
    static_cast<void>(
        r.driver.SetView(ZcViewParams3D(), ZcRectF({0, 0}, {5000, 5000}), 10, nullptr, box, outer));
    const ZcBox3D b({10, 10, 10}, {60, 80, 40});
    EXPECT_EQ(r.driver.DrawBox(b, kRed, MakePen(ZcPenSolid, 0)), 1);
    const auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 3u);
    // Each drawn polygon is one of the six faces; find which by its first projected corner pair.
    const ZcTransform3D& t = r.driver.GetView()->FullTransform();
    // One row per face, in the order of the face codes, with its first two corners in drawing
    // order. Three faces start at (10, 10, 10), so the second corner is needed to tell them apart.
    const ZcPoint3D corners[6][2] = {
        {{10, 10, 10}, {10, 10, 40}}, {{10, 10, 10}, {60, 10, 10}}, {{10, 10, 10}, {10, 80, 10}},
        {{60, 10, 10}, {60, 80, 10}}, {{10, 80, 10}, {10, 80, 40}}, {{10, 10, 40}, {60, 10, 40}},
    };
    std::vector<int> drawn;
    for (const DrawCall& c : calls) {
        ASSERT_EQ(c.blocks.size(), 1u);
        ASSERT_EQ(c.blocks[0].size(), 4u);
        for (int f = 0; f < 6; ++f) {
            const ZcPoint3D a = t.TransformPoint(corners[f][0]), b2 = t.TransformPoint(corners[f][1]);
            if (std::fabs(a.x - c.blocks[0][0].x) < 1e-3 && std::fabs(a.y - c.blocks[0][0].y) < 1e-3 &&
                std::fabs(b2.x - c.blocks[0][1].x) < 1e-3 && std::fabs(b2.y - c.blocks[0][1].y) < 1e-3)
                drawn.push_back(f);
        }
    }
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_LT(drawn[0], drawn[1]);
    EXPECT_LT(drawn[1], drawn[2]);
    // Codes of opposite faces differ by 3, so (f + 3) % 6 pairs 0 with 3 and 4 with 1; a box can
    // show only one face of such a pair.
    for (int f : drawn)
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), (f + 3) % 6), 0);  // never both sides
}

TEST(RenderDriver, ClipsReachTheTargetOnlyFromFacingPlanesAndPopInPairs) {
    Render r;
    r.Enter(ZcViewOrthogonal);
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D(), ZcFaceFromGeometry), ZC_OK);  // face-on
    EXPECT_EQ(r.driver.PushClipRect(ZcRectF({0, 0}, {10, 10})), ZC_OK);
    EXPECT_EQ(r.driver.PushTransform(ZcTransform3D::RotationX(40), ZcFaceFromGeometry), ZC_OK);  // slanted
    // A clip on a slanted plane is accepted but not sent on, so the first PopClip has to send
    // nothing either, and only the second pops the target's one clip.
    EXPECT_EQ(r.driver.PushClipRect(ZcRectF({0, 0}, {5, 5})), ZC_OK);
    r.driver.PopClip();
    r.driver.PopTransform();
    r.driver.PopClip();
    auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].op, "push");
    EXPECT_EQ(calls[1].op, "pop");

    // A push the target refused leaves nothing there to pop.
    r.target.pushStatus = ZC_E_DEVICE;
    // The refusal is handed back, and the caller still makes the matching PopClip. That must not
    // reach the target, where it would remove some earlier clip instead.
    EXPECT_EQ(r.driver.PushClipRect(ZcRectF({0, 0}, {10, 10})), ZC_E_DEVICE);
    r.driver.PopClip();
    calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].op, "push");
}

TEST(RenderDriver, PicturesOnlyOnFacingPlanes) {
    Render r;
    EXPECT_EQ(r.driver.DrawPicture(nullptr, 3, ZcRect({20, 0}, {0, 10})), 1);
    auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0].rect.p1.x, 0);
    EXPECT_FLOAT_EQ(calls[0].rect.p2.x, 20);
    r.Enter(ZcViewPerspective);
    EXPECT_EQ(r.driver.DrawPicture(nullptr, 3, ZcRect({0, 0}, {10, 10})), -1);
    EXPECT_TRUE(r.target.Take().empty());
}

TEST(RenderDriver, TextMeasuringFlagsAndWidths) {
    Render r;
    r.text.width = 777;
    r.target.resolution = {96, 96};
    r.target.deviceWidth = 96;
    EXPECT_EQ(r.driver.MeasureText("abc", 0), 777);
    // A flag of 3 asks the target: a width of 96 at resolution 96 gives 96 * 1440 / 96 = 1440
    // chart units. A flag of 0 asks the text driver, which answers 777.
    EXPECT_EQ(r.driver.MeasureText("abc", 3), 1440);

    r.driver.SetDeviceMapping({0, 0}, {0, 0}, {120, 96}, -1);
    EXPECT_EQ(r.target.drawingResolution.x, 120);
    EXPECT_EQ(r.driver.GetTextMeasureFlag(0), 0);
    EXPECT_EQ(r.driver.GetTextMeasureFlag(1), 1);
    // Drawing at 120 on a target whose own resolution is 96 sets the measure flag, and then even a
    // 3 is answered by the text driver. Equal resolutions clear it again.
    EXPECT_EQ(r.driver.MeasureText("abc", 3), 777);
    r.driver.SetDeviceMapping({0, 0}, {0, 0}, {96, 96}, -1);
    EXPECT_EQ(r.driver.GetTextMeasureFlag(1), 0);
}

TEST(RenderDriver, FontsTheTextDriverCannotMake) {
    Render r;
    const ZcFont font("NoSuchFace", 10, 0, 0, ZcColor());
    r.text.setFontStatus = ZC_E_FONT;
    // A font that cannot be made is an error and is kept from the target. Falling back to a
    // default font counts as success, yet its code stays readable through GetError.
    EXPECT_EQ(r.driver.SetFont(font), ZC_E_FONT);
    EXPECT_TRUE(r.target.fonts.empty());
    EXPECT_EQ(r.driver.GetError(), ZC_E_FONT);
    r.text.setFontStatus = ZC_E_DEFAULTFONT;
    EXPECT_EQ(r.driver.SetFont(font), ZC_OK);
    EXPECT_EQ(r.target.fonts.size(), 1u);
    EXPECT_EQ(r.driver.GetError(), ZC_E_DEFAULTFONT);
}

TEST(RenderDriver, DirectDriverAndDevicePoints) {
    Render r;
    r.driver.SetDeviceMapping({0, 0}, {0, 100}, {1440, 1440}, -1);
    // At 1440 on both axes chart and device units have the same size, so callers may draw on the
    // target directly, with y flipped about the origin: 100 - 20 = 80.
    EXPECT_EQ(r.driver.GetDirectDriver(), &r.target);
    const ZcPoint p = r.driver.ToDevicePoint({10, 20});
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 80);
    r.driver.SetDeviceMapping({0, 0}, {0, 100}, {720, 1440}, -1);
    // With 720 on one axis the scale is no longer 1, so the driver offers itself instead of the
    // target and ToDevicePoint leaves y at 20 rather than flipping it.
    EXPECT_EQ(r.driver.GetDirectDriver(), &r.driver);
    EXPECT_EQ(r.driver.ToDevicePoint({10, 20}).y, 20);
}

TEST(RenderDriver, LinesIn3DAreMappedAndNotShaded) {
    Render r;
    r.Enter(ZcViewPerspective);
    const ZcPen pen = MakePen(ZcPenSolid, 0, ZcColor(0, 0, 200));
    EXPECT_EQ(r.driver.DrawLine3D({0, 0, 0}, {5, 6, 0}, pen), 1);
    EXPECT_EQ(r.driver.DrawLine3D({0, 0, 0}, {5, 6, 0}, ZcDefaultPen), -1);
    ZcPoint3DList l;
    EXPECT_EQ(l.Add({1, 2, 0}), ZC_OK);
    EXPECT_EQ(l.Add({3, 4, 0}), ZC_OK);
    EXPECT_EQ(r.driver.DrawPolyline3D(l, pen), 1);
    const auto calls = r.target.Take();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].blocks[0][1].y, 6);
    // Still 200: the default edge light, which would halve a polygon's outline to 100, does not
    // touch lines.
    EXPECT_EQ(calls[0].pen.color.blue, 200);
    EXPECT_EQ(calls[1].closed, 0);
    EXPECT_EQ(calls[1].blocks[0][1].x, 3);
}

}  // namespace
