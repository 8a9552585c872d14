/*
 * Draws the parts of a surface chart: the surface itself, its contours flattened onto the floor or
 * the top plane, and the contour chart. The drawing needs a render driver and the two boxes of the
 * plot's painter, so that painter must have set them beforehand. Facets go through Walk, which
 * runs a cell painter over the element's parser; the wireframe and the edges are built from the
 * parser's lines instead. Those builders share line_, so each line is drawn before the next is
 * built.
 */
#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

#include "graphics/render/render_driver_base.h"
#include "methods/surfaces/bicubic_parser_p.h"
#include "methods/surfaces/surface_cell_painter_p.h"
#include "methods/surfaces/surface_element_p.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart.h"
#include "model/chart/chart_plot.h"
#include "model/chart/plot_method_views.h"
#include "model/parts/chart_item_selection.h"
#include "model/plot/surface_desc.h"
#include "model/scale/scale_interval.h"
#include "model/scale/tick_record.h"
#include "painters/base/chart_plot_painter.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcSurfaceElement, 1, &ZcMakeDefault<ZcSurfaceElement>, &ZcBaseElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcSurfaceDispElement, 1, &ZcMakeDefault<ZcSurfaceDispElement>,
                   &ZcSurfaceElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcSurfaceBaseElement, 1, &ZcMakeDefault<ZcSurfaceBaseElement>,
                   &ZcSurfaceElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcSurfaceProjElement, 1, &ZcMakeDefault<ZcSurfaceProjElement>,
                   &ZcSurfaceElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcContourDispElement, 1, &ZcMakeDefault<ZcContourDispElement>,
                   &ZcSurfaceElement::ClassInfo)

namespace {

// Codes kept in the pick records below: the skirt is tagged as plot area, the surface and its
// lines as surface.
constexpr int32_t kPlotAreaPick = 170;
constexpr int32_t kSurfacePick = 191;

ZcRenderDriverBase* AsRender(ZcDisplayDriver& driver) {
    return dynamic_cast<ZcRenderDriverBase*>(&driver);
}

ZcMethodChart* ViewChart(ZcChartPlot& plot) {
    ZcPlotMethodViews* views = plot.GetMethodViews();
    return views ? &views->chart : nullptr;
}

ZcMethodPlot* ViewPlot(ZcChartPlot& plot) {
    ZcPlotMethodViews* views = plot.GetMethodViews();
    return views ? &views->plot : nullptr;
}

// The drivers keep the record until the tag is cleared, so it outlives every drawing.
ZcPickTag& PickRecord(int32_t code) {
    static ZcPickTag plotArea(nullptr, kPlotAreaPick);
    static ZcPickTag surface(nullptr, kSurfacePick);
    return code == kPlotAreaPick ? plotArea : surface;
}

void Tag(ZcRenderDriverBase& driver, ZcChartPlot& plot, int32_t code) {
    plot.TagPart(driver, PickRecord(code));
}

}  // namespace

// ---- ZcSurfaceElement

ZcSurfaceElement::ZcSurfaceElement(ZcChart& chart, ZcChartPlot& plot, ZcBiCubicParser& parser, int32_t flag)
    : ZcBaseElement(ViewChart(plot), ViewPlot(plot)),
      modelChart_(&chart),
      modelPlot_(&plot),
      parser_(ZcAddRef(&parser)),
      flag_(flag) {}

ZcSurfaceElement::~ZcSurfaceElement() {
    ZcReleaseAndNull(parser_);
}

ZcObject* ZcSurfaceElement::NewInstance() const {
    return new (std::nothrow) ZcSurfaceElement;
}

// Leaves both outputs untouched and returns false unless the plot has a painter of the chart plot
// kind with both boxes set.
bool ZcSurfaceElement::GetBoxes(ZcBox3D& box, ZcBox3D& box3D) const {
    ZcPlotPainter* p = modelPlot_ ? modelPlot_->GetPainter() : nullptr;
    const auto* painter =
        p && p->IsKindOf(&ZcChartPlotPainter::ClassInfo) ? static_cast<ZcChartPlotPainter*>(p) : nullptr;
    const ZcBox3D* model = painter ? painter->GetModelBox() : nullptr;
    const ZcBox3D* plotBox = painter ? painter->GetPlotBox3D() : nullptr;
    if (!model || !plotBox) return false;
    box = *model;
    box3D = *plotBox;
    return true;
}

// low and high are the limits the heights are held within; flat matters only to the two flat
// modes. Without a parser or plot nothing is drawn.
void ZcSurfaceElement::Walk(ZcRenderDriverBase& driver, int32_t mode, float low, float high, float flat) {
    if (!parser_ || !modelPlot_) return;
    ZcSurfaceCellPainter painter(modelPlot_->Surface(), mode, driver, flag_, low, high, flat);
    painter.PaintAll(*parser_);
}

// modelPlot_ is used unchecked, so callers test it first.
void ZcSurfaceElement::DrawFloorGrids(ZcRenderDriverBase& driver) {
    for (int32_t id : {ZcAxisX, ZcAxisZ})
        if (ZcAxis* axis = modelPlot_->GetAxis(id)) axis->DrawGridLines(driver);
}

// Turns the driver's sign round: a negative result for a probe triangle in the plane gives 1, zero
// or more gives -1.
int32_t ZcSurfaceElement::PlaneFacing(ZcRenderDriverBase& driver, float height) {
    return driver.ShadeTriangle({0.0f, height, 0.0f}, {0.0f, height, 1.0f}, {1.0f, height, 1.0f}, 1, 0) < 0
               ? 1
               : -1;
}

// ---- ZcSurfaceBaseElement

ZcSurfaceBaseElement::ZcSurfaceBaseElement(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                                           ZcBiCubicParser& parser, int32_t flag)
    : ZcSurfaceElement(chart, plot, parser, flag) {
    ZcBox3D box, box3D;
    if (GetBoxes(box, box3D)) facing_ = PlaneFacing(driver, box3D.p2.y);
}

ZcObject* ZcSurfaceBaseElement::NewInstance() const {
    return new (std::nothrow) ZcSurfaceBaseElement;
}

// The base element's own drawing runs before the checks, so here it depends neither on baseOption
// nor on the kind of driver.
void ZcSurfaceBaseElement::Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    ZcBaseElement::Draw(driver, plotRect);
    ZcRenderDriverBase* render = AsRender(driver);
    ZcBox3D box, box3D;
    if (!render || !modelPlot_ || !GetBoxes(box, box3D)) return;
    const int32_t option = modelPlot_->Surface().baseOption;
    if (option != 2 && option != 3) return;
    // The points end up on the floor, yet the scale limits still matter: the clamped heights
    // choose each facet's diagonal.
    Walk(*render, option == 2 ? ZcSurfaceCellPainter::kFlatBands : ZcSurfaceCellPainter::kFlatLines, box.p1.y,
         box.p2.y, box.p1.y);
    DrawFloorGrids(*render);
}

// ---- ZcSurfaceProjElement

ZcSurfaceProjElement::ZcSurfaceProjElement(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                                           ZcBiCubicParser& parser, int32_t flag)
    : ZcSurfaceElement(chart, plot, parser, flag) {
    ZcBox3D box, box3D;
    // The sign is turned round against the base's, so equal probe results leave the two elements
    // with opposite facing_.
    if (GetBoxes(box, box3D)) facing_ = -PlaneFacing(driver, box.p2.y);
}

ZcObject* ZcSurfaceProjElement::NewInstance() const {
    return new (std::nothrow) ZcSurfaceProjElement;
}

// The base element's Draw is not called here, so only the contours and the frame around them
// appear.
void ZcSurfaceProjElement::Draw(ZcDisplayDriver& driver, const ZcRectF&) {
    ZcRenderDriverBase* render = AsRender(driver);
    ZcBox3D box, box3D;
    if (!render || !modelPlot_ || !GetBoxes(box, box3D)) return;
    const int32_t option = modelPlot_->Surface().projectionOption;
    if (option != 1 && option != 2) return;
    Walk(*render, option == 1 ? ZcSurfaceCellPainter::kFlatBands : ZcSurfaceCellPainter::kFlatLines, box.p1.y,
         box.p2.y, box.p2.y);
    const ZcPen& pen = modelPlot_->wallPen;
    if (pen.style == 0) return;
    const float y = box.p2.y;
    const ZcPoint3D c[4] = {
        {box.p1.x, y, box.p1.z}, {box.p2.x, y, box.p1.z}, {box.p2.x, y, box.p2.z}, {box.p1.x, y, box.p2.z}};
    for (int32_t k = 0; k < 4; ++k) ZcWaiveDrawing(render->DrawLine3D(c[k], c[(k + 1) % 4], pen));
}

// ---- ZcContourDispElement

ZcObject* ZcContourDispElement::NewInstance() const {
    return new (std::nothrow) ZcContourDispElement;
}

void ZcContourDispElement::Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    ZcRenderDriverBase* render = AsRender(driver);
    ZcBox3D box, box3D;
    if (!render || !modelPlot_ || !GetBoxes(box, box3D)) return;
    const int32_t mode = modelPlot_->Surface().contourDisplay == 1 ? ZcSurfaceCellPainter::kFlatLines
                                                                   : ZcSurfaceCellPainter::kFlatBands;
    ZcLight3 light;
    // The lighting is needed as a copy to change and restore; if it cannot be had, nothing is
    // drawn.
    if ((light = render->GetLighting()) != ZC_OK) return;
    const float saved = light.GetAmbient();
    // Ambient light does not depend on a face's angle, so at full strength it lights the flat
    // contours alike from any view.
    light.SetAmbient(1.0f);
    ZcWaive(render->SetLighting(light), "the driver's own lighting stays where the copy fails");
    ZcBaseElement::Draw(driver, plotRect);
    Walk(*render, mode, box.p1.y, box.p2.y, box.p1.y);
    DrawFloorGrids(*render);
    light.SetAmbient(saved);
    ZcWaive(render->SetLighting(light), "the driver's own lighting stays where the copy fails");
}

// ---- ZcSurfaceDispElement

ZcObject* ZcSurfaceDispElement::NewInstance() const {
    return new (std::nothrow) ZcSurfaceDispElement;
}

// The surface tag is set before the first facet and cleared at the end; DrawEdge changes it for
// the skirt and puts it back. parser_ is tested here because the wireframe and edge code use it
// directly.
void ZcSurfaceDispElement::Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    ZcRenderDriverBase* render = AsRender(driver);
    ZcBox3D box, box3D;
    if (!render || !modelPlot_ || !parser_ || !GetBoxes(box, box3D)) return;
    const ZcSurfaceDesc& desc = modelPlot_->Surface();
    int32_t rowOption = desc.rowWireframe;
    int32_t columnOption = desc.columnWireframe;
    int32_t rowSteps = desc.UsedRowSteps();
    int32_t columnSteps = desc.UsedColumnSteps();
    // These swapped copies serve the wireframe alone: the cell painter gets flag_ and swaps the
    // options itself.
    if (flag_) {
        std::swap(rowOption, columnOption);
        std::swap(rowSteps, columnSteps);
    }
    // The pedestal: the base slab and the walls, as the plot area draws them.
    if (desc.baseOption == 0) ZcBaseElement::Draw(driver, plotRect);
    Tag(*render, *modelPlot_, kSurfacePick);
    if (desc.surfaceStyle == ZcSurfaceWireframe)
        DrawWireframe(*render, rowOption, columnOption, rowSteps, columnSteps);
    else
        Walk(*render, ZcSurfaceCellPainter::kSurface, box.p1.y, box.p2.y, 0.0f);
    // The wireframe stops one line short of the grid's last row and column, and a pedestal needs
    // its skirts, so both cases draw the two edges.
    if (desc.baseOption == 0 || desc.surfaceStyle == ZcSurfaceWireframe) {
        DrawEdge(*render, 0, box3D);
        DrawEdge(*render, 1, box3D);
    }
    render->ClearPartTag();
    line_.RemoveAll(0);
}

// Option 0 draws just the first line, option 1 one line for each grid step, and option 2 also the
// lines between them. For a last row of 4 and 3 steps that is 1, 4 or 12 lines. The grid's last
// line is left to DrawEdge.
void ZcSurfaceDispElement::DrawWireframe(ZcRenderDriverBase& driver, int32_t rowOption, int32_t columnOption,
                                         int32_t rowSteps, int32_t columnSteps) {
    const ZcPen& pen = modelPlot_->Surface().wireframePen;
    const ZcBiCubicCursor& grid = parser_->GetElevationCursor();
    const auto lines = [&](int32_t option, int32_t steps, int32_t last, auto&& build) {
        const int32_t count = option == 0 ? 1 : last;
        const int32_t subs = option == 2 ? std::max(1, steps) : 1;
        for (int32_t i = 0; i < count; ++i)
            for (int32_t s = 0; s < subs; ++s)
                if (build(i, s) == ZC_OK) ZcWaiveDrawing(driver.DrawPolyline3D(line_, pen));
    };
    lines(rowOption, rowSteps, grid.GetLastRow(),
          [&](int32_t i, int32_t s) { return parser_->RowLine(i, s, line_); });
    lines(columnOption, columnSteps, grid.GetLastColumn(),
          [&](int32_t j, int32_t s) { return parser_->ColumnLine(j, s, line_); });
}

// Draws the grid's last row or column line and, with a pedestal, the wall below it. Nothing is
// drawn if the line cannot be built. Without a pedestal facing stays -1 and the line is drawn
// anyway.
void ZcSurfaceDispElement::DrawEdge(ZcRenderDriverBase& driver, int32_t columnEdge, const ZcBox3D& box3D) {
    const ZcSurfaceDesc& desc = modelPlot_->Surface();
    const ZcBiCubicCursor& grid = parser_->GetElevationCursor();
    const int32_t status = columnEdge ? parser_->ColumnLine(grid.GetLastColumn(), 0, line_)
                                      : parser_->RowLine(grid.GetLastRow(), 0, line_);
    if (status != ZC_OK) return;
    const bool pedestal = desc.baseOption == 0;
    int32_t facing = -1;
    if (pedestal) {
        const ZcPoint3D& c = box3D.p1;
        // Probes the vertical plane through the box's first corner that the edge stands on:
        // constant z for the column edge, constant x for the row edge.
        facing = columnEdge
                     ? driver.ShadeTriangle({0.0f, 0.0f, c.z}, {0.0f, 1.0f, c.z}, {1.0f, 1.0f, c.z}, 0, 0)
                     : driver.ShadeTriangle({c.x, 0.0f, 0.0f}, {c.x, 0.0f, 1.0f}, {c.x, 1.0f, 1.0f}, 0, 0);
        if (facing >= 0) {
            // The skirt: the edge closed down to the floor of the slab.
            ZcPoint3DList skirt;
            bool built = true;
            for (uint32_t k = 0; k < line_.Count() && built; ++k) built = skirt.Add(line_[k]) == ZC_OK;
            const ZcPoint3D back =
                columnEdge ? ZcPoint3D(box3D.p2.x, c.y, c.z) : ZcPoint3D(c.x, c.y, box3D.p2.z);
            // The outline runs along the edge, to the first corner, then to the far floor corner.
            // line_ has to end above the first corner, or the outline would cross itself.
            if (built && skirt.Add(c) == ZC_OK && skirt.Add(back) == ZC_OK) {
                Tag(driver, *modelPlot_, kPlotAreaPick);
                ZcWaiveDrawing(
                    driver.FillPolygon3D(skirt, modelPlot_->baseBrush, modelPlot_->basePen, facing));
                // Cleared first because the grid lines set tags of their own.
                driver.ClearPartTag();
                const int32_t alongZ = columnEdge ? 0 : 1;
                // Without the flag the column edge takes the X axis and the row edge the Z axis;
                // with it the two change places.
                const int32_t id = (alongZ != 0) == (flag_ != 0) ? ZcAxisX : ZcAxisZ;
                if (ZcAxis* axis = modelPlot_->GetAxis(id)) DrawSkirtGridLines(driver, *axis, alongZ, box3D);
                Tag(driver, *modelPlot_, kSurfacePick);
            }
        }
    }
    // On a filled surface with a pedestal an edge turned away is left out; in a wireframe it is
    // drawn regardless.
    if (desc.surfaceStyle == ZcSurfaceWireframe || !pedestal || facing >= 0)
        ZcWaiveDrawing(driver.DrawPolyline3D(line_, desc.wireframePen));
}

// Draws a line up the skirt at each tick, from the floor to the surface's edge. line_ must still
// hold the edge DrawEdge built, with at least two points.
void ZcSurfaceDispElement::DrawSkirtGridLines(ZcRenderDriverBase& driver, ZcAxis& axis, int32_t alongZ,
                                              const ZcBox3D& box3D) {
    const ZcAxisPainter* painter = axis.GetPainter();
    const ZcScaleInterval* interval = painter ? painter->GetInterval() : nullptr;
    const uint32_t n = line_.Count();
    if (!interval || n < 2) return;
    const ZcAxisGeometry& g = axis.Geometry();
    // Grid lines take their pen from the shared scale axis, if there is one; the axis line keeps
    // its own axis's pen.
    const ZcAxis& pens = axis.GetSharedScaleAxis() ? *axis.GetSharedScaleAxis() : axis;
    const auto coordinate = [alongZ](const ZcPoint3D& p) { return alongZ ? p.z : p.x; };
    const ZcPoint3D& floor = box3D.p1;
    // Positions count from the first corner, or from the second when the axis runs the other way.
    const float start = g.signs[0] < 0 ? coordinate(box3D.p2) : coordinate(floor);
    // With corners at 0 and 8 and a negative sign, position 3 lands at 8 - 3 = 5.
    const float step = g.signs[0] < 0 ? -1.0f : 1.0f;
    const auto at = [&](float c) {
        ZcPoint3D p = floor;
        (alongZ ? p.z : p.x) = c;
        return p;
    };
    ZcTickRecord tick;
    float along = 0.0f;
    // The tick walk delivers each position through this pointer, so it is set before the first
    // tick is fetched.
    tick.along = &along;
    for (ZcTickRecord* t = interval->BeginTicks(tick, 0); t; t = interval->NextTicks(tick, 0)) {
        // Tied to the tick of index 0 so that the axis line is not drawn again with the later
        // ticks.
        if (t->index == 0 && !axis.GetHidden()) {
            const bool tagged = ZcAxis::TagPart(driver, g.tags.line);
            const ZcPoint3D far = at(coordinate(box3D.p2));
            ZcWaiveDrawing(driver.DrawLine3D(floor, far, axis.GetAxisPen()));
            if (tagged) driver.ClearPartTag();
        }
        const float position = std::fabs(along);
        const float c = start + step * position;
        // The edge's last height serves for a tick beyond the axis length or outside the line's
        // segments.
        float height = line_[n - 1].y;
        if (position <= g.length) {
            for (uint32_t k = 0; k + 1 < n; ++k) {
                const float c0 = coordinate(line_[k]);
                const float c1 = coordinate(line_[k + 1]);
                if (std::min(c0, c1) > c || c > std::max(c0, c1)) continue;
                // On a segment from 2 to 4 with heights 10 to 20, c = 3 gives a share of 0.5 and a
                // height of 15. A segment with no extent takes its start's height.
                const float share = c1 != c0 ? (c - c0) / (c1 - c0) : 0.0f;
                height = line_[k].y + (line_[k + 1].y - line_[k].y) * share;
                break;
            }
        }
        ZcPoint3D top = at(c);
        top.y = height;
        const bool tagged = ZcAxis::TagPart(driver, g.tags.grid);
        ZcWaiveDrawing(driver.DrawLine3D(at(c), top, pens.GetMajorGridPen()));
        if (tagged) driver.ClearPartTag();
    }
}
