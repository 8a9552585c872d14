// Installs the part selections and the select manager into the chart model.
#include "interaction/selections/part_makers.h"

#include "interaction/mouse/chart_select_manager.h"
#include "interaction/selections/axis_selections_p.h"
#include "interaction/selections/part_factory_p.h"
#include "interaction/selections/plot_selection_p.h"
#include "interaction/selections/point_selections.h"
#include "interaction/selections/section_selections_p.h"
#include "interaction/selections/series_selections.h"

namespace {

// Makes a selection that has no chart, series or point yet, unlike ZcChMakePart, which passes them
// to the constructor. The data point and its label get theirs later through BindSeriesPart.
ZcChartItemSelection* MakeSelection(int32_t partCode) {
    switch (partCode) {
        case ZcPartChart:
            return new (std::nothrow) ZcChartSelection;
        case ZcPartTitle:
            return new (std::nothrow) ZcChTitleSelection;
        case ZcPartFootnote:
            return new (std::nothrow) ZcChFootnoteSelection;
        case ZcPartLegend:
            return new (std::nothrow) ZcChLegendSelection;
        case ZcPartPlot:
            return new (std::nothrow) ZcChPlotSelection;
        case ZcPartSeries:
            return new (std::nothrow) ZcChSeriesSelection;
        case ZcPartSeriesLabel:
            return new (std::nothrow) ZcChSeriesLabelSelection;
        case ZcPartDataPoint:
            return new (std::nothrow) ZcChDataPointSelection;
        case ZcPartDataPointLabel:
            return new (std::nothrow) ZcChDataPointLabelSelection;
        case ZcPartAxis:
            return new (std::nothrow) ZcChAxisSelection;
        case ZcPartAxisLabel:
            return new (std::nothrow) ZcChAxisLabelSelection;
        case ZcPartAxisTitle:
            return new (std::nothrow) ZcChAxisTitleSelection;
        default:
            // A code without a class of its own still gets a selection that carries the code, so
            // null from this function means that memory ran out.
            return new (std::nothrow) ZcChartItemSelection(partCode);
    }
}

// The manager is fetched when the hook is called, not when the hooks are installed.
ZcMouseManager* SelectManager() {
    return ZcTheChSelectManager();
}

}  // namespace

// Writes through a reference into the one shared table, so the hooks hold for whatever reads the
// table afterwards. Calling it again stores the same three pointers.
void ZcInstallPartSelections() {
    ZcChartInteraction& hooks = ZcTheChartInteraction();
    hooks.makeSelection = &MakeSelection;
    hooks.selectManager = &SelectManager;
    hooks.makePart = &ZcChMakePart;
}
