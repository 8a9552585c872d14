// The selection and hit-testing exports: parts by code and API indices (1-based, the axis parts' first
// index the axis id), the part under a point, the format menu and the length of a part's text.
#include <cstdint>

#include "api/axis/axis_lookup.h"
#include "api/instances/handle_table.h"
#include "api/series/series_lookup.h"
#include "graphics/window/selection.h"
#include "model/axis/axis.h"
#include "model/chart/chart.h"
#include "model/chart/chart_text.h"
#include "model/parts/chart_item_selection.h"
#include "model/series/series.h"
#include "support/error.h"
#include "zcchart/zcchart.h"

namespace {

// Turns a handle into a chart for callers that need the pointer itself and not a ZcChWithChart
// callback. A lookup can succeed and still give no chart, so that case becomes ZC_E_NOCHART here.
// After ZC_OK, *chart is not null.
int32_t LookupChart(ZcChHandle handle, ZcChart** chart) {
    *chart = nullptr;
    const int32_t status = ZcChLookupHandle(handle, nullptr, chart);
    if (status != ZC_OK) return status;
    return *chart ? ZC_OK : ZcError(ZC_E_NOCHART);
}

// The axis parts keep the axis id as their first index on both sides.
bool KeepsFirstIndex(int32_t part) {
    return part == ZcPartAxis || part == ZcPartAxisLabel || part == ZcPartAxisTitle;
}

// The caller's output pointers for one part. Each may be null, and a null one is skipped, so a
// caller can ask for the part code alone.
struct PartOut {
    int32_t* part;
    int32_t* index[4];

    // Adds 1 to each engine index, apart from an axis part's first, which is an id. Engine {0, 3,
    // -1, -1} is written as 1, 4, 0, 0, while for an axis title {2, 0, -1, -1} is written as 2, 1,
    // 0, 0.
    void Write(int32_t code, const int32_t engine[4]) const {
        if (part) *part = code;
        for (int32_t i = 0; i < 4; ++i)
            if (index[i]) *index[i] = i == 0 && KeepsFirstIndex(code) ? engine[i] : engine[i] + 1;
    }
};

// A part finder's answer in API form; the outputs stay as they were on failure.
template <class Find>
int32_t AnswerPart(ZcChHandle handle, const PartOut& out, Find find) {
    return ZcChWithChart(handle, [&](ZcChart& chart) {
        int32_t code = ZcPartNone;
        // A finder need only fill the indices its part has. The -1 left in the others becomes 0 in
        // Write.
        int32_t engine[4] = {-1, -1, -1, -1};
        const int32_t status = find(chart, &code, engine);
        if (status == ZC_OK) out.Write(code, engine);
        return status;
    });
}

// Size of a text with its terminating zero.
int32_t SizeOf(const ZcString* text) {
    // A missing text counts as an empty one and needs room for the zero alone; "Sales" gives 5 + 1
    // = 6.
    return text ? text->GetLength() + 1 : 1;
}

// Takes the series and point as 1-based API numbers. The series goes to WithSeries as it is, while
// the point is lowered by 1 for the model, so callers must pass a point of at least 1 for a point
// label. The legend and series label branches ignore it.
int32_t SeriesTextSize(ZcChHandle handle, int32_t series, int32_t part, int32_t point, int32_t& size) {
    return zc::api::WithSeries(handle, series, [&](ZcChart&, ZcSeries& s) {
        if (part == ZcPartLegend)
            size = SizeOf(s.LegendText().GetText());
        else if (part == ZcPartSeriesLabel)
            size = SizeOf(s.SeriesLabel().GetText());
        else
            size = SizeOf(s.GetPointLabelText(point - 1));
        return ZC_OK;
    });
}

// Works on API indices, and reads only the first three. Each case does its own lookup and hands
// back its status. The caller must preset size, because some paths return ZC_OK without touching
// it.
int32_t TextSize(ZcChHandle handle, int32_t part, const int32_t index[4], int32_t& size) {
    switch (part) {
        case ZcPartTitle:
        case ZcPartFootnote: {
            ZcChart* chart = nullptr;
            if (const int32_t status = LookupChart(handle, &chart); status != ZC_OK) return status;
            // The cast gives the conditional the type const ZcChartText*, to which the footnote
            // pointer then converts.
            const ZcChartText* section = part == ZcPartTitle
                                             ? static_cast<const ZcChartText*>(chart->GetTitle())
                                             : chart->GetFootnote();
            size = section ? SizeOf(section->Block().GetText()) : 1;
            return ZC_OK;
        }
        case ZcPartLegend:
        case ZcPartSeriesLabel:
            return SeriesTextSize(handle, index[0], part, 0, size);
        // Point 0 answers ZC_OK with the preset size even for a series that does not exist; from
        // point 1 on, a bad series number is reported.
        case ZcPartDataPointLabel:
            // No label text below the first point, and no lookup either.
            return index[1] < 1 ? ZC_OK : SeriesTextSize(handle, index[0], part, index[1], size);
        case ZcPartAxisLabel:
            // LabelAt binds the indices and returns a callable that takes the visitor. What is
            // measured is the scale block's format code, not a formatted value.
            return zc::api::LabelAt(handle, index[0], index[1],
                                    index[2])([&](ZcAxis&, ZcAxisScaleBlock& b, int32_t) {
                size = SizeOf(b.GetFormatCode());
                return ZC_OK;
            });
        case ZcPartAxisTitle:
            return zc::api::AxisAt(handle, index[0], index[1])([&](ZcChart&, ZcAxis& a) {
                size = SizeOf(a.GetTitle().GetText());
                return ZC_OK;
            });
        // Other part codes answer ZC_OK with the preset size, and the handle is not looked up for
        // them.
        default:
            return ZC_OK;
    }
}

}  // namespace

extern "C" {

ZCCH_API int32_t WINAPI ZcChSelectPart(ZcChHandle handle, int32_t part, int32_t index1, int32_t index2,
                                       int32_t index3, int32_t index4) {
    return ZcChWithChart(handle, [&](ZcChart& chart) {
        // Undoes what PartOut::Write does: index 1 goes in as 0 and an unused 0 as -1, while an
        // axis id passes unchanged. The two must stay in step for a selected part to read back
        // with the indices it was set with.
        const int32_t first = KeepsFirstIndex(part) ? index1 : index1 - 1;
        return chart.SelectPart(part, first, index2 - 1, index3 - 1, index4 - 1);
    });
}

ZCCH_API int32_t WINAPI ZcChGetSelectedPart(ZcChHandle handle, int32_t* part, int32_t* index1,
                                            int32_t* index2, int32_t* index3, int32_t* index4) {
    return AnswerPart(
        handle, {part, {index1, index2, index3, index4}},
        [](ZcChart& c, int32_t* code, int32_t* engine) { return c.GetSelectedPart(code, engine); });
}

ZCCH_API int32_t WINAPI ZcChPointToChartPart(ZcChHandle handle, const POINT* point, int32_t* part,
                                             int32_t* index1, int32_t* index2, int32_t* index3,
                                             int32_t* index4) {
    return AnswerPart(
        handle, {part, {index1, index2, index3, index4}}, [&](ZcChart& c, int32_t* code, int32_t* engine) {
            // The null test runs inside the callback, after the chart is found, so a bad handle is
            // reported ahead of a null point. On either failure the outputs keep their values.
            return point ? c.GetPartAt(ZcPoint(point->x, point->y), code, engine) : ZcError(ZC_E_RANGE);
        });
}

ZCCH_API int32_t WINAPI ZcChTwipsToChartPart(ZcChHandle handle, int32_t x, int32_t y, int32_t* part,
                                             int32_t* index1, int32_t* index2, int32_t* index3,
                                             int32_t* index4) {
    return AnswerPart(
        handle, {part, {index1, index2, index3, index4}}, [&](ZcChart& c, int32_t* code, int32_t* engine) {
            // The y given runs down from the top edge and the chart's own y runs up, so it is
            // taken from the height: with a height of 4000, y = 1000 becomes 3000.
            // ChartToWindowPoint then yields the same kind of point that ZcChPointToChartPart
            // passes to GetPartAt.
            const ZcRectF& bounds = c.GetBounds();
            const float height = bounds.p2.y - bounds.p1.y;
            const ZcPoint at =
                c.ChartToWindowPoint(ZcPointF(static_cast<float>(x), height - static_cast<float>(y)));
            return c.GetPartAt(at, code, engine);
        });
}

ZCCH_API int32_t WINAPI ZcChRemoveSelection(ZcChHandle handle) {
    // Passes on SetSelection's own status, which can be an error even though the selection is gone
    // afterwards.
    return ZcChWithChart(handle, [](ZcChart& chart) { return chart.SetSelection(nullptr); });
}

ZCCH_API int32_t WINAPI ZcChActivateSelection(ZcChHandle handle) {
    return ZcChWithChart(handle, [](ZcChart& chart) {
        ZcSelection* current = chart.GetSelection();
        return current ? current->OnActivate() : ZcError(ZC_E_STATE);
    });
}

ZCCH_API int32_t WINAPI ZcChActivateFormatMenu(ZcChHandle handle, const POINT* point) {
    return ZcChWithChart(handle, [&](ZcChart& chart) {
        // Checked before the point is read. Once the menu call has been made the answer is ZC_OK,
        // whatever happened in the menu.
        if (!point) return ZcError(ZC_E_RANGE);
        chart.TrackFormatMenu(ZcPoint(point->x, point->y));
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetTextLength(ZcChHandle handle, int32_t part, int32_t index1, int32_t index2,
                                          int32_t index3, int32_t index4, int32_t* size) {
    // Uses the plain guard and not ZcChWithChart, since TextSize looks the handle up itself, in a
    // different way for each part.
    return ZcChGuardStatus([&]() -> int32_t {
        if (!size) return ZcError(ZC_E_RANGE);
        const int32_t index[4] = {index1, index2, index3, index4};
        // 1 is the size of an empty text, and stays the answer for parts where TextSize sets
        // nothing.
        int32_t found = 1;
        // Unlike the part finders, this export writes its output on failure too: any error status
        // comes with a size of 1.
        const int32_t status = TextSize(handle, part, index, found);
        *size = status == ZC_OK ? found : 1;
        return status;
    });
}

}  // extern "C"
