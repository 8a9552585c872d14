/*
 * Lets the plot be picked, framed, dragged and turned. OnClick selects first and then chooses: a
 * plain press starts the ordinary tracking, a Control press gives the mouse to the rotate manager
 * with this object as its target. During the turn the manager calls back to draw and erase trial
 * views, and ApplyRotation stores the final view and gives the mouse back. Start angle and offset
 * are split in OnClick and joined again only when a view is drawn or applied.
 */
#include <cmath>

#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/render_driver.h"
#include "interaction/mouse/chart_select_manager.h"
#include "interaction/selections/plot_selection_p.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/libraries/chart_ui_dll.h"
#include "model/plot/plot_painter.h"
#include "painters/base/chart_plot_painter.h"
#include "zcchart/zc_status.h"
#include "zcwin/user.h"

ZC_IMPLEMENT_CLASS(ZcChPlotSelection, 1, ZcMakeDefault<ZcChPlotSelection>, &ZcChSectionSelection::ClassInfo)

namespace {
// Chart types whose rotation stays within a quarter turn: the 3D horizontal bar and the 3D gantt.
constexpr int32_t kHorizontalBar3D = 10;
constexpr int32_t kGantt3D = 22;
constexpr int32_t kOrthogonalProjection = 1;
}  // namespace

ZcChartPlot* ZcChPlotSelection::GetPlot() const {
    return dynamic_cast<ZcChartPlot*>(GetPartObject());
}

// A true result also proves that there is a chart, which GetHandleCursor relies on when it
// dereferences GetChart().
bool ZcChPlotSelection::CanRotate() const {
    ZcChart* chart = GetChart();
    ZcChartPlot* plot = GetPlot();
    return chart && chart->allowDynamicRotation && plot && plot->GetPainter() && plot->GetPainter()->Is3D();
}

ZcCursor* ZcChPlotSelection::GetHandleCursor() {
    if ((keyFlags & MK_CONTROL) && CanRotate()) return GetChart()->GetRotationCursor();
    return ZcChSectionSelection::GetHandleCursor();
}

void ZcChPlotSelection::GetHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out) {
    ZcChartPlot* plot = GetPlot();
    if (subPart != kPlotAreaPage || !plot) {
        ZcChSectionSelection::GetHandlePoints(driver, out);
        return;
    }
    // A press on the plot area: the painter's points of it (none without a painter).
    if (auto* painter = dynamic_cast<ZcChartPlotPainter*>(plot->GetPainter()))
        painter->GetPlotAreaHandlePoints(driver, *plot, out);
}

void ZcChPlotSelection::DrawPart(ZcRenderDriverBase& driver) {
    if (ZcChart* chart = GetChart()) chart->PrepareDriver(driver);
}

ZcChartItemSelection* ZcChPlotSelection::GetFramingSelection() {
    ZcChart* chart = GetChart();
    ZcChartPlot* plot = GetPlot();
    if (!chart || !plot) return nullptr;
    const ZcRectF& r = plot->GetStoredLocation().rect;
    // The corners are mapped one at a time and may come out in swapped order, so Normalize has to
    // follow before the rectangle is used as a box.
    currentRect = ZcRect(chart->ChartToWindowPoint(r.p1), chart->ChartToWindowPoint(r.p2));
    currentRect.Normalize();
    return static_cast<ZcChartItemSelection*>(Clone());
}

int32_t ZcChPlotSelection::OnClick() {
    if (const int32_t status = ZcChItemSelection::OnClick(); status != ZC_OK) return status;
    ZcChart* chart = GetChart();
    ZcChartPlot* plot = GetPlot();
    if (!chart || !plot) return ZC_OK;
    if (!(keyFlags & MK_CONTROL)) return chart->allowUserChanges ? BeginTracking() : ZC_OK;
    // With Control held on a chart that does not allow rotation the press only selects; it does
    // not fall back to a move.
    if (!chart->allowDynamicRotation) return ZC_OK;
    ZcChRotateManager* rotator = ZcTheChRotateManager();
    if (const int32_t status = chart->SetMouseManager(rotator); status != ZC_OK) return status;
    // The manager works in whole degrees, so the fraction travels in offset, and start + offset
    // equals the chart's rotation. With both rotations at 40.6, start is 40 and offset 0.6; a turn
    // to 55 is applied as 55.6.
    const auto start = static_cast<int32_t>(std::trunc(plot->View().rotation));
    const float offset = chart->GetRotation() - static_cast<float>(start);
    const auto elevation = static_cast<int32_t>(std::trunc(chart->GetElevation()));
    // A max of -1 leaves the full turn open. In the plot test, a drag of 100 across a box 400 wide
    // from 40 degrees gives 40 + 360 * 100 / 400 = 130; with the limit and invert set it gives 40
    // - 22 = 18. The projection is tested first, so a 3D horizontal bar in that projection is
    // inverted too.
    int32_t max = -1, invert = 0;
    if (chart->GetProjection() == kOrthogonalProjection) {
        max = kLimitedTurn;
        invert = -1;
    } else if (chart->GetChartType() == kHorizontalBar3D || chart->GetChartType() == kGantt3D) {
        max = kLimitedTurn;
    }
    rotator->Begin(*this, *this, start, offset, elevation, 0, max, invert);
    return ZC_OK;
}

void ZcChPlotSelection::DrawRotationFeedback(float rotation, float elevation, float offset) {
    ZcChartPlot* plot = GetPlot();
    if (!plot || !plot->GetPainter()) return;
    WithDrivers(true, [&](ZcDsGdi2& display, ZcRenderDriver& render) {
        plot->GetPainter()->DrawRotateFeedbackAt(*plot, display, render, rotation, elevation, offset);
    });
}

// Drawing the trial view a second time removes it, so each DrawRotationFeedback needs exactly one
// matching erase. Only the offset is passed; the painter has to know the angles it drew last.
void ZcChPlotSelection::EraseRotationFeedback(float offset) {
    ZcChartPlot* plot = GetPlot();
    if (!plot || !plot->GetPainter()) return;
    WithDrivers(true, [&](ZcDsGdi2& display, ZcRenderDriver& render) {
        plot->GetPainter()->DrawRotateFeedback(*plot, display, render, offset);
    });
}

// The offset comes before the elevation here but after it in DrawRotationFeedback. All three are
// floats, so swapped arguments would still compile.
void ZcChPlotSelection::ApplyRotation(float rotation, float offset, float elevation) {
    ZcChart* chart = GetChart();
    ZcChartPlot* plot = GetPlot();
    ZcPlotPainter* painter = plot ? plot->GetPainter() : nullptr;
    if (auto* drawn = dynamic_cast<ZcChartPlotPainter*>(painter)) {
        drawn->ApplyView(*chart, rotation + offset, elevation);
    } else if (chart && painter && painter->Is3D()) {
        // A painter of its own kind: the 3D view as a 3D painter applies it; a 2D plot keeps its view.
        chart->SetRotation(rotation + offset);
        chart->SetElevation(elevation);
    }
    // Stands outside the branches so that the mouse goes back to selecting even when the plot has
    // no painter to apply the view.
    ReturnMouseToSelecting();
}

int32_t ZcChPlotSelection::CallDialogEntry(const ChartUiDLL& bridge, HWND parent, uint32_t chart) const {
    return bridge.UiChPlotTabDlgMgr(parent, chart, subPart);
}
