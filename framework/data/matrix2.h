// ZcMatrix2: a ragged two-dimensional array, one growable ZcArray per row. A flat index runs over all
// slots, row 0 first; a position is a flat index (+1), so it names one slot of the whole matrix.
#pragma once

#include <cstdint>

#include "framework/objects/array.h"
#include "support/constants.h"

class ZcMatrix2 : public ZcCollection {
    ZC_DECLARE_CLASS(ZcMatrix2)

  public:
    ZcMatrix2() = default;
    ~ZcMatrix2() override;
    ZcMatrix2(const ZcMatrix2&) = delete;
    ZcMatrix2& operator=(const ZcMatrix2&) = delete;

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

    // Slots 35-53.
    [[nodiscard]] virtual int32_t CompareRows(const ZcMatrix2* other) const;
    virtual ZcObject* LocateIndex(int32_t index, ZcPosition* pos) const;
    virtual ZcObject* GetAtIndex(int32_t index) const;
    virtual ZcObject* Locate(int32_t row, int32_t column, ZcPosition* pos) const;
    virtual ZcObject* GetAt(int32_t row, int32_t column) const;
    // Takes the object out; the row's later slots move down.
    [[nodiscard]] virtual int32_t TakeAt(int32_t row, int32_t column, ZcObject** out);
    [[nodiscard]] virtual int32_t InsertAt(int32_t row, int32_t column, ZcObject* object, ZcPosition* pos);
    [[nodiscard]] virtual int32_t InsertGap(int32_t row, int32_t column);
    [[nodiscard]] virtual int32_t InsertRow(int32_t row, int32_t columns);
    [[nodiscard]] virtual int32_t IndexOf(ZcPosition pos) const;
    [[nodiscard]] virtual int32_t RemoveRow(int32_t row);
    [[nodiscard]] virtual int32_t SetAtIndex(int32_t index, ZcObject* object);
    [[nodiscard]] virtual int32_t SetAt(int32_t row, int32_t column, ZcObject* object);
    [[nodiscard]] virtual int32_t SetShape(int32_t rows, const int32_t* sizes);
    [[nodiscard]] virtual int32_t SetRowSize(int32_t row, int32_t size);
    [[nodiscard]] virtual int32_t SetRowCount(int32_t rows);
    [[nodiscard]] virtual int32_t SwapItems(int32_t row1, int32_t column1, int32_t row2, int32_t column2);
    [[nodiscard]] virtual int32_t SwapRows(int32_t row1, int32_t row2);
    [[nodiscard]] virtual int32_t MergeRow(int32_t from, int32_t into);

    [[nodiscard]] int32_t GetColumns(int32_t row) const;
    [[nodiscard]] int32_t GetRowCount() const { return rows_.GetSize(); }
    [[nodiscard]] int32_t GetTotal() const { return total_; }

  private:
    ZcArray* Row(int32_t row) const;
    // Row and column of a flat index; false outside.
    bool Split(int32_t index, int32_t* row, int32_t* column) const;
    ZcPosition PositionOf(int32_t index) const;
    // Total and count from the rows.
    void Recount();
    // Every row slot holds a row array.
    bool RowsAreArrays() const;

    ZcArray rows_;
    int32_t total_ = 0;
};
