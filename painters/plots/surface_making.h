// ZcSurfaceMaking: what the surface and contour plot painters ask of the surface classes: value grids over
// a cell range, their value range and size, the facet parser over two grids, and the surface elements.
// Those classes sit above the painters, so they install these operations when they load; until then the
// painters build no surface.
#pragma once

#include <cstdint>

#include "graphics/geometry/point3d.h"
#include "model/plot/surface_desc.h"

class ZcAxis;
class ZcChart;
class ZcChartPlot;
class ZcDataGrid;
class ZcObject;
class ZcRenderDriverBase;

enum ZcSurfaceElementKind : int32_t {
    ZcSurfaceDisplayKind = 0,
    ZcSurfaceBaseKind = 1,
    ZcSurfaceProjectionKind = 2,
    ZcContourDisplayKind = 3,
};

struct ZcSurfaceMaking {
    // A new grid (the caller's reference) over the range, turned by the rotation; none without memory.
    ZcObject* (*makeGrid)(ZcDataGrid* grid, const ZcAxis* axis, const ZcCellRange& range,
                          float rotation) = nullptr;
    // The grid's raw value range, widened from the values passed in.
    void (*valueRange)(const ZcObject& grid, double& minimum, double& maximum) = nullptr;
    void (*gridSize)(const ZcObject& grid, int32_t& rows, int32_t& columns) = nullptr;
    // A new facet parser (the caller's reference) over both grids; none without memory.
    ZcObject* (*makeParser)(ZcObject& elevation, ZcObject& contour, const ZcPoint3D& a, const ZcPoint3D& b,
                            int32_t rowSteps, int32_t columnSteps, int32_t walkFlag) = nullptr;
    // A new surface element (the caller's reference) of the kind over the parser; none without memory.
    ZcObject* (*makeElement)(int32_t kind, ZcRenderDriverBase& driver, ZcChart& chart, ZcChartPlot& plot,
                             ZcObject& parser, int32_t flag) = nullptr;
};

ZcSurfaceMaking& ZcTheSurfaceMaking();
