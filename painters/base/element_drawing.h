// ZcElementDrawing: what the plot painters ask of the entries of a chart's element tree: drawing, the
// base element, the axis parts' sink, and the series, point and handles of data elements. The element classes
// sit above the painters, so they install these operations when they load; until then the painters make no
// base element, an entry draws nothing and no entry is a data element.
#pragma once

#include <cstdint>

#include "framework/objects/btree.h"
#include "graphics/geometry/rect.h"

class ZcAxisElementSink;
class ZcChart;
class ZcChartPlot;
class ZcObject;
class ZcPointFList;
class ZcRenderDriverBase;
class ZcSeries;
struct ZcPoint;

struct ZcElementDrawing {
    // Non-zero skips the element's shape (Draw and EndDraw).
    int32_t (*beginDraw)(ZcObject& element, ZcRenderDriverBase& driver, ZcChartPlot& plot) = nullptr;
    void (*draw)(ZcObject& element, ZcRenderDriverBase& driver, const ZcRectF& inner) = nullptr;
    void (*endDraw)(ZcObject& element, ZcRenderDriverBase& driver, ZcChartPlot& plot) = nullptr;
    void (*drawLabels)(ZcObject& element, ZcRenderDriverBase& driver, const ZcRectF& inner) = nullptr;
    // A new element standing for the plot area (the caller receives one reference), or none.
    ZcObject* (*makeBaseElement)(ZcChart& chart, ZcChartPlot& plot) = nullptr;
    // A new sink (the caller deletes it) that files the plot's axis parts into the chart's element tree,
    // or none.
    ZcAxisElementSink* (*makeAxisSink)(ZcChart& chart, ZcChartPlot& plot) = nullptr;
    // The series of a data element with its point index; none for every other entry.
    ZcSeries* (*dataSeries)(ZcObject& element, int32_t& point) = nullptr;
    // Non-zero, with the point index, when the mouse point lies within the tolerance of a handle.
    int32_t (*hitTestHandles)(ZcObject& element, ZcRenderDriverBase& driver, const ZcPoint& mouse,
                              int32_t& point, int32_t tolerance) = nullptr;
    void (*getHandlePoints)(ZcObject& element, ZcRenderDriverBase& driver, int32_t point,
                            ZcPointFList& out) = nullptr;
};

ZcElementDrawing& ZcTheElementDrawing();

// The two walks over an element tree: shape(element) for every element in tree order, then
// labels(element) for every element, so that no shape covers a label.
template <typename Shape, typename Labels>
void ZcWalkElementsTwice(ZcBtree& tree, Shape&& shape, Labels&& labels) {
    ZcPosition at = nullptr;
    for (ZcObject* e = tree.GetHead(&at); e; e = tree.GetNext(&at)) shape(*e);
    at = nullptr;
    for (ZcObject* e = tree.GetHead(&at); e; e = tree.GetNext(&at)) labels(*e);
}
