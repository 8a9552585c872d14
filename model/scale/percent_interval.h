// ZcPercentInterval: a linear scale over fractions of a total. Before each scaling pass it gathers one
// total per point, per series or overall (the largest absolute value or the sum of absolute values), and
// every value it reads is divided by the total of its entry.
#pragma once

#include <cstdint>
#include <memory>

#include "model/scale/scale_interval.h"

class ZcPercentInterval : public ZcScaleInterval {
    ZC_DECLARE_CLASS(ZcPercentInterval)

  public:
    ZcPercentInterval() = default;

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    void BeginScaling(const ZcChartDataSource* source) override;
    [[nodiscard]] int32_t GetKind() const override { return kPercent; }
    [[nodiscard]] int32_t GetDataValue(const ZcChartDataSource* source, int32_t point, int32_t series,
                                       double& value, double* copy) const override;
    using ZcScaleInterval::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcPercentInterval& other) const;

    // Basis 0-5: the largest absolute value of all data, of its point, of its series, then the sums of
    // absolute values in the same order. Other codes change nothing.
    void SetPercentBasis(int32_t code);

    [[nodiscard]] int32_t GetTotalCount() const { return totalCount_; }
    double GetTotal(int32_t entry) const { return entry >= 0 && entry < totalCount_ ? totals_[entry] : 0.0; }
    [[nodiscard]] int32_t IsPerPoint() const { return perPoint_; }
    [[nodiscard]] int32_t IsPerSeries() const { return perSeries_; }
    [[nodiscard]] int32_t IsSum() const { return sum_; }

  private:
    [[nodiscard]] int32_t EntryOf(int32_t point, int32_t series) const;

    std::unique_ptr<double[]> totals_;
    int32_t totalCount_ = 0;
    int32_t perPoint_ = 0;
    int32_t perSeries_ = 0;
    int32_t sum_ = 0;
};
