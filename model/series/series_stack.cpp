/*
 * Keeps two running totals per category, and each added value turns into a span that starts where
 * the previous one on its side ended. Add finds or makes the category's record through TotalsFor,
 * reports the old total as the base and the new one as the top. AddReversed reuses Add with the
 * outputs swapped for negative values. The result depends on the order of calls, so Reset has to
 * come before a new pass over the same values.
 */
#include "model/series/series_stack.h"

#include <algorithm>
#include <new>

#include "framework/objects/new_guarded.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcSeriesStackData, 1, &ZcMakeDefault<ZcSeriesStackData>, &ZcObject::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcSeriesStack, 1, &ZcMakeDefault<ZcSeriesStack>, &ZcObject::ClassInfo)

ZcObject* ZcSeriesStackData::NewInstance() const {
    return new (std::nothrow) ZcSeriesStackData;
}

ZcObject* ZcSeriesStack::NewInstance() const {
    return new (std::nothrow) ZcSeriesStack;
}

ZcSeriesStackData* ZcSeriesStack::GetTotals(int32_t category) const {
    if (category < 0 || category >= totals_.GetSize()) return nullptr;
    return static_cast<ZcSeriesStackData*>(totals_.GetAtIndex(category));
}

ZcSeriesStackData* ZcSeriesStack::TotalsFor(int32_t category) {
    if (category < 0) return nullptr;
    if (ZcSeriesStackData* found = GetTotals(category)) return found;
    // Grown by doubling, so that stacking category after category stays linear.
    const int32_t size = totals_.GetSize();
    if (category >= size) {
        const int32_t doubled = std::min(2 * size, kZcMaxSlots);
        // The larger size wins: with 4 slots, category 4 grows the array to 8, while with 4 slots
        // category 9000 grows it to 9001.
        if (totals_.SetSize(std::max(category + 1, doubled)) != ZC_OK) return nullptr;
    }
    auto* made = new (std::nothrow) ZcSeriesStackData;
    if (!made) return nullptr;
    // The array takes the reference.
    if (totals_.SetAtIndex(category, made) != ZC_OK) {
        made->Release();
        return nullptr;
    }
    // Drops the creating reference; the array's own keeps the record alive for the lookup that
    // follows.
    made->Release();
    return GetTotals(category);
}

void ZcSeriesStack::Add(int32_t category, double value, double* base, double& top) {
    ZcSeriesStackData* totals = TotalsFor(category);
    if (!totals) {
        if (base) *base = value;
        top = value;
        return;
    }
    // Without a base output, negative values also go to the non-negative total: 5 then -3 gives
    // tops 5 and 2.
    double& total = base && value < 0.0 ? totals->negativeTotal : totals->nonNegativeTotal;
    if (base) *base = total;
    total += value;
    top = total;
}

void ZcSeriesStack::AddReversed(int32_t category, double value, double& base, double& top) {
    if (value >= 0.0) {
        Add(category, value, &base, top);
        return;
    }
    // The outputs are swapped: -3 on an empty category gives base -3 and top 0, so the base stays
    // the lower end.
    Add(category, value, &top, base);
}

void ZcSeriesStack::Reset() {
    firstPath_.RemoveAll();
    secondPath_.RemoveAll();
    for (int32_t i = 0; i < totals_.GetSize(); ++i)
        if (ZcSeriesStackData* totals = GetTotals(i)) totals->negativeTotal = totals->nonNegativeTotal = 0.0;
}
