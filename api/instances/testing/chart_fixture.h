// Shared by the export tests: one chart behind a handle, drawn into a host window, with the default grid.
#pragma once

#include <gtest/gtest.h>

#include "api/instances/handle_table.h"
#include "framework/objects/array.h"
#include "model/chart/chart.h"
#include "model/chart/testing/host_window.h"
#include "zcchart/zcchart.h"

namespace charttest {

class ChartFixture : public HostWindows {
  protected:
    void SetUp() override {
        HostWindows::SetUp();
        ZcChHandleTable().RemoveAll();
        ASSERT_EQ(ZcChNew(&h, MakeHost(300, 200)), ZC_OK);
        ASSERT_EQ(ZcChLookupHandle(h, nullptr, &chart), ZC_OK);
    }
    void TearDown() override {
        ZcChHandleTable().RemoveAll();
        HostWindows::TearDown();
    }
    // A new chart that read this one's blob; 0 when the blob could not be written or read.
    ZcChHandle ReloadedThroughBlob() {
        HGLOBAL blob = nullptr;
        ZcChHandle other = 0;
        if (ZcChWriteToBlob(h, &blob) != ZC_OK || ZcChNew(&other, MakeHost(300, 200)) != ZC_OK) return 0;
        const int32_t status = ZcChReadFromBlob(other, blob);
        GlobalFree(blob);
        return status == ZC_OK ? other : 0;
    }

    ZcChHandle h = 0;
    ZcChart* chart = nullptr;
};

}  // namespace charttest
