#include "model/series/series_pick.h"

#include "model/parts/chart_item_selection.h"

ZcSeriesPickChoice ZcChooseSeriesSelection(const ZcSeriesPickContext& context, int32_t legendKey) {
    ZcSeriesPickChoice choice;
    if (legendKey) return choice;
    if (!context.allowSeriesSelection) {
        choice.dataPoint = -1;
        return choice;
    }
    if (context.selectedIsThisSeries && context.selectedPart == ZcPartDataPoint)
        choice.dataPoint = -1;
    else if (context.selectedIsThisSeries && context.selectedPart == ZcPartSeries)
        choice.pointMode = -1;
    return choice;
}

int32_t ZcNearestVertex(const ZcPointFList& points, const ZcTransform3D& transform, const ZcPointF& mouse) {
    int32_t best = -1;
    float bestDistance = 0.0f;
    for (uint32_t i = 0; i < points.Count(); ++i) {
        const ZcPoint3D p = transform.TransformPoint({points[i].x, points[i].y, 0.0f});
        const float dx = p.x - mouse.x;
        const float dy = p.y - mouse.y;
        const float distance = dx * dx + dy * dy;
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int32_t>(i);
            bestDistance = distance;
        }
    }
    return best;
}
