// The data grid's shape, cells, random fill and stored form; its labels are in data_grid_labels.cpp.
#include "framework/data/data_grid.h"

#include <cstdlib>

#include "framework/objects/integer.h"
#include "framework/objects/stored_level.h"
#include "framework/objects/value.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcDataGrid, 1, &ZcMakeDefault<ZcDataGrid>, &ZcMatrix::ClassInfo)

namespace {
// A cell's object as a value; anything else a file may have put there reads as empty.
ZcValue* AsValue(ZcObject* object) {
    return object && object->IsKindOf(&ZcValue::ClassInfo) ? static_cast<ZcValue*>(object) : nullptr;
}
// The sum is taken in 64 bits so that a huge count can't wrap round and pass the check. An empty
// range is refused as well.
bool InRange(int32_t first, int32_t count, int32_t limit) {
    return first >= 0 && count >= 1 && int64_t{first} + count <= limit;
}
}  // namespace

ZcDataGrid::~ZcDataGrid() {
    // Empties the matrix while the object is still a grid, so dependents get a last reset notice
    // with all counts at 0.
    ZcDataGrid::RemoveAll();
}

ZcObject* ZcDataGrid::NewInstance() const {
    return new (std::nothrow) ZcDataGrid();
}

int32_t ZcDataGrid::IsEqual(const ZcObject*) const {
    return 0;
}

int32_t ZcDataGrid::Compare(const ZcObject* other) const {
    if (!other) return 1;
    // The classes are compared before the cast, so only an object whose class compares equal is
    // treated as a grid.
    if (const int32_t c = GetClass()->Compare(other->GetClass())) return c;
    return CompareGrids(static_cast<const ZcDataGrid*>(other));
}

int32_t ZcDataGrid::CompareGrids(const ZcDataGrid*) const {
    return 0;
}

int32_t ZcDataGrid::CopyFrom(const ZcDataGrid& other) {
    // The matrix is copied first and the four counts follow only if that worked; they say which
    // matrix cells are labels and which are data. No notice is sent from here.
    const int32_t status = ZcMatrix::CopyFrom(other);
    if (status != ZC_OK) return status;
    columnLabelLevels_ = other.columnLabelLevels_;
    rowLabelLevels_ = other.rowLabelLevels_;
    dataRows_ = other.dataRows_;
    dataColumns_ = other.dataColumns_;
    return ZC_OK;
}

ZcObject* ZcDataGrid::Clone() const {
    auto* copy = new (std::nothrow) ZcDataGrid();
    // A copy that failed halfway is deleted, so the caller gets either a complete grid or null.
    if (copy && copy->CopyFrom(*this) != ZC_OK) {
        delete copy;
        copy = nullptr;
    }
    return copy;
}

// ---- notices ---------------------------------------------------------------------------------------

namespace {
// The record lives on this stack frame and its address travels as the notice data, so a dependent
// must read it during the call and not keep the pointer. The second number is a column for data
// changes and a level for label changes.
void NotifyWithRecord(ZcDataGrid& grid, int32_t code, int32_t first, int32_t second) {
    const ZcDataGridChangeRecord record{first, second};
    grid.NotifyDependents(code, reinterpret_cast<ZcNoticeData>(&record));
}
}  // namespace

void ZcDataGrid::NotifyDataChanged(int32_t row, int32_t column) {
    if (!quiet_) NotifyWithRecord(*this, ZcGridChangeData, row, column);
}
void ZcDataGrid::NotifyRowLabelChanged(int32_t row, int32_t level) {
    if (!quiet_) NotifyWithRecord(*this, ZcGridChangeRowLabel, row, level);
}
void ZcDataGrid::NotifyColumnLabelChanged(int32_t column, int32_t level) {
    if (!quiet_) NotifyWithRecord(*this, ZcGridChangeColumnLabel, column, level);
}
void ZcDataGrid::NotifyReset() {
    if (!quiet_) NotifyDependents(ZcGridChangeAll, 0);
}

// A counter and not a flag, because scopes nest: SetDimensions opens one and InsertRows, called
// inside it, opens another. Notices resume only when the outermost scope ends.
ZcDataGrid::QuietScope::QuietScope(ZcDataGrid& grid) : grid_(grid) {
    ++grid_.quiet_;
}
ZcDataGrid::QuietScope::~QuietScope() {
    --grid_.quiet_;
}

// ---- cells -----------------------------------------------------------------------------------------

int32_t ZcDataGrid::CheckCell(int32_t row, int32_t column) const {
    return (row >= 0 && row < dataRows_ && column >= 0 && column < dataColumns_) ? ZC_OK : ZC_E_RANGE;
}

// Labels and data share one matrix: the column label levels fill its first rows and the row label
// levels its first columns. With 2 column label levels and 1 row label level, data cell (0, 0) is
// matrix cell (2, 1).
ZcValue* ZcDataGrid::DataAt(int32_t row, int32_t column) const {
    if (CheckCell(row, column) != ZC_OK) return nullptr;
    return AsValue(ZcMatrix::GetAt(columnLabelLevels_ + row, rowLabelLevels_ + column));
}

int32_t ZcDataGrid::GetData(int32_t row, int32_t column, ZcValue** value) const {
    if (CheckCell(row, column) != ZC_OK) return ZcError(ZC_E_RANGE);
    // An empty cell, or one whose object isn't a ZcValue, gives null with ZC_OK; only a position
    // outside the data is an error.
    if (value) *value = DataAt(row, column);
    return ZC_OK;
}

int32_t ZcDataGrid::SetData(int32_t row, int32_t column, ZcValue* value) {
    if (CheckCell(row, column) != ZC_OK) return ZcError(ZC_E_RANGE);
    const int32_t status = ZcMatrix::SetAt(columnLabelLevels_ + row, rowLabelLevels_ + column, value);
    NotifyDataChanged(row, column);
    return status;
}

ZcValue* ZcDataGrid::LabelCell(Axis axis, int32_t index, int32_t level) const {
    if (level < 0 || level >= Levels(axis) || index < 0 || index >= Extent(axis)) return nullptr;
    // Level 0 lies next to the data and higher levels lie further out, so levels count against the
    // matrix index. With 3 column label levels, level 0 is matrix row 2 and level 2 is row 0.
    if (axis == Axis::Columns)
        return AsValue(ZcMatrix::GetAt(columnLabelLevels_ - 1 - level, rowLabelLevels_ + index));
    return AsValue(ZcMatrix::GetAt(columnLabelLevels_ + index, rowLabelLevels_ - 1 - level));
}

ZcValue* ZcDataGrid::GetColumnLabel(int32_t column, int32_t level) const {
    return LabelCell(Axis::Columns, column, level);
}

ZcValue* ZcDataGrid::GetRowLabel(int32_t row, int32_t level) const {
    return LabelCell(Axis::Rows, row, level);
}

int32_t ZcDataGrid::SetColumnLabel(int32_t column, int32_t level, ZcValue* value) {
    // Checked here and not through LabelCell, whose null can mean an empty label as well as a bad
    // position.
    if (level < 0 || level >= columnLabelLevels_ || column < 0 || column >= dataColumns_)
        return ZcError(ZC_E_RANGE);
    const int32_t status = ZcMatrix::SetAt(columnLabelLevels_ - 1 - level, rowLabelLevels_ + column, value);
    NotifyColumnLabelChanged(column, level);
    return status;
}

int32_t ZcDataGrid::SetRowLabel(int32_t row, int32_t level, ZcValue* value) {
    if (level < 0 || level >= rowLabelLevels_ || row < 0 || row >= dataRows_) return ZcError(ZC_E_RANGE);
    const int32_t status = ZcMatrix::SetAt(columnLabelLevels_ + row, rowLabelLevels_ - 1 - level, value);
    NotifyRowLabelChanged(row, level);
    return status;
}

// ---- shape -----------------------------------------------------------------------------------------

int32_t ZcDataGrid::Reshaped(int32_t status, int32_t& count, int32_t delta) {
    // The matrix has already been changed when this runs, as its status is the argument. The count
    // moves only on success, which keeps label levels plus data equal to the matrix size, and the
    // notice follows once both agree.
    if (status != ZC_OK) return status;
    count += delta;
    NotifyReset();
    return ZC_OK;
}

void ZcDataGrid::RemoveAll() {
    // The matrix and the counts are both emptied before the notice, so a dependent that looks at
    // the grid finds it consistently empty.
    ZcWaive(ZcMatrix::SetSize(0, 0), "emptying frees and cannot fail for want of memory");
    columnLabelLevels_ = rowLabelLevels_ = dataRows_ = dataColumns_ = 0;
    NotifyReset();
}

int32_t ZcDataGrid::RemoveColumns(int32_t first, int32_t count) {
    if (!InRange(first, count, dataColumns_)) return ZcError(ZC_E_RANGE);
    return Reshaped(ZcMatrix::RemoveColumns(rowLabelLevels_ + first, count), dataColumns_, -count);
}

int32_t ZcDataGrid::RemoveRows(int32_t first, int32_t count) {
    if (!InRange(first, count, dataRows_)) return ZcError(ZC_E_RANGE);
    return Reshaped(ZcMatrix::RemoveRows(columnLabelLevels_ + first, count), dataRows_, -count);
}

int32_t ZcDataGrid::InsertColumns(int32_t at, int32_t count) {
    // at may equal dataColumns_, which appends after the last column.
    if (at < 0 || at > dataColumns_ || count < 1) return ZcError(ZC_E_RANGE);
    if (const int32_t s = ZcMatrix::InsertColumns(rowLabelLevels_ + at, count); s != ZC_OK) return s;
    // The count must grow before the labels are made, since label access refuses a column at or
    // beyond dataColumns_. The block that follows ends the quiet scope before NotifyReset, which
    // would otherwise send nothing.
    dataColumns_ += count;
    {
        const QuietScope quiet(*this);  // the reset below covers the new labels
        ZcWaive(DefaultColumnLabels(at, count), "a grid short of memory shows no default labels");
    }
    NotifyReset();
    return ZC_OK;
}

int32_t ZcDataGrid::InsertRows(int32_t at, int32_t count) {
    if (at < 0 || at > dataRows_ || count < 1) return ZcError(ZC_E_RANGE);
    if (const int32_t s = ZcMatrix::InsertRows(columnLabelLevels_ + at, count); s != ZC_OK) return s;
    // As with columns, the new rows must be counted before their labels can be reached.
    dataRows_ += count;
    {
        const QuietScope quiet(*this);
        ZcWaive(DefaultRowLabels(at, count), "a grid short of memory shows no default labels");
    }
    NotifyReset();
    return ZC_OK;
}

int32_t ZcDataGrid::MoveBlock(int32_t r1, int32_t c1, int32_t r2, int32_t c2, int32_t dc, int32_t dr) {
    // Data coordinates become matrix coordinates by adding the label levels: with 1 column label
    // level, data row 2 is matrix row 3. The sums are 64-bit so that one beyond the int32_t range
    // is refused instead of overflowing.
    const int64_t rows[] = {int64_t{r1} + columnLabelLevels_, int64_t{r2} + columnLabelLevels_};
    const int64_t columns[] = {int64_t{c1} + rowLabelLevels_, int64_t{c2} + rowLabelLevels_};
    for (int64_t v : {rows[0], rows[1], columns[0], columns[1]})
        if (v > INT32_MAX) return ZcError(ZC_E_RANGE);
    const int32_t status =
        ZcMatrix::MoveBlock(static_cast<int32_t>(rows[0]), static_cast<int32_t>(columns[0]),
                            static_cast<int32_t>(rows[1]), static_cast<int32_t>(columns[1]), dc, dr);
    if (status == ZC_OK) NotifyReset();
    return status;
}

int32_t ZcDataGrid::RemoveColumnLabelLevels(int32_t first, int32_t count) {
    if (!InRange(first, count, columnLabelLevels_)) return ZcError(ZC_E_RANGE);
    // Levels run against the matrix rows, so the block starts at its highest level. With 3 levels,
    // removing 2 from level 1 starts at row 3 - 1 - 2 = 0 and takes rows 0 and 1, which hold
    // levels 2 and 1.
    return Reshaped(ZcMatrix::RemoveRows(columnLabelLevels_ - first - count, count), columnLabelLevels_,
                    -count);
}

int32_t ZcDataGrid::RemoveRowLabelLevels(int32_t first, int32_t count) {
    if (!InRange(first, count, rowLabelLevels_)) return ZcError(ZC_E_RANGE);
    return Reshaped(ZcMatrix::RemoveColumns(rowLabelLevels_ - first - count, count), rowLabelLevels_, -count);
}

int32_t ZcDataGrid::InsertColumnLabelLevels(int32_t at, int32_t count) {
    if (at < 0 || at > columnLabelLevels_ || count < 1) return ZcError(ZC_E_RANGE);
    // With 2 levels, at = 0 inserts at matrix row 2, next to the data, and moves the old levels up
    // by one; at = 2 inserts at row 0 and adds an outermost level.
    return Reshaped(ZcMatrix::InsertRows(columnLabelLevels_ - at, count), columnLabelLevels_, count);
}

int32_t ZcDataGrid::InsertRowLabelLevels(int32_t at, int32_t count) {
    if (at < 0 || at > rowLabelLevels_ || count < 1) return ZcError(ZC_E_RANGE);
    return Reshaped(ZcMatrix::InsertColumns(rowLabelLevels_ - at, count), rowLabelLevels_, count);
}

namespace {
// Grows with insert (at = the current count) or shrinks with remove (from n on) to n.
template <class Grid, class Insert, class Remove>
int32_t SetCount(Grid& grid, int32_t current, int32_t n, Insert insert, Remove remove) {
    // An unchanged count answers ZC_OK without touching the matrix or sending a notice. For label
    // levels, growing and shrinking both happen at the outermost level.
    if (n < 0) return ZcError(ZC_E_RANGE);
    if (n > current) return (grid.*insert)(current, n - current);
    if (n < current) return (grid.*remove)(n, current - n);
    return ZC_OK;
}
}  // namespace

int32_t ZcDataGrid::SetColumnCount(int32_t n) {
    return SetCount(*this, dataColumns_, n, &ZcDataGrid::InsertColumns, &ZcDataGrid::RemoveColumns);
}
int32_t ZcDataGrid::SetRowCount(int32_t n) {
    return SetCount(*this, dataRows_, n, &ZcDataGrid::InsertRows, &ZcDataGrid::RemoveRows);
}
int32_t ZcDataGrid::SetColumnLabelCount(int32_t n) {
    return SetCount(*this, columnLabelLevels_, n, &ZcDataGrid::InsertColumnLabelLevels,
                    &ZcDataGrid::RemoveColumnLabelLevels);
}
int32_t ZcDataGrid::SetRowLabelCount(int32_t n) {
    return SetCount(*this, rowLabelLevels_, n, &ZcDataGrid::InsertRowLabelLevels,
                    &ZcDataGrid::RemoveRowLabelLevels);
}

int32_t ZcDataGrid::SetDimensions(int32_t rowLabelLevels, int32_t columnLabelLevels, int32_t rows,
                                  int32_t columns) {
    using Setter = int32_t (ZcDataGrid::*)(int32_t);
    struct Step {
        Setter set;
        int32_t current, wanted;
    };
    // The current counts are taken once, before any step runs. They stay valid because each setter
    // changes only its own count and runs at most once.
    const Step steps[] = {{&ZcDataGrid::SetRowLabelCount, rowLabelLevels_, rowLabelLevels},
                          {&ZcDataGrid::SetColumnLabelCount, columnLabelLevels_, columnLabelLevels},
                          {&ZcDataGrid::SetRowCount, dataRows_, rows},
                          {&ZcDataGrid::SetColumnCount, dataColumns_, columns}};
    if (rowLabelLevels < 0 || columnLabelLevels < 0 || rows < 0 || columns < 0) return ZcError(ZC_E_RANGE);
    // Shrinking first, so that a shape the grid holds is never refused for a larger one in between; the
    // dependents hear of the new shape once.
    int32_t status = ZC_OK;
    bool changed = false;
    {
        const QuietScope quiet(*this);
        for (const bool shrinking : {true, false})
            for (const Step& step : steps) {
                // The first pass takes the steps that get smaller, the second all others. Going
                // from 10 rows by 2 columns to 2 by 10, the rows drop to 2 before the columns
                // grow, so the grid never has to hold 10 by 10. After a failure the remaining
                // steps are skipped and those already done stay.
                if (status != ZC_OK || (step.wanted < step.current) != shrinking) continue;
                status = (this->*step.set)(step.wanted);
                changed = changed || (status == ZC_OK && step.wanted != step.current);
            }
    }
    // Also reached when a later step failed, since dependents must still hear of the steps that
    // took effect.
    if (changed) NotifyReset();
    return status;
}

// ---- random fill -----------------------------------------------------------------------------------

int32_t ZcDataGrid::FillCells(int32_t firstRow, int32_t rows, int32_t firstColumn, int32_t columns,
                              int32_t low, int32_t high) {
    // An empty range (high == low) fills with low rather than dividing by zero.
    const int64_t range = int64_t{high} - low;
    int32_t status = ZC_OK;
    bool filled = false;
    {
        // One notice for the whole fill.
        const QuietScope quiet(*this);
        for (int32_t r = firstRow; r < firstRow + rows && status == ZC_OK; ++r)
            for (int32_t c = firstColumn; c < firstColumn + columns && status == ZC_OK; ++c) {
                const int64_t draw = std::rand() % 32768;  // the 15-bit generator the fill is defined on
                // With low 5 and high 8 the remainder is 0 to 2, so cells get 5 to 7 and high
                // itself is not drawn. A draw is at most 32767, so a wider range is filled only up
                // to low + 32767.
                int64_t value = low + (range != 0 ? draw % range : 0);
                // With high above low the sum stays below high, so this cap matters only when high
                // is below low: the remainder is then still zero or more and can carry a large low
                // past the limit.
                if (value > INT32_MAX) value = INT32_MAX;
                auto* integer = new (std::nothrow) ZcInteger(static_cast<int32_t>(value));
                // A cell whose number can't be allocated keeps its old content, and the fill goes
                // on with the next one.
                if (!integer) continue;
                status = SetData(r, c, integer);
                filled = filled || status == ZC_OK;
                // Runs whether or not SetData succeeded, so a failed store doesn't leave this
                // reference behind.
                integer->Release();
            }
    }
    if (filled) NotifyReset();
    return status;
}

int32_t ZcDataGrid::RandomFill(int32_t low, int32_t high) {
    // A grid without rows is a success here, while the two partial fills refuse any range the grid
    // doesn't hold.
    if (dataRows_ == 0) return ZC_OK;
    return FillCells(0, dataRows_, 0, dataColumns_, low, high);
}

int32_t ZcDataGrid::RandomFillColumns(int32_t first, int32_t count, int32_t low, int32_t high) {
    if (!InRange(first, count, dataColumns_)) return ZcError(ZC_E_RANGE);
    return FillCells(0, dataRows_, first, count, low, high);
}

int32_t ZcDataGrid::RandomFillRows(int32_t first, int32_t count, int32_t low, int32_t high) {
    if (!InRange(first, count, dataRows_)) return ZcError(ZC_E_RANGE);
    return FillCells(first, count, 0, dataColumns_, low, high);
}

// ---- stored form -----------------------------------------------------------------------------------

int32_t ZcDataGrid::WriteBody(ZcArchive& ar) {
    const int32_t status = ZcMatrix::Write(ar);
    if (status != ZC_OK) return status;
    // The order of these four counts is part of the stored form and must match the array in
    // ReadBody.
    ar.WriteInt16(columnLabelLevels_)
        .WriteInt16(rowLabelLevels_)
        .WriteInt16(dataColumns_)
        .WriteInt16(dataRows_);
    return ar.CheckStream();
}

int32_t ZcDataGrid::ReadBody(ZcArchive& ar, int32_t) {
    ZcMatrix::Read(ar);
    int32_t* const counts[] = {&columnLabelLevels_, &rowLabelLevels_, &dataColumns_, &dataRows_};
    // Reading stops at the first failure, which can leave old and new counts mixed; the check
    // below then clears them all.
    for (int32_t* count : counts)
        if (ar.IsHealthy()) ar.ReadInt16(*count);
    // Counts that disagree with the matrix would address cells outside it: such a grid is refused and
    // left empty.
    const bool consistent = columnLabelLevels_ >= 0 && rowLabelLevels_ >= 0 && dataRows_ >= 0 &&
                            dataColumns_ >= 0 && columnLabelLevels_ + dataRows_ == MatrixRows() &&
                            rowLabelLevels_ + dataColumns_ == MatrixColumns();
    // A matrix of 4 rows and 3 columns fits counts of 1 column label level, 1 row label level, 2
    // columns and 3 rows. Negative counts need their own test because -1 + 5 would also make 4.
    if (!ar.IsHealthy() || !consistent) {
        ar.SetError(ZC_E_INTEGRITY);
        ZcWaive(ZcMatrix::SetSize(0, 0), "emptying frees and cannot fail for want of memory");
        columnLabelLevels_ = rowLabelLevels_ = dataRows_ = dataColumns_ = 0;
    }
    // Sent for a refused grid too, as the earlier contents are gone in either case.
    NotifyReset();
    return ar.CheckStream();
}

int32_t ZcDataGrid::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcDataGrid::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
