#include <gtest/gtest.h>

#include "framework/data/data_grid.h"
#include "framework/objects/double.h"
#include "methods/surfaces/surface_data_p.h"
#include "zcchart/zc_status.h"

namespace {

// Data cell (r, c) holds 10 r + c; cell (1, 1) is empty.
class SurfaceDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(grid_->SetDimensions(1, 1, 3, 5), ZC_OK);
        for (int32_t r = 0; r < 3; ++r) {
            for (int32_t c = 0; c < 5; ++c) {
                if (r == 1 && c == 1) continue;
                auto* v = new ZcDouble(10.0 * r + c);
                ASSERT_EQ(grid_->SetData(r, c, v), ZC_OK);
                v->Release();
            }
        }
    }
    void TearDown() override { grid_->Release(); }

    ZcDataGrid* grid_ = new ZcDataGrid;
    const ZcCellRange all_{0, 0, 2, 4};
};

}  // namespace

TEST_F(SurfaceDataTest, QuadrantFromTheRotation) {
    const struct {
        float angle;
        int32_t quadrant;
    } cases[] = {{0.0f, 0}, {89.9f, 0}, {90.0f, 1}, {359.5f, 3}, {-30.0f, 3}, {450.0f, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ZcSurfaceData(grid_, nullptr, all_, c.angle).GetQuadrant(), c.quadrant) << c.angle;
}

TEST_F(SurfaceDataTest, GridTurnsWithTheQuadrant) {
    // 3 data rows by 5 data columns.
    const struct {
        float angle;
        int32_t rows, columns;
        float at00, at01;
    } cases[] = {
        {0.0f, 5, 3, 4.0f, 14.0f},     // (first row, last column), then one data row on
        {90.0f, 3, 5, 24.0f, 23.0f},   // (last row, last column)
        {180.0f, 5, 3, 20.0f, 10.0f},  // (last row, first column)
        {270.0f, 3, 5, 0.0f, 1.0f},    // (first row, first column)
    };
    for (const auto& c : cases) {
        const ZcSurfaceData data(grid_, nullptr, all_, c.angle);
        EXPECT_EQ(data.GetRowCount(), c.rows) << c.angle;
        EXPECT_EQ(data.GetColumnCount(), c.columns) << c.angle;
        EXPECT_EQ(data.GetValue(0, 0), c.at00) << c.angle;
        EXPECT_EQ(data.GetValue(0, 1), c.at01) << c.angle;
    }
    EXPECT_EQ(ZcSurfaceData(grid_, nullptr, all_, 270.0f).GetValue(1, 1), 0.0f);  // the empty cell
    // An axis without a painter maps every value to 0.
    const ZcAxis axis;
    EXPECT_EQ(ZcSurfaceData(grid_, &axis, all_, 270.0f).GetValue(2, 4), 0.0f);
}

TEST_F(SurfaceDataTest, ValueRangeStartsAfreshOnlyAtTheFirstCell) {
    double low = -100.0, high = 100.0;
    ZcSurfaceData(grid_, nullptr, all_, 0.0f).GetValueRange(low, high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 24.0);
    // Columns 2-4 of row 0 (2, 3, 4) widen what is passed in.
    low = 0.0;
    high = 1.0;
    ZcSurfaceData(grid_, nullptr, {0, 2, 0, 4}, 0.0f).GetValueRange(low, high);
    EXPECT_EQ(low, 0.0);
    EXPECT_EQ(high, 4.0);
    // A reversed range visits nothing.
    low = 5.0;
    high = 6.0;
    ZcSurfaceData(grid_, nullptr, {2, 0, 1, 4}, 0.0f).GetValueRange(low, high);
    EXPECT_EQ(low, 5.0);
    EXPECT_EQ(high, 6.0);
}

TEST_F(SurfaceDataTest, CompareGridAndClone) {
    const ZcSurfaceData a(grid_, nullptr, all_, 0.0f);
    const ZcSurfaceData b(grid_, nullptr, {0, 0, 2, 3}, 0.0f);
    const ZcSurfaceData turned(grid_, nullptr, all_, 90.0f);
    EXPECT_EQ(a.CompareGrid(a), 0);
    EXPECT_NE(a.CompareGrid(b), 0);
    EXPECT_NE(a.CompareGrid(turned), 0);
    ZcObject* copy = turned.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(turned.Compare(copy), 0);
    EXPECT_EQ(static_cast<ZcSurfaceData*>(copy)->GetRowCount(), 3);
    copy->Release();
}
