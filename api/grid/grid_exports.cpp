// The data-grid exports: each finds the chart and its grid, makes the 1-based positions 0-based and
// calls the grid, whose change notices reach the chart.
#include <cstring>
#include <limits>

#include "api/instances/export_records.h"
#include "api/instances/handle_table.h"
#include "framework/data/data_grid.h"
#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "model/chart/chart.h"
#include "support/error.h"
#include "zcchart/zcchart.h"

namespace {

// 2001 for a stale handle, 2002 for a chart without a grid.
int32_t LookupGrid(ZcChHandle handle, ZcDataGrid** grid) {
    // A null chart after a successful lookup is reported like a chart without a grid. On ZC_OK the
    // grid pointer is therefore never null, and WithGrid relies on that when it dereferences it.
    ZcChart* chart = nullptr;
    if (const int32_t status = ZcChLookupHandle(handle, nullptr, &chart); status != ZC_OK) return status;
    *grid = chart ? chart->GetDataGrid() : nullptr;
    return *grid ? ZC_OK : ZcError(ZC_E_NODATAGRID);
}

// 1-based to 0-based; the smallest int stays negative instead of wrapping.
int32_t Base0(int32_t index) {
    // Position 1 becomes 0 and position 0 becomes -1, which the grid's own range check then
    // refuses. Subtracting 1 from the smallest int would be signed overflow, so that value passes
    // through as it is; it is negative already and is refused the same way.
    return index == std::numeric_limits<int32_t>::min() ? index : index - 1;
}

// The grid operation on the chart's grid inside the export boundary, or the lookup's code.
template <class Op>
int32_t WithGrid(ZcChHandle handle, Op op) {
    // The lookup runs inside the guard together with the operation. When it fails, op is never
    // called, so whatever op would have written through the caller's pointers stays as it was.
    return ZcChGuardStatus([&]() -> int32_t {
        ZcDataGrid* grid = nullptr;
        if (const int32_t status = LookupGrid(handle, &grid); status != ZC_OK) return status;
        return op(*grid);
    });
}

// A null count is accepted and still gives ZC_OK; on a failed lookup the caller's variable is left
// alone. The reader is a plain function pointer, so the lambdas passed in must not capture
// anything.
int32_t GetCount(ZcChHandle handle, int32_t* count, int32_t (*read)(const ZcDataGrid&)) {
    return WithGrid(handle, [&](ZcDataGrid& g) {
        if (count) *count = read(g);
        return ZC_OK;
    });
}

// The terminator itself needs one character, so a null buffer or a size below 1 is left untouched.
void EmptyBuffer(char* text, int32_t size) {
    if (text && size >= 1) text[0] = '\0';
}

// A label into the caller's buffer: an absent one (also outside the grid) gives an empty text.
using zc::api::CopyText;

// A new label for a text, or null (clearing the label) for a null or empty one.
template <class Set>
int32_t SetLabel(ZcChHandle handle, const char* text, Set set) {
    return WithGrid(handle, [&](ZcDataGrid& g) {
        // Null and "" both reach the setter as a null value, so no empty string object is ever
        // stored through this path.
        if (!text || !*text) return set(g, nullptr);
        // The nothrow form turns a failed allocation into a status that the caller of the export
        // can read.
        auto* label = new (std::nothrow) ZcString;
        if (!label) return ZcError(ZC_E_NOMEMORY);
        int32_t status = label->Assign(text);
        if (status == ZC_OK) status = set(g, label);
        // The reference from new is dropped on every path, also when Assign or the setter failed.
        // A label that the grid accepted lives on through the grid's own reference, so nothing may
        // use the pointer after this line.
        label->Release();
        return status;
    });
}

// Shared by both composite label exports; rows picks the axis. The composite text is built in a
// local string and copied out before that string goes away.
int32_t CopyComposite(ZcChHandle handle, int32_t index, char* text, int32_t size, bool rows) {
    const int32_t status = WithGrid(handle, [&](ZcDataGrid& g) {
        ZcString composite;
        const int32_t s = rows ? g.GetCompositeRowLabel(Base0(index), composite, 0)
                               : g.GetCompositeColumnLabel(Base0(index), composite, 0);
        if (s != ZC_OK) return s;
        // GetText works with a copy, so size still holds the caller's value when EmptyBuffer needs
        // it below.
        int32_t n = size;
        return composite.GetText(text, n);
    });
    // A truncated text is kept, since its beginning is of use to the caller. Every other failure,
    // a stale handle or a missing grid included, leaves an empty text instead of what the buffer
    // held before.
    if (status != ZC_OK && status != ZC_E_TRUNCATED) EmptyBuffer(text, size);
    return status;
}

// True when the block of rows x columns cells at (row, column) lies inside the data.
bool InData(const ZcDataGrid& g, int64_t row, int64_t column, int64_t rows, int64_t columns) {
    // The 64-bit parameters keep row + rows from overflowing for any int32 input. With 5 rows, a
    // block of 2 at row 3 fits because 3 + 2 = 5, while one at row 4 is refused because 4 + 2 = 6.
    // Empty and negative sizes are refused first.
    return rows >= 1 && columns >= 1 && row >= 0 && column >= 0 && row + rows <= g.GetRowCount() &&
           column + columns <= g.GetColumnCount();
}

}  // namespace

extern "C" {

int32_t WINAPI ZcChGetRowCount(ZcChHandle handle, int32_t* count) {
    return GetCount(handle, count, [](const ZcDataGrid& g) { return g.GetRowCount(); });
}

int32_t WINAPI ZcChGetColumnCount(ZcChHandle handle, int32_t* count) {
    return GetCount(handle, count, [](const ZcDataGrid& g) { return g.GetColumnCount(); });
}

int32_t WINAPI ZcChGetRowLabelCount(ZcChHandle handle, int32_t* count) {
    return GetCount(handle, count, [](const ZcDataGrid& g) { return g.GetRowLabelCount(); });
}

int32_t WINAPI ZcChGetColumnLabelCount(ZcChHandle handle, int32_t* count) {
    return GetCount(handle, count, [](const ZcDataGrid& g) { return g.GetColumnLabelCount(); });
}

int32_t WINAPI ZcChSetRowCount(ZcChHandle handle, int32_t count) {
    // Counts go to the grid without Base0, since they are sizes and not positions. A negative one
    // is refused there with ZC_E_RANGE.
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.SetRowCount(count); });
}

int32_t WINAPI ZcChSetColumnCount(ZcChHandle handle, int32_t count) {
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.SetColumnCount(count); });
}

int32_t WINAPI ZcChSetRowLabelCount(ZcChHandle handle, int32_t count) {
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.SetRowLabelCount(count); });
}

int32_t WINAPI ZcChSetColumnLabelCount(ZcChHandle handle, int32_t count) {
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.SetColumnLabelCount(count); });
}

int32_t WINAPI ZcChSetSize(ZcChHandle handle, int32_t rowLabels, int32_t columnLabels, int32_t rows,
                           int32_t columns) {
    // The label levels come before the data size, here and in SetDimensions. All four are int32_t,
    // so a swapped pair would still compile.
    return WithGrid(handle,
                    [&](ZcDataGrid& g) { return g.SetDimensions(rowLabels, columnLabels, rows, columns); });
}

int32_t WINAPI ZcChInsertRows(ZcChHandle handle, int32_t before, int32_t count) {
    // Only the position is shifted. One past the last row is valid and appends: with 5 rows,
    // before = 6 becomes 5, the end of the data.
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.InsertRows(Base0(before), count); });
}

int32_t WINAPI ZcChInsertColumns(ZcChHandle handle, int32_t before, int32_t count) {
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.InsertColumns(Base0(before), count); });
}

int32_t WINAPI ZcChInsertRowLabels(ZcChHandle handle, int32_t before, int32_t count) {
    // Label levels count from 1 as well, and levels + 1 adds a level after the last one.
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.InsertRowLabelLevels(Base0(before), count); });
}

int32_t WINAPI ZcChInsertColumnLabels(ZcChHandle handle, int32_t before, int32_t count) {
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.InsertColumnLabelLevels(Base0(before), count); });
}

int32_t WINAPI ZcChDeleteRows(ZcChHandle handle, int32_t first, int32_t count) {
    // The whole range has to exist: with 5 rows, first = 5 and count = 2 is refused and not cut
    // down to the one row left.
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.RemoveRows(Base0(first), count); });
}

int32_t WINAPI ZcChDeleteColumns(ZcChHandle handle, int32_t first, int32_t count) {
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.RemoveColumns(Base0(first), count); });
}

int32_t WINAPI ZcChDeleteRowLabels(ZcChHandle handle, int32_t first, int32_t count) {
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.RemoveRowLabelLevels(Base0(first), count); });
}

int32_t WINAPI ZcChDeleteColumnLabels(ZcChHandle handle, int32_t first, int32_t count) {
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.RemoveColumnLabelLevels(Base0(first), count); });
}

int32_t WINAPI ZcChMoveData(ZcChHandle handle, int32_t fromRow, int32_t fromColumn, int32_t toRow,
                            int32_t toColumn, int32_t rows, int32_t columns) {
    return WithGrid(handle, [&](ZcDataGrid& g) {
        // Widening before the subtraction makes even the smallest int safe to shift, so Base0 is
        // not needed here.
        const int64_t r1 = int64_t{fromRow} - 1, c1 = int64_t{fromColumn} - 1;
        const int64_t r2 = int64_t{toRow} - 1, c2 = int64_t{toColumn} - 1;
        // Both blocks inside the data: the grid's cells around it are its labels.
        if (!InData(g, r1, c1, rows, columns) || !InData(g, r2, c2, rows, columns))
            return ZcError(ZC_E_RANGE);
        // After the checks above the casts lose nothing. MoveBlock takes two inclusive corners and
        // then the offsets, columns before rows. Moving 2 x 1 cells from (1, 1) to (4, 3) gives
        // the corners (0, 0) and (1, 0), a column offset of 2 and a row offset of 3.
        return g.MoveBlock(static_cast<int32_t>(r1), static_cast<int32_t>(c1),
                           static_cast<int32_t>(r1 + rows - 1), static_cast<int32_t>(c1 + columns - 1),
                           static_cast<int32_t>(c2 - c1), static_cast<int32_t>(r2 - r1));
    });
}

int32_t WINAPI ZcChGetData(ZcChHandle handle, int32_t row, int32_t column, double* value, int32_t* isNull) {
    // The result is collected here and handed over only after the guard has returned, so that the
    // caller's value is set on failures too.
    double number = 0.0;
    const int32_t status = WithGrid(handle, [&](ZcDataGrid& g) {
        ZcValue* cell = nullptr;
        if (const int32_t s = g.GetData(Base0(row), Base0(column), &cell); s != ZC_OK) return s;
        // An empty cell is flagged with -1 and a filled one with 0. For a position outside the
        // grid this line is not reached and the flag keeps its old value.
        if (isNull) *isNull = cell ? 0 : -1;
        return cell ? cell->GetNumber(number) : ZC_OK;
    });
    // The status decides and not number alone, so each failure gives 0.0. An empty cell also reads
    // as 0.0 but with ZC_OK; only isNull tells it from a stored zero.
    if (value) *value = status == ZC_OK ? number : 0.0;
    return status;
}

int32_t WINAPI ZcChSetData(ZcChHandle handle, int32_t row, int32_t column, double value, int32_t isNull) {
    return WithGrid(handle, [&](ZcDataGrid& g) {
        // Any nonzero flag empties the cell, and value is then ignored.
        if (isNull) return g.SetData(Base0(row), Base0(column), nullptr);
        auto* cell = new (std::nothrow) ZcDouble(value);
        if (!cell) return ZcError(ZC_E_NOMEMORY);
        const int32_t status = g.SetData(Base0(row), Base0(column), cell);
        // As in SetLabel, our own reference goes whether or not the grid took the cell.
        cell->Release();
        return status;
    });
}

int32_t WINAPI ZcChGetRowLabel(ZcChHandle handle, int32_t row, int32_t level, char* text, int32_t size) {
    // Without a grid the lambda does not run, so the buffer keeps its old text; ZcChGetColumnLabel
    // differs here.
    return WithGrid(
        handle, [&](ZcDataGrid& g) { return CopyText(g.GetRowLabel(Base0(row), Base0(level)), text, size); });
}

int32_t WINAPI ZcChGetColumnLabel(ZcChHandle handle, int32_t column, int32_t level, char* text,
                                  int32_t size) {
    const int32_t status = WithGrid(handle, [&](ZcDataGrid& g) {
        return CopyText(g.GetColumnLabel(Base0(column), Base0(level)), text, size);
    });
    // Only a missing grid empties the buffer here. After a stale handle it keeps what it held.
    if (status == ZC_E_NODATAGRID) EmptyBuffer(text, size);
    return status;
}

int32_t WINAPI ZcChSetRowLabel(ZcChHandle handle, int32_t row, int32_t level, const char* text) {
    // The value is null when the label is to be cleared, so this lambda must pass it on unchecked.
    return SetLabel(handle, text,
                    [&](ZcDataGrid& g, ZcValue* v) { return g.SetRowLabel(Base0(row), Base0(level), v); });
}

int32_t WINAPI ZcChSetColumnLabel(ZcChHandle handle, int32_t column, int32_t level, const char* text) {
    return SetLabel(handle, text, [&](ZcDataGrid& g, ZcValue* v) {
        return g.SetColumnLabel(Base0(column), Base0(level), v);
    });
}

int32_t WINAPI ZcChGetCompositeRowLabel(ZcChHandle handle, int32_t row, char* text, int32_t size) {
    return CopyComposite(handle, row, text, size, true);
}

int32_t WINAPI ZcChGetCompositeColumnLabel(ZcChHandle handle, int32_t column, char* text, int32_t size) {
    return CopyComposite(handle, column, text, size, false);
}

int32_t WINAPI ZcChInitializeLabels(ZcChHandle handle) {
    return WithGrid(handle, [](ZcDataGrid& g) { return g.SetDefaultLabels(); });
}

int32_t WINAPI ZcChGetDataSeriesInRows(ZcChHandle handle, int32_t* inRows) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChart* chart = nullptr;
        // The orientation belongs to the chart, so the lookup is done directly: WithGrid would
        // refuse a chart that has no grid.
        if (const int32_t status = ZcChLookupHandle(handle, nullptr, &chart); status != ZC_OK) return status;
        if (chart && inRows) *inRows = chart->seriesInRows;
        return ZC_OK;
    });
}

int32_t WINAPI ZcChSetDataSeriesInRows(ZcChHandle handle, int32_t inRows) {
    return ZcChGuardStatus([&]() -> int32_t {
        ZcChart* chart = nullptr;
        if (const int32_t status = ZcChLookupHandle(handle, nullptr, &chart); status != ZC_OK) return status;
        if (chart) {
            chart->seriesInRows = inRows;
            // The flag has to change before the rebuild, which derives the series from it. With 5
            // rows and 3 columns, switching to rows takes the chart from 3 series to 5.
            if (const int32_t status = chart->BuildDataSource(); status != ZC_OK) return status;
        }
        return ZC_OK;
    });
}

// The random fills always take 0-99; the generator is seeded when a chart is made.
int32_t WINAPI ZcChRandomFill(ZcChHandle handle) {
    // The upper bound is exclusive, which is why 100 stands for a largest value of 99.
    return WithGrid(handle, [](ZcDataGrid& g) { return g.RandomFill(0, 100); });
}

int32_t WINAPI ZcChRandomFillColumns(ZcChHandle handle, int32_t first, int32_t count) {
    // The first position is passed on without Base0, so it counts from 0, unlike in the insert and
    // delete exports. With 4 columns, (0, 1) is accepted, while (1, 4) is refused because 1 + 4
    // goes past the end.
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.RandomFillColumns(first, count, 0, 100); });
}

int32_t WINAPI ZcChRandomFillRows(ZcChHandle handle, int32_t first, int32_t count) {
    // Rows count from 0 here too: with 5 rows, first = 4 is the last one.
    return WithGrid(handle, [&](ZcDataGrid& g) { return g.RandomFillRows(first, count, 0, 100); });
}

}  // extern "C"
