/*
 * Tests the base painter and the axis calls around it with recorded drawing instead of a real
 * device. CountingPainter notes what the axis asks of it, RecordingSink counts filed elements, and
 * the fixture's Lines() returns the segments drawn since it was last called. Layout mostly does
 * not run: the tests write length, signs and division lengths into the geometry themselves, and a
 * test that needs tick positions sets the interval's division length too. The cases cover tick
 * shapes, scale publishing, the crossing rule, hiding, set-up, label placement and picking.
 */
#include "model/axis/axis_painter.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/objects/string.h"
#include "graphics/drivers/part_tag_object.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/render/pick_render_driver.h"
#include "graphics/render/render_driver.h"
#include "model/axis/axis.h"
#include "model/axis/axis_element_sink.h"
#include "model/axis/axis_place.h"
#include "model/axis/axis_scale_block.h"
#include "model/scale/scale_interval.h"
#include "zcchart/zc_status.h"

namespace {

using zc_test::DrawCall;
using zc_test::FakeTextDriver;
using zc_test::RecordingDisplayDriver;

// A painter of a chosen scale kind over a linear interval of 0 to max in the given divisions, which
// counts what the axis asks of it.
class CountingPainter : public ZcAxisPainter {
  public:
    // The kind changes only what the painter reports; the interval underneath stays linear. Limits
    // and divisions are set before ComputeStep, and the release leaves the painter holding the
    // interval.
    explicit CountingPainter(int32_t kind = 1, double max = 10.0, int32_t divisions = 10) : kind_(kind) {
        auto* interval = new ZcScaleInterval();
        interval->SetMin(0.0);
        interval->SetMax(max);
        interval->SetDivisionCount(divisions);
        interval->ComputeStep();
        SetInterval(interval);
        interval->Release();
    }
    int32_t GetScaleKind() const override { return kind_; }
    // Notes the state before drawing, so that one entry stands for one pass of the axis.
    void DrawLineAndTicks(ZcRenderDriverBase& driver, ZcAxis& axis) override {
        leftOut.push_back(axis.Geometry().labelsLeftOut);
        // Element [1][3] holds the y translation, which MoveToCrossing changes for a partner along
        // y.
        shifts.push_back(axis.Geometry().axisMatrix.m[1][3]);
        ZcAxisPainter::DrawLineAndTicks(driver, axis);
    }
    void DrawLabels(ZcRenderDriverBase&, ZcAxis&, ZcChartDataSource*) override { ++labels; }
    void DrawGridLines(ZcRenderDriverBase& driver, ZcAxis& axis) override {
        ++grids;
        ZcAxisPainter::DrawGridLines(driver, axis);
    }

    std::vector<int32_t> leftOut;  // the labels-left-out mark of each line-and-ticks pass
    std::vector<float> shifts;     // the y translation of the axis matrix in each pass
    int32_t labels = 0;
    int32_t grids = 0;

  private:
    int32_t kind_;
};

// The axis keeps its own reference, so the returned pointer stays usable until another painter
// replaces this one.
CountingPainter* GivePainter(ZcAxis& axis, CountingPainter* painter) {
    axis.SetPainter(painter);
    painter->Release();
    return painter;
}

// Answers ZC_OK throughout; only whole axes and lines are counted.
struct RecordingSink : ZcAxisElementSink {
    int32_t AddAxis(ZcAxis&, ZcChartDataSource*) override { return ++axes, ZC_OK; }
    int32_t AddLine(ZcAxis&, float, const ZcBox3D&) override { return ++lines, ZC_OK; }
    int32_t AddLabel(ZcAxis&, ZcValue*, int32_t, const ZcPoint3D&, int32_t, int32_t, float) override {
        return ZC_OK;
    }
    int32_t AddTitle(ZcAxis&, const ZcPoint3D&, int32_t, int32_t) override { return ZC_OK; }
    int32_t axes = 0;
    int32_t lines = 0;
};

class AxisPainterTest : public ::testing::Test {
  protected:
    // Attached to no plot, so the laid-out mark and the length of 1000 that a layout would give
    // are set by hand.
    void SetUp() override {
        axis.Attach(nullptr, ZcAxisX);
        axis.SetToDefaults();
        axis.Geometry().laidOut = kZcTrue;
        axis.Geometry().length = 1000.0f;
    }
    // The segments drawn since the last call, as their two end points.
    std::vector<std::vector<ZcPointF>> Lines() {
        // Take empties the recording, which keeps one step's lines out of the next step's count.
        std::vector<std::vector<ZcPointF>> out;
        for (const DrawCall& c : target.Take())
            if (c.op == "poly") out.push_back(c.blocks.at(0));
        return out;
    }

    FakeTextDriver text;
    RecordingDisplayDriver target;
    ZcRenderDriver driver{&text, &target};
    ZcAxis axis;
};

// Checks both ends of a tick for style, minor ticks, label side and depth. The rows with depth 50
// lose the inner end, so style 2 draws nothing there; the row with style 5 takes the default
// branch.
TEST_F(AxisPainterTest, TickMarkGeometry) {
    struct Case {
        int32_t style;
        int32_t minor;
        int16_t sign;
        float depth;
        bool drawn;
        float from, to;
    };
    // Length 120; the reach is half of it for style 1 and all of it for style 3.
    const Case cases[] = {
        {0, 0, 1, 0, false, 0, 0},    {1, 0, 1, 0, true, 60, -60},  {1, 1, 1, 0, true, 30, -30},
        {2, 0, 1, 0, true, 0, -120},  {3, 0, 1, 0, true, 120, 0},   {3, 1, 1, 0, true, 60, 0},
        {3, 0, -1, 0, true, -120, 0}, {5, 0, 1, 0, true, 120, 0},   {1, 0, 1, 50, true, 60, 0},
        {2, 0, 1, 50, false, 0, 0},   {1, 0, -1, 0, true, -60, 60},
    };
    auto* painter = GivePainter(axis, new CountingPainter());
    for (const Case& c : cases) {
        axis.SetTickStyle(c.style);
        // The reach that SetupFromPlot would work out for a tick length of 120.
        axis.SetTickReach(c.style == 1 ? 60.0f : (c.style == 3 ? 120.0f : 0.0f));
        axis.Geometry().signs[1] = c.sign;
        axis.Geometry().plotDepth = c.depth;
        ZcAxisTick tick;
        tick.driver = &driver;
        tick.axis = &axis;
        // Sets the pointers as ForEachTick does for a horizontal axis, since the tick is drawn
        // here without a walk.
        tick.along = &tick.point.x;
        tick.across = &tick.point.y;
        tick.point = {250.0f, 0.0f};
        tick.minorCounter = c.minor;
        painter->DrawTickMark(tick);
        const auto lines = Lines();
        SCOPED_TRACE(testing::Message()
                     << "style " << c.style << " minor " << c.minor << " depth " << c.depth);
        ASSERT_EQ(lines.size(), c.drawn ? 1u : 0u);
        if (!c.drawn) continue;
        EXPECT_FLOAT_EQ(lines[0][0].x, 250.0f);
        EXPECT_FLOAT_EQ(lines[0][0].y, c.from);
        EXPECT_FLOAT_EQ(lines[0][1].y, c.to);
        EXPECT_FLOAT_EQ(tick.point.y, 0.0f);  // the walk's across coordinate is left as it was
    }
}

// Two divisions of 500 with two minor parts put ticks at 0, 250, 500, 750 and 1000, the minor ones
// half as long.
TEST_F(AxisPainterTest, LineAndTicksWalkMajorAndMinorTicks) {
    auto* painter = GivePainter(axis, new CountingPainter(1, 10.0, 2));
    painter->SetMinorCount(2);
    // Style 0 draws no ticks, so the first pass shows the axis line by itself.
    axis.SetTickStyle(0);
    painter->DrawLineAndTicks(driver, axis);
    const auto only = Lines();
    ASSERT_EQ(only.size(), 1u);  // style 0: the line alone
    EXPECT_FLOAT_EQ(only[0][1].x, 1000.0f);

    axis.SetTickStyle(3);
    axis.SetTickReach(120.0f);
    axis.Geometry().divisionLength = 500.0f;
    // Tick positions come from the interval's own division length, not from the one in the
    // geometry.
    painter->GetInterval()->SetDivisionLength(500.0f);
    painter->DrawLineAndTicks(driver, axis);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 6u);  // the line, 3 major and 2 minor ticks
    const float at[] = {0, 250, 500, 750, 1000};
    const float reach[] = {120, 60, 120, 60, 120};
    for (int i = 0; i < 5; ++i) {
        // Entry 0 is the axis line, so the ticks start at index 1.
        EXPECT_FLOAT_EQ(lines[i + 1][0].x, at[i]);
        EXPECT_FLOAT_EQ(lines[i + 1][0].y, reach[i]);
    }
    // When the partner draws this axis, line and ticks are both left out.
    axis.Geometry().drawnByPartner = kZcTrue;
    painter->DrawLineAndTicks(driver, axis);
    EXPECT_TRUE(Lines().empty());
}

TEST_F(AxisPainterTest, CommitPublishesAnAutomaticScaleWithinTheSettersRange) {
    // 9000 divisions and a minor count of 0 test the upper and lower ends of the clamp; the
    // maximum of 9000 is a value, not a count, and passes unchanged.
    auto* painter = GivePainter(axis, new CountingPainter(1, 9000.0, 9000));
    painter->GetInterval()->SetMinorCount(0);
    ZcAxisPlace place;
    painter->CommitScale(driver, axis, nullptr, place);
    EXPECT_EQ(axis.GetMajorDivisions(), ZcAxis::kMaxDivisions);
    EXPECT_EQ(axis.GetMinorDivisions(), 1);
    EXPECT_EQ(axis.GetMaximum(), 9000.0);

    // A fixed scale of 0 to 50 in 5 goes into the interval and stays as it is.
    axis.SetAutoScale(0);
    EXPECT_EQ(axis.SetMinimum(0.0), ZC_OK);
    EXPECT_EQ(axis.SetMaximum(50.0), ZC_OK);
    axis.SetMajorDivisions(5);
    // The new painter comes with 0 to 10 in 10 divisions; attaching it replaces them with the
    // fixed axis's 0 to 50 in 5.
    painter = GivePainter(axis, new CountingPainter());
    EXPECT_EQ(painter->GetInterval()->GetMaximum(), 50.0);
    EXPECT_EQ(painter->GetInterval()->GetDivisionCount(), 5);
    // Changes the interval behind the axis's back, to show that committing does not write to a
    // fixed axis.
    static_cast<void>(painter->GetInterval()->SetDivisions(10));
    painter->CommitScale(driver, axis, nullptr, place);
    EXPECT_EQ(axis.GetMajorDivisions(), 5);
    EXPECT_EQ(axis.GetMaximum(), 50.0);
}

// A painter without an interval must answer every call made here without failing: an error code, a
// position of 0 or no drawing.
TEST_F(AxisPainterTest, BaseAnswersAndNoInterval) {
    ZcAxisPainter bare;
    int32_t id = 0;
    // 4 is the first id past ZcAxisZ.
    EXPECT_EQ(bare.GetTypeNameId(4, id), ZC_E_RANGE);
    ZcAxisPlace place;
    EXPECT_EQ(bare.SetUpScale(driver, axis, nullptr, place, 0, 0), ZC_E_UNSUPPORTED);
    EXPECT_EQ(bare.ValueToPosition(axis, 5.0), 0.0f);
    bare.AddValue(0, 0, 5.0);
    bare.DrawGridLines(driver, axis);
    EXPECT_TRUE(Lines().empty());
}

// An X axis crossing a Y axis whose divisions are 100 twips long.
class CrossingTest : public AxisPainterTest {
  protected:
    void SetUp() override {
        AxisPainterTest::SetUp();
        partner.Attach(nullptr, ZcAxisY);
        partner.SetToDefaults();
        // Direction 1 makes the partner vertical, so crossings move the X axis in y.
        partner.SetDirection(1);
        // Any non-zero length counts as scaled; with 0 the crossing would fall back to the
        // partner's start.
        partner.Geometry().divisionLength = 100.0f;
        axis.SetCrossingAxis(&partner);
    }
    void GivePartner(int32_t kind, double max, int32_t divisions) {
        auto* painter = new CountingPainter(kind, max, divisions);
        // The crossing position is computed by the interval, so it needs the same 100 as the
        // partner's geometry.
        painter->GetInterval()->SetDivisionLength(100.0f);
        partner.SetPainter(painter);
        painter->Release();
    }
    ZcAxis partner;
};

TEST_F(CrossingTest, CrossingPositionTable) {
    struct Case {
        int32_t kind;
        double crossing;  // as the crossing setter takes it: 1-based over categories
        float position;
    };
    // Over categories the setter's 6.0 means index 5, which is pinned to the last one, 4, and
    // gives 400; 5.5 means 4.5 and gives 450. Over values, 12 is pinned to 5 and gives 500.
    const Case cases[] = {
        {0, -1.0, 0.0f},   {0, 8.0, 400.0f}, {0, 6.0, 400.0f}, {0, 5.5, 450.0f},  // 5 categories
        {1, 12.0, 500.0f}, {1, -3.0, 0.0f},  {1, 2.5, 250.0f},                    // values 0 to 5
    };
    GivePainter(axis, new CountingPainter());
    for (const Case& c : cases) {
        GivePartner(c.kind, 5.0, 5);
        ASSERT_EQ(axis.SetCrossing(0, c.crossing), ZC_OK);
        EXPECT_FLOAT_EQ(axis.GetCrossingPosition(), c.position) << c.kind << " " << c.crossing;
    }
    // Value 5 would lie at 5e9, far past the limit.
    partner.GetPainter()->GetInterval()->SetDivisionLength(1e9f);
    EXPECT_EQ(axis.SetCrossing(0, 5.0), ZC_OK);
    EXPECT_FLOAT_EQ(axis.GetCrossingPosition(), 32000.0f);  // clamped whatever the value
    // A partner not yet scaled in this layout: at its start, wherever an earlier layout left it.
    partner.Geometry().divisionLength = 0.0f;
    // A start that an earlier layout might have left, chosen negative so that it cannot be
    // confused with a computed position.
    partner.Geometry().originCoordinate = -779.0f;
    EXPECT_FLOAT_EQ(axis.GetCrossingPosition(), -779.0f);
    // Back to an automatic crossing: the partner no longer matters, and a horizontal axis answers
    // with its origin's y, 7.
    EXPECT_EQ(axis.SetCrossing(1, 0.0), ZC_OK);
    axis.Geometry().origin = ZcPoint3D(3.0f, 7.0f, 9.0f);
    EXPECT_FLOAT_EQ(axis.GetCrossingPosition(), 7.0f);  // automatic: the origin across
}

// A fixed crossing at 3 lies 300 along the partner. With edge 0 the axis is drawn at the edge
// first and then at the crossing, the second pass marked to leave its labels out. With edge -1 it
// is drawn only at the crossing, and an automatic axis only at the edge.
TEST_F(CrossingTest, FixedCrossingOnEdgeWordZeroDrawsTwiceWithLabelsOnce) {
    struct Case {
        int32_t automatic;
        int32_t edge;
        std::vector<int32_t> leftOut;
        std::vector<float> shifts;
    };
    const Case cases[] = {
        {1, -1, {0}, {0.0f}},
        {0, 0, {0, kZcTrue}, {0.0f, 300.0f}},
        {0, -1, {0}, {300.0f}},
    };
    GivePartner(1, 5.0, 5);
    for (const Case& c : cases) {
        // A new painter for each case, so the recorded passes start empty.
        auto* painter = GivePainter(axis, new CountingPainter());
        EXPECT_EQ(axis.SetCrossing(c.automatic, 3.0), ZC_OK);
        axis.SetCrossingEdge(c.edge);
        axis.DrawLineAndTicks(driver);
        axis.DrawLabels(driver, nullptr);
        EXPECT_EQ(painter->leftOut, c.leftOut) << c.automatic << " " << c.edge;
        EXPECT_EQ(painter->shifts, c.shifts);
        // Counts calls, not visible labels: the painter is called in both passes and has to obey
        // the mark itself.
        EXPECT_EQ(painter->labels, static_cast<int32_t>(c.leftOut.size()));
        ZcPointFList outline;  // the selection outline follows the same passes
        axis.DrawSelectionFeedback(driver, outline);
        // Three points for each pass: origin, far end and middle.
        EXPECT_EQ(outline.Count(), 3 * c.leftOut.size());
        // The shift made for the crossing must not stay in the matrix, or the next drawing would
        // start from the moved axis.
        EXPECT_FLOAT_EQ(axis.Geometry().axisMatrix.m[1][3], 0.0f);  // the edge matrix comes back
    }
}

// Hiding takes away line, ticks, labels and title but not the grid, which still has lines at 0,
// 500 and 1000, each 800 long.
TEST_F(AxisPainterTest, HiddenAxisDrawsOnlyItsGrid) {
    auto* painter = GivePainter(axis, new CountingPainter(1, 10.0, 2));
    painter->GetInterval()->SetDivisionLength(500.0f);
    axis.SetMajorGridPen(ZcPen(ZcColor(0, 0, 0)));
    axis.Geometry().plotAcross = 800.0f;
    axis.SetHidden(kZcTrue);
    axis.DrawLineAndTicks(driver);
    axis.DrawLabels(driver, nullptr);
    axis.DrawTitle(driver);
    EXPECT_TRUE(Lines().empty());
    axis.DrawGridLines(driver);
    const auto grid = Lines();
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_FLOAT_EQ(grid[1][0].x, 500.0f);
    EXPECT_FLOAT_EQ(grid[1][1].y, 800.0f);

    // The laid-out mark outranks the rest: without it even the grid is left out.
    axis.Geometry().laidOut = 0;  // never set up: nothing at all
    axis.DrawGridLines(driver);
    EXPECT_TRUE(Lines().empty());
}

// Shows both ways of DrawAxis: filing the axis as one element, or having its parts filed one by
// one.
TEST_F(AxisPainterTest, DrawAxisQueuesOneElementOrDrawsItsPartsAtOnce) {
    GivePainter(axis, new CountingPainter(1, 10.0, 2));
    RecordingSink sink;
    axis.Geometry().elements = &sink;
    axis.GetPainter()->DrawAxis(driver, axis, nullptr);
    EXPECT_EQ(sink.axes, 1);
    EXPECT_TRUE(Lines().empty());  // nothing drawn in layout

    axis.Geometry().elementSplit = kZcTrue;
    // Without ticks, the axis line is the one line that reaches the sink.
    axis.SetTickStyle(0);
    axis.GetPainter()->DrawAxis(driver, axis, nullptr);
    EXPECT_EQ(sink.axes, 1);
    EXPECT_EQ(sink.lines, 1);  // the line as an element of its own
}

// Runs set-up without a painter, then with one, then with the axis turned back to horizontal.
TEST_F(AxisPainterTest, SetUpTakesTheEdgeAndTurnsTheTitle) {
    ZcAxisPlace place;
    place.direction = 1;
    place.signs[1] = -1;
    axis.SetTickStyle(3);
    EXPECT_EQ(axis.SetupFromPlot(driver, nullptr, place, 0, 0), ZC_OK);  // no painter: the edge only
    EXPECT_EQ(axis.GetTitle().Layout().orientation, ZcTextUp);
    EXPECT_EQ(axis.Geometry().signs[1], -1);
    // Set-up returned before working out the reach, although tick style 3 was already set.
    EXPECT_EQ(axis.GetTickReach(), 0.0f);

    GivePainter(axis, new CountingPainter());
    EXPECT_EQ(axis.SetMinimum(5.0), ZC_OK);
    // Equal limits on purpose: set-up has to widen 5 to 5 into 5 to 6.
    static_cast<void>(axis.SetMaximum(5.0));
    // The error comes from the painter's last step, so the reach and the widened range checked
    // below are already in place.
    EXPECT_EQ(axis.SetupFromPlot(driver, nullptr, place, 0, 0), ZC_E_UNSUPPORTED);  // the base painter's
    EXPECT_EQ(axis.GetTickReach(), 120.0f);
    EXPECT_EQ(axis.GetMaximum(), 6.0);
    place.direction = 0;
    static_cast<void>(axis.SetupFromPlot(driver, nullptr, place, 0, 0));
    EXPECT_EQ(axis.GetTitle().Layout().orientation, ZcTextHorizontal);
}

// A label that measures wider than its block grows away from its aligned edge. Left keeps 1000,
// right keeps 1100 and so starts at 990, centre keeps 1050 and starts at 995.
TEST_F(AxisPainterTest, PlacedLabelKeepsItsAlignedEdge) {
    struct Case {
        int32_t horizontal;
        int32_t x;
    };
    // The block was 100 wide; its text now measures 110.
    const Case cases[] = {{ZcTextLeft, 1000}, {ZcTextRight, 990}, {ZcTextHCentre, 995}};
    GivePainter(axis, new CountingPainter());
    ZcAxisScaleBlock block;
    // Without a margin the block is exactly as wide as its text.
    block.SetMargin(0);
    auto* label = new ZcString("label");
    block.SetValue(label);
    label->Release();
    text.width = 110;
    for (const Case& c : cases) {
        block.Layout().horizontal = c.horizontal;
        // Reset for each case, because placing the label rewrites the rectangle.
        block.Rect() = ZcRect({1000, 500}, {1100, 700});
        axis.PlaceLabelBlock(driver, block, 0, 0);
        EXPECT_EQ(block.GetRect().p1.x, c.x) << c.horizontal;
        EXPECT_EQ(block.GetRect().p2.x - block.GetRect().p1.x, 110);
    }
    EXPECT_EQ(target.Take().size(), 3u);  // drawn each time
}

struct TestSelection : ZcPartSelection {
    void UpdateBounds() override {}
};
// Carries just the selection, whose address is what a pick reports as its identity.
struct TestTag : ZcPickTagRecord {
    explicit TestTag(ZcPartSelection* s) { selection = s; }
    void BindSelection() override {}
};

// Draws through a pick driver and checks which part's selection is reported. The points lie on the
// axis line, on the grid line at 500, on the line again without tags, and between two grid lines.
TEST_F(AxisPainterTest, PartsArePickedThroughTheirTags) {
    ZcPickRenderDriver pick{&text, &target};
    GivePainter(axis, new CountingPainter(1, 10.0, 2));
    axis.GetPainter()->GetInterval()->SetDivisionLength(500.0f);
    axis.SetMajorGridPen(ZcPen(ZcColor(0, 0, 0)));
    axis.Geometry().plotAcross = 800.0f;
    TestSelection line, grid;
    TestTag lineTag(&line), gridTag(&grid);
    struct Case {
        ZcPointF at;
        bool tagged;
        ZcPartSelection* expected;
    };
    const Case cases[] = {{{300, 0}, true, &line},
                          {{500, 400}, true, &grid},
                          {{300, 0}, false, nullptr},
                          {{300, 400}, true, nullptr}};
    for (const Case& c : cases) {
        // Cleared first, so that the untagged case does not inherit tags from the one before.
        axis.Geometry().tags = {};
        if (c.tagged) {
            axis.Geometry().tags.line = &lineTag;
            axis.Geometry().tags.grid = &gridTag;
        }
        // A square reaching 6 to each side of the point, small enough that (300, 400) touches
        // neither the line nor a grid line.
        pick.GetPickDriver().SetPickRect(1, {{c.at.x - 6, c.at.y - 6}, {c.at.x + 6, c.at.y + 6}});
        axis.DrawLineAndTicks(pick);
        axis.DrawGridLines(pick);
        EXPECT_EQ(pick.GetPickDriver().GetHit().identity, static_cast<void*>(c.expected))
            << c.at.x << " " << c.at.y;
        // Takes the hit out of the driver so that it does not count for the next case.
        static_cast<void>(pick.GetPickDriver().TakeHit());
    }
}

}  // namespace
