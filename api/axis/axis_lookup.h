// The lookups the axis exports start with: the axis of the chart's plot by id (2004 for none) and one of
// its label levels.
#pragma once

#include <cstdint>

#include "api/instances/handle_table.h"
#include "model/axis/axis.h"
#include "model/axis/axis_scale_block.h"
#include "model/chart/chart.h"
#include "support/error.h"

namespace zc::api {

// The axis family: the chart and the axis (2001, 2004).
inline auto AxisAt(ZcChHandle handle, int32_t id, int32_t index) {
    return [=](auto op) -> int32_t {
        ZcChartDLL* instance = nullptr;
        ZcChart* chart = nullptr;
        ZcChartPlot* plot = nullptr;
        ZcAxis* axis = nullptr;
        return ZcChGuardStatus([&]() -> int32_t {
            if (const int32_t status = ZcChLookupAxis(handle, id, index, &instance, &chart, &plot, &axis);
                status != ZC_OK)
                return status;
            return op(*chart, *axis);
        });
    };
}

// The label block of a 1-based level, made on demand; null when the level has none.
inline ZcAxisScaleBlock* LabelBlock(ZcChart& c, ZcAxis& a, int32_t level) {
    return level >= 1 ? a.GetLabelBlock(c.GetDataSource(), level - 1) : nullptr;
}

// The label-level family: the axis and the block of the level (1100 when it has none).
inline auto LabelAt(ZcChHandle handle, int32_t id, int32_t index, int32_t level) {
    return [=](auto op) -> int32_t {
        return AxisAt(handle, id, index)([&](ZcChart& c, ZcAxis& a) -> int32_t {
            ZcAxisScaleBlock* block = LabelBlock(c, a, level);
            return block ? op(a, *block, level - 1) : ZcError(ZC_E_NOMEMORY);
        });
    };
}

}  // namespace zc::api
