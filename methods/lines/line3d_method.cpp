/*
 * Ties each class of the line family to its parent's class information and creates its instances,
 * and supplies the base line's value scan and legend symbol. The scan passes each value through
 * the series' stack, when there is one, before the axis sees it, so the automatic scale covers the
 * stacked line. The legend is measured and drawn in separate calls that share the pen limit, so
 * the symbol's height and the stroke drawn in it agree.
 */
#include "methods/lines/line3d_method.h"

#include <algorithm>
#include <cmath>

#include "graphics/drivers/display_driver.h"
#include "graphics/text/text_block.h"
#include "model/series/method_views.h"
#include "support/error.h"

// The last argument names the parent's class information, so each entry has to follow the
// inheritance in the header; the two reference lines name the line class beneath their template
// base.
ZC_IMPLEMENT_CLASS(ZcLine3dMethod, 1, &ZcMakeDefault<ZcLine3dMethod>, &ZcChartMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcLine2dMethod, 1, &ZcMakeDefault<ZcLine2dMethod>, &ZcLine3dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcXYMethod, 1, &ZcMakeDefault<ZcXYMethod>, &ZcLine2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcPolar2dMethod, 1, &ZcMakeDefault<ZcPolar2dMethod>, &ZcXYMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcRadarLine2dMethod, 1, &ZcMakeDefault<ZcRadarLine2dMethod>, &ZcPolar2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcRadarArea2dMethod, 1, &ZcMakeDefault<ZcRadarArea2dMethod>,
                   &ZcRadarLine2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcRefLine2dMethod, 1, &ZcMakeDefault<ZcRefLine2dMethod>, &ZcLine2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcRefLine3dMethod, 1, &ZcMakeDefault<ZcRefLine3dMethod>, &ZcLine3dMethod::ClassInfo)

ZcObject* ZcLine3dMethod::NewInstance() const {
    return new (std::nothrow) ZcLine3dMethod;
}

ZcObject* ZcLine2dMethod::NewInstance() const {
    return new (std::nothrow) ZcLine2dMethod;
}

ZcObject* ZcXYMethod::NewInstance() const {
    return new (std::nothrow) ZcXYMethod;
}

ZcObject* ZcPolar2dMethod::NewInstance() const {
    return new (std::nothrow) ZcPolar2dMethod;
}

ZcObject* ZcRadarLine2dMethod::NewInstance() const {
    return new (std::nothrow) ZcRadarLine2dMethod;
}

ZcObject* ZcRadarArea2dMethod::NewInstance() const {
    return new (std::nothrow) ZcRadarArea2dMethod;
}

ZcObject* ZcRefLine2dMethod::NewInstance() const {
    return new (std::nothrow) ZcRefLine2dMethod;
}

ZcObject* ZcRefLine3dMethod::NewInstance() const {
    return new (std::nothrow) ZcRefLine3dMethod;
}

int32_t ZcLine3dMethod::GetSmoothingMode() const {
    return 2;  // data points back at their x positions on the curve
}

// ---- scan and legend

int32_t ZcLine3dMethod::ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                   int32_t absolute) {
    ZcMethodAxis* axis = plot.GetValueAxis(series);
    if (!axis) return 0;
    const int32_t count = data.GetPointCount();
    for (int32_t i = 0; i < count; ++i) {
        double v = 0.0;
        // The absolute value is taken only when the axis delivered one; a missing value goes on as
        // 0.0.
        if (axis->MapValue(data, i, series.firstColumn, v, nullptr) && absolute == 1) v = std::fabs(v);
        // Stacking replaces v with the stacked value, so it has to come before FeedValue.
        if (series.stack) series.stack->Add(i, v, nullptr, v);
        axis->FeedValue(i, series.firstColumn, v);
    }
    return 0;
}

namespace {

constexpr float kMaxLegendPen = 100.0f;
constexpr float kMaxLegendMarker = 200.0f;

}  // namespace

int32_t ZcLine3dMethod::DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series, const ZcRectF& r) {
    // The pen is copied, so limiting its width leaves the series' own pen unchanged.
    ZcPen pen = series.linePen;
    pen.width = std::min(pen.width, kMaxLegendPen);
    const float middle = (r.p1.y + r.p2.y) / 2.0f;
    float left = r.p1.x, right = r.p2.x;
    // Capped ends reach beyond the line's ends by half the width.
    if (pen.cap != ZcCapFlat) {
        // A pen 9 wide moves each end in by 4, so a line from 10 to 50 is drawn from 14 to 46 and
        // its caps stay within the rectangle.
        const float in = (pen.width - 1.0f) / 2.0f;
        left += in;
        right -= in;
    }
    ZcPointFList line;
    if (line.Append(ZcPointF(left, middle)) == 0 && line.Append(ZcPointF(right, middle)) == 0)
        ZcWaiveDrawing(driver.DrawPolyline(line, pen));
    ZcWaive(series.GetPointMarker(-1).DrawMarker(&driver, ZcPointF((r.p1.x + r.p2.x) / 2.0f, middle), 0),
            "drawing goes on past a piece that failed");
    return 0;
}

int32_t ZcLine3dMethod::MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series, ZcPointF& symbol,
                                           ZcPointF& text) {
    ZcWaive(ZcChartMethod::MeasureLegendEntry(driver, series, symbol, text),
            "drawing goes on past a piece that failed");
    const float h = text.y;
    const ZcPen& pen = series.linePen;
    if (pen.style == ZcPenNone) {
        // With no line to show, the symbol starts as a square as high as the text.
        symbol = ZcPointF(h, h);
    } else {
        symbol.y = std::clamp(pen.width, 1.0f, kMaxLegendPen);
        symbol.x = std::max(pen.GetDashUnit(), h);
    }
    const ZcPointAttributes& marker = series.GetPointMarker(-1);
    if (marker.shown) {
        // With text height 12, a pen 2 wide, a dash unit of 8 and a marker of size 10, the symbol
        // grows from 12 by 2 to 20 by 10. The doubled width leaves some line visible on both sides
        // of the marker.
        const float m = std::min(marker.size, kMaxLegendMarker);
        symbol.x = std::max(symbol.x, 2.0f * m);
        symbol.y = std::max(symbol.y, m);
    }
    symbol.x = std::max(symbol.x, h);
    return 0;
}
