#include "framework/data/matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "framework/objects/archive.h"
#include "framework/objects/integer.h"
#include "framework/streams/memory_stream.h"
#include "zcchart/zc_status.h"

namespace {

// A matrix of rows x columns whose cell i holds a new ZcInteger i (the matrix keeps the only reference).
void Fill(ZcMatrix& m, int32_t rows, int32_t columns) {
    ASSERT_EQ(m.SetSize(rows, columns), 0);
    for (int32_t i = 0; i < rows * columns; ++i) {
        auto* v = new ZcInteger(i);
        ASSERT_EQ(m.SetAtIndex(i, v), 0);
        v->Release();
    }
}

int32_t ValueAt(const ZcMatrix& m, int32_t r, int32_t c) {
    auto* v = static_cast<ZcInteger*>(m.GetAt(r, c));
    return v ? v->GetValue() : -1;
}

// The values cell by cell (-1 for an empty cell).
std::vector<int32_t> Cells(const ZcMatrix& m) {
    std::vector<int32_t> out;
    for (int32_t r = 0; r < m.MatrixRows(); ++r)
        for (int32_t c = 0; c < m.MatrixColumns(); ++c) out.push_back(ValueAt(m, r, c));
    return out;
}

}  // namespace

TEST(Matrix, SetSizeKeepsIndexOrderAndLimits) {
    ZcMatrix m;
    Fill(m, 3, 2);
    EXPECT_EQ(ValueAt(m, 1, 0), 2);
    ASSERT_EQ(m.SetSize(2, 3), 0);
    EXPECT_EQ(ValueAt(m, 0, 2), 2);  // (1, 0) of the old shape
    EXPECT_EQ(m.GetCount(), 6);
    ASSERT_EQ(m.SetSize(1, 4), 0);  // fewer cells: the last two are released
    EXPECT_EQ(m.GetCount(), 4);
    EXPECT_EQ(m.SetSize(128, 128), 1101);
    EXPECT_EQ(m.SetSize(-1, 2), 1101);
    EXPECT_EQ(m.GetCellCount(), 4);  // a refused reshape changes nothing
    EXPECT_EQ(m.SetSize(127, 129), 0);
    EXPECT_EQ(m.GetCellCount(), 16383);
    EXPECT_EQ(m.SetSize(0, 5), 0);
    EXPECT_EQ(m.GetCount(), 0);
    EXPECT_EQ(m.GetHead(nullptr), nullptr);
}

TEST(Matrix, RemoveAndInsertLinesKeepPlaces) {
    ZcMatrix m;
    Fill(m, 2, 4);
    ZcInteger* dropped = static_cast<ZcInteger*>(m.GetAt(0, 1));
    dropped->AddRef();  // watch one dropped object
    ASSERT_EQ(m.RemoveColumns(1, 2), 0);
    EXPECT_EQ(Cells(m), (std::vector<int32_t>{0, 3, 4, 7}));
    EXPECT_EQ(dropped->GetRefCount(), 0);  // only the watcher's reference is left
    dropped->Release();
    EXPECT_EQ(m.RemoveColumns(1, 2), 1101);

    ZcMatrix n;
    Fill(n, 3, 4);
    ASSERT_EQ(n.InsertColumns(4, 2), 0);
    EXPECT_EQ(n.MatrixColumns(), 6);
    EXPECT_EQ(ValueAt(n, 2, 3), 11);
    EXPECT_EQ(ValueAt(n, 2, 4), -1);
    EXPECT_EQ(n.InsertColumns(7, 1), 1101);
    ASSERT_EQ(n.InsertRows(1, 1), 0);
    EXPECT_EQ(ValueAt(n, 1, 0), -1);
    EXPECT_EQ(ValueAt(n, 2, 0), 4);
    ASSERT_EQ(n.RemoveRows(0, 2), 0);
    EXPECT_EQ(ValueAt(n, 0, 0), 4);
    EXPECT_EQ(n.GetCount(), 8);
    // An insertion beyond the cell limit is refused and keeps every cell.
    EXPECT_EQ(n.InsertRows(0, 10000), 1101);
    EXPECT_EQ(n.GetCount(), 8);
}

TEST(Matrix, MoveBlockShiftsThroughACopy) {
    ZcMatrix m;
    Fill(m, 2, 4);
    ASSERT_EQ(m.MoveBlock(0, 0, 0, 2, 1, 0), 0);  // columns 0-2 of row 0, one to the right
    EXPECT_EQ(Cells(m), (std::vector<int32_t>{-1, 0, 1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(m.GetCount(), 7);                       // the object in column 3 gave way
    ASSERT_EQ(m.MoveBlock(0, 1, 1, 2, 0, -1), 1101);  // above the first row
    ASSERT_EQ(m.MoveBlock(1, 1, 1, 3, -1, -1), 0);    // overlapping, up and left
    EXPECT_EQ(Cells(m), (std::vector<int32_t>{5, 6, 7, 2, 4, -1, -1, -1}));
    EXPECT_EQ(m.GetCount(), 5);
    EXPECT_EQ(m.MoveBlock(0, 3, 0, 2, 0, 0), 1101);  // last column before the first
}

TEST(Matrix, CollectionContract) {
    ZcMatrix m;
    auto* v = new ZcInteger(5);
    EXPECT_EQ(m.Add(v, nullptr), 1103);  // no cells
    ASSERT_EQ(m.SetSize(1, 2), 0);
    ZcPosition pos = nullptr;
    EXPECT_EQ(m.Add(v, &pos), 0);
    EXPECT_EQ(m.GetAt(pos), v);
    EXPECT_EQ(m.Add(v, nullptr), 0);
    EXPECT_EQ(m.Add(v, nullptr), 1103);  // full
    ZcObject* out = nullptr;
    auto* other = new ZcInteger(6);
    EXPECT_EQ(m.Remove(other, &out), 0);  // held by no cell: 0 and the out item untouched
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(m.Remove(v, &out), 0);  // both cells cleared, their two references handed out
    EXPECT_EQ(out, v);
    EXPECT_EQ(m.GetCount(), 0);
    EXPECT_EQ(v->GetRefCount(), 2);
    v->Release();
    v->Release();
    EXPECT_EQ(m.RemoveAt(pos, &out), 1101);  // now an empty cell
    int32_t stray = 0;
    EXPECT_EQ(m.GetAt(reinterpret_cast<ZcPosition>(&stray)), nullptr);  // not a slot of this matrix
    other->Release();
    v->Release();
}

TEST(Matrix, CompareCloneAndEquality) {
    ZcMatrix a, b;
    Fill(a, 2, 2);
    Fill(b, 2, 3);
    EXPECT_EQ(b.SetAtIndex(2, a.GetAtIndex(2)), ZC_OK);
    EXPECT_EQ(b.SetAtIndex(3, a.GetAtIndex(3)), ZC_OK);
    EXPECT_EQ(a.CompareCells(&b), -1);
    EXPECT_EQ(a.IsEqual(&b), 0);
    ZcMatrix* c = static_cast<ZcMatrix*>(a.Clone());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->IsEqual(&a), 1);
    EXPECT_EQ(c->Compare(&a), 0);
    EXPECT_EQ(c->GetAt(0, 0), a.GetAt(0, 0));  // shared, one more reference
    EXPECT_EQ(a.GetAt(0, 0)->GetRefCount(), 1);
    c->Release();
}

TEST(Matrix, StoredFormRoundTrip) {
    ZcMatrix m;
    Fill(m, 2, 3);
    EXPECT_EQ(m.SetAtIndex(4, nullptr), ZC_OK);
    EXPECT_EQ(m.SetAtIndex(5, m.GetAtIndex(0)), ZC_OK);  // one object in two cells is written once
    ZcMemoryStream out;
    {
        ZcDataArchive data(&out);
        ZcArchive ar(&data, true);
        ar.WriteObject(&m);
        ASSERT_EQ(ar.GetResult(), 0);
    }
    ZcMemoryStream in(out.GetData(), out.GetSize());
    ZcDataArchive data(&in);
    ZcArchive ar(&data, false);
    auto* back = static_cast<ZcMatrix*>(ar.ReadRoot(nullptr, &ZcMatrix::ClassInfo));
    ASSERT_EQ(ar.GetResult(), 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->IsEqual(&m), 1);
    EXPECT_EQ(back->GetCount(), 5);
    EXPECT_EQ(back->GetAtIndex(5), back->GetAtIndex(0));
    back->Release();

    // Every cut of the stream fails with a status and leaks nothing.
    for (std::size_t n = 0; n < out.GetSize(); ++n) {
        ZcMemoryStream cut(out.GetData(), n);
        ZcDataArchive d(&cut);
        ZcArchive a(&d, false);
        ZcObject* o = a.ReadRoot(nullptr, &ZcMatrix::ClassInfo);
        EXPECT_NE(a.GetResult(), 0) << n;
        if (o) o->Release();
    }
}

TEST(Matrix, AStoredShapeBeyondTheLimitIsARangeErrorBeforeTheBytesLeftAreCounted) {
    ZcMatrix m;
    Fill(m, 2, 3);
    ZcMemoryStream out;
    {
        ZcDataArchive data(&out);
        ZcArchive ar(&data, true);
        ar.WriteObject(&m);
        ASSERT_EQ(ar.GetResult(), 0);
    }
    const std::vector<uint8_t> saved(out.GetData(), out.GetData() + out.GetSize());
    const uint8_t shape[] = {2, 0, 3, 0};
    const auto at = std::search(saved.begin(), saved.end(), std::begin(shape), std::end(shape));
    ASSERT_NE(at, saved.end());
    const struct {
        int16_t rows, columns;
        int32_t status;
    } cases[] = {
        {2, 3, ZC_OK},
        {200, 200, ZC_E_RANGE},  // 40 000 cells: more than any matrix holds
        {-1, 3, ZC_E_RANGE},
        {100, 100, ZC_E_FILE},  // a shape a matrix takes, but more cells than bytes left
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes = saved;
        const auto i = static_cast<size_t>(at - saved.begin());
        std::memcpy(&bytes[i], &c.rows, 2);
        std::memcpy(&bytes[i + 2], &c.columns, 2);
        ZcMemoryStream in(bytes.data(), bytes.size());
        ZcDataArchive data(&in);
        ZcArchive ar(&data, false);
        ZcObject* back = ar.ReadRoot(nullptr, &ZcMatrix::ClassInfo);
        EXPECT_EQ(ar.GetResult(), c.status) << c.rows << " x " << c.columns;
        if (back) back->Release();
    }
}
