/*
 * Checks how category axis painters turn the dimensions of a data grid into divisions, label
 * levels and positions along the axis. The fixture ties a painter and its interval to a source
 * over one grid, which each of its tests sizes for itself. GetLabelLevelCount has to run before
 * the interval is read, because that call stores the division count as well as returning the
 * levels. Two tests need no grid: one for label thinning, one for the cloned display order.
 */
#include "painters/axes/category_axis.h"

#include <gtest/gtest.h>

#include "framework/data/data_grid.h"
#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/data/chart_data_source.h"
#include "model/scale/scale_interval.h"

namespace {

TEST(CategoryAxis, LabelFrequency) {
    struct Case {
        float length;
        float unit;
        float gap;
        int32_t divisions;
        int32_t frequency;
    };
    const Case cases[] = {
        {5 * 100.0f, 40.0f, 60.0f, 12, 3},  // room for 5 of 12: (12 - 1) / 5 + 1
        {1200.0f, 40.0f, 60.0f, 12, 1},     // all fit
        {50.0f, 40.0f, 60.0f, 12, 12},      // not even one fits: one label at a time
        {500.0f, 0.0f, 0.0f, 1, 1},         // nothing to measure
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZcCategoryAxis::LabelFrequency(c.length, c.unit, c.gap, c.divisions), c.frequency)
            << c.length << " " << c.divisions;
}

class CategoryAxisCounts : public ::testing::Test {
  protected:
    void SetUp() override {
        grid_ = new ZcDataGrid;
        source_ = new ZcChartDataSource(grid_);
        painter_ = new ZcCategoryAxis;
        auto* interval = new ZcScaleInterval;
        painter_->SetInterval(interval);
        // The painter keeps its own reference, so the one from new is dropped here and TearDown
        // has no interval to release.
        interval->Release();
    }
    void TearDown() override {
        painter_->Release();
        source_->Release();
        grid_->Release();
    }
    // ASSERT_EQ returns from this helper only, so a test goes on after a failed resize.
    void Rows(int32_t rows, int32_t levels = 1) {
        ASSERT_EQ(grid_->SetDimensions(levels, 1, rows, 3), ZC_OK);
    }
    int32_t Divisions() { return painter_->GetInterval()->GetDivisionCount(); }

    ZcDataGrid* grid_ = nullptr;
    ZcChartDataSource* source_ = nullptr;
    ZcCategoryAxis* painter_ = nullptr;
    ZcAxis axis_;
};

TEST_F(CategoryAxisCounts, DivisionsBetweenAndOnTheTicks) {
    struct Case {
        int32_t rows;
        int32_t onTick;
        int32_t divisions;
    };
    // One category on the ticks still takes one division.
    const Case cases[] = {{5, 0, 5}, {5, -1, 4}, {1, -1, 1}, {1, 0, 1}};
    // On the ticks, n categories span n - 1 divisions: 5 rows give 4.
    for (const Case& c : cases) {
        Rows(c.rows);
        axis_.SetOnTick(c.onTick);
        axis_.SetOnTickMark(c.onTick);
        EXPECT_EQ(painter_->GetLabelLevelCount(axis_, source_), 1);
        EXPECT_EQ(Divisions(), c.divisions) << c.rows << " " << c.onTick;
    }
    // The on-tick setting alone, without every method allowing it, keeps categories between ticks.
    Rows(5);
    axis_.SetOnTick(-1);
    axis_.SetOnTickMark(0);
    static_cast<void>(painter_->GetLabelLevelCount(axis_, source_));
    EXPECT_EQ(Divisions(), 5);
}

TEST_F(CategoryAxisCounts, LabelLevelsFollowTheGrid) {
    Rows(4, 2);
    EXPECT_EQ(painter_->GetLabelLevelCount(axis_, source_), 2);
    // A grid without category levels still gets one level of labels.
    Rows(4, 0);
    EXPECT_EQ(painter_->GetLabelLevelCount(axis_, source_), 1);
}

TEST_F(CategoryAxisCounts, CategoriesSitMidDivisionOrOnTheTick) {
    Rows(4);
    static_cast<void>(painter_->GetLabelLevelCount(axis_, source_));
    painter_->GetInterval()->SetDivisionLength(250.0f);
    const float between = painter_->CategoryToPosition(axis_, 2.0);
    EXPECT_FLOAT_EQ(painter_->ValueToPosition(axis_, 2.9), between);  // a value's whole category
    axis_.SetOnTick(-1);
    axis_.SetOnTickMark(-1);
    // Half of the 250 division length, since a category on the tick loses its mid-division offset.
    EXPECT_FLOAT_EQ(painter_->CategoryToPosition(axis_, 2.0), between - 125.0f);

    // Without an interval there is no division length to work with, and the position is 0.
    ZcCategoryAxis bare;
    EXPECT_EQ(bare.CategoryToPosition(axis_, 3.0), 0.0f);
}

TEST_F(CategoryAxisCounts, ZClusteredAxisShowsOneLevelOfSeries) {
    ZcZClusteredAxis z;
    auto* interval = new ZcScaleInterval;
    z.SetInterval(interval);
    interval->Release();
    EXPECT_EQ(z.GetLabelKind(), ZcCategoryAxis::kSeriesLabels);
    // The four dimensions all differ, so a result of 3 can only be the series count.
    ASSERT_EQ(grid_->SetDimensions(1, 2, 6, 3), ZC_OK);
    EXPECT_EQ(z.GetLabelLevelCount(axis_, source_), 1);
    EXPECT_EQ(z.GetInterval()->GetDivisionCount(), 3);  // the series count
}

TEST(CategoryAxis, CloneKeepsItsOwnDisplayOrder) {
    ZcCategoryAxis painter;
    int32_t order[] = {2, 0, 1};
    painter.SetDisplayOrder(order, 3);
    auto* copy = static_cast<ZcCategoryAxis*>(painter.Clone());
    ASSERT_NE(copy, nullptr);
    // The copy must hold its own array: neither overwriting the caller's nor clearing the
    // painter's may change what it returns.
    order[0] = 9;  // the plot remakes its order
    painter.SetDisplayOrder(nullptr, 0);
    EXPECT_EQ(copy->DisplayIndex(0), 2);
    EXPECT_EQ(copy->DisplayIndex(2), 1);
    EXPECT_EQ(copy->DisplayIndex(5), 5);  // beyond the order: position = index
    EXPECT_EQ(painter.DisplayIndex(0), 0);
    copy->Release();
}

}  // namespace
