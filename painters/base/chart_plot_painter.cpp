/*
 * Provides the behaviour that plot painters share. Attach installs the axis painters through
 * ResetAxes, aligns the percent basis and replaces the legend painter. ScaleAxes relies on those
 * axis painters: it feeds series values and the X value column into them, and the label and range
 * methods later read the resulting intervals. Drawing, hit testing and handle points go through a
 * table of optional element callbacks, so each entry is tested before it is called and an absent
 * one skips its step.
 */
#include "painters/base/chart_plot_painter.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/objects/btree.h"
#include "framework/objects/value.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_legend_painter.h"
#include "model/chart/chart_plot.h"
#include "model/chart/plot_method_views.h"
#include "model/data/chart_data_source.h"
#include "model/scale/scale_interval.h"
#include "model/series/chart_method.h"
#include "model/series/series.h"
#include "painters/base/element_drawing.h"
#include "painters/edges/axis_edge.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartPlotPainter, 1, nullptr, &ZcObject::ClassInfo)

namespace {
// Notification codes of the chart: what its cached layout must drop.
constexpr int32_t kNotifySeriesLayout = 2;
constexpr int32_t kNotifyPlotLayout = 4;
constexpr int32_t kNotifyAxisLayout = 20;
constexpr int32_t kNotifyNoLayout = 64;
constexpr int32_t kPercentScale = 2;
}  // namespace

ZcChartPlotPainter::~ZcChartPlotPainter() = default;

ZcObject* ZcChartPlotPainter::CreateLegendPainter(ZcChartPlot&) {
    return new (std::nothrow) ZcChartLegendPainter;
}

ZcAxisEdge* ZcChartPlotPainter::CreateAxisEdge(int32_t, const ZcAxisEdgeBoxes& boxes) {
    return new (std::nothrow) ZcAxisEdge(boxes);
}

// The same code means different things for different parts, so the kind of part is settled first.
// Code 2 gives 20 for an axis and 2 for a series, while for a plot it gives 20 in 3D and 64
// otherwise. A null or unknown part gives 64.
int32_t ZcChartPlotPainter::MapChangeCode(const ZcObject* part, int32_t code) const {
    if (!part) return kNotifyNoLayout;
    if (part->IsKindOf(&ZcAxis::ClassInfo)) {
        if (code == 0) return kNotifyPlotLayout;
        return code == 1 || code == 2 ? kNotifyAxisLayout : kNotifyNoLayout;
    }
    if (part->IsKindOf(&ZcSeries::ClassInfo)) {
        switch (code) {
            case 0:
            case 7:
                return kNotifyPlotLayout;
            case 1:
            case 2:
            case 3:
            case 5:
            case 6:
                return kNotifySeriesLayout;
            default:
                return kNotifyNoLayout;
        }
    }
    if (part->IsKindOf(&ZcChartPlot::ClassInfo)) {
        switch (code) {
            case 0:
            case 2:
                // Codes 0 to 2 of the plot touch the layout only in 3D; codes 3 to 5 do so for
                // flat plots too.
                return Is3D() ? kNotifyAxisLayout : kNotifyNoLayout;
            case 1:
                return Is3D() ? kNotifyPlotLayout : kNotifyNoLayout;
            case 3:
            case 4:
            case 5:
                return kNotifyAxisLayout;
            default:
                return kNotifyNoLayout;
        }
    }
    return kNotifyNoLayout;
}

// A flat plot leaves the chart's stored angles as they are.
void ZcChartPlotPainter::ApplyView(ZcChart& chart, float rotation, float elevation) {
    if (!Is3D()) return;
    chart.SetRotation(rotation);
    chart.SetElevation(elevation);
}

float ZcChartPlotPainter::GetMaxAngle(const ZcChartPlot& plot) const {
    return plot.View().mode == ZcViewOblique ? 90.0f : 360.0f;
}

int32_t ZcChartPlotPainter::GetZGroupCount(ZcChart& chart, ZcChartPlot&) const {
    return chart.clusterCount;
}

int32_t ZcChartPlotPainter::GetZSeriesCount(ZcChart& chart, ZcChartPlot&) const {
    return chart.DrawableSeries().GetCount();
}

// Replaces the painter of each axis the plot has. The flags for including zero are cleared in a
// second pass, after the makers have run, so a flag set by a maker does not survive.
int32_t ZcChartPlotPainter::ResetAxes(ZcChartPlot& plot) {
    using Maker = ZcAxisPainter* (ZcChartPlotPainter::*)(ZcChartPlot&);
    // Indexed by axis id, so the order of the makers must match the order of the ids.
    static constexpr Maker kMakers[ZcChartPlot::kAxisCount] = {
        &ZcChartPlotPainter::CreateXAxisPainter, &ZcChartPlotPainter::CreateYAxisPainter,
        &ZcChartPlotPainter::CreateSecondaryYAxisPainter, &ZcChartPlotPainter::CreateZAxisPainter};
    for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id) {
        ZcAxis* axis = plot.GetAxis(id);
        if (!axis) continue;
        axis->Geometry().drawnByPartner = 0;  // the painters that want it mark it again
        ZcAxisPainter* painter = (this->*kMakers[id])(plot);
        axis->SetPainter(painter);
        // Drops the reference this loop got from the maker, once the axis has been handed the
        // painter.
        ZcReleaseAndNull(painter);
    }
    for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id)
        if (ZcAxis* axis = plot.GetAxis(id)) axis->SetIncludeZero(0);
    return ZC_OK;
}

// Goes on with the percent basis and the legend whatever ResetAxes returns, and reports that
// status at the end.
int32_t ZcChartPlotPainter::Attach(ZcChart& chart, ZcChartPlot& plot, ZcPlotPainter* previous) {
    const int32_t status = ResetAxes(plot);
    const int32_t basis = GetDefaultPercentBasis();
    // The basis is written only for a first painter or when the default changes, so switching
    // between painters with the same default keeps a basis set on the axes.
    if (!previous || previous->GetDefaultPercentBasis() != basis) {
        // The secondary Y axis keeps its own basis.
        for (int32_t id : {ZcAxisX, ZcAxisY, ZcAxisZ}) {
            ZcAxis* axis = plot.GetAxis(id);
            if (!axis) continue;
            axis->SetPercentBasis(basis);
            // Only an axis on a percent scale is affected by the basis, so the others send no
            // notification.
            if (axis->GetScaleType() == kPercentScale) axis->NotifyDependents(ZcAxisChangeScale, 0);
        }
    }
    // A painter that cannot be made leaves the legend its previous one.
    ZcObject* legendPainter = CreateLegendPainter(plot);
    ZcChartLegend* legend = chart.GetLegend();
    // The maker returns a plain object, so its class is checked before the cast.
    if (legendPainter && legend && legendPainter->IsKindOf(&ZcChartLegendPainter::ClassInfo))
        legend->SetPainter(static_cast<ZcChartLegendPainter*>(legendPainter));
    // Runs whether or not the legend took the painter, so one that was turned down is released
    // too.
    ZcReleaseAndNull(legendPainter);
    return status;
}

// Works in two parts: each drawable series with both a method and a view scans its values, then
// the X value column widens the X interval. A series that fails does not stop the rest, and the
// result is ZC_OK in every case.
int32_t ZcChartPlotPainter::ScaleAxes(ZcChart&, ZcChartPlot& plot, ZcChartDataSource& source,
                                      ZcBtree& drawable) {
    // The series pass their values to the axis painters through their chart methods; the X value column
    // widens an automatic X scale.
    if (ZcPlotMethodViews* views = plot.GetMethodViews()) {
        ZcPosition at = nullptr;
        for (ZcObject* o = drawable.GetHead(&at); o; o = drawable.GetNext(&at)) {
            auto* s = static_cast<ZcSeries*>(o);
            ZcChartMethod* m = s->GetMethod();
            ZcSeriesView* view = views->ViewOf(*s);
            if (m && view)
                ZcWaive(m->ScanValues(views->plot, *view, views->data, ZcPlotMethodViews::AbsoluteFlag(*s)),
                        "a series that fails to scan leaves the scale to the others");
        }
    }
    const int32_t column = plot.xValueColumn;
    ZcAxis* x = plot.GetAxis(ZcAxisX);
    ZcAxisPainter* painter = x ? x->GetPainter() : nullptr;
    ZcScaleInterval* interval = painter ? painter->GetInterval() : nullptr;
    // The order of these tests matters: a non-null interval proves that x is non-null, so x may be
    // read only after that test. A fixed scale is not widened.
    if (column < 0 || column >= source.GetSeriesCount() || !interval || x->GetFixedScale()) return ZC_OK;
    const int32_t points = source.GetPointCount();
    for (int32_t i = 0; i < points; ++i) {
        const ZcValue* value = source.ValueAt(i, column);
        double number = 0.0;
        if (!value || value->GetNumber(number) != ZC_OK) continue;  // a missing cell widens nothing
        // Cleared only once a readable number turns up, so a column of empty cells leaves the flag
        // as it was.
        x->SetNoData(0);
        interval->ExtendRange(i, column, number);
    }
    return ZC_OK;
}

ZcObject* ZcChartPlotPainter::CreateBaseElement(ZcChart& chart, ZcChartPlot& plot) {
    const ZcElementDrawing& elements = ZcTheElementDrawing();
    return elements.makeBaseElement ? elements.makeBaseElement(chart, plot) : nullptr;
}

int32_t ZcChartPlotPainter::DrawElements(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                         ZcChart& chart) {
    const ZcElementDrawing& d = ZcTheElementDrawing();
    ZcWalkElementsTwice(
        chart.Elements(),
        [&](ZcObject& e) {
            // A result other than 0 from beginDraw skips both draw and endDraw for this element.
            // The label callback below does not look at that result.
            if (d.beginDraw && d.beginDraw(e, driver, plot) != 0) return;
            if (d.draw) d.draw(e, driver, inner);
            if (d.endDraw) d.endDraw(e, driver, plot);
        },
        [&](ZcObject& e) {
            if (d.drawLabels) d.drawLabels(e, driver, inner);
        });
    return 0;
}

// Returns the first hit in tree order, so an earlier element wins where handles overlap. The
// result is 0 when nothing is hit or a needed callback is absent.
int32_t ZcChartPlotPainter::HitTestSeriesHandles(ZcRenderDriverBase& driver, ZcChart& chart, ZcSeries& series,
                                                 const ZcPoint& mouse, int32_t& point,
                                                 int32_t tolerance) const {
    const ZcElementDrawing& d = ZcTheElementDrawing();
    if (!d.dataSeries || !d.hitTestHandles) return 0;
    ZcBtree& tree = chart.Elements();
    ZcPosition at = nullptr;
    for (ZcObject* e = tree.GetHead(&at); e; e = tree.GetNext(&at)) {
        // Reset for each element, so an index from the previous one cannot carry over.
        int32_t index = -1;
        if (d.dataSeries(*e, index) != &series) continue;
        if (const int32_t hit = d.hitTestHandles(*e, driver, mouse, point, tolerance)) return hit;
    }
    return 0;
}

void ZcChartPlotPainter::GetSeriesHandlePoints(ZcRenderDriverBase& driver, ZcChart& chart, ZcSeries& series,
                                               int32_t point, ZcPointFList& out) {
    const ZcElementDrawing& d = ZcTheElementDrawing();
    if (!d.dataSeries || !d.getHandlePoints) return;
    ZcBtree& tree = chart.Elements();
    ZcPosition at = nullptr;
    for (ZcObject* e = tree.GetHead(&at); e; e = tree.GetNext(&at)) {
        int32_t index = -1;
        if (d.dataSeries(*e, index) != &series) continue;
        // A negative point asks for the handles of the whole series, and an element with a
        // negative index is not tied to one point. For point 3, elements with index 3 or -1 add
        // handles and one with index 4 does not.
        if (point < 0 || index < 0 || index == point) d.getHandlePoints(*e, driver, point, out);
    }
}

int32_t ZcChartPlotPainter::BuildSeriesLabels(ZcChartPlot& plot, ZcChart& chart, ZcSeries& series,
                                              ZcChartDataSource& source) {
    // The labels must be scaled by the axis the series is plotted on, so the secondary Y axis is
    // chosen where the series uses it.
    const ZcAxis* axis = plot.GetAxis(series.UsesSecondaryAxis() ? ZcAxisY2 : ZcAxisY);
    if (!axis) return ZC_OK;
    // The method writes the value part through the plot's views of the model.
    ZcPlotMethodViews* views = plot.GetMethodViews();
    ZcSeriesView* view = views ? views->ViewOf(series) : nullptr;
    ZcPointLabelValue value;
    // Without a view the label value keeps its default links, and only its number is filled in
    // below.
    if (view) value = {&views->plot, view, &views->data, 0.0};
    const int32_t points = source.GetPointCount();
    for (int32_t i = 0; i < points; ++i) {
        // A location of 0 means the point has no label, so no text is built for it.
        if (series.GetPointLabelLocation(i) == 0) continue;
        double scale = 0.0, raw = 0.0;
        ZcWaive(axis->MapValue(&source, i, series.GetNumber(), scale, &raw),
                "a value that cannot be mapped keeps the raw one");
        // The label shows the raw number, while the mapped one goes through PointLabelScale; the
        // two can differ, so they are kept apart.
        value.value = raw;
        ZcWaive(series.BuildPointLabelText(&source, value, i, PointLabelScale(*axis, scale),
                                           chart.textLengthType),
                "a label short of memory shows no value");
    }
    return ZC_OK;
}

// Expresses a value as a share of the larger end of the axis by size: on a range of -50 to 200, a
// value of 50 gives 0.25 and -50 gives -0.25. A percent scale is passed through unchanged, as is
// any value on a range of 0 to 0, which avoids dividing by zero.
double ZcChartPlotPainter::PointLabelScale(const ZcAxis& axis, double scaleValue) {
    if (axis.GetScaleType() == kPercentScale) return scaleValue;
    double low = 0.0;
    double high = 0.0;
    GetAxisRange(axis, low, high);
    const double larger = std::max(std::fabs(low), std::fabs(high));
    return larger > 0.0 ? scaleValue / larger : scaleValue;
}

// Without a painter the axis's own bounds are used. With a painter the interval decides, its ends
// turned back into data values, and a painter with no interval gives 0 to 0.
void ZcChartPlotPainter::GetAxisRange(const ZcAxis& axis, double& minimum, double& maximum) {
    minimum = axis.GetMinimum();
    maximum = axis.GetMaximum();
    const ZcAxisPainter* painter = axis.GetPainter();
    if (!painter) return;
    const ZcScaleInterval* interval = painter->GetInterval();
    minimum = interval ? interval->InverseTransform(interval->GetMinimum()) : 0.0;
    maximum = interval ? interval->InverseTransform(interval->GetMaximum()) : 0.0;
}

// While picking, an area with no fill gets a black brush so that it can still be hit; in normal
// drawing it stays unfilled.
ZcBrush ZcChartPlotPainter::PlotAreaBrush(ZcRenderDriverBase& driver, const ZcBrush& brush) {
    if (driver.GetPickMode() == 0 || brush.style != ZcBrushNone) return brush;
    return ZcBrush(ZcColor(0, 0, 0));
}
