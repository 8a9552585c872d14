/*
 * Keeps the legend's data and hands the work on its entries to a reference-counted painter, which
 * writes its counts, sizes and grid back into the legend's public fields. Place has the entries
 * measured before the section is placed, the grid is then laid out once for the room given, and
 * drawing uses what was stored. The flag gridLaidOut links these steps: measuring clears it and
 * laying out sets it. Without a painter the legend draws nothing and passes on no changes.
 */
#include "model/chart/chart_legend.h"

#include "framework/objects/archive.h"
#include "framework/objects/stored_level.h"
#include "model/chart/chart_legend_painter.h"
#include "model/parts/chart_item_selection.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartLegend, 1, &ZcMakeDefault<ZcChartLegend>, &ZcChartSection::ClassInfo)

ZcChartLegend::ZcChartLegend() = default;

ZcChartLegend::~ZcChartLegend() {
    ZcReleaseAndNull(painter_);
}

ZcObject* ZcChartLegend::NewInstance() const {
    return new (std::nothrow) ZcChartLegend;
}

ZcObject* ZcChartLegend::Clone() const {
    auto* copy = static_cast<ZcChartLegend*>(NewInstance());
    // A copy that fails partway is released, so the caller gets a complete clone or null. The
    // clone has no painter until SetPainter is called on it.
    if (copy && copy->CopyFrom(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

int32_t ZcChartLegend::ReadBody(ZcArchive& ar, int32_t) {
    // Must read in the order WriteBody writes. Each step runs only while the archive is healthy,
    // so the first error is the one returned.
    if (ar.IsHealthy()) ar >> font_;
    if (ar.IsHealthy()) layout_.Read(ar);
    return ar.IsHealthy() ? ZcReadLevel<ZcChartSection>(ar, *this) : ar.GetResult();
}

int32_t ZcChartLegend::WriteBody(ZcArchive& ar) {
    ar.WriteObject(&font_);
    if (ar.IsHealthy()) layout_.Write(ar);
    return ar.IsHealthy() ? ZcWriteLevel<ZcChartSection>(ar, *this) : ar.GetResult();
}

int32_t ZcChartLegend::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcChartLegend::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

void ZcChartLegend::Update(ZcObject* sender, int32_t code, ZcNoticeData) {
    if (painter_) NotifyDependents(painter_->MapChangeCode(sender, code), 0);
}

ZcChartItemSelection* ZcChartLegend::CreateSelection() {
    return ZcMakePartSelection(ZcPartLegend);
}

int32_t ZcChartLegend::SetToDefaults() {
    const int32_t status = ZcChartSection::SetToDefaults();
    if (status != ZC_OK) return status;
    Location().type = ZcLocationRight;
    Location().visible = 0;
    return ZC_OK;
}

void ZcChartLegend::DrawContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) {
    if (painter_) painter_->DrawEntries(driver, inner, chart, *this);
}

void ZcChartLegend::LayoutContents(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart) {
    if (!painter_) return;
    // The size is not needed here. If the grid is already laid out, Layout returns 0 and this call
    // changes nothing.
    ZcPointF scratch;
    ZcWaiveDrawing(
        painter_->Layout(driver, chart, *this, {inner.p2.x - inner.p1.x, inner.p2.y - inner.p1.y}, scratch));
}

int32_t ZcChartLegend::GetPreferredSize(ZcRenderDriverBase& driver, const ZcPointF& largest, ZcChart& chart,
                                        ZcPointF& size) {
    // A result of 0 means the grid was laid out earlier and size was not written, so it must not
    // be reported as a success.
    if (painter_ && painter_->Layout(driver, chart, *this, largest, size) != 0) return ZC_OK;
    return ZC_E_FACILITY;
}

int32_t ZcChartLegend::Place(ZcRenderDriverBase& driver, ZcRectF& area, ZcChart& chart) {
    // Has to come before the base placement: it clears gridLaidOut, without which Layout would
    // keep the old grid and sizes.
    if ((!gridLaidOut || !placed) && painter_) painter_->MeasureEntries(driver, chart, *this);
    return ZcChartSection::Place(driver, area, chart);
}

int32_t ZcChartLegend::CopyFrom(const ZcChartLegend& other) {
    // Not all or nothing: when the font copy fails, the section part has already been replaced,
    // while the counts and sizes are still the old ones.
    int32_t status = ZcChartSection::CopyFrom(other);
    if (status == ZC_OK) status = font_.CopyFrom(other.font_);
    if (status != ZC_OK) return status;
    gridLaidOut = other.gridLaidOut;
    layout_ = other.layout_;
    rowCount = other.rowCount;
    columnCount = other.columnCount;
    entryCount = other.entryCount;
    largestKey = other.largestKey;
    largestText = other.largestText;
    return ZC_OK;
}

void ZcChartLegend::GetEntryHandlePoints(ZcRenderDriverBase& driver, ZcChart& chart, const ZcSeries& series,
                                         ZcPointFList& out) {
    if (painter_) painter_->GetEntryHandlePoints(driver, chart, *this, series, out);
}

void ZcChartLegend::SetPainter(ZcChartLegendPainter* painter) {
    ZcReplaceRef(painter_, painter);
}
