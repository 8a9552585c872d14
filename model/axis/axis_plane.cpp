/*
 * Answers both questions by running points through the view's full transform; without a view,
 * planes count as visible and points pass unchanged.
 */
#include "model/axis/axis_plane.h"

#include "graphics/render/render_driver_base.h"
#include "support/constants.h"

int32_t ZcIsPlaneVisible(ZcRenderDriverBase& driver, const ZcPoint3D& a, const ZcPoint3D& b,
                         const ZcPoint3D& c) {
    const ZcView3D* view = driver.GetView();
    if (!view || !view->is3D) return 1;
    const ZcTransform3D& t = view->FullTransform();
    const ZcPoint3D p = t.TransformPoint(a);
    const ZcPoint3D q = t.TransformPoint(b);
    const ZcPoint3D r = t.TransformPoint(c);
    // Device y grows downward: a plane seen from its front winds clockwise there.
    const float cross = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    // Device points (0,0), (1,0), (0,1) give 1*1 - 0*0 = 1, so the plane faces the viewer; points
    // on one line give 0 and count as facing.
    return cross < 0.0f ? kZcTrue : 1;
}

ZcPointF ZcProjectPoint(ZcRenderDriverBase& driver, const ZcPoint3D& p) {
    const ZcView3D* view = driver.GetView();
    const ZcPoint3D q = view ? view->FullTransform().TransformPoint(p) : p;
    return {q.x, q.y};
}
