/*
 * Keeps the one shared maker, empty until one is installed.
 */
#include "model/plot/plot_painter_maker.h"

ZcPlotPainterMaker& ZcThePlotPainterMaker() {
    static ZcPlotPainterMaker maker;
    return maker;
}
