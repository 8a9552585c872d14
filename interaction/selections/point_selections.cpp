/*
 * Implements the selections of a single data point and of its label. Both keep the series and
 * point in `part`, filled by the constructor or by BindSeriesPart after a pick, and the drawing,
 * dragging, pasting and dialog calls read it from there. A pick that hit the series but no
 * particular point leaves the point open, and UpdateBounds then looks for the nearest one. A drag
 * of a point goes to the plot's painter, while a drag of a label uses the base label selection,
 * which calls the outline, block and store methods given here.
 */
#include "interaction/selections/point_selections.h"

#include "graphics/render/pick_render_driver.h"
#include "graphics/render/render_driver.h"
#include "interaction/mouse/chart_select_manager.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/data/chart_data_source.h"
#include "model/libraries/chart_ui_dll.h"
#include "model/series/series.h"
#include "painters/base/chart_plot_painter.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/user.h"

ZC_IMPLEMENT_CLASS(ZcChDataPointSelection, 1, ZcMakeDefault<ZcChDataPointSelection>,
                   &ZcChItemSelection::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChDataPointLabelSelection, 1, ZcMakeDefault<ZcChDataPointLabelSelection>,
                   &ZcChBaseLabelSelection::ClassInfo)

namespace {

// Compares instead of subtracting, because a difference of two far-apart values can overflow.
int32_t ByPoint(int32_t a, int32_t b) {
    return a == b ? 0 : (a < b ? -1 : 1);
}

// The point whose own handles come nearest to `at`: the point's index in the series, which differs from
// the place of its handles in the whole series' list where values are missing; -1 for none.
int32_t NearestPoint(ZcChartPlotPainter& painter, ZcRenderDriverBase& driver, ZcChart& chart,
                     ZcSeries& series, const ZcPointF& at) {
    const ZcChartDataSource* source = chart.GetDataSource();
    const int32_t points = source ? source->GetPointCount() : 0;
    int32_t best = -1;
    float bestDistance = 0.0f;
    ZcPointFList handles;
    // Asks for one point's handles at a time, so n is the true index. If point 1 has no value, the
    // second handle of the whole series belongs to point 2, and this loop answers 2.
    for (int32_t n = 0; n < points; ++n) {
        // Without this, handles of earlier points would be measured again and credited to the
        // current one.
        handles.RemoveAll();
        painter.GetSeriesHandlePoints(driver, chart, series, n, handles);
        for (uint32_t i = 0; i < handles.Count(); ++i) {
            const float dx = handles[i].x - at.x, dy = handles[i].y - at.y;
            // The squared distance orders the handles as the real one would, without a root: (3,
            // 4) gives 25 and beats (0, 6) with 36.
            const float distance = dx * dx + dy * dy;
            // best < 0 lets the first handle in whatever its distance; the strict comparison keeps
            // the lower index on a tie.
            if (best < 0 || distance < bestDistance) {
                best = n;
                bestDistance = distance;
            }
        }
    }
    return best;
}

}  // namespace

// The data point.

ZcChDataPointSelection::ZcChDataPointSelection(ZcChart* chart, int32_t series, int32_t point)
    : ZcChItemSelection(ZcPartDataPoint) {
    part.MakeFor(*this, chart, series);
    part.point = point;
}

// CopyInto takes an item selection and knows nothing of `part`, so it is copied here.
ZcObject* ZcChDataPointSelection::Clone() const {
    auto* copy = new (std::nothrow) ZcChDataPointSelection;
    if (!copy) return nullptr;
    CopyInto(*copy);
    copy->part = part;
    return copy;
}

int32_t ZcChDataPointSelection::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // The cast below is valid only once the classes have compared equal, so this test must stay
    // ahead of it. A null other sorts first.
    if (const int32_t byClass = GetClass()->Compare(other->GetClass())) return byClass;
    const auto& theirs = static_cast<const ZcChDataPointSelection&>(*other);
    if (const int32_t bySeries = part.Compare(theirs.part)) return bySeries;
    if (const int32_t byPart = ZcChartItemSelection::Compare(other)) return byPart;
    return ByPoint(part.point, theirs.part.point);
}

ZcPartSelection* ZcChDataPointSelection::BindSeriesPart(const ZcSeriesPartBinding& binding) {
    part.Bind(*this, binding);
    partWord = 0;
    // The search waits for UpdateBounds, which can attach the drivers it needs. The flag is set
    // anew on each bind, so an earlier pick leaves no search behind.
    findNearest_ = binding.point < 0;
    return this;
}

void ZcChDataPointSelection::UpdateBounds() {
    ZcChItemSelection::UpdateBounds();
    if (!findNearest_) return;
    // Cleared before the checks, so one bind leads to one attempt at most; if the search cannot
    // run, the point stays open.
    findNearest_ = false;
    ZcChart* chart = GetChart();
    ZcChartPlotPainter* painter = chart ? ZcPlotPainterOf(*chart) : nullptr;
    ZcPickRenderDriver* pick = chart ? chart->GetPickDriver() : nullptr;
    // AttachDrivers stands last so that the earlier exits have nothing to detach. Once it
    // succeeds, control must reach DetachDrivers below.
    if (!painter || !pick || !part.series || chart->AttachDrivers() != ZC_OK) return;
    if (ZcRenderDriver* render = chart->GetRenderDriver()) {
        chart->GetPlot()->PrepareDriver(*render);
        part.point = NearestPoint(*painter, *render, *chart, *part.series,
                                  pick->GetPickDriver().GetPickPoint().ToPointF());
    }
    chart->DetachDrivers();
}

int32_t ZcChDataPointSelection::OnClick() {
    const int32_t status = ZcChItemSelection::OnClick();
    if (status != ZC_OK) return status;
    ZcChart* chart = GetChart();
    ZcChartPlot* plot = chart ? chart->GetPlot() : nullptr;
    // A press may be acted on only after the double-click time, when the button can already be up.
    // The high bit of GetKeyState tells whether it is still down; without this test a drag could
    // start with no button held.
    if (chart && chart->allowUserChanges && plot && plot->AllowsPointDrag() &&
        (GetKeyState(VK_LBUTTON) & 0x8000))
        return BeginTracking();
    return ZC_OK;
}

int32_t ZcChDataPointSelection::Paste(int32_t* done) {
    return ZcPastePointPicture(*this, part.series, part.point, done);
}

void ZcChDataPointSelection::DrawMoveFeedback(const ZcRect&, const ZcPoint& offset) {
    ZcChart* chart = GetChart();
    ZcChartPlotPainter* painter = chart ? ZcPlotPainterOf(*chart) : nullptr;
    if (!painter || !part.series) return;
    const ZcPointF twips = DeviceToTwips(offset);
    // The painter decides whether it can show the drag. Feedback is marked as present only if
    // something was drawn, and shown stays 0 if the drawing never runs.
    int32_t shown = 0;
    WithDrivers(false, [&](ZcDsGdi2&, ZcRenderDriver& render) {
        shown = painter->DrawPointFeedback(*chart->GetPlot(), render, *part.series, part.point, twips);
    });
    if (shown) trackingFeedback = -1;
}

void ZcChDataPointSelection::EndMove() {
    ZcChart* chart = GetChart();
    const ZcPoint offset = currentPoint - pressPoint;
    ZcChartPlotPainter* painter = chart ? ZcPlotPainterOf(*chart) : nullptr;
    // One moved axis is enough: a press at (120, 80) released at (120, 65) gives (0, -15) and is
    // applied. A press without movement leaves the data alone.
    if (painter && part.series && (offset.x != 0 || offset.y != 0))
        ZcWaive(painter->ApplyPointDrag(*chart->GetPlot(), *part.series, part.point, DeviceToTwips(offset)),
                "a drag that does not take leaves the point where it was");
    ReturnMouseToSelecting();
    outline.RemoveAll();
}

void ZcChDataPointSelection::GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) {
    ZcChart* chart = GetChart();
    ZcChartPlotPainter* painter = chart ? ZcPlotPainterOf(*chart) : nullptr;
    // part.series is dereferenced on the strength of Shown() alone, so Shown() must be false
    // whenever there is no series.
    if (painter && part.Shown())
        painter->GetSeriesHandlePoints(driver, *chart, *part.series, part.point, out);
}

int32_t ZcChDataPointSelection::GetPartId(int32_t* partCode, int32_t indices[4]) const {
    return ZcAnswerSeriesPart(ZcPartDataPoint, part, part.point, partCode, indices);
}

int32_t ZcChDataPointSelection::ResolvePart() {
    return part.Resolve(*this, true);
}

int32_t ZcChDataPointSelection::GetEventIndices(int32_t words[4]) const {
    return part.EventWords(words, true);
}

int32_t ZcChDataPointSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent, uint32_t chart) const {
    return bridge.UiChDataPointTabDlgMgr(parent, chart, part.Number(), part.point, subPart);
}

// The point's label.

ZcChDataPointLabelSelection::ZcChDataPointLabelSelection(ZcChart* chart, int32_t series, int32_t point)
    : ZcChBaseLabelSelection(ZcPartDataPointLabel) {
    part.MakeFor(*this, chart, series);
    part.point = point;
}

ZcObject* ZcChDataPointLabelSelection::Clone() const {
    auto* copy = new (std::nothrow) ZcChDataPointLabelSelection;
    if (!copy) return nullptr;
    CopyLabelInto(*copy);
    copy->part = part;
    // The flag and the view belong together: the view counts only while the flag is set, so both
    // are copied.
    copy->labelViewSet = labelViewSet;
    copy->labelView = labelView;
    return copy;
}

// Compare of the base label selection has already matched the classes, which makes the cast valid.
// The call to ZcChartItemSelection::Compare is qualified on purpose: the virtual Compare would
// come back here and recurse without end.
int32_t ZcChDataPointLabelSelection::CompareLabelTo(const ZcChBaseLabelSelection& other) const {
    const auto& theirs = static_cast<const ZcChDataPointLabelSelection&>(other);
    if (const int32_t bySeries = part.Compare(theirs.part)) return bySeries;
    if (const int32_t byPart = ZcChartItemSelection::Compare(&other)) return byPart;
    return ByPoint(part.point, theirs.part.point);
}

ZcPartSelection* ZcChDataPointLabelSelection::BindSeriesPart(const ZcSeriesPartBinding& binding) {
    part.Bind(*this, binding);
    labelViewSet = binding.hasView;
    // Resets the view when the binding has none, so that one from an earlier pick does not linger.
    // No nearest point is sought for a label; an open point stays negative, and the outline and
    // block methods test for it.
    labelView = binding.hasView ? binding.view : ZcTransform3D();
    return this;
}

int32_t ZcChDataPointLabelSelection::Paste(int32_t* done) {
    ZcSeries* series = part.series;
    if (!series) return ZcError(ZC_E_DEVICE);
    const int32_t point = part.point;
    // The lambda holds the locals series and point by reference, so it may be called only while
    // this method is running.
    return ZcPasteLabelBackdrop(*this, series->GetPointLabelBackdrop(point), done, [&](ZcBackdrop* backdrop) {
        return series->SetPointLabelBackdrop(point, backdrop);
    });
}

// The handles are the same outline points that a drag moves, so the two cannot drift apart.
void ZcChDataPointLabelSelection::GetHandlePoints(ZcRenderDriverBase&, ZcPointFList& out) {
    CollectOutline(out);
}

void ZcChDataPointLabelSelection::CollectOutline(ZcPointFList& out) {
    if (part.Shown() && part.point >= 0) part.series->AddPointLabelOutlines(part.point, out);
}

// Null for an open point keeps the base class from storing an offset, which is why StoreOffset
// checks only the series.
ZcSeriesLabel* ZcChDataPointLabelSelection::GetLabelBlock() {
    return part.series && part.point >= 0 ? &part.series->GetPointLabel(part.point) : nullptr;
}

void ZcChDataPointLabelSelection::StoreOffset(const ZcPoint& twips) {
    if (part.series)
        ZcWaive(part.series->SetPointLabelOffset(part.point, twips.x, twips.y),
                "a label that cannot move stays where it was");
}

// Uses the same helper and point as the data point's selection, so a label and its point report
// the same indices and differ in the part code.
int32_t ZcChDataPointLabelSelection::GetPartId(int32_t* partCode, int32_t indices[4]) const {
    return ZcAnswerSeriesPart(ZcPartDataPointLabel, part, part.point, partCode, indices);
}

int32_t ZcChDataPointLabelSelection::ResolvePart() {
    return part.Resolve(*this, true);
}

int32_t ZcChDataPointLabelSelection::GetEventIndices(int32_t words[4]) const {
    return part.EventWords(words, true);
}

int32_t ZcChDataPointLabelSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent,
                                                     uint32_t chart) const {
    return bridge.UiChDataPointLabelTabDlgMgr(parent, chart, part.Number(), part.point, subPart);
}
