/*
 * Adapts the chart model to the interfaces through which chart methods and their elements read and
 * draw it. Each view mixes two sources: fields copied from the model by Fill, which stay as they
 * were until the next Fill, and overridden methods that ask the model object at the time of the
 * call. ZcPlotMethodViews::Fill rebuilds the series views and stack records, then calls FillAxes,
 * which can run again alone once the axes are laid out. The views borrow their model objects, so
 * the model must outlive their use.
 */
#include "model/chart/plot_method_views.h"

#include <cmath>
#include <memory>
#include <new>

#include "framework/objects/btree.h"
#include "framework/objects/value.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/axis/axis_scale_block.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/data/chart_data_source.h"
#include "model/plot/plot_painter.h"
#include "model/plot/series_grouping.h"
#include "model/plot/series_origin.h"
#include "model/scale/scale_interval.h"
#include "model/series/chart_method.h"
#include "model/series/series.h"
#include "model/series/series_label.h"
#include "model/series/series_stack.h"
#include "support/boundary.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {
// Series and data points are tagged with the first code, series labels and point labels with the
// second.
constexpr int32_t kPickData = 165;
constexpr int32_t kPickLabel = 174;

// The elements draw through display drivers; the model draws through render drivers only.
ZcRenderDriverBase* AsRender(ZcDisplayDriver& driver) {
    // Gives null for a driver of another kind, and the callers then draw nothing.
    return dynamic_cast<ZcRenderDriverBase*>(&driver);
}
}  // namespace

int32_t ZcDataSourceView::GetPointCount() const {
    return source ? source->GetPointCount() : 0;
}

int32_t ZcDataSourceView::GetCell(int32_t point, int32_t column, double& value) const {
    value = 0.0;
    const ZcValue* cell = source ? source->ValueAt(point, column) : nullptr;
    // Truth is returned as -1, as elsewhere in these views. A missing source, a missing cell or
    // one that yields no number gives 0.
    return cell && cell->GetNumber(value) == ZC_OK ? -1 : 0;
}

int32_t ZcAxisView::HasPainter() const {
    return axis && axis->GetPainter() ? -1 : 0;
}

float ZcAxisView::CategoryToPosition(int32_t index) const {
    const ZcAxisPainter* p = axis ? axis->GetPainter() : nullptr;
    // Without a painter the index is its own position: category 3 lies at 3.0.
    return p ? p->CategoryToPosition(*axis, index) : static_cast<float>(index);
}

float ZcAxisView::ValueToPosition(double value) const {
    const ZcAxisPainter* p = axis ? axis->GetPainter() : nullptr;
    return p ? p->ValueToPosition(*axis, value) : 0.0f;
}

int32_t ZcAxisView::GetScaleKind() const {
    const ZcAxisPainter* p = axis ? axis->GetPainter() : nullptr;
    return p ? p->GetScaleKind() : 0;
}

int32_t ZcAxisView::GetCategoryCount() const {
    const ZcAxisPainter* p = axis ? axis->GetPainter() : nullptr;
    // The copied count stands in until the axis has a painter. A painter without an interval
    // counts as one division.
    if (!p) return categoryCount;
    const ZcScaleInterval* interval = p->GetInterval();
    return interval ? interval->GetDivisionCount() : 1;
}

void ZcAxisView::GetScaleRange(double& minimum, double& maximum) const {
    const ZcAxisPainter* p = axis ? axis->GetPainter() : nullptr;
    if (!p) {
        // The qualified call picks the base class's version; an unqualified one would call this
        // method again without end.
        ZcMethodAxis::GetScaleRange(minimum, maximum);
        return;
    }
    const ZcScaleInterval* interval = p->GetInterval();
    // The interval keeps its ends in transformed units, so they are taken back to data values
    // here.
    minimum = interval ? interval->InverseTransform(interval->GetMinimum()) : 0.0;
    maximum = interval ? interval->InverseTransform(interval->GetMaximum()) : 0.0;
}

// The data argument is ignored: the axis reads from the source given to Fill. A value that is
// refused or not finite comes back as 0 with result 0, while raw keeps what the axis wrote to it.
int32_t ZcAxisView::MapValue(const ZcMethodData&, int32_t point, int32_t column, double& value,
                             double* raw) const {
    value = 0.0;
    if (raw) *raw = 0.0;
    if (!axis || !axis->MapValue(source, point, column, value, raw) || !std::isfinite(value)) {
        value = 0.0;
        return 0;
    }
    return -1;
}

void ZcAxisView::AddValue(int32_t point, int32_t column, double value) {
    ZcAxisPainter* p = axis ? axis->GetPainter() : nullptr;
    if (!p) return;
    // Receiving a value means the axis has data, so its no-data mark is cleared. The scaleEmpty
    // copy in this view follows only at the next Fill.
    axis->SetNoData(0);
    // The painter takes the column before the point, the reverse of this method's own order.
    p->AddValue(column, point, value);
}

void ZcAxisView::DrawLineAndTicks(ZcDisplayDriver& driver) {
    if (ZcRenderDriverBase* render = AsRender(driver); render && axis) axis->DrawLineAndTicks(*render);
}

void ZcAxisView::DrawLabels(ZcDisplayDriver& driver, int32_t) {
    if (ZcRenderDriverBase* render = AsRender(driver); render && axis) axis->DrawLabels(*render, source);
}

void ZcAxisView::DrawTitle(ZcDisplayDriver& driver) {
    if (ZcRenderDriverBase* render = AsRender(driver); render && axis) axis->DrawTitle(*render);
}

void ZcAxisView::TagAxisPart(ZcGraphicsDriver& driver, int32_t code) {
    if (axis) ZcAxis::TagPart(driver, axis->GetPartTag(code));
}

ZcTextBlock* ZcAxisView::GetLabelBlock(int32_t level) const {
    return axis ? axis->GetStoredLabelBlock(level) : nullptr;
}

ZcTextBlock* ZcAxisView::GetTitleBlock() const {
    return axis ? &axis->GetTitle() : nullptr;
}

void ZcAxisView::Fill(ZcAxis& from, ZcChartDataSource* data) {
    axis = &from;
    source = data;
    const ZcAxisGeometry& g = from.Geometry();
    id = from.GetAxisId();
    // Before the axis is laid out its geometry holds no usable edge direction, so the axis's own
    // setting serves. FillAxes, run again after the layout, replaces it.
    direction = g.laidOut ? g.edgeDirection : from.GetDirection();
    sign1 = g.signs[0];
    sign3 = g.signs[2];
    offset = g.originCoordinate;
    length = g.length;
    unitWidth = g.divisionLength;
    // Kept at 1 or more: 12 stays 12, while 0 or a negative number becomes 1.
    categoryCount = from.GetCategoryFirst() > 0 ? from.GetCategoryFirst() : 1;
    fixedScale = from.GetFixedScale();
    fixedMinimum = from.GetMinimum();
    fixedMaximum = from.GetMaximum();
    scaleEmpty = from.GetNoData();
    customCrossing = from.GetCrossingFixed();
    crossingPosition = from.GetCrossingPosition();
    pen = from.GetAxisPen();
}

const ZcBrush& ZcSeriesView::GetPointFill(int32_t n) const {
    // A view without a series answers from its own copied fields; the other point getters fall
    // back in the same way, on a field, null or zero.
    return series ? series->GetPointFill(n) : fill;
}

const ZcPen& ZcSeriesView::GetPointPen(int32_t n) const {
    return series ? series->GetPointPen(n) : linePen;
}

ZcPicture* ZcSeriesView::GetPointPicture(int32_t n) const {
    return series ? series->GetPointPicture(n) : nullptr;
}

const ZcPointAttributes& ZcSeriesView::GetPointMarker(int32_t n) const {
    return series ? series->GetPointMarker(n) : marker;
}

int32_t ZcSeriesView::GetPointMarkersAndLines(int32_t n) const {
    return series ? series->GetPointMarkersAndLines(n) : marker.shown;
}

const ZcPen& ZcSeriesView::GetStatLinePen(int32_t flag) {
    return series ? series->GetStatLinePen(flag) : statPen;
}

int32_t ZcSeriesView::GetPointLabelLocation(int32_t n) const {
    return series ? series->GetPointLabelLocation(n) : 0;
}

// A label stands off its anchor by its block's inner spacing.
int32_t ZcSeriesView::GetPointLabelDistance(int32_t n) const {
    return series ? series->GetPointLabel(n).GetMargin() : 0;
}

int32_t ZcSeriesView::GetPointLabelFlags(int32_t n) const {
    return series ? series->GetPointLabelFlags(n) : 0;
}

ZcPoint ZcSeriesView::GetPointLabelOffset(int32_t n) const {
    return series ? series->GetPointLabelOffset(n) : ZcPoint();
}

namespace {

ZcPointF MeasureLabel(ZcSeriesLabel& label, ZcGraphicsDriver& driver) {
    // A failed measurement does not stop the drawing: its status is waived and the label's extent
    // is read all the same.
    ZcWaiveDrawing(label.Measure(driver));
    const ZcPoint extent = label.GetExtent();
    return {static_cast<float>(extent.x), static_cast<float>(extent.y)};
}

}  // namespace

void ZcSeriesView::DrawLabel(ZcSeriesLabel& label, ZcGraphicsDriver& driver, int32_t flags,
                             const ZcPoint& topLeft, const ZcPoint& offset, const ZcPoint& anchor,
                             const ZcRectF& plotRect) {
    auto* display = dynamic_cast<ZcDisplayDriver*>(&driver);
    if (!display) return;
    // A flat plot keeps its labels inside the area its axes span, in the labels' own coordinates; the
    // section's rectangle lies in the chart's, which a 3D plot's faces do not share: there the labels
    // stay where they are placed.
    ZcRectF area = plotRect;
    // The order of the tests matters: GetFlatArea can rewrite area, so it must run before bounds
    // is made from it. Without a plot the label is held inside plotRect as passed.
    const bool flat = !plot || plot->GetFlatArea(area) || !plot->Is3D();
    const ZcRect bounds(area);
    ZcWaive(label.DrawWithLeader(*display, flags, topLeft, offset, anchor, flat ? &bounds : nullptr),
            "drawing goes on past a piece that failed");
}

ZcPointF ZcSeriesView::MeasurePointLabel(ZcGraphicsDriver& driver, int32_t n) {
    return series ? MeasureLabel(series->GetPointLabel(n), driver) : ZcPointF();
}

void ZcSeriesView::DrawPointLabel(ZcGraphicsDriver& driver, int32_t n, int32_t flags, const ZcPoint& topLeft,
                                  const ZcPoint& offset, const ZcPoint& anchor, const ZcRectF& plotRect) {
    if (series) DrawLabel(series->GetPointLabel(n), driver, flags, topLeft, offset, anchor, plotRect);
}

ZcPointF ZcSeriesView::MeasureSeriesLabel(ZcGraphicsDriver& driver) {
    return series ? MeasureLabel(series->SeriesLabel(), driver) : ZcPointF();
}

void ZcSeriesView::DrawSeriesLabel(ZcGraphicsDriver& driver, const ZcPoint& topLeft, const ZcPoint& anchor,
                                   const ZcRectF& plotRect) {
    if (!series) return;
    // The tag must be set before the label is drawn, so that the drawing is recorded under it, and
    // is cleared below only if it was set here.
    const bool tagged = labelRecord_.Tag(driver, *series, ZcSeriesPickSeriesLabel, -1, kPickLabel);
    DrawLabel(series->SeriesLabel(), driver, series->labelLineStyle, topLeft, series->labelOffset, anchor,
              plotRect);
    if (tagged) driver.ClearPartTag();
}

void ZcSeriesView::TagDataPoint(ZcGraphicsDriver& driver, ZcObject*, int32_t n) {
    // Any negative n becomes -1, the whole series: -5 and -1 tag alike. The tag is left on the
    // driver, unlike the one in DrawSeriesLabel.
    if (series) dataRecord_.Tag(driver, *series, ZcSeriesPickSeries, n < 0 ? -1 : n, kPickData);
}

ZcPartSelection* ZcSeriesView::BindSeriesSelection(const ZcTransform3D&) {
    // Uses the same record, pick kind, index and code as TagDataPoint with a negative n, which is
    // what makes both lead to one selection. The view transform plays no part.
    return series ? dataRecord_.Bind(*series, ZcSeriesPickSeries, -1, kPickData) : nullptr;
}

void ZcSeriesView::TagPointLabel(ZcGraphicsDriver& driver, ZcObject*, int32_t n) {
    // A negative n tags nothing, since a point label has no whole-series form; the series label is
    // tagged in DrawSeriesLabel.
    if (series && n >= 0) labelRecord_.Tag(driver, *series, ZcSeriesPickPointLabel, n, kPickLabel, true);
}

ZcTextBlock* ZcSeriesView::GetLegendText() {
    return series ? &series->LegendText() : nullptr;
}

// Copies the settings that belong to the series alone. The plot and stack pointers are set by
// ZcPlotMethodViews::Fill and the origin by FillAxes, because they depend on more than the series.
void ZcSeriesView::Fill(ZcSeries& from) {
    series = &from;
    method = from.GetMethod();
    number = from.GetNumber();
    position = from.position;
    stackOrder = from.stackOrder;
    hidden = from.hidden;
    firstColumn = from.GetNumber();
    secondaryAxis = from.UsesSecondaryAxis() ? -1 : 0;
    // The names cross over here: the model's clusterIndex is the depth row and its clusteredGroup
    // the place in the cluster. They pair with rowCount and clusterCount, which Fill crosses over
    // in the same way.
    rowIndex = from.clusterIndex;
    clusterPlace = from.clusteredGroup;
    barSides = from.barSides;
    barTopRatio = from.barTopRatio;
    fill = from.fill;
    linePen = from.linePen;
    guidePen = from.guidePen;
    marker = from.marker;
    drawFlags = from.drawFlags;
    showLines = from.showLines;
    guideLines = from.guideLines[0];
    smoothingType = from.smoothingType;
    smoothingFactor = from.smoothingFactor;
    statLines = from.statLines;
    statPen = from.statPen;
    hiLoUp = from.hiLoUp;
    hiLoDown = from.hiLoDown;
    seriesLabelLocation = from.labelLocation;
}

int32_t ZcPlotView::Is3D() const {
    // A plot that has no painter yet counts as flat.
    const ZcPlotPainter* p = plot ? plot->GetPainter() : nullptr;
    return p && p->Is3D() ? -1 : 0;
}

void ZcPlotView::DrawPlotArea(ZcDisplayDriver& driver, ZcMethodChart&) {
    ZcRenderDriverBase* render = AsRender(driver);
    if (render && plot && chart) plot->DrawPlotArea(*render, *chart);
}

ZcPlotMethodViews::~ZcPlotMethodViews() {
    ReleaseSeries();
}

void ZcPlotMethodViews::ResetStacks() {
    // Only the totals go back; the entries themselves must stay, since the series views point to
    // them.
    for (auto& [record, stack] : stacks_) stack.Reset();
}

void ZcPlotMethodViews::ReleaseSeries() {
    // This list holds the views' owning references. The pointers in chart.drawnSeries are borrowed
    // from it and are not released, so that list must be emptied before it is read again.
    for (ZcSeriesView* s : series_) s->Release();
    series_.clear();
}

int32_t ZcPlotMethodViews::AbsoluteFlag(const ZcSeries& series) {
    return series.drawFlags & ZcSeriesGrouping::kSignedBit ? 0 : 1;
}

void ZcPlotMethodViews::Fill(ZcChart& from, ZcChartPlot& on) {
    // The old views go before the stack records they point to.
    ReleaseSeries();
    stacks_.clear();
    data.source = from.GetDataSource();
    plot.plot = &on;
    plot.chart = &from;
    plot.barSpacing = on.gap1;
    plot.clusterGap = on.gap2;
    plot.depthGap = on.gap3;
    plot.bubbleSize = on.bubbleRatio;
    // Bubbles share the pies' weighting style: 0 sizes by area, any other value by diameter.
    plot.bubbleByDiameter = on.weighting2 != 0 ? 1 : 0;
    plot.angleUnit = on.angleUnit;
    plot.clockwise = on.clockwise;
    plot.projection = on.projection;
    // The dates series is no drawn series, so the plot's grouping names its column.
    plot.dateColumn = on.xValueColumn;
    plot.viewKind = on.View().mode;
    chart.data = &data;
    chart.elements = &from.Elements();
    // Only the clustered groups (bars) take places in a category's cluster; every group takes a depth row.
    chart.clusterCount = from.clusteredGroupCount;
    chart.rowCount = from.clusterCount;
    chart.drawnSeries.clear();
    ZcPosition at = nullptr;
    ZcBtree& drawable = from.DrawableSeries();
    // The tree is walked in its own order, which becomes the order of series_ and of the drawn
    // list.
    for (ZcObject* o = drawable.GetHead(&at); o; o = drawable.GetNext(&at)) {
        auto* s = static_cast<ZcSeries*>(o);
        std::unique_ptr<ZcSeriesView> view(new (std::nothrow) ZcSeriesView);
        // A view that cannot be allocated costs only its own series; the loop goes on with the
        // next.
        if (!view) continue;
        view->Fill(*s);
        view->plot = &plot;
        // Short of memory for its stack or its place in the lists, the series is left out of this drawing.
        const bool kept = ZcGuard(false, [&] {
            if (s->stack) {
                // Series with the same model stack share one record and so one set of running
                // totals: of three series, two on one stack and one on none, the first two get the
                // same record and the third gets none. A map's entries do not move when others are
                // added, so the pointer kept in the view stays valid; a container that relocates
                // its elements would break it.
                ZcMethodStack& stack = stacks_[s->stack];
                // The cast is made only after the kind is checked. A stack of another kind still
                // gets a record, only an unbound one.
                if (s->stack->IsKindOf(&ZcSeriesStack::ClassInfo))
                    stack.Bind(static_cast<ZcSeriesStack*>(s->stack));
                view->stack = &stack;
            }
            // This comes last among the steps that can throw: if it fails, series_ is unchanged
            // and the unique_ptr deletes the view, leaving no pointer to it in the list.
            series_.push_back(view.get());
            return true;
        });
        if (!kept) continue;
        // From here ReleaseSeries is responsible for the view, so the unique_ptr must let go or it
        // would be freed twice.
        ZcSeriesView* held = view.release();
        ZcWaive(ZcGuard(ZC_E_NOMEMORY,
                        [&] {
                            chart.drawnSeries.push_back(held);
                            return ZC_OK;
                        }),
                "a series without its place in the drawn list is kept, only not drawn");
    }
    // The series hold their stack records from one layout to the next: the scan starts from empty totals.
    ResetStacks();
    // A method may name a column of the plot, as the date bars name their dates.
    for (ZcSeriesView* view : series_)
        if (view->method) view->method->AttachToPlot(*view, plot);
    // Runs last because it computes an origin for each view in series_, which must be complete by
    // then.
    FillAxes();
}

void ZcPlotMethodViews::FillAxes() {
    if (plot.plot) plot.viewKind = plot.plot->View().mode;  // the layout sets the view's mode
    for (int32_t id = 0; id < 4; ++id) {
        ZcAxis* a = plot.plot ? plot.plot->GetAxis(id) : nullptr;
        if (a) axes_[id].Fill(*a, data.source);
        // An id without an axis gets a null entry, which is how readers of plot.axes learn that it
        // is absent.
        plot.axes[id] = a ? &axes_[id] : nullptr;
    }
    if (!plot.plot) return;
    const ZcAxis* x = plot.plot->GetAxis(0);
    for (ZcSeriesView* view : series_) {
        if (!view->series) continue;
        // Axis 0 is the x axis for every series; the value axis is chosen per series between axes
        // 1 and 2. The origin depends on both, so it is computed again whenever the axes are.
        const ZcAxis* value = ZcSelectValueAxis(*view->series, plot.plot->GetAxis(1), plot.plot->GetAxis(2));
        view->origin = ZcSeriesOriginPoint(*view->series, x, value);
    }
}

// Matches by the series' address, one view after another. The pointer returned is borrowed and
// must not be kept past the next Fill, which releases the views.
ZcSeriesView* ZcPlotMethodViews::ViewOf(const ZcSeries& s) const {
    for (ZcSeriesView* v : series_)
        if (v->series == &s) return v;
    return nullptr;
}
