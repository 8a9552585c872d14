// Shared by the chart tests: a chart made the way the instance layer makes one, bound to a host window,
// sectioned, given a grid of 5 rows x 4 series with labels and its defaults.
#pragma once

#include <gtest/gtest.h>

#include "framework/data/data_grid.h"
#include "model/chart/chart.h"
#include "model/chart/testing/host_window.h"
#include "zcchart/zc_status.h"

namespace charttest {

class ChartHost : public HostWindows {
  protected:
    // The chart in a host window with a client of the given size; the fixture keeps the grid too.
    void MakeChart(int width, int height) {
        chart_ = new ZcChart;
        grid_ = new ZcDataGrid;
        ASSERT_EQ(grid_->SetDimensions(1, 1, 5, 4), ZC_OK);
        hwnd_ = MakeHost(width, height);
        ASSERT_EQ(chart_->AttachHwnd(hwnd_), ZC_OK);
        ASSERT_EQ(chart_->CreateSections(), ZC_OK);
        chart_->SetDataGrid(grid_);
        ASSERT_EQ(chart_->SetToDefaults(), ZC_OK);
    }
    void TearDown() override {
        if (grid_) grid_->Release();
        if (chart_) chart_->Release();
        grid_ = nullptr;
        chart_ = nullptr;
        HostWindows::TearDown();
    }

    HWND hwnd_ = nullptr;
    ZcChart* chart_ = nullptr;
    ZcDataGrid* grid_ = nullptr;
};

}  // namespace charttest
