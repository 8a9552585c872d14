/*
 * Copies the chart's selected part into a small record through one template, to which each factory
 * passes the part codes whose indices it accepts.
 */
#include <initializer_list>

#include "interaction/selections/selected_part_p.h"
#include "model/chart/chart.h"
#include "model/parts/chart_item_selection.h"
#include "zcchart/zc_status.h"

namespace {

// The first of the accepted part codes the chart's selection has, with its indices; else all -1.
template <class Record>
Record ReadAccepted(ZcChart& chart, std::initializer_list<int32_t> accepted) {
    Record r;
    r.chart = &chart;
    int32_t code = -1;
    int32_t indices[4] = {-1, -1, -1, -1};
    if (chart.GetSelectedPart(&code, indices) == ZC_OK) {
        // The code is recorded even when it is not accepted: with the title selected, ForSeries
        // returns the title's code and four -1 indices. Callers should therefore test the indices,
        // not `partCode` alone. If GetSelectedPart fails, the code stays -1 too.
        r.partCode = code;
        for (const int32_t ok : accepted)
            if (code == ok) {
                for (int32_t i = 0; i < 4; ++i) r.index[i] = indices[i];
                break;
            }
    }
    return r;
}

}  // namespace

ZcChSelectedPartRef ZcChSelectedPartRef::ForSeries(ZcChart& chart) {
    return ReadAccepted<ZcChSelectedPartRef>(chart, {ZcPartSeries, ZcPartSeriesLabel});
}

ZcChSelectedPartRef ZcChSelectedPartRef::ForPoint(ZcChart& chart) {
    return ReadAccepted<ZcChSelectedPartRef>(
        chart, {ZcPartSeries, ZcPartSeriesLabel, ZcPartDataPoint, ZcPartDataPointLabel});
}

ZcChSelectedAxisPart ZcChSelectedAxisPart::FromChart(ZcChart& chart) {
    return ReadAccepted<ZcChSelectedAxisPart>(chart, {ZcPartAxis, ZcPartAxisLabel, ZcPartAxisTitle});
}
