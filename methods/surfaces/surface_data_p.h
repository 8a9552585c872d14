// ZcSurfaceData: a rectangular range of the chart's data cells as a height grid, turned to the quarter
// from which the view looks at it, its values mapped to device coordinates through an axis (or raw
// without one). Grid rows are the range's data columns in quadrants 0 and 2, its data rows in 1 and 3.
#pragma once

#include <cstdint>

#include "methods/surfaces/bicubic_data_p.h"
#include "model/plot/surface_desc.h"

class ZcAxis;
class ZcDataGrid;

class ZcSurfaceData : public ZcBiCubicData {
    ZC_DECLARE_CLASS(ZcSurfaceData)

  public:
    ZcSurfaceData() = default;
    // Takes a reference to the data grid; the axis (or none) belongs to the plot, which outlives every
    // layout's grids.
    ZcSurfaceData(ZcDataGrid* grid, const ZcAxis* axis, const ZcCellRange& range, float rotation);
    ZcSurfaceData(const ZcSurfaceData&) = delete;
    ZcSurfaceData& operator=(const ZcSurfaceData&) = delete;
    ~ZcSurfaceData() override;

    // ZcObject: equal over the same data, axis, range and quadrant; not stored.
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    float GetValue(int32_t row, int32_t column) const override;
    // 0 over the same data grid, axis, quadrant and range, else non-zero.
    [[nodiscard]] virtual int32_t CompareGrid(const ZcSurfaceData& other) const;

    // Widens minimum and maximum by the range's raw values; a range starting at data cell (0, 0) starts
    // from its first value instead. A missing cell counts as 0.
    void GetValueRange(double& minimum, double& maximum) const;

    [[nodiscard]] int32_t GetQuadrant() const { return quadrant_; }
    const ZcCellRange& GetRange() const { return range_; }

  private:
    // The number of a data cell, 0 when it is missing or not a number.
    double CellNumber(int32_t row, int32_t column) const;

    ZcDataGrid* grid_ = nullptr;
    const ZcAxis* axis_ = nullptr;
    ZcCellRange range_;
    int32_t quadrant_ = 0;
};
