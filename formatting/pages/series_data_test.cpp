/*
 * Pins down the series type lookups, the renumbering of stacks, and how series records are cloned
 * and compared. Fill turns short specs into records in a list, RenumberStacks changes those
 * records in place, and Orders or the owner pointers are then read back by list index. The lookup
 * test calls the table functions directly and needs no list. Renumbering runs on chart type 20,
 * because its table rows mix stackable types with types that take several columns.
 */
#include "formatting/pages/series_data.h"

#include <gtest/gtest.h>

#include <vector>

#include "formatting/pages/series_type_info_p.h"
#include "framework/objects/string.h"

namespace {

struct Spec {
    int32_t type;  // for the chart type under test
    int32_t order;
    int32_t stackOrder;
    int32_t secondary;
};

// Records numbered from 1, all of the given types in chart type `chartType`.
void Fill(ZcArray& series, int32_t chartType, const std::vector<Spec>& specs) {
    series.RemoveAll();
    for (size_t i = 0; i < specs.size(); ++i) {
        auto* r = new ZcSeriesData();
        r->seriesNumber = static_cast<int32_t>(i) + 1;
        r->SetType(chartType, specs[i].type);
        r->order = specs[i].order;
        r->stackOrder = specs[i].stackOrder;
        r->secondaryAxis = specs[i].secondary;
        // ASSERT_EQ returns from the enclosing function on failure, so this helper has to return
        // void.
        ASSERT_EQ(series.SetAtIndex(static_cast<int32_t>(i), r), 0);
        // The list keeps its own reference, so the one from new is given up here.
        r->Release();
    }
}

// The pairs come in list order, not plot order. That shows renumbering does not move records:
// orders 1, 1, 0 with layers 1, 0, 0 come back as (1,1), (1,0), (0,0).
std::vector<std::pair<int32_t, int32_t>> Orders(const ZcArray& series) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < series.GetSize(); ++i) {
        const ZcSeriesData* r = ZcSeriesRecordAt(series, i);
        out.emplace_back(r->order, r->stackOrder);
    }
    return out;
}

using Pairs = std::vector<std::pair<int32_t, int32_t>>;

TEST(SeriesTypeTable, LookupsByChartAndSeriesType) {
    const struct {
        int32_t chart, series, columns, stack;
        bool found;
    } cases[] = {
        {1, 1, 1, -1, true},  {1, 28, 2, 0, true},  {20, 19, 4, 0, true}, {19, 15, 3, 0, true},
        {25, 34, 3, 0, true}, {26, 34, 3, 0, true}, {0, 0, 1, -1, true},  {3, 1, 0, 0, false},
        {23, 32, 1, 0, true}, {-1, 0, 0, 0, false},
    };
    // A stack flag of 0 means either a row that cannot stack or no row at all, so each case also
    // checks the other two results: 19/15 has a row with 3 columns, 3/1 has none and gives 0
    // columns.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chart << "/" << c.series);
        EXPECT_EQ(ZcFindSeriesTypeInfo(c.chart, c.series) != nullptr, c.found);
        EXPECT_EQ(ZcSeriesTypeColumns(c.chart, c.series), c.columns);
        EXPECT_EQ(ZcSeriesTypeCanStack(c.chart, c.series), c.stack);
    }
    // Every chart type's rows stand together.
    std::vector<int32_t> seen;
    // Rows that repeat the last chart type are skipped. A chart type that differs from the last
    // one must be new, so a type whose rows were split in two would be met again in `seen` and
    // fail.
    for (const ZcSeriesTypeInfo* row = ZcSeriesTypeTable(); row->nameId != 0; ++row) {
        if (!seen.empty() && seen.back() == row->chartType) continue;
        for (int32_t s : seen) EXPECT_NE(s, row->chartType);
        seen.push_back(row->chartType);
    }
    // One entry for each chart type code from 0 to 26.
    EXPECT_EQ(seen.size(), 27u);
}

// Chart type 20 (hi-lo) offers stackable bars (1) and lines (6) besides the hi-lo types (16-20), which
// take several columns and never stack.
TEST(SeriesData, RenumberStacksByMode) {
    // The expected pairs are (order, layer). In the last case series 3 joins series 1 in stack 0
    // as layer 1, the secondary series 2 between them gets order 1, and the hi-lo series therefore
    // starts at 2.
    const struct {
        const char* name;
        int32_t mode;
        std::vector<Spec> in;
        Pairs out;
    } cases[] = {
        {"unstack every series", 0, {{1, 0, 0, 0}, {1, 0, 1, 0}, {1, 0, 2, 0}}, {{0, 0}, {1, 0}, {2, 0}}},
        {"stack every stackable run",
         1,
         {{1, 0, 0, 0}, {1, 1, 0, 0}, {6, 2, 0, 0}},
         {{0, 0}, {0, 1}, {0, 2}}},
        {"a hi-lo series breaks the run",
         1,
         {{1, 0, 0, 0}, {16, 1, 0, 0}, {0, 2, 0, 0}, {1, 3, 0, 0}, {1, 4, 0, 0}},
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 1}}},
        {"keep: gaps closed", 2, {{1, 3, 0, 0}, {1, 3, 5, 0}, {1, 7, 0, 0}}, {{0, 0}, {0, 1}, {1, 0}}},
        {"keep: sorted by order, then layer, then number",
         2,
         {{1, 1, 1, 0}, {1, 1, 0, 0}, {1, 0, 0, 0}},
         {{1, 1}, {1, 0}, {0, 0}}},
        {"a secondary neighbour takes the next order; the next stack skips it",
         1,
         {{1, 0, 0, 0}, {1, 1, 0, -1}, {1, 2, 0, 0}, {16, 3, 0, 0}},
         {{0, 0}, {1, 1}, {0, 1}, {2, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZcArray series;
        Fill(series, 20, c.in);
        ASSERT_EQ(ZcSeriesData::RenumberStacks(series, c.mode, 20), 0);
        EXPECT_EQ(Orders(series), c.out);
        series.RemoveAll();
    }
}

TEST(SeriesData, OwnersFollowTheColumnsOfTheGroupsType) {
    ZcArray series;
    // Hi Lo Cl (right) takes 3 columns; an XYZ-only type in chart type 20 counts as one column alone.
    Fill(series, 20, {{18, 0, 0, 0}, {0, 1, 0, 0}, {0, 2, 0, 0}, {34, 3, 0, 0}, {1, 4, 0, 0}, {16, 5, 0, 0}});
    ASSERT_EQ(ZcSeriesData::RenumberStacks(series, 2, 20), 0);
    std::vector<const ZcSeriesData*> owners;
    for (int32_t i = 0; i < series.GetSize(); ++i) owners.push_back(ZcSeriesRecordAt(series, i)->owner);
    const ZcSeriesData* first = ZcSeriesRecordAt(series, 0);
    // Type 18 covers its own record and the next two, which point back to it; the starting record
    // has no owner. Type 34 has no row in chart type 20 and so claims no neighbour, and type 16
    // wants 2 columns but is last in the list.
    EXPECT_EQ(owners, (std::vector<const ZcSeriesData*>{nullptr, first, first, nullptr, nullptr, nullptr}));
    series.RemoveAll();
}

TEST(SeriesData, CloneSharesTheNameAndComparesByOrder) {
    ZcSeriesData r;
    auto* name = new ZcString("Sales");
    r.SetName(name);
    // The record took its own reference in SetName, so the name outlives this release.
    name->Release();
    r.seriesNumber = 3;
    r.order = 1;
    r.SetType(7, 10);
    ZcSeriesData* copy = static_cast<ZcSeriesData*>(r.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), r.GetName());
    EXPECT_STREQ(copy->GetNameText(), "Sales");
    EXPECT_EQ(copy->GetType(7), 10);
    // Equality is reported as -1, not 1.
    EXPECT_EQ(copy->IsEqual(&r), -1);
    // Both orders are 1, so the layers decide: 2 against 0 puts the copy later and ends the
    // equality.
    copy->stackOrder = 2;
    EXPECT_GT(copy->Compare(&r), 0);
    EXPECT_EQ(copy->IsEqual(&r), 0);
    copy->Release();
}

}  // namespace
