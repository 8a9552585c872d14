// ZcXYMethod: the line build with each point placed by its X and Y values.
#include <new>

#include "methods/lines/line3d_method.h"
#include "methods/lines/xy2d_element_p.h"
#include "model/series/method_views.h"
#include "support/error.h"

// Answers -1 when the axis yields a value and 0 when there is no axis or no value, so it reads as
// a truth value and not as a ZC_OK status. The early reset leaves 0 in value when there is no
// axis.
int32_t ZcXYMethod::GetXValue(ZcMethodPlot& plot, const ZcMethodData& data, int32_t point, int32_t column,
                              double& value) {
    value = 0.0;
    const ZcMethodAxis* x = plot.GetAxis(0);
    return x && x->MapValue(data, point, column, value, nullptr) ? -1 : 0;
}

int32_t ZcXYMethod::GetYValue(ZcMethodPlot& plot, const ZcMethodData& data, int32_t point, int32_t column,
                              double& value) {
    value = 0.0;
    const ZcMethodAxis* y = plot.GetAxis(1);
    return y && y->MapValue(data, point, column, value, nullptr) ? -1 : 0;
}

// A series takes two neighbouring columns, X in firstColumn and Y in the next: with firstColumn 2,
// X comes from column 2 and Y from column 3. An absent axis is skipped without stopping the other
// one.
int32_t ZcXYMethod::ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                               int32_t) {
    ZcMethodAxis* x = plot.GetAxis(0);
    ZcMethodAxis* y = plot.GetAxis(1);
    const int32_t c = series.firstColumn;
    const int32_t count = data.GetPointCount();
    for (int32_t i = 0; i < count; ++i) {
        double v = 0.0;
        if (x) {
            ZcWaive(GetXValue(plot, data, i, c, v), "a missing value scans as 0");
            x->FeedValue(i, c, v);
        }
        if (y) {
            ZcWaive(GetYValue(plot, data, i, c + 1, v), "a missing value scans as 0");
            y->FeedValue(i, c + 1, v);
        }
    }
    return 0;
}

// The points go in data order: their X values, not the walk, give the line's direction.
void ZcXYMethod::SetUpDepth(ZcDisplayDriver&, ZcMethodPlot&, const ZcMethodData& data) {
    pointCount_ = data.GetPointCount();
    depthWidth_ = 0.0f;
    pointStep_ = 1;
}

void ZcXYMethod::GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot, const ZcMethodData& data,
                               ZcMethodSeries&, ZcPathPoint& record, int32_t) {
    // The flag is cleared first so that a reused record does not stay missing after its values
    // come back.
    record.flags &= static_cast<uint16_t>(~ZcPathPoint::kMissing);
    double v = 0.0;
    if (!GetXValue(plot, data, point, column, v)) record.flags |= ZcPathPoint::kMissing;
    const ZcMethodAxis* x = plot.GetAxis(0);
    // The lambda reads the flag at the moment of the call, so the order matters. For the row
    // (none, 40) the X lookup sets the flag, and Y is then placed as missing too, although 40 was
    // found. A missing Y is found only after X has been placed.
    const auto missing = [&record] { return (record.flags & ZcPathPoint::kMissing) ? -1 : 0; };
    record.x = x ? XValueToDevice(*x, point, v, missing()) : 0.0f;
    if (!GetYValue(plot, data, point, column + 1, v)) record.flags |= ZcPathPoint::kMissing;
    const ZcMethodAxis* y = plot.GetAxis(1);
    record.y = y ? YValueToDevice(*y, point, v, missing()) : 0.0f;
}

ZcPolyline3dElement* ZcXYMethod::NewElement(ZcMethodPlot& plot, ZcMethodData& data, ZcMethodSeries& series,
                                            float depth, float) {
    // The plot's flat area goes to the element as its clip, with clipped at -1 only if the plot
    // supplies one. If memory runs out the result is null.
    ZcRectF clip;
    const int32_t clipped = plot.GetFlatArea(clip) ? -1 : 0;
    auto* e = new (std::nothrow) ZcXY2dElement(&data, &series, depth, clip, clipped);
    if (e) e->SetDepth(depth);
    return e;
}

ZcPolyline3dElement* ZcXYMethod::CreateElement(ZcMethodData& data, ZcMethodPlot& plot, ZcMethodSeries& series,
                                               float depth, float depthWidth) {
    return NewElement(plot, data, series, depth, depthWidth);
}
