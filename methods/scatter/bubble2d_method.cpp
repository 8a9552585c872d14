/*
 * Turns three consecutive columns of a series into discs, in two passes. The scan feeds the axes
 * and leaves the largest size in the method object; the build pass divides by that maximum, so it
 * has to follow a scan of the same series and data. Each disc becomes an element handed to the
 * chart.
 */
#include "methods/scatter/bubble2d_method.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "methods/elements/element_tree.h"
#include "methods/marks/bubble2d_element.h"
#include "model/series/method_views.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcBubble2dMethod, 1, &ZcMakeDefault<ZcBubble2dMethod>, &ZcChartMethod::ClassInfo)

ZcObject* ZcBubble2dMethod::NewInstance() const {
    return new (std::nothrow) ZcBubble2dMethod;
}

int32_t ZcBubble2dMethod::ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                     int32_t) {
    // Starts afresh on each scan, so a larger size left by an earlier one cannot shrink the new
    // bubbles.
    maxBubbleSize = 0.0;
    const int32_t c = series.firstColumn;
    ZcMethodAxis* x = plot.GetAxis(0);
    ZcMethodAxis* y = plot.GetAxis(1);
    const int32_t n = data.GetPointCount();
    for (int32_t i = 0; i < n; ++i) {
        double v = 0.0;
        if (x) {
            ZcWaive(x->MapValue(data, i, c, v, nullptr), "a missing value scans as 0");
            x->FeedValue(i, c, v);
        }
        if (y) {
            ZcWaive(y->MapValue(data, i, c + 1, v, nullptr), "a missing value scans as 0");
            y->FeedValue(i, c + 1, v);
        }
        double size = 0.0;
        // Read whether or not X and Y mapped: a point that ends up without a disc can still set
        // the maximum and make the others smaller.
        if (data.GetCell(i, c + 2, size)) maxBubbleSize = std::max(maxBubbleSize, std::fabs(size));
    }
    return 0;
}

void ZcBubble2dMethod::BuildElements(ZcDisplayDriver&, ZcMethodPlot& plot, ZcMethodChart& chart,
                                     ZcMethodSeries& series, int32_t) {
    if (!chart.data || !chart.elements) return;
    const ZcMethodAxis* x = plot.GetAxis(0);
    const ZcMethodAxis* y = plot.GetAxis(1);
    // Every size 0 leaves no ratio to scale by: no bubble rather than a division of 0 by 0.
    if (!x || !y || !(maxBubbleSize > 0.0)) return;
    ZcMethodData& data = *chart.data;
    const int32_t c = series.firstColumn;
    const int32_t n = data.GetPointCount();
    // Radius of the largest bubble: axes 1000 and 600 long with a bubbleSize of 0.1 give 60.
    const float extent = std::min(x->length, y->length) * plot.bubbleSize;
    for (int32_t i = 0; i < n; ++i) {
        double vx = 0.0, vy = 0.0, size = 0.0;
        if (!x->MapValue(data, i, c, vx, nullptr) || !y->MapValue(data, i, c + 1, vy, nullptr) ||
            !data.GetCell(i, c + 2, size))
            continue;
        double ratio = std::fabs(size) / maxBubbleSize;
        // For sizes 8 and -2 the second ratio is 0.25; its root, 0.5, makes the disc's area a
        // quarter of the largest instead of its radius. A size of 0 beside larger ones still gives
        // a disc, of radius 0.
        if (!plot.bubbleByDiameter) ratio = std::sqrt(ratio);
        const float radius = extent * static_cast<float>(ratio);
        const ZcEllipseF disc(ZcPointF(x->ValuePosition(vx), y->ValuePosition(vy)), ZcPointF(radius, radius));
        auto* e = new (std::nothrow) ZcBubble2dElement(chart.data, &series, i, disc, series.origin);
        if (e)
            ZcWaive(ZcAddDataElement(chart, e),
                    "no memory: the point has no bubble");  // no memory: the point has no bubble
    }
}
