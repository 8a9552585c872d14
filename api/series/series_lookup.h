// The lookup every series and point export starts with, and the record helpers they share.
#pragma once

#include <cstdint>

#include "api/instances/export_apply.h"
#include "api/instances/handle_table.h"
#include "framework/objects/string.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/text/text_block.h"
#include "model/chart/chart.h"
#include "model/series/series.h"
#include "support/error.h"

namespace zc::api {

inline constexpr int32_t kDefaultLengthUnit = 5;
inline constexpr float kTwipsPerPoint = 20.0f;

// The series operation (chart, series), or the lookup's code (2001, 2003).
template <class Op>
int32_t WithSeries(ZcChHandle handle, int32_t index, Op op) {
    ZcChartDLL* instance = nullptr;
    ZcChart* chart = nullptr;
    ZcSeries* series = nullptr;
    if (const int32_t status = ZcChLookupSeries(handle, index, &instance, &chart, &series); status != ZC_OK)
        return status;
    return op(*chart, *series);
}

// The series family: the series at the 1-based index, for exports that need no more of the chart.
inline auto SeriesAt(ZcChHandle handle, int32_t index) {
    return [handle, index](auto op) -> int32_t {
        return WithSeries(handle, index, [&](ZcChart&, ZcSeries& series) -> int32_t { return op(series); });
    };
}

// A text into the caller's buffer; none gives an empty text.
inline int32_t CopyText(const ZcString* held, char* text, int32_t size) {
    if (!text || size < 1) return ZcError(ZC_E_RANGE);
    if (!held) {
        text[0] = '\0';
        return ZC_OK;
    }
    int32_t n = size;
    return held->GetText(text, n);
}

// A new string with the text (null gives ""), handed to set, which shares it.
template <class Set>
int32_t WithNewString(const char* text, Set set) {
    auto* held = new (std::nothrow) ZcString;
    if (!held) return ZcError(ZC_E_NOMEMORY);
    int32_t status = held->Assign(text ? text : "");
    if (status == ZC_OK) status = set(held);
    held->Release();
    return status;
}

// A block's backdrop as a record, a default backdrop's when it has none.
inline void GetBlockBackdrop(const ZcTextBlock& block, ZcChBackdrop* out) {
    if (!out) return;
    if (ZcBackdrop* held = block.GetBackdrop()) {
        held->GetExported(out);
        return;
    }
    ZcBackdrop fresh;
    fresh.GetExported(out);
}

// Offsets between whole twips and the default length unit.
void OffsetToRecord(const ZcPoint& twips, float* out);
ZcPoint OffsetFromRecord(const float* in);

}  // namespace zc::api
