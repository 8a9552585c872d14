/*
 * Drives the series pages through a dialog host, checking what the user sees and what the caller
 * gets back. Each test queues steps that read or change controls, gives Run a maker that builds
 * and loads the page, and compares the results once the dialog has closed. The steps copy control
 * states into locals because the windows are gone by then, and the take callback does the same for
 * page members. Tests of stored values end with OK so that the page is saved first.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "formatting/pages/series/fill_tab_dlg.h"
#include "formatting/pages/series/guide_lines_tab_dlg.h"
#include "formatting/pages/series/line_tab_dlg.h"
#include "formatting/pages/series/markers_tab_dlg.h"
#include "formatting/pages/series/series_options_tab_dlg.h"
#include "formatting/pages/series/statistics_tab_dlg.h"
#include "formatting/pages/testing/page_host_testing.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"

namespace {

using pl::testing::Steps;
using zc::testing::PageHost;

class SeriesPagesTest : public usertest::UserTest {
  protected:
    void TearDown() override {
        // Steps capture locals of the test by reference, so the script is emptied before another
        // test can run.
        pl::testing::SetDialogScript({});
        UserTest::TearDown();
    }
    // Runs a page with the steps, ended by `end`; `take` sees the page when the manager takes it.
    static int Run(int templateId, const PageHost::MakePage& make, Steps& steps, int end = IDOK,
                   std::function<void(CTabDlg*)> take = {}) {
        // DoModal does not return until the dialog ends, so the closing click is added as the last
        // step and the script is installed beforehand. The result counts how often the manager
        // took a page: 0 means that OK never went through.
        PageHost host(templateId, make);
        host.onTake = std::move(take);
        steps.Then([end](HWND p) { pl::testing::ClickControl(p, end); });
        steps.Install();
        host.DoModal();
        return host.taken;
    }
    static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
    // IsWindowVisible also looks at the parent windows, so this is true only while the page itself
    // is showing.
    static bool Visible(HWND page, int id) { return IsWindowVisible(GetDlgItem(page, id)) != FALSE; }
};

TEST_F(SeriesPagesTest, OptionsOfferWhatTheTypesUse) {
    using O = ZcChSeriesOptionsTabDlg;
    // Chart type 20 offers the second axis in both of its rows, but series type 16 falls outside
    // 17 to 20 and gets no gain or loss colour. Series type 6 can be smoothed, and chart type 1
    // lies in the 0 to 9 range for the second axis. Series type 0 has sides and a top ratio, while
    // chart type 11 has no second axis.
    const struct {
        int32_t chartType, seriesType;
        const char* enabled;  // function, factor, gain, loss, second axis, sides, top ratio
    } cases[] = {
        {20, 17, "0011100"},
        {20, 16, "0000100"},
        {1, 6, "1100100"},
        {11, 0, "0000011"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chartType << "/" << c.seriesType);
        std::string enabled;
        Steps steps;
        steps.Then([&](HWND p) {
            for (int id :
                 std::initializer_list<int>{O::kIdFunction, O::kIdFactor, O::kIdGainColor, O::kIdLossColor,
                                            O::kIdSecondAxis, O::kIdSides, O::kIdTopRatio})
                enabled += Enabled(p, id) ? '1' : '0';
        });
        Run(
            O::kTemplateId,
            [&](CTabDlgMgr* m) {
                auto* page = new O(m);
                page->SetTypes(c.chartType, c.seriesType);
                // Function 1 is chosen in each row, yet the factor is expected to be off wherever
                // the function box is off, so the factor depends on both. The 60 is cut to 50.
                page->SetSmoothing(1, 60);
                return page;
            },
            steps, IDCANCEL);
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST_F(SeriesPagesTest, TheTopRatioIsShownAsAPercentage) {
    using O = ZcChSeriesOptionsTabDlg;
    std::string shown;
    // The results start at -1, which none of the expected values equals, so a callback that never
    // ran would fail the test.
    float stored = -1;
    int32_t function = -1, factor = -1;
    Steps steps;
    steps.Then([&](HWND p) {
        shown = pl::testing::ControlText(p, O::kIdTopRatio);
        pl::testing::SetControlText(p, O::kIdTopRatio, "25");
    });
    Run(
        O::kTemplateId,
        [](CTabDlgMgr* m) {
            auto* page = new O(m);
            page->SetTypes(11, 0);
            page->topRatio = 0.5f;
            // Both arguments are out of range: -3 is raised to function 0 and 1 to factor 2, and
            // these values have to survive the save.
            page->SetSmoothing(-3, 1);
            return page;
        },
        steps, IDOK,
        [&](CTabDlg* page) {
            stored = static_cast<O*>(page)->topRatio;
            static_cast<O*>(page)->GetSmoothing(&function, &factor);
        });
    EXPECT_EQ(shown, "50");
    EXPECT_FLOAT_EQ(stored, 0.25f);
    EXPECT_EQ(function, 0);
    EXPECT_EQ(factor, 2);
}

TEST_F(SeriesPagesTest, OnlyTwoDimensionalBarsTakePictures) {
    using F = ZcChFillTabDlg;
    // Type 1 takes pictures and type 6, a smoothable type, does not. The OK click must succeed for
    // both, even though the picture record is all zero.
    for (int32_t type : {1, 6}) {
        SCOPED_TRACE(type);
        ZcChPicture picture{};
        bool button = false, browse = false;
        Steps steps;
        steps.Then([&](HWND p) {
            button = Enabled(p, F::kIdPicture);
            browse = Enabled(p, F::kIdBrowse);
        });
        const int taken = Run(
            F::kTemplateId,
            [&](CTabDlgMgr* m) {
                auto* page = new F(m);
                page->SetTypes(1, type);
                page->SetPicture(&picture);
                return page;
            },
            steps);
        EXPECT_EQ(button, type == 1);
        EXPECT_EQ(browse, type == 1);
        EXPECT_EQ(taken, 1);
    }
}

TEST_F(SeriesPagesTest, AFillPictureThatDoesNotOpenKeepsThePageOpen) {
    using F = ZcChFillTabDlg;
    ZcChPicture picture{};
    Steps steps;
    // The first OK is meant to be refused, which leaves the page open, so the closing click has to
    // be Cancel to end the dialog.
    steps.Then([](HWND p) { pl::testing::SetControlText(p, F::kIdFile, "no such picture.bmp"); })
        .Then([](HWND p) { pl::testing::ClickControl(p, IDOK); });
    const int taken = Run(
        F::kTemplateId,
        [&](CTabDlgMgr* m) {
            auto* page = new F(m);
            page->SetTypes(1, 1);
            page->SetPicture(&picture);
            return page;
        },
        steps, IDCANCEL);
    EXPECT_EQ(taken, 0);
    // This has to be an ASSERT, since calling back on an empty list is undefined.
    ASSERT_FALSE(pl::testing::MessageBoxes().empty());
    EXPECT_EQ(pl::testing::MessageBoxes().back().text, "Unable to open file.");
}

TEST_F(SeriesPagesTest, MarkersFollowShowAndAutomatic) {
    using M = ZcChMarkersTabDlg;
    const struct {
        int32_t forDataPoint, automatic;
        bool automaticShown, styleEnabled;
    } cases[] = {{0, 1, true, false}, {0, 0, true, true}, {1, 1, false, true}};
    // On a series page the automatic box shows and, when ticked, turns the style off. In the third
    // row automatic is 1 as well, but the page is for a data point, so the box is hidden and the
    // style stays on.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forDataPoint << c.automatic);
        bool shown = false, style = false;
        ZcChMarker out{};
        Steps steps;
        steps.Then([&](HWND p) {
            shown = Visible(p, M::kIdAutomatic);
            style = Enabled(p, M::kIdStyle);
        });
        Run(
            M::kTemplateId,
            [&](CTabDlgMgr* m) {
                auto* page = new M(m, c.forDataPoint);
                ZcChMarker marker{};
                marker.shown = 1;
                marker.style = 4;
                // The 9000 twips are cut to 7200, which is 360 points. That is the upper limit of
                // the page's own check, so OK is accepted and 7200 comes back.
                marker.size = 9000;
                page->SetMarker(marker);
                page->automatic = c.automatic;
                return page;
            },
            steps, IDOK, [&](CTabDlg* page) { static_cast<M*>(page)->GetMarker(&out); });
        EXPECT_EQ(shown, c.automaticShown);
        EXPECT_EQ(style, c.styleEnabled);
        EXPECT_EQ(out.shown, -1);
        EXPECT_EQ(out.style, 4);
        EXPECT_FLOAT_EQ(out.size, 7200);
    }
}

TEST_F(SeriesPagesTest, ThreeDimensionalLinesAlwaysShowTheirStyle) {
    using L = ZcChLineTabDlg;
    // The show member keeps its default of 0 in both cases. Chart type 2 hides the box and offers
    // the style regardless; chart type 1 follows the unticked box and keeps it off.
    for (int32_t chartType : {2, 1}) {
        SCOPED_TRACE(chartType);
        bool showVisible = false, style = false;
        Steps steps;
        steps.Then([&](HWND p) {
            showVisible = Visible(p, L::kIdShowLines);
            style = Enabled(p, L::kIdStyle);
        });
        Run(
            L::kTemplateId,
            [&](CTabDlgMgr* m) {
                auto* page = new L(m);
                page->SetChartType(chartType);
                ZcChPen pen{};
                pen.style = 1;
                page->SetPen(pen);
                return page;
            },
            steps, IDCANCEL);
        EXPECT_EQ(showVisible, chartType != 2);
        EXPECT_EQ(style, chartType == 2);
    }
}

TEST_F(SeriesPagesTest, StatisticsRebuildTheirFlagsAndStyles) {
    using S = ZcChStatisticsTabDlg;
    // Both start as true so that the EXPECT_FALSE checks cannot pass unless the step has read the
    // controls.
    bool width = true, color = true;
    int32_t flags = -1;
    std::array<int32_t, S::kLines> styles{};
    Steps steps;
    steps
        .Then([&](HWND p) {
            // Only the mean shown, and its style is no line: nothing is drawn with the pen.
            width = Enabled(p, S::kIdWidth);
            color = Enabled(p, S::kIdColor);
            // The flags start at 4, which is the third line. Ticking the fifth adds 16 and
            // unticking the third in the next step removes 4, which leaves 16.
            pl::testing::ClickControl(p, S::kCheckIds[4]);
        })
        .Then([](HWND p) { pl::testing::ClickControl(p, S::kCheckIds[2]); });
    Run(
        S::kTemplateId,
        [](CTabDlgMgr* m) {
            auto* page = new S(m);
            page->flags = 4;
            page->pen.style = 1;
            page->pen.color = ZcChColor{0, 0, 255, 0};
            page->pen.width = 20;
            page->styles = {1, 2, 0, 3, 4};
            return page;
        },
        steps, IDOK,
        [&](CTabDlg* page) {
            flags = static_cast<S*>(page)->flags;
            styles = static_cast<S*>(page)->styles;
        });
    EXPECT_FALSE(width);
    EXPECT_FALSE(color);
    EXPECT_EQ(flags, 16);
    // The styles come back unchanged, including those of unticked lines, so hiding a line does not
    // lose its style.
    EXPECT_EQ(styles, (std::array<int32_t, S::kLines>{1, 2, 0, 3, 4}));
}

}  // namespace
