// For the contouring page's tests: a contour chart (type 24) whose working contouring holds the manual
// levels 10, 20 and 30 with the band and line given; `middle` labels the level of 20.
#pragma once

#include <gtest/gtest.h>

#include "model/plot/surface_desc.h"
#include "zcchart/zcchart.h"

namespace zc::testing {

inline void MakeManualLevels(ZcChHandle h, ZcChBrush brush, ZcChPen pen, const char* middle = nullptr) {
    ASSERT_EQ(ZcChSetChartType(h, 24), ZC_OK);
    ASSERT_EQ(ZcChSetContourOptions(h, 0, ZcContourManual, 0), ZC_OK);
    int32_t count = 0;
    ASSERT_EQ(ZcChGetChartContouring(h, &count), ZC_OK);
    ASSERT_EQ(ZcChRemoveContourAttributes(h, 0), ZC_OK);
    for (double level : {10.0, 20.0, 30.0}) {
        int32_t index = 0;
        ASSERT_EQ(ZcChAddContourAttributes(h, &index, level, &brush, &pen, level == 20 ? middle : nullptr),
                  ZC_OK);
    }
}

}  // namespace zc::testing
