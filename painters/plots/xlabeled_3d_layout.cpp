// ZcXLabeled3dPlot: the 3D box from the category counts, its fit into the plot rectangle, and the base
// slab and wall outline around it.
#include <algorithm>

#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart_plot.h"
#include "model/scale/scale_interval.h"
#include "painters/plots/xlabeled_3d_plot.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

constexpr int32_t kObliqueProjection = 1;

// How many categories an axis shows: its interval's divisions, 1 for a painter without interval, the
// axis's own count without a painter.
int32_t CategoryCount(const ZcAxis* axis) {
    // A missing axis counts as one category, so the box keeps a side in that direction.
    if (!axis) return 1;
    const ZcAxisPainter* painter = axis->GetPainter();
    if (!painter) return axis->GetMajorDivisions();
    const ZcScaleInterval* interval = painter->GetInterval();
    return interval ? interval->GetDivisionCount() : 1;
}

// A fit is kept when two of the box's three sides reach the least plot box.
bool TwoSidesReach(const ZcBox3D& b) {
    // Two sides suffice because a chart may well be thin in one direction, such as a single series
    // in depth. With a least side of 720, a box of 600 by 600 by 300 is refused, while 900 by 800
    // by 100 is kept.
    const ZcPoint3D side = b.p2 - b.p1;
    const int32_t reach = (side.x >= ZcChartPlotPainter::kLeastPlotBox ? 1 : 0) +
                          (side.y >= ZcChartPlotPainter::kLeastPlotBox ? 1 : 0) +
                          (side.z >= ZcChartPlotPainter::kLeastPlotBox ? 1 : 0);
    return reach >= 2;
}

}  // namespace

// The array is indexed by axis id and needs kAxisCount slots; a slot is null where the plot has no
// such axis.
void ZcXLabeled3dPlot::GetAxes(ZcChartPlot& plot, ZcAxis* out[4]) {
    for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id) out[id] = plot.GetAxis(id);
}

// The results point into p, so writing through them sets the corner itself and p must outlive
// them. Width belongs to the X axis and depth to the Z axis: with the Z axis along x the two trade
// places, and a width of 1 ends up in p.z.
void ZcXLabeled3dPlot::SelectBoxExtents(ZcPoint3D& p, int32_t zDirection, float*& width, float*& height,
                                        float*& depth) {
    height = &p.y;
    width = zDirection == 2 ? &p.x : &p.z;
    depth = zDirection == 2 ? &p.z : &p.x;
}

// The pointers lead into room. The side wall stands at the low x under the oblique projection and
// at the high x otherwise; GrowForBaseAndWalls has to widen the same sides.
void ZcXLabeled3dPlot::SelectWallRoom(ZcBox3D& room, int32_t projection, float*& base, float*& side,
                                      float*& back) {
    base = &room.p1.y;
    side = projection == kObliqueProjection ? &room.p1.x : &room.p2.x;
    back = &room.p2.z;
}

// Points a and b into p and measures from the corner PushWallTransform uses. d2 and d4 reach along
// the inner faces of the walls, d1 and d3 along the outer ones. For a model of 1000 by 600 in x
// and z and a layout ending at 1050 and 650, not oblique, d2 is 600, d1 650, d4 -1000 and d3
// -1050.
void ZcXLabeled3dPlot::MeasureWallOutline(const ZcBox3D& m, const ZcBox3D& k, ZcPointF& p, int32_t projection,
                                          float*& a, float& d1, float& d2, float*& b, float& d3, float& d4) {
    if (projection == kObliqueProjection) {
        a = &p.x;
        b = &p.y;
        d2 = m.p1.x - m.p2.x;
        d1 = k.p1.x - m.p2.x;
        d4 = m.p1.z - m.p2.z;
        d3 = m.p1.z - k.p2.z;
        return;
    }
    a = &p.y;
    b = &p.x;
    d2 = m.p2.z - m.p1.z;
    d1 = k.p2.z - m.p1.z;
    d4 = m.p1.x - m.p2.x;
    d3 = m.p1.x - k.p2.x;
}

// SetUpView calls this on each layout, which also restores the offsets that LayoutPlotBox zeroes
// when the labels do not fit.
void ZcXLabeled3dPlot::SetAxisOffsets(ZcChartPlot& plot) {
    ZcAxis* axes[ZcChartPlot::kAxisCount] = {};
    GetAxes(plot, axes);
    const bool walls = HasWalls() != 0;
    for (int32_t id = 0; id < ZcChartPlot::kAxisCount; ++id) {
        if (!axes[id]) continue;
        const bool floor = id == ZcAxisX || id == ZcAxisZ;
        axes[id]->Geometry().plotDepth = !walls ? 0.0f : (floor ? plot.baseThickness : plot.wallThickness);
    }
}

// Cuts the layout box down to the slab, from its own bottom up to the floor of the data. Where no
// base was added the two heights are equal and the slab is flat.
void ZcXLabeled3dPlot::SetBaseTop(int32_t, const ZcBox3D& model) {
    plotBox_.p2.y = model.p1.y;
}

// The box grows outward only, so the data keeps its fitted size: a base of 360 and a wall of 100
// move p1.y down by 360, p2.z back by 100 and one x side out by 100.
void ZcXLabeled3dPlot::GrowForBaseAndWalls(int32_t projection, float base, float wall, ZcBox3D& box) {
    box.p1.y -= base;
    box.p2.z += wall;
    if (projection == kObliqueProjection)
        box.p1.x -= wall;
    else
        box.p2.x += wall;
}

int32_t ZcXLabeled3dPlot::SetUpView(ZcRenderDriverBase&, const ZcRectF&, ZcChart&, ZcChartPlot& plot,
                                    ZcBox3D& room, ZcBox3D& model, ZcBox3D&, ZcBox3D&) {
    // The offsets, the view's mode and the room have to be in place before LayoutPlotBox, which
    // fits the view with them.
    SetAxisOffsets(plot);
    plot.View().mode = plot.projection;
    float* base = nullptr;
    float* side = nullptr;
    float* back = nullptr;
    SelectWallRoom(room, plot.projection, base, side, back);
    const bool walls = HasWalls() != 0;
    *base = walls ? plot.baseThickness : 0.0f;
    *side = walls ? plot.wallThickness : 0.0f;
    *back = *side;

    ZcAxis* axes[ZcChartPlot::kAxisCount] = {};
    GetAxes(plot, axes);
    ZcAxis* x = axes[ZcAxisX];
    ZcAxis* y = axes[ZcAxisY];
    ZcAxis* y2 = axes[ZcAxisY2];
    ZcAxis* z = axes[ZcAxisZ];

    model = ZcBox3D();
    float* width = nullptr;
    float* height = nullptr;
    float* depth = nullptr;
    // Without a Z axis the depth is taken to run along z.
    SelectBoxExtents(model.p2, z ? z->Geometry().edgeDirection : 2, width, height, depth);
    // A count below 1 (an axis stored without divisions) counts as 1, so the box keeps a side.
    const auto nx = static_cast<float>(std::max(1, CategoryCount(x)));
    const auto nz = static_cast<float>(std::max(1, CategoryCount(z)));
    // Dividing by the larger count keeps the longer side at its ratio. Four by two categories with
    // ratios of 1 give a width of 1 and a depth of 0.5; two by four with a second ratio of 3 give
    // 0.5 and 3. Both counts are at least 1, so m is never zero.
    const float m = std::max(nx, nz);
    *width = nx * plot.ratio1 / m;
    *height = 1.0f;
    *depth = nz * plot.ratio2 / m;

    // Which axes meet at a box edge depends on the quarter turn and the projection. A missing
    // partner is passed on as null.
    const bool xAlongX = x && x->Geometry().edgeDirection == 0;
    if (xAlongX && plot.projection != kObliqueProjection) {
        if (x) x->SetCrossingAxis(y2);
        if (y) y->SetCrossingAxis(z);
        if (y2) y2->SetCrossingAxis(x);
        if (z) z->SetCrossingAxis(y);
    } else {
        if (x) x->SetCrossingAxis(y);
        if (y) y->SetCrossingAxis(x);
        if (y2) y2->SetCrossingAxis(z);
        if (z) z->SetCrossingAxis(y2);
    }
    return ZC_OK;
}

int32_t ZcXLabeled3dPlot::LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                        ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout, ZcBox3D& bounds) {
    // SetView overwrites model with the fitted box, so the proportions are kept for a second try.
    const ZcBox3D unfitted = model;
    int32_t fitted = -1;
    ZcBox3D margins = room;
    if (!driver.SetView(plot.View(), inner, 1.0f, &margins, model, bounds)) {
        fitted = 0;
    } else if (!TwoSidesReach(model)) {
        // The labels leave too little room: the box fills the rectangle and the labels go without.
        fitted = 0;
        model = unfitted;
        ZcBox3D none;
        ZcWaive(driver.SetView(plot.View(), inner, 1.0f, &none, model, bounds),
                "a view that does not fit with its margins fits without them");
    }
    // Only a fit that kept its margins has room to grow; otherwise layout stays equal to model.
    layout = model;
    if (fitted) {
        const bool walls = HasWalls() != 0;
        GrowForBaseAndWalls(plot.projection, walls ? plot.baseThickness : 0.0f,
                            walls ? plot.wallThickness : 0.0f, layout);
        return fitted;
    }
    // Without room for base and walls the axes must sit on the box itself, so the offsets from
    // SetAxisOffsets go back to zero.
    ZcAxis* axes[ZcChartPlot::kAxisCount] = {};
    GetAxes(plot, axes);
    for (ZcAxis* axis : axes)
        if (axis) axis->Geometry().plotDepth = 0.0f;
    return fitted;
}

// plotBox_ takes the layout before SetBaseTop lowers its top. The outline is emptied first, or a
// second layout would add six more points.
void ZcXLabeled3dPlot::SetPlotBox(ZcChartPlot& plot, ZcBox3D& model, ZcBox3D& layout, ZcBox3D&) {
    plotBox_ = layout;
    SetBaseTop(plot.projection, model);
    outline_.RemoveAll();
    ZcPointF p;
    float* a = nullptr;
    float* b = nullptr;
    float d1 = 0.0f, d2 = 0.0f, d3 = 0.0f, d4 = 0.0f;
    // a and b now point at the coordinates of p, so each assignment below moves the point along
    // one direction and the next append stores it.
    MeasureWallOutline(model, layout, p, plot.projection, a, d1, d2, b, d3, d4);
    // The L of the back wall along the width and the side wall along the depth.
    ZcWaive(outline_.Append(p), "a shape short of memory draws short");
    *a = d2;
    ZcWaive(outline_.Append(p), "a shape short of memory draws short");
    *b = d4;
    ZcWaive(outline_.Append(p), "a shape short of memory draws short");
    *a = d1;
    ZcWaive(outline_.Append(p), "a shape short of memory draws short");
    *b -= d3;
    // b stood at d4, so taking d3 off leaves the wall's thickness beyond the corner: -1000 + 1050
    // = 50.
    ZcWaive(outline_.Append(p), "a shape short of memory draws short");
    *a = 0.0f;
    ZcWaive(outline_.Append(p), "a shape short of memory draws short");
}
