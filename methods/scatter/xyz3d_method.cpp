/*
 * Places markers for a series in a plot with three axes, and draws and measures its legend symbol.
 * Scanning feeds three consecutive columns to the axes; building maps the same columns again and
 * adds an element only for points that are complete and within every axis range, so the scales
 * should be settled between the two passes. Both legend methods cap the marker size alike, which
 * keeps the measured room in step with the drawn symbol.
 */
#include "methods/scatter/xyz3d_method.h"

#include <algorithm>
#include <new>

#include "graphics/drivers/display_driver.h"
#include "methods/elements/element_tree.h"
#include "methods/lines/marker3d_element.h"
#include "model/series/method_views.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcXYZ3dMethod, 1, &ZcMakeDefault<ZcXYZ3dMethod>, &ZcChartMethod::ClassInfo)

namespace {

constexpr float kMaxLegendMarker = 200.0f;
constexpr float kMaxLegendPen = 100.0f;

struct Range {
    double low = 0.0, high = 0.0;
    bool Holds(double v) const { return v >= low && v <= high; }
};

Range RangeOf(const ZcMethodAxis& axis) {
    Range r;
    axis.GetScaleRange(r.low, r.high);
    // Ends reported as 10 and 0 become 0 and 10; left as they were, Holds would reject every
    // value.
    if (r.low > r.high) std::swap(r.low, r.high);
    return r;
}

}  // namespace

ZcObject* ZcXYZ3dMethod::NewInstance() const {
    return new (std::nothrow) ZcXYZ3dMethod;
}

int32_t ZcXYZ3dMethod::ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                  int32_t) {
    const int32_t c = series.firstColumn;
    const int32_t n = data.GetPointCount();
    // Column c + k goes with axis ids[k], so the third column feeds axis 3, not axis 2.
    // BuildElements pairs them the same way.
    const int32_t ids[3] = {0, 1, 3};
    for (int32_t k = 0; k < 3; ++k) {
        ZcMethodAxis* axis = plot.GetAxis(ids[k]);
        if (!axis) continue;
        for (int32_t i = 0; i < n; ++i) {
            double v = 0.0;
            ZcWaive(axis->MapValue(data, i, c + k, v, nullptr), "a missing value scans as 0");
            axis->FeedValue(i, c + k, v);
        }
    }
    return 0;
}

void ZcXYZ3dMethod::BuildElements(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                                  ZcMethodSeries& series, int32_t) {
    if (!chart.data || !chart.elements) return;
    const ZcMethodAxis* axes[3] = {plot.GetAxis(0), plot.GetAxis(1), plot.GetAxis(3)};
    if (!axes[0] || !axes[1] || !axes[2]) return;
    const Range ranges[3] = {RangeOf(*axes[0]), RangeOf(*axes[1]), RangeOf(*axes[2])};
    ZcMethodData& data = *chart.data;
    const int32_t c = series.firstColumn;
    const int32_t n = data.GetPointCount();
    for (int32_t i = 0; i < n; ++i) {
        ZcPoint3D p;
        bool inside = true;
        for (int32_t k = 0; k < 3 && inside; ++k) {
            double v = 0.0;
            // The first coordinate that is missing or out of range ends the loop and drops the
            // whole point, so a partly filled p is never used. The range test reads v only after
            // MapValue has succeeded.
            inside = axes[k]->MapValue(data, i, c + k, v, nullptr) && ranges[k].Holds(v);
            if (inside) axes[k]->ValueToPoint(p, v);
        }
        if (!inside) continue;
        auto* e = new (std::nothrow)
            ZcMarker3dElement(chart.data, &series, i, 0.0f, plot.GetPointDepth(driver, p), p);
        if (!e) continue;  // no memory: the point has no marker
        // The guide line drops to the level where the X axis runs.
        e->baseLevel = axes[0]->crossingPosition;
        ZcWaive(ZcAddDataElement(chart, e), "no memory: the point has no element");
    }
}

int32_t ZcXYZ3dMethod::DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series, const ZcRectF& r) {
    // Taken as a copy, so the limits below leave the series' own marker size and pen width as they
    // were.
    ZcPointAttributes marker = series.GetPointMarker(-1);
    marker.size = std::min(marker.size, kMaxLegendMarker);
    marker.pen.width = std::min(marker.pen.width, kMaxLegendPen);
    ZcWaive(marker.DrawMarker(&driver, ZcPointF((r.p1.x + r.p2.x) / 2.0f, (r.p1.y + r.p2.y) / 2.0f), 0),
            "drawing goes on past a piece that failed");
    return 0;
}

int32_t ZcXYZ3dMethod::MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series, ZcPointF& symbol,
                                          ZcPointF& text) {
    ZcWaive(ZcChartMethod::MeasureLegendEntry(driver, series, symbol, text),
            "drawing goes on past a piece that failed");
    const ZcPointAttributes& marker = series.GetPointMarker(-1);
    if (marker.shown) {
        const float m = std::min(marker.size, kMaxLegendMarker);
        symbol.x = std::max(symbol.x, m);
        symbol.y = std::max(symbol.y, m);
    }
    // The symbol is at least as wide as the text is high, even with the marker hidden. From a
    // symbol of 50 by 40 and text 120 high, a hidden marker gives 120 by 40; a shown one of size
    // 300 counts as 200 and gives 200 by 200.
    symbol.x = std::max(symbol.x, text.y);
    return 0;
}
