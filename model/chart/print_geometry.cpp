/*
 * Works out where a chart lands on a printed page. Each margin is first raised to the unprintable
 * border, the chart is then sized against the rectangle left over, and the origin comes last
 * because centring needs the final output size. The scaling modes multiply the resolution by the
 * same factors as the size.
 */
#include <algorithm>

#include "model/chart/print_geometry_p.h"
#include "support/sat_math.h"

ZcPrintGeometry ZcLayOutPrint(const ZcPrintInfo& info, const ZcPoint& chart, const ZcPoint& resolution,
                              const ZcPoint& printable, const ZcPoint& physical) {
    ZcPrintGeometry g;
    // Halving the difference takes the border as equal on opposite sides: 12240 physical less
    // 11520 printable gives 360 twips each.
    g.border = {(physical.x - printable.x) / 2, (physical.y - printable.y) / 2};
    const int32_t left = std::max(info.leftMargin, g.border.x);
    const int32_t top = std::max(info.topMargin, g.border.y);
    const int32_t right = physical.x - std::max(info.rightMargin, g.border.x);
    const int32_t bottom = physical.y - std::max(info.bottomMargin, g.border.y);
    g.margins = {right - left, bottom - top};
    const ZcPointF res{static_cast<float>(resolution.x), static_cast<float>(resolution.y)};
    const ZcPoint& r = g.margins;
    // Scaling needs a chart and a margin rectangle with room on both axes.
    const bool scalable = chart.x > 0 && chart.y > 0 && r.x > 0 && r.y > 0;
    g.output = chart;
    g.resolution = res;
    if (info.layOutToPage) {
        // Page layout wins over the size mode and leaves the resolution unscaled.
        g.output = {r.x - 1, r.y - 1};
    } else if (info.sizeMode == 1 && scalable) {
        // The smaller ratio keeps both axes inside: 5760 x 4320 in 11520 x 15120 gives min(2, 3.5)
        // = 2, so 11520 x 8640.
        const float k = std::min(static_cast<float>(r.x) / static_cast<float>(chart.x),
                                 static_cast<float>(r.y) / static_cast<float>(chart.y));
        g.output = {ZcTruncToInt32(static_cast<float>(chart.x) * k),
                    ZcTruncToInt32(static_cast<float>(chart.y) * k)};
        g.resolution = {res.x * k, res.y * k};
    } else if (info.sizeMode == 2 && scalable) {
        g.output = r;
        g.resolution = {res.x * static_cast<float>(r.x) / static_cast<float>(chart.x),
                        res.y * static_cast<float>(r.y) / static_cast<float>(chart.y)};
    }
    g.origin = {left, top};
    // At actual size a chart wider than the rectangle makes this offset negative, so it overhangs
    // both sides.
    if (info.centerHorizontally) g.origin.x += (r.x - g.output.x) / 2;
    if (info.centerVertically) g.origin.y += (r.y - g.output.y) / 2;
    return g;
}
