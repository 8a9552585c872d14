/*
 * These tests drive the ragged ZcMatrix2, the n-dimensional ZcMdArray and the labelled ZcLmdArray
 * through shape changes, and check after each step where the stored integers ended up. Each test
 * builds on the state its earlier lines left, so the order of the steps matters and the expected
 * numbers hold only for that sequence. Save and Load pass an object through an in-memory archive,
 * which serves both for round trips and for feeding in altered or hand-built bytes.
 */
#include "framework/data/md_array.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/data/matrix2.h"
#include "framework/objects/archive.h"
#include "framework/objects/integer.h"
#include "framework/objects/testing/archive_test_support.h"
#include "framework/streams/memory_stream.h"
#include "platform/testhooks.h"

namespace {

// The caller owns the one reference, which GetRefCount reports as 0, and must give it up with
// Release.
ZcInteger* Int(int32_t v) {
    return new ZcInteger(v);
}

// Stores a new integer at the index vector and drops the local reference.
void Put(ZcMdArray& a, std::vector<int32_t> index, int32_t v) {
    ZcInteger* i = Int(v);
    EXPECT_EQ(a.SetAtIndexVector(index.data(), i), 0);
    i->Release();
}

// An empty slot reads as -1, so the tests store only values of 0 and above.
int32_t At(const ZcMdArray& a, std::vector<int32_t> index) {
    const auto* v = static_cast<const ZcInteger*>(a.GetAtIndexVector(index.data()));
    return v ? v->GetValue() : -1;
}

// The bytes are copied into the result before the local stream goes out of scope.
std::vector<uint8_t> Save(ZcObject* object) {
    ZcMemoryStream out;
    ZcDataArchive data(&out);
    ZcArchive ar(&data, true);
    ar.WriteObject(object);
    EXPECT_EQ(ar.GetResult(), 0);
    return std::vector<uint8_t>(out.GetData(), out.GetData() + out.GetSize());
}

// The status is taken after the read, and the caller releases the object if there is one. A failed
// load may give null or an object, so tests of bad input look at the status.
ZcObject* Load(const std::vector<uint8_t>& bytes, const ZcClassInfo* cls, int32_t* status) {
    ZcMemoryStream in(bytes.data(), bytes.size());
    ZcDataArchive data(&in);
    ZcArchive ar(&data, false);
    ZcObject* o = ar.ReadRoot(nullptr, cls);
    *status = ar.GetResult();
    return o;
}

}  // namespace

TEST(Matrix2, RaggedRowsAndFlatPositions) {
    ZcMatrix2 m;
    ASSERT_EQ(m.InsertRow(0, 2), 0);
    ASSERT_EQ(m.InsertRow(1, 3), 0);
    ASSERT_EQ(m.InsertRow(2, 1), 0);
    EXPECT_EQ(m.GetTotal(), 6);
    ZcInteger* a = Int(1);
    ZcInteger* b = Int(2);
    ZcPosition pos = nullptr;
    EXPECT_EQ(m.InsertAt(1, 0, a, &pos), 0);
    EXPECT_EQ(m.GetTotal(), 7);
    // Row 0 holds flat slots 0 and 1, so the first column of row 1 is flat slot 2.
    EXPECT_EQ(m.IndexOf(pos), 2);
    EXPECT_EQ(m.GetAt(pos), a);
    EXPECT_EQ(m.SetAt(0, 1, b), 0);
    EXPECT_EQ(m.GetAtIndex(1), b);
    EXPECT_EQ(m.GetColumns(1), 4);
    // Clearing first ensures that the message found below comes from this one call.
    pl::testing::ClearDebugOutput();
    EXPECT_EQ(m.GetColumns(7), 0);
    EXPECT_TRUE(pl::testing::DebugOutputContains("GetColumns called with invalid row"));
    EXPECT_EQ(m.GetCount(), 2);

    // A walk over the flat slots from the head reaches the same objects.
    ZcPosition walk = nullptr;
    // The head slot (0, 0) is empty, so GetHead's object is ignored; the position is still valid
    // and the walk goes on to slots 1 and 2.
    m.GetHead(&walk);
    EXPECT_EQ(m.GetNext(&walk), b);
    EXPECT_EQ(m.GetNext(&walk), a);

    // Merging keeps objects that stand after an empty slot.
    ASSERT_EQ(m.SetAt(0, 0, nullptr), 0);
    // Row 0 is now an empty slot followed by b, and row 2 is a single empty slot. The merge must
    // pass over the gap and bring b to column 0 of row 2, leaving row 0 with no columns.
    ASSERT_EQ(m.MergeRow(0, 2), 0);
    EXPECT_EQ(m.GetColumns(0), 0);
    EXPECT_EQ(m.GetAt(2, 0), b);
    EXPECT_EQ(m.MergeRow(2, 2), 0);
    EXPECT_EQ(m.GetAt(2, 0), b);
    EXPECT_EQ(m.MergeRow(0, 9), 1101);

    EXPECT_EQ(m.SwapRows(1, 2), 0);
    EXPECT_EQ(m.GetAt(1, 0), b);
    // After the swap row 2 is the row holding a, so b alone remains. The total of 1 also shows
    // that the merge filled the empty slot of its target row instead of widening it.
    EXPECT_EQ(m.RemoveRow(2), 0);
    EXPECT_EQ(m.GetRowCount(), 2);
    EXPECT_EQ(m.GetCount(), 1);
    EXPECT_EQ(m.GetTotal(), 1);

    const std::vector<uint8_t> bytes = Save(&m);
    int32_t status = -1;
    auto* back = static_cast<ZcMatrix2*>(Load(bytes, &ZcMatrix2::ClassInfo, &status));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(back->IsEqual(&m), 1);
    EXPECT_EQ(back->GetTotal(), 1);
    back->Release();
    // The matrix holds its own references, so the local ones can go while b is still stored.
    a->Release();
    b->Release();
}

TEST(Matrix2, ARowThatIsNotAnArrayIsRefusedBeforeItIsCounted) {
    // One row, stored as an integer.
    const std::vector<uint8_t> bytes = zc::testing::Builder{}
                                           .I32(0)
                                           .Class(0, "ZcMatrix2", 1)
                                           .Class(1, "ZcCollection", 1)
                                           .I16(1)
                                           .Class(2, "ZcObject", 1)
                                           .I16(1)
                                           .I32(1)
                                           .Class(3, "ZcArray", 1)
                                           .I16(1)
                                           .I32(1)
                                           .I16(1)
                                           .I32(2)
                                           .I32(2)
                                           .Class(4, "ZcInteger", 1)
                                           .I32(5)
                                           .Class(5, "ZcValue", 1)
                                           .I32(2)
                                           .bytes;
    int32_t status = -1;
    // The load is expected to give no object at all, not a matrix with the bad row left out.
    EXPECT_EQ(Load(bytes, &ZcMatrix2::ClassInfo, &status), nullptr);
    EXPECT_EQ(status, ZC_E_WRONGCLASS);
}

TEST(MdArray, ShapeRulesAndLimits) {
    ZcMdArray a;
    const int32_t shape[] = {2, 3};
    EXPECT_EQ(a.SetShape(2, shape), 0);
    EXPECT_EQ(a.GetElementCount(), 6);
    EXPECT_EQ(a.SetShape(2, shape), 1101);  // already shaped
    // RemoveAll drops the shape along with the contents, which is why the same SetShape succeeds
    // again.
    a.RemoveAll();
    EXPECT_EQ(a.SetShape(2, shape), 0);
    const int32_t zero[] = {2, 0};
    const int32_t wraps[] = {65536, 65536, 1};  // 2^32 elements would wrap to 0 in 32 bits
    const int32_t big[] = {128, 129};
    ZcMdArray b;
    EXPECT_EQ(b.SetShape(2, zero), 1101);
    EXPECT_EQ(b.SetShape(3, wraps), 1101);
    EXPECT_EQ(b.SetShape(2, big), 1101);
    EXPECT_EQ(b.SetShape(-1, shape), 1101);
    // The refused calls must leave the array without a shape, or the SetShape below would fail as
    // already shaped.
    EXPECT_EQ(b.GetDimensionCount(), 0);
    const int32_t one[] = {1};
    ASSERT_EQ(b.SetShape(1, one), 0);
    EXPECT_EQ(b.RemoveAt(0, 0), 1101);  // an extent of 1 cannot lose a slice
    ZcInteger* stray = Int(9);
    ZcObject* out = nullptr;
    // Removing an object that is not stored takes no reference, so the local one is still released
    // below.
    EXPECT_EQ(b.Remove(stray, &out), 1102);
    stray->Release();
}

TEST(MdArray, SlicesKeepTheirPlaces) {
    ZcMdArray a;
    const int32_t shape[] = {2, 2};
    ASSERT_EQ(a.SetShape(2, shape), 0);
    Put(a, {0, 0}, 0);
    Put(a, {0, 1}, 1);
    Put(a, {1, 0}, 10);
    Put(a, {1, 1}, 11);
    // The rows {0, 1} and {10, 11} become {0, empty, 1} and {10, empty, 11}.
    ASSERT_EQ(a.InsertAt(1, 1), 0);  // an empty column between the two
    EXPECT_EQ(At(a, {1, 0}), 10);
    EXPECT_EQ(At(a, {1, 1}), -1);
    EXPECT_EQ(At(a, {1, 2}), 11);
    // Only {10, empty, 11} is left, a shape of 1 x 3.
    ASSERT_EQ(a.RemoveAt(0, 0), 0);  // the first row goes
    EXPECT_EQ(a.GetExtent(0), 1);
    EXPECT_EQ(At(a, {0, 2}), 11);
    EXPECT_EQ(a.GetCount(), 2);
    ASSERT_EQ(a.AddDimension(2), 0);  // old contents become slice 0
    EXPECT_EQ(At(a, {0, 2, 0}), 11);
    EXPECT_EQ(At(a, {0, 2, 1}), -1);
    // The shape goes from 1 x 3 x 2 to 1 x 4 x 2. Growing a middle dimension changes the element
    // numbers, so the objects have to be moved by index vector.
    ASSERT_EQ(a.Resize(1, 4), 0);
    EXPECT_EQ(a.GetExtent(1), 4);
    EXPECT_EQ(At(a, {0, 0, 0}), 10);
    // Index 0 was the only one along this dimension, so nothing is lost: the shape becomes 4 x 2
    // and {0, 2, 0} turns into {2, 0}.
    ASSERT_EQ(a.RemoveDimension(0), 0);
    EXPECT_EQ(a.GetDimensionCount(), 2);
    EXPECT_EQ(At(a, {2, 0}), 11);
    // Two dimensions remain, numbered 0 and 1, so dimension 2 is out of range.
    EXPECT_EQ(a.InsertAt(2, 0), 1101);
    EXPECT_EQ(a.AddDimension(0), 1101);

    int32_t status = -1;
    auto* back = static_cast<ZcMdArray*>(Load(Save(&a), &ZcMdArray::ClassInfo, &status));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(back->IsEqual(&a), 1);
    back->Release();
}

TEST(MdArray, StoredExtentsBeyondTheLimitAreRefused) {
    ZcMdArray a;
    const int32_t shape[] = {3, 2};
    ASSERT_EQ(a.SetShape(2, shape), 0);
    std::vector<uint8_t> bytes = Save(&a);
    // The two extents precede the six null references at the end: make them 16383 x 16383.
    const std::size_t at = bytes.size() - 6 * 4 - 4;
    // Guards the offset worked out above: the low byte of the first extent must be the 3 from the
    // shape.
    ASSERT_EQ(bytes[at], 3);
    // Both extents become 0x3FFF, low byte first. Their product, 268402689, still fits in 32 bits,
    // so this tests the element limit and not wrapping.
    bytes[at] = bytes[at + 2] = 0xFF;
    bytes[at + 1] = bytes[at + 3] = 0x3F;
    int32_t status = 0;
    ZcObject* back = Load(bytes, &ZcMdArray::ClassInfo, &status);
    EXPECT_EQ(status, 1101);
    if (back) back->Release();
}

TEST(LmdArray, LabelsFollowTheShape) {
    ZcLmdArray a;
    ASSERT_EQ(a.AddDimension(2), 0);
    ASSERT_EQ(a.AddDimension(3), 0);
    ZcInteger* dim = Int(100);
    ZcInteger* idx = Int(7);
    EXPECT_EQ(a.SetDimensionObject(1, dim), 0);
    EXPECT_EQ(a.SetIndexObject(1, 2, idx), 0);
    EXPECT_EQ(a.SetIndexObject(1, 3, idx), 1101);
    // A slice put in front moves the label from index 2 to index 3, and the extent grows to 4.
    ASSERT_EQ(a.InsertAt(1, 0), 0);
    EXPECT_EQ(a.GetIndexObject(1, 3), idx);
    ASSERT_EQ(a.RemoveAt(1, 3), 0);
    // Only the test's own reference is left, which counts as 0.
    EXPECT_EQ(idx->GetRefCount(), 0);  // the label went with its slice
    EXPECT_EQ(a.Resize(1, 5), 0);
    int32_t status = -1;
    auto* back = static_cast<ZcLmdArray*>(Load(Save(&a), &ZcLmdArray::ClassInfo, &status));
    ASSERT_EQ(status, 0);
    EXPECT_EQ(back->IsEqual(&a), 1);
    EXPECT_EQ(back->GetExtent(1), 5);
    back->Release();
    // The old dimension 1 becomes dimension 0 and takes its label along.
    ASSERT_EQ(a.RemoveDimension(0), 0);
    EXPECT_EQ(a.GetDimensionObject(0), dim);
    auto* copy = static_cast<ZcLmdArray*>(a.Clone());
    ASSERT_NE(copy, nullptr);
    // The clone shares the label object itself; it is not a copy of it.
    EXPECT_EQ(copy->GetDimensionObject(0), dim);
    EXPECT_EQ(copy->Compare(&a), 0);
    copy->Release();
    dim->Release();
    idx->Release();
}
