/*
 * Checks the geometry of round axes by feeding plain numbers to the painters and comparing the
 * anchors, angles, steps and radii that come back. The ZcPolarAxis tests cover the way round the
 * circle, the ZcValuePolarAxis and ZcValueRadarAxis tests the way out from the centre. Where a
 * scale matters, a fresh interval is handed to the painter and filled through AddValue or setters
 * before results are read. Only the last test needs a render driver, and it inspects a point list,
 * not recorded drawing.
 */
#include "painters/axes/polar_axis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/text_layout.h"
#include "model/axis/axis.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/value_polar_axis.h"

namespace {

// The expected moves treat the anchor as the top left corner of a 200 by 100 box lying outside the
// circle. At 180 degrees the box goes left by its whole width, 200, and up by half its height, 50.
// At 4.9 degrees it is still centred on the point, but at exactly 5 it hangs from a corner.
TEST(PolarAxis, LabelsAlignByTheSideOfTheCircleTheyFallOn) {
    const float r = 1000.0f;
    const ZcPointF extent(200.0f, 100.0f);
    struct Case {
        float angle;
        int32_t horizontal;
        float dx, dy;  // the anchor's move from the point on the circle
    } cases[] = {
        {0.0f, ZcTextLeft, 0.0f, -50.0f},          {90.0f, ZcTextHCentre, -100.0f, 0.0f},
        {180.0f, ZcTextRight, -200.0f, -50.0f},    {270.0f, ZcTextHCentre, -100.0f, -100.0f},
        {-90.0f, ZcTextHCentre, -100.0f, -100.0f}, {5.0f, ZcTextLeft, 0.0f, 0.0f},
        {355.0f, ZcTextLeft, 0.0f, -100.0f},       {85.0f, ZcTextLeft, 0.0f, 0.0f},
        {95.0f, ZcTextRight, -200.0f, 0.0f},       {175.0f, ZcTextRight, -200.0f, 0.0f},
        {185.0f, ZcTextRight, -200.0f, -100.0f},   {265.0f, ZcTextRight, -200.0f, -100.0f},
        {275.0f, ZcTextLeft, 0.0f, -100.0f},       {4.9f, ZcTextLeft, 0.0f, -50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        const ZcPolarAxis::Anchor a = ZcPolarAxis::LabelAnchor(c.angle, r, extent);
        const float rad = c.angle * 3.14159265f / 180.0f;
        EXPECT_EQ(a.horizontal, c.horizontal);
        // One unit of tolerance absorbs float rounding at a radius of 1000; the moves under test
        // differ by at least 50.
        EXPECT_NEAR(a.at.x, r * std::cos(rad) + c.dx, 1.0f);
        EXPECT_NEAR(a.at.y, r * std::sin(rad) + c.dy, 1.0f);
    }
}

TEST(PolarAxis, AnglesRunFromTheStartInTheAxisDirection) {
    ZcAxis axis;
    axis.Attach(nullptr, ZcAxisX);
    auto* painter = new ZcPolarAxis;
    axis.SetPainter(painter);
    // The axis keeps the painter alive from here on, so the local reference can go.
    painter->Release();
    axis.SetStartingAngle(90.0f);
    axis.Geometry().divisionLength = 30.0f;
    axis.SetClockwise(-1);
    // With a start of 90 the position 30 is subtracted for -1, giving 60, and added for 0, giving
    // 120.
    EXPECT_FLOAT_EQ(ZcPolarAxis::AngleOf(axis, 30.0), 60.0f);
    axis.SetClockwise(0);
    EXPECT_FLOAT_EQ(ZcPolarAxis::AngleOf(axis, 30.0), 120.0f);
    EXPECT_FLOAT_EQ(ZcPolarAxis::AngleOf(axis, 1.0e9), ZcPolarAxis::kAngleLimit);
    // No step yet: every angle stays at the axis's offset.
    axis.Geometry().divisionLength = 0.0f;
    EXPECT_FLOAT_EQ(ZcPolarAxis::AngleOf(axis, 30.0), 0.0f);
    EXPECT_FLOAT_EQ(ZcPolarAxis::Reduce(-30.0f), 330.0f);
    // Whole turns drop out completely: two of them give 0, not 360.
    EXPECT_FLOAT_EQ(ZcPolarAxis::Reduce(720.0f), 0.0f);
}

// The major count is capped first, then the minors within one major. For 4 by 900 a major spans 90
// degrees, so 90 minors of 1 degree are left; 720 divisions become 360, which leaves room for a
// single minor. Counts of 0 act as 1, a full turn.
TEST(PolarAxis, GridStepsNeverFallBelowOneDegree) {
    struct Case {
        int32_t divisions, minors;
        int32_t majors, minorsOut;
        float majorAngle, minorAngle;
    } cases[] = {
        {4, 3, 4, 3, 90.0f, 30.0f},   {4, 900, 4, 90, 90.0f, 1.0f}, {720, 2, 360, 1, 1.0f, 1.0f},
        {0, 0, 1, 1, 360.0f, 360.0f}, {6, 1, 6, 1, 60.0f, 60.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.divisions << " x " << c.minors);
        ZcPolarAxis painter;
        auto* interval = new ZcScaleInterval;
        interval->SetDivisionCount(c.divisions);
        interval->SetMinorCount(c.minors);
        painter.SetInterval(interval);
        interval->Release();
        const ZcPolarAxis::Steps s = painter.GetSteps();
        EXPECT_EQ(s.majors, c.majors);
        EXPECT_EQ(s.minors, c.minorsOut);
        EXPECT_FLOAT_EQ(s.majorAngle, c.majorAngle);
        EXPECT_FLOAT_EQ(s.minorAngle, c.minorAngle);
    }
}

// A polar radius counts a value by its size and draws it on the far side; a radar radius is signed.
TEST(ValuePolarAxis, NegativeRadii) {
    ZcAxis axis;
    axis.Attach(nullptr, ZcAxisY);
    // Each painter gets its own interval, so values counted for the polar axis cannot widen the
    // radar range. The raw pointer stays usable after Release because the painter holds a
    // reference.
    auto scanned = [](ZcValuePolarAxis& painter, double& lo, double& hi) {
        auto* interval = new ZcScaleInterval;
        painter.SetInterval(interval);
        interval->Release();
        painter.AddValue(0, 0, -5.0);
        painter.AddValue(0, 1, 3.0);
        lo = interval->GetMinimum();
        hi = interval->GetMaximum();
    };
    double lo = 0.0, hi = 0.0;
    ZcValuePolarAxis polar;
    scanned(polar, lo, hi);
    // The sizes of -5 and 3 are 5 and 3, hence a range of 3 to 5; the radar painter keeps the
    // signs and gets -5 to 3.
    EXPECT_DOUBLE_EQ(lo, 3.0);
    EXPECT_DOUBLE_EQ(hi, 5.0);
    ZcValueRadarAxis radar;
    scanned(radar, lo, hi);
    EXPECT_DOUBLE_EQ(lo, -5.0);
    EXPECT_DOUBLE_EQ(hi, 3.0);

    // Over 0 to 4 in divisions of 1000 twips: -2 lies 2000 twips out on the other side.
    for (ZcValuePolarAxis* p :
         {static_cast<ZcValuePolarAxis*>(&polar), static_cast<ZcValuePolarAxis*>(&radar)}) {
        ZcScaleInterval& interval = *p->GetInterval();
        interval.SetMin(0.0);
        interval.SetMax(4.0);
        interval.SetDivisionCount(4);
        // The step follows from the range and the count just set, 4 / 4 = 1, so one unit of value
        // is 1000 long.
        interval.ComputeStep();
        interval.SetDivisionLength(1000.0f);
    }
    EXPECT_FLOAT_EQ(polar.ValueToPosition(axis, -2.0), -2000.0f);
    EXPECT_FLOAT_EQ(polar.ValueToPosition(axis, 2.0), 2000.0f);
    EXPECT_FLOAT_EQ(radar.ValueToPosition(axis, -2.0), -2000.0f);  // below the minimum, as the scale maps it
    EXPECT_FLOAT_EQ(radar.ValueToPosition(axis, 2.0), 2000.0f);
}

}  // namespace

namespace {

// A radius squeezed to almost nothing keeps a finite number of rings among its grid points.
TEST(ValuePolarAxis, GridPointsOfAVanishingRadiusStayFinite) {
    zc_test::RecordingDisplayDriver target;
    ZcRenderDriver driver(nullptr, &target);
    ZcAxis axis;
    axis.Attach(nullptr, ZcAxisY);
    ZcValuePolarAxis painter;
    // No layout pass runs here, so both lengths are set by hand. Their quotient is still 1000
    // although each is close to nothing.
    axis.Geometry().length = 1.0e-6f;
    axis.Geometry().divisionLength = 1.0e-9f;
    ZcPointFList out;
    painter.GetGridPoints(driver, axis, out);
    EXPECT_LE(out.Count(), 1u + 4u * static_cast<uint32_t>(ZcAxis::kMaxDivisions));
    // A lone point would satisfy the upper bound as well, so this asks for real grid points too.
    EXPECT_GT(out.Count(), 1u);
}

}  // namespace
