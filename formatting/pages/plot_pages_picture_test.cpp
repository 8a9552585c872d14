// The Type and Order pages as they are drawn, against pictures a person has looked at (written anew with
// ZC_UPDATE_GOLDEN set).
#include <gtest/gtest.h>

#include <string>

#include "formatting/pages/chart_type_tab_dlg.h"
#include "formatting/pages/order_tab_dlg.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "framework/objects/string.h"
#include "model/chart/chart_type_table.h"
#include "platform/user/user_test_fixture.h"

namespace {

// Gives both pages the same four series, two of them sharing a place in the order so that a stack
// is drawn as well as single series.
class PlotPagesPictureTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        const char* names[] = {"North", "South", "East (new stores)", "West"};
        for (int i = 0; i < 4; ++i) {
            auto* r = new ZcSeriesData();
            r->seriesNumber = i + 1;
            auto* name = new ZcString();
            (void)name->Assign(names[i]);
            r->SetName(name);
            name->Release();
            for (int32_t& t : r->types) t = 1;
            r->SetType(3, 6);
            // Gives the orders 0, 0, 1, 2: North and South share place 0, and the stackOrder of 1
            // below puts South second in that stack.
            r->order = i < 2 ? 0 : i - 1;
            r->stackOrder = i == 1 ? 1 : 0;
            r->showMarkers = -1;
            ASSERT_EQ(series_.SetAtIndex(i, r), 0);
            // Drops the creating reference; from here series_ keeps the record alive until
            // TearDown.
            r->Release();
        }
    }
    void TearDown() override {
        // The series are let go before the base fixture takes down its own environment.
        series_.RemoveAll();
        UserTest::TearDown();
    }
    ZcArray series_;
    int32_t chartType_ = 3;
    int32_t is3d_ = 0;
};

TEST_F(PlotPagesPictureTest, TypePage) {
    const int32_t differing = zc::testing::PageDiffersFromGolden(
        ZcChChartTypeTabDlg::kTemplateId,
        [this](CTabDlgMgr* m) { return new ZcChChartTypeTabDlg(m, 1, chartType_, 0, 4, series_, is3d_); },
        "type_page.png");
    // A negative result fails here by itself, as it would otherwise pass the upper bound below.
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, zc::testing::kPictureTolerance);
}

TEST_F(PlotPagesPictureTest, OrderPage) {
    const int32_t differing = zc::testing::PageDiffersFromGolden(
        ZcChOrderTabDlg::kTemplateId,
        [this](CTabDlgMgr* m) { return new ZcChOrderTabDlg(m, series_, 1, ZcChartTypeCanStack(1)); },
        "order_page.png");
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, zc::testing::kPictureTolerance);
}

}  // namespace
