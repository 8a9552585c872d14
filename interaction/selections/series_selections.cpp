/*
 * Lets a whole series or its labels be selected, pasted onto and opened in a dialog, with the
 * shared `part` record naming the series. For a series, BindSeriesPart or HitTest sets `partWord`
 * during the press; WantsImmediateClick and OnClick then read it to choose between clicking at
 * once and drilling down to a point. The point waiting for that drill-down lives in the series'
 * own point selection, so it has to be bound there before OnClick clones it. The labels have no
 * such second stage and bind straight to the record.
 */
#include "interaction/selections/series_selections.h"

#include "graphics/render/render_driver.h"
#include "interaction/selections/point_selections.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/libraries/chart_ui_dll.h"
#include "model/series/series.h"
#include "painters/base/chart_plot_painter.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChSeriesSelection, 1, ZcMakeDefault<ZcChSeriesSelection>, &ZcChItemSelection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChSeriesLabelSelection, 1, ZcMakeDefault<ZcChSeriesLabelSelection>,
                   &ZcChBaseLabelSelection::ClassInfo)

namespace {

constexpr int32_t kPickData = 165;

}  // namespace

// The series.

ZcChSeriesSelection::ZcChSeriesSelection(ZcChart* chart, int32_t series, int32_t)
    : ZcChItemSelection(ZcPartSeries) {
    part.MakeFor(*this, chart, series);
}

ZcObject* ZcChSeriesSelection::Clone() const {
    auto* copy = new (std::nothrow) ZcChSeriesSelection;
    if (!copy) return nullptr;
    CopyInto(*copy);
    // The record's pointers are not counted, so a plain copy is enough.
    copy->part = part;
    return copy;
}

// Anything sorts after null, hence the 1. The class comparison has to stay ahead of the cast,
// which is valid only for two selections of the same class.
int32_t ZcChSeriesSelection::Compare(const ZcObject* other) const {
    if (!other) return 1;
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    const auto& theirs = static_cast<const ZcChSeriesSelection&>(*other);
    if (const int32_t bySeries = part.Compare(theirs.part)) return bySeries;
    return ZcChartItemSelection::Compare(other);
}

// Answers the selection that is to take the press: this one or the series' point selection. With
// {ZcPartSeries, 0} selected, a pick on series 0 makes selectedIsThisSeries true; with
// {ZcPartDataPoint, 1} selected it stays unset, since 1 is not 0. Without a chart or a series
// nothing is bound.
ZcPartSelection* ZcChSeriesSelection::BindSeriesPart(const ZcSeriesPartBinding& binding) {
    ZcChart* chart = GetChart();
    ZcSeries* series = binding.series;
    if (!chart || !series) return this;
    ZcSeriesPickContext context;
    context.allowSeriesSelection = chart->allowSeriesSelection;
    int32_t code = ZcPartNone;
    int32_t indices[4] = {-1, -1, -1, -1};
    if (chart->GetSelectedPart(&code, indices) == ZC_OK) {
        context.selectedPart = code;
        context.selectedIsThisSeries =
            (code == ZcPartSeries || code == ZcPartDataPoint) && indices[0] == series->GetNumber();
    }
    const ZcSeriesPickChoice choice = ZcChooseSeriesSelection(context, binding.legendKey);
    auto* point = dynamic_cast<ZcSeriesPartSelection*>(series->GetSelection(ZcSeriesPickPoint));
    // A series that has no point selection falls through and is selected whole, whatever the
    // choice says.
    if (choice.dataPoint && point) return point->BindSeriesPart(binding);
    part.Bind(*this, binding);
    // 0 makes WantsImmediateClick answer -1, a click at once; another value makes the click wait
    // and lets OnClick drill down.
    partWord = choice.pointMode;
    // The point a drill-down goes to.
    if (point && binding.point >= 0 && !binding.legendKey) point->BindSeriesPart(binding);
    return this;
}

int32_t ZcChSeriesSelection::HitTest(const ZcPoint& point) {
    SetHitCode(ZcHandleNone);
    ZcChart* chart = GetChart();
    // Attaching is the last test, so this return has no attached drivers to let go.
    if (!chart || !part.series || chart->AttachDrivers() != ZC_OK) return 0;
    ZcRenderDriver* render = chart->GetRenderDriver();
    ZcChartPlotPainter* painter = ZcPlotPainterOf(*chart);
    int32_t index = -1;
    int32_t hit = 0;
    // A missing driver does not return from here, because DetachDrivers below has to balance the
    // attach.
    if (!render) {
        OutputDebugStringA("Render driver not attached to window");
    } else if (painter) {
        // A painter was found, so the plot exists too: ZcPlotPainterOf answers null without one.
        chart->GetPlot()->PrepareDriver(*render);
        hit = painter->HitTestSeriesHandles(*render, *chart, *part.series, point, index, kHandleTolerance);
    }
    chart->DetachDrivers();
    if (!hit) return 0;
    SetHitCode(ZcHandleBody);
    // A hit with index 2 sets the flag and the click waits; a hit with index -1 belongs to no
    // single point, so the flag is cleared.
    partWord = index >= 0 ? -1 : 0;
    if (index >= 0) ZcSeriesPickRecord().Bind(*part.series, ZcSeriesPickSeries, index, kPickData);
    return 1;
}

// Drilling down needs three things: this series is the chart's selected part, the flag is set and
// the series has a point selection. Otherwise the base class handles the click.
int32_t ZcChSeriesSelection::OnClick() {
    ZcChart* chart = GetChart();
    if (!chart) return ZcError(ZC_E_STATE);
    int32_t code = ZcPartNone;
    int32_t indices[4] = {-1, -1, -1, -1};
    const bool onThis = chart->GetSelectedPart(&code, indices) == ZC_OK && code == ZcPartSeries &&
                        part.series && indices[0] == part.Number();
    auto* own = part.series
                    ? dynamic_cast<ZcChDataPointSelection*>(part.series->GetSelection(ZcSeriesPickPoint))
                    : nullptr;
    if (!onThis || !partWord || !own) return ZcChItemSelection::OnClick();
    // The point takes over the press, so that a drag that follows moves it.
    auto* copy = dynamic_cast<ZcChDataPointSelection*>(own->Clone());
    if (!copy) return ZcError(ZC_E_NOMEMORY);
    ZcWaive(copy->CopyState(*this), "a copy short of memory has no outline to show");
    // CopyState hands over the state of the press in progress; the point has to begin its own
    // click without it.
    copy->state = 0;
    copy->feedbackShown = 0;
    copy->trackingFeedback = 0;
    // The chart takes hold of the copy before the click runs, so that the local reference can be
    // released afterwards.
    chart->SetPressedSelection(copy);
    const int32_t status = copy->OnClick();
    copy->Release();
    return status;
}

int32_t ZcChSeriesSelection::Paste(int32_t* done) {
    return ZcPastePointPicture(*this, part.series, -1, done);
}

// Gathers the handles of the whole series, as -1 stands for every point, and then those of its
// legend entry. A hidden series gives none.
void ZcChSeriesSelection::GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) {
    ZcChart* chart = GetChart();
    if (!chart || !part.Shown()) return;
    if (ZcChartPlotPainter* painter = ZcPlotPainterOf(*chart))
        painter->GetSeriesHandlePoints(driver, *chart, *part.series, -1, out);
    if (ZcChartLegend* legend = chart->GetLegend())
        legend->GetEntryHandlePoints(driver, *chart, *part.series, out);
}

void ZcChSeriesSelection::DrawHandles(ZcRenderDriverBase& driver) {
    ZcChart* chart = GetChart();
    // The outline is filled only while it is empty; one that already has points is drawn as it
    // stands.
    if (outline.Count() == 0 && chart) {
        ZcPointFList all;
        GetHandlePoints(driver, all);
        const ZcRect plot = GetBounds();
        ZcRect legend;
        if (ZcChartLegend* l = chart->GetLegend(); l && l->IsVisible()) {
            const ZcRectF& r = l->GetStoredLocation().rect;
            legend = ZcRect(chart->ChartToWindowPoint(r.p1), chart->ChartToWindowPoint(r.p2));
            // Converting to window units can swap the corners, and the tests below need them in
            // order.
            legend.Normalize();
        }
        for (uint32_t i = 0; i < all.Count(); ++i) {
            const ZcPoint p(all[i]);
            // Without a visible legend its rectangle stays empty, and the width test keeps it from
            // matching.
            if (plot.Contains(p) || (legend.p2.x > legend.p1.x && legend.Contains(p)))
                ZcWaive(outline.Append(all[i]), "a shape short of memory draws short");
        }
    }
    ZcChItemSelection::DrawHandles(driver);
}

int32_t ZcChSeriesSelection::GetPartId(int32_t* partCode, int32_t indices[4]) const {
    return ZcAnswerSeriesPart(ZcPartSeries, part, -1, partCode, indices);
}

int32_t ZcChSeriesSelection::ResolvePart() {
    return part.Resolve(*this, false);
}

int32_t ZcChSeriesSelection::GetEventIndices(int32_t words[4]) const {
    return part.EventWords(words, false);
}

// The series number is -1 while no series is known, so ResolvePart has to come first.
int32_t ZcChSeriesSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent, uint32_t chart) const {
    return bridge.UiChSeriesTabDlgMgr(parent, chart, part.Number(), subPart);
}

// The series' labels.

ZcChSeriesLabelSelection::ZcChSeriesLabelSelection(ZcChart* chart, int32_t series, int32_t)
    : ZcChBaseLabelSelection(ZcPartSeriesLabel) {
    part.MakeFor(*this, chart, series);
}

ZcObject* ZcChSeriesLabelSelection::Clone() const {
    auto* copy = new (std::nothrow) ZcChSeriesLabelSelection;
    if (!copy) return nullptr;
    CopyLabelInto(*copy);
    copy->part = part;
    return copy;
}

// `other` must be a selection of this same class, since the cast takes it for one.
int32_t ZcChSeriesLabelSelection::CompareLabelTo(const ZcChBaseLabelSelection& other) const {
    const auto& theirs = static_cast<const ZcChSeriesLabelSelection&>(other);
    if (const int32_t bySeries = part.Compare(theirs.part)) return bySeries;
    return ZcChartItemSelection::Compare(&other);
}

ZcPartSelection* ZcChSeriesLabelSelection::BindSeriesPart(const ZcSeriesPartBinding& binding) {
    part.Bind(*this, binding);
    return this;
}

int32_t ZcChSeriesLabelSelection::Paste(int32_t* done) {
    ZcSeries* series = part.series;
    if (!series) return ZcError(ZC_E_DEVICE);
    ZcSeriesLabel& label = series->SeriesLabel();
    // Runs inside the paste call, while the captured label and series are still in scope. The
    // backdrop is in place before the notices go out, so dependents that look at the label find
    // the new one.
    return ZcPasteLabelBackdrop(*this, label.GetBackdrop(), done, [&](ZcBackdrop* backdrop) {
        label.SetBackdrop(backdrop);
        label.Invalidate();
        label.NotifyDependents(0, 0);
        series->NotifyDependents(ZcSeriesChangeAppearance, 0);
        return ZC_OK;
    });
}

void ZcChSeriesLabelSelection::GetHandlePoints(ZcRenderDriverBase&, ZcPointFList& out) {
    CollectOutline(out);
}

// Takes the outline stored with the label block, which is why GetHandlePoints needs no driver. A
// hidden series adds nothing.
void ZcChSeriesLabelSelection::CollectOutline(ZcPointFList& out) {
    if (part.Shown())
        ZcWaive(out.AppendList(part.series->SeriesLabel().outline, 0, kZcTrue),
                "a shape short of memory draws short");
}

ZcSeriesLabel* ZcChSeriesLabelSelection::GetLabelBlock() {
    return part.series ? &part.series->SeriesLabel() : nullptr;
}

void ZcChSeriesLabelSelection::StoreOffset(const ZcPoint& twips) {
    if (part.series) part.series->SetLabelOffset(twips);
}

int32_t ZcChSeriesLabelSelection::GetPartId(int32_t* partCode, int32_t indices[4]) const {
    return ZcAnswerSeriesPart(ZcPartSeriesLabel, part, -1, partCode, indices);
}

int32_t ZcChSeriesLabelSelection::ResolvePart() {
    return part.Resolve(*this, false);
}

int32_t ZcChSeriesLabelSelection::GetEventIndices(int32_t words[4]) const {
    return part.EventWords(words, false);
}

int32_t ZcChSeriesLabelSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                                  uint32_t chart) const {
    return bridge.UiChSeriesLabelTabDlgMgr(parent, chart, part.Number(), subPart);
}
