/*
 * Exercises the surface description: storing and reading, automatic levels, the split of the data
 * grid, band and line tables, level order and copies. The helpers build axes, levels and grids
 * that are reference counted, so a creator releases its own reference once a container has taken
 * the object. Most tests choose an axis, set the end items or levels, call ComputeAutomaticLevels
 * or BuildLevelTables, and then compare levels, colours and positions. Switches such as
 * automaticValues are set after SetDefaults, which would otherwise overwrite them.
 */
#include "model/plot/surface_desc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "framework/data/data_grid.h"
#include "framework/objects/integer.h"
#include "framework/objects/string.h"
#include "graphics/geometry/testing/archive_fixture.h"
#include "model/axis/axis_painter.h"
#include "model/scale/log_interval.h"
#include "model/series/series.h"
#include "zcchart/zc_status.h"

namespace {

// An axis with a base painter over a fixed scale, laid out along 720 units.
struct ScaledAxis {
    ZcAxis axis;
    ScaledAxis(double lo, double hi, int32_t divisions, bool log = false) {
        auto* painter = new ZcAxisPainter;
        ZcScaleInterval* interval = log ? new ZcLogInterval : new ZcScaleInterval;
        interval->SetMin(lo);
        interval->SetMax(hi);
        interval->SetDivisionCount(divisions);
        if (!log) interval->ComputeStep();
        // Five divisions over the 720 units make 144 units each, which is consistent with the axis
        // length set below.
        interval->SetDivisionLength(720.0f / static_cast<float>(divisions));
        painter->SetInterval(interval);
        axis.SetPainter(painter);
        axis.Geometry().length = 720.0f;
        // The painter now holds the interval and the axis holds the painter, so the creator's
        // references can go.
        interval->Release();
        painter->Release();
    }
    ~ScaledAxis() { axis.SetPainter(nullptr); }
};

// The caller owns the reference returned here. The colour ends up as the fill colour of the item's
// brush, which is what the tests compare.
ZcCLineItem* Item(double level, const ZcColor& color = ZcColor(0, 0, 0)) {
    auto* item = new ZcCLineItem(color);
    item->level = level;
    return item;
}

void Add(ZcSurfaceDesc& desc, double level) {
    ZcCLineItem* item = Item(level);
    // The answer is the index at which the level was placed, which is of no interest to callers of
    // this helper.
    static_cast<void>(desc.AddContourItem(item));
    item->Release();
}

// GetContourItem is more than a plain read in the manual mode, where asking for the last level
// copies the pen of the one before it. Pens should therefore be set up with this in mind when the
// helper is called in between.
std::vector<double> Levels(ZcSurfaceDesc& desc) {
    std::vector<double> out;
    for (int32_t i = 0; i < desc.GetItemCount(); ++i) out.push_back(desc.GetContourItem(i)->level);
    return out;
}

bool Same(const ZcColor& a, const ZcColor& b) {
    return a.Compare(b) == 0;
}

// The cell at row r and column c holds base + 10 * r + c, so with base 100 the cell at row 2 and
// column 7 holds 127. The caller releases the grid.
ZcDataGrid* Grid(int32_t rows, int32_t columns, int32_t base = 0) {
    auto* grid = new ZcDataGrid;
    EXPECT_EQ(grid->SetDimensions(1, 1, rows, columns), ZC_OK);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            auto* v = new ZcInteger(base + 10 * r + c);
            EXPECT_EQ(grid->SetData(r, c, v), ZC_OK);
            v->Release();
        }
    return grid;
}

TEST(SurfaceDesc, StoredAndReadBackWithTheSixteenBitQuirks) {
    ZcSurfaceDesc desc;
    desc.SetDefaults(nullptr);
    desc.Levels().RemoveAll();  // the own axis without a painter left one empty automatic slot
    desc.surfaceBrush = ZcBrush(ZcColor(10, 20, 30));
    desc.wireframePen.width = 40.0f;
    desc.rowSteps = 70000;  // low 16 bits 4464
    desc.columnSteps = -1;  // 65535
    desc.separateContourData = kZcTrue;
    desc.contourDisplay = 40000;  // comes back negative
    desc.surfaceStyle = ZcSurfaceLines;
    desc.colorMode = ZcContourManual;
    ZcCLineItem* labelled = Item(2.5, ZcColor(0, 128, 0));
    auto* label = new ZcString;
    ASSERT_EQ(label->Assign("two and a half"), ZC_OK);
    labelled->SetLabel(label);
    label->Release();
    EXPECT_EQ(desc.AddContourItem(labelled), ZC_OK);
    labelled->Release();
    // A second level without a label covers the other way a label can be stored.
    Add(desc, 7.0);

    zc_test::WriteArchive w;
    w.ar.WriteObject(&desc);
    ASSERT_EQ(w.ar.GetResult(), ZC_OK);
    ZcSurfaceDesc read;
    zc_test::ReadArchive r(w.Bytes());
    r.ar.ReadRoot(&read, &ZcSurfaceDesc::ClassInfo);
    ASSERT_EQ(r.ar.GetResult(), ZC_OK);

    EXPECT_TRUE(Same(read.surfaceBrush.fillColor, ZcColor(10, 20, 30)));
    EXPECT_FLOAT_EQ(read.wireframePen.width, 40.0f);
    EXPECT_EQ(read.rowSteps, 4464);
    EXPECT_EQ(read.columnSteps, 65535);
    EXPECT_EQ(read.separateContourData, kZcTrue);
    // 40000 does not fit a signed 16-bit field, so it returns as -25536; the row and column steps
    // are read unsigned and stay positive.
    EXPECT_EQ(read.contourDisplay, 40000 - 65536);
    EXPECT_EQ(read.surfaceStyle, ZcSurfaceLines);
    EXPECT_EQ(read.colorMode, ZcContourManual);
    EXPECT_EQ(read.automaticValues, kZcTrue);
    EXPECT_TRUE(Same(read.FirstEnd().brush.fillColor, ZcColor(255, 0, 0)));
    EXPECT_TRUE(Same(read.LastEnd().brush.fillColor, ZcColor(255, 255, 0)));
    ASSERT_EQ(read.GetItemCount(), 2);
    EXPECT_DOUBLE_EQ(read.GetContourItem(0)->level, 2.5);
    EXPECT_TRUE(Same(read.GetContourItem(0)->brush.fillColor, ZcColor(0, 128, 0)));
    ASSERT_NE(read.GetContourItem(0)->GetLabel(), nullptr);
    EXPECT_STREQ(read.GetContourItem(0)->GetLabel()->CStr(), "two and a half");
    EXPECT_EQ(read.GetContourItem(1)->GetLabel(), nullptr);  // stored as id -1
    // The tables are working state that is not stored, so a description just read has none until
    // BuildLevelTables runs.
    EXPECT_TRUE(read.GetBandTable().empty());
    // Used step counts stay within the smoothing range whatever was stored.
    EXPECT_EQ(read.UsedRowSteps(), ZcSurfaceDesc::kMaxSmoothingSteps);
    read.rowSteps = -3;
    EXPECT_EQ(read.UsedRowSteps(), 0);
    // Any two descriptions compare equal.
    EXPECT_EQ(read.IsEqual(&desc), kZcTrue);
}

TEST(SurfaceDesc, ForeignObjectsInAStoredLevelListAreDropped) {
    ZcSurfaceDesc desc;
    Add(desc, 1.0);
    auto* stray = new ZcString;
    // The string can itself be stored, so the archive stays healthy and the class check after
    // reading is what removes it. It stands before the real level, which therefore has to move to
    // index 0.
    ASSERT_EQ(desc.Levels().InsertAtIndex(0, stray, nullptr), ZC_OK);
    stray->Release();
    zc_test::WriteArchive w;
    w.ar.WriteObject(&desc);
    ZcSurfaceDesc read;
    zc_test::ReadArchive r(w.Bytes());
    r.ar.ReadRoot(&read, &ZcSurfaceDesc::ClassInfo);
    ASSERT_EQ(r.ar.GetResult(), ZC_OK);
    EXPECT_EQ(Levels(read), std::vector<double>{1.0});
}

TEST(SurfaceDesc, AutomaticLevelsAreTheTicksAboveTheMinimum) {
    ScaledAxis y(0.0, 100.0, 5);
    ZcSurfaceDesc desc;
    // Seven items with different blues are there beforehand, two more than the scale gives. This
    // shows that the existing items are reused with their colours and that the surplus ones are
    // cut off.
    for (int32_t i = 0; i < 7; ++i)
        EXPECT_EQ(desc.Levels().SetAtIndex(i, Item(-1.0, ZcColor(0, 0, static_cast<uint8_t>(i)))), ZC_OK);
    // The list has taken its own references, so the ones from Item are given back here.
    for (int32_t i = 0; i < 7; ++i) desc.Levels().GetAtIndex(i)->Release();
    const ZcSurfaceChart chart{&y.axis, nullptr};
    ASSERT_EQ(desc.ComputeAutomaticLevels(&chart), ZC_OK);
    EXPECT_EQ(desc.GetChosenAxis(), &y.axis);
    // Five divisions of 20 have ticks at 0, 20 and so on up to 100; the one at the minimum gives
    // no level.
    EXPECT_EQ(Levels(desc), (std::vector<double>{20, 40, 60, 80, 100}));
    EXPECT_TRUE(Same(desc.GetContourItem(4)->brush.fillColor, ZcColor(0, 0, 4)));  // colours kept
    // Automatic values off: nothing changes; no axis at all: 1104.
    desc.automaticValues = 0;
    EXPECT_EQ(desc.ComputeAutomaticLevels(nullptr), ZC_OK);
    ZcSurfaceDesc bare;
    EXPECT_EQ(bare.ComputeAutomaticLevels(nullptr), ZC_E_STATE);
}

TEST(SurfaceDesc, SeparateContourDataSplitsTheColumns) {
    ZcSurfaceDesc desc;
    desc.separateContourData = kZcTrue;
    struct Case {
        int32_t columns, elevationLast, contourFirst;
    };
    // The contour half starts at column count / 2: ten columns split into 0 to 4 and 5 to 9, while
    // nine split into 0 to 3 and 4 to 8, the odd column going to the contour half. A single column
    // stays with the elevation, and the contour range then runs from 1 to 0, which is empty.
    for (const Case& c : {Case{10, 4, 5}, Case{9, 3, 4}, Case{1, 0, 1}}) {
        SCOPED_TRACE(c.columns);
        ZcDataGrid* grid = Grid(3, c.columns);
        ZcCellRange elevation;
        ZcCellRange contour;
        desc.GetDataRanges(grid, elevation, contour);
        EXPECT_EQ(elevation.lastColumn, c.elevationLast);
        EXPECT_EQ(contour.firstColumn, c.contourFirst);
        EXPECT_EQ(contour.lastColumn, c.columns - 1);
        EXPECT_EQ(contour.lastRow, 2);
        grid->Release();
    }
    // Contour values 100..123 widen the range from 0 and 1; the own axis scales the levels.
    ZcDataGrid* grid = Grid(3, 8, 100);
    // Starting at -1 shows that both bounds are really written, since the minimum comes back as
    // 0.0 although no cell is that low.
    double lo = -1, hi = -1;
    desc.GetContourDataRange(grid, lo, hi);
    EXPECT_DOUBLE_EQ(lo, 0.0);
    EXPECT_DOUBLE_EQ(hi, 127.0);
    ScaledAxis y(0.0, 1.0, 1);
    // Separate contour data is measured on the own axis, so that axis needs a painter and an
    // interval even though a plot axis is passed in the chart.
    ZcAxisPainter* painter = new ZcAxisPainter;
    auto* interval = new ZcScaleInterval;
    painter->SetInterval(interval);
    desc.OwnAxis().SetPainter(painter);
    interval->Release();
    painter->Release();
    const ZcSurfaceChart chart{&y.axis, grid};
    ASSERT_EQ(desc.ComputeAutomaticLevels(&chart), ZC_OK);
    EXPECT_EQ(desc.GetChosenAxis(), &desc.OwnAxis());
    ASSERT_GT(desc.GetItemCount(), 1);
    // The topmost tick must reach the largest contour value, or cells near 127 would lie above the
    // last level.
    EXPECT_GE(Levels(desc).back(), 127.0);
    grid->Release();
}

TEST(SurfaceDesc, GradientBandsSpanTheEndValues) {
    ScaledAxis linear(0.0, 100.0, 5);
    ZcSurfaceDesc desc;
    desc.SetDefaults(&linear.axis);
    // With automatic values on, the range would come from the axis and the end levels set next
    // would not count.
    desc.automaticValues = 0;
    desc.FirstEnd().level = 0.0;
    desc.LastEnd().level = 37.0;
    Add(desc, 10.0);
    ASSERT_EQ(desc.BuildLevelTables(), ZC_OK);
    const auto& bands = desc.GetBandTable();
    ASSERT_EQ(bands.size(), 37u);
    // The range of 37 is divided among 37 bands, so each is 1 wide and the level of band i is its
    // upper edge, i + 1.
    for (int32_t i = 0; i < 37; ++i) EXPECT_NEAR(bands[i]->level, i + 1.0, 1e-9);
    EXPECT_TRUE(Same(bands[0]->brush.fillColor, ZcColor(255, 0, 0)));
    // The fill runs from red to yellow in 36 steps, so band 18 is halfway: green is 255 * 18 / 36
    // = 127.5, cut to 127.
    EXPECT_TRUE(Same(bands[18]->brush.fillColor, ZcColor(255, 127, 0)));
    EXPECT_TRUE(Same(bands[36]->brush.fillColor, ZcColor(255, 255, 0)));
    // The scale of 100 covers 720 units, so the value 37 lies at 266.4.
    EXPECT_NEAR(bands[36]->position, 37.0f * 720.0f / 100.0f, 1e-3);

    // Equal ends are pulled apart by one.
    desc.FirstEnd().level = desc.LastEnd().level = 5.0;
    ASSERT_EQ(desc.BuildLevelTables(), ZC_OK);
    // The last end item itself is changed from 5 to 6, not just the bands, which otherwise would
    // have no width.
    EXPECT_DOUBLE_EQ(desc.LastEnd().level, 6.0);
    EXPECT_NEAR(desc.GetBandTable()[36]->level, 6.0, 1e-9);

    // A logarithmic scale from 1 to 1000 with automatic values: even steps of the logarithm.
    ScaledAxis log(1.0, 1000.0, 3, true);
    desc.automaticValues = kZcTrue;
    desc.SelectContourAxis(&log.axis);
    ASSERT_EQ(desc.BuildLevelTables(), ZC_OK);
    // The scale spans three decades, so band k ends at 10 to the power 3 * k / 37 and the last one
    // at 1000. The end items still hold 5 and 6, so the range has to come from the axis. The
    // tolerance grows with k because the values do.
    for (int32_t k = 1; k <= 37; ++k)
        EXPECT_NEAR(desc.GetBandTable()[k - 1]->level, std::pow(10.0, 3.0 * k / 37), 1e-6 * k * k);
    EXPECT_NEAR(desc.GetBandTable()[36]->level, 1000.0, 1e-9);
}

TEST(SurfaceDesc, GradientLineColoursByLevelCount) {
    const ZcColor penA(0, 0, 0), penB(0, 0, 200);
    const ZcColor bandA(255, 0, 0), bandB(255, 255, 0);
    // The counts pick out the special cases: one level has a fixed fill and pen, two blend the
    // fill but keep the pen, and four blend both.
    for (int32_t count : {1, 2, 4}) {
        SCOPED_TRACE(count);
        ScaledAxis y(0.0, 100.0, 5);
        ZcSurfaceDesc desc;
        desc.SetDefaults(&y.axis);
        desc.automaticValues = 0;
        // A negative index empties the list, which removes the five levels that SetDefaults took
        // from the axis.
        EXPECT_EQ(desc.RemoveContourItem(-1), ZC_OK);
        desc.FirstEnd().pen.color = penA;
        desc.LastEnd().pen.color = penB;
        for (int32_t i = 0; i < count; ++i) Add(desc, 10.0 * (i + 1));
        ASSERT_EQ(desc.BuildLevelTables(), ZC_OK);
        const auto& lines = desc.GetLineTable();
        ASSERT_EQ(static_cast<int32_t>(lines.size()), count);
        for (int32_t j = 0; j < count; ++j) {
            // A single level would make the divisor count - 1 zero, so it takes the first end's
            // fill. With four levels, level 1 is a third of the way: green is 255 * 1 / 3 = 85.
            const ZcColor band = count < 2 ? bandA : ZcColor::Blend(bandA, bandB, j, count - 1);
            // The pen divides by count - 2, so it needs at least three levels; below that the
            // first end's pen colour is used.
            const ZcColor pen = count < 3 ? penA : ZcColor::Blend(penA, penB, j, count - 2);
            EXPECT_TRUE(Same(lines[j]->brush.fillColor, band)) << j;
            EXPECT_TRUE(Same(lines[j]->pen.color, pen)) << j;
        }
    }
}

TEST(SurfaceDesc, AutomaticColoursAndManualBands) {
    ScaledAxis y(0.0, 100.0, 5);
    ZcSurfaceDesc desc;
    desc.SetDefaults(&y.axis);
    EXPECT_EQ(desc.GetItemCount(), 5);
    const ZcSurfaceChart chart{&y.axis, nullptr};
    ASSERT_EQ(desc.SetContourOptions(&chart, ZcContourAutomatic, kZcTrue), ZC_OK);
    for (int32_t i = 0; i < 5; ++i) {
        ZcColor expected;
        // Automatic colours follow the default series palette, with level i coloured like series
        // i.
        ZcSeries::GetDefaultColor(i, expected);
        EXPECT_TRUE(Same(desc.GetContourItem(i)->brush.fillColor, expected));
        EXPECT_EQ(desc.GetContourItem(i)->pen.style, ZcPenSolidWide);
    }
    // Manual with automatic values becomes gradient; without, the band table is the line table.
    EXPECT_EQ(desc.SetContourOptions(&chart, ZcContourManual, kZcTrue), ZC_OK);
    EXPECT_EQ(desc.colorMode, ZcContourGradient);
    EXPECT_EQ(desc.SetContourOptions(&chart, ZcContourManual, 0), ZC_OK);
    ASSERT_EQ(desc.BuildLevelTables(), ZC_OK);
    ASSERT_EQ(desc.GetBandTable().size(), 5u);
    // The pointers are compared, not the contents: both tables refer to the same item, so a change
    // to it shows in bands and lines alike.
    EXPECT_EQ(desc.GetBandTable()[2], desc.GetLineTable()[2]);
    EXPECT_EQ(desc.RemoveContourItem(-1), ZC_OK);
    EXPECT_EQ(desc.BuildLevelTables(), ZC_E_CANCELLED);
    // The failed build must also have dropped the tables of the earlier one, so that no items of
    // removed levels remain in use.
    EXPECT_TRUE(desc.GetLineTable().empty());
}

TEST(SurfaceDesc, LevelsStayInValueOrder) {
    ZcSurfaceDesc desc;
    desc.colorMode = ZcContourManual;
    Add(desc, 10.0);
    Add(desc, 30.0);
    Add(desc, 20.0);
    ZcCLineItem* twin = Item(20.0);
    // Among 10, 20 and 30 the new 20 goes in at index 2, behind the 20 at index 1.
    EXPECT_EQ(desc.AddContourItem(twin), 2);  // after the equal level
    EXPECT_EQ(desc.GetContourItem(2), twin);
    twin->Release();
    // The answer is the index to go on with, here still 2, where 30 has moved up.
    EXPECT_EQ(desc.RemoveContourItem(2), 2);
    // Replacing the middle level of 10, 20, 30 by 35.
    int32_t index = 1;
    ZcCLineItem* replaced = Item(35.0);
    ASSERT_EQ(desc.SetContourItem(index, replaced), ZC_OK);
    replaced->Release();
    // The index is passed by reference and follows the item: 35 belongs behind 30, so it moves
    // from 1 to 2.
    EXPECT_EQ(index, 2);
    EXPECT_EQ(Levels(desc), (std::vector<double>{10, 30, 35}));
    // Reading the last level in the manual mode copies the previous pen.
    desc.GetContourItem(1)->pen.width = 99.0f;
    EXPECT_FLOAT_EQ(desc.GetContourItem(2)->pen.width, 99.0f);
    index = 3;
    // Three levels have the indexes 0 to 2, so 3 is refused. The item is still alive here through
    // the reference the list holds.
    EXPECT_EQ(desc.SetContourItem(index, replaced), ZC_E_RANGE);
    // Removing the last of three leaves 0 and 1, so the answer steps back to 1.
    EXPECT_EQ(desc.RemoveContourItem(2), 1);
    // An index past the end removes nothing and answers -1, whereas the negative index below
    // empties the list and answers 0.
    EXPECT_EQ(desc.RemoveContourItem(7), -1);
    EXPECT_EQ(desc.RemoveContourItem(-5), 0);
    EXPECT_EQ(desc.GetItemCount(), 0);
}

TEST(SurfaceDesc, LevelsAddedByHandAfterTheDefaultsBuildTheTables) {
    ZcSurfaceDesc desc;
    desc.SetDefaults(nullptr);  // the own axis has no painter yet: no tick gives a level
    EXPECT_EQ(desc.GetItemCount(), 0);
    desc.automaticValues = 0;
    desc.colorMode = ZcContourManual;
    // Added out of order on purpose, as AddContourItem has to sort them in.
    for (double level : {30.0, 10.0, 20.0}) Add(desc, level);
    ASSERT_EQ(desc.BuildLevelTables(), ZC_OK);
    EXPECT_EQ(Levels(desc), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(desc.GetLineTable().size(), 3u);
    // In this mode there is one band per level rather than the 37 of the gradient.
    EXPECT_EQ(desc.GetBandTable().size(), 3u);
}

TEST(SurfaceDesc, CopiedContouringSharesTheLevels) {
    ScaledAxis y(0.0, 100.0, 5);
    ZcSurfaceDesc plotDesc;
    plotDesc.SetDefaults(&y.axis);
    ZcSurfaceDesc* copy = static_cast<ZcSurfaceDesc*>(plotDesc.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetChosenAxis(), &y.axis);  // a plot axis is shared
    // The level list is copied by reference, so the change made through the copy appears in the
    // original.
    copy->GetContourItem(0)->level = 42.0;
    EXPECT_DOUBLE_EQ(plotDesc.GetContourItem(0)->level, 42.0);
    ZcSurfaceDesc own;
    own.SelectContourAxis(nullptr);
    ASSERT_EQ(copy->CopyContouring(own), ZC_OK);
    // The source's own axis is a member that ends with it, so the copy must point to its own
    // instead.
    EXPECT_EQ(copy->GetChosenAxis(), &copy->OwnAxis());
    copy->Release();
}

}  // namespace
