// ZcSeriesStack: the running totals of one stack group, per category, that the chart methods of the
// group's series add their values to while they scan and build, and the two paths those methods share.
// Never stored: the plot makes a record per group at every grouping.
#pragma once

#include <cstdint>

#include "framework/objects/array.h"
#include "framework/objects/object.h"
#include "graphics/geometry/path.h"

class ZcSeriesStackData : public ZcObject {
    ZC_DECLARE_CLASS(ZcSeriesStackData)

  public:
    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t IsStorable() const override { return 0; }

    double negativeTotal = 0.0;
    double nonNegativeTotal = 0.0;
};

class ZcSeriesStack : public ZcObject {
    ZC_DECLARE_CLASS(ZcSeriesStack)

  public:
    ZcSeriesStack() = default;
    ZcSeriesStack(const ZcSeriesStack&) = delete;
    ZcSeriesStack& operator=(const ZcSeriesStack&) = delete;

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t IsStorable() const override { return 0; }

    // Stacks one value at a category. With a base output a negative value piles below 0 on its own;
    // without one every value goes on the non-negative side. When no category record can be made the
    // value stands alone: base and top are the value.
    void Add(int32_t category, double value, double* base, double& top);
    // As Add for values 0 or above; a negative value answers its new (lower) end as the base.
    void AddReversed(int32_t category, double value, double& base, double& top);
    // Empties the paths and zeroes every category's totals; the category records stay.
    void Reset();

    // The totals at a category, or none when nothing was stacked there.
    ZcSeriesStackData* GetTotals(int32_t category) const;

    ZcPath& FirstPath() { return firstPath_; }
    ZcPath& SecondPath() { return secondPath_; }

  private:
    ZcSeriesStackData* TotalsFor(int32_t category);

    ZcPath firstPath_;
    ZcPath secondPath_;
    ZcArray totals_;
};
