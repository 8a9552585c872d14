/*
 * Turns data values into fractions of a total. SetPercentBasis chooses how cells are grouped,
 * BeginScaling fills one total per group from the source, and GetDataValue divides each value by
 * the total of its group. The basis has to be set before BeginScaling, since the same flags decide
 * the number of totals and the entry a cell belongs to.
 */
#include "model/scale/percent_interval.h"

#include <cmath>
#include <new>

#include "model/data/chart_data_source.h"
#include "model/scale/compare_to.h"
#include "support/constants.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcPercentInterval, 1, &ZcMakeDefault<ZcPercentInterval>, &ZcScaleInterval::ClassInfo)

int32_t ZcPercentInterval::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByCompareTo(*this, other);
}

int32_t ZcPercentInterval::Compare(const ZcObject* other) const {
    return ZcCompareByCompareTo(*this, other);
}

// Any two percent scales compare as 0, whatever their basis or totals.
int32_t ZcPercentInterval::CompareTo(const ZcPercentInterval&) const {
    return 0;
}

ZcObject* ZcPercentInterval::NewInstance() const {
    return new (std::nothrow) ZcPercentInterval();
}

ZcObject* ZcPercentInterval::Clone() const {
    auto* copy = static_cast<ZcPercentInterval*>(NewInstance());
    if (!copy) return nullptr;
    if (copy->CopyFrom(*this) != ZC_OK) {
        ZcReleaseAndNull(copy);
        return nullptr;
    }
    copy->perPoint_ = perPoint_;
    copy->perSeries_ = perSeries_;
    copy->sum_ = sum_;
    // If this allocation fails the copy keeps a count of 0, and its GetDataValue then returns
    // values undivided.
    if (totalCount_ > 0) {
        copy->totals_.reset(new (std::nothrow) double[totalCount_]);
        if (copy->totals_) {
            for (int32_t i = 0; i < totalCount_; ++i) copy->totals_[i] = totals_[i];
            copy->totalCount_ = totalCount_;
        }
    }
    return copy;
}

// Codes 0 to 2 take the largest absolute value and 3 to 5 the sum; within each three the order is
// overall, per point, per series. Code 4 is therefore the sum per point.
void ZcPercentInterval::SetPercentBasis(int32_t code) {
    if (code < 0 || code > 5) return;
    perPoint_ = code == 1 || code == 4 ? kZcTrue : kZcFalse;
    perSeries_ = code == 2 || code == 5 ? kZcTrue : kZcFalse;
    sum_ = code >= 3 ? kZcTrue : kZcFalse;
}

int32_t ZcPercentInterval::EntryOf(int32_t point, int32_t series) const {
    if (perPoint_) return point;
    if (perSeries_) return series;
    return 0;
}

void ZcPercentInterval::BeginScaling(const ZcChartDataSource* source) {
    const int32_t points = source ? source->GetPointCount() : 0;
    const int32_t series = source ? source->GetSeriesCount() : 0;
    const int32_t n = perPoint_ ? points : perSeries_ ? series : 1;
    // The array only grows. After a smaller source it keeps its length, and the entries beyond the
    // new source are zeroed below.
    if (totalCount_ < n) {
        // No totals at all rather than totals of the wrong length.
        totals_.reset(n > 0 ? new (std::nothrow) double[n] : nullptr);
        totalCount_ = totals_ ? n : 0;
    }
    for (int32_t i = 0; i < totalCount_; ++i) totals_[i] = 0.0;
    if (totalCount_ < n || n <= 0) return;
    for (int32_t i = 0; i < points; ++i) {
        for (int32_t j = 0; j < series; ++j) {
            double v = 0.0;
            // The base version is named explicitly to get the raw value; this class's own override
            // would divide by totals that are still being gathered. A missing cell leaves v at 0
            // and adds nothing.
            ZcWaive(ZcScaleInterval::GetDataValue(source, i, j, v, nullptr),
                    "a missing value leaves the default");
            const double d = std::fabs(v);
            if (!std::isfinite(d)) continue;  // one broken cell must not blank its whole entry
            double& total = totals_[EntryOf(i, j)];
            if (sum_)
                total += d;
            else if (d > total)
                total = d;
        }
    }
}

int32_t ZcPercentInterval::GetDataValue(const ZcChartDataSource* source, int32_t point, int32_t series,
                                        double& value, double* copy) const {
    const int32_t found = ZcScaleInterval::GetDataValue(source, point, series, value, copy);
    // Only value is divided, after the base call has filled copy with the number as read. Without
    // totals, with an entry out of range or with a total of 0, the value stays as it is. A point
    // holding 30 and 10 under basis 4 has total 40 and reads 0.75 and 0.25.
    if (found && totalCount_ > 0) {
        const int32_t entry = EntryOf(point, series);
        if (entry >= 0 && entry < totalCount_ && totals_[entry] != 0.0) value /= totals_[entry];
    }
    return found;
}
