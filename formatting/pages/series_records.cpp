#include "formatting/pages/series_records.h"

#include <new>

#include "formatting/pages/chart_text_p.h"
#include "formatting/pages/grid_counts_p.h"
#include "formatting/pages/series_data.h"
#include "framework/objects/string.h"
#include "support/error.h"

namespace {

// The series' label; an unreadable one stays empty.
void LoadName(ZcChHandle chart, int32_t series, ZcSeriesData& record) {
    auto* name = new (std::nothrow) ZcString();
    if (!name) return;
    if (name->Assign(ZcReadSeriesLabel(chart, series).c_str()) == ZC_OK) record.SetName(name);
    name->Release();
}

// Getters that fail leave the record's defaults: the dialog shows what could be read.
void LoadSettings(ZcChHandle chart, int32_t series, ZcSeriesData& record) {
    for (int32_t type = 0; type < ZcSeriesData::kChartTypes; ++type)
        (void)ZcChGetSeriesTypeByChartType(chart, series, type, &record.types[type]);
    int32_t excluded = 0, hidden = 0, order = 1, stackOrder = 1;
    if (ZcChGetSeriesPosition(chart, series, &excluded, &hidden, &order, &stackOrder) == ZC_OK) {
        record.order = order - 1;
        record.stackOrder = stackOrder - 1;
    }
    int32_t autoMarker = 0, markers = 0, lines = 0;
    if (ZcChGetSeriesMarkersAndLines(chart, series, &autoMarker, &markers, &lines) == ZC_OK) {
        record.showMarkers = markers ? -1 : 0;
        record.showLines = lines ? -1 : 0;
    }
    int32_t secondary = 0;
    if (ZcChGetSeriesSecondaryAxis(chart, series, &secondary) == ZC_OK) record.secondaryAxis = secondary;
}

}  // namespace

int32_t ZcLoadSeriesRecords(ZcChHandle chart, ZcArray& series, int32_t* count) {
    *count = 0;
    series.RemoveAll();
    // Record i stands for series i + 1 when the dialog writes it back.
    int32_t total = 0;
    const int32_t status = ZcGridSeriesCount(chart, &total);
    if (status != ZC_OK) return status;
    for (int32_t i = 0; i < total; ++i) {
        auto* record = new (std::nothrow) ZcSeriesData();
        if (!record) return ZcError(ZC_E_NOMEMORY);
        record->seriesNumber = i + 1;
        LoadName(chart, i + 1, *record);
        LoadSettings(chart, i + 1, *record);
        const int32_t put = series.SetAtIndex(i, record);
        record->Release();  // the list holds it, or nothing does
        if (put != ZC_OK) return put;
        ++*count;
    }
    return ZC_OK;
}
