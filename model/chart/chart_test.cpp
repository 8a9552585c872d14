/*
 * Runs a whole chart through its public calls and checks the state its parts end up in. The
 * fixture builds a new chart with a grid for each test, so settings changed in one test do not
 * reach the next. Several tests depend on the order of their steps: a notice counter is reset
 * before it is read, and driver attaches are paired with detaches.
 */
#include "model/chart/chart.h"

#include <gtest/gtest.h>

#include <cmath>

#include "framework/data/data_grid.h"
#include "framework/objects/string.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "model/chart/testing/chart_host.h"
#include "model/data/chart_data_source.h"
#include "model/parts/chart_item_selection.h"
#include "model/series/series.h"
#include "platform/testhooks.h"
#include "zcchart/zc_status.h"

namespace {

// A chart made the way the instance layer makes one: bound, sectioned, given a grid and its defaults.
class ChartTest : public charttest::ChartHost {
  protected:
    // An ASSERT inside a helper only leaves that helper; the wrapper stops SetUp as well when
    // MakeChart fails, before a test can use a missing chart.
    void SetUp() override {
        ChartHost::SetUp();
        ASSERT_NO_FATAL_FAILURE(MakeChart(200, 100));
    }
    void TearDown() override { ChartHost::TearDown(); }
};

TEST_F(ChartTest, DefaultsAndParts) {
    EXPECT_EQ(chart_->GetChartType(), 1);
    EXPECT_FLOAT_EQ(chart_->GetRotation(), 60.0f);
    EXPECT_FLOAT_EQ(chart_->GetElevation(), 30.0f);
    EXPECT_EQ(chart_->GetProjection(), 0);
    // These flags are on as -1, not 1, so code that compares them with 1 would take them for off.
    for (int32_t flag : {chart_->allowSelections, chart_->allowSeriesSelection, chart_->allowUserChanges,
                         chart_->allowDynamicRotation, chart_->repaint})
        EXPECT_EQ(flag, -1);
    EXPECT_EQ(chart_->drawMode, 0);
    EXPECT_EQ(chart_->textLengthType, 0);

    // Title and footnote hidden with their texts, the legend hidden on the right.
    ZcChartTitle* title = chart_->GetTitle();
    ZcChartFootnote* footnote = chart_->GetFootnote();
    // Checked with ASSERT because the lines below dereference these pointers.
    ASSERT_TRUE(title && footnote && chart_->GetLegend() && chart_->GetPlot());
    ASSERT_NE(title->Block().GetText(), nullptr);
    EXPECT_STREQ(title->Block().GetText()->CStr(), "Chart Title");
    EXPECT_STREQ(footnote->Block().GetText()->CStr(), "Footnote");
    EXPECT_EQ(title->GetStoredLocation().type, ZcLocationTop);
    EXPECT_EQ(footnote->GetStoredLocation().type, ZcLocationBottomLeft);
    EXPECT_EQ(chart_->GetLegend()->GetStoredLocation().type, ZcLocationRight);
    EXPECT_EQ(title->IsVisible(), 0);
    EXPECT_EQ(chart_->GetLegend()->IsVisible(), 0);
    // The title has a narrower spacing than the section default of 240, which the plot keeps.
    EXPECT_EQ(title->spacing, 100);
    EXPECT_EQ(chart_->GetPlot()->spacing, 240);
    // A section has no selection until it is attached, so this also shows that each of the four
    // was attached to the chart.
    for (ZcChartSection* s :
         std::initializer_list<ZcChartSection*>{title, footnote, chart_->GetLegend(), chart_->GetPlot()})
        ASSERT_NE(s->GetSelection(), nullptr) << s->GetClassName();

    // One series per grid column, numbered and placed by column.
    ASSERT_EQ(chart_->Series().GetSize(), 4);
    for (int32_t i = 0; i < 4; ++i) {
        ASSERT_NE(chart_->GetSeries(i), nullptr);
        EXPECT_EQ(chart_->GetSeries(i)->GetNumber(), i);
        EXPECT_EQ(chart_->GetSeries(i)->position, i);
    }
}

// Growing the grid adds series at the end, numbered on from the existing ones. Shrinking it drops
// the surplus, and asking for an index past the end gives null.
TEST_F(ChartTest, SeriesFollowTheGridColumns) {
    ASSERT_EQ(grid_->SetColumnCount(6), ZC_OK);
    ASSERT_EQ(chart_->Series().GetSize(), 6);
    EXPECT_EQ(chart_->GetSeries(4)->GetNumber(), 4);
    EXPECT_EQ(chart_->GetSeries(4)->position, 4);
    EXPECT_EQ(chart_->GetSeries(5)->position, 5);
    ASSERT_EQ(grid_->SetColumnCount(3), ZC_OK);
    EXPECT_EQ(chart_->Series().GetSize(), 3);
    EXPECT_EQ(chart_->GetSeries(3), nullptr);
}

TEST_F(ChartTest, RotationAndElevationSplitBetweenChartAndPlot) {
    struct Case {
        float set;
        float plotPart;
        float chartPart;
    };
    // The plot takes the whole degrees within the quarter turn and the chart takes the rest,
    // fraction included. For 200.5 the whole part 200 leaves 20 above 180, so the split is 20 and
    // 180.5. A negative angle wraps first: -30 becomes 330, which is 60 plus 270. NaN counts as 0.
    const Case rotations[] = {{200.5f, 20.0f, 180.5f}, {60.0f, 60.0f, 0.0f},      {90.0f, 0.0f, 90.0f},
                              {-30.0f, 60.0f, 270.0f}, {359.75f, 89.0f, 270.75f}, {NAN, 0.0f, 0.0f}};
    for (const Case& c : rotations) {
        chart_->SetRotation(c.set);
        EXPECT_FLOAT_EQ(chart_->GetPlot()->View().rotation, c.plotPart) << c.set;
        EXPECT_FLOAT_EQ(chart_->GetRotationQuadrant(), c.chartPart) << c.set;
        EXPECT_FLOAT_EQ(chart_->GetRotation(), c.plotPart + c.chartPart) << c.set;
    }
    // Elevation is clamped to 0 through 90, keeps its fraction, and turns NaN into 0.
    const float elevations[][2] = {{-5.0f, 0.0f}, {120.0f, 90.0f}, {45.5f, 45.5f}, {NAN, 0.0f}};
    for (const auto& e : elevations) {
        chart_->SetElevation(e[0]);
        EXPECT_FLOAT_EQ(chart_->GetElevation(), e[1]) << e[0];
    }
    // Negative zero passes the clamp with its sign. EXPECT_FLOAT_EQ treats both zeros as equal, so
    // the sign bit is tested directly.
    chart_->SetElevation(-0.0f);
    EXPECT_TRUE(std::signbit(chart_->GetElevation()));
}

TEST_F(ChartTest, SizeInTwipsOfTheClientLessOne) {
    struct Case {
        ZcPoint client;
        float width, height;
    };
    // 96 dpi: 15 twips a pixel; a client below one pixel counts as 10 x 10.
    const Case cases[] = {{{1000, 500}, 999 * 15.0f, 499 * 15.0f},
                          {{0, 0}, 150.0f, 150.0f},
                          {{1, 300}, 150.0f, 150.0f},
                          {{2, 2}, 15.0f, 15.0f}};
    // One pixel is taken off each side before scaling, so 1000 gives 999 * 15. A client 1 pixel
    // wide would leave nothing, so both sides are replaced by 10 pixels, giving 150 twips even
    // where the height was 300. At 2 by 2 one pixel is left, hence 15.
    for (const Case& c : cases) {
        chart_->OnSize(c.client);
        EXPECT_FLOAT_EQ(chart_->GetBounds().p1.x, 0.0f);
        EXPECT_FLOAT_EQ(chart_->GetBounds().p2.x, c.width) << c.client.x;
        EXPECT_FLOAT_EQ(chart_->GetBounds().p2.y, c.height) << c.client.y;
    }
    // A custom section keeps its distance from the top edge as the chart grows.
    chart_->OnSize({1000, 500});
    ZcChartTitle* title = chart_->GetTitle();
    title->Location().type = ZcLocationCustom;
    title->Location().rect = ZcRectF({100, 1000}, {500, 2000});
    // The client grows by 96 pixels, or 96 * 15 = 1440 twips, so both edges of the title rise by
    // that amount: 1000 to 2440 and 2000 to 3440.
    chart_->OnSize({1000, 596});
    EXPECT_FLOAT_EQ(title->GetStoredLocation().rect.p1.y, 2440.0f);
    EXPECT_FLOAT_EQ(title->GetStoredLocation().rect.p2.y, 3440.0f);
}

// The same key is pressed twice with only the flag changed between, so the flag alone decides
// whether the selection is cleared.
TEST_F(ChartTest, EscapeKeepsTheSelectionWhileSelectionsAreOff) {
    ZcSelection* plotSelection = chart_->GetPlot()->GetSelection();
    static_cast<void>(chart_->SetSelection(plotSelection));
    chart_->allowSelections = 0;
    chart_->OnKey(VK_ESCAPE);
    EXPECT_EQ(chart_->GetSelection(), plotSelection);
    chart_->allowSelections = -1;
    chart_->OnKey(VK_ESCAPE);
    EXPECT_EQ(chart_->GetSelection(), nullptr);
}

// The event slot takes a plain function, which cannot capture a local, so the count lives outside
// the test and is reset before use.
int32_t eventsSeen = 0;
int32_t CountEvents(ZcChart*, int32_t, void* argument, int32_t) {
    EXPECT_EQ(*static_cast<int32_t*>(argument), 0);
    ++eventsSeen;
    return 0;
}

TEST_F(ChartTest, NoticesFireEventZeroExceptSilentOnesAndWhileNoticesAreOff) {
    chart_->SetEventSlot(0, &CountEvents, 0);
    eventsSeen = 0;
    chart_->Update(chart_->GetTitle(), ZcChangeInvalidate, 0);
    EXPECT_EQ(eventsSeen, 1);
    // Neither the silent notice nor the one sent with notices off may reach the handler; the
    // single check afterwards covers both, as the count must still be 1.
    chart_->Update(chart_->GetTitle(), ZcChangeInvalidate | ZcChangeSilent, 0);
    chart_->noticesEnabled = 0;
    chart_->Update(chart_->GetTitle(), ZcChangeInvalidate, 0);
    chart_->noticesEnabled = -1;
    EXPECT_EQ(eventsSeen, 1);
    // A data-cell change keeps the series.
    ZcSeries* first = chart_->GetSeries(0);
    // The same pointer afterwards shows that filling the cells did not rebuild the series, while
    // the higher count shows that the change was still announced.
    EXPECT_EQ(grid_->RandomFill(0, 100), ZC_OK);
    EXPECT_EQ(chart_->GetSeries(0), first);
    EXPECT_GT(eventsSeen, 1);

    // Defaults keep the handlers, the settings and the print record.
    chart_->allowUserChanges = 0;
    chart_->PrintInfo().topMargin = 1;
    ASSERT_EQ(chart_->SetToDefaults(), ZC_OK);
    EXPECT_EQ(chart_->GetEventSlot(0).handler, &CountEvents);
    EXPECT_EQ(chart_->allowUserChanges, 0);
    EXPECT_EQ(chart_->PrintInfo().topMargin, 1);
}

// Attaching is counted, so two attaches need two detaches. While an event handler runs, both
// counts are down to 0, and afterwards they are back at 2.
TEST_F(ChartTest, DriversAttachByCountAndEventsGoOutDetached) {
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    EXPECT_EQ(chart_->GetDisplayAttachCount(), 2);
    chart_->SetEventSlot(
        0,
        [](ZcChart* c, int32_t, void*, int32_t) -> int32_t {
            EXPECT_EQ(c->GetDisplayAttachCount(), 0);
            EXPECT_EQ(c->GetTextAttachCount(), 0);
            return 0;
        },
        0);
    chart_->Update(chart_, ZcChangeInvalidate, 0);
    EXPECT_EQ(chart_->GetDisplayAttachCount(), 2);
    EXPECT_EQ(chart_->GetTextAttachCount(), 2);
    chart_->DetachDrivers();
    chart_->DetachDrivers();
    // Cleared here so that the messages found below can only come from the third, surplus detach.
    pl::testing::ClearDebugOutput();
    chart_->DetachDrivers();
    EXPECT_TRUE(pl::testing::DebugOutputContains("chart display driver detached too many times"));
    EXPECT_TRUE(pl::testing::DebugOutputContains("chart text driver detached too many times"));
    // A surplus detach leaves the count at 0 rather than below it, so the next attach starts again
    // from 1.
    EXPECT_EQ(chart_->GetDisplayAttachCount(), 0);
    // The next attach binds a device context again.
    ASSERT_EQ(chart_->AttachDrivers(), ZC_OK);
    EXPECT_EQ(chart_->GetDisplayAttachCount(), 1);
    chart_->DetachDrivers();
}

// Clone gives a chart that points at the same grid and compares equal, with -1 meaning true.
// CloneMembers then replaces the shared grid with a separate one that also has 4 columns.
TEST_F(ChartTest, ACopySharesTheGridUntilItsMembersAreCloned) {
    auto* copy = static_cast<ZcChart*>(chart_->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetDataGrid(), grid_);
    EXPECT_EQ(copy->Series().GetSize(), 4);
    EXPECT_EQ(chart_->IsEqual(copy), -1);
    ASSERT_EQ(copy->CloneMembers(), ZC_OK);
    EXPECT_NE(copy->GetDataGrid(), grid_);
    EXPECT_EQ(copy->GetDataGrid()->GetColumnCount(), 4);
    // The clone came with a reference that the test has to give back.
    copy->Release();
}

}  // namespace
