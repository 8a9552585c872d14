/*
 * Keeps the table that finds a chart type's entry by its code. Entries add themselves when
 * constructed and withdraw when destroyed; codes outside the table are ignored on both paths and
 * looked up as null.
 */
#include "model/series/chart_type_entry.h"

namespace {

ZcChartTypeEntry*& Slot(int32_t chartType) {
    // Made on first use, so entries that are static objects elsewhere can register in any order.
    static ZcChartTypeEntry* table[kZcChartTypeCount] = {};
    return table[chartType];
}

bool IsChartType(int32_t code) {
    return code >= 0 && code < kZcChartTypeCount;
}

}  // namespace

ZcChartTypeEntry::ZcChartTypeEntry(int32_t chartType) : chartType_(chartType) {
    if (IsChartType(chartType)) Slot(chartType) = this;
}

ZcChartTypeEntry::~ZcChartTypeEntry() {
    // A later entry with the same code takes over the slot, and the older one must not clear it.
    if (IsChartType(chartType_) && Slot(chartType_) == this) Slot(chartType_) = nullptr;
}

void ZcChartTypeEntry::MapSeriesType(int32_t, int32_t& seriesType) const {
    seriesType = GetDefaultSeriesType();
}

ZcChartTypeEntry* ZcChartTypeEntries(int32_t chartType) {
    return IsChartType(chartType) ? Slot(chartType) : nullptr;
}
