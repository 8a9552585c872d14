/*
 * Serves a range of data cells as a height grid seen from one of four quarters. The constructor
 * turns the rotation into a quadrant and sets the row and column counts from it; GetValue then
 * maps a grid position back to a data cell, reads it through CellNumber and sends it through the
 * axis. GetValueRange ignores quadrant and axis and reads the raw cells.
 */
#include <algorithm>
#include <new>

#include "framework/data/data_grid.h"
#include "framework/objects/value.h"
#include "graphics/geometry/angle.h"
#include "methods/surfaces/surface_data_p.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcSurfaceData, 1, &ZcMakeDefault<ZcSurfaceData>, &ZcBiCubicData::ClassInfo)

ZcSurfaceData::ZcSurfaceData(ZcDataGrid* grid, const ZcAxis* axis, const ZcCellRange& range, float rotation)
    : grid_(ZcAddRef(grid)), axis_(axis), range_(range) {
    // -30 becomes 330 and so quadrant 3; the clamp below keeps an angle of 360 from giving 4.
    quadrant_ = static_cast<int32_t>(ZcNormalizeDegrees(rotation)) / 90;
    quadrant_ = std::clamp(quadrant_, 0, 3);
    const int32_t dataRows = range_.lastRow - range_.firstRow + 1;
    const int32_t dataColumns = range_.lastColumn - range_.firstColumn + 1;
    const bool even = quadrant_ % 2 == 0;
    rows_ = even ? dataColumns : dataRows;
    columns_ = even ? dataRows : dataColumns;
}

ZcSurfaceData::~ZcSurfaceData() {
    ZcReleaseAndNull(grid_);
}

ZcObject* ZcSurfaceData::NewInstance() const {
    return new (std::nothrow) ZcSurfaceData;
}

// The angle is not kept, so the copy is built with 0 and then takes over what was derived from it.
ZcObject* ZcSurfaceData::Clone() const {
    auto* copy = new (std::nothrow) ZcSurfaceData(grid_, axis_, range_, 0.0f);
    if (!copy) return nullptr;
    copy->quadrant_ = quadrant_;
    copy->rows_ = rows_;
    copy->columns_ = columns_;
    return copy;
}

// Grid and axis are compared by address, so equal contents in another grid count as different. The
// result is 1 either way round and gives no order.
int32_t ZcSurfaceData::CompareGrid(const ZcSurfaceData& o) const {
    const ZcCellRange& a = range_;
    const ZcCellRange& b = o.range_;
    const bool same = grid_ == o.grid_ && axis_ == o.axis_ && quadrant_ == o.quadrant_ &&
                      a.firstRow == b.firstRow && a.firstColumn == b.firstColumn && a.lastRow == b.lastRow &&
                      a.lastColumn == b.lastColumn;
    return same ? 0 : 1;
}

int32_t ZcSurfaceData::Compare(const ZcObject* other) const {
    if (!other || other->GetClass() != GetClass())
        return GetClass()->Compare(other ? other->GetClass() : nullptr);
    return CompareGrid(*static_cast<const ZcSurfaceData*>(other));
}

int32_t ZcSurfaceData::IsEqual(const ZcObject* other) const {
    return Compare(other) == 0 ? kZcTrue : kZcFalse;
}

double ZcSurfaceData::CellNumber(int32_t row, int32_t column) const {
    const ZcValue* cell = grid_ ? grid_->DataAt(row, column) : nullptr;
    double v = 0.0;
    // v != v holds only for NaN.
    if (!cell || cell->GetNumber(v) != ZC_OK || v != v) return 0.0;
    return v;
}

// i and j must lie within the row and column counts, which are not checked here. In quadrant 0
// over rows 0-2 and columns 0-4, (0, 1) reads row 1, column 4.
float ZcSurfaceData::GetValue(int32_t i, int32_t j) const {
    const ZcCellRange& r = range_;
    int32_t row = 0;
    int32_t column = 0;
    switch (quadrant_) {
        case 0:
            row = r.firstRow + j;
            column = r.lastColumn - i;
            break;
        case 1:
            row = r.lastRow - i;
            column = r.lastColumn - j;
            break;
        case 2:
            row = r.lastRow - j;
            column = r.firstColumn + i;
            break;
        default:
            row = r.firstRow + i;
            column = r.firstColumn + j;
            break;
    }
    const double number = CellNumber(row, column);
    if (!axis_) return static_cast<float>(number);
    return ZcAxisDevicePosition(axis_, number);
}

void ZcSurfaceData::GetValueRange(double& minimum, double& maximum) const {
    for (int32_t row = range_.firstRow; row <= range_.lastRow; ++row) {
        for (int32_t column = range_.firstColumn; column <= range_.lastColumn; ++column) {
            const double v = CellNumber(row, column);
            // This tests for data cell (0, 0), not for the range's first cell. When several ranges
            // are gathered, the one holding that cell must come first, as it overwrites earlier
            // results.
            if (row == 0 && column == 0) {
                minimum = maximum = v;
            } else if (v < minimum) {
                minimum = v;
            } else if (v > maximum) {
                maximum = v;
            }
        }
    }
}
