/*
 * Draws one data point as a box, a wedge or a flat rectangle, and supplies its label, markers and
 * selection handles. The box is normalized at construction, so the growth direction is kept in
 * separate fields, which the stack order, the labels and the wedge's layout rely on. Labels and
 * wedges are drawn under a transform pushed on the render driver, and each successful push needs
 * its pop. Shapes fall back to a plain rectangle on other drivers. An element must have its series
 * by the time it is drawn, since drawing reads it directly.
 */
#include "methods/bars/bar3d_element.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graphics/drivers/display_driver.h"
#include "graphics/geometry/angle.h"
#include "graphics/geometry/transform3d.h"
#include "graphics/pictures/picture.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/render/view3d.h"
#include "model/series/method_views.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcBar3dElement, 1, &ZcMakeDefault<ZcBar3dElement>, &ZcDataElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcWedge3dElement, 1, &ZcMakeDefault<ZcWedge3dElement>, &ZcBar3dElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcBar2dElement, 1, &ZcMakeDefault<ZcBar2dElement>, &ZcBar3dElement::ClassInfo)

namespace {

ZcRenderDriverBase* AsRender(ZcDisplayDriver& driver) {
    return dynamic_cast<ZcRenderDriverBase*>(&driver);
}

int32_t Round(float v) {
    return static_cast<int32_t>(std::lround(v));
}

ZcRect RoundRect(const ZcRectF& r) {
    return {{Round(r.p1.x), Round(r.p1.y)}, {Round(r.p2.x), Round(r.p2.y)}};
}

}  // namespace

// ---- ZcBar3dElement

ZcBar3dElement::ZcBar3dElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, float orderKey,
                               float depth, const ZcBox3D& box, int32_t valuesPerPoint,
                               int32_t towardsMinimum, int32_t flip, int32_t horizontal)
    : ZcDataElement(owner, series, point, orderKey, depth),
      box_(box),
      valuesPerPoint_(valuesPerPoint),
      growthSign_(towardsMinimum ? -1 : 1),
      towardsMinimum_(towardsMinimum),
      horizontal_(horizontal) {
    box_.Normalize();
    // Both settings reverse the sign, so together they cancel: towardsMinimum with flip gives 1.
    // towardsMinimum_ itself ignores flip, as it tells which end of the box is the base.
    if (flip) growthSign_ = -growthSign_;
    labelPass_ = -1;  // labels right after the faces, so that nearer bars cover them
}

ZcObject* ZcBar3dElement::NewInstance() const {
    return new (std::nothrow) ZcBar3dElement;
}

int32_t ZcBar3dElement::GetStackOrder() const {
    // With a sign of -1 the orders 1, 2, 3 become -1, -2, -3, which reverses the order among the
    // bars growing that way.
    return ZcDataElement::GetStackOrder() * growthSign_;
}

void ZcBar3dElement::DrawShape(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    const int32_t point = GetPointIndex();
    series->TagDataPoint(driver, GetOwner(), point);
    if (ZcRenderDriverBase* render = AsRender(driver))
        ZcWaiveDrawing(render->DrawBox(box_, series->GetPointFill(point), series->GetPointPen(point)));
    else
        ZcWaiveDrawing(
            driver.DrawRectangle(box_.GetRectF(), series->GetPointFill(point), series->GetPointPen(point)));
    driver.ClearPartTag();
}

void ZcBar3dElement::DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    ZcRenderDriverBase* render = AsRender(driver);
    const ZcView3D* view = render ? render->GetView() : nullptr;
    int32_t face = 2;
    // Past 45 degrees the labels change face: a rotation of 60 puts an upright bar's on face 0,
    // while exactly 45 keeps face 2. A horizontal bar takes face 4 above that elevation, else face
    // 0. Without a view, or in mode 1, face 2 stays.
    if (view && view->mode != 1) {
        if (!horizontal_)
            face = view->rotation > 45.0f ? 0 : 2;
        else
            face = view->elevation > 45.0f ? 4 : 0;
    }
    DrawOnFace(driver, face, plotRect);
}

// Returns -1 once a transform is pushed and 0 otherwise. EndFace belongs after a nonzero result
// alone, since after 0 it would pop a transform this element did not push. A driver that is no
// render driver also gives 0, and then no label is drawn.
int32_t ZcBar3dElement::BeginFace(ZcDisplayDriver& driver, int32_t face) {
    ZcRenderDriverBase* render = AsRender(driver);
    if (!render) return 0;
    ZcTransform3D t;
    if (face == 0) {
        t.SetFaceOrientation(ZcPoint3D(box_.p1.x, 0.0f, 0.0f), 0);
    } else if (face == 4) {
        const ZcView3D* view = render->GetView();
        int32_t shown = 0;
        t.SetPlaneOrientation(ZcPoint3D(0.0f, box_.p2.y, 0.0f), 2, 0, &shown,
                              view && view->mode == 1 ? 1 : 0);
    } else {
        t.SetFaceOrientation(ZcPoint3D(0.0f, 0.0f, box_.p1.z), face);
    }
    return render->PushTransform(t, ZcFaceFromGeometry) == 0 ? -1 : 0;
}

void ZcBar3dElement::EndFace(ZcDisplayDriver& driver) {
    if (ZcRenderDriverBase* render = AsRender(driver)) render->PopTransform();
}

void ZcBar3dElement::DrawOnFace(ZcDisplayDriver& driver, int32_t face, const ZcRectF& plotRect) {
    ZcMethodSeries* series = GetSeries();
    const int32_t point = GetPointIndex();
    if (series->GetPointLabelLocation(point) == 0 && !series->GetPointMarker(point).shown) return;
    if (!BeginFace(driver, face)) return;
    // a is the bar's base and b its end.
    ZcPoint3D a = box_.p1, b = box_.p2;
    if (towardsMinimum_) std::swap(a, b);
    ZcPointF p1(a.x, a.y), p2(b.x, b.y);
    // Off the front, the face's horizontal axis is -z. For a box of x 10..20, y 0..50, z 5..9,
    // face 0 gives p1 = (-5, 0) and p2 = (-9, 50); on face 4 the vertical axis is x, giving (-5,
    // 10) and (-9, 20).
    if (face != 2) {
        p1.x = -a.z;
        p2.x = -b.z;
    }
    if (face == 4) {
        p1.y = a.x;
        p2.y = b.x;
    }
    DrawBarLabel(driver, p1, p2, horizontal_, point, plotRect);
    ZcPointF end, base;
    if (!horizontal_) {
        const float across = face == 2 ? (a.x + b.x) / 2.0f : -(a.z + b.z) / 2.0f;
        end = ZcPointF(across, b.y);
        base = ZcPointF(across, a.y);
    } else {
        const float along = face == 4 ? (a.x + b.x) / 2.0f : (a.y + b.y) / 2.0f;
        // Off the front a horizontal bar runs along z against the order of a and b: its end is at
        // a.z and its base at b.z, which matches the base a wedge lying along z picks. For z 5..9
        // and growth away from the minimum, the end is at -5 and the base at -9.
        end = ZcPointF(face == 2 ? b.x : -a.z, along);
        base = ZcPointF(face == 2 ? a.x : -b.z, along);
    }
    DrawMarker(driver, point, end);
    if (valuesPerPoint_ == 2) DrawMarker(driver, point, base);
    EndFace(driver);
}

int32_t ZcBar3dElement::GetPointBase(int32_t, ZcPointF& out) const {
    // Gives the middle of the p1 side whichever way the bar grows. The index is ignored, as the
    // element holds one bar, and the -1 stands for yes.
    out = horizontal_ ? ZcPointF(box_.p1.x, (box_.p1.y + box_.p2.y) / 2.0f)
                      : ZcPointF((box_.p1.x + box_.p2.x) / 2.0f, box_.p1.y);
    return -1;
}

int32_t ZcBar3dElement::GetPointEnd(int32_t, ZcPointF& out) const {
    out = horizontal_ ? ZcPointF(box_.p2.x, (box_.p1.y + box_.p2.y) / 2.0f)
                      : ZcPointF((box_.p1.x + box_.p2.x) / 2.0f, box_.p2.y);
    return -1;
}

void ZcBar3dElement::GetHandles(ZcDisplayDriver& driver, ZcPointF& base, ZcPointF& end) const {
    ZcWaive(GetPointBase(GetPointIndex(), base), "a bar has both ends");
    ZcWaive(GetPointEnd(GetPointIndex(), end), "a bar has both ends");
    ZcRenderDriverBase* render = AsRender(driver);
    const ZcView3D* view = render ? render->GetView() : nullptr;
    if (!view) return;
    // With a view the handles are projected from the middle of the bar's depth, so that they
    // follow the bar as it is turned; without one they stay in the box's own coordinates.
    const float z = (box_.p1.z + box_.p2.z) / 2.0f;
    const ZcPoint3D b = view->FullTransform().TransformPoint(ZcPoint3D(base.x, base.y, z));
    const ZcPoint3D e = view->FullTransform().TransformPoint(ZcPoint3D(end.x, end.y, z));
    base = ZcPointF(b.x, b.y);
    end = ZcPointF(e.x, e.y);
}

void ZcBar3dElement::GetHandlePoints(ZcDisplayDriver& driver, int32_t, ZcPointFList& out) {
    ZcPointF base, end;
    GetHandles(driver, base, end);
    // The end goes in after the base has been accepted, so a failed append cannot leave the end
    // alone in the list.
    if (out.Append(base) == 0) ZcWaive(out.Append(end), "a shape short of memory draws short");
}

int32_t ZcBar3dElement::HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse, int32_t& point,
                                       int32_t tolerance) {
    ZcPointF handles[2];
    GetHandles(driver, handles[0], handles[1]);
    const float tol = static_cast<float>(tolerance);
    for (const ZcPointF& h : handles) {
        if (ZcNearHandle(mouse, h, tol)) {
            point = GetPointIndex();
            return 1;
        }
    }
    return 0;
}

// ---- ZcWedge3dElement

ZcWedge3dElement::ZcWedge3dElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, float orderKey,
                                   float depth, const ZcBox3D& box, int32_t valuesPerPoint,
                                   int32_t towardsMinimum, int32_t flip, int32_t horizontal, int32_t alongX)
    : ZcBar3dElement(owner, series, point, orderKey, depth, box, valuesPerPoint, towardsMinimum, flip,
                     horizontal) {
    const int32_t sides = series ? series->barSides : 0;
    section_.centre = ZcPointF(0.0f, 0.0f);
    // Half a side's angle in whole degrees, since the division comes before the cast: 4 sides give
    // 45, 8 give 22.
    section_.start = sides != 0 ? static_cast<float>(180 / sides) : 0.0f;
    section_.sweep = 360.0f;
    const ZcBox3D& b = box_;
    const ZcPoint3D c((b.p1.x + b.p2.x) / 2.0f, (b.p1.y + b.p2.y) / 2.0f, (b.p1.z + b.p2.z) / 2.0f);
    baseCentre_ = c;
    // Each layout takes the half-extents across the bar as radii, the remaining extent as length
    // and the centre of the base end as origin. For an upright bar of y 10..60 the base is at 10
    // with direction 1, or at 60 with direction 4 when it grows towards the minimum; the length is
    // 50 both ways.
    if (!horizontal) {
        section_.radii = ZcPointF(b.p2.x - c.x, b.p2.z - c.z);
        length_ = b.p2.y - b.p1.y;
        direction_ = towardsMinimum ? 4 : 1;
        baseCentre_.y = towardsMinimum ? b.p2.y : b.p1.y;
    } else if (!alongX) {
        section_.radii = ZcPointF(b.p2.x - c.x, b.p2.y - c.y);
        length_ = b.p2.z - b.p1.z;
        direction_ = towardsMinimum ? 2 : 5;
        baseCentre_.z = towardsMinimum ? b.p1.z : b.p2.z;
    } else {
        section_.radii = ZcPointF(b.p2.z - c.z, b.p2.y - c.y);
        length_ = b.p2.x - b.p1.x;
        direction_ = towardsMinimum ? 3 : 0;
        baseCentre_.x = towardsMinimum ? b.p2.x : b.p1.x;
    }
    // A square prism keeps the bar's width with the square inscribed at 45 degrees.
    if (sides == 4) section_.radii = ZcPointF(section_.radii.x * 1.414f, section_.radii.y * 1.414f);
}

ZcObject* ZcWedge3dElement::NewInstance() const {
    return new (std::nothrow) ZcWedge3dElement;
}

int32_t ZcWedge3dElement::GetAngleStep() const {
    const int32_t sides = GetSeries() ? GetSeries()->barSides : 0;
    if (sides >= 2) return 360 / sides;
    const int32_t n = ZcArcSegmentCount(std::max(section_.radii.x, section_.radii.y), 0);
    // The upper limit guards the outer division: for n above 360 the inner 360 / n is 0. Both
    // divisions truncate, so n = 50 goes to 7 and then to 51.
    return n > 0 && n <= 360 ? 360 / (360 / n) : 0;
}

void ZcWedge3dElement::DrawShape(ZcDisplayDriver& driver) {
    ZcRenderDriverBase* render = AsRender(driver);
    if (!render) {
        ZcBar3dElement::DrawShape(driver);
        return;
    }
    ZcTransform3D t;
    t.SetFaceOrientation(baseCentre_, direction_);
    // Leaves before the tag is set and with nothing to pop; past this point both the pop and the
    // clearing of the tag must run.
    if (render->PushTransform(t, ZcFaceFromGeometry) != 0) return;
    ZcMethodSeries* series = GetSeries();
    const int32_t point = GetPointIndex();
    const int32_t faceted = series->barSides >= 2 && series->barSides <= 12 ? 1 : 0;
    series->TagDataPoint(driver, GetOwner(), point);
    ZcWaiveDrawing(render->DrawWedge(section_, length_, series->GetPointFill(point),
                                     series->GetPointPen(point), series->barTopRatio, GetAngleStep(), 0, 0,
                                     faceted));
    render->PopTransform();
    driver.ClearPartTag();
}

// ---- ZcBar2dElement

ZcBar2dElement::ZcBar2dElement(ZcObject* owner, ZcMethodSeries* series, int32_t point, float orderKey,
                               float depth, const ZcBox3D& box, int32_t valuesPerPoint,
                               int32_t towardsMinimum, int32_t flip, int32_t horizontal)
    : ZcBar3dElement(owner, series, point, orderKey, depth, box, valuesPerPoint, towardsMinimum, flip,
                     horizontal) {
    labelPass_ = 0;  // labels in the label walk, over every bar
}

ZcObject* ZcBar2dElement::NewInstance() const {
    return new (std::nothrow) ZcBar2dElement;
}

void ZcBar2dElement::DrawShape(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    const int32_t point = GetPointIndex();
    series->TagDataPoint(driver, GetOwner(), point);
    ZcPicture* picture = series->GetPointPicture(point);
    // While picking, the rectangle is drawn in place of the picture, so the area that can be hit
    // is the bar's whole box.
    if (picture && picture->GetKind() != 0 && driver.GetPickMode() == 0) {
        const int32_t mode = picture->GetOption() == 2 ? 2 : (GetHorizontal() ? 5 : 6);
        ZcWaiveDrawing(driver.DrawPicture(picture->GetPict(), mode, RoundRect(box_.GetRectF())));
    } else {
        ZcWaiveDrawing(
            driver.DrawRectangle(box_.GetRectF(), series->GetPointFill(point), series->GetPointPen(point)));
    }
    driver.ClearPartTag();
}

void ZcBar2dElement::DrawPointLabels(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    // Stays on the front face whatever the view, where the 3D bar may move its labels to face 0 or
    // 4.
    DrawOnFace(driver, 2, plotRect);
}
