/*
 * Checks the chart-type exports on a chart made in a host window, with an event handler that
 * counts notices. Setting the current type must stay silent, a refused type must change nothing,
 * and the 3D flag must follow the type that was set.
 */
#include <gtest/gtest.h>

#include "api/instances/handle_table.h"
#include "framework/objects/array.h"
#include "model/chart/testing/host_window.h"
#include "zcchart/zcchart.h"
#include "zcchart/zcchart_data.h"

namespace {

class ChartTypeExports : public charttest::HostWindows {
  protected:
    void SetUp() override {
        HostWindows::SetUp();
        // The handle table is shared by the whole process, so each test starts and ends with it
        // empty.
        ZcChHandleTable().RemoveAll();
        ASSERT_EQ(ZcChNew(&handle_, MakeHost(300, 200)), ZC_OK);
        events = 0;
        // Attached after the chart exists, so notices from its creation are not counted.
        ASSERT_EQ(ZcChSetEventHandler(handle_, 0, &Count, 0), ZC_OK);
    }
    void TearDown() override {
        // Charts go before the host windows they are bound to.
        ZcChHandleTable().RemoveAll();
        HostWindows::TearDown();
    }
    static int32_t WINAPI Count(ZcChHandle, int32_t, void*, int32_t) {
        ++events;
        return 0;
    }
    int32_t Type() {
        // Starts at a value that is no chart type, so a getter that wrote nothing would show.
        int32_t type = -5;
        EXPECT_EQ(ZcChGetChartType(handle_, &type), ZC_OK);
        return type;
    }
    static inline int events = 0;
    ZcChHandle handle_ = 0;
};

TEST_F(ChartTypeExports, SetGetAndTheSameTypeFiresNoEvent) {
    EXPECT_EQ(Type(), 1);
    EXPECT_EQ(ZcChSetChartType(handle_, 1), ZC_OK);
    EXPECT_EQ(events, 0);
    EXPECT_EQ(ZcChSetChartType(handle_, 14), ZC_OK);
    EXPECT_EQ(Type(), 14);
    EXPECT_GE(events, 1);
    for (int32_t bad : {-1, 27}) {
        EXPECT_EQ(ZcChSetChartType(handle_, bad), ZC_E_RANGE) << bad;
        EXPECT_EQ(Type(), 14);
    }
    EXPECT_EQ(ZcChSetChartType(handle_ + 1, 3), ZC_E_NOCHART);
}

TEST_F(ChartTypeExports, ThreeDFlagFollowsThePainter) {
    const struct {
        int32_t type;
        int32_t flag;
    } cases[] = {{1, 0}, {0, -1}, {24, -1}, {14, 0}, {26, -1}};
    for (const auto& c : cases) {
        ASSERT_EQ(ZcChSetChartType(handle_, c.type), ZC_OK);
        // 5 is neither of the expected answers, 0 and -1.
        int32_t flag = 5;
        EXPECT_EQ(ZcChGet3dChart(handle_, &flag), ZC_OK);
        EXPECT_EQ(flag, c.flag) << c.type;
    }
}

}  // namespace
