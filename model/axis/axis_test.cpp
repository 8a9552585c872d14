/*
 * Checks the axis through its public calls: what its setters clamp or refuse, which change codes
 * they notify, how label blocks come into being, what a new painter takes over, and what survives
 * cloning and storing. The fixture gives each test a fresh Y axis with defaults and a listener
 * that records the codes, while small test painters fix the scale kind and the label level count.
 * Bodies of older schemas are built by hand and fed to the axis's own reader. Steps within a test
 * share one axis, so their order matters.
 */
#include "model/axis/axis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/data/data_grid.h"
#include "framework/format/testing/format_tables.h"
#include "framework/objects/double.h"
#include "framework/objects/list.h"
#include "framework/objects/string.h"
#include "graphics/geometry/testing/archive_fixture.h"
#include "graphics/geometry/testing/store_and_load.h"
#include "model/axis/axis_painter.h"
#include "model/axis/axis_scale_block.h"
#include "model/data/chart_data_source.h"
#include "model/scale/scale_interval.h"
#include "zcchart/zc_status.h"

namespace {

// A painter of a chosen scale kind and label level count, with a linear interval.
class TestPainter : public ZcAxisPainter {
  public:
    explicit TestPainter(int32_t kind = 1, int32_t levels = 1) : kind_(kind), levels_(levels) {
        auto* interval = new ZcScaleInterval();
        SetInterval(interval);
        interval->Release();
    }
    int32_t GetScaleKind() const override { return kind_; }
    // Both arguments are ignored, so a test alone decides how many levels the axis may have: with
    // 2, levels 0 and 1 get a block and level 2 is refused.
    int32_t GetLabelLevelCount(const ZcAxis&, const ZcChartDataSource*) const override { return levels_; }

  private:
    int32_t kind_, levels_;
};

// Gives the axis a new painter and drops the test's reference.
void GivePainter(ZcAxis& axis, int32_t kind, int32_t levels = 1) {
    auto* painter = new TestPainter(kind, levels);
    axis.SetPainter(painter);
    painter->Release();
}

// A source without a grid: the axis only hands it on to its painter.
const ZcChartDataSource* AnySource() {
    // Static, so the returned pointer stays valid for as long as the tests run.
    static ZcChartDataSource source;
    return &source;
}

// Records the change codes an axis notifies.
struct Listener : ZcObject {
    std::vector<int32_t> codes;
    void Update(ZcObject*, int32_t code, ZcNoticeData) override { codes.push_back(code); }
};

class AxisTest : public ::testing::Test {
  protected:
    // Runs once, ahead of the first test, so the format tables are there before a label block has
    // to parse a code.
    static void SetUpTestSuite() { ZcLoadFormatTablesForTest(); }
    void SetUp() override {
        axis.Attach(nullptr, ZcAxisY);
        axis.SetToDefaults();
        // Attached last, so the notices that come from setting the defaults do not reach the
        // listener.
        EXPECT_EQ(listener.Attach(&axis), ZC_OK);
    }
    // The listener is declared after the axis and is therefore destroyed first; detaching here
    // keeps the axis from holding a listener that no longer exists.
    void TearDown() override { listener.Detach(&axis); }
    // The codes that one step notifies.
    std::vector<int32_t> Notices(const std::function<void()>& step) {
        // Dropping the codes of earlier steps makes the answer belong to this step alone; an empty
        // list means that the step was silent.
        listener.codes.clear();
        step();
        return listener.codes;
    }

    ZcAxis axis;
    Listener listener;
};

using CodeList = std::vector<int32_t>;

TEST_F(AxisTest, Defaults) {
    ZcAxis made;  // the constructor sets no user defaults beyond its own marks
    EXPECT_EQ(made.GetMinimum(), 0.0);
    EXPECT_EQ(made.GetMaximum(), 0.0);
    EXPECT_EQ(made.GetMajorDivisions(), 1);
    EXPECT_EQ(made.GetCategoryFirst(), 1);
    EXPECT_EQ(made.GetNoData(), -1);

    // Flags use -1 for yes, so the title starts out hidden even though the title block itself
    // exists and has a backdrop.
    EXPECT_EQ(axis.GetTitleHidden(), -1);
    EXPECT_EQ(axis.GetPercentBasis(), 4);
    EXPECT_EQ(axis.GetLogBase(), 10);
    EXPECT_EQ(axis.GetTickStyle(), 1);
    EXPECT_EQ(axis.GetTickLength(), 120.0f);
    EXPECT_EQ(axis.GetCrossingEdge(), -1);
    EXPECT_EQ(axis.GetClockwise(), -1);
    EXPECT_EQ(axis.GetAxisPen().style, ZcPenSolid);
    EXPECT_EQ(axis.GetMajorGridPen().style, ZcPenSolid);
    EXPECT_NE(axis.GetTitle().GetBackdrop(), nullptr);
    EXPECT_EQ(axis.GetTitle().Layout().horizontal, ZcTextHCentre);
}

TEST_F(AxisTest, SettersClamp) {
    // NaN compares false with any bound, so a plain pair of comparisons could let it through; the
    // tick length must come out at its lower limit.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::function<void()> set;
        std::function<double()> get;
        double want;
    } cases[] = {
        {[&] { axis.SetLogBase(1); }, [&] { return axis.GetLogBase(); }, 2},
        {[&] { axis.SetLogBase(1000); }, [&] { return axis.GetLogBase(); }, 100},
        {[&] { axis.SetMajorDivisions(0); }, [&] { return axis.GetMajorDivisions(); }, 1},
        {[&] { axis.SetMajorDivisions(5000); }, [&] { return axis.GetMajorDivisions(); }, 4000},
        {[&] { axis.SetMinorDivisions(-7); }, [&] { return axis.GetMinorDivisions(); }, 1},
        {[&] { axis.SetMinorDivisions(9000); }, [&] { return axis.GetMinorDivisions(); }, 4000},
        {[&] { axis.SetCategoryCounts(0, -5); }, [&] { return axis.GetCategorySecond(); }, 1},
        {[&] { axis.SetDateMajor(3, 0); }, [&] { return axis.GetDateMajorCount(); }, 1},
        {[&] { axis.SetDateMinor(3, 300); }, [&] { return axis.GetDateMinorCount(); }, 250},
        {[&] { axis.SetPercentBasis(9); }, [&] { return axis.GetPercentBasis(); }, 5},
        {[&] { axis.SetTickLength(0.01f); }, [&] { return axis.GetTickLength(); }, 1},
        {[&] { axis.SetTickLength(100.0f); }, [&] { return axis.GetTickLength(); }, 1440},
        {[&] { axis.SetTickLength(6.0f); }, [&] { return axis.GetTickLength(); }, 120},
        {[&] { axis.SetTickLength(nan); }, [&] { return axis.GetTickLength(); }, 1},
        {[&] { axis.SetScaleType(7); }, [&] { return axis.GetScaleType(); }, 0},  // ignored
    };
    // The rows run in order on one axis. The last row expects 0 because no row before it sets the
    // scale type, so an ignored value leaves the default.
    for (size_t i = 0; i < std::size(cases); ++i) {
        cases[i].set();
        EXPECT_EQ(cases[i].get(), cases[i].want) << "case " << i;
    }
}

// The steps build on one another, as a setting may be silent or not depending on the scale type
// and on automatic scaling. In what follows, code 2 goes with scale settings, 1 with layout, and 0
// with ticks and pens.
TEST_F(AxisTest, ChangeCodes) {
    EXPECT_EQ(Notices([&] { axis.SetHidden(-1); }), CodeList{1});
    EXPECT_EQ(Notices([&] { axis.SetScaleType(1); }), CodeList{2});
    // Type 3 is outside the accepted types and is ignored, so type 1 stays and nothing is
    // notified.
    EXPECT_EQ(Notices([&] { axis.SetScaleType(3); }), CodeList{});
    EXPECT_EQ(Notices([&] { axis.SetLogBase(5); }), CodeList{2});
    EXPECT_EQ(Notices([&] { axis.SetPercentBasis(2); }), CodeList{});  // not a percent scale: no notice
    EXPECT_EQ(axis.GetPercentBasis(), 2);
    // Type 2 is the percent scale, so the basis now affects the axis and the setter that was
    // silent above must notify.
    axis.SetScaleType(2);
    EXPECT_EQ(Notices([&] { axis.SetPercentBasis(3); }), CodeList{2});
    // Automatic limits and major counts change silently; fixed ones notify.
    EXPECT_EQ(Notices([&] { EXPECT_EQ(axis.SetMinimum(5), ZC_OK); }), CodeList{});
    EXPECT_EQ(Notices([&] { axis.SetMajorDivisions(5); }), CodeList{});
    // Minor divisions notify even while the scale is automatic, unlike the major count one step
    // earlier.
    EXPECT_EQ(Notices([&] { axis.SetMinorDivisions(5); }), CodeList{2});
    EXPECT_EQ(Notices([&] { axis.SetAutoScale(0); }), CodeList{});
    EXPECT_EQ(Notices([&] { EXPECT_EQ(axis.SetMaximum(50), ZC_OK); }), CodeList{2});
    EXPECT_EQ(Notices([&] { axis.SetCategoryCounts(2, 3); }), CodeList{2});
    // Switching automatic scaling on notifies, while switching it off was silent. It also makes
    // the major date count silent again, which the SetDateMajor step below relies on.
    EXPECT_EQ(Notices([&] { axis.SetAutoScale(-1); }), CodeList{2});
    EXPECT_EQ(Notices([&] { axis.SetSkipWeekends(-1); }), CodeList{2});
    EXPECT_EQ(Notices([&] { axis.SetDateMajor(2, 7); }), CodeList{});
    EXPECT_EQ(Notices([&] { axis.SetOnTick(-1); }), CodeList{2});
    EXPECT_EQ(Notices([&] { EXPECT_EQ(axis.SetCrossing(-1, 0), ZC_OK); }), CodeList{1});
    EXPECT_EQ(Notices([&] { axis.SetCrossingEdge(0); }), CodeList{1});
    EXPECT_EQ(Notices([&] { axis.SetTickLength(3); }), CodeList{0});
    EXPECT_EQ(Notices([&] { axis.SetTickStyle(2); }), CodeList{0});
    EXPECT_EQ(Notices([&] { axis.SetAxisPen(ZcPen()); }), CodeList{0});
    EXPECT_EQ(Notices([&] { axis.SetMinorGridPen(ZcPen()); }), CodeList{0});
    EXPECT_EQ(Notices([&] { axis.SetTitleVisible(1); }), CodeList{1});
    // The setter speaks of visible and the getter of hidden, so the flag comes back inverted.
    EXPECT_EQ(axis.GetTitleHidden(), 0);
    EXPECT_EQ(Notices([&] { EXPECT_EQ(axis.SetTitleText("Sales"), ZC_OK); }), CodeList{1});
    EXPECT_STREQ(axis.GetTitle().GetText()->CStr(), "Sales");
    EXPECT_EQ(Notices([&] { axis.SetLabelAutoLayout(-1); }), CodeList{1});

    // A label block's change is a layout change; the title's own notices are not passed on.
    ZcAxisScaleBlock* block = axis.GetLabelBlock(AnySource(), 0);
    ASSERT_NE(block, nullptr);
    // Calls Update directly, standing in for the notice that the block would send to the axis.
    EXPECT_EQ(Notices([&] { axis.Update(block, 0, 0); }), CodeList{1});
    EXPECT_EQ(Notices([&] { axis.GetTitle().SetText(nullptr); }), CodeList{});
}

TEST_F(AxisTest, BrokenLimitsAreRefused) {
    const double inf = std::numeric_limits<double>::infinity();
    // With a fixed scale an accepted limit would notify code 2, so the empty list below shows that
    // the refused one changed nothing.
    axis.SetAutoScale(0);
    ASSERT_EQ(axis.SetMinimum(1), ZC_OK);
    EXPECT_EQ(Notices([&] { EXPECT_EQ(axis.SetMinimum(std::nan("")), ZC_E_RANGE); }), CodeList{});
    EXPECT_EQ(axis.SetMaximum(inf), ZC_E_RANGE);
    EXPECT_EQ(axis.SetCrossing(0, -inf), ZC_E_RANGE);
    EXPECT_EQ(axis.GetMinimum(), 1);
    EXPECT_EQ(axis.GetMaximum(), 0);
    // The refused call asked for a fixed crossing, so the flag must stay off along with the value.
    EXPECT_EQ(axis.GetCrossingFixed(), 0);
}

TEST_F(AxisTest, CategoryCrossingIsOneBased) {
    ZcAxis x;
    x.SetToDefaults();
    axis.SetCrossingAxis(&x);
    struct {
        int32_t partnerKind;
        // A crossing on a category partner is given counting from 1 and stored counting from 0: 3
        // becomes 2 and 0.5 becomes -0.5. On a linear partner 3 stays 3.
        double given, stored;
    } cases[] = {{0, 3, 2}, {1, 3, 3}, {0, 0.5, -0.5}};
    for (const auto& c : cases) {
        // The partner needs its painter before the crossing is set, because the painter's kind
        // decides whether 1 is taken off.
        GivePainter(x, c.partnerKind);
        ASSERT_EQ(axis.SetCrossing(0, c.given), ZC_OK);
        EXPECT_EQ(axis.GetCrossingFixed(), 1);
        EXPECT_EQ(axis.GetCrossingValue(), c.stored);
    }
    // The partner is local to this test while the axis lives on into TearDown, so the link is cut
    // before the partner goes.
    axis.SetCrossingAxis(nullptr);
}

TEST_F(AxisTest, LabelBlocksOnDemand) {
    EXPECT_EQ(axis.GetLabelBlock(nullptr, 0), nullptr);
    EXPECT_EQ(axis.GetLabelBlock(AnySource(), 1), nullptr);  // without a painter only level 0
    GivePainter(axis, 3, 2);
    ZcAxisScaleBlock* first = axis.GetLabelBlock(AnySource(), 0);
    ASSERT_NE(first, nullptr);
    // The block is made on the first request and kept; a second request must answer the same
    // object.
    EXPECT_EQ(axis.GetLabelBlock(AnySource(), 0), first);
    EXPECT_EQ(first->GetFormatKind(), 3);  // the painter's kind, so the percent code
    EXPECT_EQ(first->GetMargin(), ZcAxis::kLabelGap);
    // Changed before level 1 is asked for, so that the size can only reach the second block by
    // being copied from the first.
    first->Font().SetSize(17.0f);
    ZcAxisScaleBlock* second = nullptr;
    // Making a missing block counts as a layout change, so even this getter notifies.
    EXPECT_EQ(Notices([&] { second = axis.GetLabelBlock(AnySource(), 1); }), CodeList{1});
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Font().GetSize(), 17.0f);  // takes the font of level 0
    EXPECT_EQ(axis.GetLabelBlock(AnySource(), 2), nullptr);
    EXPECT_EQ(axis.GetLabelBlock(AnySource(), -1), nullptr);
    EXPECT_EQ(axis.SetLabelBlock(20000, first), nullptr);  // beyond what an array can hold
}

// A fixed scale passes to the first painter and to a later one of the same kind, but is cleared
// when the kind changes. The limits and counts are therefore set before any painter is there.
TEST_F(AxisTest, PainterTakesOver) {
    axis.SetAutoScale(0);
    EXPECT_EQ(axis.SetMinimum(0), ZC_OK);
    EXPECT_EQ(axis.SetMaximum(50), ZC_OK);
    axis.SetMajorDivisions(5);
    axis.SetMinorDivisions(2);
    axis.SetTickStyle(3);
    GivePainter(axis, 0);  // a category painter
    // The pointer is kept across the next change of painter, to show that the existing block gets
    // the new format kind and is not replaced.
    ZcAxisScaleBlock* block = axis.GetLabelBlock(AnySource(), 0);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->GetFormatKind(), 0);
    ASSERT_EQ(axis.GetFixedScale(), 1);

    GivePainter(axis, 1);  // to a value painter: fixed scale cleared, default tick style, labels follow
    EXPECT_EQ(axis.GetFixedScale(), 0);
    EXPECT_EQ(axis.GetTickStyle(), 1);
    EXPECT_EQ(block->GetFormatKind(), 1);

    axis.SetAutoScale(0);  // drops the painter; the next one takes the fixed scale
    EXPECT_EQ(axis.GetPainter(), nullptr);
    axis.SetTickStyle(3);
    GivePainter(axis, 1);
    GivePainter(axis, 2);  // logarithmic after linear: another kind, but labels share the linear code
    EXPECT_EQ(axis.GetFixedScale(), 0);
    // The limits are not set again here: clearing the fixed flag left 0 and 50 in the axis, and
    // they reach the interval below.
    axis.SetAutoScale(0);
    GivePainter(axis, 2);
    GivePainter(axis, 2);  // same kind: both kept
    EXPECT_EQ(axis.GetFixedScale(), 1);
    ZcScaleInterval* interval = axis.GetPainter()->GetInterval();
    ASSERT_NE(interval, nullptr);
    // The test painter made its interval without any limits, so these four figures were put there
    // by the axis.
    EXPECT_EQ(interval->GetMinimum(), 0);
    EXPECT_EQ(interval->GetMaximum(), 50);
    EXPECT_EQ(interval->GetDivisionCount(), 5);
    EXPECT_EQ(interval->GetMinorCount(), 2);
    EXPECT_EQ(axis.SetDivisions(10), 10);  // 0 to 50 in steps of 5
    EXPECT_EQ(interval->GetStep(), 5);
    axis.SetPainter(nullptr);
    // Without a painter there is no interval to divide, and the answer falls back to 1.
    EXPECT_EQ(axis.SetDivisions(10), 1);
}

TEST_F(AxisTest, DataValuesThroughThePainter) {
    auto* grid = new ZcDataGrid();
    ASSERT_EQ(grid->SetRowCount(2), ZC_OK);
    ASSERT_EQ(grid->SetColumnCount(3), ZC_OK);
    auto* cell = new ZcDouble(6.5);
    ASSERT_EQ(grid->SetData(1, 2, cell), ZC_OK);  // point 1 of series 2
    // The grid holds the cell from here on and the source later holds the grid, so the test drops
    // its own reference after each handover.
    cell->Release();
    ZcChartDataSource source(grid);
    grid->Release();
    // Starting from -1 shows that a failed lookup writes 0 to both outputs instead of leaving them
    // alone.
    double value = -1, second = -1;
    EXPECT_EQ(axis.MapValue(&source, 1, 2, value, &second), kZcFalse);  // no painter
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(second, 0.0);
    GivePainter(axis, 1);
    EXPECT_EQ(axis.MapValue(&source, 1, 2, value, &second), kZcTrue);
    EXPECT_EQ(value, 6.5);
    EXPECT_EQ(second, 6.5);
    // The second output may be null. The cell at point 0 was never filled, so the lookup fails and
    // resets the value from 6.5 to 0.
    EXPECT_EQ(axis.MapValue(&source, 0, 2, value, nullptr), kZcFalse);  // an empty cell
    EXPECT_EQ(value, 0.0);
}

TEST_F(AxisTest, TypeName) {
    ZcString name;
    ASSERT_EQ(axis.GetTypeName(name), ZC_OK);
    EXPECT_STREQ(name.CStr(), "Y Axis");
    ZcAxis other;
    // Id 4 names no axis, so the axis and the painter must both refuse it with a range error.
    other.Attach(nullptr, 4);
    EXPECT_EQ(other.GetTypeName(name), ZC_E_RANGE);
    int32_t id = 0;
    EXPECT_EQ(ZcAxisPainter().GetTypeNameId(4, id), ZC_E_RANGE);
}

TEST_F(AxisTest, CloneCopiesSettingsAndBlocks) {
    axis.SetAutoScale(0);
    EXPECT_EQ(axis.SetMaximum(70), ZC_OK);
    axis.SetLogBase(4);
    axis.SetTickLength(2);
    EXPECT_EQ(axis.SetTitleText("Volume"), ZC_OK);
    ZcAxisScaleBlock* block = axis.GetLabelBlock(AnySource(), 0);
    ASSERT_NE(block, nullptr);
    // Given only to the original, so that the copy can be shown to come without a painter.
    GivePainter(axis, 1);
    auto* copy = static_cast<ZcAxis*>(axis.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetAxisId(), ZcAxisY);
    EXPECT_EQ(copy->GetMaximum(), 70);
    EXPECT_EQ(copy->GetLogBase(), 4);
    // 2 is kept as 2 * 20 = 40, and the copy takes the kept value without scaling it a second
    // time.
    EXPECT_EQ(copy->GetTickLength(), 40.0f);
    EXPECT_EQ(copy->GetPainter(), nullptr);
    EXPECT_STREQ(copy->GetTitle().GetText()->CStr(), "Volume");
    ZcAxisScaleBlock* copied = copy->GetStoredLabelBlock(0);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, block);  // every block cloned
    // Equal although only the original has a painter, so the painter takes no part in the
    // comparison.
    EXPECT_EQ(axis.IsEqual(copy), 1);
    copy->Release();
}

// Reads bytes as a chart body would read its axis.
ZcAxis* LoadAxis(const std::vector<uint8_t>& bytes, int32_t& status) {
    zc_test::ReadArchive r(bytes);
    auto* axis = static_cast<ZcAxis*>(r.ar.ReadRoot(nullptr, &ZcAxis::ClassInfo));
    status = r.ar.GetResult();
    return axis;
}

TEST_F(AxisTest, StoredAndReadBack) {
    axis.SetAutoScale(0);
    EXPECT_EQ(axis.SetMinimum(-5), ZC_OK);
    EXPECT_EQ(axis.SetMaximum(45), ZC_OK);
    axis.SetMajorDivisions(5);
    axis.SetMinorDivisions(4);
    axis.SetCategoryCounts(2, 3);
    EXPECT_EQ(axis.SetCrossing(0, 7.5), ZC_OK);
    axis.SetOnTick(-1);
    axis.SetScaleType(2);
    axis.SetPercentBasis(1);
    axis.SetDirection(1);
    EXPECT_EQ(axis.SetTitleText("Units"), ZC_OK);
    // Blocks are made on demand, so one is asked for here; otherwise there would be no label block
    // to store and find again.
    ASSERT_NE(axis.GetLabelBlock(AnySource(), 0), nullptr);
    int32_t status = -1;
    ZcAxis* read = zc_test::StoreAndLoad(axis, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetFixedScale(), 1);
    EXPECT_EQ(read->GetMinimum(), -5);
    EXPECT_EQ(read->GetMaximum(), 45);
    EXPECT_EQ(read->GetMajorDivisions(), 5);
    EXPECT_EQ(read->GetMinorDivisions(), 4);
    EXPECT_EQ(read->GetCategorySecond(), 3);
    EXPECT_EQ(read->GetCrossingValue(), 7.5);
    EXPECT_EQ(read->GetOnTick(), -1);
    EXPECT_EQ(read->GetScaleType(), 2);
    EXPECT_EQ(read->GetPercentBasis(), 1);
    EXPECT_EQ(read->GetDirection(), 1);
    EXPECT_STREQ(read->GetTitle().GetText()->CStr(), "Units");
    EXPECT_NE(read->GetStoredLabelBlock(0), nullptr);
    // Read back, the axis listens to its title (once, also when read into an attached axis).
    ASSERT_NE(read->GetSubjects(), nullptr);
    EXPECT_EQ(read->GetSubjects()->GetCount(), 1);
    read->Release();

    // An automatic scale stores no limits: reading it into an axis leaves that axis's limits.
    axis.SetAutoScale(-1);
    zc_test::WriteArchive w;
    w.ar.WriteObject(&axis);
    ZcAxis into;
    into.Attach(nullptr, ZcAxisX);
    // Set to figures that differ from those of the stored axis (-5 and 45), so limits wrongly
    // taken from the archive would show.
    EXPECT_EQ(into.SetMinimum(3), ZC_OK);
    EXPECT_EQ(into.SetMaximum(9), ZC_OK);
    zc_test::ReadArchive r(w.Bytes());
    r.ar.ReadRoot(&into, &ZcAxis::ClassInfo);
    ASSERT_EQ(r.ar.GetResult(), ZC_OK);
    EXPECT_EQ(into.GetSubjects()->GetCount(), 1);
    EXPECT_EQ(into.GetFixedScale(), 0);
    EXPECT_EQ(into.GetMinimum(), 3);
    EXPECT_EQ(into.GetMaximum(), 9);

    // A cut body answers an error and no axis.
    std::vector<uint8_t> bytes = w.Bytes();
    // The cuts fall before the body, in the middle, and one byte short of the end, so the reader
    // has to notice a missing last byte as well.
    for (size_t cut : {size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
        ZcAxis* partial = LoadAxis(std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut), status);
        EXPECT_NE(status, ZC_OK);
        if (partial) partial->Release();
    }
}

// Settings of an axis body in the layout of an older schema.
struct OldBody {
    int32_t schema = 1;
    // These defaults lie within the setters' ranges, so a test changes only the fields it wants
    // old or damaged.
    int32_t logBase = 10, major = 4, minor = 2, categoryFirst = 1, dateCount = 1, scaleType = 0, basis = 4;
    float tickLength = 120.0f;
    double minimum = 0, maximum = 80, crossing = 0;
};

std::vector<uint8_t> OldAxisBytes(const OldBody& b) {
    zc_test::WriteArchive w;
    ZcArchive& ar = w.ar;
    ZcTextBlock title;
    ZcArray labels;
    // The class name and schema number go ahead of the body, since ReadRoot needs them to make the
    // axis and choose the layout.
    ar.Write4(int32_t{900}).Write4(int32_t{900}).WriteString("ZcAxis").WriteInt16(b.schema);
    ar.WriteInt16(0).WriteInt16(-1).WriteInt16(b.logBase).WriteInt16(1);  // hidden, title hidden, base, fixed
    for (int i = 0; i < 3; ++i) ZcPen(ZcColor(1, 2, 3)).Write(ar);
    ar.Write4(b.tickLength).Write4(0.0f);
    ar.WriteObject(&title);
    ar.WriteObject(&labels);
    ar.WriteInt16(0).Write4(0.0f).WriteInt16(-1).Write4(0.0f);  // auto layout, radius, clockwise, start
    // One count serves all three date levels, so a damaged dateCount damages each of them.
    ar.WriteInt16(b.dateCount).WriteInt16(b.dateCount).WriteInt16(b.dateCount).WriteInt16(0);
    ar.WriteInt16(1).Write8(b.crossing).WriteInt16(-1);  // crossing fixed, value, edge
    if (b.schema >= 3) ar.WriteInt16(-1);                // on-tick
    ar.Write8(b.minimum).Write8(b.maximum);
    // Eight bytes that only schema 1 has. A reader that did not step over them would take the
    // counts that follow from the wrong place.
    if (b.schema == 1) ar.Write8(123.0);  // dropped
    ar.WriteInt16(b.major).WriteInt16(b.minor).WriteInt16(b.categoryFirst).WriteInt16(b.categoryFirst);
    ar.WriteInt16(b.scaleType).WriteInt16(b.basis).WriteInt16(2).WriteInt16(0);  // type, basis, ticks, angle
    ar.WriteInt16(1).WriteInt16(2).WriteInt16(3);                                // date units
    if (b.schema >= 2) ar.WriteInt16(2);                                         // direction
    // The base object's own level closes the body, after the axis's fields.
    ZcObject().Write(ar);
    EXPECT_EQ(ar.GetResult(), ZC_OK);
    return w.Bytes();
}

TEST_F(AxisTest, OlderSchemasAndDamagedValues) {
    for (int32_t schema : {1, 2}) {
        SCOPED_TRACE(schema);
        OldBody b;
        b.schema = schema;
        int32_t status = -1;
        ZcAxis* read = LoadAxis(OldAxisBytes(b), status);
        ASSERT_EQ(status, ZC_OK);
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetMaximum(), 80);
        // The major count follows directly on the extra eight bytes of schema 1, so reading 4
        // under both schemas shows that the reader stayed in step.
        EXPECT_EQ(read->GetMajorDivisions(), 4);
        EXPECT_EQ(read->GetTickStyle(), 2);
        EXPECT_EQ(read->GetDateThirdUnit(), 3);
        EXPECT_EQ(read->GetOnTick(), 0);                       // before schema 3: left as made
        EXPECT_EQ(read->GetDirection(), schema >= 2 ? 2 : 0);  // before schema 2: left as it was
        read->Release();
    }

    // Out-of-range values come in as the setters would clamp them.
    OldBody bad;
    // Schema 3 holds the on-tick flag and the direction too, so damaged values are read through
    // the fullest of these layouts.
    bad.schema = 3;
    bad.logBase = 1000;
    bad.major = 0;
    bad.minor = 5000;
    bad.categoryFirst = -3;
    bad.dateCount = 300;
    bad.tickLength = 0.0f;
    bad.scaleType = 9;
    bad.basis = 7;
    bad.minimum = std::numeric_limits<double>::quiet_NaN();
    bad.crossing = std::numeric_limits<double>::infinity();
    int32_t status = -1;
    ZcAxis* read = LoadAxis(OldAxisBytes(bad), status);
    // Damaged values are repaired and not reported: the read succeeds and 1000 comes in as base
    // 100, 0 as 1 major division, 300 as a date count of 250.
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetLogBase(), 100);
    EXPECT_EQ(read->GetMajorDivisions(), 1);
    EXPECT_EQ(read->GetMinorDivisions(), 4000);
    EXPECT_EQ(read->GetCategoryFirst(), 1);
    EXPECT_EQ(read->GetDateMajorCount(), 250);
    EXPECT_EQ(read->GetTickLength(), 1.0f);
    EXPECT_EQ(read->GetScaleType(), 0);
    EXPECT_EQ(read->GetPercentBasis(), 5);
    // Only finiteness is asked for, so the test does not fix which number replaces the NaN or the
    // infinity.
    EXPECT_TRUE(std::isfinite(read->GetMinimum()));
    EXPECT_TRUE(std::isfinite(read->GetCrossingValue()));
    EXPECT_EQ(read->GetOnTick(), -1);
    read->Release();
}

}  // namespace
