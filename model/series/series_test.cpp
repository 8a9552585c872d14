/*
 * Exercises a series from its numbered defaults through names, colours, point overrides, ordering
 * and cloning to its stored form. Most tests get a heap series from NewSeries, change it through
 * setters or fields, and release it at the end. The storage tests save a prepared series to bytes,
 * edit those bytes at offsets counted back from the end, and load them again to see which fields
 * change and which stay.
 */
#include "model/series/series.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/data/data_grid.h"
#include "framework/objects/string.h"
#include "framework/objects/testing/archive_test_support.h"
#include "framework/streams/memory_stream.h"
#include "model/data/chart_data_source.h"
#include "model/series/chart_method.h"
#include "model/series/series_point.h"
#include "zcchart/zc_status.h"

namespace {

using zc::testing::ByteList;

std::string Text(const ZcTextBlock& block) {
    return block.GetText() ? block.GetText()->CStr() : "<none>";
}

// The number is attached before SetDefaults because the defaults, such as colour and position, are
// derived from it. The caller owns the returned reference and releases it.
ZcSeries* NewSeries(int32_t number) {
    auto* s = new ZcSeries;
    EXPECT_EQ(s->Attach(nullptr, number), ZC_OK);
    EXPECT_EQ(s->SetDefaults(), ZC_OK);
    return s;
}

// The rows sample the plain colours, their darker forms such as 128 for 255 at number 7, and
// higher numbers. Numbers 6 and 20 give the same grey.
TEST(Series, DefaultColoursByNumber) {
    const struct {
        int32_t n;
        int r, g, b;
    } table[] = {{0, 255, 0, 0},    {1, 0, 255, 0},      {2, 0, 0, 255},    {3, 255, 255, 0},
                 {4, 255, 0, 255},  {5, 0, 255, 255},    {6, 64, 64, 64},   {7, 128, 0, 0},
                 {12, 0, 128, 128}, {13, 191, 191, 191}, {14, 255, 64, 64}, {20, 64, 64, 64}};
    for (const auto& t : table) {
        ZcColor c;
        ZcSeries::GetDefaultColor(t.n, c);
        EXPECT_EQ(c.red, t.r) << t.n;
        EXPECT_EQ(c.green, t.g) << t.n;
        EXPECT_EQ(c.blue, t.b) << t.n;
    }
}

TEST(Series, DefaultsFollowTheSeriesNumber) {
    ZcSeries* s = NewSeries(2);
    EXPECT_EQ(s->linePen.color, ZcColor(0, 0, 255));
    EXPECT_EQ(s->fill.fillColor, ZcColor(0, 0, 255));
    EXPECT_EQ(s->edgePen.color, ZcColor(0, 0, 255));
    // The automatic mark is checked on its own, because it is what lets the edge colour follow a
    // later change of the series colour.
    EXPECT_EQ(s->edgePen.color.fourth, ZcSeries::kAutomatic);
    EXPECT_EQ(s->linePen.width, 40.0f);
    EXPECT_EQ(s->linePen.cap, 2);
    EXPECT_EQ(s->position, 2);
    EXPECT_EQ(s->clusterIndex, 2);
    EXPECT_EQ(s->smoothingFactor, 12);
    EXPECT_EQ(s->statStyles[3], 6);
    // A negative width means not chosen yet; GetStatLinePen replaces it at the first use.
    EXPECT_EQ(s->statPen.width, -1.0f);
    EXPECT_EQ(s->barSides, 4);
    EXPECT_EQ(s->defaultLabelContents, 1);
    EXPECT_EQ(s->SeriesLabel().Font().GetSize(), 12.0f);
    EXPECT_EQ(s->LegendText().Font().GetSize(), 10.0f);
    ASSERT_NE(s->PercentFormat().GetCode(), nullptr);
    EXPECT_STREQ(s->PercentFormat().GetCode()->CStr(), "0.0%");
    // No chart-type entries here: every chart type has no series type and no method.
    for (int32_t t = 0; t < ZcSeries::kChartTypes; ++t) EXPECT_EQ(s->seriesTypes[t], -1);
    // With no entry for the chart type the method stays null, and the series answers one value per
    // point and no stacking.
    s->UpdateMethod(1);
    s->UpdateMethod(27);
    EXPECT_EQ(s->GetMethod(), nullptr);
    EXPECT_EQ(s->GetValuesPerPoint(), 1);
    EXPECT_EQ(s->CanStack(), 0);
    s->Release();
}

// Stands in for chart type 3. A test constructs it before its series, so that SetDefaults already
// finds the entry and takes series type 6 from it.
struct LineEntry : ZcChartTypeEntry {
    LineEntry() : ZcChartTypeEntry(3) {}
    int32_t GetDefaultSeriesType() const override { return 6; }
    // Only the line kinds are allowed; any other request keeps what the series has.
    void MapSeriesType(int32_t requested, int32_t& type) const override {
        // A request of -1 asks for the default. For other kinds type is left untouched, which is
        // how a refusal is expressed.
        if (requested == -1) type = 6;
        if (requested == 5 || requested == 6) type = requested;
    }
};

TEST(Series, SeriesTypesAndMethodsGoThroughTheEntries) {
    LineEntry entry;
    ZcSeries* s = NewSeries(0);
    EXPECT_EQ(s->seriesTypes[3], 6);
    EXPECT_EQ(s->seriesTypes[2], -1);
    // Type 1 is not a line kind, so the entry refuses it and the 6 stays; the 5 that follows is
    // accepted.
    s->SetSeriesType(1);
    EXPECT_EQ(s->seriesTypes[3], 6);
    s->SetSeriesType(5);
    EXPECT_EQ(s->GetSeriesType(3), 5);
    // Chart type 27 is one past the last index, and the lookup answers -1 for it.
    EXPECT_EQ(s->GetSeriesType(27), -1);
    s->UpdateMethod(3);  // the plain method stands in until the drawing methods exist
    ASSERT_NE(s->GetMethod(), nullptr);
    EXPECT_EQ(s->GetMethod()->GetSeriesType(), -1);
    s->Release();
}

TEST(Series, NamesComeFromTheData) {
    auto* grid = new ZcDataGrid;
    ASSERT_EQ(grid->SetDimensions(1, 1, 2, 3), ZC_OK);
    // The leading spaces tell the two uses apart: the series label drops them, the legend text
    // keeps them.
    auto* padded = new ZcString("  Sales");
    EXPECT_EQ(grid->SetColumnLabel(0, 0, padded), ZC_OK);
    EXPECT_EQ(grid->SetColumnLabel(2, 0, nullptr), ZC_OK);
    // The grid holds its own reference, so the test can give up the one it created.
    padded->Release();
    ZcChartDataSource source(grid);
    ZcSeries* first = NewSeries(0);
    ZcSeries* third = NewSeries(2);
    EXPECT_EQ(first->SetNamesFromData(source), ZC_OK);
    EXPECT_EQ(third->SetNamesFromData(source), ZC_OK);
    EXPECT_EQ(Text(first->SeriesLabel()), "Sales");
    EXPECT_EQ(Text(first->LegendText()), "  Sales");
    // Column 2 has no label, so the series label is made from the number counted from one, 2 + 1 =
    // 3. The legend text stays empty.
    EXPECT_EQ(Text(third->SeriesLabel()), "Series3");
    EXPECT_EQ(Text(third->LegendText()), "");
    ZcString* name = third->GetSeriesName();
    EXPECT_STREQ(name->CStr(), "Series3");
    name->Release();
    EXPECT_EQ(grid->SetRowLabel(1, 0, nullptr), ZC_OK);
    // The row label was removed just before, so point 1 gets a made-up name that also counts from
    // one.
    name = third->GetPointName(source, 1);
    EXPECT_STREQ(name->CStr(), "Datapoint2");
    name->Release();
    ZcSeries* beyond = NewSeries(5);
    // Number 5 has no column in a grid of three, so the call reports a range error.
    EXPECT_EQ(beyond->SetNamesFromData(source), ZC_E_RANGE);
    beyond->Release();
    first->Release();
    third->Release();
    grid->Release();
}

// A dependent of a series that counts what it hears.
class NoticeCounter : public ZcObject {
  public:
    // Ignores who sent the notice and what it says; the tests compare just the count.
    void Update(ZcObject*, int32_t, ZcNoticeData) override { ++heard; }
    int heard = 0;
};

TEST(Series, NamesThatStayTellNoOne) {
    auto* grid = new ZcDataGrid;
    ASSERT_EQ(grid->SetDimensions(1, 1, 2, 2), ZC_OK);
    auto* sales = new ZcString("Sales");
    EXPECT_EQ(grid->SetColumnLabel(0, 0, sales), ZC_OK);
    ZcChartDataSource source(grid);
    ZcSeries* series = NewSeries(0);
    NoticeCounter counter;
    ASSERT_EQ(counter.Attach(series), ZC_OK);
    EXPECT_EQ(series->SetNamesFromData(source), ZC_OK);
    // Taken as a baseline, so the test does not depend on how many notices one naming sends.
    const int named = counter.heard;
    EXPECT_GT(named, 0);
    EXPECT_EQ(series->SetNamesFromData(source), ZC_OK);
    // Setting the same names again must leave the count exactly as it was.
    EXPECT_EQ(counter.heard, named);
    auto* costs = new ZcString("Costs");
    EXPECT_EQ(grid->SetColumnLabel(0, 0, costs), ZC_OK);
    EXPECT_EQ(series->SetNamesFromData(source), ZC_OK);
    EXPECT_GT(counter.heard, named);
    EXPECT_EQ(Text(series->LegendText()), "Costs");
    // The counter lives on the stack, so it is detached while both objects still exist.
    counter.Detach(series);
    costs->Release();
    sales->Release();
    series->Release();
    grid->Release();
}

TEST(Series, SeriesFillRecoloursOnlyAutomaticColours) {
    ZcSeries* s = NewSeries(0);
    // Clearing the fourth component makes this colour a fixed one, so it stays red while the
    // others follow the new fill.
    s->hiLoDown.fourth = 0;
    ZcBrush green(ZcColor(0, 200, 0));
    // Index -1 addresses the whole series, which also moves the series colour and the automatic
    // edge colour.
    EXPECT_EQ(s->SetPointFill(-1, green), ZC_OK);
    EXPECT_EQ(s->GetColor(), ZcColor(0, 200, 0));
    EXPECT_EQ(s->edgePen.color, ZcColor(0, 200, 0));
    EXPECT_EQ(s->hiLoUp, ZcColor(0, 200, 0));
    EXPECT_EQ(s->hiLoDown, ZcColor(255, 0, 0));
    s->Release();
}

TEST(Series, PointOverridesFallBackAndSnapshot) {
    ZcSeries* s = NewSeries(0);
    const ZcBrush blue(ZcColor(0, 0, 255));
    EXPECT_EQ(s->SetPointFill(4, blue), ZC_OK);
    // Setting point 4 grows the array to 5 slots, and the four before it stay empty instead of
    // getting records.
    EXPECT_EQ(s->Points().GetSize(), 5);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(s->GetPoint(i), nullptr);
    EXPECT_EQ(s->GetPointFill(3).fillColor, ZcColor(255, 0, 0));
    EXPECT_EQ(s->GetPointFill(4).fillColor, ZcColor(0, 0, 255));
    EXPECT_EQ(s->GetPointFill(-1).fillColor, ZcColor(255, 0, 0));
    // The element copied the series pen when made: a later series change does not reach it.
    EXPECT_EQ(s->SetPointFill(-1, ZcBrush(ZcColor(9, 9, 9))), ZC_OK);
    EXPECT_EQ(s->GetPointPen(4).color, ZcColor(255, 0, 0));
    // Point 2 has no element, so it shows the series edge, which is automatic and has followed the
    // new fill.
    EXPECT_EQ(s->GetPointPen(2).color, ZcColor(9, 9, 9));

    // The fourth component 1 marks the colour automatic, so its RGB of 1, 2, 3 should not survive.
    ZcPen dashed(ZcColor(1, 2, 3, 1));
    dashed.style = 5;
    EXPECT_EQ(s->SetPointPen(4, dashed), ZC_OK);
    EXPECT_EQ(s->GetPointPen(4).style, ZcPenSolid);
    EXPECT_EQ(s->GetPointPen(4).color, ZcColor(0, 0, 255));  // automatic: the point's fill colour
    // Style 0 is the one style that is not turned into solid.
    dashed.style = 0;
    EXPECT_EQ(s->SetPointPen(-1, dashed), ZC_OK);
    EXPECT_EQ(s->edgePen.style, ZcPenNone);

    // Index 7 lies past the five slots, and the getter answers 0 without growing the array.
    EXPECT_EQ(s->GetPointOffset(7), 0.0f);
    EXPECT_EQ(s->SetPointOffset(-1, 2.0f), ZC_E_STATE);
    EXPECT_EQ(s->SetPointOffset(1, 2.5f), ZC_OK);
    // Point 1 already has a record from its offset, so this adds an element to that same record.
    EXPECT_EQ(s->SetPointMarkersAndLines(1, -1), ZC_OK);
    EXPECT_EQ(s->GetPointMarkersAndLines(1), -1);
    EXPECT_EQ(s->GetPointMarkersAndLines(0), 0);
    ZcSeriesPoint* record = nullptr;
    EXPECT_EQ(s->GetOrCreatePoint(-1, &record), ZC_E_STATE);

    // Resets all points at once: the elements go, so marker flag and fill come from the series
    // again, while the record and offset of point 1 stay.
    s->ResetCustomPoint(-1);
    EXPECT_EQ(s->GetPointMarkersAndLines(1), 0);
    EXPECT_EQ(s->GetPointFill(4).fillColor, ZcColor(9, 9, 9));
    ASSERT_NE(s->GetPoint(1), nullptr);
    EXPECT_EQ(s->GetPointOffset(1), 2.5f);
    s->Release();
}

TEST(Series, CompareByPositionStackOrderNumber) {
    ZcSeries* a = NewSeries(3);
    ZcSeries* b = NewSeries(1);
    a->position = b->position = 0;
    // Position and stack order are equal, so the numbers decide: 3 comes after 1.
    EXPECT_GT(a->CompareTo(*b), 0);
    EXPECT_EQ(a->IsEqual(b), 0);
    b->position = 1;
    // Position is compared first, so a at 0 comes before b at 1 despite its higher number.
    EXPECT_LT(a->Compare(b), 0);
    a->stackOrder = 5;
    b->position = 0;
    // With positions equal again, the stack orders decide and their difference is the answer: 5 -
    // 0 = 5.
    EXPECT_EQ(a->CompareTo(*b), 5);
    a->Release();
    b->Release();
}

TEST(Series, CloneCopiesPointRecordsApart) {
    ZcSeries* s = NewSeries(1);
    EXPECT_EQ(s->SetPointFill(2, ZcBrush(ZcColor(1, 1, 1))), ZC_OK);
    s->excluded = -1;
    auto* copy = static_cast<ZcSeries*>(s->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetNumber(), 1);
    EXPECT_EQ(copy->excluded, -1);
    ASSERT_NE(copy->GetPoint(2), nullptr);
    // The copy must have a record of its own; a shared one would let the change below show through
    // in the copy.
    EXPECT_NE(copy->GetPoint(2), s->GetPoint(2));
    EXPECT_EQ(s->SetPointFill(2, ZcBrush(ZcColor(7, 7, 7))), ZC_OK);
    EXPECT_EQ(copy->GetPointFill(2).fillColor, ZcColor(1, 1, 1));
    copy->Release();
    s->Release();
}

// The stored form from the series-type count on: count, 27 types, count, 5 styles, 5 words, then the
// ZcObject level (a tag of a class met before).
constexpr size_t kTail = 2 + 27 * 2 + 2 + 5 * 2 + 5 * 2 + 4;

// Saves one prepared series before each test. The tests damage copies of its bytes, so the saved
// bytes stay intact for comparison.
class SeriesStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The values set here differ from the defaults, so a field that was not read shows up as a
        // mismatch.
        series = NewSeries(4);
        EXPECT_EQ(series->SetPointFill(1, ZcBrush(ZcColor(5, 6, 7))), ZC_OK);
        EXPECT_EQ(series->SetPointOffset(3, 1.5f), ZC_OK);
        series->seriesTypes[26] = 34;
        series->statStyles[4] = 3;
        series->defaultLabelLineStyle = 2;
        series->barSides = 8;
        int32_t status = -1;
        bytes = zc::testing::Save(series, &status);
        ASSERT_EQ(status, ZC_OK);
        // Counted from the end because the part before the list holds objects and text of varying
        // size, while the tail has a fixed length.
        typesAt = bytes.size() - kTail;
        // Confirms the offset: the list's count of 27 must stand there. If the stored form
        // changes, this fails before any test edits a wrong byte.
        ASSERT_EQ(bytes[typesAt], 27);
    }
    void TearDown() override { series->Release(); }
    // With into given, the body is read over that existing series, which shows what a short body
    // leaves unchanged.
    ZcSeries* Load(const ByteList& b, int32_t& status, ZcSeries* into = nullptr) {
        return static_cast<ZcSeries*>(zc::testing::Load(b, &ZcSeries::ClassInfo, &status, into));
    }
    ZcSeries* series = nullptr;
    ByteList bytes;
    size_t typesAt = 0;
};

TEST_F(SeriesStoreTest, RoundTrip) {
    int32_t status = -1;
    ZcSeries* read = Load(bytes, status);
    ASSERT_EQ(status, ZC_OK);
    EXPECT_EQ(read->GetNumber(), 4);
    EXPECT_EQ(read->seriesTypes[26], 34);
    EXPECT_EQ(read->statStyles[4], 3);
    EXPECT_EQ(read->defaultLabelLineStyle, 2);
    EXPECT_EQ(read->barSides, 8);
    EXPECT_EQ(read->GetColor(), series->GetColor());
    EXPECT_EQ(read->GetPointFill(1).fillColor, ZcColor(5, 6, 7));
    EXPECT_EQ(read->GetPointOffset(3), 1.5f);
    EXPECT_EQ(read->Points().GetSize(), 4);
    EXPECT_STREQ(read->PercentFormat().GetCode()->CStr(), "0.0%");
    read->Release();
}

TEST_F(SeriesStoreTest, LongerTypeListKeepsTheFirst27) {
    ByteList longer = bytes;
    // The count now says 30, and the six bytes inserted after the 27th type supply the three extra
    // words.
    longer[typesAt] = 30;
    const size_t after = typesAt + 2 + 27 * 2;
    longer.insert(longer.begin() + static_cast<std::ptrdiff_t>(after), {1, 0, 2, 0, 3, 0});
    int32_t status = -1;
    ZcSeries* read = Load(longer, status);
    ASSERT_EQ(status, ZC_OK);
    EXPECT_EQ(read->seriesTypes[26], 34);
    // The styles after the list would be wrong if the surplus words had not been consumed.
    EXPECT_EQ(read->statStyles[4], 3);
    EXPECT_EQ(read->defaultLabelLineStyle, 2);
    read->Release();
}

TEST_F(SeriesStoreTest, ShortBodiesKeepWhatTheyDoNotReach) {
    // A list of 20 types leaves the last 7 as the series had them.
    ByteList shorter = bytes;
    // The count drops to 20 and the last 7 words, 14 bytes, are removed to match, so the body
    // stays well formed and the load succeeds.
    shorter[typesAt] = 20;
    const auto from = shorter.begin() + static_cast<std::ptrdiff_t>(typesAt + 2 + 20 * 2);
    shorter.erase(from, from + 7 * 2);
    ZcSeries* into = NewSeries(0);
    // A value that differs from the stored 34, so it can be seen to survive.
    into->seriesTypes[26] = 11;
    int32_t status = -1;
    Load(shorter, status, into);
    EXPECT_EQ(status, ZC_OK);
    EXPECT_EQ(into->seriesTypes[26], 11);
    EXPECT_EQ(into->statStyles[4], 3);

    // A body that ends after the marker: shadow, bar shape, colours, number and the rest stay.
    ZcMemoryStream colour;
    ZcDataArchive data(&colour);
    ZcArchive ar(&data, true);
    // A stored colour is written just to measure its length, so the offset below needs no fixed
    // size for it.
    ZcColor().Write(ar);
    // Steps back from the type list over the number (2), two colours, the ratio (4), the side
    // count (2) and the shadow (2).
    const size_t markerEnd = typesAt - 2 - 2 * colour.GetBytes().size() - 4 - 2 - 2;
    ByteList cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(markerEnd));
    // The load above gave the series number 4; going back to 0 shows later that the cut body does
    // not set it.
    EXPECT_EQ(into->Attach(nullptr, 0), ZC_OK);
    into->barSides = 0;  // a value the reader would never store
    into->shadow = 5;
    into->statStyles[4] = 9;
    Load(cut, status, into);
    EXPECT_NE(status, ZC_OK);
    EXPECT_EQ(into->barSides, 0);
    EXPECT_EQ(into->shadow, 5);
    EXPECT_EQ(into->GetNumber(), 0);
    EXPECT_EQ(into->statStyles[4], 9);
    // Still the 11 set at the start: the first body stopped at type 20 and this one ends before
    // the list.
    EXPECT_EQ(into->seriesTypes[26], 11);
    into->Release();
}

TEST_F(SeriesStoreTest, DamagedValuesAreBroughtIntoRange) {
    ByteList damaged = bytes;
    ZcMemoryStream colour;
    ZcDataArchive data(&colour);
    ZcArchive ar(&data, true);
    ZcColor().Write(ar);
    // The same walk back as for a body cut after the marker, but without the shadow, so it stops
    // at the side count.
    const size_t sidesAt = typesAt - 2 - 2 * colour.GetBytes().size() - 4 - 2;
    // The stored 8 becomes 0, which reading raises to the lowest allowed value, 1.
    damaged[sidesAt] = 0;
    // Two bytes past the list's count lies its first entry. As 99 is above the highest type, 36,
    // it reads as -1.
    damaged[typesAt + 2] = 99;  // chart type 0's series type
    int32_t status = -1;
    ZcSeries* read = Load(damaged, status);
    ASSERT_EQ(status, ZC_OK);
    EXPECT_EQ(read->barSides, 1);
    EXPECT_EQ(read->seriesTypes[0], -1);
    read->Release();
}

TEST(SeriesStore, PointSlotsHoldOnlyPointRecords) {
    ZcSeries* s = NewSeries(0);
    auto* stray = new ZcString("not a point");
    // Goes straight to the array, past GetOrCreatePoint, which would store just point records.
    EXPECT_EQ(s->Points().SetAtIndex(1, stray), ZC_OK);
    stray->Release();
    int32_t status = -1;
    const ByteList bytes = zc::testing::Save(s, &status);
    // Saving does not check the slots, so the stray object is refused only when the bytes are
    // loaded.
    ASSERT_EQ(status, ZC_OK);
    auto* read = static_cast<ZcSeries*>(zc::testing::Load(bytes, &ZcSeries::ClassInfo, &status));
    EXPECT_EQ(status, ZC_E_WRONGCLASS);
    // The loader may still hand back an object after a failure. Its point lookup skips the stray
    // slot, and it has to be released.
    if (read) {
        EXPECT_EQ(read->GetPoint(1), nullptr);
        read->Release();
    }
    s->Release();
}

}  // namespace
