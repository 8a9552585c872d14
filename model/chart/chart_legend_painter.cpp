/*
 * Turns the chart's series into legend entries and does the arithmetic from counting to drawing.
 * MeasureEntries counts the series that are not hidden and stores the largest key and text sizes
 * in the legend, Layout turns them into rows and columns, and DrawEntries rebuilds the grid from
 * those stored values to place each entry. The steps must run in that order. The painter's own
 * state is just the walk, which lasts for one pass over the entries.
 */
#include "model/chart/chart_legend_painter.h"

#include "graphics/render/render_driver_base.h"
#include "graphics/render/view3d.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/legend_grid.h"
#include "model/chart/plot_method_views.h"
#include "model/parts/chart_item_selection.h"
#include "model/series/series.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartLegendPainter, 1, &ZcMakeDefault<ZcChartLegendPainter>, &ZcObject::ClassInfo)

namespace {

// The legend codes a series change becomes: appearance redraws, names lay out again, the rest is quiet.
constexpr int32_t kRedraw = 8;
constexpr int32_t kRelayout = 41;
constexpr int32_t kQuiet = 64;
constexpr int32_t kPickLegendText = 1543;

// The cast is unchecked, so the collection may hold nothing but series. An empty slot comes back
// as null, which the loops skip.
ZcSeries* SeriesAt(const ZcArray& all, int32_t i) {
    return static_cast<ZcSeries*>(all.GetAtIndex(i));
}

// The listed (not hidden) series among the first `end` of the collection.
uint32_t ListedBefore(const ZcArray& all, int32_t end) {
    // With the collection's size as `end` this is the number of entries; with the place of a
    // listed series it is that series' entry index. If series 0 is hidden, the count before place
    // 2 is 1.
    uint32_t listed = 0;
    for (int32_t i = 0; i < end; ++i) {
        const ZcSeries* series = SeriesAt(all, i);
        if (series && !series->hidden) ++listed;
    }
    return listed;
}

float Larger(float a, float b) {
    return a > b ? a : b;
}

}  // namespace

ZcLegendGrid ZcChartLegendPainter::GridOf(const ZcChartLegend& legend) {
    ZcLegendGrid grid;
    grid.keyWidth = legend.largestKey.x;
    grid.textWidth = legend.largestText.x;
    // The key height serves for the whole row, because MeasureEntries gives key and text the same
    // height.
    grid.rowHeight = legend.largestKey.y;
    grid.spacing = static_cast<float>(legend.spacing);
    grid.rows = legend.rowCount;
    grid.columns = legend.columnCount;
    return grid;
}

ZcObject* ZcChartLegendPainter::NewInstance() const {
    return new (std::nothrow) ZcChartLegendPainter;
}

ZcSeries* ZcChartLegendPainter::GetEntrySeries(const ZcChart& chart, uint32_t entry) {
    ZcArray& all = const_cast<ZcChart&>(chart).Series();
    uint32_t listed = 0;
    for (int32_t i = 0; i < all.GetSize(); ++i) {
        auto* series = SeriesAt(all, i);
        // The order of the tests matters: `listed` may advance only for a series that is shown.
        // With series 1 hidden, entry 1 passes over it and finds series 2.
        if (series && !series->hidden && listed++ == entry) return series;
    }
    return nullptr;
}

// Opens a walk for one pass and clears it at the end, so the painter keeps no pointer to the chart
// and a later pass cannot start from an old place.
class ZcChartLegendPainter::WalkScope {
  public:
    WalkScope(ZcChartLegendPainter& painter, const ZcChart& chart) : painter_(painter) {
        painter_.walk_ = {&chart, 0, -1};
    }
    ~WalkScope() { painter_.walk_ = {}; }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;

  private:
    ZcChartLegendPainter& painter_;
};

ZcSeries* ZcChartLegendPainter::EntrySeries(const ZcChart& chart, uint32_t entry) {
    // Outside a walk, for another chart or for an entry out of turn, the search starts from the
    // beginning and leaves the walk as it was.
    if (walk_.chart != &chart || entry != walk_.next) return GetEntrySeries(chart, entry);
    ZcArray& all = const_cast<ZcChart&>(chart).Series();
    ++walk_.next;
    // Goes on after the last series found. With series 1 hidden, entry 0 leaves place at 0, and
    // entry 1 starts at 1, skips it and stops at 2.
    for (int32_t i = walk_.place + 1; i < all.GetSize(); ++i) {
        ZcSeries* series = SeriesAt(all, i);
        if (series && !series->hidden) {
            walk_.place = i;
            return series;
        }
    }
    // Past the end, so a further step in this walk finds nothing without searching again.
    walk_.place = all.GetSize();
    return nullptr;
}

void ZcChartLegendPainter::CountEntries(ZcRenderDriverBase&, ZcChart& chart, ZcChartLegend& legend) {
    legend.entryCount = ListedBefore(chart.Series(), chart.Series().GetSize());
}

// Each series measures and draws its own entry through its chart method, in the legend's font.
void ZcChartLegendPainter::DrawKey(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend,
                                   uint32_t entry, const ZcRectF& key, const ZcRectF& text) {
    ZcSeries* series = EntrySeries(chart, entry);
    if (!series) return;
    ZcSeriesView view;
    view.Fill(*series);
    ZcPickTag textTag(legend.GetSelection(), kPickLegendText);
    series->DrawLegendSymbol(driver, view, key, text, legend.Font(), chart.textLengthType,
                             textTag.selection ? &textTag : nullptr);
}

int32_t ZcChartLegendPainter::MeasureEntry(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend,
                                           uint32_t entry, ZcPointF& key, ZcPointF& text) {
    ZcSeries* series = EntrySeries(chart, entry);
    if (!series) return ZC_E_STATE;
    ZcSeriesView view;
    view.Fill(*series);
    return series->MeasureLegendEntry(driver, view, legend.Font(), chart.textLengthType, key, text);
}

int32_t ZcChartLegendPainter::MapChangeCode(const ZcObject* sender, int32_t code) const {
    // The sender is checked before the code, since a code is read as a series change only when a
    // series sent it. Code 0 from a legend is quiet, though from a series it means a redraw.
    if (!sender || !sender->IsKindOf(&ZcSeries::ClassInfo)) return kQuiet;
    if (code == ZcSeriesChangeAppearance) return kRedraw;
    if (code == ZcSeriesChangeNames) return kRelayout;
    return kQuiet;
}

int32_t ZcChartLegendPainter::Layout(ZcRenderDriverBase&, ZcChart&, ZcChartLegend& legend,
                                     const ZcPointF& room, ZcPointF& size) {
    // Returns without writing size, so a caller must test the result before using it.
    if (legend.gridLaidOut) return 0;
    ZcLegendGrid grid = GridOf(legend);
    grid.Layout(legend.entryCount, legend.Location().type, room);
    // Rows, columns and text width go back to the legend because GridOf builds the grid afresh
    // from there for drawing and for handle points.
    legend.rowCount = grid.rows;
    legend.columnCount = grid.columns;
    legend.largestText.x = grid.textWidth;
    size = grid.GetSize();
    legend.gridLaidOut = kZcTrue;
    return kZcTrue;
}

void ZcChartLegendPainter::DrawEntries(ZcRenderDriverBase& driver, const ZcRectF& content, ZcChart& chart,
                                       ZcChartLegend& legend) {
    // After a measurement that gave no height there can be entries but no rows or columns, so all
    // three counts are tested.
    if (!chart.GetDataGrid() || !legend.entryCount || !legend.rowCount || !legend.columnCount) return;
    driver.LeaveAll3D();
    const ZcLegendGrid grid = GridOf(legend);
    const ZcLegendGrid::Placement at = grid.Place(content);
    const WalkScope walk(*this, chart);
    for (uint32_t i = 0; i < legend.entryCount; ++i) {
        ZcRectF key, text;
        grid.EntryRects(at, i, key, text);
        // An entry that does not fit is left out whole, and the loop goes on to the ones after it.
        if (!grid.EntryFits(at, i, content)) continue;
        DrawKey(driver, chart, legend, i, key, text);
    }
}

void ZcChartLegendPainter::GetEntryHandlePoints(ZcRenderDriverBase& driver, ZcChart& chart,
                                                ZcChartLegend& legend, const ZcSeries& series,
                                                ZcPointFList& out) {
    if (!legend.IsVisible()) return;
    const ZcArray& all = chart.Series();
    // The series is looked for by address; one that is not in this chart leaves place at the end
    // and adds no point.
    int32_t place = 0;
    while (place < all.GetSize() && SeriesAt(all, place) != &series) ++place;
    const bool found = place < all.GetSize();
    const uint32_t index = found ? ListedBefore(all, place) : 0;
    // A later entry has no place while no rows are laid out.
    if (!found || (index > 0 && legend.rowCount == 0)) return;
    const ZcRectF content = legend.GetInnerRect(driver);
    const ZcLegendGrid grid = GridOf(legend);
    const ZcPointF centre = grid.KeyCentre(grid.Place(content), index);
    if (!content.Contains(centre)) return;
    const ZcView3D* view = driver.GetView();
    // Without a view there is no transform to window positions, so nothing is appended.
    if (!view) return;
    const ZcPoint3D p =
        (view->is3D ? view->FullTransform() : view->DeviceTransform()).TransformPointF(centre);
    ZcWaive(out.Append({p.x, p.y}), "a shape short of memory draws short");
}

void ZcChartLegendPainter::MeasureEntries(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend) {
    // A hidden legend keeps its old counts and sizes, and its grid stays as it was.
    if (!legend.IsVisible()) return;
    CountEntries(driver, chart, legend);
    // Cleared first, or a width could grow but never shrink when names get shorter.
    legend.largestKey = legend.largestText = {};
    const WalkScope walk(*this, chart);
    for (uint32_t i = 0; i < legend.entryCount; ++i) {
        ZcPointF key, text;
        // A failure ends the measuring but is not reported: the sizes found so far stand, and
        // entryCount still includes the entries not measured.
        if (MeasureEntry(driver, chart, legend, i, key, text) != ZC_OK) break;
        legend.largestKey = {Larger(legend.largestKey.x, key.x), Larger(legend.largestKey.y, key.y)};
        legend.largestText = {Larger(legend.largestText.x, text.x), Larger(legend.largestText.y, text.y)};
    }
    // One height for both, so key and text share a row: a key 100 tall beside a text 150 tall
    // makes both 150.
    const float height = Larger(legend.largestKey.y, legend.largestText.y);
    legend.largestKey.y = legend.largestText.y = height;
    legend.gridLaidOut = 0;
}
