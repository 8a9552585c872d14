// Pictures of every chart type as a host window shows them at 640 x 480: the default chart over the
// seeded random data, and the quarterly sales table with title and legend. The fonts are the ones the
// project installs; a pixel counts as changed when a channel moves by more than a few steps, and a small
// share of changed pixels is allowed, since strokes and text edges may move by a pixel when the
// stroking or text paths change.
//
// To regenerate testdata/default_<type>.png and testdata/sales_<type>.png after a deliberate change of
// how charts look, run
//   ZC_UPDATE_GOLDEN=1 build/release/api/zc_api_chart_tests --gtest_filter='ChartGolden.*'
// and look at every picture it wrote before committing them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "api/chart/testing/chart_tables_p.h"
#include "model/chart/testing/golden_image.h"

namespace {

constexpr int32_t kChartTypes = 27;
// One pixel in a hundred.
constexpr int32_t kChangedPixels = 640 * 480 / 100;

class ChartGolden : public charttest::ChartTables {
  protected:
    void Compare(const char* name, int32_t type) {
        const std::string path =
            std::string(ZC_TESTDATA_DIR) + "/testdata/" + name + "_" + std::to_string(type) + ".png";
        const int32_t changed = charttest::DifferFromGolden(hwnd_, path);
        EXPECT_GE(changed, 0) << path;
        EXPECT_LE(changed, kChangedPixels) << path;
    }
};

TEST_F(ChartGolden, TheDefaultChartOfEveryType) {
    for (int32_t type = 0; type < kChartTypes; ++type) {
        SCOPED_TRACE(type);
        const ZcChHandle h = New(type);
        std::srand(1);
        ASSERT_EQ(ZcChRandomFill(h), ZC_OK);
        Paint();
        Compare("default", type);
    }
}

TEST_F(ChartGolden, TheSalesTableWithTitleAndLegendInEveryType) {
    for (int32_t type = 0; type < kChartTypes; ++type) {
        SCOPED_TRACE(type);
        const ZcChHandle h = New(type);
        FillSales(h);
        TitleAndLegend(h);
        Paint();
        Compare("sales", type);
    }
}

}  // namespace
