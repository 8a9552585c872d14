/*
 * Tests how a series builds, overrides and resets its point labels, and how one point's label
 * settings are stored and cloned. The fixture makes a small grid, a data source over it and a
 * series named from that data, with labels switched on by default. Most tests set defaults with
 * index -1 or one point's settings with its index, build the text, and read the result back
 * through the series' getters. The last test needs no series.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/data/data_grid.h"
#include "framework/format/testing/format_tables.h"
#include "framework/objects/string.h"
#include "graphics/geometry/testing/store_and_load.h"
#include "model/data/chart_data_source.h"
#include "model/labels/point_label_text.h"
#include "model/labels/series_point_label.h"
#include "model/series/method_views.h"
#include "model/series/series.h"
#include "model/series/series_point.h"
#include "zcchart/zc_status.h"

namespace {

std::string Text(const ZcString* s) {
    // A missing string becomes a visible marker, so it cannot be mistaken for an empty one.
    return s ? s->CStr() : "<none>";
}

class PointLabels : public ::testing::Test {
  protected:
    void SetUp() override {
        grid_ = new ZcDataGrid;
        ASSERT_EQ(grid_->SetDimensions(1, 1, 5, 2), ZC_OK);
        source_ = new ZcChartDataSource(grid_);
        series_ = new ZcSeries;
        EXPECT_EQ(series_->Attach(nullptr, 0), ZC_OK);
        ASSERT_EQ(series_->SetDefaults(), ZC_OK);
        ASSERT_EQ(series_->SetNamesFromData(*source_), ZC_OK);
        // Location 0 builds nothing, so without this step the text tests would find no labels.
        ASSERT_EQ(series_->SetPointLabelLocation(-1, 1), ZC_OK);
    }
    void TearDown() override {
        // Released in the reverse order of their making, the series before the data it was named
        // from.
        series_->Release();
        source_->Release();
        grid_->Release();
    }
    int32_t Build(int32_t n) {
        // The fixed inputs explain the expected texts: the value reads "12.5", and the share 0.25
        // reads "25.0%" under the default percent format.
        ZcString value("12.5");
        return series_->BuildPointLabelText(source_, n, &value, 0.25, 0);
    }

    ZcDataGrid* grid_ = nullptr;
    ZcChartDataSource* source_ = nullptr;
    ZcSeries* series_ = nullptr;
};

TEST_F(PointLabels, TextsFollowTheContentBitsInTheirFixedOrder) {
    struct Case {
        int32_t contents;
        const char* text;
    };
    // The bits do not give the order of the parts: 15 sets all four and yields series name, point
    // name, value, percent. 2 is the percent alone, 9 the point name and the value, which leaves 4
    // for the series name.
    const Case cases[] = {{15, "C1\r\nR1\r\n12.5\r\n25.0%"}, {2, "25.0%"}, {9, "R1\r\n12.5"}};
    for (const Case& c : cases) {
        ASSERT_EQ(series_->SetPointLabelOptions(-1, 0, c.contents), ZC_OK);
        ASSERT_EQ(Build(0), ZC_OK);
        EXPECT_EQ(Text(series_->GetPointLabelText(0)), c.text) << c.contents;
    }
    // Without a data source the value part is empty.
    ASSERT_EQ(series_->SetPointLabelOptions(-1, 0, ZcLabelSeriesName | ZcLabelValue), ZC_OK);
    ZcString value("9");
    ASSERT_EQ(series_->BuildPointLabelText(nullptr, 1, &value, 0.0, 0), ZC_OK);
    // The value bit still counts although its text is missing, so the line break before the empty
    // part stays.
    EXPECT_EQ(Text(series_->GetPointLabelText(1)), "C1\r\n");
}

TEST_F(PointLabels, LocationZeroBuildsNoRecord) {
    ASSERT_EQ(series_->SetPointLabelLocation(-1, 0), ZC_OK);
    ASSERT_EQ(Build(2), ZC_OK);
    // No record at all may exist, not just an empty text: the build has to leave before it makes
    // one.
    EXPECT_EQ(series_->GetPoint(2), nullptr);
    EXPECT_EQ(series_->GetPointLabelText(2), nullptr);
}

TEST_F(PointLabels, ACustomTextIsKeptUntilItsFlagIsCleared) {
    auto* own = new ZcString("mine");
    ASSERT_EQ(series_->SetPointLabel(3, own), ZC_OK);
    int32_t custom = 0, contents = -1;
    series_->GetPointLabelOptions(3, custom, contents);
    EXPECT_NE(custom, 0);
    EXPECT_EQ(contents, 0);
    // This build succeeds without writing anything, because the custom flag ends it early.
    ASSERT_EQ(Build(3), ZC_OK);
    EXPECT_EQ(Text(series_->GetPointLabelText(3)), "mine");
    // Clearing the flag does not change the text by itself; the build that follows replaces "mine"
    // with the value.
    ASSERT_EQ(series_->SetPointLabelOptions(3, 0, ZcLabelValue), ZC_OK);
    ASSERT_EQ(Build(3), ZC_OK);
    EXPECT_EQ(Text(series_->GetPointLabelText(3)), "12.5");
    EXPECT_EQ(series_->SetPointLabel(-1, own), ZC_E_STATE);
    own->Release();
    EXPECT_EQ(series_->SetPointLabelOffset(-1, 1, 1), ZC_E_STATE);
}

// The chart method writes the value; a coloured section of the value or the percent format colours the
// label, and a plain one leaves the font's colour.
TEST_F(PointLabels, TheMethodWritesTheValueAndAColouredSectionColoursTheText) {
    ZcLoadFormatTablesForTest();  // the colour names
    struct AnyEntry : ZcChartTypeEntry {
        AnyEntry() : ZcChartTypeEntry(1) {}
    } entry;
    series_->UpdateMethod(1);  // the plain method
    ASSERT_NE(series_->GetMethod(), nullptr);
    ZcMethodPlot plot;
    ZcMethodSeries view;
    ZcMethodData data;
    struct Case {
        const char* valueCode;
        const char* percentCode;
        double value;
        const char* text;
        uint8_t red, blue, fourth;
    };
    // In the first row -2.5 takes the second format section, which gives the parentheses and the
    // red, and the plain percent format after it must not undo the colour. In the second row 2.5
    // takes the first section and keeps the font's black. In the third the blue comes from the
    // percent format alone.
    const Case cases[] = {
        {"0.0;[Red](0.0)", "0%", -2.5, "(2.5)\r\n25%", 255, 0, 0},
        {"0.0;[Red](0.0)", "0%", 2.5, "2.5\r\n25%", 0, 0, 0},
        {"0.0", "[Blue]0%", 2.5, "2.5\r\n25%", 0, 255, 0},
    };
    ASSERT_EQ(series_->SetPointLabelOptions(-1, 0, ZcLabelValue | ZcLabelPercent), ZC_OK);
    for (const Case& c : cases) {
        ZcTextFormat value, percent;
        int32_t position = 0;
        auto* valueCode = new ZcString(c.valueCode);
        auto* percentCode = new ZcString(c.percentCode);
        ASSERT_EQ(value.SetFormat(valueCode, &position), ZC_OK);
        position = 0;
        ASSERT_EQ(percent.SetFormat(percentCode, &position), ZC_OK);
        valueCode->Release();
        percentCode->Release();
        // Index -1 sets the series formats; point 4 has no own label, so its build falls back to
        // them.
        ASSERT_EQ(series_->SetPointLabelValueFormat(-1, value), ZC_OK);
        ASSERT_EQ(series_->SetPointLabelPercentFormat(-1, percent), ZC_OK);
        ASSERT_EQ(series_->BuildPointLabelText(source_, {&plot, &view, &data, c.value}, 4, 0.25, 0), ZC_OK);
        EXPECT_EQ(Text(series_->GetPointLabelText(4)), c.text) << c.valueCode;
        const ZcColor& colour = series_->GetPointLabel(4).textColour;
        EXPECT_EQ(colour.red, c.red) << c.valueCode << " " << c.percentCode;
        EXPECT_EQ(colour.blue, c.blue) << c.valueCode << " " << c.percentCode;
        EXPECT_EQ(colour.fourth, c.fourth) << c.valueCode << " " << c.percentCode;
    }
}

TEST_F(PointLabels, ADefaultFontChangeReachesOnlyThePointsWithoutTheirOwnLabel) {
    // The builds make the records of points 0 and 1; without them the default font would have no
    // blocks to reach.
    ASSERT_EQ(Build(0), ZC_OK);
    ASSERT_EQ(Build(1), ZC_OK);
    ASSERT_EQ(series_->SetPointLabelFont(1, ZcFont("Liberation Mono", 9, 0, 0, ZcColor(1, 2, 3))), ZC_OK);
    ASSERT_EQ(series_->SetPointLabelFont(-1, ZcFont("Liberation Serif", 20, 0, 0, ZcColor(0, 0, 0))), ZC_OK);
    // Block and getter are both checked, since the getter reads the settings and not the block:
    // point 0 must show 20 in both, point 1 its own 9.
    EXPECT_FLOAT_EQ(series_->GetPoint(0)->LabelBlock().Font().GetSize(), 20.0f);
    EXPECT_FLOAT_EQ(series_->GetPointLabelFont(0).GetSize(), 20.0f);
    EXPECT_FLOAT_EQ(series_->GetPoint(1)->LabelBlock().Font().GetSize(), 9.0f);
    EXPECT_FLOAT_EQ(series_->GetPointLabelFont(1).GetSize(), 9.0f);
    // Dropping the point's own label brings it back in step.
    series_->ResetCustomPointLabel(1);
    EXPECT_FLOAT_EQ(series_->GetPoint(1)->LabelBlock().Font().GetSize(), 20.0f);
}

TEST_F(PointLabels, OwnLabelsStartFromTheDefaultsAndALocationChangeDropsTheOffset) {
    ASSERT_EQ(series_->SetPointLabelFlags(-1, 2), ZC_OK);
    // Setting an offset makes the own label of point 4, which must pick up line style 2 and
    // location 1 from the defaults of that moment.
    ASSERT_EQ(series_->SetPointLabelOffset(4, 30, 40), ZC_OK);
    EXPECT_EQ(series_->GetPointLabelFlags(4), 2);
    EXPECT_EQ(series_->GetPointLabelLocation(4), 1);
    EXPECT_EQ(series_->GetPointLabelOffset(4).x, 30);
    ASSERT_EQ(series_->SetPointLabelLocation(4, 1), ZC_OK);  // unchanged: the offset stays
    EXPECT_EQ(series_->GetPointLabelOffset(4).y, 40);
    ASSERT_EQ(series_->SetPointLabelLocation(4, 3), ZC_OK);
    EXPECT_EQ(series_->GetPointLabelOffset(4).x, 0);
    EXPECT_EQ(series_->GetPointLabelOffset(0).x, 0);  // a point without its own label
    ASSERT_EQ(series_->SetPointLabelOffset(4, 30, 40), ZC_OK);
    series_->ResetLabelOffsets();  // a chart-type change
    EXPECT_EQ(series_->GetPointLabelOffset(4).y, 0);
}

TEST(SeriesPointLabel, StoredAndCopiedWholeWithItsBackdrop) {
    ZcSeriesPointLabel label;
    label.location = 7;
    label.customText = -1;
    label.contents = 13;
    label.lineStyle = 2;
    label.offset = {-30, 45};
    label.layout.orientation = ZcTextUp;
    label.font = ZcFont("Liberation Sans", 11, 0, 0, ZcColor(1, 2, 3));
    auto* backdrop = new ZcBackdrop;
    backdrop->Frame().Set(1, ZcColor(1, 2, 3), ZcColor(4, 5, 6), 40.0f);
    // The label takes over the reference made by `new`, so the test does not release the backdrop.
    label.AdoptBackdrop(backdrop);
    int32_t status = -1;
    ZcSeriesPointLabel* read = zc_test::StoreAndLoad(label, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    // The loaded object and the clone go through the same checks, so a field left out of either
    // storing or copying shows up here.
    for (ZcSeriesPointLabel* l : {read, static_cast<ZcSeriesPointLabel*>(label.Clone())}) {
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->location, 7);
        EXPECT_EQ(l->customText, -1);
        EXPECT_EQ(l->contents, 13);
        EXPECT_EQ(l->lineStyle, 2);
        EXPECT_EQ(l->offset.x, -30);
        EXPECT_EQ(l->offset.y, 45);
        EXPECT_EQ(l->layout.orientation, ZcTextUp);
        EXPECT_FLOAT_EQ(l->font.GetSize(), 11.0f);
        ASSERT_NE(l->GetBackdrop(), nullptr);
        // The backdrop has to be a separate object with the same contents, not the source label's
        // own one shared.
        EXPECT_NE(l->GetBackdrop(), backdrop);
        EXPECT_EQ(l->GetBackdrop()->Frame().style, 1);
        l->Release();
    }
}

}  // namespace
