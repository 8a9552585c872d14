/*
 * Runs the percent scale against a small in-memory grid. Each test picks a basis, lets
 * BeginScaling gather totals from the grid and reads cells back as fractions. Sources with zero
 * totals, missing cells or a changing number of points check what happens when there is nothing to
 * divide by or when older totals are still in the array.
 */
#include "model/scale/percent_interval.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/objects/double.h"
#include "model/data/chart_data_source.h"

namespace {

// A grid of points (rows) by series (columns); NaN marks a cell without a value.
class GridSource : public ZcChartDataSource {
  public:
    // Each number becomes an object owned by the grid and released in the destructor; a NaN cell
    // becomes a null pointer.
    GridSource(std::vector<std::vector<double>> rows) {
        for (const auto& row : rows) {
            cells_.emplace_back();
            for (double v : row) cells_.back().push_back(std::isnan(v) ? nullptr : new ZcDouble(v));
        }
    }
    ~GridSource() override {
        for (auto& row : cells_)
            for (ZcDouble* c : row)
                if (c) c->Release();
    }
    int32_t GetPointCount() const override { return static_cast<int32_t>(cells_.size()); }
    int32_t GetSeriesCount() const override {
        // The first row sets the series count for the whole grid, so all rows must have the same
        // length.
        return cells_.empty() ? 0 : static_cast<int32_t>(cells_[0].size());
    }
    ZcValue* ValueAt(int32_t point, int32_t series) const override {
        if (point < 0 || point >= GetPointCount() || series < 0 || series >= GetSeriesCount()) return nullptr;
        // Hands out the grid's own pointer without adding a reference, so the value lives only as
        // long as the grid.
        return cells_[point][series];
    }

  private:
    std::vector<std::vector<ZcDouble*>> cells_;
};

// Returns the value after division and drops the found flag; tests that need the flag call
// GetDataValue themselves.
double Read(const ZcPercentInterval& s, const ZcChartDataSource& src, int32_t point, int32_t series,
            double* copy = nullptr) {
    double v = -1.0;
    static_cast<void>(s.GetDataValue(&src, point, series, v, copy));
    return v;
}

TEST(PercentInterval, BasisTable) {
    // Two points of two series.
    GridSource src({{30, 10}, {-20, 5}});
    // want is indexed by point, then series. The divisors are 30 for basis 0, 30 and 20 by point
    // for 1, 30 and 10 by series for 2, the sum 65 for 3, 40 and 25 by point for 4, and 50 and 15
    // by series for 5. Signs survive, because only the totals use absolute values.
    struct Case {
        int32_t basis;
        double want[2][2];
    };
    const Case cases[] = {
        {0, {{1.0, 10 / 30.0}, {-20 / 30.0, 5 / 30.0}}},
        {1, {{1.0, 10 / 30.0}, {-1.0, 0.25}}},
        {2, {{1.0, 1.0}, {-20 / 30.0, 0.5}}},
        {3, {{30 / 65.0, 10 / 65.0}, {-20 / 65.0, 5 / 65.0}}},
        {4, {{0.75, 0.25}, {-0.8, 0.2}}},
        {5, {{0.6, 10 / 15.0}, {-0.4, 5 / 15.0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "basis " << c.basis);
        ZcPercentInterval s;
        s.SetPercentBasis(c.basis);
        s.BeginScaling(&src);
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t j = 0; j < 2; ++j) EXPECT_NEAR(Read(s, src, i, j), c.want[i][j], 1e-12);
    }
}

TEST(PercentInterval, UnknownBasisKeepsTheFlags) {
    ZcPercentInterval s;
    s.SetPercentBasis(5);
    // 6 and -1 lie just outside the valid codes on either side, so the flags of basis 5 must
    // remain.
    s.SetPercentBasis(6);
    s.SetPercentBasis(-1);
    EXPECT_TRUE(s.IsPerSeries());
    EXPECT_TRUE(s.IsSum());
    EXPECT_FALSE(s.IsPerPoint());
}

TEST(PercentInterval, LargestAbsoluteValueOfAll) {
    GridSource src({{5}, {-20}, {10}});
    ZcPercentInterval s;
    s.SetPercentBasis(0);
    s.BeginScaling(&src);
    double copy = 0.0;
    EXPECT_DOUBLE_EQ(Read(s, src, 0, 0, &copy), 0.25);
    EXPECT_DOUBLE_EQ(copy, 5.0);  // the copy keeps the value as read
    // The largest absolute value is 20, from the negative cell, which therefore reads -1.
    EXPECT_DOUBLE_EQ(Read(s, src, 1, 0), -1.0);
    EXPECT_DOUBLE_EQ(Read(s, src, 2, 0), 0.5);
}

TEST(PercentInterval, ZeroTotalsAndMissingCellsLeaveValuesAlone) {
    const double none = std::nan("");
    GridSource src({{0, 0}, {none, 4}});
    ZcPercentInterval s;
    s.SetPercentBasis(4);
    s.BeginScaling(&src);
    // The first point sums to 0, and its values come back undivided instead of as NaN.
    EXPECT_DOUBLE_EQ(Read(s, src, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(Read(s, src, 0, 1), 0.0);
    double missing = 1.0;
    // A cell without a value is reported as not found.
    EXPECT_EQ(s.GetDataValue(&src, 1, 0, missing, nullptr), 0);
    // The missing neighbour adds nothing to the point's total of 4, so the remaining cell is the
    // whole of it.
    EXPECT_DOUBLE_EQ(Read(s, src, 1, 1), 1.0);
    // Before any scaling pass there are no totals and nothing is divided.
    ZcPercentInterval fresh;
    EXPECT_DOUBLE_EQ(Read(fresh, src, 1, 1), 4.0);
}

TEST(PercentInterval, TotalsFollowTheSourceAndAreNotCapped) {
    // More points than a 64 KB block of totals would hold.
    std::vector<std::vector<double>> rows;
    // 9000 totals of 8 bytes take 72000 bytes, more than the 65536 of such a block.
    for (int32_t i = 0; i < 9000; ++i) rows.push_back({1.0, 3.0});
    GridSource big(rows);
    ZcPercentInterval s;
    s.SetPercentBasis(4);
    s.BeginScaling(&big);
    EXPECT_EQ(s.GetTotalCount(), 9000);
    EXPECT_DOUBLE_EQ(Read(s, big, 8999, 1), 0.75);
    // A smaller source later: the totals are gathered afresh, the stale ones zeroed.
    GridSource small({{2, 2}});
    s.BeginScaling(&small);
    // Entry 0 is 2 + 2 from the new source. Entry 1 held 4 from the large source and must be
    // zeroed, because the array keeps its 9000 entries.
    EXPECT_DOUBLE_EQ(s.GetTotal(0), 4.0);
    EXPECT_DOUBLE_EQ(s.GetTotal(1), 0.0);
    auto* copy = static_cast<ZcPercentInterval*>(s.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTotalCount(), s.GetTotalCount());
    // The clone reads 2 / 4 without a scaling pass of its own, which needs both the copied totals
    // and the copied basis flags.
    EXPECT_DOUBLE_EQ(Read(*copy, small, 0, 0), 0.5);
    EXPECT_TRUE(copy->IsPerPoint() && copy->IsSum());
    copy->Release();
}

}  // namespace
