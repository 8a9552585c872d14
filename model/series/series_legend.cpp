// ZcSeries: its legend entry, measured and drawn through its chart method in the legend's font.
#include "graphics/decorations/backdrop.h"
#include "graphics/drivers/display_driver.h"
#include "graphics/drivers/part_tag_object.h"
#include "graphics/text/text_layout.h"
#include "model/parts/chart_item_selection.h"
#include "model/series/chart_method.h"
#include "model/series/method_views.h"
#include "model/series/series.h"
#include "model/series/series_pick.h"
#include "support/error.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"

namespace {

constexpr int32_t kPickDataPoint = 165;

// Legend texts lie flat in the legend's font with no inner spacing.
void PrepareLegendText(ZcTextBlock& block, const ZcFont& font, int32_t textLengthType) {
    block.Layout().orientation = ZcTextHorizontal;
    block.Font() = font;
    block.SetMargin(0);
    block.SetTextLength(textLengthType);
    block.Invalidate();
    block.NotifyDependents(0, 0);
}

// The rectangle with its first corner the smaller on both axes, as text blocks take it.
ZcRect Normalised(const ZcRectF& r) {
    const auto lo = [](float a, float b) { return ZcTruncToInt32(a < b ? a : b); };
    const auto hi = [](float a, float b) { return ZcTruncToInt32(a < b ? b : a); };
    return {{lo(r.p1.x, r.p2.x), lo(r.p1.y, r.p2.y)}, {hi(r.p1.x, r.p2.x), hi(r.p1.y, r.p2.y)}};
}

}  // namespace

int32_t ZcSeries::MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& view, const ZcFont& font,
                                     int32_t textLengthType, ZcPointF& symbol, ZcPointF& text) {
    if (!method_) return ZC_E_STATE;
    PrepareLegendText(legendText_, font, textLengthType);
    return method_->MeasureLegendEntry(driver, view, symbol, text);
}

void ZcSeries::DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& view, const ZcRectF& key,
                                const ZcRectF& text, const ZcFont& font, int32_t textLengthType,
                                ZcPickTagRecord* textTag) {
    if (!method_) return;
    // A hit on the key names the whole series.
    ZcSeriesPickRecord keyTag;
    if (keyTag.Tag(driver, *this, ZcSeriesPickSeries, -1, kPickDataPoint)) keyTag.binding.legendKey = kZcTrue;
    ZcWaiveDrawing(method_->DrawLegendSymbol(driver, view, key));
    driver.ClearPartTag();

    ZcTextBlock block;
    if (block.Assign(legendText_) != ZC_OK) return;
    block.SetBackdrop(nullptr);
    PrepareLegendText(block, font, textLengthType);
    block.Rect() = Normalised(text);
    block.SetAutoSize(0);
    // A text cut to a legend narrower than itself shows its beginning and ends at its rectangle.
    ZcWaive(block.Measure(driver), "drawing goes on past a piece that failed");
    const ZcRect& room = block.GetRect();
    const bool cut = block.GetTextSize().x > room.p2.x - room.p1.x;
    if (cut) {
        block.Layout().horizontal = ZcTextLeft;
        block.Invalidate();
    }
    const bool clipped = cut && driver.PushClipRectInt(room) == ZC_OK;
    if (textTag) driver.SetPartTag(&ZcThePartTagObject(), textTag);
    ZcWaive(block.Paint(driver), "drawing goes on past a piece that failed");
    driver.ClearPartTag();
    if (clipped) driver.PopClip();
}
