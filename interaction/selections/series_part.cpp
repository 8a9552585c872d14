/*
 * Carries the steps that the selections of series, points and labels share, working on a plain
 * record of data source, series and point index. The record is filled by MakeFor from an index, by
 * Bind from a mouse pick or by Resolve from a dialog; Compare, EventWords and ZcAnswerSeriesPart
 * then read it. Its pointers hold no reference, so a selection has to be dropped before its series
 * goes. The two paste functions fetch from the clipboard through the selection's window and answer
 * a status.
 */
#include "interaction/selections/series_part.h"

#include <new>

#include "graphics/decorations/backdrop.h"
#include "graphics/pictures/pict.h"
#include "graphics/pictures/picture.h"
#include "interaction/selections/item_selection.h"
#include "interaction/selections/section_selections_p.h"
#include "interaction/selections/selected_part_p.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/libraries/chart_ui_dll.h"
#include "model/series/series.h"
#include "model/series/series_pick.h"
#include "painters/base/chart_plot_painter.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

template <class T>
int32_t ByAddress(const T* a, const T* b) {
    if (a == b) return 0;
    return a < b ? -1 : 1;
}

}  // namespace

int32_t ZcChSeriesPart::Number() const {
    return series ? series->GetNumber() : -1;
}

// `point` takes no part: two points of one series compare equal here, so a caller that tells
// points apart must compare them itself.
int32_t ZcChSeriesPart::Compare(const ZcChSeriesPart& other) const {
    if (const int32_t bySource = ByAddress(source, other.source)) return bySource;
    return ByAddress(series, other.series);
}

void ZcChSeriesPart::Lookup(ZcChart& chart, int32_t seriesIndex) {
    source = chart.GetDataSource();
    series = chart.GetSeries(seriesIndex);
}

// Without a chart the record keeps its defaults: no source, no series, point -1. An index with no
// series still sets the owner, which is what lets Resolve ask for the series later.
void ZcChSeriesPart::MakeFor(ZcChItemSelection& selection, ZcChart* chart, int32_t seriesIndex) {
    if (!chart) return;
    selection.SetOwner(chart);
    selection.SetPartObject(chart->GetPlot());
    Lookup(*chart, seriesIndex);
}

bool ZcChSeriesPart::Shown() const {
    return series && !series->hidden;
}

// Source, series and point are overwritten even when the selection has no chart; the source is
// then null and the part object stays as it was.
void ZcChSeriesPart::Bind(ZcChItemSelection& selection, const ZcSeriesPartBinding& binding) {
    ZcChart* chart = selection.GetChart();
    source = chart ? chart->GetDataSource() : nullptr;
    series = binding.series;
    point = binding.point;
    if (chart) selection.SetPartObject(chart->GetPlot());
    selection.subPart = binding.page;
}

int32_t ZcChSeriesPart::EventWords(int32_t words[4], bool withPoint) const {
    words[0] = Number();
    if (!withPoint) return 1;
    words[1] = point;
    return 2;
}

int32_t ZcChSeriesPart::Resolve(ZcChItemSelection& selection, bool askPoint) {
    ZcChart* owner = selection.GetChart();
    if (!owner) return ZcError(ZC_E_STATE);
    ZcChart& chart = *owner;
    // Done before the early return, so that a record whose series is known still gets the source
    // that Compare looks at first.
    if (!source) source = chart.GetDataSource();
    if (series) return ZC_OK;
    const ZcChSelectedPartRef selected = ZcChSelectedPartRef::ForPoint(chart);
    ChartUiDLL* bridge = ChartUiDLL::AcquireShared();
    if (!bridge) return ZcError(ZC_E_FACILITY);
    bridge->FillBuiltIns();
    int32_t number = selected.index[0];
    const auto handle = static_cast<uint32_t>(chart.GetHandle());
    int32_t status = ZC_OK;
    if (askPoint) {
        // The point takes its preset before the dialog runs, while the series is stored only after
        // success. A cancelled dialog therefore leaves `series` null, and the next call asks
        // again.
        point = selected.index[1];
        status = bridge->UiDoCSelectDataPointDlg(chart.GetHwnd(), handle, &number, &point);
    } else {
        status = bridge->UiDoCSelectSeriesDlg(chart.GetHwnd(), handle, &number);
    }
    bridge->Release();
    if (status != ZC_OK) return status;
    series = chart.GetSeries(number);
    return ZC_OK;
}

int32_t ZcAnswerSeriesPart(int32_t code, const ZcChSeriesPart& part, int32_t point, int32_t* partCode,
                           int32_t indices[4]) {
    if (partCode) *partCode = code;
    if (indices) {
        indices[0] = part.Number();
        indices[1] = point;
        indices[2] = indices[3] = -1;
    }
    return ZC_OK;
}

ZcChartPlotPainter* ZcPlotPainterOf(ZcChart& chart) {
    ZcChartPlot* plot = chart.GetPlot();
    return plot ? dynamic_cast<ZcChartPlotPainter*>(plot->GetPainter()) : nullptr;
}

int32_t ZcPasteLabelBackdrop(ZcChItemSelection& selection, const ZcBackdrop* current, int32_t* done,
                             const std::function<int32_t(ZcBackdrop*)>& install) {
    ZcWindow* window = selection.GetOwner();
    if (!window) return ZcError(ZC_E_DEVICE);
    auto* made = new (std::nothrow) ZcBackdrop;
    if (!made) return ZcError(ZC_E_NOMEMORY);
    ZcBackdrop base;
    if (current) base = *current;
    int32_t installed = ZC_OK;
    const int32_t status = ZcPasteIntoBackdrop(*window, base, nullptr, [&](const ZcBackdrop& filled) {
        *made = filled;
        installed = install(made);
    });
    // Gives up the reference that came with `new`, so `install` must have taken its own if the
    // backdrop is to live on.
    made->Release();
    if (status != ZC_OK) return status;
    if (installed == ZC_OK && done) *done = -1;
    return installed;
}

int32_t ZcPastePointPicture(ZcChItemSelection& selection, ZcSeries* series, int32_t point, int32_t* done) {
    ZcWindow* window = selection.GetOwner();
    if (!window || !series) return ZcError(ZC_E_DEVICE);
    ZcPict* pict = nullptr;
    if (const int32_t status = window->PasteFromClipboard(&pict); status != ZC_OK) return status;
    auto* holder = new (std::nothrow) ZcPicture;
    if (!holder) {
        pict->Release();
        return ZcError(ZC_E_NOMEMORY);
    }
    holder->SetPict(nullptr, -1, pict);
    // The holder has the picture by now; this drops the reference that the clipboard call handed
    // over.
    pict->Release();
    const int32_t status = series->SetPointPicture(point, holder);
    holder->Release();
    if (status == ZC_OK && done) *done = -1;
    return status;
}
