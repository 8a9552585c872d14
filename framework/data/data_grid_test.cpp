/*
 * Exercises the data grid through its public calls: addressing, reshaping, labels, spans, random
 * filling, cloning and storing. Helpers put labels and numbers into a grid and turn its cells back
 * into text, while a recorder attached as a dependent collects the change notices. The notice
 * tests clear that record after setup, run a step and compare the whole list, so an extra notice
 * fails as surely as a missing one. The storing tests save a grid to bytes in memory and load it
 * back, whole, altered or cut short.
 */
#include "framework/data/data_grid.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "framework/objects/archive.h"
#include "framework/objects/integer.h"
#include "framework/objects/string.h"
#include "framework/streams/memory_stream.h"

namespace {

// A dependent that records every notice it gets.
class Recorder : public ZcObject {
  public:
    // The record behind data lives only while the notice runs, so its two numbers are copied out
    // here. Code 0 carries no record and is kept as {0, -1, -1}.
    void Update(ZcObject*, int32_t code, ZcNoticeData data) override {
        const ZcDataGridChangeRecord* r = ZcGridChangeRecord(data);
        notices.push_back({code, r ? r->first : -1, r ? r->second : -1});
    }
    struct Notice {
        int32_t code, first, second;
        bool operator==(const Notice&) const = default;
    };
    std::vector<Notice> notices;
};

// A null value becomes "<empty>", which lets a test tell an empty cell from one that holds an
// empty string.
std::string Text(const ZcValue* v) {
    if (!v) return "<empty>";
    ZcString s;
    EXPECT_EQ(v->ToString(s), ZC_OK);
    return s.CStr();
}

// A null text empties the label. The reference made here is released after the call, so a label
// stays alive only through the grid's own reference.
void SetLabel(ZcDataGrid& g, bool column, int32_t index, int32_t level, const char* text) {
    ZcString* s = text ? new ZcString(text) : nullptr;
    const int32_t status = column ? g.SetColumnLabel(index, level, s) : g.SetRowLabel(index, level, s);
    EXPECT_EQ(status, 0) << text;
    if (s) s->Release();
}

void SetNumber(ZcDataGrid& g, int32_t r, int32_t c, int32_t v) {
    auto* i = new ZcInteger(v);
    EXPECT_EQ(g.SetData(r, c, i), 0);
    i->Release();
}

}  // namespace

TEST(DataGrid, AddressingAndChangeCodes) {
    ZcDataGrid g;
    Recorder rec;
    EXPECT_EQ(rec.Attach(&g), ZC_OK);
    // The arguments are row-label levels, column-label levels, rows and columns: 2 + 3 gives 5
    // matrix rows and 1 + 4 gives 5 matrix columns.
    ASSERT_EQ(g.SetDimensions(1, 2, 3, 4), 0);
    EXPECT_EQ(g.MatrixRows(), 5);
    EXPECT_EQ(g.MatrixColumns(), 5);
    rec.notices.clear();

    SetLabel(g, true, 2, 0, "c2");
    SetLabel(g, true, 2, 1, "outer");
    SetLabel(g, false, 1, 0, "r1");
    SetNumber(g, 1, 2, 42);
    // ZcMatrix::GetAt takes raw matrix positions. Level 0 lies next to the data, so with two
    // column levels it sits in matrix row 1 and level 1 in row 0. Data cell (1, 2) is shifted by 2
    // label rows and 1 label column to (3, 3).
    EXPECT_EQ(Text(static_cast<ZcValue*>(g.ZcMatrix::GetAt(1, 3))), "c2");
    EXPECT_EQ(Text(static_cast<ZcValue*>(g.ZcMatrix::GetAt(0, 3))), "outer");
    EXPECT_EQ(Text(static_cast<ZcValue*>(g.ZcMatrix::GetAt(3, 0))), "r1");
    EXPECT_EQ(Text(static_cast<ZcValue*>(g.ZcMatrix::GetAt(3, 3))), "42");
    // Label notices give the index before the level, data notices the row before the column: {3,
    // 2, 1} is column 2 at level 1.
    const std::vector<Recorder::Notice> expected = {{3, 2, 0}, {3, 2, 1}, {2, 1, 0}, {1, 1, 2}};
    EXPECT_EQ(rec.notices, expected);

    // Refusals change nothing and tell nothing.
    rec.notices.clear();
    auto* v = new ZcInteger(1);
    EXPECT_EQ(g.SetColumnLabel(4, 0, v), 1101);
    EXPECT_EQ(g.SetData(3, 0, v), 1101);
    EXPECT_EQ(g.SetColumnCount(-1), 1101);
    EXPECT_EQ(g.SetColumnCount(4), 0);  // the current count
    // Column 3 exists but column 4 does not; the range is refused as a whole, not cut down to what
    // exists.
    EXPECT_EQ(g.RemoveColumns(3, 2), 1101);
    EXPECT_EQ(g.InsertRows(0, 0), 1101);
    EXPECT_TRUE(rec.notices.empty());
    v->Release();
    EXPECT_EQ(g.GetColumnCount(), 4);
    EXPECT_EQ(g.GetRowCount(), 3);
    rec.Detach(&g);
}

// A bulk change tells the dependents once, and a shape the grid holds is reached from any other.
TEST(DataGrid, BulkChangesNotifyOnce) {
    ZcDataGrid g;
    Recorder rec;
    EXPECT_EQ(rec.Attach(&g), ZC_OK);
    const std::vector<Recorder::Notice> once = {{0, -1, -1}};
    ASSERT_EQ(g.SetDimensions(1, 1, 5, 4), 0);
    EXPECT_EQ(rec.notices, once);
    rec.notices.clear();
    // Inserting at the row count appends. The new rows are labelled by position, R6 to R105, so
    // row 104 reads R105.
    ASSERT_EQ(g.InsertRows(5, 100), 0);  // with 100 default labels
    EXPECT_EQ(rec.notices, once);
    EXPECT_EQ(Text(g.GetRowLabel(104, 0)), "R105");
    rec.notices.clear();
    SetLabel(g, false, 0, 0, "first");
    rec.notices.clear();
    ASSERT_EQ(g.SetDefaultLabels(), 0);
    EXPECT_EQ(rec.notices, once);
    EXPECT_EQ(Text(g.GetRowLabel(0, 0)), "R1");
    rec.notices.clear();
    // This call shrinks 105 rows to 5 and gives the single notice; the repeat after it must add
    // none.
    ASSERT_EQ(g.SetDimensions(1, 1, 5, 4), 0);
    ASSERT_EQ(g.SetDimensions(1, 1, 5, 4), 0);  // unchanged: nothing to tell
    EXPECT_EQ(rec.notices, once);

    // 8000 x 1 fits where 8000 x 4 (more cells than the grid holds) would not: the columns go before the
    // rows grow.
    rec.notices.clear();
    // Counting labels, the target is 8001 x 2 = 16002 matrix cells, while growing the rows first
    // would pass through 8001 x 5 = 40005.
    ASSERT_EQ(g.SetDimensions(1, 1, 8000, 1), 0);
    EXPECT_EQ(g.GetRowCount(), 8000);
    EXPECT_EQ(g.GetColumnCount(), 1);
    EXPECT_EQ(rec.notices, once);
    // The way back needs the opposite order: the rows must shrink before the columns grow, or the
    // same oversized shape comes up.
    ASSERT_EQ(g.SetDimensions(1, 1, 5, 4), 0);  // and back
    EXPECT_EQ(g.GetColumnCount(), 4);

    rec.notices.clear();
    // One negative count refuses the call before any of the valid counts is applied.
    EXPECT_EQ(g.SetDimensions(1, -1, 3, 3), 1101);  // refused whole
    EXPECT_EQ(g.GetRowCount(), 5);
    EXPECT_TRUE(rec.notices.empty());
    rec.Detach(&g);
}

TEST(DataGrid, InsertAndRemoveKeepLabelsWithTheirCells) {
    ZcDataGrid g;
    ASSERT_EQ(g.SetDimensions(1, 1, 5, 4), 0);
    EXPECT_EQ(Text(g.GetColumnLabel(3, 0)), "C4");
    EXPECT_EQ(Text(g.GetRowLabel(4, 0)), "R5");
    SetNumber(g, 0, 1, 11);
    // New columns 1 and 2 are named by their position, while the old ones keep their labels as
    // they move right. That is why C2 and C3 appear twice, and why the 11 moves from column 1 to
    // column 3.
    ASSERT_EQ(g.InsertColumns(1, 2), 0);
    const char* labels[] = {"C1", "C2", "C3", "C2", "C3", "C4"};
    for (int32_t c = 0; c < 6; ++c) EXPECT_EQ(Text(g.GetColumnLabel(c, 0)), labels[c]) << c;
    EXPECT_EQ(Text(g.DataAt(0, 3)), "11");
    ASSERT_EQ(g.RemoveColumns(0, 3), 0);
    EXPECT_EQ(Text(g.DataAt(0, 0)), "11");
    EXPECT_EQ(Text(g.GetColumnLabel(0, 0)), "C2");

    // A new outer level moves nothing inward; levels from `at` move outward.
    ASSERT_EQ(g.InsertColumnLabelLevels(0, 1), 0);
    EXPECT_EQ(g.GetColumnLabelCount(), 2);
    EXPECT_EQ(g.GetColumnLabel(0, 0), nullptr);
    EXPECT_EQ(Text(g.GetColumnLabel(0, 1)), "C2");
    ASSERT_EQ(g.RemoveColumnLabelLevels(0, 1), 0);
    EXPECT_EQ(Text(g.GetColumnLabel(0, 0)), "C2");

    // A shape beyond the cell limit is refused and the grid keeps its old shape.
    EXPECT_EQ(g.SetRowCount(20000), 1101);
    EXPECT_EQ(g.GetRowCount(), 5);
    // The last two arguments are the column shift and then the row shift, so the cell moves one
    // row down and leaves its old place empty.
    ASSERT_EQ(g.MoveBlock(0, 0, 0, 0, 0, 1), 0);
    EXPECT_EQ(g.DataAt(0, 0), nullptr);
    EXPECT_EQ(Text(g.DataAt(1, 0)), "11");
}

TEST(DataGrid, DefaultLabels) {
    ZcDataGrid g;
    ASSERT_EQ(g.SetDimensions(1, 1, 5, 4), 0);
    SetLabel(g, true, 0, 0, "x");
    EXPECT_EQ(g.SetDefaultLabels(), 0);
    EXPECT_EQ(Text(g.GetColumnLabel(0, 0)), "C1");
    EXPECT_EQ(Text(g.GetRowLabel(4, 0)), "R5");

    ZcDataGrid noColumnLevels;
    ASSERT_EQ(noColumnLevels.SetDimensions(1, 0, 2, 2), 0);
    // With no column level the first SetColumnLabel is refused, which ends that run with ZC_OK, so
    // the row labels are still written.
    EXPECT_EQ(noColumnLevels.SetDefaultLabels(), 0);
    EXPECT_EQ(Text(noColumnLevels.GetRowLabel(1, 0)), "R2");

    ZcDataGrid empty;
    // An empty grid has no matrix columns, so DefaultLabels gets a count of 0 and refuses it.
    EXPECT_EQ(empty.SetDefaultLabels(), 1101);
}

TEST(DataGrid, LabelSpansAndComposites) {
    ZcDataGrid g;
    ASSERT_EQ(g.SetDimensions(0, 3, 1, 4), 0);
    const char* level1[] = {"A", nullptr, nullptr, "B"};
    for (int32_t c = 0; c < 4; ++c) SetLabel(g, true, c, 1, level1[c]);
    // Empty columns 1 and 2 continue A, and B at column 3 ends the span at 3. Level 2 is still
    // empty and cuts nothing.
    EXPECT_EQ(g.GetColumnLabelSpan(0, 1, nullptr), 3);
    EXPECT_EQ(g.GetColumnLabelSpan(3, 1, nullptr), 1);
    EXPECT_EQ(g.GetColumnLabelSpan(0, 0, nullptr), 1);  // level 0 never spans
    const char* level2[] = {"X", "X", "Y", "Y"};
    for (int32_t c = 0; c < 4; ++c) SetLabel(g, true, c, 2, level2[c]);
    // The level 1 span would still be 3, but the outer label changes from X to Y at column 2,
    // which cuts it to 2.
    EXPECT_EQ(g.GetColumnLabelSpan(0, 1, nullptr), 2);

    // Display order 3, 0, 1, 2: position 2 maps to column 1, whose empty label continues A.
    const int32_t order[] = {3, 0, 1, 2};
    EXPECT_EQ(Text(g.ColumnLabelAt(2, 1, order)), "<empty>");  // column 1 directly follows column 0
    const int32_t reversed[] = {3, 2, 1, 0};
    // Position 1 maps to column 2 and position 0 to column 3. As the previous column is not lower,
    // the search may run down to column 0: column 1 is empty, column 0 holds A.
    EXPECT_EQ(Text(g.ColumnLabelAt(1, 1, reversed)), "A");  // column 2 searched down to column 0
    EXPECT_EQ(Text(g.ColumnLabelAt(0, 1, order)), "B");

    struct Case {
        int32_t column;
        int32_t flag;
        const char* text;
    } composites[] = {
        {0, 0, "X A C1"},
        {1, 0, "X A C2"},
        {2, 1, "Y A C3"},
        {3, 0, "Y B C4"},
    };
    // Column 2 gets "Y A C3": the search to the left for an empty level runs on past a change of
    // the outer label, where a span would stop.
    for (const auto& c : composites) {
        ZcString text;
        EXPECT_EQ(g.GetCompositeColumnLabel(c.column, text, c.flag), 0);
        EXPECT_STREQ(text.CStr(), c.text) << c.column;
    }
    SetLabel(g, true, 2, 0, nullptr);
    ZcString text;
    // Level 0 is not continued from the left, so column 2 does not take over C2. Any nonzero flag
    // puts in the 1-based number, with no space before it.
    EXPECT_EQ(g.GetCompositeColumnLabel(2, text, -1), ZC_OK);
    EXPECT_STREQ(text.CStr(), "Y A<3>");
    EXPECT_EQ(g.GetCompositeColumnLabel(2, text, 0), ZC_OK);
    EXPECT_STREQ(text.CStr(), "Y A");
    EXPECT_EQ(g.GetCompositeColumnLabel(4, text, 0), 1101);

    ZcDataGrid bare;
    ASSERT_EQ(bare.SetDimensions(0, 2, 1, 3), 0);
    SetLabel(bare, true, 1, 0, "Q1");
    // The separating space depends on the level alone, so it is written even when the outer level
    // gave no text.
    EXPECT_EQ(bare.GetCompositeColumnLabel(1, text, 0), ZC_OK);
    EXPECT_STREQ(text.CStr(), " Q1");  // outer level empty as far as the first column
    SetLabel(bare, true, 0, 0, nullptr);
    EXPECT_EQ(bare.GetCompositeColumnLabel(0, text, -1), ZC_OK);
    EXPECT_STREQ(text.CStr(), "<1>");
}

TEST(DataGrid, RandomFillRanges) {
    ZcDataGrid g;
    ASSERT_EQ(g.SetDimensions(0, 0, 10, 10), 0);
    Recorder rec;
    EXPECT_EQ(rec.Attach(&g), ZC_OK);
    std::srand(7);
    struct Case {
        // The remainder of a nonnegative number by a negative divisor is not negative in C++, so
        // {10, 0} gives 10 + (0 to 9). Equal bounds must skip the division, as the divisor would
        // be 0.
        int32_t low, high, min, max;
    } cases[] = {{0, 100, 0, 99}, {10, 0, 10, 19}, {5, 5, 5, 5}, {-3, -1, -3, -2}};
    for (const auto& c : cases) {
        rec.notices.clear();
        ASSERT_EQ(g.RandomFill(c.low, c.high), 0);
        EXPECT_EQ(rec.notices, (std::vector<Recorder::Notice>{{0, -1, -1}}));  // one for the whole fill
        for (int32_t r = 0; r < 10; ++r)
            for (int32_t col = 0; col < 10; ++col) {
                const auto* v = static_cast<const ZcInteger*>(g.DataAt(r, col));
                ASSERT_NE(v, nullptr);
                EXPECT_GE(v->GetValue(), c.min);
                EXPECT_LE(v->GetValue(), c.max);
            }
    }
    EXPECT_EQ(g.RandomFillColumns(9, 2, 0, 10), 1101);
    // The divisor is 1, so the remainder is 0 and each cell of the row gets exactly 200.
    EXPECT_EQ(g.RandomFillRows(0, 1, 200, 201), 0);
    EXPECT_EQ(static_cast<const ZcInteger*>(g.DataAt(0, 9))->GetValue(), 200);
    rec.Detach(&g);
}

TEST(DataGrid, EqualityAndClone) {
    ZcDataGrid a;
    ASSERT_EQ(a.SetDimensions(1, 1, 2, 2), 0);
    auto* b = static_cast<ZcDataGrid*>(a.Clone());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetColumnLabelCount(), 1);
    // The clone holds the same label objects, not copies of them, so the pointers match.
    EXPECT_EQ(b->GetColumnLabel(1, 0), a.GetColumnLabel(1, 0));  // shared
    EXPECT_EQ(a.IsEqual(b), 0);
    // IsEqual gives 0 even for the grid itself; Compare is the call that finds matching grids.
    EXPECT_EQ(a.IsEqual(&a), 0);
    EXPECT_EQ(a.Compare(b), 0);
    b->Release();
}

namespace {
// The bytes are copied out because the stream ends with this function.
std::vector<uint8_t> Save(ZcObject* object) {
    ZcMemoryStream out;
    ZcDataArchive data(&out);
    ZcArchive ar(&data, true);
    ar.WriteObject(object);
    EXPECT_EQ(ar.GetResult(), 0);
    return std::vector<uint8_t>(out.GetData(), out.GetData() + out.GetSize());
}
}  // namespace

TEST(DataGrid, StoredGridReadBack) {
    ZcDataGrid g;
    ASSERT_EQ(g.SetDimensions(1, 2, 2, 3), 0);
    SetNumber(g, 1, 2, 7);
    EXPECT_EQ(g.SetData(0, 0, g.DataAt(1, 2)), ZC_OK);  // shared: written once
    const std::vector<uint8_t> bytes = Save(&g);

    ZcDataGrid back;
    Recorder rec;
    EXPECT_EQ(rec.Attach(&back), ZC_OK);
    {
        ZcMemoryStream in(bytes.data(), bytes.size());
        ZcDataArchive data(&in);
        ZcArchive ar(&data, false);
        // Given a root, ReadRoot fills that grid, so the dependent attached beforehand hears of
        // the load.
        ar.ReadRoot(&back, &ZcDataGrid::ClassInfo);
        ASSERT_EQ(ar.GetResult(), 0);
    }
    EXPECT_EQ(rec.notices, (std::vector<Recorder::Notice>{{0, -1, -1}}));
    EXPECT_EQ(back.GetRowLabelCount(), 1);
    EXPECT_EQ(back.GetColumnLabelCount(), 2);
    EXPECT_EQ(back.GetRowCount(), 2);
    EXPECT_EQ(back.GetColumnCount(), 3);
    EXPECT_EQ(Text(back.DataAt(1, 2)), "7");
    // Equal pointers show that the sharing survives storing: both cells refer to one object again.
    EXPECT_EQ(back.DataAt(0, 0), back.DataAt(1, 2));
    EXPECT_EQ(Text(back.GetColumnLabel(2, 0)), "C3");
    rec.Detach(&back);
}

TEST(DataGrid, StoredCountsDisagreeingWithTheMatrixFailTheLoad) {
    ZcDataGrid g;
    ASSERT_EQ(g.SetDimensions(1, 1, 2, 2), 0);
    // Each count takes two bytes, so the change below hits the row count while the stored matrix
    // keeps its 1 + 2 rows.
    std::vector<uint8_t> bytes = Save(&g);
    // The four counts are the last eight bytes: column levels, row levels, columns, rows.
    bytes[bytes.size() - 2] = 9;
    ZcMemoryStream in(bytes.data(), bytes.size());
    ZcDataArchive data(&in);
    ZcArchive ar(&data, false);
    ZcObject* back = ar.ReadRoot(nullptr, &ZcDataGrid::ClassInfo);
    EXPECT_EQ(ar.GetResult(), 1003);
    if (back) back->Release();

    // The longest cut has size - 2 bytes and ends just before the altered byte, so these loads
    // fail for missing bytes alone.
    for (std::size_t n = 0; n + 1 < bytes.size(); ++n) {  // every cut fails cleanly
        ZcMemoryStream cut(bytes.data(), n);
        ZcDataArchive d(&cut);
        ZcArchive a(&d, false);
        ZcObject* o = a.ReadRoot(nullptr, &ZcDataGrid::ClassInfo);
        EXPECT_NE(a.GetResult(), 0) << n;
        if (o) o->Release();
    }
}
