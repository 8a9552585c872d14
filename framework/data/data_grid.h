// ZcDataGrid: the chart's data sheet in one matrix. The top matrix rows hold the column-label levels,
// the left matrix columns the row-label levels, the rest the data cells; level 0 lies next to the data.
// Every change tells the grid's dependents a ZcDataGridChange code.
#pragma once

#include <cstdint>

#include "framework/data/matrix.h"

class ZcString;
class ZcValue;

enum ZcDataGridChange : int32_t {
    ZcGridChangeAll = 0,          // the grid as a whole (sizes, levels, block moves, reading, emptying)
    ZcGridChangeData = 1,         // a data cell: {row, column}
    ZcGridChangeRowLabel = 2,     // a row label: {row, level}
    ZcGridChangeColumnLabel = 3,  // a column label: {column, level}
};

// The change record: the notice's data word points to it while the notice runs (no record for code 0).
struct ZcDataGridChangeRecord {
    int32_t first;
    int32_t second;
};
inline const ZcDataGridChangeRecord* ZcGridChangeRecord(ZcNoticeData data) {
    return reinterpret_cast<const ZcDataGridChangeRecord*>(data);
}

class ZcDataGrid : public ZcMatrix {
    ZC_DECLARE_CLASS(ZcDataGrid)

  public:
    ZcDataGrid() = default;
    ~ZcDataGrid() override;

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;  // never equal
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;

    void RemoveAll() override;

    // Data indices: columns and rows of the data, labels travelling with them.
    [[nodiscard]] int32_t RemoveColumns(int32_t first, int32_t count) override;
    [[nodiscard]] int32_t RemoveRows(int32_t first, int32_t count) override;
    [[nodiscard]] int32_t GetColumnCount() const override { return dataColumns_; }
    [[nodiscard]] int32_t GetRowCount() const override { return dataRows_; }
    [[nodiscard]] int32_t InsertColumns(int32_t at, int32_t count) override;
    [[nodiscard]] int32_t InsertRows(int32_t at, int32_t count) override;
    [[nodiscard]] int32_t MoveBlock(int32_t firstRow, int32_t firstColumn, int32_t lastRow,
                                    int32_t lastColumn, int32_t columnShift, int32_t rowShift) override;

    // Slots 50-56.
    [[nodiscard]] virtual int32_t CompareGrids(const ZcDataGrid* other) const;
    [[nodiscard]] virtual int32_t RemoveColumnLabelLevels(int32_t first, int32_t count);
    [[nodiscard]] virtual int32_t RemoveRowLabelLevels(int32_t first, int32_t count);
    [[nodiscard]] virtual int32_t SetDefaultLabels();
    [[nodiscard]] virtual int32_t InsertColumnLabelLevels(int32_t at, int32_t count);
    [[nodiscard]] virtual int32_t InsertRowLabelLevels(int32_t at, int32_t count);
    [[nodiscard]] virtual int32_t SetDimensions(int32_t rowLabelLevels, int32_t columnLabelLevels,
                                                int32_t rows, int32_t columns);

    [[nodiscard]] int32_t GetColumnLabelCount() const { return columnLabelLevels_; }
    [[nodiscard]] int32_t GetRowLabelCount() const { return rowLabelLevels_; }

    [[nodiscard]] int32_t CheckCell(int32_t row, int32_t column) const;
    // The value of a data cell (no new reference); null outside or for an empty cell.
    ZcValue* DataAt(int32_t row, int32_t column) const;
    [[nodiscard]] int32_t GetData(int32_t row, int32_t column, ZcValue** value) const;
    [[nodiscard]] int32_t SetData(int32_t row, int32_t column, ZcValue* value);
    ZcValue* GetColumnLabel(int32_t column, int32_t level) const;
    ZcValue* GetRowLabel(int32_t row, int32_t level) const;
    // A null value empties the label.
    [[nodiscard]] int32_t SetColumnLabel(int32_t column, int32_t level, ZcValue* value);
    [[nodiscard]] int32_t SetRowLabel(int32_t row, int32_t level, ZcValue* value);

    [[nodiscard]] int32_t SetColumnCount(int32_t n);
    [[nodiscard]] int32_t SetRowCount(int32_t n);
    [[nodiscard]] int32_t SetColumnLabelCount(int32_t n);
    [[nodiscard]] int32_t SetRowLabelCount(int32_t n);

    // Labels "C%d" / "R%d" (1-based) at level 0 from first on, up to the first refused label.
    [[nodiscard]] int32_t DefaultColumnLabels(int32_t first, int32_t count);
    [[nodiscard]] int32_t DefaultRowLabels(int32_t first, int32_t count);

    // All levels' labels of a column (row), outermost first, empty labels continued from the left
    // (above); with numberFlag an empty level 0 gives "<n>".
    [[nodiscard]] int32_t GetCompositeColumnLabel(int32_t column, ZcString& text, int32_t numberFlag) const;
    [[nodiscard]] int32_t GetCompositeRowLabel(int32_t row, ZcString& text, int32_t numberFlag) const;
    // The number of display columns (rows) the label at (column, level) covers, at least 1. `order`
    // maps display positions to data columns (rows); null for the data order.
    [[nodiscard]] int32_t GetColumnLabelSpan(int32_t column, int32_t level, const int32_t* order) const;
    [[nodiscard]] int32_t GetRowLabelSpan(int32_t row, int32_t level, const int32_t* order) const;
    ZcValue* ColumnLabelAt(int32_t position, int32_t level, const int32_t* order) const;
    ZcValue* RowLabelAt(int32_t position, int32_t level, const int32_t* order) const;

    // Integers low + r mod (high - low) from the C library's generator; high == low fills with low.
    [[nodiscard]] int32_t RandomFill(int32_t low, int32_t high);
    [[nodiscard]] int32_t RandomFillColumns(int32_t first, int32_t count, int32_t low, int32_t high);
    [[nodiscard]] int32_t RandomFillRows(int32_t first, int32_t count, int32_t low, int32_t high);

    void NotifyDataChanged(int32_t row, int32_t column);
    void NotifyRowLabelChanged(int32_t row, int32_t level);
    void NotifyColumnLabelChanged(int32_t column, int32_t level);
    void NotifyReset();

    // The matrix copy plus the four counts.
    [[nodiscard]] int32_t CopyFrom(const ZcDataGrid& other);

  private:
    // Holds the notices back while it lives (scopes nest); the step that made it tells the dependents.
    class QuietScope {
      public:
        explicit QuietScope(ZcDataGrid& grid);
        ~QuietScope();
        QuietScope(const QuietScope&) = delete;
        QuietScope& operator=(const QuietScope&) = delete;

      private:
        ZcDataGrid& grid_;
    };

    // Labels along one axis: columns (labels in the top rows) or rows (labels in the left columns).
    enum class Axis { Columns, Rows };
    ZcValue* LabelCell(Axis axis, int32_t index, int32_t level) const;
    ZcValue* LabelAt(Axis axis, int32_t position, int32_t level, const int32_t* order) const;
    [[nodiscard]] int32_t LabelSpan(Axis axis, int32_t index, int32_t level, const int32_t* order) const;
    [[nodiscard]] int32_t CompositeLabel(Axis axis, int32_t index, ZcString& text, int32_t numberFlag) const;
    [[nodiscard]] int32_t DefaultLabels(Axis axis, int32_t first, int32_t count);
    [[nodiscard]] int32_t FillCells(int32_t firstRow, int32_t rows, int32_t firstColumn, int32_t columns,
                                    int32_t low, int32_t high);
    // After a matrix step: on success the count follows and the dependents hear of the whole grid.
    [[nodiscard]] int32_t Reshaped(int32_t status, int32_t& count, int32_t delta);
    [[nodiscard]] int32_t Levels(Axis axis) const {
        return axis == Axis::Columns ? columnLabelLevels_ : rowLabelLevels_;
    }
    [[nodiscard]] int32_t Extent(Axis axis) const { return axis == Axis::Columns ? dataColumns_ : dataRows_; }

    int32_t columnLabelLevels_ = 0;
    int32_t rowLabelLevels_ = 0;
    int32_t dataRows_ = 0;
    int32_t dataColumns_ = 0;
    int32_t quiet_ = 0;
};
