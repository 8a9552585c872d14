// A long run loses nothing: thousands of charts made, filled, drawn, saved, read back, selected and
// deleted leave the handle table empty, the platform's objects at their count before the run and the
// resident size flat.
#include <gtest/gtest.h>

#include <string>

#include "api/instances/handle_table.h"
#include "api/instances/testing/memory_dc.h"
#include "framework/objects/array.h"
#include "graphics/drivers/ds_gdi2.h"
#include "model/chart/testing/host_window.h"
#include "model/parts/chart_item_selection.h"
#include "platform/testing/process_counts.h"
#include "zcchart/zcchart.h"

namespace {

using pl::testing::LiveCounts;
using pl::testing::ResidentBytes;

// One cycle of what a host does with a chart; answers the first failing step's name, or null.
const char* Cycle(HWND host, const charttest::MemoryDc& dc) {
    ZcChHandle h = 0;
    if (ZcChNew(&h, host) != ZC_OK) return "new";
    const char* failed = nullptr;
    auto step = [&](const char* name, int32_t status) {
        if (!failed && status != ZC_OK) failed = name;
    };
    step("size", ZcChSetSize(h, 1, 1, 20, 8));
    for (int32_t row = 1; row <= 20; ++row) {
        step("row label", ZcChSetRowLabel(h, row, 1, ("Row " + std::to_string(row)).c_str()));
        for (int32_t column = 1; column <= 8; ++column)
            step("data", ZcChSetData(h, row, column, row * 10.0 + column, 0));
    }
    for (int32_t column = 1; column <= 8; ++column)
        step("column label", ZcChSetColumnLabel(h, column, 1, ("Series " + std::to_string(column)).c_str()));
    const RECT r{0, 0, 320, 240};
    step("draw", ZcChDraw(h, dc.Get(), ZcDcOther, &r, 1, 0));
    HGLOBAL blob = nullptr;
    step("write blob", ZcChWriteToBlob(h, &blob));
    if (blob) {
        step("read blob", ZcChReadFromBlob(h, blob));
        GlobalFree(blob);
    }
    step("select", ZcChSelectPart(h, ZcPartPlot, 0, 0, 0, 0));
    step("delete", ZcChDelete(h));
    return failed;
}

// The sanitizer's quarantine holds freed blocks back, so only an unsanitized run measures the drift; a
// sanitized cycle costs many times as much, so that run is shorter.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresResidentSize = false;
constexpr int kCycles = 1500;
#else
constexpr bool kMeasuresResidentSize = true;
constexpr int kCycles = 10000;
#endif

class Soak : public charttest::HostWindows {};

TEST_F(Soak, ThousandsOfCyclesLeaveNothingBehind) {
    constexpr int kSettled = 1000;  // caches and pools are full by then
    constexpr long kDriftBytes = 1 << 20;
    HWND host = MakeHost(320, 240);
    ZcChHandleTable().RemoveAll();
    const charttest::MemoryDc dc(320, 240);
    const auto before = LiveCounts();
    long settled = 0;
    for (int i = 1; i <= kCycles; ++i) {
        const char* failed = Cycle(host, dc);
        ASSERT_EQ(failed, nullptr) << "cycle " << i << " failed at " << failed;
        if (i == kSettled) settled = ResidentBytes();
    }
    EXPECT_EQ(ZcChHandleTable().GetCount(), 0);
    EXPECT_EQ(LiveCounts(), before);
    if (kMeasuresResidentSize) {
        const long last = ResidentBytes();
        ASSERT_GT(settled, 0);
        EXPECT_LE(last - settled, kDriftBytes)
            << "resident " << settled << " after " << kSettled << ", " << last << " after " << kCycles;
    }
}

}  // namespace
