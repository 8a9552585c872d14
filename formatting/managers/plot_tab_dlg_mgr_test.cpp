#include "formatting/managers/plot_tab_dlg_mgr.h"

#include <gtest/gtest.h>

#include <string>

#include "formatting/managers/dialog_entries_p.h"
#include "formatting/managers/testing/chart_dialog_testing_p.h"
#include "formatting/pages/chart_type_tab_dlg.h"
#include "framework/app/units.h"

namespace {

class FormatPlotTest : public zc::testing::ChartDialogTest {
  protected:
    int32_t Kind(int32_t axis) {
        int32_t hidden = 0, kind = -1, base = 0, basis = 0;
        EXPECT_EQ(ZcChGetAxisType(h, axis, 0, &hidden, &kind, &base, &basis), ZC_OK);
        return kind;
    }
    void SetPercent(int32_t axis, int32_t basis) {
        ASSERT_EQ(ZcChSetAxisType(h, axis, 0, 0, 2, 10, basis), ZC_OK);
    }
    int32_t DefaultBasis() {
        int32_t basis = -1;
        EXPECT_EQ(ZcChGetDefaultPercentBasis(h, &basis), ZC_OK);
        return basis;
    }
};

// Every page shown and left through its tab, then OK: every unit, index and flag goes back as it came.
TEST_F(FormatPlotTest, OkAfterEveryPageKeepsEverySetting) {
    struct Case {
        const char* what;
        int32_t chartType;
        int32_t angleUnit;
        int32_t seriesInRows;
    } cases[] = {
        {"2D bar", 1, 0, 0},          {"3D bar in radians", 0, 1, 0}, {"3D pie", 13, 0, 0},
        {"polar in grads", 17, 2, 0}, {"surface", 23, 0, 0},          {"series in rows", 1, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(ZcChSetChartType(h, c.chartType), ZC_OK);
        ASSERT_EQ(ZcChSetAngleUnits(h, c.angleUnit), ZC_OK);
        ASSERT_EQ(ZcChSetDataSeriesInRows(h, c.seriesInRows), ZC_OK);
        // A quarter and a twelfth of a half turn in the unit given: whole degrees, which the page's
        // hundredths of a degree keep.
        const float quarter = static_cast<float>(ZcUnits::FromDegrees(45, c.angleUnit));
        ASSERT_EQ(ZcChSet3DView(h, quarter, quarter / 3), ZC_OK);
        const int pages =
            zc::testing::ExpectOkKeepsEverySetting(h, [&] { return UiChPlotTabDlgMgr(nullptr, h, 0); });
        EXPECT_GE(pages, 4);
    }
}

// Tabs in table order: Type, Location, Backdrop, Order, Options, 3D View, 3D Lighting, Base and Walls,
// Elevation, Contouring.
TEST_F(FormatPlotTest, TabsFollowTheChartType) {
    const struct {
        int32_t chartType;
        const char* enabled;
    } cases[] = {
        {3, "1111000100"},  {0, "1111111100"},  {1, "1111100100"},  {13, "1111111000"},
        {14, "1111100000"}, {16, "1111000100"}, {23, "1111111111"}, {24, "1111100111"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(ZcChSetChartType(h, c.chartType), ZC_OK);
        std::string enabled;
        pl::testing::Steps steps;
        steps.Then([&](HWND d) {
            for (int row = 0; row < 10; ++row) enabled += zc::testing::TabEnabled(d, row) ? '1' : '0';
            pl::testing::ClickControl(d, IDCANCEL);
        });
        zc::testing::RunScripted(steps, [&] { (void)UiChPlotTabDlgMgr(nullptr, h, 0); });
        EXPECT_EQ(enabled, c.enabled) << c.chartType;
    }
}

TEST_F(FormatPlotTest, PercentAxisStateAndItsClearing) {
    ASSERT_EQ(ZcChSetChartType(h, 1), ZC_OK);  // axes 1 and 2 may show percent
    const int32_t basis = DefaultBasis();
    const auto state = [&] {
        ZcChPlotTabDlgMgr manager(nullptr, h, 0);
        EXPECT_EQ(manager.Load(), ZC_OK);
        return manager.percentState();
    };
    EXPECT_EQ(state(), ZcChPlotTabDlgMgr::kNoPercentAxes);
    SetPercent(1, basis);
    EXPECT_EQ(state(), ZcChPlotTabDlgMgr::kMixedAxes);
    SetPercent(2, (basis + 1) % 6);
    EXPECT_EQ(state(), ZcChPlotTabDlgMgr::kMixedAxes);
    SetPercent(2, basis);
    EXPECT_EQ(state(), ZcChPlotTabDlgMgr::kPercentAxes);

    // Cleared on the Type page: every percent axis turns linear on OK.
    pl::testing::Steps steps;
    steps.Then([](HWND d) {
        pl::testing::ClickControl(d, ZcChChartTypeTabDlg::kIdPercentAxis);
        pl::testing::ClickControl(d, IDOK);
    });
    zc::testing::RunScripted(steps, [&] { (void)UiChPlotTabDlgMgr(nullptr, h, 0); });
    EXPECT_EQ(Kind(1), 0);
    EXPECT_EQ(Kind(2), 0);
}

TEST_F(FormatPlotTest, AnglesAreHeldInDegrees) {
    ASSERT_EQ(ZcChSetChartType(h, 0), ZC_OK);
    ASSERT_EQ(ZcChSetAngleUnits(h, 1), ZC_OK);
    ASSERT_EQ(ZcChSet3DView(h, 0.5f, 0.25f), ZC_OK);
    ZcChPlotTabDlgMgr manager(nullptr, h, 0);
    ASSERT_EQ(manager.Load(), ZC_OK);
    EXPECT_NEAR(manager.rotation(), 28.64789f, 1e-4);
    (void)manager.Store();
    float rotation = 0, elevation = 0;
    ASSERT_EQ(ZcChGet3DView(h, &rotation, &elevation), ZC_OK);
    EXPECT_NEAR(rotation, 0.5f, 1e-6);
}

// One record per series as the chart counts them: with the series in rows, one per row.
TEST_F(FormatPlotTest, OneRecordPerSeriesInEitherOrientation) {
    ASSERT_EQ(ZcChSetRowCount(h, 3), ZC_OK);
    ASSERT_EQ(ZcChSetColumnCount(h, 6), ZC_OK);
    for (int32_t inRows : {0, -1}) {
        ASSERT_EQ(ZcChSetDataSeriesInRows(h, inRows), ZC_OK);
        ZcChPlotTabDlgMgr manager(nullptr, h, 0);
        ASSERT_EQ(manager.Load(), ZC_OK);
        EXPECT_EQ(manager.seriesCount(), inRows ? 3 : 6);
        EXPECT_EQ(manager.series().GetSize(), manager.seriesCount());
    }
}

}  // namespace
