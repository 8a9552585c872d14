// The chart's stored body: the grid, the sections, the series and the chart-wide settings, then the
// window level. A load that fails inside the body leaves a default chart over the data the chart had before.
#include <cmath>

#include "framework/data/data_grid.h"
#include "framework/objects/stored_level.h"
#include "graphics/geometry/store.h"
#include "model/axis/axis.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/chart/chart_text.h"
#include "model/link/ss_link.h"
#include "model/series/series.h"
#include "support/error.h"

namespace {

// Twips: about 170 m, far beyond any page or screen.
constexpr float kMaxStoredCoordinate = 1.0e7f;

// Settings that older schemas lack keep their value.
void ReadFlag16(ZcArchive& ar, int32_t& value, int32_t schema, int32_t since) {
    if (schema >= since) ZcReadField16(ar, value);
}

// A uint16 word read sign-extended; 0 for a schema that lacks it.
void ReadWord16(ZcArchive& ar, int32_t& value, int32_t schema, int32_t since) {
    if (schema < since) {
        value = 0;
        return;
    }
    uint16_t word = 0;
    const bool reached = ar.IsHealthy();
    ZcReadField16(ar, word);
    if (reached && ar.IsHealthy()) value = static_cast<int16_t>(word);
}

}  // namespace

int32_t ZcChart::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcChart::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcChart::WriteBody(ZcArchive& ar) {
    ar.WriteObject(grid_);
    ar.WriteInt16(seriesInRows);
    if (ar.IsHealthy()) bounds_.Write(ar);
    ar.WriteObject(&backdrop_);
    ar.WriteObject(footnote_);
    ar.WriteObject(legend_);
    ar.WriteObject(plot_);
    ar.WriteObject(&series_);
    ar.WriteObject(title_);
    ar.WriteObject(&list_);
    ar.WriteInt16(reservedWord);
    ar.Write4(rotationQuadrant_);
    ar.WriteObject(link_);
    for (int32_t flag :
         {allowDynamicRotation, allowUserChanges, repaint, allowSelections, allowSeriesSelection})
        ar.WriteInt16(flag);
    ar.WriteUInt16(static_cast<uint32_t>(chartType_));
    ar.WriteUInt16(static_cast<uint32_t>(textLengthType));
    ar.WriteUInt16(static_cast<uint32_t>(drawMode));
    if (ar.IsHealthy()) ZcWindow::Write(ar);
    return ar.GetResult();
}

void ZcChart::ReadFields(ZcArchive& ar, int32_t schema, int32_t& storedType) {
    if (ar.IsHealthy()) ar >> grid_;
    seriesInRows = 0;
    ReadFlag16(ar, seriesInRows, schema, 6);
    ZcRectF bounds = bounds_;
    if (ar.IsHealthy()) bounds.Read(ar);
    // A chart area beyond any page (or not finite) would overflow the window arithmetic: it is not taken.
    auto usable = [](float v) { return std::isfinite(v) && std::fabs(v) <= kMaxStoredCoordinate; };
    if (ar.IsHealthy() && usable(bounds.p1.x) && usable(bounds.p1.y) && usable(bounds.p2.x) &&
        usable(bounds.p2.y))
        bounds_ = bounds;
    if (ar.IsHealthy()) ar >> backdrop_;
    if (ar.IsHealthy()) ar >> footnote_;
    if (ar.IsHealthy()) ar >> legend_;
    if (ar.IsHealthy()) ar >> plot_;
    if (ar.IsHealthy()) ar >> series_;
    // Every slot of the series array must hold a series: the chart reads them as such, even while it
    // makes the default chart after a failure.
    for (int32_t i = 0; i < series_.GetSize(); ++i) {
        const ZcObject* o = series_.GetAtIndex(i);
        if (o && !o->IsKindOf(&ZcSeries::ClassInfo)) {
            ar.SetError(ZcError(ZC_E_WRONGCLASS));
            series_.RemoveAll();
        }
    }
    if (ar.IsHealthy()) ar >> title_;
    if (ar.IsHealthy()) ar >> list_;
    ZcReadField16(ar, reservedWord);
    float quadrant = rotationQuadrant_;
    ZcReadField(ar, quadrant);
    if (std::isfinite(quadrant)) rotationQuadrant_ = quadrant;
    if (ar.IsHealthy()) ar >> link_;
    ReadFlag16(ar, allowDynamicRotation, schema, 4);
    ReadFlag16(ar, allowUserChanges, schema, 4);
    ReadFlag16(ar, repaint, schema, 4);
    ReadFlag16(ar, allowSelections, schema, 5);
    ReadFlag16(ar, allowSeriesSelection, schema, 5);
    uint16_t type = 0;
    const bool reached = ar.IsHealthy();
    ZcReadField16(ar, type);
    if (reached && ar.IsHealthy()) storedType = type;
    ReadWord16(ar, textLengthType, schema, 2);
    ReadWord16(ar, drawMode, schema, 3);
}

int32_t ZcChart::ReadBody(ZcArchive& ar, int32_t schema) {
    ZcDataGrid* kept = grid_;
    if (kept) kept->AddRef();
    const int32_t typeBefore = chartType_;
    ReleaseParts();
    int32_t storedType = -1;
    ReadFields(ar, schema, storedType);
    layoutValid = positionsValid = 0;
    const int32_t made = CreateSections();
    if (made != ZC_OK) ar.SetError(made);
    if (ar.IsHealthy()) {
        if (grid_) ZcWaive(Attach(grid_), "a link short of memory misses change notices only");
        for (int32_t i = 0; i < series_.GetSize(); ++i) {
            if (ZcSeries* s = GetSeries(i)) {
                ZcWaive(plot_->Attach(s), "a link short of memory misses change notices only");
                ZcWaive(legend_->Attach(s), "a link short of memory misses change notices only");
            }
        }
        ZcWindow::Read(ar);
    }
    // A stored link that cannot be connected here (no spreadsheet library) stays stored, unconnected, and
    // is written back as read: the chart keeps what it read and the load answers the link's error.
    int32_t linked = ZC_OK;
    if (ar.IsHealthy()) linked = ConnectSsLink();
    if (ar.IsHealthy()) {
        // A type outside the table keeps the former type, whose painter goes in, so that type and painter
        // agree and setting a type repairs the chart.
        // Installing a painter with no former one gives the axes its default percent basis; a loaded
        // chart keeps the bases it stored.
        int32_t bases[ZcChartPlot::kAxisCount] = {};
        for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id)
            if (const ZcAxis* axis = plot_->GetAxis(id)) bases[id] = axis->GetPercentBasis();
        CreatePlotPainter(storedType >= 0 && storedType < ZcChartTypeCount ? storedType : typeBefore);
        for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id)
            if (ZcAxis* axis = plot_->GetAxis(id)) axis->SetPercentBasis(bases[id]);
    } else {
        // The archive's maps hold members of the parts read (read in place): they go before the parts.
        ar.ClearMaps();
        RecoverFromLoad(kept);
    }
    if (kept) kept->Release();
    const int32_t result = ar.GetResult();
    return result != ZC_OK ? result : linked;
}

void ZcChart::RecoverFromLoad(ZcDataGrid* kept) {
    ReleaseParts();
    chartType_ = ZcChartTypeCount;
    if (CreateSections() == ZC_OK) {
        SetDataGrid(kept);
        ZcWaive(SetToDefaults(), "a chart short of memory keeps the defaults it could take");
    }
    ZcWaive(Layout(), "the window lays the chart out again when it next paints");
}

int32_t ZcChart::Load(ZcArchive& ar) {
    // A root that fails before its body is reached (header, class, schema, reference) leaves the chart as
    // it was; a failure inside the body gives the default chart (ReadBody).
    ReadRoot(ar);
    return ar.GetResult();
}
