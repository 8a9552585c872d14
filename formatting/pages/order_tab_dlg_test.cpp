#include "formatting/pages/order_tab_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatting/pages/page_list.h"
#include "formatting/pages/testing/page_host_testing.h"
#include "framework/objects/string.h"
#include "model/chart/chart_type_table.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"

namespace {

using Page = ZcChOrderTabDlg;
using pl::testing::Steps;

struct Spec {
    int32_t order;
    int32_t stackOrder;
    int32_t secondary;
};

class OrderPageTest : public usertest::UserTest {
  protected:
    void TearDown() override {
        series_.RemoveAll();
        UserTest::TearDown();
    }
    // Bar series S1, S2, ... (series type 1 in every chart type).
    void MakeSeries(const std::vector<Spec>& specs) {
        series_.RemoveAll();
        for (size_t i = 0; i < specs.size(); ++i) {
            auto* r = new ZcSeriesData();
            r->seriesNumber = static_cast<int32_t>(i) + 1;
            auto* name = new ZcString();
            (void)name->Assign(("S" + std::to_string(i + 1)).c_str());
            r->SetName(name);
            name->Release();
            for (int32_t& t : r->types) t = 1;
            r->order = specs[i].order;
            r->stackOrder = specs[i].stackOrder;
            r->secondaryAxis = specs[i].secondary;
            ASSERT_EQ(series_.SetAtIndex(static_cast<int32_t>(i), r), 0);
            r->Release();
        }
    }
    // Runs the page with the steps given; every step sees the page and what its list shows.
    void Run(int32_t chartType, Steps& steps) {
        zc::testing::PageHost host(Page::kTemplateId, [this, chartType](CTabDlgMgr* m) {
            return new Page(m, series_, chartType, ZcChartTypeCanStack(chartType));
        });
        steps.Then([](HWND p) { pl::testing::ClickControl(p, IDCANCEL); });
        steps.Install();
        host.DoModal();
    }
    static std::string Shown(HWND page) {
        const ZcPageList list(page, Page::kIdList);
        std::string out;
        for (int i = 0; i < list.Count(); ++i) {
            if (i == list.Selected()) out += "*";
            out += list.Text(i) + "|";
        }
        return out;
    }
    // Up, Down, Stack, Unstack as enabled (1) or not (0).
    static std::string Buttons(HWND page) {
        std::string out;
        for (int id : {Page::kIdUp, Page::kIdDown, Page::kIdStack, Page::kIdUnstack})
            out += IsWindowEnabled(GetDlgItem(page, id)) ? '1' : '0';
        return out;
    }
    std::vector<std::pair<int32_t, int32_t>> Orders() {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int32_t i = 0; i < series_.GetSize(); ++i) {
            const ZcSeriesData* r = ZcSeriesRecordAt(series_, i);
            out.emplace_back(r->order, r->stackOrder);
        }
        return out;
    }

    ZcArray series_;
};

// Each step clicks a button or chooses a line, and the list, the selection and the button enables are
// read after it.
TEST_F(OrderPageTest, MovesStackAndUnstack) {
    MakeSeries({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    const struct {
        int line;    // chosen before the click; -1 keeps the selection
        int button;  // 0 for none
        const char* list;
        const char* buttons;
    } script[] = {
        {-1, 0, "*S1|S2|S3|", "0100"},
        {-1, Page::kIdDown, "S2|*S1|S3|", "1110"},
        {-1, Page::kIdStack, "<Stack>|-S2|*-S1|S3|", "1001"},
        {0, 0, "*<Stack>|-S2|-S1|S3|", "0101"},
        {3, Page::kIdStack, "<Stack>|-S2|-S1|*-S3|", "1001"},
        {0, Page::kIdUnstack, "*S2|S1|S3|", "0100"},
        {2, Page::kIdUp, "S2|*S3|S1|", "1110"},
    };
    std::vector<std::string> lists, buttons;
    Steps steps;
    for (const auto& s : script) {
        if (s.line >= 0)
            steps.Then([line = s.line](HWND p) { pl::testing::ChooseItem(p, Page::kIdList, line); });
        if (s.button) steps.Then([id = s.button](HWND p) { pl::testing::ClickControl(p, id); });
        steps.Then([&](HWND p) {
            std::string shown = Shown(p);
            for (size_t at; (at = shown.find(" -")) != std::string::npos;) shown.erase(at, 1);
            lists.push_back(shown);
            buttons.push_back(Buttons(p));
        });
    }
    Run(1, steps);
    ASSERT_EQ(lists.size(), std::size(script));
    for (size_t i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lists[i], script[i].list);
        EXPECT_EQ(buttons[i], script[i].buttons);
    }
    // S2 first, then S3, then S1, each a stack of its own.
    EXPECT_EQ(Orders(), (std::vector<std::pair<int32_t, int32_t>>{{2, 0}, {0, 0}, {1, 0}}));
}

TEST_F(OrderPageTest, UnstackingAHeadingKeepsTheSequence) {
    MakeSeries({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {1, 0, 0}});
    std::string before, after;
    Steps steps;
    steps
        .Then([&](HWND p) {
            before = Shown(p);
            pl::testing::ChooseItem(p, Page::kIdList, 0);
        })
        .Then([](HWND p) { pl::testing::ClickControl(p, Page::kIdUnstack); })
        .Then([&](HWND p) { after = Shown(p); });
    Run(1, steps);
    EXPECT_EQ(before, "<Stack>|* -S1| -S2| -S3|S4|");  // the page opens on the first entry
    EXPECT_EQ(after, "*S1|S2|S3|S4|");
    EXPECT_EQ(Orders(), (std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST_F(OrderPageTest, StackingIsRefusedAcrossAxesAndForTypesThatCannotStack) {
    MakeSeries({{0, 0, 0}, {1, 0, -1}});
    std::string acrossAxes, pie;
    Steps steps;
    steps.Then([](HWND p) { pl::testing::ChooseItem(p, Page::kIdList, 1); }).Then([&](HWND p) {
        acrossAxes = Buttons(p);
    });
    Run(1, steps);
    EXPECT_EQ(acrossAxes, "1000");

    MakeSeries({{0, 0, 0}, {0, 1, 0}});
    Steps pieSteps;
    pieSteps.Then([](HWND p) { pl::testing::ChooseItem(p, Page::kIdList, 1); }).Then([&](HWND p) {
        pie = Shown(p) + Buttons(p);
    });
    Run(14, pieSteps);
    EXPECT_EQ(pie, "S1|*S2|1000");  // a 2D pie shows every series alone
}

// A button that disables itself hands the focus to the list.
TEST_F(OrderPageTest, AButtonThatDisablesItselfGivesTheFocusToTheList) {
    MakeSeries({{0, 0, 0}, {1, 0, 0}});
    bool listHasFocus = false;
    Steps steps;
    steps.Then([](HWND p) { pl::testing::ClickControl(p, Page::kIdDown); }).Then([&](HWND p) {
        listHasFocus = GetFocus() == GetDlgItem(p, Page::kIdList);
    });
    Run(1, steps);
    EXPECT_TRUE(listHasFocus);
}

// Further value columns follow their group's first record when the manager collects the page.
TEST(OrderPageCommit, FurtherColumnsFollowTheirGroup) {
    ZcArray series;
    for (int i = 0; i < 4; ++i) {
        auto* r = new ZcSeriesData();
        r->seriesNumber = i + 1;
        for (int32_t& t : r->types) t = 1;
        r->SetType(20, i == 1 ? 16 : 1);  // series 2 is a two-column hi-lo series in chart type 20
        r->order = i;
        ASSERT_EQ(series.SetAtIndex(i, r), 0);
        r->Release();
    }
    {
        Page page(nullptr, series, 20, -1);
        EXPECT_EQ(page.GetStacks().GetRowCount(), 3);  // series 3 is series 2's second column
        ZcSeriesRecordAt(series, 1)->order = 7;
        page.CommitOrder(20);
    }
    EXPECT_EQ(ZcSeriesRecordAt(series, 2)->owner, ZcSeriesRecordAt(series, 1));
    EXPECT_EQ(ZcSeriesRecordAt(series, 2)->order, ZcSeriesRecordAt(series, 1)->order + 1);
    series.RemoveAll();
}

}  // namespace
