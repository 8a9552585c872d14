// ZcMatrix: a dense grid of rows x columns cells of counted references, stored row by row. Cell (r, c)
// is slot c + r * columns; an empty cell is null. At most kZcMaxSlots cells.
#pragma once

#include <cstdint>

#include "framework/data/slot_vector.h"
#include "framework/objects/collection.h"
#include "support/constants.h"

class ZcMatrix : public ZcCollection {
    ZC_DECLARE_CLASS(ZcMatrix)

  public:
    ZcMatrix() = default;
    ~ZcMatrix() override;
    ZcMatrix(const ZcMatrix&) = delete;
    ZcMatrix& operator=(const ZcMatrix&) = delete;

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    [[nodiscard]] int32_t Add(ZcObject* object, ZcPosition* pos) override;
    ZcObject* GetAt(ZcPosition pos) const override;
    ZcObject* GetHead(ZcPosition* pos) const override;
    ZcObject* GetTail(ZcPosition* pos) const override;
    ZcObject* GetNext(ZcPosition* pos) const override;
    ZcObject* GetPrev(ZcPosition* pos) const override;
    [[nodiscard]] int32_t Remove(ZcObject* object, ZcObject** out) override;
    void RemoveAll() override;
    [[nodiscard]] int32_t RemoveAt(ZcPosition pos, ZcObject** out) override;

    // Slots 35-49.
    [[nodiscard]] virtual int32_t CompareCells(const ZcMatrix* other) const;
    virtual ZcObject* LocateIndex(int32_t index, ZcPosition* pos) const;
    virtual ZcObject* GetAtIndex(int32_t index) const;
    virtual ZcObject* Locate(int32_t row, int32_t column, ZcPosition* pos) const;
    virtual ZcObject* GetAt(int32_t row, int32_t column) const;
    [[nodiscard]] virtual int32_t RemoveColumns(int32_t first, int32_t count);
    [[nodiscard]] virtual int32_t RemoveRows(int32_t first, int32_t count);
    [[nodiscard]] virtual int32_t GetColumnCount() const { return columns_; }
    [[nodiscard]] virtual int32_t GetRowCount() const { return rows_; }
    [[nodiscard]] virtual int32_t InsertColumns(int32_t at, int32_t count);
    [[nodiscard]] virtual int32_t InsertRows(int32_t at, int32_t count);
    [[nodiscard]] virtual int32_t MoveBlock(int32_t firstRow, int32_t firstColumn, int32_t lastRow,
                                            int32_t lastColumn, int32_t columnShift, int32_t rowShift);
    [[nodiscard]] virtual int32_t SetAtIndex(int32_t index, ZcObject* object);
    [[nodiscard]] virtual int32_t SetAt(int32_t row, int32_t column, ZcObject* object);
    // A reshape of the cell vector, not a re-layout: cells keep their slot index.
    [[nodiscard]] virtual int32_t SetSize(int32_t rows, int32_t columns);

    // Empties this matrix (its RemoveAll), takes the other's shape and shares its objects.
    [[nodiscard]] int32_t CopyFrom(const ZcMatrix& other);

    // The matrix's own shape, whatever a derived class reports through slots 42 and 43.
    [[nodiscard]] int32_t MatrixRows() const { return rows_; }
    [[nodiscard]] int32_t MatrixColumns() const { return columns_; }
    [[nodiscard]] int32_t GetCellCount() const { return cells_.size; }

  private:
    enum class Axis { Rows, Columns };
    // Removal (count < 0: -count lines from `at`) or insertion (count lines at `at`) of rows or columns
    // through a temporary that keeps every remaining object at its place.
    [[nodiscard]] int32_t Rebuild(Axis axis, int32_t at, int32_t count);
    void TakeContents(ZcMatrix& from);

    ZcSlotVector cells_;  // rows_ x columns_ slots
    int32_t rows_ = 0;
    int32_t columns_ = 0;
};
