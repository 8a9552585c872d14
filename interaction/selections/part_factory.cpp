#include "interaction/selections/part_factory.h"

#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "model/parts/chart_item_selection.h"

namespace {

// A fresh copy of the selection the chart or a section keeps of itself: neither current nor shown.
ZcChartItemSelection* CopyOf(const ZcChartItemSelection* own) {
    return own ? dynamic_cast<ZcChartItemSelection*>(own->Clone()) : nullptr;
}

ZcChartItemSelection* SectionPart(const ZcChartSection* section) {
    return section ? CopyOf(section->GetSelection()) : nullptr;
}

}  // namespace

ZcChartItemSelection* ZcChMakePart(ZcChart& chart, int32_t partCode, const int32_t indices[4]) {
    (void)indices;  // the whole-part selections take none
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
        default:
            // Series, point, label and axis parts: made here once their selection classes exist.
            return nullptr;
    }
}
