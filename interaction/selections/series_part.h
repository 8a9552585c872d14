// ZcChSeriesPart: what the series-family selections (series, series label, data point, point label)
// keep of their series: the chart's data source when bound and the series, neither counted; and the
// steps they share: comparing, binding from a pick, completing from the select dialogs, pasting.
#pragma once

#include <cstdint>
#include <functional>

class ZcBackdrop;
class ZcChart;
class ZcChartDataSource;
class ZcChartPlotPainter;
class ZcChItemSelection;
class ZcSeries;
struct ZcSeriesPartBinding;

struct ZcChSeriesPart {
    ZcChartDataSource* source = nullptr;
    ZcSeries* series = nullptr;
    int32_t point = -1;

    // The series' own 0-based number, or -1 without a series.
    [[nodiscard]] int32_t Number() const;
    // The data sources, then the series: -1 or 1 by the first difference; 0 when both match.
    [[nodiscard]] int32_t Compare(const ZcChSeriesPart& other) const;
    // The chart's data source and its series at the index (none when there is none).
    void Lookup(ZcChart& chart, int32_t seriesIndex);
    // A selection made from a chart: the chart owns it, the plot is its part, the series looked up.
    void MakeFor(ZcChItemSelection& selection, ZcChart* chart, int32_t seriesIndex);
    // A series that is there and not hidden.
    bool Shown() const;
    // The hit's series and point into the selection: the plot is its part, the pick code its page.
    void Bind(ZcChItemSelection& selection, const ZcSeriesPartBinding& binding);
    // Takes the chart's data source when missing; with the series already known, 0. Otherwise the
    // select-series dialog (with `askPoint`, the select-point dialog) runs preset from the chart's
    // selected part; its non-zero answer is passed on, else the chosen series (and point) are taken.
    // 1104 for a selection without a chart.
    [[nodiscard]] int32_t Resolve(ZcChItemSelection& selection, bool askPoint);
    // The event record's indices: the series number, then the point when asked; how many.
    [[nodiscard]] int32_t EventWords(int32_t words[4], bool withPoint) const;
};

// The part code and four indices of a series-family part: series number, point (or -1), then -1, -1.
[[nodiscard]] int32_t ZcAnswerSeriesPart(int32_t code, const ZcChSeriesPart& part, int32_t point,
                                         int32_t* partCode, int32_t indices[4]);
// The plot's painter, or none.
ZcChartPlotPainter* ZcPlotPainterOf(ZcChart& chart);

// A clipboard picture into a new backdrop copied from `current` (default when none), which `install`
// then receives and answers for; 1100 when the backdrop cannot be made. The done flag is set only on
// success.
[[nodiscard]] int32_t ZcPasteLabelBackdrop(ZcChItemSelection& selection, const ZcBackdrop* current,
                                           int32_t* done, const std::function<int32_t(ZcBackdrop*)>& install);
// A clipboard picture into a new picture holder given to the series' point (-1: series-wide); the done
// flag is set only when the series took it.
[[nodiscard]] int32_t ZcPastePointPicture(ZcChItemSelection& selection, ZcSeries* series, int32_t point,
                                          int32_t* done);
