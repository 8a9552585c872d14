// The surface classes answer the plot painters' surface operations: installed by ZcInstallSurfaceMaking.
#include "methods/surfaces/surface_making_hooks.h"

#include <new>

#include "graphics/render/render_driver_base.h"
#include "methods/surfaces/bicubic_parser_p.h"
#include "methods/surfaces/surface_data_p.h"
#include "methods/surfaces/surface_element_p.h"
#include "painters/plots/surface_making.h"

namespace {

const ZcSurfaceData* AsData(const ZcObject& o) {
    return o.IsKindOf(&ZcSurfaceData::ClassInfo) ? static_cast<const ZcSurfaceData*>(&o) : nullptr;
}

// The writable twin, for parsers that take the grid itself; it gives null on the same test.
ZcSurfaceData* AsData(ZcObject& o) {
    return o.IsKindOf(&ZcSurfaceData::ClassInfo) ? static_cast<ZcSurfaceData*>(&o) : nullptr;
}

// Null here means the memory ran out, as nothrow new gives null where plain new would throw.
ZcObject* MakeGrid(ZcDataGrid* grid, const ZcAxis* axis, const ZcCellRange& range, float rotation) {
    return new (std::nothrow) ZcSurfaceData(grid, axis, range, rotation);
}

// Leaves minimum and maximum as they were when the object is not surface data, so the caller sets
// them beforehand. GridSize differs: it writes 0 rows and 0 columns in that case.
void ValueRange(const ZcObject& grid, double& minimum, double& maximum) {
    if (const ZcSurfaceData* data = AsData(grid)) data->GetValueRange(minimum, maximum);
}

void GridSize(const ZcObject& grid, int32_t& rows, int32_t& columns) {
    const ZcSurfaceData* data = AsData(grid);
    rows = data ? data->GetRowCount() : 0;
    columns = data ? data->GetColumnCount() : 0;
}

// Both grids must be surface data. A wrong kind and a shortage of memory both give null, so the
// caller cannot tell them apart.
ZcObject* MakeParser(ZcObject& elevation, ZcObject& contour, const ZcPoint3D& a, const ZcPoint3D& b,
                     int32_t rowSteps, int32_t columnSteps, int32_t walkFlag) {
    ZcSurfaceData* e = AsData(elevation);
    ZcSurfaceData* c = AsData(contour);
    if (!e || !c) return nullptr;
    return new (std::nothrow) ZcBiCubicParser(e, c, a, b, rowSteps, columnSteps, walkFlag);
}

// Takes a parser such as MakeParser returns; another kind of object gives null before the cast is
// made. The base and projection elements also receive the driver, while the two display elements
// are made without it. An unknown kind gives null.
ZcObject* MakeElement(int32_t kind, ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                      ZcObject& parser, int32_t flag) {
    if (!parser.IsKindOf(&ZcBiCubicParser::ClassInfo)) return nullptr;
    auto& p = static_cast<ZcBiCubicParser&>(parser);
    switch (kind) {
        case ZcSurfaceDisplayKind:
            return new (std::nothrow) ZcSurfaceDispElement(chart, plot, p, flag);
        case ZcSurfaceBaseKind:
            return new (std::nothrow) ZcSurfaceBaseElement(driver, chart, plot, p, flag);
        case ZcSurfaceProjectionKind:
            return new (std::nothrow) ZcSurfaceProjElement(driver, chart, plot, p, flag);
        case ZcContourDisplayKind:
            return new (std::nothrow) ZcContourDispElement(chart, plot, p, flag);
        default:
            return nullptr;
    }
}

}  // namespace

// Stores plain function pointers in the one shared table, so a second call writes the same values
// again. Until it has run, the table does not lead to these functions.
void ZcInstallSurfaceMaking() {
    ZcSurfaceMaking& m = ZcTheSurfaceMaking();
    m.makeGrid = &MakeGrid;
    m.valueRange = &ValueRange;
    m.gridSize = &GridSize;
    m.makeParser = &MakeParser;
    m.makeElement = &MakeElement;
}
