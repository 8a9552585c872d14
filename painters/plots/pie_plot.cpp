/*
 * Lays out, draws and lets the user drag the pies of a chart, one pie per data row. SetUpAxes must
 * run first: it stores the chart, plot, data source and area, measures the row labels, and has the
 * pie list build its pies, which call back into the painter for their series, values and cell
 * rectangles. Drawing, handles and drags then read that stored layout, and most of them do nothing
 * while there is no pie list. One outline routine serves both the handles and the drag feedback,
 * so the two agree on where a slice stands. The solid variants reuse all of this and change only
 * the kind of pie, the vertical flattening, the lift of the centre and the feedback of a rotation
 * drag.
 */
#include "painters/plots/pie_plot.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/objects/btree.h"
#include "framework/objects/value.h"
#include "graphics/drivers/gdi_display_driver.h"
#include "graphics/geometry/angle.h"
#include "graphics/geometry/arc.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/render/view3d.h"
#include "graphics/window/selection.h"
#include "model/axis/axis.h"
#include "model/axis/axis_geometry.h"
#include "model/axis/axis_id.h"
#include "model/axis/axis_scale_block.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/data/chart_data_source.h"
#include "model/series/series.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_PLOT_PAINTER(ZcPie2dPlot, ZcChartPlotPainter)
ZC_IMPLEMENT_PLOT_PAINTER(ZcPie3dPlot, ZcPie2dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcDonut3dPlot, ZcPie3dPlot)

ZcPieMakers& ZcThePieMakers() {
    // Constructed on the first call, so a library that installs its makers during its own static
    // initialisation finds the object ready, whatever the load order. Both pointers are null until
    // then, and callers check them.
    static ZcPieMakers makers;
    return makers;
}

namespace {
constexpr int32_t kNotifySeriesLayout = 2;
constexpr int32_t kNotifyPlotLayout = 4;
constexpr int32_t kNotifyAxisLayout = 20;
constexpr int32_t kNotifyNoLayout = 64;

enum ZcRowLabelPosition : int32_t { kRowLabelsNone = 0, kRowLabelsAbove = 1, kRowLabelsBelow = 2 };
// Room for wrapped row labels is capped at this many times the height of the tallest one-line
// label.
constexpr float kRowLabelLines = 2.0f;

// Draws in not-xor mode on a GDI target and puts the previous mode back.
class NotXorScope {
  public:
    // On a target that is not GDI the cast gives null and the scope does nothing, so the outline
    // is drawn in the ordinary mode. In not-xor mode drawing the same outline a second time
    // restores the pixels beneath, which is how feedback is erased without a repaint.
    explicit NotXorScope(ZcRenderDriverBase& driver)
        : gdi_(dynamic_cast<ZcGdiDisplayDriver*>(driver.GetTarget())) {
        if (!gdi_) return;
        previous_ = gdi_->GetDrawMode();
        ZcWaive(gdi_->SetDrawMode(ZcDrawNotXor), "feedback is only a hint on the screen");
    }
    ~NotXorScope() {
        if (gdi_) ZcWaive(gdi_->SetDrawMode(previous_), "the mode read above goes back");
    }
    // A copy would put the previous mode back a second time, possibly in the middle of another
    // scope.
    NotXorScope(const NotXorScope&) = delete;
    NotXorScope& operator=(const NotXorScope&) = delete;

  private:
    ZcGdiDisplayDriver* gdi_;
    int32_t previous_ = ZcDrawCopy;
};
}  // namespace

ZcPie2dPlot::~ZcPie2dPlot() {
    ZcReleaseAndNull(pies_);
}

// Tells how much layout a change to a part calls for. Axis, series and plot each number their
// changes separately, so the part's class is tested before the code; anything not listed needs no
// layout.
int32_t ZcPie2dPlot::MapChangeCode(const ZcObject* part, int32_t code) const {
    if (!part) return kNotifyNoLayout;
    if (part->IsKindOf(&ZcAxis::ClassInfo)) return code == 1 ? kNotifyAxisLayout : kNotifyNoLayout;
    if (part->IsKindOf(&ZcSeries::ClassInfo)) {
        if (code == 0) return kNotifyPlotLayout;
        return code == 1 || code == 2 || code == 4 || code == 7 ? kNotifySeriesLayout : kNotifyNoLayout;
    }
    if (part->IsKindOf(&ZcChartPlot::ClassInfo)) {
        switch (code) {
            case 0:
            case 9:
                // These two changes matter only to the solid pies; Is3D is virtual, so the one
                // table serves the flat and the solid painters.
                return Is3D() ? kNotifyAxisLayout : kNotifyNoLayout;
            case 6:   // clockwise
            case 7:   // starting angle
            case 10:  // sort order and row label position
                return kNotifyAxisLayout;
            default:
                return kNotifyNoLayout;
        }
    }
    return kNotifyNoLayout;
}

// The position of a series in this vector is the index that GetSeries and GetSliceValue take. The
// pointers hold no reference, so the vector is rebuilt at each layout and must not be relied on
// after a series has been removed.
void ZcPie2dPlot::KeepDrawableSeries(ZcChart& chart) {
    series_.clear();
    ZcPosition at = nullptr;
    ZcBtree& drawable = chart.DrawableSeries();
    for (ZcObject* o = drawable.GetHead(&at); o; o = drawable.GetNext(&at))
        if (o->IsKindOf(&ZcSeries::ClassInfo)) series_.push_back(static_cast<ZcSeries*>(o));
}

// Returns the tallest label plus the spacing, and in oneLine the same without wrapping. With
// spacing 100, a tallest line of 200, a widest label of 1500 and a cell of 1000, oneLine is 300; a
// label that wraps to 500 is capped at 400, so the result is 500. Both are 0 when there is no X
// axis, no label block or no position above or below.
float ZcPie2dPlot::MeasureRowLabels(ZcRenderDriverBase& driver, ZcChartPlot& plot, float& oneLine) {
    oneLine = 0.0f;
    ZcAxis* x = plot.GetAxis(ZcAxisX);
    if (!x) return 0.0f;
    x->ResetLabelBlocks(source_);
    const int32_t where = plot.subPlotLabelPosition;
    ZcAxisScaleBlock* block = x->GetStoredLabelBlock(0);
    if (!block || (where != kRowLabelsAbove && where != kRowLabelsBelow)) return 0.0f;
    ZcTextLayout& layout = block->Layout();
    // Dependents are told only when a setting really changes; later layouts find the block already
    // centred and send nothing.
    if (layout.orientation != ZcTextHorizontal || layout.horizontal != ZcTextHCentre ||
        layout.vertical != ZcTextVCentre) {
        layout.orientation = ZcTextHorizontal;
        layout.horizontal = ZcTextHCentre;
        layout.vertical = ZcTextVCentre;
        block->NotifyDependents(0, 0);
    }
    float tallest = 0.0f, widest = 0.0f;
    const int32_t pies = GetPieCount();
    for (int32_t row = 0; row < pies; ++row) {
        // One stored block serves all the rows in turn, so its extent belongs to a row only
        // between that row's Measure and the next SetValue.
        block->SetValue(source_->GetPointLabel(row, 0));
        block->Invalidate();
        ZcWaiveDrawing(block->Measure(driver));
        tallest = std::max(tallest, static_cast<float>(block->GetExtent().y));
        widest = std::max(widest, static_cast<float>(block->GetExtent().x));
    }
    const auto spacing = static_cast<float>(plot.spacing);
    // Set before the cell width is asked for: the grid depends on the label allowance, and the
    // wrapped height is not known until the cell width is, so the one-line allowance breaks the
    // circle.
    oneLine = tallest + spacing;
    // Labels wider than their pie's cell wrap onto more lines within it, two at most: the tallest of
    // them counts.
    const float cell = CellWidth(spacing, oneLine);
    const float most = kRowLabelLines * tallest;
    if (widest > cell && cell > 0.0f) {
        // A copy, because layout refers to the block's own settings, which WrapRowLabel
        // overwrites.
        const ZcTextLayout saved = layout;
        const int32_t autoSize = block->GetAutoSize();
        for (int32_t row = 0; row < pies; ++row) {
            block->SetValue(source_->GetPointLabel(row, 0));
            const auto wrapped = static_cast<float>(WrapRowLabel(driver, *block, cell, saved, autoSize).y);
            tallest = std::max(tallest, std::min(wrapped, most));
        }
        block->SetAutoSize(autoSize);
        block->Layout() = saved;
        block->Invalidate();
    }
    return tallest + spacing;
}

// Chooses a grid from the given allowance without touching rows_ and columns_, and measures its
// first cell. Without pies it returns 0, which the caller takes as nothing to wrap into.
float ZcPie2dPlot::CellWidth(float spacing, float allowance) const {
    const int32_t pies = GetPieCount();
    if (pies <= 0) return 0.0f;
    int32_t rows = 0, columns = 0;
    ZcChooseGrid(area_, spacing, allowance, pies, &rows, &columns);
    ZcRectF cell;
    ZcGridCellRect(area_, spacing, pies, rows, columns, 0, &cell);
    return std::fabs(cell.p2.x - cell.p1.x);
}

ZcPoint ZcPie2dPlot::WrapRowLabel(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, float width,
                                  const ZcTextLayout& layout, int32_t autoSize) {
    // Each call starts from the caller's settings, so the wrapping, fixed size or top alignment
    // left by the previous row does not carry over.
    block.SetAutoSize(autoSize);
    block.Layout() = layout;
    block.Invalidate();
    ZcWaiveDrawing(block.Measure(driver));
    // Written as a negation so that a NaN width also leaves here, before the casts to integer
    // below.
    if (!(static_cast<float>(block.GetExtent().x) > width)) return block.GetExtent();
    block.SetAutoSize(0);
    block.Layout().wrap = kZcTrue;
    block.Rect() = ZcRect({0, 0}, {static_cast<int32_t>(width), block.GetExtent().y});
    block.Invalidate();
    ZcWaiveDrawing(block.Measure(driver));
    // A wrapped label reports the full width it was given, not that of its longest line, and the
    // height of its text.
    return {static_cast<int32_t>(width), block.GetTextSize().y};
}

// The order matters: area_ and source_ are needed to measure the labels, and the series and the
// allowance must be in place before the pies are built, because the pies ask this painter for
// them.
int32_t ZcPie2dPlot::SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                               ZcChart& chart) {
    chart_ = &chart;
    plot_ = &plot;
    source_ = chart.GetDataSource();
    area_ = inner;
    KeepDrawableSeries(chart);
    float oneLine = 0.0f;
    labelAllowance_ = source_ ? MeasureRowLabels(driver, plot, oneLine) : 0.0f;
    // The list is made once and kept until the destructor releases it; later layouts build into
    // the same one. Without a maker the layout fails here and nothing is drawn.
    if (!pies_) {
        const ZcPieMakers& makers = ZcThePieMakers();
        pies_ = makers.makeList ? makers.makeList() : nullptr;
        if (!pies_) return ZC_E_STATE;
    }
    // Building may set compact_ through GetPieRect. A second pass is worthwhile only if the
    // allowance held more than one line, say 500 against 300; otherwise it would repeat the same
    // layout.
    const int32_t status = BuildPies(driver, plot, chart);
    if (status != ZC_OK || !compact_ || !(labelAllowance_ > oneLine)) return status;
    // Wrapped labels would leave the pies too small for labels at all: one line each, cut to its cell.
    labelAllowance_ = oneLine;
    return BuildPies(driver, plot, chart);
}

int32_t ZcPie2dPlot::BuildPies(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart) {
    rows_ = columns_ = 0;
    ZcChooseGrid(area_, static_cast<float>(plot.spacing), labelAllowance_, GetPieCount(), &rows_, &columns_);
    // Must be cleared before the pies are built: GetPieRect chooses the compact grid only when it
    // finds this still 0.
    compact_ = 0;
    return pies_->BuildPies(driver, plot, chart, *this, 0);
}

int32_t ZcPie2dPlot::GetPieCount() const {
    return source_ ? std::max(0, source_->GetPointCount()) : 0;
}

ZcSeries* ZcPie2dPlot::GetSeries(int32_t index) const {
    if (index == -1) {
        if (!chart_) return nullptr;
        // This is the chart's whole list, so a series can be found here even when none is
        // drawable.
        ZcArray& all = chart_->Series();
        for (int32_t i = 0; i < all.GetSize(); ++i)
            if (ZcObject* o = all.GetAtIndex(i); o && o->IsKindOf(&ZcSeries::ClassInfo))
                return static_cast<ZcSeries*>(o);
        return nullptr;
    }
    return index >= 0 && index < GetSeriesCount() ? series_[static_cast<size_t>(index)] : nullptr;
}

// The row picks the pie and the series' own number, not its index here, picks the column. A
// missing cell, text that gives no number, and a NaN or infinite value count as 0; negative values
// pass through.
float ZcPie2dPlot::GetSliceValue(int32_t row, int32_t index) const {
    const ZcSeries* s = GetSeries(index);
    const ZcValue* cell = s && source_ ? source_->ValueAt(row, s->GetNumber()) : nullptr;
    double value = 0.0;
    if (!cell || cell->GetNumber(value) != ZC_OK || !std::isfinite(value)) return 0.0f;
    // Beyond the float range a value would make every angle NaN.
    return static_cast<float>(std::clamp(value, -1e30, 1e30));
}

ZcRectF& ZcPie2dPlot::GetPieRect(int32_t row, ZcRectF& out, int32_t compact) {
    const float spacing = plot_ ? static_cast<float>(plot_->spacing) : 0.0f;
    out = ZcRectF();
    if (compact) {
        // The gapless grid is chosen on the first compact request only; the following pies reuse
        // rows_ and columns_. These then describe the compact grid, so asking for a normal
        // rectangle afterwards needs a fresh BuildPies first.
        if (!compact_) ZcChooseGrid(area_, 0.0f, 0.0f, GetPieCount(), &rows_, &columns_);
        ZcGridCellRect(area_, 0.0f, GetPieCount(), rows_, columns_, row, &out);
    } else {
        ZcGridCellRect(area_, spacing, GetPieCount(), rows_, columns_, row, &out);
        const int32_t where = plot_ ? plot_->subPlotLabelPosition : 0;
        // y grows upward: the top edge is the second corner's.
        if (where == kRowLabelsAbove) out.p2.y -= labelAllowance_;
        if (where == kRowLabelsBelow) out.p1.y += labelAllowance_;
    }
    // Remembers the mode of the latest request. SetUpAxes reads it to decide on a second pass, and
    // DrawRowLabels to leave the labels out.
    compact_ = compact ? -1 : 0;
    return out;
}

// GetPieKind is virtual, so the solid and ring painters get their own pies from here. The result
// is null when no maker is installed.
ZcObject* ZcPie2dPlot::CreatePie() const {
    const ZcPieMakers& makers = ZcThePieMakers();
    return makers.makePie ? makers.makePie(GetPieKind()) : nullptr;
}

void ZcPie2dPlot::DrawPlotArea(ZcRenderDriverBase& driver, ZcChart&, ZcChartPlot& plot) {
    if (!pies_ || pies_->Draw(driver, plot, *this) != ZC_OK) return;
    DrawRowLabels(driver, plot);
}

void ZcPie2dPlot::DrawRowLabels(ZcRenderDriverBase& driver, ZcChartPlot& plot) {
    ZcAxis* x = plot.GetAxis(ZcAxisX);
    ZcAxisScaleBlock* block = x ? x->GetStoredLabelBlock(0) : nullptr;
    const int32_t where = plot.subPlotLabelPosition;
    if (compact_ || where == kRowLabelsNone || !block || !source_) return;
    driver.LeaveAll3D();
    // The row labels are the X axis's label part.
    const bool tagged = ZcAxis::TagPart(driver, x->Geometry().tags.label);
    const float spacing = static_cast<float>(plot.spacing);
    // A row needs both a label in the data and a laid-out pie, so the smaller count limits the
    // loop if the data has changed since the layout.
    const int32_t pies = std::min(GetPieCount(), pies_->GetPieCount());
    const ZcTextLayout saved = block->Layout();
    const int32_t autoSize = block->GetAutoSize();
    for (int32_t row = 0; row < pies; ++row) {
        block->SetValue(source_->GetPointLabel(row, 0));
        // A label wider than its pie stays inside the pie's cell, wrapped onto more lines when it is
        // wider than the cell.
        ZcRectF cell;
        // Asking for the normal rectangle leaves the layout state as it was, since compact layouts
        // have already returned above.
        GetPieRect(row, cell, 0);
        const float cellLow = std::min(cell.p1.x, cell.p2.x), cellHigh = std::max(cell.p1.x, cell.p2.x);
        ZcPoint size = WrapRowLabel(driver, *block, cellHigh - cellLow, saved, autoSize);
        // Lines beyond the room measured for the labels are cut off.
        const auto room = static_cast<int32_t>(labelAllowance_ - spacing);
        const bool cut = size.y > room && room > 0;
        if (cut) {
            size.y = room;
            // Aligned to the top so that the first lines survive the cut; WrapRowLabel puts the
            // saved alignment back for the next row.
            block->Layout().vertical = ZcTextTop;
        }
        const ZcRectF bounds = pies_->GetPieBounds(row, kZcTrue);
        float left = (bounds.p1.x + bounds.p2.x) * 0.5f - static_cast<float>(size.x) * 0.5f;
        const float width = static_cast<float>(size.x);
        // Centred on the pie, then pushed into the cell: in a cell from 0 to 1000, a label 600
        // wide on a pie centred at 200 would start at -100 and is moved to 0. The inner max keeps
        // the upper bound from falling below the lower one, which std::clamp does not allow.
        left = std::clamp(left, cellLow, std::max(cellLow, cellHigh - width));
        float bottom = (bounds.p1.y + bounds.p2.y) * 0.5f - static_cast<float>(size.y) * 0.5f;
        if (where == kRowLabelsAbove) bottom = bounds.p2.y + spacing;
        if (where == kRowLabelsBelow) bottom = bounds.p1.y - spacing - static_cast<float>(size.y);
        const ZcPoint first(static_cast<int32_t>(std::lround(left)),
                            static_cast<int32_t>(std::lround(bottom)));
        block->Rect() = {first, first + size};
        // Placed again where it now stands, so that the lines follow the rectangle.
        block->Invalidate();
        ZcWaiveDrawing(block->Measure(driver));
        x->NoteLabelDrawn(driver, *block, 0);
        // Popped below only if the push succeeded, so the clip stack stays balanced.
        const bool clipped = cut && driver.PushClipRectInt(block->GetRect()) == ZC_OK;
        ZcWaiveDrawing(block->Paint(driver));
        if (clipped) driver.PopClip();
    }
    // The block belongs to the axis and outlives this call, so the wrapping and alignment used for
    // the last row must not stay in it.
    block->SetAutoSize(autoSize);
    block->Layout() = saved;
    block->Invalidate();
    if (tagged) driver.ClearPartTag();
}

// Takes the explosion as an argument rather than from the shape, so that a drag can ask for an
// outline at an offset not yet stored. With radius 100, middle angle 90 and explosion 0.2 the
// centre moves up by 20, or by 10 when the vertical scale is 0.5. Returns 0 when the series has no
// slice in the pie.
int32_t ZcPie2dPlot::GetSliceOutline(const ZcChartPlot& plot, const ZcSeries& series, int32_t pie,
                                     float explosion, ZcArcF& out, ZcSliceShape& shape) const {
    if (!pies_ || !pies_->FindSlice(series, pie, shape)) return 0;
    const ZcRectF bounds = pies_->GetPieBounds(pie, 0);
    const float radius = pies_->GetPieRadius(pie).x;
    ZcPointF centre((bounds.p1.x + bounds.p2.x) * 0.5f, (bounds.p1.y + bounds.p2.y) * 0.5f);
    centre.y += GetDepthOffset(plot, radius);
    const float vertical = GetVerticalScale(plot);
    // A slice that fills the whole pie has no direction to move in and stays centred.
    if (shape.sweep != 360.0f && explosion != 0.0f) {
        centre.x += ZcCosDeg(shape.mid) * explosion * radius;
        centre.y += ZcSinDeg(shape.mid) * explosion * radius * vertical;
    }
    out = ZcArcF(ZcEllipseF(centre, {radius, radius * vertical}), shape.start, shape.sweep);
    return -1;
}

void ZcPie2dPlot::AppendHandles(ZcRenderDriverBase& driver, const ZcChartPlot& plot, const ZcSeries& series,
                                int32_t pie, ZcPointFList& out) const {
    ZcArcF moved;
    ZcSliceShape shape;
    // The first call only fetches the shape, since the stored explosion has to be known before the
    // moved outline can be computed.
    if (!GetSliceOutline(plot, series, pie, 0.0f, moved, shape)) return;
    ZcWaive(GetSliceOutline(plot, series, pie, shape.explosion, moved, shape),
            "an outline short of memory draws short");
    // The pies' outlines lie in the chart's plane: handles are device points, as the mouse's.
    const ZcView3D* view = driver.GetView();
    // Without a view the points are passed on unchanged.
    auto device = [view](const ZcPointF& p) {
        if (!view) return p;
        const ZcPoint3D q = view->DeviceTransform().TransformPoint({p.x, p.y, 0.0f});
        return ZcPointF(q.x, q.y);
    };
    ZcPointF p;
    ZcWaive(out.Append(device(moved.centre)), "a shape short of memory draws short");
    for (float a : {shape.start, shape.start + shape.sweep, shape.mid})
        ZcWaive(out.Append(device(*moved.PointAt(a, &p))), "a shape short of memory draws short");
}

void ZcPie2dPlot::GetSeriesHandlePoints(ZcRenderDriverBase& driver, ZcChart&, ZcSeries& series, int32_t point,
                                        ZcPointFList& out) {
    if (!plot_ || !pies_) return;
    const int32_t pies = pies_->GetPieCount();
    // A negative point means all pies. Otherwise the loop runs for that pie alone, and not at all
    // when it is past the end: with 3 pies and point 5 it would start at 5 and stop at 3.
    for (int32_t pie = point < 0 ? 0 : point; pie < (point < 0 ? pies : std::min(point + 1, pies)); ++pie)
        AppendHandles(driver, *plot_, series, pie, out);
}

int32_t ZcPie2dPlot::HitTestSeriesHandles(ZcRenderDriverBase& driver, ZcChart&, ZcSeries& series,
                                          const ZcPoint& mouse, int32_t& point, int32_t tolerance) const {
    return plot_ ? HitTestSliceHandles(driver, *plot_, series, mouse, point, tolerance) : 0;
}

// The tolerance spans a square around each handle, and the first pie with a hit wins. The pie
// argument is left untouched when nothing is hit.
int32_t ZcPie2dPlot::HitTestSliceHandles(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcSeries& series,
                                         const ZcPoint& mouse, int32_t& pie, int32_t tolerance) const {
    if (!pies_) return 0;
    const float t = static_cast<float>(tolerance);
    const ZcPointF m = mouse.ToPointF();
    for (int32_t i = 0; i < pies_->GetPieCount(); ++i) {
        ZcPointFList points;
        AppendHandles(driver, plot, series, i, points);
        for (uint32_t k = 0; k < points.Count(); ++k) {
            const ZcPointF& p = points[k];
            if (std::fabs(p.x - m.x) <= t && std::fabs(p.y - m.y) <= t) {
                pie = i;
                return 1;
            }
        }
    }
    return 0;
}

// Projects the mouse move onto the slice's middle direction and adds it, as a fraction of the
// radius, to the stored offset. Dividing dy by the vertical scale undoes the flattening in
// GetSliceOutline: with radius 100, middle angle 90 and scale 0.5, a move of 10 up gives 10 * 2 /
// 100 = 0.2, the explosion that shifts the outline by exactly 10.
int32_t ZcPie2dPlot::GetDraggedOffset(ZcChartPlot& plot, ZcSeries& series, int32_t point,
                                      const ZcPointF& offset, float& out) const {
    ZcSliceShape shape;
    if (!pies_ || !pies_->FindSlice(series, point, shape)) return 0;
    float dx = ZcCosDeg(shape.mid);
    float dy = ZcSinDeg(shape.mid);
    // At elevation 0 the scale of a solid pie is 0, and the division is skipped.
    if (const float vertical = GetVerticalScale(plot); vertical != 0.0f) dy /= vertical;
    const float radius = pies_->GetPieRadius(point).x;
    const float along = (offset.x * dx + offset.y * dy) / radius;
    const float dragged = series.GetPointOffset(point) + along;
    // A zero radius makes the quotient infinite or NaN; the offset then becomes 0 instead of
    // reaching the series.
    out = std::isfinite(dragged) ? std::clamp(dragged, 0.0f, 1.0f) : 0.0f;
    return -1;
}

int32_t ZcPie2dPlot::DrawPointFeedback(ZcChartPlot& plot, ZcRenderDriverBase& driver, ZcSeries& series,
                                       int32_t point, const ZcPointF& offset) {
    float dragged = 0.0f;
    if (!GetDraggedOffset(plot, series, point, offset, dragged)) return -1;
    ZcArcF arc;
    ZcSliceShape shape;
    if (!GetSliceOutline(plot, series, point, dragged, arc, shape)) return -1;
    // The outline is computed in the chart's plane, so any 3D transform is left before it is
    // drawn.
    driver.LeaveAll3D();
    NotXorScope mode(driver);
    ZcWaiveDrawing(driver.DrawArc(arc, ZcArcPie, ZcBrush(), ZcSelection::GetFeedbackPen()));
    return -1;
}

int32_t ZcPie2dPlot::ApplyPointDrag(ZcChartPlot& plot, ZcSeries& series, int32_t point,
                                    const ZcPointF& offset) {
    // Uses the same computation as the feedback, so the slice lands where its last outline was
    // shown. The offset is measured from the stored one, so apply a drag once, with its total
    // move.
    float dragged = 0.0f;
    if (GetDraggedOffset(plot, series, point, offset, dragged))
        ZcWaive(series.SetPointOffset(point, dragged), "an offset out of range keeps the slice where it was");
    return -1;
}

// At elevation 90 the pie is seen from above as a full circle; at 30 its height is halved.
float ZcPie3dPlot::GetVerticalScale(const ZcChartPlot& plot) const {
    return ZcSinDeg(plot.View().elevation);
}

// Half the solid's thickness, pieRatio times the radius, as it appears at this elevation. At
// elevation 60, ratio 0.4 and radius 100 the lift is 0.5 * 0.4 * 100 * 0.5 = 10.
float ZcPie3dPlot::GetDepthOffset(const ZcChartPlot& plot, float radius) const {
    return ZcCosDeg(plot.View().elevation) * plot.pieRatio * radius * 0.5f;
}

void ZcPie3dPlot::ApplyView(ZcChart& chart, float, float elevation) {
    // The trial ends here; if it stayed set, later feedback would go on using it instead of the
    // plot's elevation.
    hasTrial_ = 0;
    chart.SetElevation(elevation);
}

void ZcPie3dPlot::DrawRotateFeedbackAt(ZcChartPlot& plot, ZcDisplayDriver& display,
                                       ZcRenderDriverBase& render, float, float elevation, float offset) {
    trialElevation_ = elevation;
    hasTrial_ = -1;
    DrawRotateFeedback(plot, display, render, offset);
}

void ZcPie3dPlot::DrawRotateFeedback(ZcChartPlot& plot, ZcDisplayDriver&, ZcRenderDriverBase& render, float) {
    ZcPieLayout* pies = GetPieList();
    if (!pies) return;
    // The scale and the lift are worked out again below because GetVerticalScale and
    // GetDepthOffset read the plot's stored elevation, which a drag has not changed yet.
    const float elevation = hasTrial_ ? trialElevation_ : plot.View().elevation;
    const float vertical = ZcSinDeg(elevation);
    render.LeaveAll3D();
    NotXorScope mode(render);
    for (int32_t i = 0; i < pies->GetPieCount(); ++i) {
        const ZcRectF b = pies->GetPieBounds(i, 0);
        const ZcPointF r = pies->GetPieRadius(i);
        ZcPointF centre((b.p1.x + b.p2.x) * 0.5f, (b.p1.y + b.p2.y) * 0.5f);
        centre.y += ZcCosDeg(elevation) * plot.pieRatio * r.y * 0.5f;
        ZcWaiveDrawing(render.DrawEllipse(ZcEllipseF(centre, {r.x, r.y * vertical}), ZcBrush(),
                                          ZcSelection::GetFeedbackPen()));
    }
}
