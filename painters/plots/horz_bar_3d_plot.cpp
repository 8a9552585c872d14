/*
 * Turns the labelled 3D plot on its side: categories run up y, while values and depth share x and
 * z. In the oblique projection the values take x and the depth z; otherwise it is the other way
 * round. The overrides redirect steps of the base's layout to these directions, some by handing
 * back pointers into the caller's boxes, so their choices of side must agree with one another.
 * ZcGantt3dPlot gives the value axis a date painter.
 */
#include <new>
#include <utility>

#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_id.h"
#include "model/axis/axis_plane.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "painters/edges/axis_edge_3d.h"
#include "painters/plots/horz_bar_3d_plot_p.h"
#include "painters/plots/scale_interval_maker_p.h"

ZC_IMPLEMENT_PLOT_PAINTER(ZcHorzBar3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcGantt3dPlot, ZcHorzBar3dPlot)

namespace {
constexpr int32_t kObliqueProjection = 1;
constexpr int32_t kWallPushMode = 4;
constexpr int32_t kSideFace = 3;   // the walls' plane turned to run along z
constexpr int32_t kFrontFace = 2;  // the walls' plane as the box's front
}  // namespace

// The result is null when memory runs out.
ZcAxisEdge* ZcHorzBar3dPlot::CreateAxisEdge(int32_t projection, const ZcAxisEdgeBoxes& boxes) {
    if (projection == kObliqueProjection) return new (std::nothrow) ZcAxisEdgeHorizontalFixed3D(boxes);
    return new (std::nothrow) ZcAxisEdgeHorizontal3D(boxes);
}

ZcAxisPainter* ZcHorzBar3dPlot::CreateSecondaryYAxisPainter(ZcChartPlot& plot) {
    // GetAxes leaves this axis out of the box, so it is marked as drawn by its partner.
    if (ZcAxis* axis = plot.GetAxis(ZcAxisY2)) axis->Geometry().drawnByPartner = -1;
    return CreateYAxisPainter(plot);
}

int32_t ZcHorzBar3dPlot::SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                   ZcChart& chart) {
    // Passes the present rotation through the setter again before the base sets up the axes.
    chart.SetRotation(chart.GetRotation());
    return ZcXLabeled3dPlot::SetUpAxes(driver, inner, plot, chart);
}

int32_t ZcHorzBar3dPlot::SetUpView(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChart& chart,
                                   ZcChartPlot& plot, ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout,
                                   ZcBox3D& bounds) {
    const int32_t status =
        ZcXLabeled3dPlot::SetUpView(driver, inner, chart, plot, room, model, layout, bounds);
    // The depth axis is no axis of the box, so the base sized it as if it ran along z; where it runs along
    // x the values take z.
    const ZcAxis* z = plot.GetAxis(ZcAxisZ);
    // Only the far corner is exchanged: (100, 80, 40) becomes (40, 80, 100).
    if (z && z->Geometry().edgeDirection != 2) std::swap(model.p2.x, model.p2.z);
    return status;
}

// Fills all four slots, with null for the secondary and depth axes; SetAxisOffsets skips those.
void ZcHorzBar3dPlot::GetAxes(ZcChartPlot& plot, ZcAxis* out[4]) {
    out[ZcAxisX] = plot.GetAxis(ZcAxisX);
    out[ZcAxisY] = plot.GetAxis(ZcAxisY);
    out[ZcAxisY2] = nullptr;
    out[ZcAxisZ] = nullptr;
}

// Hands back pointers into p, so what the caller writes through width lands in y, and height and
// depth land in x and z as zDirection decides.
void ZcHorzBar3dPlot::SelectBoxExtents(ZcPoint3D& p, int32_t zDirection, float*& width, float*& height,
                                       float*& depth) {
    width = &p.y;
    height = zDirection == 2 ? &p.x : &p.z;
    depth = zDirection == 2 ? &p.z : &p.x;
}

// These are the faces that GrowForBaseAndWalls moves outwards, base, side and back alike; a change
// to one method needs the same change in the other.
void ZcHorzBar3dPlot::SelectWallRoom(ZcBox3D& room, int32_t projection, float*& base, float*& side,
                                     float*& back) {
    const bool oblique = projection == kObliqueProjection;
    base = oblique ? &room.p1.x : &room.p2.z;
    side = &room.p1.y;
    back = oblique ? &room.p2.z : &room.p2.x;
}

void ZcHorzBar3dPlot::MeasureWallOutline(const ZcBox3D& m, const ZcBox3D& k, ZcPointF& p, int32_t projection,
                                         float*& a, float& d1, float& d2, float*& b, float& d3, float& d4) {
    // The L of the floor wall along the values and the side wall up the categories.
    a = &p.x;
    b = &p.y;
    // d2 and d4 measure the model m alone, d1 and d3 reach out to the edge of k. With m from 0 to
    // 40 in depth and k ending at 45, d2 is 40 and d1 is 45.
    if (projection == kObliqueProjection) {
        d2 = m.p2.z - m.p1.z;
        d1 = k.p2.z - m.p1.z;
    } else {
        d2 = m.p2.x - m.p1.x;
        d1 = k.p2.x - m.p1.x;
    }
    d4 = m.p2.y - m.p1.y;
    d3 = m.p2.y - k.p1.y;
}

// A driver without a view is treated as not oblique. The transform is still on the driver's stack
// on return, so taking it off is left to the caller.
int32_t ZcHorzBar3dPlot::PushWallTransform(ZcRenderDriverBase& driver) {
    const ZcView3D* view = driver.GetView();
    const bool oblique = view && view->mode == ZcViewOblique;
    const ZcPoint3D corner(oblique ? modelBox_.p2.x : modelBox_.p1.x, modelBox_.p1.y, modelBox_.p1.z);
    ZcTransform3D t;
    t.SetFaceOrientation(corner, oblique ? kSideFace : kFrontFace);
    return driver.PushTransform(t, kWallPushMode);
}

void ZcHorzBar3dPlot::SetAxisOffsets(ZcChartPlot& plot) {
    ZcAxis* axes[ZcChartPlot::kAxisCount] = {};
    GetAxes(plot, axes);
    // The category axis gets the thickness of the base, the value axis that of the walls.
    for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id)
        if (axes[id])
            axes[id]->Geometry().plotDepth = id == ZcAxisX ? plot.baseThickness : plot.wallThickness;
}

// Cuts plotBox_ down to the slab of the base by moving its inner face to the model's edge. In the
// oblique case a model starting at x = 0 with a base 5 thick leaves the box from -5 to 0.
void ZcHorzBar3dPlot::SetBaseTop(int32_t projection, const ZcBox3D& model) {
    if (projection == kObliqueProjection)
        plotBox_.p2.x = model.p1.x;
    else
        plotBox_.p1.z = model.p2.z;
}

// Grows the box on three sides only: the side wall goes below y, and the base and back wall take
// one face each of x and z.
void ZcHorzBar3dPlot::GrowForBaseAndWalls(int32_t projection, float base, float wall, ZcBox3D& box) {
    box.p1.y -= wall;
    if (projection == kObliqueProjection) {
        box.p1.x -= base;
        box.p2.z += wall;
    } else {
        box.p2.z += base;
        box.p2.x += wall;
    }
}

void ZcHorzBar3dPlot::GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot&, ZcPointFList& out) {
    const ZcBox3D& k = plotBox_;
    const float x2 = modelBox_.p2.x;
    const float z1 = modelBox_.p1.z;
    const ZcView3D* view = driver.GetView();
    const bool oblique = view && view->mode == ZcViewOblique;
    // Each corner differs from the next in one coordinate, and the last from the first, so the six
    // trace a closed outline along the box's edges. x2 and z1 come from the model.
    const ZcPoint3D corners[6] = {
        {k.p1.x, k.p2.y, k.p2.z},
        oblique ? ZcPoint3D(x2, k.p2.y, k.p2.z) : ZcPoint3D(k.p2.x, k.p2.y, k.p2.z),
        oblique ? ZcPoint3D(x2, k.p1.y, k.p2.z) : ZcPoint3D(k.p2.x, k.p2.y, z1),
        oblique ? ZcPoint3D(x2, k.p1.y, k.p1.z) : ZcPoint3D(k.p2.x, k.p1.y, z1),
        oblique ? ZcPoint3D(k.p1.x, k.p1.y, k.p1.z) : ZcPoint3D(k.p1.x, k.p1.y, z1),
        oblique ? ZcPoint3D(k.p1.x, k.p2.y, k.p1.z) : ZcPoint3D(k.p1.x, k.p1.y, k.p2.z),
    };
    // A failed append ends the list early and keeps the points already added.
    for (const ZcPoint3D& c : corners)
        if (out.Append(ZcProjectPoint(driver, c)) != ZC_OK) return;
}

ZcAxisPainter* ZcGantt3dPlot::CreateYAxisPainter(ZcChartPlot& plot) {
    return ZcNewDateAxisPainter(plot.GetAxis(ZcAxisY));
}
