#include "model/data/chart_data_source.h"

#include "framework/data/data_grid.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartDataSource, 1, &ZcMakeDefault<ZcChartDataSource>, &ZcObject::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChartDataSourceSeriesInRows, 1, &ZcMakeDefault<ZcChartDataSourceSeriesInRows>,
                   &ZcChartDataSource::ClassInfo)

ZcChartDataSource::ZcChartDataSource(ZcDataGrid* grid) : grid_(ZcAddRef(grid)) {}

ZcChartDataSource::~ZcChartDataSource() {
    ZcReleaseAndNull(grid_);
}

ZcObject* ZcChartDataSource::NewInstance() const {
    return new (std::nothrow) ZcChartDataSource;
}

void ZcChartDataSource::SetGrid(ZcDataGrid* grid) {
    ZcReplaceRef(grid_, grid);
}

void ZcChartDataSource::ToCell(int32_t point, int32_t series, int32_t& row, int32_t& column) const {
    row = point;
    column = series;
}

int32_t ZcChartDataSource::CheckPoint(int32_t point, int32_t series) const {
    if (!grid_) return ZcError(ZC_E_RANGE);
    int32_t row = 0, column = 0;
    ToCell(point, series, row, column);
    return grid_->CheckCell(row, column);
}

int32_t ZcChartDataSource::GetSeriesCount() const {
    return grid_ ? grid_->GetColumnCount() : 0;
}

int32_t ZcChartDataSource::GetPointCount() const {
    return grid_ ? grid_->GetRowCount() : 0;
}

int32_t ZcChartDataSource::GetValue(int32_t point, int32_t series, ZcValue** value) const {
    if (!grid_) return ZcError(ZC_E_RANGE);
    int32_t row = 0, column = 0;
    ToCell(point, series, row, column);
    return grid_->GetData(row, column, value);
}

ZcValue* ZcChartDataSource::ValueAt(int32_t point, int32_t series) const {
    if (!grid_) return nullptr;
    int32_t row = 0, column = 0;
    ToCell(point, series, row, column);
    return grid_->DataAt(row, column);
}

ZcObject* ZcChartDataSourceSeriesInRows::NewInstance() const {
    return new (std::nothrow) ZcChartDataSourceSeriesInRows;
}

int32_t ZcChartDataSourceSeriesInRows::GetSeriesCount() const {
    return GetGrid() ? GetGrid()->GetRowCount() : 0;
}

int32_t ZcChartDataSourceSeriesInRows::GetPointCount() const {
    return GetGrid() ? GetGrid()->GetColumnCount() : 0;
}

void ZcChartDataSourceSeriesInRows::ToCell(int32_t point, int32_t series, int32_t& row,
                                           int32_t& column) const {
    row = series;
    column = point;
}
