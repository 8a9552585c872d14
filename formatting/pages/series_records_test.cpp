/*
 * Checks the loading of series records against a live chart from the fixture. The expected values
 * are read back through the chart's own getters instead of being written down, so the test does
 * not depend on the chart's defaults. Both orientations and a handle that names no chart are
 * covered.
 */
#include "formatting/pages/series_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/pages/series_data.h"

namespace {

class SeriesRecordsTest : public charttest::ChartFixture {
  protected:
    void TearDown() override {
        series_.RemoveAll();
        ChartFixture::TearDown();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < series_.GetSize(); ++i)
            out.push_back(ZcSeriesRecordAt(series_, i)->GetNameText());
        return out;
    }
    ZcArray series_;
};

// One record per series in either orientation, with the chart's names, types and places.
TEST_F(SeriesRecordsTest, OneRecordPerSeriesInEitherOrientation) {
    // Three rows and two columns give different counts, so the result shows which way the series
    // run.
    ASSERT_EQ(ZcChSetRowCount(h, 3), ZC_OK);
    ASSERT_EQ(ZcChSetColumnCount(h, 2), ZC_OK);
    ASSERT_EQ(ZcChSetSeriesLabel(h, 2, "West"), ZC_OK);
    int32_t count = 0;
    ASSERT_EQ(ZcLoadSeriesRecords(h, series_, &count), ZC_OK);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(series_.GetSize(), 2);
    EXPECT_EQ(Names()[1], "West");
    const ZcSeriesData* second = ZcSeriesRecordAt(series_, 1);
    EXPECT_EQ(second->seriesNumber, 2);
    int32_t type = -1, order = 0, stackOrder = 0, excluded = 0, hidden = 0;
    ASSERT_EQ(ZcChGetSeriesTypeByChartType(h, 2, 20, &type), ZC_OK);
    ASSERT_EQ(ZcChGetSeriesPosition(h, 2, &excluded, &hidden, &order, &stackOrder), ZC_OK);
    EXPECT_EQ(second->GetType(20), type);
    // The chart counts orders and layers from 1, the record from 0: a chart order of 2 is stored
    // as 1.
    EXPECT_EQ(second->order, order - 1);
    EXPECT_EQ(second->stackOrder, stackOrder - 1);

    ASSERT_EQ(ZcChSetDataSeriesInRows(h, -1), ZC_OK);
    // The list still holds two records here; the loader empties it first, so 3 are expected and
    // not 5.
    ASSERT_EQ(ZcLoadSeriesRecords(h, series_, &count), ZC_OK);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(series_.GetSize(), 3);
}

TEST_F(SeriesRecordsTest, AStaleHandleLoadsNothing) {
    // Starts at a value other than 0 to prove that the loader resets the count even when it fails.
    int32_t count = 7;
    EXPECT_EQ(ZcLoadSeriesRecords(h + 1000, series_, &count), ZC_E_NOCHART);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(series_.GetSize(), 0);
}

}  // namespace
