/*
 * Turns the rows of a hi-lo series into marks, feeds their values to the value axis, and draws and
 * measures the legend symbol. BuildElements does the placing for the whole family, and the derived
 * methods differ here only in CreateElement, which picks the mark class. The legend symbol goes
 * through the same CreateElement, so it takes the form of the marks in the plot. The number of
 * values per point decides which columns are read as open, high, low and close.
 */
#include "methods/marks/hilo2d_method.h"

#include <algorithm>
#include <new>

#include "methods/elements/element_tree.h"
#include "methods/marks/hilo2d_element_p.h"
#include "model/series/method_views.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

// This tree differs from that of the marks: ZcOHLCBar2dMethod is a ZcOHLC2dMethod, while its mark
// derives directly from ZcHiLo2dElement. A kind test on a method therefore says nothing about the
// base of its mark.
ZC_IMPLEMENT_CLASS(ZcHiLo2dMethod, 1, &ZcMakeDefault<ZcHiLo2dMethod>, &ZcChartMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcHLC2dMethod, 1, &ZcMakeDefault<ZcHLC2dMethod>, &ZcHiLo2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcHLCRight2dMethod, 1, &ZcMakeDefault<ZcHLCRight2dMethod>, &ZcHLC2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcOHLC2dMethod, 1, &ZcMakeDefault<ZcOHLC2dMethod>, &ZcHLC2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcOHLCBar2dMethod, 1, &ZcMakeDefault<ZcOHLCBar2dMethod>, &ZcOHLC2dMethod::ClassInfo)

ZcObject* ZcHiLo2dMethod::NewInstance() const {
    return new (std::nothrow) ZcHiLo2dMethod;
}
ZcObject* ZcHLC2dMethod::NewInstance() const {
    return new (std::nothrow) ZcHLC2dMethod;
}
ZcObject* ZcHLCRight2dMethod::NewInstance() const {
    return new (std::nothrow) ZcHLCRight2dMethod;
}
ZcObject* ZcOHLC2dMethod::NewInstance() const {
    return new (std::nothrow) ZcOHLC2dMethod;
}
ZcObject* ZcOHLCBar2dMethod::NewInstance() const {
    return new (std::nothrow) ZcOHLCBar2dMethod;
}

namespace {
// Works for every mark class because the derived ones inherit the constructor of ZcHiLo2dElement.
// Gives null when memory runs out, which both callers check.
template <class Mark>
ZcHiLo2dElement* Make(ZcObject* owner, ZcMethodSeries& series, int32_t point, const ZcRectF& r, float closeY,
                      float openY, float change) {
    return new (std::nothrow) Mark(owner, &series, point, r, closeY, openY, change);
}
}  // namespace

ZcHiLo2dElement* ZcHiLo2dMethod::CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                               const ZcRectF& r, float closeY, float openY, float change) {
    return Make<ZcHiLo2dElement>(owner, series, point, r, closeY, openY, change);
}
ZcHiLo2dElement* ZcHLC2dMethod::CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                              const ZcRectF& r, float closeY, float openY, float change) {
    return Make<ZcHLC2dElement>(owner, series, point, r, closeY, openY, change);
}
ZcHiLo2dElement* ZcHLCRight2dMethod::CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                                   const ZcRectF& r, float closeY, float openY,
                                                   float change) {
    return Make<ZcHLCRight2dElement>(owner, series, point, r, closeY, openY, change);
}
ZcHiLo2dElement* ZcOHLC2dMethod::CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                               const ZcRectF& r, float closeY, float openY, float change) {
    return Make<ZcOHLC2dElement>(owner, series, point, r, closeY, openY, change);
}
ZcHiLo2dElement* ZcOHLCBar2dMethod::CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                                  const ZcRectF& r, float closeY, float openY, float change) {
    return Make<ZcOHLCBar2dElement>(owner, series, point, r, closeY, openY, change);
}

int32_t ZcHiLo2dMethod::ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                   int32_t) {
    ZcMethodAxis* axis = plot.GetValueAxis(series);
    if (!axis) return 0;
    const int32_t count = data.GetPointCount();
    for (int32_t r = 0; r < count; ++r) {
        // The values of a point lie in neighbouring columns: firstColumn 4 with three values reads
        // columns 4, 5 and 6. v is declared inside the loop so that a value from the column before
        // cannot carry over.
        for (int32_t j = 0; j < valuesPerPoint; ++j) {
            const int32_t column = series.firstColumn + j;
            double v = 0.0;
            ZcWaive(axis->MapValue(data, r, column, v, nullptr), "a missing value scans as 0");
            axis->FeedValue(r, column, v);
        }
    }
    return 0;
}

void ZcHiLo2dMethod::BuildElements(ZcDisplayDriver&, ZcMethodPlot& plot, ZcMethodChart& chart,
                                   ZcMethodSeries& series, int32_t) {
    if (!chart.data || !chart.elements) return;
    const ZcMethodAxis* x = plot.GetAxis(0);
    const ZcMethodAxis* axis = plot.GetValueAxis(series);
    if (!x || !axis) return;
    ZcMethodData& data = *chart.data;
    const int32_t n = data.GetPointCount();
    // The gap is a share of the mark's width: a unit width of 60 with a gap of 0.5 gives 60 / 1.5
    // = 40. A gap of -1 or less would divide by zero or turn the width negative, so the width
    // becomes 0.
    const float room = plot.clusterGap + 1.0f;
    const float w = room > 0.0f ? x->unitWidth / room : 0.0f;
    const int32_t dates = plot.dateColumn;
    const int32_t k = valuesPerPoint > 3 ? 1 : 0;  // four values begin with the open

    float closeY = 0.0f, openY = 0.0f, previous = 0.0f;
    bool first = true;
    double v[4] = {};
    const int32_t count = std::min(valuesPerPoint, 4);
    for (int32_t i = 0; i < n; ++i) {
        // One missing value drops the whole point, since v would still hold a number from an
        // earlier row in that place. Fewer than two values per point cannot give a high and a low.
        bool missing = false;
        for (int32_t j = 0; j < count && !missing; ++j)
            missing = !axis->MapValue(data, i, series.firstColumn + j, v[j], nullptr);
        if (missing || count < 2) continue;  // the previous close stays
        float left = 0.0f;
        // A date gives the left edge itself, while a category position is the middle of the mark:
        // position 100 with width 40 spans 80 to 120. A row without a date is dropped and, like
        // one with a missing value, leaves the previous close alone.
        if (dates >= 0) {
            double date = 0.0;
            if (!x->MapValue(data, i, dates, date, nullptr)) continue;
            left = x->unitWidth == 0.0f ? 0.0f : x->ValuePosition(date);
        } else {
            left = x->CategoryPosition(i) - w * 0.5f;
        }
        // With four values the order is open, high, low, close and k is 1; with three it is high,
        // low, close and k is 0.
        const float high = axis->ValuePosition(v[k]), low = axis->ValuePosition(v[k + 1]);
        // Sorting by position keeps the rectangle upright even if the low lands above the high.
        // Close and open widen it further, so a close outside the high-low range still lies within
        // the bounds.
        float lower = std::min(high, low), upper = std::max(high, low);
        // With only two values closeY stays 0 for the whole series, so the change is 0 and the
        // marks keep their fill colour.
        if (valuesPerPoint > 2) {
            closeY = axis->ValuePosition(v[k + 2]);
            lower = std::min(lower, closeY);
            upper = std::max(upper, closeY);
        }
        if (valuesPerPoint > 3) {
            openY = axis->ValuePosition(v[0]);
            lower = std::min(lower, openY);
            upper = std::max(upper, openY);
        } else if (valuesPerPoint == 3) {
            openY = lower;
        }
        // The first drawn point is compared with itself. Closes at positions 100, 120, missing and
        // 90 give changes of 0, 20, no mark, and 90 - 120 = -30.
        if (first) previous = closeY;
        first = false;
        const ZcRectF r(ZcPointF(left, lower), ZcPointF(left + w, upper));
        ZcHiLo2dElement* e = CreateElement(chart.data, series, i, r, closeY, openY, closeY - previous);
        if (e)
            ZcWaive(ZcAddDataElement(chart, e),
                    "no memory: the point has no mark");  // no memory: the point has no mark
        // Updated even when the mark could not be created, so the next change is still measured
        // from this row.
        previous = closeY;
    }
}

void ZcHiLo2dMethod::DrawSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series, const ZcRectF& rect) {
    ZcRectF r = rect;
    r.Normalize();
    // A quarter of the width sets open and close in from the edges: in a 40 by 40 box from 0, the
    // close lies at 30 and the open at 10. The temporary mark has no owner, point index -1 and
    // change 0, so the up and down colours do not appear.
    const float q = (r.p2.x - r.p1.x) * 0.25f;
    ZcHiLo2dElement* e = CreateElement(nullptr, series, -1, r, r.p2.y - q, r.p1.y + q, 0.0f);
    if (!e) return;
    // DrawMark copies its pen from the series, so the cap has to be set on the series itself and
    // undone right after the drawing. Leaving between the two steps would keep the thinner pen for
    // the plot.
    const float width = series.linePen.width;
    series.linePen.width = std::min(width, 100.0f);
    e->DrawMark(driver);
    series.linePen.width = width;
    e->Release();  // at count 0: frees it
}

int32_t ZcHiLo2dMethod::MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series, ZcPointF& symbol,
                                           ZcPointF& text) {
    const int32_t status = ZcChartMethod::MeasureLegendEntry(driver, series, symbol, text);
    if (status != ZC_OK) return status;
    // The symbol needs at least five pen widths each way, with the same cap of 100 as in
    // DrawSymbol: width 30 asks for 150, and width 400 counts as 100 and asks for 500. A larger
    // size from the base method stands.
    const float m = std::min(series.linePen.width, 100.0f) * 5.0f;
    symbol.x = std::max(symbol.x, m);
    symbol.y = std::max(symbol.y, m);
    return status;
}
