/*
 * Measures and draws legends whose entries come from the line and band tables of the plot's
 * surface settings. Measuring and drawing both run Prepare, which readies two shared text blocks
 * and makes interval_ anew; CountEntries builds the level tables, and MakeLabel turns one level
 * into measured text. Automatic levels are recomputed only in the measuring pass, so drawing takes
 * them as they stand. The band painter draws one strip instead of separate entries, sized by
 * Layout and scaled by interval_, and takes its labels from the line levels.
 */
#include "painters/plots/contour_legend_painter.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "framework/objects/string.h"
#include "graphics/attributes/pen.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_scale_block.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/plot/surface_desc.h"
#include "model/scale/scale_interval.h"
#include "painters/base/chart_plot_painter.h"
#include "painters/plots/scale_interval_maker_p.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcCLineLegendPainter, 1, &ZcMakeDefault<ZcCLineLegendPainter>,
                   &ZcChartLegendPainter::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcCBandLegendPainter, 1, &ZcMakeDefault<ZcCBandLegendPainter>,
                   &ZcCLineLegendPainter::ClassInfo)

namespace {

constexpr int32_t kContourChange = 20;
constexpr int32_t kQuiet = 64;
// Both go to DrawText in front of the angle: the first with 0, the second with 90.
constexpr int32_t kUprightLabel = 129;
constexpr int32_t kTurnedLabel = 34;

// The text a measured block shows, or none.
const char* BlockText(const ZcTextBlock& block) {
    // A missing string and an empty one both give null, so the caller needs one test. The
    // characters belong to the block's string and are to be used before the next MakeLabel changes
    // it.
    const ZcString* text = block.GetText();
    return text && !text->IsEmpty() ? text->CStr() : nullptr;
}

}  // namespace

// ---- ZcCLineLegendPainter

ZcCLineLegendPainter::~ZcCLineLegendPainter() {
    // MakeLabel leaves the last level's number in the value block. The painter owns interval_, so
    // the one from the last Prepare is released here.
    valueBlock_.SetValue(nullptr);
    ZcReleaseAndNull(interval_);
}

ZcObject* ZcCLineLegendPainter::NewInstance() const {
    return new (std::nothrow) ZcCLineLegendPainter;
}

ZcSurfaceDesc* ZcCLineLegendPainter::DescOf(ZcChart& chart) {
    ZcChartPlot* plot = chart.GetPlot();
    return plot ? &plot->Surface() : nullptr;
}

ZcAxis* ZcCLineLegendPainter::SelectAxis(ZcChart& chart) {
    ZcChartPlot* plot = chart.GetPlot();
    return plot ? plot->Surface().SelectContourAxis(plot->GetAxis(ZcAxisY)) : nullptr;
}

// Runs again for each pass, because the legend's font, the axis and its label format may have
// changed since the last one. interval_ ends up null without an axis, a plot or a plot painter, so
// users of it must test it.
void ZcCLineLegendPainter::Prepare(ZcChart& chart, ZcChartLegend& legend) {
    ZcAxis* axis = SelectAxis(chart);
    for (ZcTextBlock* block :
         {static_cast<ZcTextBlock*>(&labelBlock_), static_cast<ZcTextBlock*>(&valueBlock_)}) {
        // DrawKey leaves automatic sizing off, so it is turned on again before labels are
        // measured.
        block->SetAutoSize(-1);
        block->SetBackdrop(nullptr);
        ZcWaive(block->Font().CopyFrom(legend.Font()), "a font short of memory keeps its face name");
        block->Layout() = ZcTextLayout(0, ZcTextVCentre, 0, 0);
        block->SetTextLength(chart.textLengthType);
        block->Invalidate();
    }
    ZcChartPlot* plot = chart.GetPlot();
    ZcScaleInterval* interval = axis && plot && plot->GetPainter() ? ZcCreateScaleInterval(*axis) : nullptr;
    const ZcAxisScaleBlock* labels = axis ? axis->GetStoredLabelBlock(0) : nullptr;
    if (ZcString* code = labels ? labels->GetFormatCode() : nullptr)
        ZcWaive(valueBlock_.SetFormatCode(code, nullptr),
                "a format that cannot be set keeps the general one");
    ZcReleaseAndNull(interval_);
    interval_ = interval;
}

// Five line levels make four entries, 0 to 3: reversed, entry 0 shows level 5 - 2 - 0 = 3 and
// entry 3 shows level 0. The test against entry + 2 keeps the unsigned subtraction from wrapping.
size_t ZcCLineLegendPainter::LevelOfEntry(const ZcChartLegend& legend, uint32_t entry, size_t levels) {
    const int32_t type = const_cast<ZcChartLegend&>(legend).Location().type;
    const bool highestFirst = type == ZcLocationLeft || type == ZcLocationRight || type == ZcLocationCustom;
    return highestFirst && levels >= entry + 2 ? levels - 2 - entry : entry;
}

// The result is one of the painter's own two blocks, so it holds only until the next call and is
// not the caller's to release. Null means that the level does not exist or that memory for its
// number ran out.
ZcTextBlock* ZcCLineLegendPainter::MakeLabel(ZcRenderDriverBase& driver, ZcChart& chart, size_t level) {
    ZcSurfaceDesc* desc = DescOf(chart);
    if (!desc || level >= desc->GetLineTable().size()) return nullptr;
    const ZcCLineItem& item = *desc->GetLineTable()[level];
    ZcTextBlock* block = &labelBlock_;
    if (ZcString* label = item.GetLabel(); label && !label->IsEmpty()) {
        labelBlock_.SetText(label);
    } else {
        auto* value = new (std::nothrow) ZcDouble(item.level);
        if (!value) return nullptr;
        valueBlock_.SetValue(value);
        value->Release();
        block = &valueBlock_;
    }
    block->Invalidate();
    ZcWaiveDrawing(block->Measure(driver));
    return block;
}

void ZcCLineLegendPainter::CountEntries(ZcRenderDriverBase&, ZcChart& chart, ZcChartLegend& legend) {
    legend.entryCount = 0;
    ZcSurfaceDesc* desc = DescOf(chart);
    if (!desc) return;
    SelectAxis(chart);
    // DescOf found a plot, so GetPlot needs no test here.
    const ZcSurfaceChart surfaceChart = chart.GetPlot()->SurfaceChart(chart);
    // measuring_ is set only while MeasureEntries runs, so a count made for drawing keeps the
    // levels the legend was sized for.
    if (measuring_)
        ZcWaive(desc->ComputeAutomaticLevels(&surfaceChart), "levels short of memory draw no contour legend");
    ZcWaive(desc->BuildLevelTables(), "levels short of memory draw no contour legend");
    // The last line level gets no entry: five levels count as 4, and an empty table as 0 instead
    // of wrapping round.
    const size_t n = desc->GetLineTable().size();
    legend.entryCount = n > 0 ? static_cast<uint32_t>(n - 1) : 0;
}

int32_t ZcCLineLegendPainter::MeasureEntry(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend,
                                           uint32_t entry, ZcPointF& key, ZcPointF& text) {
    if (entry >= legend.entryCount) return ZC_E_STATE;
    // The entry number serves as the level without LevelOfEntry: both orders cover the same
    // levels, so the largest text comes out the same.
    const ZcTextBlock* block = MakeLabel(driver, chart, entry);
    if (!block) return ZC_E_STATE;
    const ZcPoint size = block->GetExtent();
    text = {static_cast<float>(size.x), static_cast<float>(size.y)};
    // The key is a square as high as the text: a label 30 by 12 gets a key 12 by 12.
    key = {text.y, text.y};
    return ZC_OK;
}

void ZcCLineLegendPainter::DrawKey(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend,
                                   uint32_t entry, const ZcRectF& key, const ZcRectF& text) {
    ZcSurfaceDesc* desc = DescOf(chart);
    if (!desc) return;
    const size_t level = LevelOfEntry(legend, entry, desc->GetLineTable().size());
    if (ZcTextBlock* block = MakeLabel(driver, chart, level)) {
        const ZcPoint first(static_cast<int32_t>(text.p1.x), static_cast<int32_t>(text.p1.y));
        const ZcPointF size = text.p2 - text.p1;
        // The corners are cut to whole numbers: a text area from 10.6 to 40.9 becomes 10 to 40.
        block->Rect() = {
            first, {static_cast<int32_t>(text.p1.x + size.x), static_cast<int32_t>(text.p1.y + size.y)}};
        block->SetAutoSize(0);
        block->Invalidate();
        ZcWaiveDrawing(block->Paint(driver));
    }
    // The line lies midway between the key's edges: 10 and 30 put it at 20.
    const float y = (key.p1.y + key.p2.y) / 2.0f;
    ZcWaiveDrawing(driver.DrawLine({key.p1.x, y}, {key.p2.x, y}, desc->GetLineTable()[level]->pen));
}

int32_t ZcCLineLegendPainter::MapChangeCode(const ZcObject* sender, int32_t code) const {
    return sender && sender->IsKindOf(&ZcChartPlot::ClassInfo) && code == ZcSurfaceDesc::kChangeContours
               ? kContourChange
               : kQuiet;
}

void ZcCLineLegendPainter::MeasureEntries(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend) {
    Prepare(chart, legend);
    measuring_ = -1;
    ZcChartLegendPainter::MeasureEntries(driver, chart, legend);
    measuring_ = 0;
}

void ZcCLineLegendPainter::DrawEntries(ZcRenderDriverBase& driver, const ZcRectF& content, ZcChart& chart,
                                       ZcChartLegend& legend) {
    Prepare(chart, legend);
    // The base version is called by name, since the override would set measuring_ and let the
    // automatic levels change in the middle of drawing.
    ZcChartLegendPainter::MeasureEntries(driver, chart, legend);
    ZcPointF size;
    ZcWaive(ZcChartLegendPainter::Layout(driver, chart, legend, content.p2 - content.p1, size),
            "drawing goes on past a piece that failed");
    ZcChartLegendPainter::DrawEntries(driver, content, chart, legend);
}

// ---- ZcCBandLegendPainter

ZcObject* ZcCBandLegendPainter::NewInstance() const {
    return new (std::nothrow) ZcCBandLegendPainter;
}

// The room counts only at a custom place, where equal width and height make a horizontal scale.
bool ZcCBandLegendPainter::IsVertical(const ZcChartLegend& legend, const ZcPointF& room) {
    const int32_t type = const_cast<ZcChartLegend&>(legend).Location().type;
    return type == ZcLocationLeft || type == ZcLocationRight || (type == ZcLocationCustom && room.x < room.y);
}

// Adds one slot to the entries. With 4 entries and a largest text of 30 by 10, u is 15 and there
// are 5 slots: a vertical scale needs 45 by 75, a horizontal one 5 * 40 = 200 by 25. In a room
// only 150 wide the labels are turned and it needs 75 by 45. Returns 1 when this differs from the
// size passed in, and 0 with size untouched while gridLaidOut is set.
int32_t ZcCBandLegendPainter::Layout(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartLegend& legend,
                                     const ZcPointF& room, ZcPointF& size) {
    if (legend.gridLaidOut) return 0;
    ZcChartLegendPainter::MeasureEntries(driver, chart, legend);
    const float t = legend.largestText.x;
    const float h = legend.largestText.y;
    const float u = 1.5f * h;
    const auto slots = static_cast<float>(legend.entryCount + 1);
    ZcPointF needed;
    if (IsVertical(legend, room)) {
        needed = {t + u, slots * u};
    } else if (slots * (t + h) > room.x) {
        turned_ = 1;
        needed = {slots * u, t + u};
    } else {
        turned_ = 0;
        needed = {slots * (t + h), h + u};
    }
    const int32_t changed = needed.x != size.x || needed.y != size.y ? 1 : 0;
    size = needed;
    legend.gridLaidOut = -1;
    return changed;
}

void ZcCBandLegendPainter::DrawEntries(ZcRenderDriverBase& driver, const ZcRectF& content, ZcChart& chart,
                                       ZcChartLegend& legend) {
    ZcAxis* axis = SelectAxis(chart);
    Prepare(chart, legend);
    ZcSurfaceDesc* desc = DescOf(chart);
    if (!interval_ || !axis || !desc) return;
    ZcRectF r = content;
    ZcPointF s = r.p2 - r.p1;
    // Without this Layout would return at once. needed starts as the whole room, so a change is
    // reported only when the scale wants another size.
    legend.gridLaidOut = 0;
    ZcPointF needed = s;
    if (Layout(driver, chart, legend, s, needed) != 0 && legend.Location().type != ZcLocationCustom) {
        // The scale is centred in the room it does not fill.
        if (s.x > needed.x) {
            // With content from 0 to 300 and 200 needed, the scale runs from (0 + 300 - 200) / 2 =
            // 50 to 250.
            r.p1.x = (content.p1.x + content.p2.x - needed.x) / 2.0f;
            r.p2.x = r.p1.x + needed.x;
        }
        if (s.y > needed.y) {
            r.p1.y = (content.p1.y + content.p2.y - needed.y) / 2.0f;
            r.p2.y = r.p1.y + needed.y;
        }
        s = r.p2 - r.p1;
        // The room may have shrunk, so Layout runs again and settles turned_ for the size that is
        // drawn.
        legend.gridLaidOut = 0;
        ZcPointF again = s;
        ZcWaiveDrawing(Layout(driver, chart, legend, s, again));
    }
    const std::vector<ZcCBandItem*>& bands = desc->GetBandTable();
    const std::vector<ZcCLineItem*>& lines = desc->GetLineTable();
    const auto count = static_cast<int32_t>(bands.size());
    // A legend left without room, or levels without bands, has no scale to draw.
    if (count == 0 || !(s.x > 0.0f) || !(s.y > 0.0f)) return;
    double low = 0.0, high = 0.0;
    ZcChartPlotPainter::GetAxisRange(*axis, low, high);
    // Range and division count go in before the step is computed, and the division length follows
    // below; all are set before ValueToPosition is used.
    interval_->SetMin(low);
    interval_->SetMax(high);
    interval_->SetDivisionCount(count);
    interval_->ComputeStep();
    driver.LeaveAll3D();
    ZcWaive(driver.SetFont(legend.Font()), "a font that cannot be made leaves the driver's own");
    const float t = legend.largestText.x;
    const float h = legend.largestText.y;
    const bool vertical = IsVertical(legend, content.p2 - content.p1);
    interval_->SetDivisionLength((vertical ? s.y : s.x) / static_cast<float>(count));
    const float origin = vertical ? r.p1.y : r.p1.x;
    const float far = vertical ? r.p2.y : r.p2.x;
    // The strip gives up the label side plus a gap of half a text height. With text 30 by 10 and a
    // vertical scale 45 wide, 45 - (5 + 30) leaves a strip 10 wide, one text height; extra room
    // goes to the strip.
    ZcRectF strip = r;
    if (vertical)
        strip.p2.x = r.p2.x - (0.5f * h + t);
    else
        strip.p1.y = r.p1.y + (turned_ ? 0.5f * h + t : 1.5f * h);
    // A band ends at its own level and the next starts there, so no gap opens between them. The
    // last one runs to the far edge whatever its level.
    float from = origin;
    for (int32_t b = 0; b < count; ++b) {
        const float to =
            b == count - 1 ? far : origin + interval_->ValueToPosition(bands[static_cast<size_t>(b)]->level);
        ZcRectF band = strip;
        (vertical ? band.p1.y : band.p1.x) = from;
        (vertical ? band.p2.y : band.p2.x) = to;
        ZcWaiveDrawing(driver.DrawRectangle(band, bands[static_cast<size_t>(b)]->brush, ZcDefaultPen));
        from = to;
    }
    // Relies on the legend font set above. Beside a vertical scale the text moves back half a
    // line, so that its middle meets the boundary.
    const float half = vertical ? static_cast<float>(driver.GetTextMetrics().height) / 2.0f : 0.0f;
    // Leaves out the last line, as CountEntries does; j + 1 also keeps an empty table from
    // wrapping.
    for (size_t j = 0; j + 1 < lines.size(); ++j) {
        const ZcTextBlock* block = MakeLabel(driver, chart, j);
        const char* text = block ? BlockText(*block) : nullptr;
        if (!text) continue;
        const float at = interval_->ValueToPosition(lines[j]->level);
        if (vertical)
            ZcWaiveDrawing(driver.DrawText(text, {r.p2.x - t, origin - half + at}, 0, 0));
        else if (turned_)
            ZcWaiveDrawing(driver.DrawText(text, {origin + at, r.p1.y + t}, kTurnedLabel, 90));
        else
            ZcWaiveDrawing(driver.DrawText(text, {origin + at, r.p1.y + h}, kUprightLabel, 0));
    }
}
