#include "painters/plots/pie_plot.h"

#include <new>

ZC_IMPLEMENT_PLOT_PAINTER(ZcPie2dPlot, ZcChartPlotPainter)
ZC_IMPLEMENT_PLOT_PAINTER(ZcPie3dPlot, ZcPie2dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcDonut3dPlot, ZcPie3dPlot)
