// Test helper: charts of a host window filled with a real table (the quarterly sales of four products
// over six quarters, labels of different lengths, one missing cell, one negative value) or with many
// numbered rows, drawn as the window paints them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/instances/handle_table.h"
#include "graphics/drivers/gdi_resources.h"
#include "model/chart/chart.h"
#include "model/chart/testing/host_window.h"
#include "zcchart/zcchart.h"
#include "zcchart/zcchart_data.h"

namespace charttest {

struct SalesRow {
    const char* quarter;
    double values[4];
    int missing;  // the column left empty, or -1
};

inline const SalesRow kSales[] = {
    {"Q1 2023", {120, 95, 60, 40}, -1},
    {"Q2 2023", {135, 0, 72, 45}, 1},
    {"Q3 2023 (summer)", {150, 110, -15, 52}, -1},
    {"Q4 2023 (holiday season)", {210, 160, 98, 70}, -1},
    {"Q1 2024", {140, 105, 80, 48}, -1},
    {"Q2 2024 forecast", {155, 118, 88, 55}, -1},
};
inline const char* const kProducts[] = {"Widgets", "Gadgets", "Gizmos", "Doohickeys"};

class ChartTables : public HostWindows {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    void SetUp() override {
        HostWindows::SetUp();
        ZcChHandleTable().RemoveAll();
    }
    void TearDown() override {
        ZcChHandleTable().RemoveAll();
        HostWindows::TearDown();
    }

    // A new chart of the type in a window of the size; a type of -1 keeps the default.
    ZcChHandle New(int32_t type, int width = 640, int height = 480) {
        hwnd_ = MakeHost(width, height);
        ZcChHandle h = 0;
        EXPECT_EQ(ZcChNew(&h, hwnd_), ZC_OK);
        EXPECT_EQ(ZcChLookupHandle(h, nullptr, &chart_), ZC_OK);
        if (type >= 0) {
            EXPECT_EQ(ZcChSetChartType(h, type), ZC_OK);
        }
        return h;
    }
    static void FillSales(ZcChHandle h) {
        ASSERT_EQ(ZcChSetSize(h, 1, 1, 6, 4), ZC_OK);
        for (int32_t c = 0; c < 4; ++c) ZcChSetColumnLabel(h, c + 1, 1, kProducts[c]);
        for (int32_t r = 0; r < 6; ++r) {
            const SalesRow& row = kSales[r];
            ZcChSetRowLabel(h, r + 1, 1, row.quarter);
            for (int32_t c = 0; c < 4; ++c) ZcChSetData(h, r + 1, c + 1, row.values[c], row.missing == c);
        }
    }
    // Rows labelled "Row 1" onwards over the given number of series, rising and falling.
    static void FillRows(ZcChHandle h, int32_t rows, int32_t series) {
        ASSERT_EQ(ZcChSetSize(h, 1, 1, rows, series), ZC_OK);
        for (int32_t c = 0; c < series; ++c)
            ZcChSetColumnLabel(h, c + 1, 1, ("S" + std::to_string(c + 1)).c_str());
        for (int32_t r = 0; r < rows; ++r) {
            ZcChSetRowLabel(h, r + 1, 1, ("Row " + std::to_string(r + 1)).c_str());
            for (int32_t c = 0; c < series; ++c)
                ZcChSetData(h, r + 1, c + 1, 10.0 + (r * 7 + c * 13) % 50, 0);
        }
    }
    static void TitleAndLegend(ZcChHandle h) {
        ASSERT_EQ(ZcChSetTitle(h, "Quarterly sales"), ZC_OK);
        ASSERT_EQ(ZcChSetTitleLocation(h, 1, 1, nullptr), ZC_OK);
        ASSERT_EQ(ZcChSetLegendLocation(h, 1, 4, nullptr), ZC_OK);
    }
    // Lays out and paints the window as the message loop would.
    void Paint() {
        InvalidateRect(hwnd_, nullptr, FALSE);
        UpdateWindow(hwnd_);
    }

    HWND hwnd_ = nullptr;
    ZcChart* chart_ = nullptr;
};

}  // namespace charttest
