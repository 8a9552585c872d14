// ZcChart: change notices, the series that follow the data source, and event firing.
#include <algorithm>
#include <new>
#include <vector>

#include "framework/data/data_grid.h"
#include "graphics/window/selection.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "model/data/chart_data_source.h"
#include "model/series/series.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"

void ZcChart::Update(ZcObject* sender, int32_t code, ZcNoticeData data) {
    if (!noticesEnabled || (code & ZcChangeSilent)) return;
    // A host handler may delete the chart: it stays alive until this notice is done.
    AddRef();
    if (ZcSelection* current = GetSelection()) current->HideFeedback();
    if (sender && sender->IsKindOf(&ZcDataGrid::ClassInfo)) {
        Invalidate();
        UnplaceSections();
        if (legend_) legend_->contentsLaidOut = 0;
        if (plot_) plot_->contentsLaidOut = 0;
        layoutValid = positionsValid = 0;
        if (code == ZcGridChangeAll) {
            ZcWaive(SetSelection(nullptr), kZcDeselectWaiver);
            ZcWaive(SyncSeries(), "series short of memory are made again on the next change");
        } else if ((code == ZcGridChangeRowLabel || code == ZcGridChangeColumnLabel) && data) {
            RefreshSeriesNames(code == ZcGridChangeColumnLabel, ZcGridChangeRecord(data)->first);
        }
    } else if (sender &&
               (sender->IsKindOf(&ZcChartSection::ClassInfo) || sender->IsKindOf(&ZcChart::ClassInfo))) {
        if (code & ZcChangeInvalidate) {
            Invalidate();
            UnplaceSections();
        }
        if (code & ZcChangeLayout) {
            code = ZcChangeWholeLayout;
            layoutValid = positionsValid = 0;
        }
        if (code & (ZcChangePlot | ZcChangeLegend)) code |= ZcChangePlot | ZcChangeLegend;
        ZcChartSection* changed[] = {plot_, legend_};
        for (ZcChartSection* s : changed) {
            if (!(code & ZcChangePlot) || !s || !s->IsVisible()) continue;
            ZcWaiveDrawing(InvalidateChartRect(s->GetStoredLocation().rect));
            s->contentsLaidOut = 0;
        }
    }
    // A change made by the host from inside event 0 is taken in above, but not announced again: the
    // host caused it, and announcing it would nest one event in the next without end.
    if (deliveringChange_) {
        Release();
        return;
    }
    // Event 0 goes out with both drivers fully detached, so the handler may draw or call any export.
    const int32_t display = displayCount_, text = textCount_;
    while (displayCount_ > 0) DetachDisplayDriver();
    while (textCount_ > 0) DetachTextDriver();
    int32_t zero = 0;
    deliveringChange_ = true;
    ZcWaive(FireEvent(0, &zero), "the host's event answer does not change the chart");
    deliveringChange_ = false;
    for (int32_t i = 0; i < display; ++i)
        ZcWaive(AttachDisplayDriver(), "a link short of memory misses change notices only");
    for (int32_t i = 0; i < text; ++i)
        ZcWaive(AttachTextDriver(), "a link short of memory misses change notices only");
    Release();
}

int32_t ZcChart::SyncSeries() {
    if (!dataSource_ || !plot_ || !legend_) return ZC_OK;
    const int32_t n = dataSource_->GetSeriesCount();
    int32_t present = 0;
    int32_t highest = -1;
    for (int32_t i = 0; i < series_.GetSize(); ++i) {
        if (ZcSeries* s = GetSeries(i)) {
            ++present;
            if (s->position > highest) highest = s->position;
            ZcWaive(s->SetNamesFromData(*dataSource_), "names short of memory stay as they were");
        }
    }
    if (present == n) return ZC_OK;
    // A selection may stand for a series that goes.
    if (n < series_.GetSize()) DropSelections();
    int32_t status = series_.SetSize(n);
    for (int32_t i = 0; status == ZC_OK && i < n; ++i) {
        if (GetSeries(i)) continue;
        auto* s = new (std::nothrow) ZcSeries;
        if (!s) {
            status = ZcError(ZC_E_NOMEMORY);
            break;
        }
        status = series_.SetAtIndex(i, s);
        if (status == ZC_OK) {
            ZcWaive(s->Attach(this, i), "a link short of memory misses change notices only");
            ZcWaive(s->SetDefaults(), "a series short of memory keeps the defaults it could take");
            s->position = ++highest;
            s->NotifyDependents(ZcSeriesChangePosition, 0);
            ZcWaive(plot_->Attach(s), "a link short of memory misses change notices only");
            ZcWaive(legend_->Attach(s), "a link short of memory misses change notices only");
            ZcWaive(s->SetNamesFromData(*dataSource_), "names short of memory stay as they were");
        }
        s->Release();
    }
    return status;
}

void ZcChart::RefreshSeriesNames(bool columnLabel, int32_t index) {
    if (!dataSource_ || !plot_ || !legend_) return;
    // A point's label names no series; a series label names its own series and, through the composite
    // that continues empty labels from the left, those after it.
    if (dataSource_->SeriesAreRows() == columnLabel) return;
    for (int32_t i = 0; i < series_.GetSize(); ++i)
        if (ZcSeries* s = GetSeries(i); s && s->GetNumber() >= index)
            ZcWaive(s->SetNamesFromData(*dataSource_), "names short of memory stay as they were");
}

ZcArray& ZcChart::AssignSeriesPositions() {
    std::vector<ZcSeries*> order;
    try {
        order.reserve(static_cast<size_t>(std::max(series_.GetSize(), 0)));
    } catch (const std::bad_alloc&) {
        return series_;  // short of memory the series keep the positions they had
    }
    for (int32_t i = 0; i < series_.GetSize(); ++i)
        if (ZcSeries* s = GetSeries(i)) order.push_back(s);
    std::stable_sort(order.begin(), order.end(),
                     [](const ZcSeries* a, const ZcSeries* b) { return a->CompareTo(*b) < 0; });
    // A group is a run of stackable series of one stored position; a member on the other axis than the
    // group's first takes the next position, so the group then spans two.
    int32_t group = -1, step = 1, groupStart = 0, sameSide = 0, otherSide = 0;
    bool inGroup = false, previousStacks = false, side = false;
    for (ZcSeries* s : order) {
        if (plot_) s->UpdateMethod(chartType_);
        const bool stacks = s->CanStack() != 0;
        const bool secondary = s->UsesSecondaryAxis() != 0;
        int32_t position = 0, stackOrder = 0;
        if (inGroup && s->position == groupStart && stacks && previousStacks) {
            if (secondary == side) {
                position = group;
                stackOrder = ++sameSide;
            } else {
                step = 2;
                position = group + 1;
                stackOrder = ++otherSide;
            }
        } else {
            group += step;
            groupStart = s->position;
            inGroup = true;
            position = group;
            sameSide = otherSide = 0;
            step = 1;
            side = secondary;
        }
        previousStacks = stacks;
        if (s->position != position || s->stackOrder != stackOrder) {
            s->position = position;
            s->stackOrder = stackOrder;
            s->NotifyDependents(ZcSeriesChangePosition, 0);
        }
    }
    return series_;
}

int32_t ZcChart::FireEvent(int32_t code, void* argument) {
    if (displayCount_ && textCount_) OutputDebugStringA("FireEvent() called with drivers attached to window");
    if (code < 0 || code >= kEventSlots || !events_[code].handler) return 0;
    const ZcChartEventSlot slot = events_[code];
    AddRef();
    const int32_t answer = slot.handler(this, code, argument, slot.data);
    Release();
    return answer;
}

void ZcChart::SetEventSlot(int32_t code, ZcChartEventProc handler, int32_t data) {
    if (code < 0 || code >= kEventSlots) return;
    events_[code] = {handler, data};
}
