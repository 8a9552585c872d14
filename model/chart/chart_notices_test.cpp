/*
 * Checks what a chart does when its grid or one of its parts reports a change. A change notice can
 * invalidate the layout, clear the selection, rename series and send event 0 to the host. The
 * fixture puts a counting handler in that event slot, and two tests replace it with handlers that
 * act from inside the event. The last test turns to the grouping of series into positions and
 * stacks, which it drives by calling the assignment directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/data/data_grid.h"
#include "framework/objects/integer.h"
#include "framework/objects/string.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "model/chart/testing/chart_host.h"
#include "model/parts/chart_item_selection.h"
#include "model/series/chart_method.h"
#include "model/series/chart_type_entry.h"
#include "model/series/series.h"
#include "zcchart/zc_status.h"

namespace {

// The event handler is a plain function without access to the fixture, so the counter it raises is
// static.
class NoticeTest : public charttest::ChartHost {
  protected:
    void SetUp() override {
        ChartHost::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeChart(200, 100));
        chart_->SetEventSlot(0, &Count, 0);
        // The static counter outlives a single test, so it starts again here, after the chart has
        // been made and the handler set.
        events = 0;
    }
    void TearDown() override { ChartHost::TearDown(); }
    void Select() {
        ZcChartItemSelection* s = ZcMakePartSelection(ZcPartTitle);
        s->SetOwner(chart_);
        static_cast<void>(chart_->SetSelection(s));
        // The chart keeps its own reference to the selection, so the one from the maker is given
        // back.
        s->Release();
    }
    static int32_t Count(ZcChart*, int32_t, void*, int32_t) {
        ++events;
        return 0;
    }
    static inline int32_t events = 0;
};

TEST_F(NoticeTest, GridCellChangeKeepsTheSelectionAWholeGridChangeClearsIt) {
    Select();
    auto* v = new ZcInteger(5);
    ASSERT_EQ(grid_->SetData(0, 0, v), ZC_OK);
    v->Release();
    EXPECT_NE(chart_->GetSelection(), nullptr);
    // Even a single cell makes the layout stale, although the selection survives it.
    EXPECT_EQ(chart_->layoutValid, 0);
    EXPECT_EQ(events, 1);
    ASSERT_EQ(grid_->SetRowCount(6), ZC_OK);
    EXPECT_EQ(chart_->GetSelection(), nullptr);
}

TEST_F(NoticeTest, SectionLayoutCodeDropsBothLayoutsAndTheVisibleContents) {
    ZcChartPlot* plot = chart_->GetPlot();
    ZcChartLegend* legend = chart_->GetLegend();
    // Any nonzero value counts as valid; setting the flags by hand makes a later 0 proof that the
    // notice cleared them.
    chart_->layoutValid = chart_->positionsValid = -1;
    plot->contentsLaidOut = legend->contentsLaidOut = -1;
    // Code 2 stands for 60: plot and legend; the hidden legend keeps its contents.
    chart_->Update(chart_->GetTitle(), ZcChangeLayout, 0);
    EXPECT_EQ(chart_->layoutValid, 0);
    EXPECT_EQ(chart_->positionsValid, 0);
    EXPECT_EQ(plot->contentsLaidOut, 0);
    EXPECT_EQ(legend->contentsLaidOut, -1);
    EXPECT_EQ(events, 1);
    // The plot bit brings the legend's along: a visible legend lays its contents out anew too.
    legend->Location().visible = kZcTrue;
    plot->contentsLaidOut = legend->contentsLaidOut = -1;
    chart_->Update(chart_->GetTitle(), ZcChangePlot, 0);
    EXPECT_EQ(plot->contentsLaidOut, 0);
    EXPECT_EQ(legend->contentsLaidOut, 0);
    EXPECT_EQ(events, 2);
    // Code 0 only tells the host.
    chart_->layoutValid = -1;
    chart_->Update(chart_->GetTitle(), 0, 0);
    EXPECT_EQ(chart_->layoutValid, -1);
    EXPECT_EQ(events, 3);
    // Painting turns notices off.
    chart_->noticesEnabled = 0;
    EXPECT_EQ(grid_->RandomFill(0, 100), ZC_OK);
    chart_->noticesEnabled = -1;
    // The -1 set before the code 0 notice is still there and the count is still 3, so filling the
    // grid neither touched the layout nor reached the host.
    EXPECT_EQ(chart_->layoutValid, -1);
    EXPECT_EQ(events, 3);
}

TEST_F(NoticeTest, LabelChangesRenameTheSeries) {
    auto* label = new ZcString("Costs");
    // With series in columns, column 1 names series 1, both in the legend and at the series
    // itself; series 0 keeps its default name, C1.
    ASSERT_EQ(grid_->SetColumnLabel(1, 0, label), ZC_OK);
    label->Release();
    ZcSeries* s = chart_->GetSeries(1);
    ASSERT_NE(s->LegendText().GetText(), nullptr);
    EXPECT_STREQ(s->LegendText().GetText()->CStr(), "Costs");
    EXPECT_STREQ(s->SeriesLabel().GetText()->CStr(), "Costs");
    EXPECT_STREQ(chart_->GetSeries(0)->SeriesLabel().GetText()->CStr(), "C1");

    // Series in rows: a row label names a series, a column label a point only.
    chart_->seriesInRows = 1;
    EXPECT_EQ(chart_->BuildDataSource(), ZC_OK);
    label = new ZcString("North");
    ASSERT_EQ(grid_->SetRowLabel(2, 0, label), ZC_OK);
    ASSERT_EQ(grid_->SetColumnLabel(0, 0, label), ZC_OK);
    label->Release();
    EXPECT_STREQ(chart_->GetSeries(2)->SeriesLabel().GetText()->CStr(), "North");
    // The text set on column 0 did not reach series 0, which still carries the name of its row.
    EXPECT_STREQ(chart_->GetSeries(0)->SeriesLabel().GetText()->CStr(), "R1");
    // The default labels in one change name every series again.
    ASSERT_EQ(grid_->SetDefaultLabels(), ZC_OK);
    // Default names count from 1, so the series at index 2 becomes R3 and loses the name North.
    EXPECT_STREQ(chart_->GetSeries(2)->SeriesLabel().GetText()->CStr(), "R3");
}

// A handler that changes the data from inside event 0 is told of its own change no further.
TEST_F(NoticeTest, AHandlerSettingDataInsideEventZeroDoesNotRecurse) {
    // Statics, because a lambda that captures nothing is needed to serve as a plain function
    // pointer.
    static ZcDataGrid* grid;
    static int32_t calls;
    grid = grid_;
    calls = 0;
    chart_->SetEventSlot(
        0,
        [](ZcChart*, int32_t, void*, int32_t) -> int32_t {
            ++calls;
            auto* v = new ZcInteger(calls);
            EXPECT_EQ(grid->SetData(1, 1, v), ZC_OK);
            v->Release();
            return 0;
        },
        0);
    auto* v = new ZcInteger(0);
    ASSERT_EQ(grid_->SetData(0, 0, v), ZC_OK);
    v->Release();
    // Writing cell (0, 0) calls the handler once, and its own write to (1, 1) does not call it
    // again. The cell therefore holds 1, the value of the counter during that single call.
    EXPECT_EQ(calls, 1);
    double d = 0;
    EXPECT_EQ(grid_->DataAt(1, 1)->GetNumber(d), ZC_OK);
    EXPECT_EQ(d, 1);
    // The block ends with the event: a later notice reaches the handler again, which raises the
    // count to 2.
    chart_->Update(chart_->GetTitle(), 0, 0);
    EXPECT_EQ(calls, 2);
}

TEST_F(NoticeTest, EventZeroGoesOutWithTheDriversDetached) {
    static ZcChart* chart;
    static int32_t attachedInside;
    chart = chart_;
    // Starts at -1, so that the 0 expected later proves that the handler ran.
    attachedInside = -1;
    chart_->SetEventSlot(
        0,
        [](ZcChart*, int32_t, void*, int32_t) -> int32_t {
            attachedInside = chart->GetDisplayAttachCount() + chart->GetTextAttachCount();
            return 0;
        },
        0);
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    // This second attachment raises the display count to 2 while the text count stays at 1. Inside
    // the event both must read 0, and afterwards the same 2 and 1 must be back, or the detach
    // calls below would not balance.
    ASSERT_EQ(chart_->AttachDisplayDriver(), ZC_OK);
    chart_->Update(chart_->GetTitle(), 0, 0);
    EXPECT_EQ(attachedInside, 0);
    EXPECT_EQ(chart_->GetDisplayAttachCount(), 2);
    EXPECT_EQ(chart_->GetTextAttachCount(), 1);
    chart_->DetachDisplayDriver();
    chart_->DetachDrivers();
}

// Line series that stack on either axis, for chart type 1.
struct StackingMethod : ZcChartMethod {
    explicit StackingMethod(int32_t type) : type_(type) {}
    int32_t GetSeriesType() const override { return type_; }
    int32_t CanStack() const override { return -1; }
    int32_t SupportsSecondaryAxis() const override { return -1; }
    int32_t type_;
};
struct LineEntry : ZcChartTypeEntry {
    LineEntry() : ZcChartTypeEntry(1) {}
    int32_t GetDefaultSeriesType() const override { return 6; }
};

TEST_F(NoticeTest, PositionsGroupStackableSeriesBySide) {
    ASSERT_EQ(grid_->SetColumnCount(3), ZC_OK);
    // Lists the series as position/stack order, so "1/1" is a series at position 1 with stack
    // order 1.
    auto positions = [this] {
        std::string out;
        for (int32_t i = 0; i < 3; ++i) {
            const ZcSeries* s = chart_->GetSeries(i);
            out += std::to_string(s->position) + "/" + std::to_string(s->stackOrder) + " ";
        }
        return out;
    };
    auto resetTo = [this](int32_t position) {
        for (int32_t i = 0; i < 3; ++i) chart_->GetSeries(i)->position = position;
    };
    // Without stacking methods each series has a place of its own.
    resetTo(0);
    chart_->AssignSeriesPositions();
    EXPECT_EQ(positions(), "0/0 1/0 2/0 ");

    LineEntry entry;
    // The maker is shared by the whole program, so it is set back to null at the end; otherwise
    // later tests would get stacking methods too.
    ZcTheChartMethodMaker().make = [](int32_t type) -> ZcChartMethod* { return new StackingMethod(type); };
    for (int32_t i = 0; i < 3; ++i) chart_->GetSeries(i)->SetSeriesType(-1);
    resetTo(0);
    chart_->AssignSeriesPositions();
    // All three series start from position 0 on the same axis, so they form one stack with orders
    // 0, 1 and 2.
    EXPECT_EQ(positions(), "0/0 0/1 0/2 ");
    chart_->GetSeries(2)->secondaryAxis = -1;
    resetTo(0);
    // resetTo restores the positions alone; the stack orders left by the previous assignment are
    // cleared separately.
    for (int32_t i = 0; i < 3; ++i) chart_->GetSeries(i)->stackOrder = 0;
    chart_->AssignSeriesPositions();
    // Series 2 now belongs to the other axis and gets position 1 beside the stack of series 0 and
    // 1.
    EXPECT_EQ(positions(), "0/0 0/1 1/1 ");
    // A series of another stored position opens the next group after the two-sided one.
    chart_->GetSeries(2)->secondaryAxis = 0;
    resetTo(0);
    chart_->GetSeries(2)->position = 4;
    chart_->GetSeries(1)->secondaryAxis = -1;
    for (int32_t i = 0; i < 3; ++i) chart_->GetSeries(i)->stackOrder = 0;
    chart_->AssignSeriesPositions();
    // Series 0 and 1 share a stored position but lie on different axes, so they take up positions
    // 0 and 1. Series 2, stored at 4, follows at 2: stored positions decide the grouping, while
    // the results are numbered without gaps.
    EXPECT_EQ(positions(), "0/0 1/1 2/0 ");
    ZcTheChartMethodMaker().make = nullptr;
}

}  // namespace
