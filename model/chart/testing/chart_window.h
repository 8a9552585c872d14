// Shared by the chart tests: a chart of a chosen type over a grid of numbers in a host window, laid out
// and painted on request.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/data/data_grid.h"
#include "framework/objects/double.h"
#include "model/chart/chart.h"
#include "model/chart/testing/host_window.h"

namespace charttest {

class ChartWindows : public HostWindows {
  protected:
    void TearDown() override {
        if (chart_) chart_->Release();
        chart_ = nullptr;
        HostWindows::TearDown();
    }
    // One row of values per data row; the new chart's defaults, then the type.
    void MakeChart(const std::vector<std::vector<double>>& rows, int32_t type, int width, int height) {
        hwnd_ = MakeHost(width, height);
        chart_ = new ZcChart;
        auto* grid = new ZcDataGrid;
        const auto columns = static_cast<int32_t>(rows[0].size());
        ASSERT_EQ(grid->SetDimensions(1, 1, static_cast<int32_t>(rows.size()), columns), 0);
        for (size_t r = 0; r < rows.size(); ++r)
            for (size_t c = 0; c < rows[r].size(); ++c) {
                auto* v = new ZcDouble(rows[r][c]);
                EXPECT_EQ(grid->SetData(static_cast<int32_t>(r), static_cast<int32_t>(c), v), ZC_OK);
                v->Release();
            }
        ASSERT_EQ(chart_->AttachHwnd(hwnd_), 0);
        ASSERT_EQ(chart_->CreateSections(), 0);
        chart_->SetDataGrid(grid);
        grid->Release();
        ASSERT_EQ(chart_->SetToDefaults(), 0);
        chart_->SetChartType(type);
    }
    void Paint() {
        chart_->Update(chart_, 1, 0);
        InvalidateRect(hwnd_, nullptr, FALSE);
        UpdateWindow(hwnd_);
    }

    HWND hwnd_ = nullptr;
    ZcChart* chart_ = nullptr;
};

}  // namespace charttest
