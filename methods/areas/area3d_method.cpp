/*
 * Turns the line built by the base class into a closed, filled outline. ResetBuffers first fills
 * lower_ with the boundary to return along, taken from the stack or from a baseline;
 * BuildLinePaths then appends it to the line and resolves the crossings. lower_ carries the state
 * between the two, so the reset has to come first. The flat kind shares all of this and differs
 * here in the element it creates.
 */
#include "methods/areas/area3d_method.h"

#include <algorithm>
#include <new>
#include <vector>

#include "methods/areas/area_outline.h"
#include "methods/lines/polyline2d_element.h"
#include "methods/lines/polyline3d_element.h"
#include "model/series/method_views.h"

ZC_IMPLEMENT_CLASS(ZcArea3dMethod, 1, &ZcMakeDefault<ZcArea3dMethod>, &ZcLine3dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcArea2dMethod, 1, &ZcMakeDefault<ZcArea2dMethod>, &ZcArea3dMethod::ClassInfo)

ZcObject* ZcArea3dMethod::NewInstance() const {
    return new (std::nothrow) ZcArea3dMethod;
}

ZcObject* ZcArea2dMethod::NewInstance() const {
    return new (std::nothrow) ZcArea2dMethod;
}

ZcPolyline3dElement* ZcArea3dMethod::CreateElement(ZcMethodData& data, ZcMethodPlot&, ZcMethodSeries& series,
                                                   float depth, float depthWidth) {
    auto* e = new (std::nothrow) ZcPolygon3dElement(&data, &series, depth, depthWidth);
    if (e) e->SetDepth(depth);
    return e;
}

ZcPolyline3dElement* ZcArea2dMethod::CreateElement(ZcMethodData& data, ZcMethodPlot&, ZcMethodSeries& series,
                                                   float depth, float) {
    auto* e = new (std::nothrow) ZcPolygon2dElement(&data, &series, depth);
    if (e) e->SetDepth(depth);
    return e;
}

void ZcArea3dMethod::AddBaselinePoints(float, const ZcPathPoint& a, const ZcPathPoint& b) {
    ZcWaive(lower_.Append(a), "a shape short of memory draws short");
    ZcWaive(lower_.Append(b), "a shape short of memory draws short");
}

void ZcArea3dMethod::ResetBuffers(ZcMethodPlot& plot, ZcMethodChart&, ZcMethodSeries& series,
                                  const ZcMethodData&) {
    if (geometry_) geometry_->Clear();
    lower_.RemoveAll();
    ZcPath* beneath = series.stack ? &series.stack->outline : nullptr;
    if (beneath && beneath->Count() > 0) {
        ZcWaive(lower_.AppendPath(*beneath, 0, 0, 0, 0, 0), "a shape short of memory draws short");
        // Emptied once copied, so that the outline can take this series' own line for the next one
        // to stack on.
        beneath->RemoveAll();
        return;
    }
    const ZcMethodAxis* x = plot.GetAxis(0);
    const ZcMethodAxis* value = plot.GetValueAxis(series);
    float y0 = 0.0f;
    if (value) {
        double minimum = 0.0, maximum = 0.0;
        value->GetScaleRange(minimum, maximum);
        // The baseline is value 0, or the axis minimum where that is higher: a minimum of -50
        // gives 0, a minimum of 20 gives 20.
        y0 = YValueToDevice(*value, 0, std::max(minimum, 0.0), 0);
    }
    // Kept at 0 or above, so an empty chart does not ask for category -1.
    const int32_t lastIndex = std::max((x ? x->GetCategoryCount() : pointCount_) - 1, 0);
    const float first = x ? CategoryToDevice(*x, 0) : 0.0f;
    const float last = x ? CategoryToDevice(*x, lastIndex) : static_cast<float>(lastIndex);
    const float unit = x ? x->unitWidth : 0.0f;
    const ZcPathPoint atFirst(ZcPointF(first, y0), 1), atLast(ZcPointF(last, y0), 1);
    // The baseline runs against the walk, so the outline closes without crossing itself: a line
    // from x 0 to 200 returns from 200 to 0.
    if (GetPointStep() >= 0)
        AddBaselinePoints(unit, atLast, atFirst);
    else
        AddBaselinePoints(unit, atFirst, atLast);
}

void ZcArea3dMethod::GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot,
                                   const ZcMethodData& data, ZcMethodSeries& series, ZcPathPoint& record,
                                   int32_t absolute) {
    ZcLine3dMethod::GetPointValue(point, column, plot, data, series, record, absolute);
    // Clears that one bit and keeps the other flags, so the point becomes an ordinary vertex.
    record.flags &= static_cast<uint16_t>(~ZcPathPoint::kMissing);
}

void ZcArea3dMethod::BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t closed) {
    ZcLine3dMethod::BuildLinePaths(plot, series, closed);
    if (!geometry_) return;
    ZcPath& main = geometry_->main;
    if (main.Next()) return;  // longer than one sub-path holds: drawn as built
    std::vector<ZcPathPoint> outline;
    try {
        for (uint32_t i = 0; i < main.Count(); ++i) outline.push_back(main[i]);
        for (uint32_t i = 0; i < lower_.Count(); ++i) outline.push_back(lower_[i]);
        // Each crossing becomes a vertex visited twice: values 10, -10, 10 over a baseline at 0
        // give five points and two crossings, so nine points come out.
        ZcRemoveSelfCrossings(outline);
    } catch (const std::bad_alloc&) {
        // The work is done on a copy, so main still holds the line as the base class built it.
        return;
    }
    main.RemoveAll();
    for (const ZcPathPoint& p : outline) ZcWaive(main.Append(p), "a shape short of memory draws short");
}

void ZcArea3dMethod::AddStrokedOutline(ZcDisplayDriver&, ZcMethodSeries& series) {
    if (!geometry_ || !series.stack) return;
    AddToStrokes(series, geometry_->main);
}
