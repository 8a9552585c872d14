// ZcXLabeled3dPlot: the base slab, the walls and the grids, the plot area's handle points and the
// rotation feedback.
#include "graphics/geometry/path.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_plane.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/parts/chart_item_selection.h"
#include "painters/plots/xlabeled_3d_plot.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {
constexpr int32_t kPlotAreaPick = 170;
constexpr int32_t kWallPushMode = 4;
constexpr int32_t kTopFace = 4;
}  // namespace

// The outline's points count from this corner: the high x and the top of the model box, at its
// high z under an oblique view and at its low z otherwise, which matches the two walks of
// MeasureWallOutline. A driver without a view is taken as not oblique. The caller pops the
// transform only when the status is ZC_OK.
int32_t ZcXLabeled3dPlot::PushWallTransform(ZcRenderDriverBase& driver) {
    const ZcView3D* view = driver.GetView();
    const bool oblique = view && view->mode == ZcViewOblique;
    const ZcPoint3D corner(modelBox_.p2.x, modelBox_.p2.y, oblique ? modelBox_.p2.z : modelBox_.p1.z);
    ZcTransform3D t;
    t.SetFaceOrientation(corner, kTopFace);
    return driver.PushTransform(t, kWallPushMode);
}

void ZcXLabeled3dPlot::DrawWalls(ZcRenderDriverBase& driver, ZcChartPlot& plot) {
    if (PushWallTransform(driver) != ZC_OK) return;
    const ZcAxis* y = plot.GetAxis(ZcAxisY);
    // A Y axis that is missing or has no length leaves it to the model box to give the height.
    const float height =
        y && y->Geometry().length > 0.0f ? y->Geometry().length : modelBox_.p2.y - modelBox_.p1.y;
    const ZcPath path(outline_);
    // A failed draw is waived so that the pop below still runs and the driver's transforms stay
    // balanced.
    ZcWaiveDrawing(
        driver.DrawExtrudedPath(path, height, PlotAreaBrush(driver, plot.wallBrush), plot.wallPen, 1));
    driver.PopTransform();
}

// SetPlotBox has to run first: it cuts plotBox_ down to the base slab and fills outline_ for the
// walls. The tag is cleared before the grids, so they do not go out under the plot area's tag.
// They come last, or the filled faces would paint over them.
void ZcXLabeled3dPlot::DrawPlotArea(ZcRenderDriverBase& driver, ZcChart&, ZcChartPlot& plot) {
    ZcPickTag tag(plot.GetSelection(), kPlotAreaPick);
    plot.TagPart(driver, tag);
    ZcWaiveDrawing(driver.DrawBox(plotBox_, PlotAreaBrush(driver, plot.baseBrush), plot.basePen));
    DrawWalls(driver, plot);
    driver.ClearPartTag();
    for (int32_t id : {ZcAxisX, ZcAxisZ, ZcAxisY2, ZcAxisY})
        if (ZcAxis* axis = plot.GetAxis(id)) axis->DrawGridLines(driver);
}

// DrawPlotArea without the slab and without the X and Z grids.
void ZcXLabeled3dPlot::DrawWallPart(ZcRenderDriverBase& driver, ZcChart&, ZcChartPlot& plot) {
    ZcPickTag tag(plot.GetSelection(), kPlotAreaPick);
    plot.TagPart(driver, tag);
    DrawWalls(driver, plot);
    driver.ClearPartTag();
    for (int32_t id : {ZcAxisY2, ZcAxisY})
        if (ZcAxis* axis = plot.GetAxis(id)) axis->DrawGridLines(driver);
}

void ZcXLabeled3dPlot::GetPlotAreaHandlePoints(ZcRenderDriverBase& driver, ZcChartPlot&, ZcPointFList& out) {
    const ZcBox3D& k = plotBox_;
    // plotBox_ ends at the floor of the data, so the top of the walls has to come from the model
    // box.
    const float top = modelBox_.p2.y;
    const ZcView3D* view = driver.GetView();
    const bool oblique = view && view->mode == ZcViewOblique;
    const ZcPoint3D corners[6] = {
        {k.p1.x, k.p1.y, k.p1.z},
        {k.p2.x, k.p1.y, k.p1.z},
        {k.p2.x, top, k.p2.z},
        {k.p1.x, top, k.p2.z},
        oblique ? ZcPoint3D(k.p1.x, top, k.p1.z) : ZcPoint3D(k.p1.x, k.p1.y, k.p2.z),
        oblique ? ZcPoint3D(k.p2.x, k.p1.y, k.p2.z) : ZcPoint3D(k.p2.x, top, k.p1.z),
    };
    // The first failed append ends the list, which then holds the corners before it.
    for (const ZcPoint3D& c : corners)
        if (out.Append(ZcProjectPoint(driver, c)) != ZC_OK) return;
}

void ZcXLabeled3dPlot::ApplyView(ZcChart& chart, float rotation, float elevation) {
    chart.SetRotation(rotation);
    chart.SetElevation(elevation);
}

void ZcXLabeled3dPlot::DrawRotateFeedbackAt(ZcChartPlot& plot, ZcDisplayDriver& display,
                                            ZcRenderDriverBase& render, float remainder, float elevation,
                                            float rotation) {
    const ZcBox3D* bounds = GetBoundsBox();
    if (!bounds) return;
    // The trial view stays in the plot's view until the drag ends and ApplyView takes it.
    plot.View().rotation = remainder;
    plot.View().elevation = elevation;
    ZcBox3D margins;
    // SetView fits the box it is given in place, so it gets a copy and the painter's bounds stay
    // as laid out.
    ZcBox3D box = *bounds;
    ZcBox3D outer;
    ZcWaive(render.SetView(plot.View(), plot.GetInnerRect(render), 1.0f, &margins, box, outer),
            "a view that does not fit with its margins fits without them");
    // The bounds box itself, so that DrawRotateFeedback at this view takes the same strokes away.
    ZcDrawRotateFeedbackBox(display, render, *bounds, rotation);
}

void ZcXLabeled3dPlot::DrawRotateFeedback(ZcChartPlot&, ZcDisplayDriver& display, ZcRenderDriverBase& render,
                                          float rotation) {
    // This relies on the render driver still holding the view the strokes were first drawn at;
    // under another view they would land elsewhere and add a second figure.
    if (const ZcBox3D* bounds = GetBoundsBox()) ZcDrawRotateFeedbackBox(display, render, *bounds, rotation);
}
