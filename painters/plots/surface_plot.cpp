/*
 * Scales, lays out and builds the surface chart and its flat contour variant. ScaleAxes feeds the
 * grids' smallest and largest values to the automatic scales. SetUpAxes runs the base layout, lets
 * the own contour axis follow Y, and then builds contour levels, grids, facet parser and elements
 * in that order. Grid, parser and element work goes through the function table of
 * ZcTheSurfaceMaking; while a needed entry is null, these steps return ZC_OK and build nothing.
 * The contour painter reuses this path with its own view, box depth, element and legend choice.
 */
#include "painters/plots/surface_plot.h"

#include <cmath>
#include <new>

#include "framework/objects/btree.h"
#include "graphics/geometry/angle.h"
#include "graphics/render/render_driver_base.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/axis/axis_scale_block.h"
#include "model/chart/chart.h"
#include "model/chart/chart_legend.h"
#include "model/chart/chart_plot.h"
#include "model/plot/surface_desc.h"
#include "model/scale/scale_interval.h"
#include "painters/plots/contour_legend_painter.h"
#include "painters/plots/surface_making.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_PLOT_PAINTER(ZcSurface3dPlot, ZcXLabeled3dPlot)
ZC_IMPLEMENT_PLOT_PAINTER(ZcContour2dPlot, ZcSurface3dPlot)

ZcSurfaceMaking& ZcTheSurfaceMaking() {
    // A function-local static is constructed on first use, so code that installs the operations
    // during static initialization finds a ready table, whatever the order of the source files.
    static ZcSurfaceMaking making;
    return making;
}

namespace {

// Widens an automatic scale with the grid's smallest and largest value.
void FeedRange(ZcAxis* axis, double low, double high) {
    ZcAxisPainter* painter = axis ? axis->GetPainter() : nullptr;
    // A fixed scale keeps its limits; the data must not move them.
    if (!painter || axis->GetFixedScale()) return;
    axis->SetNoData(0);
    painter->AddValue(0, 0, low);
    painter->AddValue(0, 0, high);
}

// The raw value range of the cells through a grid; false when the grid cannot be made.
bool GridRange(const ZcSurfaceMaking& m, ZcDataGrid* data, const ZcAxis* axis, const ZcCellRange& range,
               float rotation, double& low, double& high) {
    ZcObject* grid = m.makeGrid(data, axis, range, rotation);
    if (!grid) return false;
    // The operation widens low and high instead of resetting them, so whatever the caller passes
    // in stays inside the result.
    m.valueRange(*grid, low, high);
    grid->Release();
    return true;
}

}  // namespace

// The first setting that decides wins. A banded or lined surface style settles it alone; after
// that, projection 1 gives bands and 2 gives lines; base option 3 gives lines only when neither
// applies. Another style with projection 1 and base option 3 therefore still gets the band legend.
ZcObject* ZcSurface3dPlot::CreateLegendPainter(ZcChartPlot& plot) {
    const ZcSurfaceDesc& desc = plot.Surface();
    bool lines = false;
    if (desc.surfaceStyle == ZcSurfaceBands)
        lines = false;
    else if (desc.surfaceStyle == ZcSurfaceLines || desc.surfaceStyle == ZcSurfaceSolidLines)
        lines = true;
    else if (desc.projectionOption == 1 || desc.projectionOption == 2)
        lines = desc.projectionOption == 2;
    else
        lines = desc.baseOption == 3;
    if (lines) return new (std::nothrow) ZcCLineLegendPainter;
    return new (std::nothrow) ZcCBandLegendPainter;
}

ZcObject* ZcContour2dPlot::CreateLegendPainter(ZcChartPlot& plot) {
    // Only zero means bands; any other display value takes the line legend.
    if (plot.Surface().contourDisplay != 0) return new (std::nothrow) ZcCLineLegendPainter;
    return new (std::nothrow) ZcCBandLegendPainter;
}

void ZcSurface3dPlot::RenewLegendPainter(ZcChart& chart, ZcChartPlot& plot) {
    ZcChartLegend* legend = chart.GetLegend();
    if (!legend) return;
    // The legend was measured before the axes gave the levels: it is placed again for the ones now had.
    const size_t lines = plot.Surface().GetLineTable().size();
    // Entries stand for the spaces between neighbouring levels: a table of 6 levels needs 5
    // entries, so a visible legend that counted 4 is marked for placing again. The empty table is
    // handled apart because lines is unsigned and 0 - 1 would wrap to a huge count.
    if (legend->IsVisible() && legend->entryCount != (lines > 0 ? lines - 1 : 0)) legend->placed = 0;
    ZcObject* painter = CreateLegendPainter(plot);
    if (painter && painter->IsKindOf(&ZcChartLegendPainter::ClassInfo))
        legend->SetPainter(static_cast<ZcChartLegendPainter*>(painter));
    // Drops the reference from creation, whether or not the legend took the painter.
    ZcReleaseAndNull(painter);
}

int32_t ZcSurface3dPlot::GetZGroupCount(ZcChart& chart, ZcChartPlot& plot) const {
    ZcCellRange elevation;
    ZcCellRange contour;
    plot.Surface().GetDataRanges(chart.GetDataGrid(), elevation, contour);
    // Both end columns belong to the range: columns 2 to 5 make 4 groups. The contour range is
    // fetched only because GetDataRanges fills both.
    return elevation.lastColumn - elevation.firstColumn + 1;
}

int32_t ZcSurface3dPlot::GetZSeriesCount(ZcChart& chart, ZcChartPlot& plot) const {
    return GetZGroupCount(chart, plot);
}

int32_t ZcSurface3dPlot::ResetAxes(ZcChartPlot& plot) {
    // The tick settings below are made whatever the base reset answers, and its status is passed
    // on unchanged.
    const int32_t status = ZcXLabeled3dPlot::ResetAxes(plot);
    for (int32_t id : {ZcAxisX, ZcAxisZ})
        if (ZcAxis* axis = plot.GetAxis(id)) axis->SetOnTick(-1);
    return status;
}

int32_t ZcSurface3dPlot::ScaleAxes(ZcChart& chart, ZcChartPlot& plot, ZcChartDataSource&, ZcBtree&) {
    // No series method draws here, so nothing else puts the categories on the ticks.
    for (int32_t id : {ZcAxisX, ZcAxisZ})
        if (ZcAxis* axis = plot.GetAxis(id)) axis->SetOnTickMark(-1);
    const ZcSurfaceMaking& m = ZcTheSurfaceMaking();
    ZcDataGrid* data = chart.GetDataGrid();
    if (!m.makeGrid || !m.valueRange || !data) return ZC_OK;
    ZcSurfaceDesc& desc = plot.Surface();
    ZcAxis* y = plot.GetAxis(ZcAxisY);
    ZcAxis* contourAxis = desc.SelectContourAxis(y);
    ZcCellRange elevation;
    ZcCellRange contour;
    desc.GetDataRanges(data, elevation, contour);
    const float rotation = chart.GetRotation();
    // Both start at zero and are only widened, so the range always takes in zero: cells from 5 to
    // 9 give 0 to 9, and cells from -4 to -1 give -4 to 0.
    double low = 0.0;
    double high = 0.0;
    if (!GridRange(m, data, y, elevation, rotation, low, high)) return ZcError(ZC_E_NOMEMORY);
    FeedRange(y, low, high);
    if (contourAxis && contourAxis != y) {
        // low and high still hold the elevation's range here. Without separate contour data that
        // range is fed as it stands; with it, the contour cells widen it further, so an elevation
        // of 0 to 9 and contour cells of 20 to 30 give 0 to 30.
        if (desc.separateContourData && !GridRange(m, data, contourAxis, contour, rotation, low, high))
            return ZcError(ZC_E_NOMEMORY);
        FeedRange(contourAxis, low, high);
    }
    return ZC_OK;
}

int32_t ZcSurface3dPlot::SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                   ZcChart& chart) {
    // The order matters: the own contour axis copies the origin and length that Y has after the
    // base layout, and the surface uses the model box, so both wait until the layout has
    // succeeded.
    const int32_t status = ZcXLabeled3dPlot::SetUpAxes(driver, inner, plot, chart);
    if (status != ZC_OK) return status;
    if (const ZcAxis* y = plot.GetAxis(ZcAxisY)) FollowValueAxis(plot.Surface().OwnAxis(), *y);
    return BuildSurface(driver, plot, chart);
}

void ZcSurface3dPlot::FollowValueAxis(ZcAxis& own, const ZcAxis& y) {
    ZcAxisPainter* painter = own.GetPainter();
    // Range, origin and length are all copied, since a difference in one of them would put equal
    // values at different places on the two axes. An own axis without an interval gets only the
    // origin and length.
    if (ZcScaleInterval* interval = painter ? painter->GetInterval() : nullptr) {
        double low = 0.0;
        double high = 0.0;
        GetAxisRange(y, low, high);
        interval->SetMin(low);
        interval->SetMax(high);
    }
    own.InitTransforms(y.Geometry().originCoordinate, y.Geometry().length);
}

int32_t ZcSurface3dPlot::BuildSurface(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart) {
    ZcSurfaceDesc& desc = plot.Surface();
    const ZcSurfaceChart surfaceChart = plot.SurfaceChart(chart);
    // Runs ahead of the check for the operations, so an error in the contour levels is reported
    // even when no surface can be built.
    const int32_t prepared = desc.PrepareContours(surfaceChart);
    if (prepared != ZC_OK) return prepared;
    const ZcSurfaceMaking& m = ZcTheSurfaceMaking();
    ZcDataGrid* data = chart.GetDataGrid();
    if (!m.makeGrid || !m.gridSize || !m.makeParser || !m.makeElement || !data) return ZC_OK;
    ZcCellRange elevationRange;
    ZcCellRange contourRange;
    desc.GetDataRanges(data, elevationRange, contourRange);
    const float rotation = chart.GetRotation();
    ZcObject* elevation = m.makeGrid(data, plot.GetAxis(ZcAxisY), elevationRange, rotation);
    // Tried even when the elevation grid failed; the common exit below releases whichever of the
    // two was made.
    ZcObject* contour = m.makeGrid(data, desc.GetChosenAxis(), contourRange, rotation);
    int32_t rows = 0;
    int32_t columns = 0;
    if (elevation) m.gridSize(*elevation, rows, columns);
    int32_t result = ZC_OK;
    ZcObject* parser = nullptr;
    if (!elevation || !contour) {
        result = ZcError(ZC_E_NOMEMORY);
    } else if (rows < 2 || columns < 2) {
        // At least two rows and two columns of points are needed to enclose a cell, so a range of
        // 1 x 10 values ends here.
        result = ZcError(ZC_E_NODATAGRID);
    } else {
        const float turned = ZcNormalizeDegrees(rotation);
        // A turned angle of 145 lies in quadrant 1, so flag is 0, and its remainder 55 is past the
        // middle of the quarter, so walk is 1. An angle of 200 gives quadrant 2, flag 1, remainder
        // 20 and walk 0.
        const int32_t quadrant = static_cast<int32_t>(turned) / 90;
        // In even quarters the grid's rows are the data columns.
        const int32_t flag = quadrant % 2 == 0 ? 1 : 0;
        const int32_t rowSteps = desc.UsedRowSteps();
        const int32_t columnSteps = desc.UsedColumnSteps();
        const int32_t walk = std::fmod(turned, 90.0f) > 45.0f ? 1 : 0;
        // The steps are given in the grid's rows and columns, not the data's: with flag 1 the two
        // are exchanged, so the column steps thin out the grid's rows.
        parser = m.makeParser(*elevation, *contour, modelBox_.p2, modelBox_.p1, flag ? columnSteps : rowSteps,
                              flag ? rowSteps : columnSteps, walk);
        if (parser)
            BuildSurfaceElements(driver, chart, plot, *parser, flag);
        else
            result = ZcError(ZC_E_NOMEMORY);
    }
    // These are this function's own references. The elements stay in the chart's tree after the
    // return, so one that goes on using the parser needs a reference of its own.
    ZcReleaseAndNull(parser);
    ZcReleaseAndNull(elevation);
    ZcReleaseAndNull(contour);
    return result;
}

void ZcSurface3dPlot::AddElement(int32_t kind, ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                                 ZcObject& parser, int32_t flag) {
    ZcObject* element = ZcTheSurfaceMaking().makeElement(kind, driver, chart, plot, parser, flag);
    // Passed over without an error, so BuildSurface still answers ZC_OK when an element could not
    // be made.
    if (!element) return;
    ZcWaiveDrawing(chart.Elements().Add(element, nullptr));
    element->Release();
}

void ZcSurface3dPlot::BuildSurfaceElements(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                                           ZcObject& parser, int32_t flag) {
    const ZcSurfaceDesc& desc = plot.Surface();
    AddElement(ZcSurfaceDisplayKind, driver, chart, plot, parser, flag);
    if (desc.baseOption != 0) AddElement(ZcSurfaceBaseKind, driver, chart, plot, parser, flag);
    if (desc.projectionOption != 0) AddElement(ZcSurfaceProjectionKind, driver, chart, plot, parser, flag);
    // Comes last and does not depend on the elements: the legend is renewed even when one of them
    // was left out.
    RenewLegendPainter(chart, plot);
}

void ZcContour2dPlot::BuildSurfaceElements(ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                                           ZcObject& parser, int32_t flag) {
    // One element carries the whole map; the base and projection options of the surface play no
    // part here.
    AddElement(ZcContourDisplayKind, driver, chart, plot, parser, flag);
    RenewLegendPainter(chart, plot);
}

int32_t ZcContour2dPlot::SetUpAxes(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                   ZcChart& chart) {
    ZcAxis* z = plot.GetAxis(ZcAxisZ);
    if (!z) return ZcSurface3dPlot::SetUpAxes(driver, inner, plot, chart);
    // Seen from above the Z labels lie along the axis: they are turned for this layout unless the user
    // laid them out.
    const int32_t word = z->GetLabelAutoLayout();
    if (ZcChartDataSource* source = chart.GetDataSource()) {
        // The block is fetched after this reset, so the pointer used below cannot be one that the
        // reset has replaced.
        z->ResetLabelBlocks(source);
        ZcAxisScaleBlock* block = z->GetStoredLabelBlock(0);
        if (word == 0 && block) {
            z->SetLabelAutoLayout(-1);
            block->Layout().orientation = ZcTextUp;
            block->NotifyDependents(0, 0);
        }
    }
    const int32_t status = ZcSurface3dPlot::SetUpAxes(driver, inner, plot, chart);
    // Put back after a failed layout too. If the temporary -1 stayed, the next call would take it
    // for a layout chosen by the user and would no longer turn the labels.
    z->SetLabelAutoLayout(word);
    return status;
}

int32_t ZcContour2dPlot::SetUpView(ZcRenderDriverBase&, const ZcRectF&, ZcChart&, ZcChartPlot& plot, ZcBox3D&,
                                   ZcBox3D& model, ZcBox3D& layout, ZcBox3D&) {
    for (int32_t id : {ZcAxisX, ZcAxisZ})
        if (ZcAxis* axis = plot.GetAxis(id)) axis->Geometry().plotDepth = 0.0f;
    plot.View().mode = ZcViewPlan;
    // The depth is still 0 here. LayoutPlotBox writes the real one into model.p2.z and so has to
    // run after this method, which would otherwise flatten the map again.
    model = ZcBox3D({0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f});
    layout = model;
    return ZC_OK;
}

float ZcContour2dPlot::MapDepth(const ZcRectF& inner, const ZcBox3D& room) {
    // The points of room are amounts to take off opposite sides, not corners. An inner rectangle
    // of 400 x 300 with 50 off each side in x and 30 off each side in y leaves 300 x 240, so the
    // depth is 240 / 300 = 0.8.
    const float w = inner.p2.x - inner.p1.x - room.p1.x - room.p2.x;
    const float h = inner.p2.y - inner.p1.y - room.p1.y - room.p2.y;
    // Labels that leave the rectangle no width or height keep a square map.
    return w > 0.0f && h > 0.0f ? h / w : 1.0f;
}

int32_t ZcContour2dPlot::LayoutPlotBox(ZcRenderDriverBase& driver, const ZcRectF& inner, ZcChartPlot& plot,
                                       ZcBox3D& room, ZcBox3D& model, ZcBox3D& layout, ZcBox3D& bounds) {
    // Set before the base layout, which receives this model. SetUpView gives the model a width of
    // 1, so height over width is directly the depth with the free rectangle's proportions.
    model.p2.z = MapDepth(inner, room);
    return ZcXLabeled3dPlot::LayoutPlotBox(driver, inner, plot, room, model, layout, bounds);
}
