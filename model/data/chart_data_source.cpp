/*
 * Translates a chart's questions about points and series into rows and columns of a data grid. The
 * virtual SeriesAreRows is the one switch for orientation: cells go through ToCell, and labels go
 * through private helpers that take a flag for column or row labels. That is why the
 * rows-as-series class overrides little more than this switch. No data is cached, so each call
 * reads or writes the grid as it stands, and the methods that use the grid first check that there
 * is one.
 */
#include "model/data/chart_data_source.h"

#include "framework/data/data_grid.h"
#include "framework/objects/string.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChartDataSource, 1, &ZcMakeDefault<ZcChartDataSource>, &ZcObject::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChartDataSourceSeriesInRows, 1, &ZcMakeDefault<ZcChartDataSourceSeriesInRows>,
                   &ZcChartDataSource::ClassInfo)

ZcChartDataSource::ZcChartDataSource(ZcDataGrid* grid) : grid_(ZcAddRef(grid)) {}

ZcChartDataSource::~ZcChartDataSource() {
    // Gives back the reference held on the grid, whether it came from the constructor or from
    // SetGrid.
    ZcReleaseAndNull(grid_);
}

ZcObject* ZcChartDataSource::NewInstance() const {
    // The new object starts without a grid, so one must be set before it yields data. With
    // nothrow, failed memory allocation gives null instead of an exception.
    return new (std::nothrow) ZcChartDataSource;
}

ZcObject* ZcChartDataSourceSeriesInRows::NewInstance() const {
    // Without this override a new instance made from a rows-as-series source would fall back to
    // columns as series.
    return new (std::nothrow) ZcChartDataSourceSeriesInRows;
}

void ZcChartDataSource::SetGrid(ZcDataGrid* grid) {
    ZcReplaceRef(grid_, grid);
}

void ZcChartDataSource::ToCell(int32_t point, int32_t series, int32_t& row, int32_t& column) const {
    // Point 2 of series 1 is row 2, column 1 when columns are the series, and row 1, column 2 when
    // rows are. Every cell access shares this mapping, so checks, reads and writes agree on the
    // cell.
    row = SeriesAreRows() ? series : point;
    column = SeriesAreRows() ? point : series;
}

ZcValue* ZcChartDataSource::Label(bool columns, int32_t index, int32_t level) const {
    if (!grid_) return nullptr;
    return columns ? grid_->GetColumnLabel(index, level) : grid_->GetRowLabel(index, level);
}

int32_t ZcChartDataSource::Levels(bool columns) const {
    if (!grid_) return 0;
    return columns ? grid_->GetColumnLabelCount() : grid_->GetRowLabelCount();
}

int32_t ZcChartDataSource::Span(bool columns, int32_t index, int32_t level, const int32_t* order) const {
    if (!grid_) return 1;
    // The order array goes to the grid unchanged; without a grid the span is 1, so a label covers
    // just itself.
    return columns ? grid_->GetColumnLabelSpan(index, level, order)
                   : grid_->GetRowLabelSpan(index, level, order);
}

int32_t ZcChartDataSource::Name(bool columns, int32_t index, ZcString& text, int32_t numberFlag) const {
    if (!grid_) {
        // The text is cleared before the error is returned, so a caller that ignores the status
        // doesn't show an old name.
        text.Empty();
        return ZcError(ZC_E_RANGE);
    }
    return columns ? grid_->GetCompositeColumnLabel(index, text, numberFlag)
                   : grid_->GetCompositeRowLabel(index, text, numberFlag);
}

int32_t ZcChartDataSource::SetLabel(bool columns, int32_t index, int32_t level, ZcValue* value) {
    if (!grid_) return ZcError(ZC_E_RANGE);
    return columns ? grid_->SetColumnLabel(index, level, value) : grid_->SetRowLabel(index, level, value);
}

// Only the orientation is resolved here; the bounds are the grid's to judge, after point and
// series have become row and column.
int32_t ZcChartDataSource::CheckPoint(int32_t point, int32_t series) const {
    if (!grid_) return ZcError(ZC_E_RANGE);
    int32_t row = 0, column = 0;
    ToCell(point, series, row, column);
    return grid_->CheckCell(row, column);
}

int32_t ZcChartDataSource::GetSeriesCount() const {
    if (!grid_) return 0;
    // This must stay the opposite choice to GetPointCount, or the limits of the two indices would
    // be swapped.
    return SeriesAreRows() ? grid_->GetRowCount() : grid_->GetColumnCount();
}

int32_t ZcChartDataSource::GetPointCount() const {
    if (!grid_) return 0;
    return SeriesAreRows() ? grid_->GetColumnCount() : grid_->GetRowCount();
}

ZcValue* ZcChartDataSource::GetSeriesLabel(int32_t series, int32_t level) const {
    // The flag is negated because series lie along the columns when they are not rows: in the
    // default view SeriesAreRows is false, so column labels are read. The other series methods for
    // labels and names do the same.
    return Label(!SeriesAreRows(), series, level);
}

int32_t ZcChartDataSource::GetSeriesLabelLevels() const {
    return Levels(!SeriesAreRows());
}

int32_t ZcChartDataSource::GetSeriesLabelSpan(int32_t series, int32_t level, const int32_t* order) const {
    return Span(!SeriesAreRows(), series, level, order);
}

int32_t ZcChartDataSource::GetSeriesName(int32_t series, ZcString& text, int32_t numberFlag) const {
    return Name(!SeriesAreRows(), series, text, numberFlag);
}

ZcValue* ZcChartDataSource::GetPointLabel(int32_t point, int32_t level) const {
    // Points run across the series, so the flag is passed without negation: the default view reads
    // row labels for them.
    return Label(SeriesAreRows(), point, level);
}

int32_t ZcChartDataSource::GetPointLabelLevels() const {
    return Levels(SeriesAreRows());
}

int32_t ZcChartDataSource::GetPointLabelSpan(int32_t point, int32_t level, const int32_t* order) const {
    return Span(SeriesAreRows(), point, level, order);
}

int32_t ZcChartDataSource::GetPointName(int32_t point, ZcString& text, int32_t numberFlag) const {
    return Name(SeriesAreRows(), point, text, numberFlag);
}

// Axis 1 speaks of series in both views; axis 0 of points; any other axis follows the orientation.
bool ZcChartDataSource::IsSeriesAxis(int32_t axis) const {
    return SeriesAreRows() ? axis != 0 : axis == 1;
}

ZcValue* ZcChartDataSource::GetLabel(int32_t axis, int32_t index, int32_t level) const {
    const bool series = IsSeriesAxis(axis);
    // Going through the virtual getters means that a subclass which overrides the series or point
    // labels also changes the axis labels.
    return series ? GetSeriesLabel(index, level) : GetPointLabel(index, level);
}

int32_t ZcChartDataSource::GetLabelSpan(int32_t axis, int32_t index, int32_t level,
                                        const int32_t* order) const {
    const bool series = IsSeriesAxis(axis);
    return series ? GetSeriesLabelSpan(index, level, order) : GetPointLabelSpan(index, level, order);
}

// Returns a status and hands the value out through the pointer; without a grid the pointer's
// target is left untouched, so callers must check the status first.
int32_t ZcChartDataSource::GetValue(int32_t point, int32_t series, ZcValue** value) const {
    if (!grid_) return ZcError(ZC_E_RANGE);
    int32_t row = 0, column = 0;
    ToCell(point, series, row, column);
    return grid_->GetData(row, column, value);
}

// The short form for callers that need no status: a missing grid shows only as null.
ZcValue* ZcChartDataSource::ValueAt(int32_t point, int32_t series) const {
    if (!grid_) return nullptr;
    int32_t row = 0, column = 0;
    ToCell(point, series, row, column);
    return grid_->DataAt(row, column);
}

int32_t ZcChartDataSource::SetValue(int32_t point, int32_t series, ZcValue* value) {
    if (!grid_) return ZcError(ZC_E_RANGE);
    int32_t row = 0, column = 0;
    ToCell(point, series, row, column);
    return grid_->SetData(row, column, value);
}

int32_t ZcChartDataSource::SetSeriesLabel(int32_t series, int32_t level, ZcValue* value) {
    // Uses the same flag as GetSeriesLabel, so a label written here is read back from the same
    // side of the grid; SetPointLabel pairs with GetPointLabel in the same way.
    return SetLabel(!SeriesAreRows(), series, level, value);
}

int32_t ZcChartDataSource::SetPointLabel(int32_t point, int32_t level, ZcValue* value) {
    return SetLabel(SeriesAreRows(), point, level, value);
}
