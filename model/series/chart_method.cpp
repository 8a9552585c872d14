/*
 * Makes the method for a series type and supplies the plain behaviour that derived methods inherit
 * or override: drawing and measuring the legend symbol and writing the value text of point labels.
 * Creation goes through one shared maker record, which is filled by setting its function pointer.
 * Drawing and label calls work on the series, plot and driver passed in and keep nothing between
 * calls.
 */
#include "model/series/chart_method.h"

#include <string>

#include "framework/app/intl.h"
#include "framework/format/text_format.h"
#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "graphics/drivers/display_driver.h"
#include "graphics/text/text_block.h"
#include "model/series/method_views.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartMethod, 1, &ZcMakeDefault<ZcChartMethod>, &ZcObject::ClassInfo)

ZcChartMethod* ZcChartMethod::CreateForSeriesType(int32_t seriesType) {
    // The maker's answer goes back as it is, null included; the plain method is made here only
    // while no maker is set.
    if (ZcTheChartMethodMaker().make) return ZcTheChartMethodMaker().make(seriesType);
    return new (std::nothrow) ZcChartMethod;
}

ZcChartMethodMaker& ZcTheChartMethodMaker() {
    // A local static is built on the first call, so another file can set the maker during its own
    // start-up whatever the initialisation order.
    static ZcChartMethodMaker maker;
    return maker;
}

// Orders by class, then by address, so only the object itself compares equal and the order of two
// methods holds for this run only. other must not be null.
int32_t ZcChartMethod::Compare(const ZcObject* other) const {
    if (other == this) return 0;
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    return byClass != 0 ? byClass : (this < other ? -1 : 1);
}

ZcObject* ZcChartMethod::NewInstance() const {
    return new (std::nothrow) ZcChartMethod;
}

void ZcChartMethod::DrawSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series, const ZcRectF& r) {
    ZcWaiveDrawing(driver.DrawRectangle(r, series.GetPointFill(-1), ZcPen(series.GetPointPen(-1).color)));
}

int32_t ZcChartMethod::ScanValues(ZcMethodPlot&, ZcMethodSeries&, const ZcMethodData&, int32_t) {
    return ZC_E_UNSUPPORTED;
}

ZcRectF ZcChartMethod::CentredSquare(const ZcRectF& r) {
    ZcRectF s = r;
    // Expects p1 to be the smaller corner. A 30 by 10 rectangle loses 10 at the left and right and
    // keeps its full height.
    const float w = r.p2.x - r.p1.x, h = r.p2.y - r.p1.y;
    if (w > h) {
        s.p1.x += (w - h) / 2.0f;
        s.p2.x -= (w - h) / 2.0f;
    } else if (w < h) {
        s.p1.y += (h - w) / 2.0f;
        s.p2.y -= (h - w) / 2.0f;
    }
    return s;
}

int32_t ZcChartMethod::DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series, const ZcRectF& r) {
    DrawSymbol(driver, series, CentredSquare(r));
    return ZC_OK;
}

int32_t ZcChartMethod::FormatPointLabel(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                        int32_t point, const ZcTextFormat& format, double value,
                                        ZcFormatColor* colour, ZcString& out) {
    std::string text;
    if (valuesPerPoint == 1) {
        ZcDouble holder(value);
        ZcWaive(format.Format(&holder, text, colour, nullptr, nullptr),
                "a label short of memory shows no value");
        ZcWaive(out.Assign(text.c_str()), "a text short of memory stays empty");
        return ZC_OK;
    }
    // From here on value is ignored and the point's own columns are read: with firstColumn 4 and
    // three values per point, columns 4, 5 and 6.
    const ZcMethodAxis* axis = plot.GetValueAxis(series);
    out.Append('(');
    for (int32_t i = 0; i < valuesPerPoint; ++i) {
        if (i > 0) out.Append(ZcIntl::ListSep);
        // Reset for each column, so without a value axis every entry is formatted from 0.
        double scaled = 0.0, raw = 0.0;
        if (axis)
            ZcWaive(axis->MapValue(data, point, series.firstColumn + i, scaled, &raw),
                    "a value that cannot be mapped keeps the raw one");
        ZcDouble holder(raw);
        text.clear();
        ZcWaive(format.Format(&holder, text, colour, nullptr, nullptr),
                "a label short of memory shows no value");
        out.Append(text.c_str());
    }
    out.Append(')');
    return ZC_OK;
}

int32_t ZcChartMethod::MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series, ZcPointF& symbol,
                                          ZcPointF& text) {
    symbol = text = ZcPointF();
    ZcTextBlock* block = series.GetLegendText();
    if (!block) return ZC_OK;
    block->Invalidate();
    block->NotifyDependents(0, 0);
    ZcWaiveDrawing(block->Measure(driver));
    const ZcPoint extent = block->GetExtent();
    text = ZcPointF(static_cast<float>(extent.x), static_cast<float>(extent.y));
    // Taken from the measured height, so a text of 80 by 12 gets a 12 by 12 symbol; without a
    // legend text both sizes stay zero.
    symbol = ZcPointF(text.y, text.y);
    return ZC_OK;
}
