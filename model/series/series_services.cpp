// ZcSeries: the services around its chart method's drawing: the automatic marker, the selections' outline
// points and the statistic-line pen.
#include <algorithm>

#include "model/parts/chart_item_selection.h"
#include "model/series/series.h"

namespace {

constexpr float kAutoMarkerSize = 240.0f;
constexpr float kMaxStatLineWidth = 30.0f;

// The stored style of each statistic line, by its flag; an unknown flag takes the minimum's.
int32_t StatIndex(int32_t flag) {
    switch (flag) {
        case 2:
            return 1;
        case 4:
            return 2;
        case 8:
            return 3;
        case 16:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

void ZcSeries::ApplyAutomaticMarker() {
    if (!autoMarker) return;
    marker.style = (number_ + 1) % 16;
    marker.pen.color = GetColor();
    marker.pen.width = linePen.width;
    marker.fillColor = GetColor();
    marker.size = kAutoMarkerSize;
    marker.picture.SetPict(nullptr, 0, nullptr);
}

void ZcSeries::ClearPointOutlines() {
    for (ZcChartItemSelection* selection : selections_)
        if (selection) selection->outline.RemoveAll();
}

const ZcPen& ZcSeries::GetStatLinePen(int32_t flag) {
    if (statPen.color.fourth == kAutomatic) {
        const ZcColor& c = GetColor();
        statPen.color = ZcColor(c.red, c.green, c.blue, 0);
        Notify(ZcSeriesChangeAppearance);
    }
    statPen.style = statStyles[StatIndex(flag)];
    if (statPen.width < 0.0f) {
        statPen.width = std::min(linePen.width, kMaxStatLineWidth);
        Notify(ZcSeriesChangeAppearance);
    }
    return statPen;
}
