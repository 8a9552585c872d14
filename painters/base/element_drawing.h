// ZcElementDrawing: what the plot painters ask of the entries of a chart's element tree. The element
// classes sit above the painters, so they install these operations when they load; until then the
// painters make no base element and an entry draws nothing.
#pragma once

#include <cstdint>

#include "graphics/geometry/rect.h"

class ZcChart;
class ZcChartPlot;
class ZcObject;
class ZcRenderDriverBase;

struct ZcElementDrawing {
    // Non-zero skips the element's shape (Draw and EndDraw).
    int32_t (*beginDraw)(ZcObject& element, ZcRenderDriverBase& driver, ZcChartPlot& plot) = nullptr;
    void (*draw)(ZcObject& element, ZcRenderDriverBase& driver, const ZcRectF& inner) = nullptr;
    void (*endDraw)(ZcObject& element, ZcRenderDriverBase& driver, ZcChartPlot& plot) = nullptr;
    void (*drawLabels)(ZcObject& element, ZcRenderDriverBase& driver, const ZcRectF& inner) = nullptr;
    // A new element standing for the plot area (the caller receives one reference), or none.
    ZcObject* (*makeBaseElement)(ZcChart& chart, ZcChartPlot& plot) = nullptr;
};

ZcElementDrawing& ZcTheElementDrawing();
