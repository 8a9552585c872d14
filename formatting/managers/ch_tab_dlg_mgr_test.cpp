/*
 * Checks the point and twip converters, the percent-axis table and the order of calls in the base
 * manager's Apply. The first two need no chart; the last runs a small derived manager over a
 * fixture chart and reads the order from its log.
 */
#include "formatting/managers/ch_tab_dlg_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/instances/testing/chart_fixture.h"

namespace {

TEST(ManagerUnits, RecordsBetweenPointsAndTwips) {
    ZcChPen pen{};
    pen.width = 1.5f;
    // A point is 20 twips, so 1.5 becomes 30 and the way back restores it.
    ZcRecordToTwips(pen);
    EXPECT_FLOAT_EQ(pen.width, 30.0f);
    ZcRecordToPoints(pen);
    EXPECT_FLOAT_EQ(pen.width, 1.5f);
    ZcChMarker marker{};
    marker.size = 3.0f;
    marker.pen.width = 0.5f;
    ZcRecordToTwips(marker);
    EXPECT_FLOAT_EQ(marker.size, 60.0f);
    EXPECT_FLOAT_EQ(marker.pen.width, 10.0f);
    ZcChBackdrop backdrop{};
    backdrop.shadow.offsetX = 2.5f;
    backdrop.shadow.offsetY = 6.0f;
    backdrop.frame.width = 72.0f;
    ZcRecordToTwips(backdrop);
    EXPECT_FLOAT_EQ(backdrop.shadow.offsetX, 50.0f);
    EXPECT_FLOAT_EQ(backdrop.shadow.offsetY, 120.0f);
    EXPECT_FLOAT_EQ(backdrop.frame.width, 1440.0f);
}

TEST(ManagerPercentAxes, AxesThatMayShowPercent) {
    const struct {
        int32_t type;
        // One character per axis number: "1101" allows axes 0, 1 and 3 but not 2.
        const char* axes;  // axes 0-3
    } cases[] = {{0, "0110"},  {12, "0110"}, {20, "0110"}, {16, "1100"}, {19, "1100"},
                 {17, "0100"}, {18, "0100"}, {23, "0100"}, {25, "1101"}, {26, "1101"},
                 {13, "0000"}, {24, "0000"}, {21, "0000"}, {27, "0000"}};
    for (const auto& c : cases) {
        std::string axes;
        for (int32_t a = 0; a < 4; ++a) axes += ZcChartTypeAllowsPercentAxis(c.type, a) ? '1' : '0';
        // The type is printed on a mismatch, since all cases share this one line.
        EXPECT_EQ(axes, c.axes) << c.type;
    }
}

// Apply stores, lays the chart out and loads again.
class RecordingManager : public ZcChTabDlgMgr {
  public:
    // The base receives table_ before that member is initialised, so only its address means
    // anything at that point.
    RecordingManager(ZcChHandle chart) : ZcChTabDlgMgr(168, 8080, 8502, nullptr, chart, table_, 0, 1) {}
    // The comma operator logs the call and then yields 0 as the status.
    int32_t Load() override { return log.push_back("load"), 0; }
    int32_t Store() override { return log.push_back("store"), 0; }
    CTabDlg* CreatePage(TabPageRow*) override { return nullptr; }
    void GetPageData(TabPageRow*, CTabDlg*) override {}
    std::vector<std::string> log;

  private:
    TabPageRow table_[1] = {{0, 0, 0, 0}};
};

class ManagerBaseTest : public charttest::ChartFixture {};

TEST_F(ManagerBaseTest, ApplyStoresLaysOutAndLoads) {
    // The type must be set before the manager is built, because the constructor is what reads it.
    ASSERT_EQ(ZcChSetChartType(h, 13), ZC_OK);
    RecordingManager manager(h);
    EXPECT_EQ(manager.chartType(), 13);
    EXPECT_NE(manager.is3d(), 0);
    manager.Apply(nullptr, nullptr);
    // Layout goes straight to the chart and leaves no entry; the log proves only that Store
    // precedes Load.
    EXPECT_EQ(manager.log, (std::vector<std::string>{"store", "load"}));
}

}  // namespace
