// The plot painter's walks over the chart's element tree: drawing in two passes, and the selection
// services that reach the data elements of one series.
#pragma once

#include <cstdint>

#include "graphics/geometry/point.h"
#include "graphics/geometry/point_list.h"
#include "graphics/geometry/rect.h"

class ZcBtree;
class ZcDataElement;
class ZcDisplayDriver;
class ZcMethodChart;
class ZcMethodPlot;
class ZcMethodSeries;

// Building: the new element (count 0) is linked to the stack beneath, the tree takes it (and the chart's
// element index, when it has one, lists it) and the builder's reference is dropped. 0 when the tree took
// it; the element is then alive as long as the tree.
[[nodiscard]] int32_t ZcAddDataElement(ZcMethodChart& chart, ZcDataElement* element);
// Empties the tree (releasing every element) and its index, at the start of a layout.
void ZcResetElements(ZcMethodChart& chart);

// First BeginDraw, Draw and EndDraw of every element in tree order (a non-zero BeginDraw skips the
// other two), then DrawLabels with pass 0 of every element. Answers 0.
[[nodiscard]] int32_t ZcDrawElements(ZcBtree& tree, ZcDisplayDriver& driver, const ZcRectF& plotRect,
                                     ZcMethodPlot& plot);
// The handle points of the series' data elements of that point (or of every point for a negative one).
void ZcGetSeriesHandlePoints(ZcBtree& tree, ZcDisplayDriver& driver, const ZcMethodSeries& series,
                             int32_t point, ZcPointFList& out);
// The first non-zero answer of the series' data elements' handle test, in tree order; 0 when none hits.
[[nodiscard]] int32_t ZcHitTestSeriesHandles(ZcBtree& tree, ZcDisplayDriver& driver,
                                             const ZcMethodSeries& series, const ZcPoint& mouse,
                                             int32_t& point, int32_t tolerance);
