// ZcChartDataSource: the chart's view of its data grid in series and points: each data column a series
// and each data row a point; ZcChartDataSourceSeriesInRows takes the rows as series. Indices are 0-based
// and always (point, series), whatever the orientation; label levels are the grid's (0 next to the data).
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "support/constants.h"

class ZcDataGrid;
class ZcString;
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
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }

    // Slots 17 on. Without a grid the counts are 0, values and labels none and cells out of range.
    virtual ZcDataGrid* GetGrid() const { return grid_; }
    virtual void SetGrid(ZcDataGrid* grid);
    [[nodiscard]] virtual int32_t CheckPoint(int32_t point, int32_t series) const;
    [[nodiscard]] virtual int32_t GetSeriesCount() const;
    virtual ZcValue* GetSeriesLabel(int32_t series, int32_t level) const;
    [[nodiscard]] virtual int32_t GetSeriesLabelLevels() const;
    [[nodiscard]] virtual int32_t GetSeriesLabelSpan(int32_t series, int32_t level,
                                                     const int32_t* order) const;
    [[nodiscard]] virtual int32_t GetSeriesName(int32_t series, ZcString& text, int32_t numberFlag) const;
    [[nodiscard]] virtual int32_t GetPointName(int32_t point, ZcString& text, int32_t numberFlag) const;
    // Axis 1 speaks of series and axis 0 of points; other axes of points in columns, series in rows.
    virtual ZcValue* GetLabel(int32_t axis, int32_t index, int32_t level) const;
    [[nodiscard]] virtual int32_t GetLabelSpan(int32_t axis, int32_t index, int32_t level,
                                               const int32_t* order) const;
    [[nodiscard]] virtual int32_t GetPointCount() const;
    virtual ZcValue* GetPointLabel(int32_t point, int32_t level) const;
    [[nodiscard]] virtual int32_t GetPointLabelLevels() const;
    [[nodiscard]] virtual int32_t GetPointLabelSpan(int32_t point, int32_t level, const int32_t* order) const;
    [[nodiscard]] virtual int32_t GetValue(int32_t point, int32_t series, ZcValue** value) const;
    virtual ZcValue* ValueAt(int32_t point, int32_t series) const;
    // Writes go to the grid, which tells its dependents as for its own writes.
    [[nodiscard]] virtual int32_t SetValue(int32_t point, int32_t series, ZcValue* value);
    [[nodiscard]] virtual int32_t SetSeriesLabel(int32_t series, int32_t level, ZcValue* value);
    [[nodiscard]] virtual int32_t SetPointLabel(int32_t point, int32_t level, ZcValue* value);
    // True when the grid's rows are the series.
    virtual bool SeriesAreRows() const { return false; }

  private:
    bool IsSeriesAxis(int32_t axis) const;
    // The grid's labels along its columns (true) or its rows.
    ZcValue* Label(bool columns, int32_t index, int32_t level) const;
    [[nodiscard]] int32_t Levels(bool columns) const;
    [[nodiscard]] int32_t Span(bool columns, int32_t index, int32_t level, const int32_t* order) const;
    [[nodiscard]] int32_t Name(bool columns, int32_t index, ZcString& text, int32_t numberFlag) const;
    [[nodiscard]] int32_t SetLabel(bool columns, int32_t index, int32_t level, ZcValue* value);
    // The grid's (row, column) of a (point, series).
    void ToCell(int32_t point, int32_t series, int32_t& row, int32_t& column) const;

    ZcDataGrid* grid_ = nullptr;
};

class ZcChartDataSourceSeriesInRows : public ZcChartDataSource {
    ZC_DECLARE_CLASS(ZcChartDataSourceSeriesInRows)

  public:
    ZcChartDataSourceSeriesInRows() = default;
    explicit ZcChartDataSourceSeriesInRows(ZcDataGrid* grid) : ZcChartDataSource(grid) {}

    ZcObject* NewInstance() const override;

  protected:
    bool SeriesAreRows() const override { return true; }
};
