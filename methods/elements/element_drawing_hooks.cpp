// The element classes answer the plot painters' element operations: installed by ZcInstallElementDrawing.
#include "methods/elements/element_drawing_hooks.h"

#include <new>

#include "graphics/render/render_driver_base.h"
#include "methods/elements/chart_element.h"
#include "methods/elements/data_element.h"
#include "methods/elements/element_tree_sink_p.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/chart/plot_method_views.h"
#include "painters/base/element_drawing.h"

namespace {

// The class check comes before the cast, so an object of another class gives null and the hooks
// fall back to doing nothing or to their neutral answer.
ZcChartElement* AsElement(ZcObject& o) {
    return o.IsKindOf(&ZcChartElement::ClassInfo) ? static_cast<ZcChartElement*>(&o) : nullptr;
}

ZcDataElement* AsData(ZcObject& o) {
    return o.IsKindOf(&ZcDataElement::ClassInfo) ? static_cast<ZcDataElement*>(&o) : nullptr;
}

int32_t BeginDraw(ZcObject& o, ZcRenderDriverBase& driver, ZcChartPlot& plot) {
    ZcChartElement* e = AsElement(o);
    ZcPlotMethodViews* views = plot.GetMethodViews();
    // Non-zero means refusal, as in ZcDrawElements. The -1 covers both an object that is no chart
    // element and a plot without method views.
    return e && views ? e->BeginDraw(driver, views->plot) : -1;
}

void Draw(ZcObject& o, ZcRenderDriverBase& driver, const ZcRectF& inner) {
    if (ZcChartElement* e = AsElement(o)) e->Draw(driver, inner);
}

void EndDraw(ZcObject& o, ZcRenderDriverBase& driver, ZcChartPlot& plot) {
    ZcChartElement* e = AsElement(o);
    // The guard repeats the one in BeginDraw, so an element that could not be begun for lack of
    // views is not ended either.
    if (ZcPlotMethodViews* views = plot.GetMethodViews(); e && views) e->EndDraw(driver, views->plot);
}

void DrawLabels(ZcObject& o, ZcRenderDriverBase& driver, const ZcRectF& inner) {
    if (ZcChartElement* e = AsElement(o)) e->DrawLabels(driver, 0, inner);
}

ZcObject* MakeBaseElement(ZcChart&, ZcChartPlot& plot) {
    ZcPlotMethodViews* views = plot.GetMethodViews();
    // Null has two causes the caller cannot tell apart: the plot has no method views, or the
    // allocation failed.
    return views ? new (std::nothrow) ZcBaseElement(&views->chart, &views->plot) : nullptr;
}

ZcAxisElementSink* MakeAxisSink(ZcChart& chart, ZcChartPlot& plot) {
    ZcPlotMethodViews* views = plot.GetMethodViews();
    // The sink keeps references to the chart's tree and the plot's views, so it must not outlive
    // either of them.
    return views ? new (std::nothrow) ZcElementTreeSink(chart.Elements(), *views) : nullptr;
}

// A data element whose series is not a ZcSeriesView answers null too. The point is written only on
// success and otherwise keeps the caller's value.
ZcSeries* DataSeries(ZcObject& o, int32_t& point) {
    const ZcDataElement* e = AsData(o);
    const auto* view = e ? dynamic_cast<const ZcSeriesView*>(e->GetSeries()) : nullptr;
    if (!view) return nullptr;
    point = e->GetPointIndex();
    return view->series;
}

int32_t HitTestHandles(ZcObject& o, ZcRenderDriverBase& driver, const ZcPoint& mouse, int32_t& point,
                       int32_t tolerance) {
    ZcDataElement* e = AsData(o);
    return e ? e->HitTestHandles(driver, mouse, point, tolerance) : 0;
}

void GetHandlePoints(ZcObject& o, ZcRenderDriverBase& driver, int32_t point, ZcPointFList& out) {
    if (ZcDataElement* e = AsData(o)) e->GetHandlePoints(driver, point, out);
}

}  // namespace

// The table must be filled before anything calls through it. A repeated call stores the same
// pointers again.
void ZcInstallElementDrawing() {
    ZcElementDrawing& d = ZcTheElementDrawing();
    d.beginDraw = &BeginDraw;
    d.draw = &Draw;
    d.endDraw = &EndDraw;
    d.drawLabels = &DrawLabels;
    d.makeBaseElement = &MakeBaseElement;
    d.makeAxisSink = &MakeAxisSink;
    d.dataSeries = &DataSeries;
    d.hitTestHandles = &HitTestHandles;
    d.getHandlePoints = &GetHandlePoints;
}
