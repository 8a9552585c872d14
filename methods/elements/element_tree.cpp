/*
 * Adds data elements to the chart's tree, empties it, and walks it for drawing and selection. The
 * tree owns the elements through its references, while the optional index only points at them, so
 * both are changed together here. Drawing visits chart elements of any kind; the selection walks
 * pass over everything but the data elements of one series.
 */
#include "methods/elements/element_tree.h"

#include "framework/objects/btree.h"
#include "methods/elements/data_element.h"
#include "methods/elements/element_index.h"
#include "model/series/method_views.h"
#include "painters/base/element_drawing.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

// The series is matched by address, so the caller must pass the very object the elements were made
// with.
ZcDataElement* AsDataElementOf(ZcObject* o, const ZcMethodSeries& series) {
    if (!o->IsKindOf(&ZcDataElement::ClassInfo)) return nullptr;
    auto* e = static_cast<ZcDataElement*>(o);
    return e->GetSeries() == &series ? e : nullptr;
}

}  // namespace

int32_t ZcAddDataElement(ZcMethodChart& chart, ZcDataElement* element) {
    if (!element) return ZC_E_NOMEMORY;
    int32_t status = ZC_E_STATE;
    if (chart.elements) {
        // Linking comes first, while neither tree nor index holds the element, so a search there
        // cannot meet the element itself.
        ZcWaive(element->LinkStack(chart.drawnSeries, *chart.elements, chart.elementIndex),
                "an element with nothing beneath stands alone");
        status = chart.elements->Add(element, nullptr);
        if (status == 0 && chart.elementIndex) chart.elementIndex->Add(element);
    }
    // This also runs when the tree refused the element, so the caller must not touch it after a
    // non-zero status.
    element->Release();
    return status;
}

void ZcResetElements(ZcMethodChart& chart) {
    // The index goes first because its plain pointers would dangle once the tree releases the
    // elements.
    if (chart.elementIndex) chart.elementIndex->Clear();
    if (chart.elements) chart.elements->RemoveAll();
}

int32_t ZcDrawElements(ZcBtree& tree, ZcDisplayDriver& driver, const ZcRectF& plotRect, ZcMethodPlot& plot) {
    ZcWalkElementsTwice(
        tree,
        [&](ZcObject& o) {
            if (!o.IsKindOf(&ZcChartElement::ClassInfo)) return;
            auto& e = static_cast<ZcChartElement&>(o);
            // A refusal also skips EndDraw, so a refusing BeginDraw must leave nothing to undo.
            if (e.BeginDraw(driver, plot) != 0) return;
            e.Draw(driver, plotRect);
            e.EndDraw(driver, plot);
        },
        [&](ZcObject& o) {
            if (o.IsKindOf(&ZcChartElement::ClassInfo))
                static_cast<ZcChartElement&>(o).DrawLabels(driver, 0, plotRect);
        });
    return 0;
}

void ZcGetSeriesHandlePoints(ZcBtree& tree, ZcDisplayDriver& driver, const ZcMethodSeries& series,
                             int32_t point, ZcPointFList& out) {
    ZcPosition pos = nullptr;
    for (ZcObject* o = tree.GetHead(&pos); o; o = tree.GetNext(&pos)) {
        ZcDataElement* e = AsDataElementOf(o, series);
        if (!e) continue;
        const int32_t p = e->GetPointIndex();
        // For point 2 this asks elements with index 2 and whole-series ones, but not index 5. The
        // requested point is passed on, not the element's own.
        if (p < 0 || point < 0 || p == point) e->GetHandlePoints(driver, point, out);
    }
}

int32_t ZcHitTestSeriesHandles(ZcBtree& tree, ZcDisplayDriver& driver, const ZcMethodSeries& series,
                               const ZcPoint& mouse, int32_t& point, int32_t tolerance) {
    ZcPosition pos = nullptr;
    for (ZcObject* o = tree.GetHead(&pos); o; o = tree.GetNext(&pos)) {
        ZcDataElement* e = AsDataElementOf(o, series);
        if (!e) continue;
        const int32_t hit = e->HitTestHandles(driver, mouse, point, tolerance);
        if (hit != 0) return hit;
    }
    return 0;
}
