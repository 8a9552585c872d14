/*
 * Checks how a legend keeps, copies and protects its state, without a window. The store and clone
 * cases share one helper that fills a legend with recognisable values, so a lost field shows up as
 * a wrong number. Storing keeps the font, layout and section data but drops the measured grid,
 * while cloning carries the grid along. The last case shows that placement fails when no painter
 * has been set.
 */
#include "model/chart/chart_legend.h"

#include <gtest/gtest.h>

#include "graphics/drivers/ds_gdi2.h"
#include "graphics/geometry/testing/store_and_load.h"
#include "graphics/render/render_driver.h"
#include "model/chart/chart.h"
#include "zcchart/zc_status.h"

namespace {

// SetToDefaults has to run first: it would move the location back to the right and undo the bottom
// setting below.
void MakeMeasured(ZcChartLegend& legend) {
    EXPECT_EQ(legend.SetToDefaults(), ZC_OK);
    legend.Font() = ZcFont("Liberation Serif", 14, ZcFontBold, 0, ZcColor(10, 20, 30));
    legend.Layout() = ZcTextLayout(ZcTextLeft, ZcTextTop, ZcTextUp, 1);
    legend.Location().type = ZcLocationBottom;
    legend.margin = 120;
    legend.gridLaidOut = kZcTrue;
    legend.rowCount = 3;
    legend.columnCount = 2;
    legend.entryCount = 5;
    legend.largestKey = {200, 150};
    legend.largestText = {900, 150};
}

TEST(LegendSection, DefaultsHiddenAtTheRightWithCentredText) {
    ZcChartLegend legend;
    EXPECT_EQ(legend.Layout().horizontal, ZcTextHCentre);
    EXPECT_EQ(legend.Layout().vertical, ZcTextVCentre);
    ASSERT_EQ(legend.SetToDefaults(), ZC_OK);
    EXPECT_EQ(legend.GetStoredLocation().type, ZcLocationRight);
    EXPECT_EQ(legend.GetStoredLocation().visible, 0);
    EXPECT_EQ(legend.GetPickCode(), 163);
}

TEST(LegendSection, StoredWithFontLayoutAndSectionButNotTheMeasuredGrid) {
    ZcChartLegend legend;
    MakeMeasured(legend);
    // Preset so that a helper that leaves the status unwritten is not mistaken for success.
    int32_t status = -1;
    ZcChartLegend* read = zc_test::StoreAndLoad(legend, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    EXPECT_FLOAT_EQ(read->Font().GetSize(), 14.0f);
    EXPECT_EQ(read->Font().CompareFace(legend.Font()), 0);
    EXPECT_EQ(read->Layout().horizontal, ZcTextLeft);
    EXPECT_EQ(read->Layout().orientation, ZcTextUp);
    EXPECT_EQ(read->Layout().wrap, 1);
    EXPECT_EQ(read->GetStoredLocation().type, ZcLocationBottom);
    EXPECT_EQ(read->margin, 120);
    // The loaded legend has to measure its grid anew: the flag, the entry count of 5 and the text
    // width of 900 are all back at zero.
    EXPECT_EQ(read->gridLaidOut, 0);
    EXPECT_EQ(read->entryCount, 0u);
    EXPECT_FLOAT_EQ(read->largestText.x, 0);
    EXPECT_EQ(read->IsEqual(&legend), 1);  // two legends always compare equal
    read->Release();
}

TEST(LegendSection, CopiesCarryTheMeasuredGridButNotThePainter) {
    ZcChartLegend legend;
    MakeMeasured(legend);
    auto* copy = static_cast<ZcChartLegend*>(legend.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gridLaidOut, kZcTrue);
    EXPECT_EQ(copy->rowCount, 3u);
    EXPECT_EQ(copy->columnCount, 2u);
    EXPECT_EQ(copy->entryCount, 5u);
    EXPECT_FLOAT_EQ(copy->largestKey.y, 150);
    EXPECT_FLOAT_EQ(copy->largestText.x, 900);
    EXPECT_EQ(copy->Layout().vertical, ZcTextTop);
    EXPECT_FLOAT_EQ(copy->Font().GetSize(), 14.0f);
    EXPECT_EQ(copy->GetPainter(), nullptr);
    copy->Release();
}

TEST(LegendSection, WithoutAPainterItCannotBePlacedAndKeepsItsRectangle) {
    ZcDsGdi2 display;
    ZcRenderDriver render{nullptr, &display};
    ZcChart chart;
    ZcChartLegend legend;
    legend.Location().type = ZcLocationRight;
    legend.Location().rect = ZcRectF({1, 2}, {3, 4});
    ZcPointF size;
    EXPECT_EQ(legend.GetPreferredSize(render, {5000, 5000}, chart, size), ZC_E_FACILITY);
    ZcRectF area({0, 0}, {10000, 8000});
    // A failed placement changes neither rectangle: the legend keeps its lower edge at 4 and the
    // area its right edge at 10000.
    EXPECT_EQ(legend.Place(render, area, chart), ZC_E_FACILITY);
    EXPECT_FLOAT_EQ(legend.GetStoredLocation().rect.p2.y, 4);
    EXPECT_FLOAT_EQ(area.p2.x, 10000);
}

}  // namespace
