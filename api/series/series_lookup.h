// The lookup every series and point export starts with, and the record helpers they share.
#pragma once

#include <cstdint>
#include <limits>

#include "api/instances/export_apply.h"
#include "api/instances/export_records.h"
#include "api/instances/handle_table.h"
#include "framework/objects/string.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/text/text_block.h"
#include "model/chart/chart.h"
#include "model/series/series.h"
#include "support/error.h"

namespace zc::api {

inline constexpr int32_t kDefaultLengthUnit = 5;

// The series operation (chart, series), or the lookup's code (2001, 2003).
template <class Op>
[[nodiscard]] int32_t WithSeries(ZcChHandle handle, int32_t index, Op op) {
    ZcChartDLL* instance = nullptr;
    ZcChart* chart = nullptr;
    ZcSeries* series = nullptr;
    return ZcChGuardStatus([&]() -> int32_t {
        if (const int32_t status = ZcChLookupSeries(handle, index, &instance, &chart, &series);
            status != ZC_OK)
            return status;
        return op(*chart, *series);
    });
}

// The series family: the series at the 1-based index, for exports that need no more of the chart.
inline auto SeriesAt(ZcChHandle handle, int32_t index) {
    return [handle, index](auto op) -> int32_t {
        return WithSeries(handle, index, [&](ZcChart&, ZcSeries& series) -> int32_t { return op(series); });
    };
}

// Point 1 is the first point: N = point - 1 (point 0 the series-wide default, N = -1).
[[nodiscard]] inline int32_t PointIndex(int32_t point) {
    return point == std::numeric_limits<int32_t>::min() ? point : point - 1;
}

// The point family: the series and the point made 0-based.
inline auto PointAt(ZcChHandle handle, int32_t series, int32_t point) {
    return [=](auto op) -> int32_t {
        return SeriesAt(handle, series)([&](ZcSeries& s) -> int32_t {
            int32_t n = PointIndex(point);
            return op(s, n);
        });
    };
}

// Offsets between whole twips and the default length unit.
void OffsetToRecord(const ZcPoint& twips, float* out);
ZcPoint OffsetFromRecord(const float* in);

}  // namespace zc::api
