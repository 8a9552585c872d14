// Every hook table filled from one function, so that a binary that has the engine has all of them.
#include "interaction/hooks/engine_hooks.h"

#include "interaction/commands/command_wnd.h"
#include "interaction/selections/part_makers.h"
#include "methods/elements/element_drawing_hooks.h"
#include "methods/factory/method_factory.h"
#include "methods/pies/pie_list.h"
#include "methods/surfaces/surface_making_hooks.h"
#include "methods/types/chart_type_entries.h"
#include "painters/axes/contour_axis_maker.h"
#include "painters/plots/plot_painter_switch.h"

void ZcInstallEngineHooks() {
    ZcInstallChartTypeEntries();
    ZcInstallPlotPainterMaker();
    ZcInstallContourAxisPainterMaker();
    ZcInstallChartMethodMaker();
    ZcInstallElementDrawing();
    ZcInstallPieMakers();
    ZcInstallSurfaceMaking();
    ZcInstallPartSelections();
    ZcInstallCommandWindowMaker();
}
