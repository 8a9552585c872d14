// ZcChartPlot: series grouping, the layout road through the painter, and the paint road with its
// "Not Enough Data" stand-in.
#include <algorithm>
#include <new>
#include <vector>

#include "framework/objects/btree.h"
#include "framework/objects/string.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/text/text_block.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/chart/plot_method_views.h"
#include "model/data/chart_data_source.h"
#include "model/plot/plot_painter.h"
#include "model/plot/series_grouping.h"
#include "model/scale/scale_interval.h"
#include "model/series/chart_method.h"
#include "model/series/series.h"
#include "model/series/series_stack.h"
#include "support/boundary.h"
#include "support/error.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"

namespace {
// Sorts the series into drawing order, gives those that are drawn a cluster index, a stack record
// and draw flags, and then builds the chart's elements from them. LayoutContents walks the chart's
// drawable list, so grouping has to fill that list first. Inside the layout the order matters too:
// axes are reset, scaled and set up before a chart method builds anything on them. Painting comes
// last and makes no elements of its own; with nothing drawable it shows a centred notice instead.
constexpr int32_t kMaxNoticeText = 128;

bool HasPoints(const ZcChart& chart) {
    const ZcChartDataSource* source = chart.GetDataSource();
    return source && source->GetSeriesCount() != 0 && source->GetPointCount() != 0;
}
}  // namespace

int32_t ZcChartPlot::GroupSeries(ZcChartDataSource& source, int32_t chartType, ZcArray& series,
                                 ZcBtree& drawable, int32_t& clusters, int32_t& clusteredGroups) {
    // The grouping works in standard containers: short of memory it answers 1100, with nothing drawable.
    return ZcGuardUndo<int32_t>(
        ZC_E_NOMEMORY,
        [&]() -> int32_t {
            return GroupSeriesIn(source, chartType, series, drawable, clusters, clusteredGroups);
        },
        [&] { drawable.RemoveAll(); });
}

// The sorted vector is the common index: input i describes ordered[i], and the grouping's answers
// refer back to series by that same index. The first failure is kept as the status while the loop
// goes on, so the remaining series still get their values.
int32_t ZcChartPlot::GroupSeriesIn(ZcChartDataSource& source, int32_t chartType, ZcArray& series,
                                   ZcBtree& drawable, int32_t& clusters, int32_t& clusteredGroups) {
    // Cleared up front, so a date column found by an earlier grouping does not outlive its series.
    xValueColumn = -1;
    drawable.RemoveAll();
    std::vector<ZcSeries*> ordered;
    for (int32_t i = 0; i < series.GetSize(); ++i)
        if (ZcObject* s = series.GetAtIndex(i); s && s->IsKindOf(&ZcSeries::ClassInfo))
            ordered.push_back(static_cast<ZcSeries*>(s));
    // Stable, so series that compare equal keep the order in which they were given.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ZcSeries* a, const ZcSeries* b) { return a->CompareTo(*b) < 0; });

    // A series without a chart method counts as one value per point, never stacked or clustered.
    std::vector<ZcGroupingInput> in(ordered.size());
    for (size_t i = 0; i < ordered.size(); ++i) {
        const ZcSeries& s = *ordered[i];
        ZcGroupingInput& g = in[i];
        g.dataColumn = s.GetNumber();
        g.valuesPerPoint = s.GetValuesPerPoint();
        g.excluded = s.excluded;
        g.order = s.position;
        const int32_t type = s.GetSeriesType(chartType);
        g.referenceLine = type == ZcSeriesRefLine3D || type == ZcSeriesRefLine2D ? kZcTrue : 0;
        if (const ZcChartMethod* m = s.GetMethod()) {
            g.methodExcludes = m->ExcludesSeries();
            g.canStack = m->CanStack();
            g.stacksSignedValues = m->StacksSignedValues();
            g.flagsMissingPoints = m->FlagsMissingPoints();
            g.clustered = m->IsClustered();
        }
    }
    ZcSeriesGrouping grouping;
    grouping.Group(in, source.GetSeriesCount());

    constexpr int32_t kGroupBits = ZcSeriesGrouping::kSignedBit | ZcSeriesGrouping::kMissingBit;
    int32_t status = ZC_OK;
    // Old records go for the whole ordered list, not just the drawn series; a series dropped this
    // time would otherwise keep the stack of an earlier grouping.
    for (ZcSeries* s : ordered) ZcReleaseAndNull(s->stack);
    // One stack record per group, shared by its series.
    std::vector<ZcSeriesStack*> records(static_cast<size_t>(std::max(grouping.stackGroups, 0)), nullptr);
    for (const ZcGroupedSeries& g : grouping.drawable) {
        ZcSeries& s = *ordered[static_cast<size_t>(g.series)];
        s.clusterIndex = g.clusterIndex;
        s.clusteredGroup = g.clusteredGroup;
        // Replaces the two group bits and keeps the other flags: were the group bits 1 and 2, old
        // flags 7 with new bits 1 would give 5.
        s.drawFlags = (s.drawFlags & ~kGroupBits) | g.drawFlagBits;
        // A series with a negative group number gets no record, and its stack stays null from the
        // release above.
        if (g.stackGroup >= 0 && static_cast<size_t>(g.stackGroup) < records.size()) {
            ZcSeriesStack*& record = records[static_cast<size_t>(g.stackGroup)];
            // The first series of a group makes the record; later ones find it in the table and
            // share it.
            if (!record) record = new (std::nothrow) ZcSeriesStack;
            if (!record && status == ZC_OK) status = ZC_E_NOMEMORY;
            s.stack = ZcAddRef(record);
        }
        const int32_t added = drawable.Add(&s, nullptr);
        if (added != ZC_OK && status == ZC_OK) status = added;
    }
    // Gives up the table's own references; from here on the series keep the records alive.
    for (ZcSeriesStack*& record : records) ZcReleaseAndNull(record);
    // Dropped series take no part in the layout loop that clears outlines, so theirs are cleared
    // here.
    for (const int32_t dropped : grouping.dropped)
        ordered[static_cast<size_t>(dropped)]->ClearPointOutlines();
    // The first series of dates (one the user has not excluded) gives the X axis its values.
    for (const ZcSeries* s : ordered) {
        // With dates in columns 0 and 2 and the first of them excluded, column 2 is taken.
        if (s->GetSeriesType(chartType) != ZcSeriesDates || s->excluded) continue;
        xValueColumn = s->GetNumber();
        break;
    }
    seriesColumns_ = grouping.columns;
    clusters = grouping.clusterCount;
    clusteredGroups = grouping.clusteredGroupCount;
    return status;
}

ZcPlotMethodViews* ZcChartPlot::GetMethodViews() {
    // A failed allocation leaves the pointer empty, so the next call tries again. The plot keeps
    // ownership.
    if (!views_) views_.reset(new (std::nothrow) ZcPlotMethodViews);
    return views_.get();
}

void ZcChartPlot::LayoutContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) {
    // Comes before the early return, so a chart that has lost its data or painter does not keep
    // the elements of its last layout.
    chart.Elements().RemoveAll();
    ZcChartDataSource* source = chart.GetDataSource();
    if (!painter_ || !HasPoints(chart)) return;
    ZcPlotMethodViews* views = GetMethodViews();
    if (views) views->Fill(chart, *this);
    if (ZcObject* base = painter_->CreateBaseElement(chart, *this)) {
        ZcWaiveDrawing(chart.Elements().Add(base, nullptr));
        base->Release();
    }
    ZcWaive(painter_->ResetAxes(*this), "an axis without a painter lays out its edge only");
    // Series without a method, or whose method draws bars or steps, count categories between ticks.
    int32_t onTick = kZcTrue;
    ZcPosition at = nullptr;
    for (ZcObject* o = chart.DrawableSeries().GetHead(&at); o; o = chart.DrawableSeries().GetNext(&at)) {
        const ZcChartMethod* m = static_cast<ZcSeries*>(o)->GetMethod();
        // One such series decides for all axes, since nothing sets the flag back: two line series
        // and one bar series give 0.
        if (!m || m->axisFlag == 0) onTick = 0;
    }
    for (ZcAxis* axis : axes_)
        if (axis) axis->SetOnTickMark(onTick);
    for (ZcAxis* axis : axes_)
        if (axis) axis->ResetScaleRange();
    for (ZcAxis* axis : axes_) {
        ZcAxisPainter* painter = axis ? axis->GetPainter() : nullptr;
        if (painter && painter->GetInterval()) painter->GetInterval()->BeginScaling(source);
    }
    ZcWaive(painter_->ScaleAxes(chart, *this, *source, chart.DrawableSeries()),
            "an axis that fails to scale keeps the range it has");
    // A secondary Y axis without series of its own mirrors the Y axis (or the other way round).
    ZcAxis* y = GetAxis(ZcAxisY);
    ZcAxis* y2 = GetAxis(ZcAxisY2);
    if (y && y2 && !y2->ShareScaleFrom(*y))
        ZcWaive(y->ShareScaleFrom(*y2), "axes that share no scale keep their own");
    for (ZcAxis* axis : axes_) {
        ZcAxisPainter* painter = axis ? axis->GetPainter() : nullptr;
        // An axis that shares a scale follows the fixed setting of the scale's owner, but its own
        // wish to include zero. If Y2 shares a fixed Y scale, Y2's interval is left alone. The
        // painter test comes first because it also rules out a null axis, and with it a null
        // owner.
        const ZcAxis* owner = axis && axis->GetSharedScaleAxis() ? axis->GetSharedScaleAxis() : axis;
        if (painter && painter->GetInterval() && !owner->GetFixedScale())
            painter->GetInterval()->IncludeZero(axis->GetIncludeZero());
    }
    // Series are not built on axes left half set up.
    if (painter_->SetUpAxes(driver, inner, *this, chart) != ZC_OK || !views) return;
    // The views were filled before scaling, so their axis part is filled here, once the axes are
    // set up and before a method reads it.
    views->FillAxes();
    views->ResetStacks();
    for (ZcObject* o = chart.DrawableSeries().GetHead(&at); o; o = chart.DrawableSeries().GetNext(&at)) {
        auto* s = static_cast<ZcSeries*>(o);
        ZcChartMethod* m = s->GetMethod();
        ZcSeriesView* view = views->ViewOf(*s);
        if (m && view) {
            s->ApplyAutomaticMarker();
            // The automatic marker may have just changed the series, so the view takes the marker
            // again before the method sees it.
            view->marker = s->marker;
            s->ClearPointOutlines();
            m->BuildElements(driver, views->plot, views->chart, *view, ZcPlotMethodViews::AbsoluteFlag(*s));
        }
        // Outside the test above: a series without a method or view still gets its labels built.
        ZcWaiveDrawing(painter_->BuildSeriesLabels(*this, chart, *s, *source));
    }
}

void ZcChartPlot::DrawContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) {
    if (painter_ && HasPoints(chart)) ZcWaiveDrawing(painter_->DrawElements(driver, inner, *this, chart));
}

void ZcChartPlot::Paint(ZcRenderDriverBase& driver, ZcChart& chart) {
    // A hit test finds the plot by its rectangle and leaves the selection as it is.
    if (driver.GetPickMode() || (chart.DrawableSeries().GetCount() != 0 && HasPoints(chart))) {
        // Points alone are not enough: if all series are excluded, the drawable list is empty and
        // the notice is painted.
        ZcChartSection::Paint(driver, chart);
        return;
    }
    PaintNotEnoughData(driver, chart);
}

void ZcChartPlot::PaintNotEnoughData(ZcRenderDriverBase& driver, ZcChart& chart) {
    // Done before anything can return early, so the selection is cleared even when memory runs out
    // or the plot has no room.
    ZcWaive(chart.SetSelection(nullptr), kZcDeselectWaiver);
    driver.LeaveAll3D();
    ZcTextBlock block;
    auto* text = new (std::nothrow) ZcString;
    auto* backdrop = new (std::nothrow) ZcBackdrop;
    if (!text || !backdrop) {
        ZcReleaseAndNull(text);
        ZcReleaseAndNull(backdrop);
        return;
    }
    ZcWaive(text->LoadString(kNotEnoughDataId, kMaxNoticeText),
            "a text missing from the resources stays empty");
    block.SetText(text);
    text->Release();
    *backdrop = Backdrop();
    block.SetBackdrop(backdrop);
    backdrop->Release();
    block.Layout().horizontal = ZcTextHCentre;
    block.Layout().vertical = ZcTextVCentre;
    // A plot squeezed to nothing (or turned inside out) draws no text rather than a negative rectangle.
    const ZcRectF& r = Location().rect;
    // The second corner is the first plus the truncated size, never less than zero: 100 to 250.75
    // gives a width of 150, 500 to 400 gives 0.
    const ZcPoint first(r.p1);
    block.Rect() = {first,
                    {first.x + std::max(0, ZcTruncToInt32(r.p2.x - r.p1.x)),
                     first.y + std::max(0, ZcTruncToInt32(r.p2.y - r.p1.y))}};
    block.SetAutoSize(0);
    if (r.p2.x > r.p1.x && r.p2.y > r.p1.y)
        ZcWaive(block.Paint(driver), "drawing goes on past a piece that failed");
}
