// ZcChart: part selections by code, the Format commands and the format pop-up menu.
#include "model/chart/chart.h"
#include "model/chart/format_menu.h"
#include "model/parts/chart_item_selection.h"
#include "model/series/series.h"
#include "platform/mfc/wnd.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

// The indices tell apart parts that share a code. The selection made here is owned by this method
// until Select has run, and the status returned is that of Select.
int32_t ZcChart::SelectPart(int32_t code, int32_t first, int32_t second, int32_t third, int32_t fourth) {
    if (code < ZcPartChart || code >= ZcPartNone) return ZcError(ZC_E_NOMEMORY);
    const int32_t indices[4] = {first, second, third, fourth};
    ZcChartItemSelection* selection = ZcMakeChartPart(*this, code, indices);
    if (!selection) return ZcError(ZC_E_NOMEMORY);
    const int32_t status = selection->Select();
    // The window holds the only reference from here on.
    selection->Release();
    return status;
}

int32_t ZcChart::GetSelectedPart(int32_t* code, int32_t indices[4]) {
    // This pointer is borrowed from the window and must not be released. A selection of another
    // class is treated like having none.
    auto* current = dynamic_cast<ZcChartItemSelection*>(GetSelection());
    if (!current) return ZcError(ZC_E_NOTFOUND);
    return current->GetPartId(code, indices);
}

int32_t ZcChart::GetPartAt(const ZcPoint& point, int32_t* code, int32_t indices[4]) {
    // SelectionAt hands out a clone, so unlike in GetSelectedPart the result is released here.
    ZcChartItemSelection* found = SelectionAt(point);
    if (!found) return ZcError(ZC_E_NOTFOUND);
    const int32_t status = found->GetPartId(code, indices);
    found->Release();
    return status;
}

// The Format commands.

void ZcChart::ActivateSelection(ZcChartItemSelection* selection) {
    if (!selection) return;
    // Only a part that took the selection opens its dialog.
    if (selection->ResolvePart() == ZC_OK && selection->Select() == ZC_OK)
        ZcWaive(selection->OnActivate(), "the dialog answers the user itself");
    // The reference passed in is consumed whether or not the part could be selected, so callers
    // must not use the selection afterwards.
    selection->Release();
}

namespace {
// All indices are -1, which leaves them open for ResolvePart to settle before the part is
// selected. A part that could not be made arrives as null, which ActivateSelection accepts.
void FormatPart(ZcChart& chart, int32_t code) {
    const int32_t open[4] = {-1, -1, -1, -1};
    chart.ActivateSelection(ZcMakeChartPart(chart, code, open));
}
}  // namespace

void ZcChart::SelectChart() {
    FormatPart(*this, ZcPartChart);
}
void ZcChart::SelectTitle() {
    FormatPart(*this, ZcPartTitle);
}
void ZcChart::SelectFootnote() {
    FormatPart(*this, ZcPartFootnote);
}
void ZcChart::SelectLegend() {
    FormatPart(*this, ZcPartLegend);
}
void ZcChart::SelectPlot() {
    FormatPart(*this, ZcPartPlot);
}
void ZcChart::SelectSeries() {
    FormatPart(*this, ZcPartSeries);
}
void ZcChart::SelectSeriesLabels() {
    FormatPart(*this, ZcPartSeriesLabel);
}
void ZcChart::SelectDataPoint() {
    FormatPart(*this, ZcPartDataPoint);
}
void ZcChart::SelectPointLabel() {
    FormatPart(*this, ZcPartDataPointLabel);
}
void ZcChart::SelectAxis() {
    FormatPart(*this, ZcPartAxis);
}
void ZcChart::SelectAxisLabels() {
    FormatPart(*this, ZcPartAxisLabel);
}
void ZcChart::SelectAxisTitle() {
    FormatPart(*this, ZcPartAxisTitle);
}

// The format pop-up menu.

HWND ZcChart::GetCommandWindow() const {
    return commandWnd_ ? commandWnd_->GetSafeHwnd() : nullptr;
}

void ZcChart::TrackFormatMenu(const ZcPoint& point) {
    // Gathers the type of each drawable series in list order, taking the chart type into account,
    // for the menu to work with.
    std::vector<int32_t> types;
    ZcPosition at;
    for (ZcObject* o = drawableSeries_.GetHead(&at); o; o = drawableSeries_.GetNext(&at))
        types.push_back(static_cast<ZcSeries*>(o)->GetSeriesType(chartType_));
    ZcPoint where = point;
    // Either coordinate at -1 asks for the middle of the window.
    if (where.x == -1 || where.y == -1) where = ZcPoint(GetSize().x / 2, GetSize().y / 2);
    ZcShowFormatMenu(GetCommandWindow(), ClientToScreen(where), chartType_, types);
}
