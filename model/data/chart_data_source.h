// ZcChartDataSource: the chart's view of its data grid in series and points: each data column a series
// and each data row a point; ZcChartDataSourceSeriesInRows takes the rows as series. Indices are 0-based
// and always (point, series), whatever the orientation.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "support/constants.h"

class ZcDataGrid;
class ZcValue;

class ZcChartDataSource : public ZcObject {
    ZC_DECLARE_CLASS(ZcChartDataSource)

  public:
    ZcChartDataSource() = default;
    explicit ZcChartDataSource(ZcDataGrid* grid);
    ~ZcChartDataSource() override;
    ZcChartDataSource(const ZcChartDataSource&) = delete;
    ZcChartDataSource& operator=(const ZcChartDataSource&) = delete;

    ZcObject* NewInstance() const override;
    int32_t IsStorable() const override { return kZcFalse; }

    // Slots 17 on. Without a grid the counts are 0 and cells are out of range.
    virtual ZcDataGrid* GetGrid() const { return grid_; }
    virtual void SetGrid(ZcDataGrid* grid);
    virtual int32_t CheckPoint(int32_t point, int32_t series) const;
    virtual int32_t GetSeriesCount() const;
    virtual int32_t GetPointCount() const;
    virtual int32_t GetValue(int32_t point, int32_t series, ZcValue** value) const;
    virtual ZcValue* ValueAt(int32_t point, int32_t series) const;

  protected:
    // The grid's (row, column) of a (point, series).
    virtual void ToCell(int32_t point, int32_t series, int32_t& row, int32_t& column) const;

  private:
    ZcDataGrid* grid_ = nullptr;
};

class ZcChartDataSourceSeriesInRows : public ZcChartDataSource {
    ZC_DECLARE_CLASS(ZcChartDataSourceSeriesInRows)

  public:
    ZcChartDataSourceSeriesInRows() = default;
    explicit ZcChartDataSourceSeriesInRows(ZcDataGrid* grid) : ZcChartDataSource(grid) {}

    ZcObject* NewInstance() const override;
    int32_t GetSeriesCount() const override;
    int32_t GetPointCount() const override;

  protected:
    void ToCell(int32_t point, int32_t series, int32_t& row, int32_t& column) const override;
};
