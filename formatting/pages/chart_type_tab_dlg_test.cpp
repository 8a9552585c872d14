/*
 * Drives the chart type page in a real dialog through scripted steps. A test fills the fixture's
 * series array, sets the chart type and calls Run, whose steps click controls and note what they
 * show in locals that are checked once the dialog has closed. The page works on the fixture's
 * chart type, 3D flag and series array by reference. Its edits therefore outlive the cancel that
 * ends a run, and the tests read them straight from the fixture and its records.
 */
#include "formatting/pages/chart_type_tab_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatting/pages/page_list.h"
#include "formatting/pages/testing/page_host_testing.h"
#include "framework/objects/string.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"

namespace {

using Page = ZcChChartTypeTabDlg;
using pl::testing::Steps;

class ChartTypePageTest : public usertest::UserTest {
  protected:
    void TearDown() override {
        series_.RemoveAll();
        UserTest::TearDown();
    }
    // `count` records named S1, S2, ... of series type `type` in every chart type, each a stack of its own.
    void MakeSeries(int count, int32_t type) {
        series_.RemoveAll();
        for (int i = 0; i < count; ++i) {
            auto* r = new ZcSeriesData();
            r->seriesNumber = i + 1;
            auto* name = new ZcString();
            (void)name->Assign(("S" + std::to_string(i + 1)).c_str());
            r->SetName(name);
            // The list shows this name later, so SetName must hold it beyond the release of the
            // local reference.
            name->Release();
            for (int32_t& t : r->types) t = type;
            r->order = i;
            ASSERT_EQ(series_.SetAtIndex(i, r), 0);
            // The array keeps the record alive after this; Record() hands out its pointer without
            // adding a reference here.
            r->Release();
        }
    }
    ZcSeriesData* Record(int i) { return ZcSeriesRecordAt(series_, i); }
    // Runs the page over the records with the steps given, then cancels it.
    void Run(Steps& steps) {
        // The series count is read when the page is made, so the records must be in place before
        // Run. The percent state goes in by value, which is why percent_ stays 0 whatever the page
        // does.
        zc::testing::PageHost host(Page::kTemplateId, [this](CTabDlgMgr* m) {
            return new Page(m, 1, chartType_, percent_, series_.GetSize(), series_, is3d_);
        });
        // The cancel is added to the caller's own Steps, behind the test's steps. Those must leave
        // the page open, and a Steps object serves one run, which is why the loops below declare
        // it inside.
        steps.Then([](HWND p) { pl::testing::ClickControl(p, IDCANCEL); });
        steps.Install();
        host.DoModal();
    }
    static std::vector<std::string> Lines(HWND page, int id) {
        const ZcPageList list(page, id);
        std::vector<std::string> out;
        for (int i = 0; i < list.Count(); ++i) out.push_back(list.Text(i));
        return out;
    }
    static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }

    ZcArray series_;
    int32_t chartType_ = 1;
    int32_t percent_ = 0;
    int32_t is3d_ = 0;
};

TEST_F(ChartTypePageTest, SurfaceAndContourListNoSeries) {
    for (int32_t type : {23, 24}) {
        SCOPED_TRACE(type);
        MakeSeries(3, type == 23 ? 32 : 33);
        chartType_ = type;
        std::vector<std::string> names;
        // Both start true, so a step that did not run would fail the checks for disabled lists.
        bool namesEnabled = true, typesEnabled = true;
        Steps steps;
        steps.Then([&](HWND p) {
            names = Lines(p, Page::kIdSeriesNames);
            namesEnabled = Enabled(p, Page::kIdSeriesNames);
            typesEnabled = Enabled(p, Page::kIdSeriesTypes);
        });
        Run(steps);
        EXPECT_EQ(names, std::vector<std::string>{"All Series"});
        EXPECT_FALSE(namesEnabled);
        EXPECT_FALSE(typesEnabled);
        // The test does not set is3d_ itself. It starts at 0, the page raises it to 1 for type 23,
        // and the second pass enters with that 1 and expects it cleared for type 24.
        EXPECT_EQ(is3d_, type == 23 ? 1 : 0);
    }
}

// A three-column hi-lo type makes the next two series its further columns: they show as " -" lines, the
// arrow keys pass over them and a click on one selects its group.
TEST_F(ChartTypePageTest, MultiColumnTypeGroupsTheFollowingSeries) {
    MakeSeries(5, 1);
    chartType_ = 20;
    std::vector<std::string> before, after, types;
    int afterDown = -1, afterSecondDown = -1, afterUp = -1, clickedFurther = -1;
    Steps steps;
    steps
        .Then([&](HWND p) {
            before = Lines(p, Page::kIdSeriesNames);
            types = Lines(p, Page::kIdSeriesTypes);
            pl::testing::ChooseItem(p, Page::kIdSeriesNames, 1);
        })
        .Then([&](HWND p) {
            const ZcPageList list(p, Page::kIdSeriesTypes);
            // The type is found by its item data, since its row says nothing about its value: the
            // list has 11 rows, and the value sought is 18.
            for (int i = 0; i < list.Count(); ++i)
                if (list.Data(i) == 18) pl::testing::ChooseItem(p, Page::kIdSeriesTypes, i);
        })
        .Then([&](HWND p) {
            after = Lines(p, Page::kIdSeriesNames);
            // Key presses go to the window with the focus, so the list needs it before the first
            // arrow key.
            SetFocus(GetDlgItem(p, Page::kIdSeriesNames));
            pl::testing::Tap(VK_DOWN);
        })
        .Then([&](HWND p) {
            // A step reads what the previous step's key or click led to and then acts, so that the
            // page has handled one input before the next arrives.
            afterDown = pl::testing::ChosenItem(p, Page::kIdSeriesNames);
            pl::testing::Tap(VK_DOWN);
        })
        .Then([&](HWND p) {
            afterSecondDown = pl::testing::ChosenItem(p, Page::kIdSeriesNames);
            pl::testing::Tap(VK_UP);
        })
        .Then([&](HWND p) {
            afterUp = pl::testing::ChosenItem(p, Page::kIdSeriesNames);
            pl::testing::ChooseItem(p, Page::kIdSeriesNames, 3);
        })
        .Then([&](HWND p) { clickedFurther = pl::testing::ChosenItem(p, Page::kIdSeriesNames); });
    Run(steps);
    EXPECT_EQ(before, (std::vector<std::string>{"All Series", "S1", "S2", "S3", "S4", "S5"}));
    EXPECT_EQ(types, (std::vector<std::string>{"Dates", "Hi Lo", "Hi Lo Cl (across)", "Hi Lo Cl (right)",
                                               "Op Hi Lo Cl", "Op Hi Lo Cl Bar", "Bar", "Line", "Area",
                                               "Step", "Hi Lo Bar"}));
    EXPECT_EQ(after, (std::vector<std::string>{"All Series", "S1", " -S2", " -S3", "S4", "S5"}));
    EXPECT_EQ(afterDown, 4);        // from S1 past its two further columns
    EXPECT_EQ(afterSecondDown, 5);  // S5
    EXPECT_EQ(afterUp, 4);
    EXPECT_EQ(clickedFurther, 1);  // " -S3" stands for its group's first line
    // Only S1 was given type 18. It takes three columns, S1 itself and the two records after it,
    // which point to S1's record as their owner. S4 lies beyond the group and keeps a null owner.
    EXPECT_EQ(Record(0)->GetType(20), 18);
    EXPECT_EQ(Record(1)->owner, Record(0));
    EXPECT_EQ(Record(2)->owner, Record(0));
    EXPECT_EQ(Record(3)->owner, nullptr);
}

TEST_F(ChartTypePageTest, StackedShowsOnMixedAndUnstacksFromMixed) {
    const struct {
        const char* name;
        // For each series its order, which tells the stack, and its stackOrder, the place within
        // that stack: {1, 0} and {1, 1} are the first and second series of the second stack.
        std::vector<std::pair<int32_t, int32_t>> orders;
        // The check state expected on opening: 0 unchecked, 1 checked, 2 indeterminate. Two stacks
        // of two are neither fully separate nor one stack, hence 2.
        int state;
    } cases[] = {
        {"separate", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 0},
        {"all in one stack", {{0, 0}, {0, 1}, {0, 2}, {0, 3}}, 1},
        {"two stacks of two", {{0, 0}, {0, 1}, {1, 0}, {1, 1}}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MakeSeries(4, 1);
        chartType_ = 1;
        for (int i = 0; i < 4; ++i) {
            Record(i)->order = c.orders[i].first;
            Record(i)->stackOrder = c.orders[i].second;
        }
        int shown = -1, afterClick = -1;
        Steps steps;
        steps
            .Then([&](HWND p) {
                shown = pl::testing::ControlCheck(p, Page::kIdStacked);
                if (c.state == 2) pl::testing::ClickControl(p, Page::kIdStacked);
            })
            .Then([&](HWND p) { afterClick = pl::testing::ControlCheck(p, Page::kIdStacked); });
        Run(steps);
        EXPECT_EQ(shown, c.state);
        if (c.state == 2) {
            // A click on the mixed check lands on off and gives every series a stack of its own:
            // the last record goes from {1, 1} to {3, 0}, the second from {0, 1} to {1, 0}.
            EXPECT_EQ(afterClick, 0);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(Record(i)->order, i);
                EXPECT_EQ(Record(i)->stackOrder, 0);
            }
        }
    }
}

// The kind buttons map the chart type whatever kind is shown.
TEST_F(ChartTypePageTest, KindButtonsMapTheChartType) {
    const struct {
        int32_t from;
        int button;
        int32_t to;
    } cases[] = {{25, Page::kIdTwoD, 16}, {17, Page::kIdThreeD, 0},  {13, Page::kIdThreeD, 0},
                 {3, Page::kIdTwoD, 1},   {24, Page::kIdThreeD, 23}, {9, Page::kIdThreeD, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        MakeSeries(2, 1);
        chartType_ = c.from;
        std::string firstChartType;
        int chosen = -1;
        Steps steps;
        // The command goes straight to the page, so the handler runs even when the shown kind is
        // the one pressed: chart type 3 is already 2D, yet the 2D button moves it to 1.
        steps.Then([&](HWND p) { SendMessageA(p, WM_COMMAND, MAKEWPARAM(c.button, BN_CLICKED), 0); })
            .Then([&](HWND p) {
                firstChartType = ZcPageList(p, Page::kIdChartTypes).Text(0);
                chosen = pl::testing::ChosenItem(p, Page::kIdChartTypes);
            });
        Run(steps);
        EXPECT_EQ(chartType_, c.to);
        EXPECT_EQ(is3d_, c.button == Page::kIdThreeD ? 1 : 0);
        // The first line tells which list was filled, as the 2D and 3D lists begin with different
        // names.
        EXPECT_EQ(firstChartType, c.button == Page::kIdThreeD ? "Bar (Column)" : "Bar/Pictograph");
        // The mapped type must have a line in the refilled list, and that line must be selected.
        EXPECT_GE(chosen, 0);
    }
}

// Lines and markers show mixed for differing series; a click sets them on every series; a type without
// lines disables the check.
TEST_F(ChartTypePageTest, LinesAndMarkersFollowTheSelection) {
    MakeSeries(3, 6);
    chartType_ = 3;
    // One record that differs from the other two is enough to make the check show mixed.
    Record(0)->showLines = -1;
    // The series are type 6 in every chart type; this makes them type 1 in chart type 1 alone. The
    // later switch to that chart then meets bars, while chart type 3 still sees type 6.
    for (int i = 0; i < 3; ++i) Record(i)->SetType(1, 1);
    int mixed = -1, afterClick = -1;
    bool linesEnabledForBars = true;
    Steps steps;
    steps
        .Then([&](HWND p) {
            mixed = pl::testing::ControlCheck(p, Page::kIdLines);
            pl::testing::ClickControl(p, Page::kIdLines);
        })
        .Then([&](HWND p) {
            afterClick = pl::testing::ControlCheck(p, Page::kIdLines);
            pl::testing::ChooseItem(p, Page::kIdChartTypes, 0);  // Bar/Pictograph: bars have no lines
        })
        .Then([&](HWND p) { linesEnabledForBars = Enabled(p, Page::kIdLines); });
    Run(steps);
    EXPECT_EQ(mixed, 2);
    EXPECT_EQ(afterClick, 0);  // from mixed a click lands on off
    // No single series is chosen, so the click reaches all three records, and the first one's -1
    // becomes 0 too. The later change of chart type leaves the value alone.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Record(i)->showLines, 0);
    EXPECT_EQ(chartType_, 1);
    EXPECT_FALSE(linesEnabledForBars);
}

}  // namespace
