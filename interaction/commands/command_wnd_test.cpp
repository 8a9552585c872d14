#include "interaction/commands/command_wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "interaction/selections/testing/chart_mouse_fixture.h"
#include "model/chart/format_menu.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/menu_testhooks.h"
#include "zcwin/commdlg.h"
#include "zcwin/menu.h"

namespace selectiontest {
namespace {

class FormatMenu : public ChartMouse {
  protected:
    // Long after the last one: never the second click of a double click.
    void RightClick(const ZcPoint& p) {
        pl::testing::AdvanceClock(GetDoubleClickTime() + 50);
        MoveTo(p);
        pl::testing::PressMouse(pl::testing::MouseButton::Right);
        pl::testing::PumpMessages();
        pl::testing::ReleaseMouse(pl::testing::MouseButton::Right);
        pl::testing::PumpMessages();
    }
    static bool Greyed(UINT command) {
        const pl::testing::TrackedMenuItem* item = pl::testing::LastTrackedItem(command);
        EXPECT_NE(item, nullptr) << command;
        return item && (item->flags & MF_GRAYED) != 0;
    }
};

TEST_F(FormatMenu, ItemsAreGreyedByChartTypeAndTheDrawnSeries) {
    struct Case {
        const char* what;
        int32_t chartType;
        std::vector<UINT> greyed;
    };
    const Case cases[] = {
        {"2D line", 3, {}},
        {"2D bar", 1, {ZcCmdFormatSeriesLabel}},
        {"3D pie", 13, {ZcCmdFormatSeriesLabel, ZcCmdFormatAxis, ZcCmdFormatAxisTitle}},
        {"2D pie", 14, {ZcCmdFormatSeriesLabel, ZcCmdFormatAxis, ZcCmdFormatAxisTitle}},
        {"polar", 17, {ZcCmdFormatAxisTitle}},
        {"radar", 18, {ZcCmdFormatAxisTitle}},
        {"hi-lo", 20, {ZcCmdFormatDataPointLabel, ZcCmdFormatSeriesLabel}},
    };
    const UINT watched[] = {ZcCmdFormatSeriesLabel, ZcCmdFormatDataPointLabel, ZcCmdFormatAxis,
                            ZcCmdFormatAxisTitle,   ZcCmdFormatAxisLabels,     ZcCmdFormatGeneral};
    for (const Case& c : cases) {
        chart_->SetChartType(c.chartType);
        Paint();
        const size_t before = pl::testing::TrackedMenus().size();
        RightClick(Centre(*chart_->GetTitle()));
        ASSERT_EQ(pl::testing::TrackedMenus().size(), before + 1) << c.what;
        for (UINT command : watched) {
            const bool expected = std::find(c.greyed.begin(), c.greyed.end(), command) != c.greyed.end();
            EXPECT_EQ(Greyed(command), expected) << c.what << " " << command;
        }
    }
    // The menu alone: the part under the mouse is not selected.
    EXPECT_EQ(SelectedPart(), -1);
    const pl::testing::TrackedMenu& last = pl::testing::TrackedMenus().back();
    EXPECT_EQ(last.owner, chart_->GetCommandWindow());
    EXPECT_NE(last.flags & TPM_RIGHTBUTTON, 0u);
}

TEST_F(FormatMenu, ACommandChosenWithTheRightButtonFormatsItsPart) {
    pl::testing::QueueMenuChoice(ZcCmdFormatTitle, true);
    RightClick(Centre(*chart_->GetPlot()));
    EXPECT_EQ(SelectedPart(), ZcPartTitle);
    EXPECT_EQ(PartEvents(), (std::vector<int32_t>{2, 14}));  // selected, then its format event
    EXPECT_EQ(chartui::testing::Entries().calls.size(), 1u);

    // Copy puts the chart on the clipboard whatever is selected.
    pl::testing::QueueMenuChoice(ZcCmdEditCopy, true);
    RightClick(Centre(*chart_->GetLegend()));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));

    // Save As and Load open their file dialogs (cancelled here).
    std::vector<UINT> templates;
    pl::testing::SetDialogScript([&](HWND d) {
        templates.push_back(pl::testing::DialogTemplateId(d));
        SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    pl::testing::QueueMenuChoice(ZcCmdFileSaveAs, true);
    RightClick(Centre(*chart_->GetLegend()));
    pl::testing::QueueMenuChoice(ZcCmdFileLoad, true);
    RightClick(Centre(*chart_->GetLegend()));
    pl::testing::SetDialogScript({});
    EXPECT_EQ(templates, (std::vector<UINT>{190, FILEOPENORD}));

    // A host that cancels the format event opens no dialog, but the part is selected.
    Log() = {};
    Log().cancel = 16;
    pl::testing::QueueMenuChoice(ZcCmdFormatLegend, true);
    RightClick(Centre(*chart_->GetPlot()));
    EXPECT_EQ(SelectedPart(), ZcPartLegend);
    EXPECT_EQ(chartui::testing::Entries().calls.size(), 1u);

    // Without user changes the right button opens no menu.
    chart_->allowUserChanges = 0;
    const size_t before = pl::testing::TrackedMenus().size();
    RightClick(Centre(*chart_->GetPlot()));
    EXPECT_EQ(pl::testing::TrackedMenus().size(), before);
}

TEST_F(FormatMenu, OpensInTheMiddleOfTheWindowWhenACoordinateIsMinusOne) {
    struct Case {
        ZcPoint given;
        LONG x, y;
    } cases[] = {{{-1, 5}, kWidth / 2, kHeight / 2}, {{7, -1}, kWidth / 2, kHeight / 2}, {{30, 40}, 30, 40}};
    for (const Case& c : cases) {
        chart_->TrackFormatMenu(c.given);
        ASSERT_FALSE(pl::testing::TrackedMenus().empty());
        // The window sits at the screen's origin.
        EXPECT_EQ(pl::testing::TrackedMenus().back().at.x, c.x);
        EXPECT_EQ(pl::testing::TrackedMenus().back().at.y, c.y);
    }
}

// Part selections by code and the two-pass hit test.
using ChartParts = ChartMouse;

TEST_F(ChartParts, SelectPartMakesThePartCurrentAndRefusesUnknownCodes) {
    int32_t code = -5;
    int32_t indices[4] = {7, 7, 7, 7};
    EXPECT_EQ(chart_->GetSelectedPart(&code, indices), ZC_E_NOTFOUND);
    EXPECT_EQ(code, -5);
    ASSERT_EQ(chart_->SelectPart(ZcPartTitle, -1, -1, -1, -1), ZC_OK);
    EXPECT_EQ(PartEvents(), std::vector<int32_t>{2});
    EXPECT_EQ(chart_->SelectPart(ZcPartNone, -1, -1, -1, -1), ZC_E_NOMEMORY);
    EXPECT_EQ(chart_->SelectPart(-1, -1, -1, -1, -1), ZC_E_NOMEMORY);
    ASSERT_EQ(chart_->GetSelectedPart(&code, indices), ZC_OK);
    EXPECT_EQ(code, ZcPartTitle);
    EXPECT_EQ(std::vector<int32_t>(indices, indices + 4), std::vector<int32_t>(4, -1));
    // The window holds the only reference: replacing it frees it (the leak check would see it).
    EXPECT_EQ(chart_->SelectPart(ZcPartChart, -1, -1, -1, -1), ZC_OK);
    EXPECT_EQ(SelectedPart(), ZcPartChart);
}

// Every part code makes its own selection, which reports the code and the indices it was given.
TEST_F(ChartParts, EveryPartCodeSelectsItsPartWithItsIndices) {
    struct Case {
        int32_t code;
        std::vector<int32_t> given, reported;
    } cases[] = {
        {ZcPartSeries, {1, -1, -1, -1}, {1, -1, -1, -1}},
        {ZcPartSeriesLabel, {0, -1, -1, -1}, {0, -1, -1, -1}},
        {ZcPartDataPoint, {2, 3, -1, -1}, {2, 3, -1, -1}},
        {ZcPartDataPointLabel, {0, 1, -1, -1}, {0, 1, -1, -1}},
        {ZcPartAxis, {1, -1, -1, -1}, {1, -1, -1, -1}},
        {ZcPartAxisTitle, {0, -1, -1, -1}, {0, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_EQ(chart_->SelectPart(c.code, c.given[0], c.given[1], c.given[2], c.given[3]), ZC_OK);
        int32_t code = -5;
        int32_t indices[4] = {7, 7, 7, 7};
        ASSERT_EQ(chart_->GetSelectedPart(&code, indices), ZC_OK);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(std::vector<int32_t>(indices, indices + 4), c.reported);
    }
}

TEST_F(ChartParts, PartAtAPointComesFromThePickUnlessTheCurrentSelectionsHandlesTakeIt) {
    struct Case {
        ZcPoint at;
        int32_t part;
    } cases[] = {{Centre(*chart_->GetTitle()), ZcPartTitle},
                 {Centre(*chart_->GetLegend()), ZcPartLegend},
                 {{kWidth / 2, kHeight - 4}, ZcPartChart}};
    for (const Case& c : cases) {
        int32_t code = -1;
        int32_t indices[4] = {};
        ASSERT_EQ(chart_->GetPartAt(c.at, &code, indices), ZC_OK);
        EXPECT_EQ(code, c.part);
    }
    EXPECT_EQ(PartEvents(), std::vector<int32_t>{});  // hit tests select nothing
    EXPECT_EQ(Notices(), 0);

    ASSERT_EQ(chart_->SelectPart(ZcPartLegend, -1, -1, -1, -1), ZC_OK);
    auto* current = dynamic_cast<ZcChartItemSelection*>(chart_->GetSelection());
    ASSERT_NE(current, nullptr);
    // Its own test takes points on the legend: no pick runs, the current selection itself answers.
    EXPECT_EQ(chart_->FindSelectionAt(Centre(*chart_->GetLegend())), current);
    EXPECT_EQ(chart_->FindSelectionAt(Centre(*chart_->GetTitle())), chart_->GetTitle()->GetSelection());
    // A selection that is not current never answers for itself.
    current->state = 0;
    EXPECT_EQ(chart_->FindSelectionAt(Centre(*chart_->GetLegend())), chart_->GetLegend()->GetSelection());
    current->state = -1;
}

}  // namespace
}  // namespace selectiontest
