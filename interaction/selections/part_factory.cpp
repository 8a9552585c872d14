/*
 * Turns a part code and its indices into a new selection. The chart, title, footnote, legend and
 * plot each have a selection of their own to clone, so those codes go through CopyOf; the series,
 * point and axis codes construct a selection on the given chart instead. Both routes can end in
 * null.
 */
#include <new>

#include "interaction/selections/axis_selections_p.h"
#include "interaction/selections/part_factory_p.h"
#include "interaction/selections/point_selections.h"
#include "interaction/selections/series_selections.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "model/parts/chart_item_selection.h"

namespace {

// A fresh copy of the selection the chart or a section keeps of itself: neither current nor shown.
ZcChartItemSelection* CopyOf(const ZcChartItemSelection* own) {
    // A failed Clone comes out as null as well, because dynamic_cast passes a null pointer
    // through.
    return own ? dynamic_cast<ZcChartItemSelection*>(own->Clone()) : nullptr;
}

ZcChartItemSelection* SectionPart(const ZcChartSection* section) {
    return section ? CopyOf(section->GetSelection()) : nullptr;
}

}  // namespace

ZcChartItemSelection* ZcChMakePart(ZcChart& chart, int32_t partCode, const int32_t indices[4]) {
    const int32_t* i = indices;  // the whole-part selections take none
    switch (partCode) {
        case ZcPartChart:
            return CopyOf(chart.GetChartSelection());
        case ZcPartTitle:
            return SectionPart(chart.GetTitle());
        case ZcPartFootnote:
            return SectionPart(chart.GetFootnote());
        case ZcPartLegend:
            return SectionPart(chart.GetLegend());
        case ZcPartPlot:
            return SectionPart(chart.GetPlot());
        case ZcPartSeries:
            return new (std::nothrow) ZcChSeriesSelection(&chart, i[0], i[1]);
        case ZcPartSeriesLabel:
            return new (std::nothrow) ZcChSeriesLabelSelection(&chart, i[0], i[1]);
        case ZcPartDataPoint:
            return new (std::nothrow) ZcChDataPointSelection(&chart, i[0], i[1]);
        case ZcPartDataPointLabel:
            return new (std::nothrow) ZcChDataPointLabelSelection(&chart, i[0], i[1]);
        case ZcPartAxis:
            return new (std::nothrow) ZcChAxisSelection(&chart, i[0], i[1]);
        case ZcPartAxisLabel:
            // An axis label is the one part that reads all four indices; the other indexed parts
            // read two. The codes above that clone never touch the array.
            return new (std::nothrow) ZcChAxisLabelSelection(&chart, i[0], i[1], i[2], i[3]);
        case ZcPartAxisTitle:
            return new (std::nothrow) ZcChAxisTitleSelection(&chart, i[0], i[1]);
        default:
            // An unknown code gives null here, whereas MakeSelection in part_makers.cpp falls back
            // to a plain selection.
            return nullptr;
    }
}
