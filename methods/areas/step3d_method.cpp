/*
 * Turns each point of a series into a riser, a rectangle between the base and the value, and joins
 * touching risers into one staircase outline. ResetBuffers sets the floor, the base and the
 * insertion index that GetPointValue and AddPolylinePoint read, so it has to run before a series'
 * points are added. AddSeriesElement and CreateElement keep hold of the element being built, which
 * AddPolylinePoint asks for the base of a stacked point. In a stack the riser tops also go to the
 * group's outline.
 */
#include <algorithm>
#include <cmath>
#include <new>

#include "methods/areas/area3d_method.h"
#include "methods/lines/polyline2d_element.h"
#include "methods/lines/polyline3d_element.h"
#include "model/series/method_views.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcStep3dMethod, 1, &ZcMakeDefault<ZcStep3dMethod>, &ZcArea3dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcStep2dMethod, 1, &ZcMakeDefault<ZcStep2dMethod>, &ZcStep3dMethod::ClassInfo)

namespace {

constexpr float kFlatRiser = 0.1f;  // a value on the base still shows
constexpr float kJoinSlack = 0.5f;

}  // namespace

ZcObject* ZcStep3dMethod::NewInstance() const {
    return new (std::nothrow) ZcStep3dMethod;
}

ZcObject* ZcStep2dMethod::NewInstance() const {
    return new (std::nothrow) ZcStep2dMethod;
}

ZcPolyline3dElement* ZcStep3dMethod::CreateElement(ZcMethodData& data, ZcMethodPlot& plot,
                                                   ZcMethodSeries& series, float depth, float depthWidth) {
    element_ = ZcArea3dMethod::CreateElement(data, plot, series, depth, depthWidth);
    return element_;
}

ZcPolyline3dElement* ZcStep2dMethod::CreateElement(ZcMethodData& data, ZcMethodPlot&, ZcMethodSeries& series,
                                                   float depth, float) {
    auto* e = new (std::nothrow) ZcPolygon2dElement(&data, &series, depth);
    if (e) e->SetDepth(depth);
    element_ = e;
    return e;
}

int32_t ZcStep3dMethod::AddSeriesElement(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                                         ZcMethodSeries& series) {
    groupTop_ = series.stack ? &series.stack->outline : nullptr;
    // Cleared before the call so that a failed creation cannot leave the previous series' element
    // to be asked for stacked bases.
    element_ = nullptr;
    const int32_t added = ZcArea3dMethod::AddSeriesElement(driver, plot, chart, series);
    if (!added) element_ = nullptr;  // refused by the tree, and gone with it
    return added;
}

void ZcStep3dMethod::ResetBuffers(ZcMethodPlot& plot, ZcMethodChart& chart, ZcMethodSeries& series,
                                  const ZcMethodData& data) {
    ZcArea3dMethod::ResetBuffers(plot, chart, series, data);
    insertAt_ = 0;
    floor_ = base_ = 0.0f;
    const ZcMethodAxis* value = plot.GetValueAxis(series);
    if (!value) return;
    double minimum = 0.0, maximum = 0.0;
    value->GetScaleRange(minimum, maximum);
    floor_ = YValueToDevice(*value, 0, minimum, 0);
    // The base is zero when the scale holds it, else the scale end nearest zero: 20 for 20..80,
    // -20 for -80..-20, 0 for -50..50.
    const double base = minimum > 0.0 ? minimum : (maximum < 0.0 ? maximum : 0.0);
    base_ = YValueToDevice(*value, 0, base, 0);
}

void ZcStep3dMethod::GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot,
                                   const ZcMethodData& data, ZcMethodSeries& series, ZcPathPoint& record,
                                   int32_t absolute) {
    ZcArea3dMethod::GetPointValue(point, column, plot, data, series, record, absolute);
    if (record.y < floor_) record.y = floor_;
    if (const ZcMethodAxis* y = plot.GetAxis(1)) {
        const float end = y->GetEnd();
        if (record.y >= end) record.y = end;
    }
}

void ZcStep3dMethod::AddPolylinePoint(const ZcPathPoint& record, float unitWidth) {
    if (!geometry_) return;
    ZcLineGeometry& g = *geometry_;
    try {
        g.points.push_back(record);
        g.markers.push_back(record);
    } catch (const std::bad_alloc&) {
        return;  // the point is dropped; the steps go on without it
    }
    float b = base_;
    // Asks about the point pushed just above, so the push has to come first; without an answer the
    // riser stands on base_.
    if (element_ && element_->GetStacked()) {
        ZcPointF under;
        if (element_->GetPointBase(static_cast<int32_t>(g.points.size() - 1), under)) b = under.y;
    }
    float t = record.y;
    // A value below the base hangs from it: value 60 with base 100 gives b = 60 and t = 100.
    if (t < b) std::swap(t, b);
    if (t == b) t = b + kFlatRiser;
    const float left = record.x - unitWidth / 2.0f;
    const float right = left + unitWidth;
    const ZcPathPoint topLeft(ZcPointF(left, t), 0), topRight(ZcPointF(right, t), 0);
    const ZcPathPoint bottomRight(ZcPointF(right, b), 0), bottomLeft(ZcPointF(left, b), 0);

    ZcPath* current = g.main.Next() ? g.main.Next() : &g.main;
    bool joins = false;
    if (current->Count() > 0 && insertAt_ >= 1 && insertAt_ < current->Count()) {
        // insertAt_ is the index of the last riser's bottom right corner; its top right corner is
        // the entry just before.
        const ZcPathPoint& previousTop = (*current)[insertAt_ - 1];
        const float previousBottom = (*current)[insertAt_].y;
        // Joins when the left side meets the previous right side and the heights overlap. After a
        // riser of 0..30, one of 20..50 joins, as 30 lies within its height; one of 40..60 does
        // not and starts its own outline.
        joins = std::fabs(previousTop.x - left) <= kJoinSlack &&
                ((previousTop.y >= b - kJoinSlack && previousTop.y < t + kJoinSlack) ||
                 (t >= previousBottom - kJoinSlack && t < previousTop.y + kJoinSlack));
    }
    // Too full to take four more: the riser starts an outline of its own.
    if (joins && current->Count() + 4 > ZcPath::kMaxEntries) joins = false;
    if (joins) {
        // Corners equal to a neighbour merge into it.
        uint32_t at = insertAt_;
        const auto insert = [&](const ZcPathPoint& c) {
            const uint32_t before = current->Count();
            if (current->InsertAt(c, at) == ZC_OK && current->Count() > before) ++at;
        };
        // The new corners go between the previous riser's two right corners, so the tops run
        // rightwards and the bottoms run back. With one riser at indexes 0 to 3 and insertAt_ 2,
        // four new corners take 2 to 5 and insertAt_ becomes 4, the new bottom right.
        insert(topLeft);
        insert(topRight);
        const uint32_t bottom = at;
        insert(bottomRight);
        insert(bottomLeft);
        insertAt_ = bottom;
    } else {
        // An empty block is filled as it is. If no block can be added, the riser is left out and
        // insertAt_ stays as it was.
        if (current->Count() > 0 && g.main.NewBlock() != ZC_OK) return;
        // Through the head: a chained block's own appends would go on to the block after it.
        ZcWaive(g.main.Append(topLeft), "a shape short of memory draws short");
        ZcWaive(g.main.Append(topRight), "a shape short of memory draws short");
        ZcWaive(g.main.Append(bottomRight), "a shape short of memory draws short");
        ZcWaive(g.main.Append(bottomLeft), "a shape short of memory draws short");
        insertAt_ = 2;
    }
    if (groupTop_) {
        ZcWaive(groupTop_->AddPoint(topLeft), "a shape short of memory draws short");
        ZcWaive(groupTop_->AddPoint(topRight), "a shape short of memory draws short");
    }
}
