/*
 * Turns a requested series type into the one a chart type can draw. The small range tests sort a
 * request into a family (bar, two-value bar, line, area), and each entry then picks its own member
 * of that family. A request of -1 asks for the default, and most of the rules differ only in what
 * they do with a request outside their families. The hi-lo entry borrows the combination entry's
 * family mapping.
 */
#include "methods/types/type_entries_p.h"
#include "model/series/chart_method.h"

namespace {

// Relies on the one-value bar codes being consecutive, as IsTwoValueBar does for its own run; a
// code inserted between them would count as a bar.
bool IsBar(int32_t code) {
    return code >= ZcSeriesBar3D && code <= ZcSeriesBarZClust3D;
}

bool IsTwoValueBar(int32_t code) {
    return code >= ZcSeriesBar3DTwoValues && code <= ZcSeriesBarZClust3DTwoValues;
}

bool IsLine(int32_t code) {
    return code == ZcSeriesLine3D || code == ZcSeriesLine2D || code == ZcSeriesRadarLine;
}

bool IsArea(int32_t code) {
    return code == ZcSeriesArea3D || code == ZcSeriesArea2D || code == ZcSeriesRadarArea;
}

}  // namespace

// Any other request leaves seriesType untouched, so the caller passes in the current type. For the
// 3D bar chart, request 30 gives 27, while 11 (XY) changes nothing.
void ZcBarTypeEntry::MapSeriesType(int32_t requested, int32_t& seriesType) const {
    if (IsBar(requested) || requested == -1)
        seriesType = one_;
    else if (IsTwoValueBar(requested))
        seriesType = two_;
}

// The order of both tables is fixed by the indexes in MapFamily, and slot 0 is also the default
// type.
ZcComboTypeEntry::ZcComboTypeEntry(int32_t chartType, int32_t flat)
    : ZcChartTypeEntry(chartType), flat_(flat) {
    if (flat) {
        const int32_t t[6] = {ZcSeriesBar2D,  ZcSeriesLine2D,         ZcSeriesArea2D,
                              ZcSeriesStep2D, ZcSeriesBar2DTwoValues, ZcSeriesRefLine2D};
        for (int32_t i = 0; i < 6; ++i) targets_[i] = t[i];
    } else {
        const int32_t t[6] = {ZcSeriesBar3D,  ZcSeriesLine3D,         ZcSeriesArea3D,
                              ZcSeriesStep3D, ZcSeriesBar3DTwoValues, ZcSeriesRefLine3D};
        for (int32_t i = 0; i < 6; ++i) targets_[i] = t[i];
    }
}

// Answers -2 for no family because -1 is itself a request, the one for the default. Radar lines
// and areas count as lines and areas, so 13 becomes 5 in the 3D combination.
int32_t ZcComboTypeEntry::MapFamily(int32_t requested) const {
    if (IsBar(requested)) return targets_[0];
    if (IsLine(requested)) return targets_[1];
    if (IsArea(requested)) return targets_[2];
    if (requested == ZcSeriesStep3D || requested == ZcSeriesStep2D) return targets_[3];
    if (IsTwoValueBar(requested)) return targets_[4];
    if (requested == ZcSeriesRefLine3D || requested == ZcSeriesRefLine2D) return targets_[5];
    return -2;
}

// With request 11, which has no family, the 2D combination falls back to its bar, 1, and the 3D
// one keeps the current type. Request -1 gives the default in both.
void ZcComboTypeEntry::MapSeriesType(int32_t requested, int32_t& seriesType) const {
    const int32_t mapped = MapFamily(requested);
    if (mapped != -2)
        seriesType = mapped;
    else if (flat_ || requested == -1)
        seriesType = GetDefaultSeriesType();
}

int32_t ZcRadarTypeEntry::GetDefaultSeriesType() const {
    return ZcSeriesRadarLine;
}

void ZcRadarTypeEntry::MapSeriesType(int32_t requested, int32_t& seriesType) const {
    if (IsLine(requested) || requested == -1)
        seriesType = ZcSeriesRadarLine;
    else if (IsArea(requested))
        seriesType = ZcSeriesRadarArea;
}

int32_t ZcHiLoTypeEntry::GetDefaultSeriesType() const {
    return ZcSeriesHiLo;
}

// Always sets a type, unlike radar. It calls MapFamily rather than the combination's
// MapSeriesType, whose fallback would be a 2D bar: request 2 gives 1, but 33 gives hi-lo, 16.
void ZcHiLoTypeEntry::MapSeriesType(int32_t requested, int32_t& seriesType) const {
    if ((requested >= ZcSeriesHiLo && requested <= ZcSeriesOHLCBar) || requested == ZcSeriesDates) {
        seriesType = requested;
        return;
    }
    const int32_t mapped = combination_.MapFamily(requested);
    seriesType = mapped != -2 ? mapped : GetDefaultSeriesType();
}
