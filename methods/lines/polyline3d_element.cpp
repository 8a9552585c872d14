/*
 * Draws a series' line or area as a ribbon or extruded shape in a plane in space, with its guide
 * lines, labels and markers, and finds its selection handles. The method that builds the element
 * fills the geometry; the drawing and hit-testing here read it by point index. Work in the plane
 * is bracketed by BeginPlane and EndPlane, and a zero from BeginPlane means stop without calling
 * EndPlane. The flat elements derive from these classes and override those two so that no plane is
 * pushed.
 */
#include "methods/lines/polyline3d_element.h"

#include <cmath>

#include "graphics/drivers/display_driver.h"
#include "graphics/render/render_driver_base.h"
#include "model/series/method_views.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcPolyline3dElement, 1, &ZcMakeDefault<ZcPolyline3dElement>, &ZcDataElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcPolygon3dElement, 1, &ZcMakeDefault<ZcPolygon3dElement>, &ZcPolyline3dElement::ClassInfo)

namespace {

bool IsMissing(const ZcPathPoint& p) {
    return (p.flags & ZcPathPoint::kMissing) != 0;
}

}  // namespace

// An index outside the range wraps around: with 5 points, -1 gives point 4, 5 gives point 0 and -7
// gives point 3. The second addition of n is there because % keeps the sign of a negative index.
// Without points a shared blank record is returned, so the reference is valid either way.
const ZcPathPoint& ZcLineGeometry::PointAt(int32_t i) const {
    static const ZcPathPoint kNone;
    if (points.empty()) return kNone;
    const auto n = static_cast<int64_t>(points.size());
    const int64_t at = ((static_cast<int64_t>(i) % n) + n) % n;
    return points[static_cast<size_t>(at)];
}

void ZcLineGeometry::Clear() {
    main.RemoveAll();
    points.clear();
    markers.clear();
    hasMissing = 0;
}

ZcPolyline3dElement::ZcPolyline3dElement(ZcObject* owner, ZcMethodSeries* series, float orderKey,
                                         float depthWidth)
    : ZcDataElement(owner, series, -1, orderKey, 0.0f), depthWidth_(depthWidth) {
    labelPass_ = -1;
}

ZcObject* ZcPolyline3dElement::NewInstance() const {
    return new (std::nothrow) ZcPolyline3dElement;
}

ZcObject* ZcPolygon3dElement::NewInstance() const {
    return new (std::nothrow) ZcPolygon3dElement;
}

// Null for a flat driver; callers use that to tell whether drawing in space is possible.
ZcRenderDriverBase* ZcPolyline3dElement::Render(ZcDisplayDriver& driver) const {
    return dynamic_cast<ZcRenderDriverBase*>(&driver);
}

void ZcPolyline3dElement::Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    // A hidden series in a stack still gets its shape pass here, ahead of the base drawing.
    // PathToDraw then decides whether this element has anything to draw.
    if (GetStacked() && GetSeries() && GetSeries()->hidden) DrawShape(driver);
    ZcDataElement::Draw(driver, plotRect);
}

int32_t ZcPolyline3dElement::BeginPlane(ZcDisplayDriver& driver) {
    ZcRenderDriverBase* render = Render(driver);
    if (!render) return -1;  // a flat driver draws in the plot plane itself
    // PushTransform reports success as 0, this method as nonzero, hence the swap. After a failed
    // push nothing may be popped, which is why callers return at once on 0.
    return render->PushTransform(plane_, face_) == 0 ? -1 : 0;
}

void ZcPolyline3dElement::EndPlane(ZcDisplayDriver& driver) {
    if (ZcRenderDriverBase* render = Render(driver)) render->PopTransform();
}

// The tag marks what is drawn as belonging to the whole series (-1) and is cleared afterwards, so
// that later drawing is not attributed to it.
void ZcPolyline3dElement::DrawShape(ZcDisplayDriver& driver) {
    if (!BeginPlane(driver)) return;
    GetSeries()->TagDataPoint(driver, GetOwner(), -1);
    DrawLine(driver);
    EndPlane(driver);
    driver.ClearPartTag();
}

// An unstacked element draws its own path. In a stack the strokes belong to the stack, and an
// element without its own parts gets null, which makes DrawLine draw nothing.
const ZcPath* ZcPolyline3dElement::PathToDraw() const {
    if (!GetStacked()) return &geometry_.main;
    ZcMethodStack* stack = GetSeries() ? GetSeries()->stack : nullptr;
    return GetOwnParts() && stack ? &stack->strokes : nullptr;
}

// Needs a render driver; on a flat one nothing appears here, and the 2D classes override this
// method for that case.
void ZcPolyline3dElement::DrawLine(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    ZcRenderDriverBase* render = Render(driver);
    const ZcPath* path = PathToDraw();
    if (!render || !path) return;
    // Alone, the series is a ribbon edged with its line pen; stacked, it is a solid with the
    // series' fill and pen.
    if (!GetStacked())
        ZcWaiveDrawing(render->DrawRibbon(*path, depthWidth_, series->linePen, series->GetPointPen(-1)));
    else
        ZcWaiveDrawing(render->DrawExtrudedPath(*path, depthWidth_, series->GetPointFill(-1),
                                                series->GetPointPen(-1), -1));
}

// An area is a solid whether or not it is stacked, so PathToDraw alone picks the source.
void ZcPolygon3dElement::DrawLine(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    ZcRenderDriverBase* render = Render(driver);
    const ZcPath* path = PathToDraw();
    if (render && path)
        ZcWaiveDrawing(render->DrawExtrudedPath(*path, GetDepthWidth(), series->GetPointFill(-1),
                                                series->GetPointPen(-1), -1));
}

void ZcPolyline3dElement::DrawParts(ZcDisplayDriver& driver) {
    if (!BeginPlane(driver)) return;
    DrawPlaneParts(driver);
    EndPlane(driver);
}

void ZcPolyline3dElement::DrawPlaneParts(ZcDisplayDriver& driver) {
    DrawGuideLines(driver);
}

void ZcPolyline3dElement::DrawGuideLines(ZcDisplayDriver& driver) {
    if (!GetSeries() || !GetSeries()->guideLines) return;
    // The markers decide which points get a guide line, but both ends are looked up by point index
    // through the virtual calls, so a derived class can move the base, as the polar elements do
    // with the centre.
    for (size_t i = 0; i < geometry_.markers.size(); ++i) {
        if (IsMissing(geometry_.markers[i])) continue;
        ZcPointF a, b;
        const auto point = static_cast<int32_t>(i);
        if (GetPointBase(point, a) && GetPointEnd(point, b)) DrawGuideLine(driver, a, b);
    }
}

int32_t ZcPolyline3dElement::GetPointEnd(int32_t point, ZcPointF& out) const {
    const ZcPathPoint& p = geometry_.PointAt(point);
    out = ZcPointF(p.x, p.y);
    return -1;
}

// The base class may supply the height; failing that, the origin's is used. The x is replaced in
// both cases, which keeps the guide line upright: a point at (30, 80) over an origin at 0 has its
// base at (30, 0).
int32_t ZcPolyline3dElement::GetPointBase(int32_t point, ZcPointF& out) const {
    if (!ZcDataElement::GetPointBase(point, out)) out.y = origin_.y;
    out.x = geometry_.PointAt(point).x;
    return -1;
}

void ZcPolyline3dElement::DrawAlongLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    ZcMethodSeries* series = GetSeries();
    for (size_t i = 0; i < geometry_.points.size(); ++i) {
        const auto point = static_cast<int32_t>(i);
        // Location 0 means the point has no label. The series is used unchecked, so it must be set
        // before labels are drawn.
        if (IsMissing(geometry_.points[i]) || series->GetPointLabelLocation(point) == 0) continue;
        ZcPointF base, end;
        ZcWaive(GetPointBase(point, base), "a line point has both ends");
        ZcWaive(GetPointEnd(point, end), "a line point has both ends");
        DrawBarLabel(driver, base, end, 0, point, plotRect);
    }
}

// Location 3 puts the label at the middle point, 7 at the first and 8 at the last: with 5 markers
// that is index 2, 0 and 4. Other locations draw none. The anchor is the marker, or the point
// itself when onPointBuffer is set.
void ZcPolyline3dElement::DrawSeriesLabel(ZcDisplayDriver& driver, int32_t onPointBuffer,
                                          const ZcRectF& plotRect) {
    ZcMethodSeries* series = GetSeries();
    const auto n = static_cast<int32_t>(geometry_.markers.size());
    if (!series || n == 0) return;
    int32_t at = -1;
    switch (series->seriesLabelLocation) {
        case 3:
            at = n / 2;
            break;
        case 7:
            at = 0;
            break;
        case 8:
            at = n - 1;
            break;
        default:
            return;
    }
    ZcPointF anchor = geometry_.markers[static_cast<size_t>(at)];
    if (onPointBuffer) ZcWaive(GetPointEnd(at, anchor), "a line point has both ends");
    // The label is centred on the anchor in x and shifted by the distance in y: an extent 40 wide
    // at anchor (100, 50) with distance 10 starts at (80, 60).
    const ZcPointF extent = series->MeasureSeriesLabel(driver);
    const ZcPointF topLeft =
        anchor + ZcPointF(-extent.x / 2.0f, static_cast<float>(series->seriesLabelDistance));
    const auto round = [](float v) { return static_cast<int32_t>(std::lround(v)); };
    series->TagElementLabel(driver, GetOwner());
    series->DrawSeriesLabel(driver, ZcPoint(round(topLeft.x), round(topLeft.y)),
                            ZcPoint(round(anchor.x), round(anchor.y)), plotRect);
    driver.ClearPartTag();
}

// Labels and markers share one pushed plane, and the markers come last so that they lie on top.
void ZcPolyline3dElement::DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    if (!BeginPlane(driver)) return;
    DrawAlongLabels(driver, plotRect);
    DrawSeriesLabel(driver, -1, plotRect);
    DrawMarkers(driver);
    EndPlane(driver);
}

// The flat counterpart of DrawPointLabels: it pushes no plane, places each label around its
// marker, and offers every present point to DrawMarker without first asking
// GetPointMarkersAndLines. Three passes keep the markers above all labels.
void ZcPolyline3dElement::DrawVertexLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    for (size_t i = 0; i < geometry_.markers.size(); ++i)
        if (!IsMissing(geometry_.markers[i]))
            DrawLabelAround(driver, static_cast<int32_t>(i), geometry_.markers[i], 0.0f, plotRect);
    DrawSeriesLabel(driver, 0, plotRect);
    for (size_t i = 0; i < geometry_.markers.size(); ++i)
        if (!IsMissing(geometry_.markers[i]))
            DrawMarker(driver, static_cast<int32_t>(i), geometry_.markers[i]);
}

// A point without marker or label is anchored at its place on the line, any other at its marker.
// The output is set even when the result is false, for a missing value or an index out of range.
bool ZcPolyline3dElement::GetHandleAnchor(int32_t point, ZcPointF& out) const {
    const ZcMethodSeries* series = GetSeries();
    const bool plain =
        !series || (!series->GetPointMarkersAndLines(point) && series->GetPointLabelLocation(point) == 0);
    // Must come before the markers are indexed; PointAt accepts any index, so the output still
    // gets a position.
    if (point < 0 || static_cast<size_t>(point) >= geometry_.markers.size()) {
        out = geometry_.PointAt(point);
        return false;
    }
    const ZcPathPoint& m = geometry_.markers[static_cast<size_t>(point)];
    out = plain ? static_cast<ZcPointF>(geometry_.PointAt(point)) : static_cast<ZcPointF>(m);
    return !IsMissing(m);
}

void ZcPolyline3dElement::DrawMarkers(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    for (size_t i = 0; i < geometry_.markers.size(); ++i) {
        const auto point = static_cast<int32_t>(i);
        const ZcPathPoint& m = geometry_.markers[i];
        if (!IsMissing(m) && series->GetPointMarkersAndLines(point)) DrawMarker(driver, point, m);
    }
}

namespace {

// Through the driver's view as it stands (with the element's plane pushed).
ZcPointF Project(ZcRenderDriverBase* render, const ZcPointF& p) {
    // Without a render driver or a view the point already is in the driver's coordinates and
    // passes through unchanged.
    ZcView3D* view = render ? render->GetView() : nullptr;
    if (!view) return p;
    const ZcPoint3D q = view->FullTransform().TransformPointF(p);
    return ZcPointF(q.x, q.y);
}

}  // namespace

// Gives one handle for a point of 0 or more, and for a negative one a handle at each path record
// flagged kKeep. The points are projected while the plane is pushed, so EndPlane has to wait until
// the end.
void ZcPolyline3dElement::GetHandlePoints(ZcDisplayDriver& driver, int32_t point, ZcPointFList& out) {
    if (!BeginPlane(driver)) return;
    ZcRenderDriverBase* render = Render(driver);
    if (point >= 0) {
        // A missing value has no handle.
        const ZcPathPoint& p = geometry_.PointAt(point);
        // The range test is needed because PointAt wraps: with 5 points, index 5 would otherwise
        // yield a handle at point 0.
        if (static_cast<size_t>(point) < geometry_.points.size() && !IsMissing(p))
            ZcWaive(out.Append(Project(render, p)), "a shape short of memory draws short");
    } else {
        for (const ZcPath* s = &geometry_.main; s; s = s->Next())
            for (uint32_t i = 0; i < s->Count(); ++i)
                if ((*s)[i].flags & ZcPathPoint::kKeep)
                    ZcWaive(out.Append(Project(render, (*s)[i])), "a shape short of memory draws short");
    }
    EndPlane(driver);
}

int32_t ZcPolyline3dElement::HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse, int32_t& point,
                                            int32_t tolerance) {
    if (!BeginPlane(driver)) return 0;
    ZcRenderDriverBase* render = Render(driver);
    const auto tol = static_cast<float>(tolerance);
    int32_t hit = 0;
    // Records are tested in screen coordinates, and the first one near the mouse wins. The loops
    // end through hit instead of returning, so that EndPlane still runs; without a hit, point
    // keeps the caller's value.
    for (size_t i = 0; i < geometry_.points.size() && !hit; ++i) {
        const ZcPathPoint& p = geometry_.points[i];
        if ((p.flags & ZcPathPoint::kKeep) && ZcNearHandle(mouse, Project(render, p), tol)) {
            point = static_cast<int32_t>(i);
            hit = 1;
        }
    }
    for (const ZcPath* s = &geometry_.main; s && !hit; s = s->Next()) {
        for (uint32_t i = 0; i < s->Count() && !hit; ++i) {
            if (((*s)[i].flags & ZcPathPoint::kKeep) && ZcNearHandle(mouse, Project(render, (*s)[i]), tol)) {
                point = static_cast<int32_t>(i);
                hit = 1;
            }
        }
    }
    EndPlane(driver);
    return hit;
}
