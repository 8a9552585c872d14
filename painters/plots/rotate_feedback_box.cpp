// The rotation feedback: three arrows from the box corner nearest the viewer's quarter and the box's
// twelve edges, in not-xor so that a second drawing takes them away again.
#include <algorithm>
#include <cmath>

#include "graphics/attributes/pen.h"
#include "graphics/drivers/gdi_display_driver.h"
#include "graphics/geometry/point3d_list.h"
#include "graphics/render/render_driver_base.h"
#include "graphics/window/selection.h"
#include "painters/plots/xlabeled_3d_plot.h"
#include "support/error.h"

namespace {

constexpr int32_t kMaxArrow = 450;
// The head begins a fifth of the arrow's length behind the tip, in whole units: 90 for a length of
// 450, 89 for 448.
constexpr int32_t kHeadShare = 5;
constexpr float kHeadOut = 75.0f;  // the head's first stroke, across the arrow
constexpr float kHeadIn = -45.0f;  // its second, across the other way
constexpr float kHeadEnd = 30.0f;  // where it ends beside the tip
constexpr float kArrowPenWidth = 30.0f;
constexpr uint8_t kArrowGrey = 128;

// Cuts an extent to whole units between 0 and kMaxArrow: 123.9 gives 123, 600 gives 450 and a
// negative extent 0. The negated comparison also sends a NaN to the maximum, so neither it nor a
// huge value reaches the integer conversion.
int32_t ArrowLength(float extent) {
    const float whole = std::trunc(extent);
    if (!(whole < static_cast<float>(kMaxArrow))) return kMaxArrow;
    return whole > 0.0f ? static_cast<int32_t>(whole) : 0;
}

// Adds the points as one sub-path; false when out of memory.
bool AddSubPath(ZcPoint3DList& list, std::initializer_list<ZcPoint3D> points) {
    bool first = true;
    for (const ZcPoint3D& p : points) {
        // Only the first point of a later sub-path is chained; in an empty list there is nothing
        // to chain to, so a plain Add starts it.
        if ((first && list.Count() != 0 ? list.AddChained(p) : list.Add(p)) != ZC_OK) return false;
        first = false;
    }
    return true;
}

// Builds three arrows from one bottom corner, each running along a box edge towards the opposite
// side. The rotation's quarter picks the corner, and lengths that must run towards smaller
// coordinates are negated along with their head offsets, so the head stays behind the tip. At 45
// degrees the corner is (x1, y1, z2) and the Z arrow points back towards z1.
bool AddArrows(ZcPoint3DList& list, const ZcBox3D& b, float rotation, float remainder) {
    float lx = static_cast<float>(ArrowLength(b.p2.x - b.p1.x));
    float ly = static_cast<float>(ArrowLength(b.p2.y - b.p1.y));
    float lz = static_cast<float>(ArrowLength(b.p2.z - b.p1.z));
    float hx = static_cast<float>(static_cast<int32_t>(lx) / kHeadShare);
    // Never negated: all four corners lie at the bottom, so this arrow always points up.
    const float hy = static_cast<float>(static_cast<int32_t>(ly) / kHeadShare);
    float hz = static_cast<float>(static_cast<int32_t>(lz) / kHeadShare);
    ZcPoint3D o;
    if (rotation < 90.0f) {
        o = {b.p1.x, b.p1.y, b.p2.z};
        lz = -lz, hz = -hz;
    } else if (rotation < 180.0f) {
        o = b.p1;
    } else if (rotation < 270.0f) {
        o = {b.p2.x, b.p1.y, b.p1.z};
        lx = -lx, hx = -hx;
    } else {
        o = {b.p2.x, b.p1.y, b.p2.z};
        lx = -lx, hx = -hx;
        lz = -lz, hz = -hz;
    }
    const float x = o.x, y = o.y, z = o.z;
    // Chooses whether the upright arrow's head spreads along X or Z. The first half of a quarter
    // turn gives X, and odd quarters swap the choice: 30 gives X, 60 gives Z, 100 gives Z and 140
    // gives X.
    const auto whole = static_cast<int32_t>(std::trunc(remainder));
    bool acrossX = whole % 90 < 45;
    if ((whole / 90) % 2 != 0) acrossX = !acrossX;
    const float tipY = y + ly;
    const float headY = tipY - hy;
    return AddSubPath(list, {o,
                             {x + lx, y, z},
                             {x + lx - hx, y + kHeadOut, z},
                             {x + lx - hx, y + kHeadIn, z},
                             {x + lx, y + kHeadEnd, z}}) &&
           (acrossX ? AddSubPath(list, {o,
                                        {x, tipY, z},
                                        {x + kHeadOut, headY, z},
                                        {x + kHeadIn, headY, z},
                                        {x + kHeadEnd, tipY, z}})
                    : AddSubPath(list, {o,
                                        {x, tipY, z},
                                        {x, headY, z + kHeadOut},
                                        {x, headY, z + kHeadIn},
                                        {x, tipY, z + kHeadEnd}})) &&
           AddSubPath(list, {o,
                             {x, y, z + lz},
                             {x, y + kHeadOut, z + lz - hz},
                             {x, y + kHeadIn, z + lz - hz},
                             {x, y + kHeadEnd, z + lz}});
}

// Every edge of the box once: the bottom and top rings joined, then the three other uprights.
bool AddEdges(ZcPoint3DList& list, const ZcBox3D& b) {
    const float x1 = b.p1.x, y1 = b.p1.y, z1 = b.p1.z;
    const float x2 = b.p2.x, y2 = b.p2.y, z2 = b.p2.z;
    // Ten points make nine edges: four below, one upright and four above; the three pairs complete
    // the twelve. In not-xor an edge traced twice would cancel itself, so none may repeat.
    return AddSubPath(list, {{x1, y1, z1},
                             {x2, y1, z1},
                             {x2, y1, z2},
                             {x1, y1, z2},
                             {x1, y1, z1},
                             {x1, y2, z1},
                             {x2, y2, z1},
                             {x2, y2, z2},
                             {x1, y2, z2},
                             {x1, y2, z1}}) &&
           AddSubPath(list, {{x2, y1, z1}, {x2, y2, z1}}) && AddSubPath(list, {{x2, y1, z2}, {x2, y2, z2}}) &&
           AddSubPath(list, {{x1, y1, z2}, {x1, y2, z2}});
}

}  // namespace

void ZcDrawRotateFeedbackBox(ZcDisplayDriver& display, ZcRenderDriverBase& render, const ZcBox3D& box,
                             float rotation) {
    // A box squeezed to nothing has no arrows to point with.
    if (!(box.p2.x - box.p1.x > 0.0f) || !(box.p2.y - box.p1.y > 0.0f)) return;
    const ZcView3D* view = render.GetView();
    // The argument picks the arrows' corner, while the view's own rotation picks the plane of the
    // upright head. A second drawing erases the first only if the box, the argument and the view
    // are all unchanged.
    const float remainder = view ? view->rotation : 0.0f;
    // A display without raster modes draws in the mode its caller set.
    auto* gdi = dynamic_cast<ZcGdiDisplayDriver*>(&display);
    // Read before the change below, since this value is what the last line restores.
    const int32_t saved = gdi ? gdi->GetDrawMode() : ZcDrawCopy;
    if (gdi) ZcWaive(gdi->SetDrawMode(ZcDrawNotXor), "feedback is only a hint on the screen");
    ZcPoint3DList list;
    ZcPen grey(ZcColor(kArrowGrey, kArrowGrey, kArrowGrey));
    grey.width = kArrowPenWidth;
    // If memory runs out while the arrows are built, only they are skipped; the edges are still
    // tried.
    if (AddArrows(list, box, rotation, remainder)) ZcWaiveDrawing(render.DrawPolyline3D(list, grey));
    // The list is used again for the edges, and arrows left in it would be drawn twice and so
    // erased.
    list.RemoveAll(1);
    if (AddEdges(list, box)) ZcWaiveDrawing(render.DrawPolyline3D(list, ZcSelection::GetFeedbackPen()));
    // Nothing returns between setting the mode and this line; an early exit added there would
    // leave later drawing in not-xor.
    if (gdi) ZcWaive(gdi->SetDrawMode(saved), "the mode read above goes back");
}
