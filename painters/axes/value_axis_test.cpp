/*
 * Runs axes with value painters through set-up, extent passes and drawing against fake drivers,
 * then checks division counts, room, tick positions and label texts. The text driver gives each
 * character a fixed width, so expected sizes can be worked out by hand, and the display driver
 * records the drawing calls. A test places the axis, fixes the scale if it needs to, gives it a
 * painter with Give and then calls LayOut; drawing comes last. RecordingInterval keeps the counts
 * the fitting search asked for.
 */
#include "painters/axes/value_axis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/format/testing/format_tables.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/render/render_driver.h"
#include "model/axis/axis.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/scale_interval.h"
#include "painters/axes/xy_axis.h"
#include "painters/axes/xyz_axis.h"
#include "zcchart/zc_status.h"

namespace {

using zc_test::DrawCall;
using zc_test::RecordingDisplayDriver;

// Every character 100 twips wide; lines as tall as the metrics say.
struct WideTextDriver : zc_test::FakeTextDriver {
    // Counts bytes and ignores the length argument, so "100" is 300 wide at the default setting.
    int32_t MeasureText(const char* text, int32_t) override {
        return perCharacter * static_cast<int32_t>(std::strlen(text));
    }
    int32_t perCharacter = 100;
};

// Records the counts the step search is asked for.
struct RecordingInterval : ZcScaleInterval {
    // Notes the request and then lets the real search answer, so the counts that come out are
    // genuine.
    int32_t SetDivisions(int32_t count) override {
        asked.push_back(count);
        return ZcScaleInterval::SetDivisions(count);
    }
    std::vector<int32_t> asked;
};

// The axis only hands the source on, so any address stands for one.
ZcChartDataSource* AnySource() {
    static int standIn;
    return reinterpret_cast<ZcChartDataSource*>(&standIn);
}

// Holds two axes on one pair of drivers: axis is the one under test, partner the one it may cross.
// Text is 200 high throughout, and its width can be changed through text.perCharacter.
class ValueAxisTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ZcLoadFormatTablesForTest(); }
    void SetUp() override {
        text.metrics.typoAscent = 200;
        text.metrics.height = 200;
        axis.Attach(nullptr, ZcAxisX);
        axis.SetToDefaults();
    }
    // A painter of the class over a new interval of lo to hi, given to the axis.
    template <class Painter>
    RecordingInterval* Give(ZcAxis& to, double lo, double hi) {
        auto* painter = new Painter();
        auto* interval = new RecordingInterval();
        interval->SetMin(lo);
        interval->SetMax(hi);
        painter->SetInterval(interval);
        // The painter's reference keeps the interval alive, and the axis's reference keeps the
        // painter, so the returned pointer is good while the axis holds this painter.
        interval->Release();
        to.SetPainter(painter);
        painter->Release();
        return interval;
    }
    // The cast is unchecked; it needs a painter derived from ZcValueAxis, given to the axis
    // beforehand.
    ZcValueAxis& Painter() { return *static_cast<ZcValueAxis*>(axis.GetPainter()); }
    // Direction 1 is vertical, 0 horizontal. The signs are not touched, so a test that changes
    // them must set them for each case.
    void Place(int32_t direction, float length) {
        place.direction = direction;
        place.crossDirection = direction == 1 ? 0 : 1;
        place.length = length;
        place.acrossHigh = 800.0f;
    }
    // Set-up, one growing extent pass, the last pass and the layout.
    void LayOut() {
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_EQ(axis.SetupFromPlot(driver, AnySource(), place, 0, 0), ZC_OK);
        // Cleared ahead of the extent passes, so that the labels measured there are as large as
        // their text and nothing more.
        if (ZcAxisScaleBlock* block = axis.GetStoredLabelBlock(0)) block->SetMargin(0);
        static_cast<void>(axis.ComputeExtent(driver, AnySource(), place, 1));
        // A pass with grow 0 may not ask for more room, hence the plain 0.
        EXPECT_EQ(axis.ComputeExtent(driver, AnySource(), place, 0), ZC_OK);
        axis.Layout(driver, AnySource(), place);
    }
    // Take empties the recorder, so calls of other kinds are lost here as well. To check two kinds
    // from one drawing, keep the result of Take instead.
    std::vector<DrawCall> Calls(const char* op) {
        std::vector<DrawCall> out;
        for (const DrawCall& c : target.Take())
            if (c.op == op) out.push_back(c);
        return out;
    }
    // The axis's own limits win over those passed to Give, which is why tests with a fixed scale
    // hand over any range there.
    void FixScale(double lo, double hi, int32_t divisions) {
        axis.SetAutoScale(0);
        EXPECT_EQ(axis.SetMinimum(lo), ZC_OK);
        EXPECT_EQ(axis.SetMaximum(hi), ZC_OK);
        axis.SetMajorDivisions(divisions);
    }

    // A vertical partner axis 1000 long over a fixed scale of lo to hi in 4.
    void LayOutPartner(double lo, double hi) {
        // From -10 to 10 in 4 divisions, each is 250 long and worth 5, so value 0 lies at 500.
        partner.Attach(nullptr, ZcAxisY);
        partner.SetToDefaults();
        ZcAxisPlace at;
        at.direction = 1;
        at.crossDirection = 0;
        at.length = 1000.0f;
        partner.SetAutoScale(0);
        EXPECT_EQ(partner.SetMinimum(lo), ZC_OK);
        static_cast<void>(partner.SetMaximum(hi));
        partner.SetMajorDivisions(4);
        Give<ZcXYAxis>(partner, 0.0, 1.0);
        ASSERT_EQ(partner.SetupFromPlot(driver, AnySource(), at, 0, 0), ZC_OK);
        static_cast<void>(partner.ComputeExtent(driver, AnySource(), at, 1));
        partner.Layout(driver, AnySource(), at);
    }

    WideTextDriver text;
    RecordingDisplayDriver target;
    ZcRenderDriver driver{&text, &target};
    ZcAxis axis;
    ZcAxis partner;
    ZcAxisPlace place;
};

// On a vertical axis the text height of 200 decides, not the width. Only the first request is
// checked, because the later ones depend on the steps the interval settles on.
TEST_F(ValueAxisTest, SampleLabelSetsTheFirstCount) {
    Place(1, 2880.0f);
    RecordingInterval* interval = Give<ZcValueAxis>(axis, 0.0, 100.0);
    LayOut();
    ASSERT_NE(Painter().GetLabelHeights(), nullptr);
    ASSERT_FALSE(interval->asked.empty());
    EXPECT_EQ(interval->asked[0], 9);  // 2880 / (200 x 1.5) = 9.6
}

TEST_F(ValueAxisTest, CountComesDownUntilTheWidestLabelFits) {
    Place(0, 1200.0f);  // "0" is 100 wide: 8 asked first; "100" is 300 wide: at most 4 fit
    RecordingInterval* interval = Give<ZcValueAxis>(axis, 0.0, 100.0);
    LayOut();
    const std::vector<int32_t>& asked = interval->asked;
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(asked[0], 8);
    // Strictly falling requests show that the search cannot go round in circles, whatever count
    // the interval settles on.
    for (size_t i = 1; i < asked.size(); ++i) EXPECT_LT(asked[i], asked[i - 1]);
    // Judged on the settled count, which may differ from the last one asked for.
    EXPECT_LE(interval->GetDivisionCount() * 300, 1200);
    EXPECT_FLOAT_EQ(axis.Geometry().divisionLength, 1200.0f / interval->GetDivisionCount());
}

// The layout passes over one scale measure its labels once; a new set-up measures them again, since the
// labels' font may have changed in between.
TEST_F(ValueAxisTest, ANewSetUpMeasuresTheLabelsAgain) {
    Place(1, 2880.0f);
    Give<ZcValueAxis>(axis, 0.0, 100.0);
    LayOut();
    ASSERT_NE(Painter().GetLabelWidths(), nullptr);
    const float narrow = Painter().GetLabelWidths()[0];
    // On a vertical axis the width has no say in the count, so the scale and its label texts stay
    // as they were. The measured width must therefore grow by exactly 3; without the reset in the
    // set-up the old width would come back.
    text.perCharacter *= 3;
    LayOut();
    ASSERT_NE(Painter().GetLabelWidths(), nullptr);
    EXPECT_FLOAT_EQ(Painter().GetLabelWidths()[0], 3.0f * narrow);
}

TEST_F(ValueAxisTest, EmptyLabelsAndFixedScales) {
    // The sample measures 0, so FitCount answers its own maximum and the clamp in FitDivisions
    // brings that down to 10.
    text.perCharacter = 0;  // labels 0 wide never divide the length
    Place(0, 1200.0f);
    RecordingInterval* interval = Give<ZcValueAxis>(axis, 0.0, 100.0);
    LayOut();
    ASSERT_FALSE(interval->asked.empty());
    EXPECT_EQ(interval->asked[0], 10);

    text.perCharacter = 1000;  // a fixed scale keeps its count whatever the labels measure
    // At 1000 a character no two labels fit into 1200, yet a fixed scale bypasses FitDivisions:
    // nothing is asked and all 20 divisions stay.
    FixScale(0.0, 100.0, 20);
    interval = Give<ZcValueAxis>(axis, 0.0, 1.0);
    LayOut();
    EXPECT_TRUE(interval->asked.empty());
    EXPECT_EQ(interval->GetDivisionCount(), 20);
    EXPECT_EQ(axis.GetMajorDivisions(), 20);
}

TEST_F(ValueAxisTest, LabelAlignmentFollowsTheEdgeWhenAutomatic) {
    struct Case {
        int32_t direction;
        int16_t acrossSign;
        int32_t automatic;
        int32_t alignment;
    };
    const Case cases[] = {{0, 1, 1, ZcTextHCentre},
                          {1, -1, 1, ZcTextRight},
                          {1, 1, 1, ZcTextLeft},
                          {1, -1, 0, ZcTextHCentre}};  // a fixed layout keeps the block's own
    for (const Case& c : cases) {
        axis.SetToDefaults();
        axis.SetLabelAutoLayout(c.automatic);
        Place(c.direction, 1000.0f);
        // Set after Place and before LayOut, because the set-up reads this sign to choose the
        // alignment.
        place.signs[1] = c.acrossSign;
        Give<ZcValueAxis>(axis, 0.0, 10.0);
        LayOut();
        EXPECT_EQ(axis.GetStoredLabelBlock(0)->Layout().horizontal, c.alignment) << c.direction;
    }
}

// Four divisions over 1000 put ticks at 0, 250, 500, 750 and 1000. The widest label, "100", is 300
// wide, which gives the 150 of room before the axis.
TEST_F(ValueAxisTest, FlatAxisDrawsLineTicksAndLabelsAtTheirPositions) {
    Place(0, 1000.0f);
    FixScale(0.0, 100.0, 4);
    Give<ZcValueAxis>(axis, 0.0, 1.0);
    LayOut();
    EXPECT_FLOAT_EQ(place.roomBeside, 60.0f + 200.0f + 100.0f);  // reach, label height, gap
    EXPECT_FLOAT_EQ(place.roomBefore, 150.0f);                   // half the widest label
    // Throws away whatever the layout recorded, so that the counts below belong to the drawing
    // alone.
    target.Take();
    axis.DrawLineAndTicks(driver);
    // Taken once and sorted by kind here, since a second Take would find nothing.
    const std::vector<DrawCall> all = target.Take();
    std::vector<std::vector<ZcPointF>> lines;
    std::vector<DrawCall> texts;
    for (const DrawCall& c : all) {
        if (c.op == "poly") lines.push_back(c.blocks.at(0));
        if (c.op == "text") texts.push_back(c);
    }
    ASSERT_EQ(lines.size(), 6u);  // the line and 5 major ticks
    EXPECT_FLOAT_EQ(lines[0][1].x, 1000.0f);
    const char* labels[] = {"0", "25", "50", "75", "100"};
    ASSERT_EQ(texts.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const float at = 250.0f * static_cast<float>(i);
        // Index 0 is the axis line, so tick i is found at i + 1.
        EXPECT_FLOAT_EQ(lines[i + 1][0].x, at);
        EXPECT_FLOAT_EQ(lines[i + 1][0].y, 60.0f);
        EXPECT_EQ(texts[i].text, labels[i]);
        // Every label box is the widest label's, centred on its tick, below the reach and the gap.
        EXPECT_FLOAT_EQ(texts[i].at.x - at, texts[0].at.x);
        // 160 is the tick reach of 60 plus the gap of 100.
        EXPECT_GE(texts[i].at.y, 160.0f);
    }
}

// An automatic step of 0.5 labels every tick with the scale's one decimal, whole numbers included.
TEST_F(ValueAxisTest, AHalfStepLabelsItsTicksWithOneDecimal) {
    // A label such as "0.5" is 300 wide, so 2000 / 300 allows 6 of them, well above the 3
    // divisions that a step of 0.5 needs from 0 to 1.5.
    Place(0, 2000.0f);
    Give<ZcValueAxis>(axis, 0.0, 1.5);
    LayOut();
    ASSERT_DOUBLE_EQ(Painter().GetInterval()->GetStep(), 0.5);
    target.Take();
    axis.DrawLineAndTicks(driver);
    std::vector<std::string> labels;
    for (const DrawCall& c : Calls("text")) labels.push_back(c.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"0.0", "0.5", "1.0", "1.5"}));
}

// LayoutLabels still sets the division length, 1000 / 4 = 250, but returns before it asks for
// room. The grid needs that length even when the line, ticks and labels are not drawn.
TEST_F(ValueAxisTest, HiddenAxisLaysOutWithoutRoomAndDrawsOnlyItsGrid) {
    Place(0, 1000.0f);
    FixScale(0.0, 100.0, 4);
    axis.SetMajorGridPen(ZcPen(ZcColor(0, 0, 0)));
    axis.SetHidden(kZcTrue);
    Give<ZcValueAxis>(axis, 0.0, 1.0);
    LayOut();
    EXPECT_FLOAT_EQ(place.roomBeside, 0.0f);
    EXPECT_FLOAT_EQ(axis.Geometry().divisionLength, 250.0f);
    target.Take();
    axis.DrawLineAndTicks(driver);
    axis.DrawLabels(driver, AnySource());
    EXPECT_TRUE(target.Take().empty());
    axis.DrawGridLines(driver);
    // Four divisions have five boundaries, and each gets its grid line.
    EXPECT_EQ(Calls("poly").size(), 5u);
}

// With the crossing fixed at 5 the line and its 5 ticks are drawn in two passes, 2 x 6 = 12 lines,
// while the labels go with just one of them.
TEST_F(ValueAxisTest, FixedCrossingOnEdgeWordZeroDrawsTicksTwiceAndLabelsOnce) {
    LayOutPartner(-10.0, 10.0);
    Place(0, 1000.0f);
    FixScale(0.0, 100.0, 4);
    Give<ZcValueAxis>(axis, 0.0, 1.0);
    axis.SetCrossingAxis(&partner);
    EXPECT_EQ(axis.SetCrossing(0, 5.0), ZC_OK);
    axis.SetCrossingEdge(0);
    LayOut();
    target.Take();
    axis.DrawLineAndTicks(driver);
    EXPECT_EQ(Calls("poly").size(), 12u);
    // Drawn again because Calls has emptied the recorder while counting the lines.
    axis.DrawLineAndTicks(driver);
    EXPECT_EQ(Calls("text").size(), 5u);
}

// The partner has to be laid out first, since the crossing position is read from its finished
// scale. Value 0 lies halfway, so 500 is right from whichever end the partner is measured.
TEST_F(ValueAxisTest, XYAxisIsDrawnWhereItCrossesItsPartner) {
    LayOutPartner(-10.0, 10.0);
    Place(0, 1000.0f);
    FixScale(0.0, 100.0, 4);
    Give<ZcXYAxis>(axis, 0.0, 1.0);
    axis.SetCrossingAxis(&partner);
    LayOut();
    EXPECT_FLOAT_EQ(axis.GetCrossingPosition(), 500.0f);  // value 0 in the middle of -10 to 10
    target.Take();
    axis.DrawLineAndTicks(driver);
    const std::vector<DrawCall> calls = target.Take();
    ASSERT_FALSE(calls.empty());
    // The first call is the axis line itself, so its y tells where the whole axis was drawn.
    EXPECT_FLOAT_EQ(calls[0].blocks.at(0)[0].y, 500.0f);
    int32_t texts = 0;
    for (const DrawCall& c : calls) texts += c.op == "text" ? 1 : 0;
    EXPECT_EQ(texts, 5);  // the labels go with the line: its only pass
}

// The ticks stand at 0, 500 and 1000 for the values 0, 5 and 10. A fixed crossing at 5 drops the
// middle one; -20 and 20 lie outside the scale and drop the tick at the nearer end. The automatic
// crossing drops the one at 0.
TEST_F(ValueAxisTest, XYZAxisLeavesOutTheTickWhereAnotherAxisRuns) {
    struct Case {
        int32_t automatic;
        double crossing;
        std::vector<float> ticks;
    };
    const Case cases[] = {
        {1, 0.0, {500, 1000}}, {0, -20.0, {500, 1000}}, {0, 20.0, {0, 500}}, {0, 5.0, {0, 1000}}};
    for (const Case& c : cases) {
        // Clears the crossing that the previous case left on the shared axis.
        axis.SetToDefaults();
        Place(0, 1000.0f);
        FixScale(0.0, 10.0, 2);
        EXPECT_EQ(axis.SetCrossing(c.automatic, c.crossing), ZC_OK);
        Give<ZcXYZAxis>(axis, 0.0, 1.0);
        LayOut();
        target.Take();
        axis.DrawLineAndTicks(driver);
        std::vector<float> ticks;
        std::vector<DrawCall> polys = Calls("poly");
        // Starts at 1 to pass over the axis line, which is drawn before the ticks.
        for (size_t i = 1; i < polys.size(); ++i) ticks.push_back(polys[i].blocks.at(0)[0].x);
        EXPECT_EQ(ticks, c.ticks) << c.crossing;
    }
}

// These painters have no interval and were never set up. The scale kind therefore falls back to
// linear, and the type name does not depend on the axis id passed in.
TEST(ValueAxisPainter, NamesKindsAndClones) {
    ZcValueAxis painter;
    int32_t id = 0;
    EXPECT_EQ(painter.GetTypeNameId(7, id), ZC_OK);
    EXPECT_EQ(id, 5487);
    EXPECT_EQ(painter.GetScaleKind(), 1);
    ZcXYAxis xy;
    EXPECT_EQ(xy.UsesPlotEdge(), 0);
    // Equality takes the class into account: a ZcXYAxis does not equal a plain ZcValueAxis, while
    // its own clone does equal it.
    EXPECT_EQ(painter.IsEqual(&xy), 0);
    auto* clone = static_cast<ZcAxisPainter*>(xy.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->IsEqual(&xy), 1);
    clone->Release();
}

}  // namespace
