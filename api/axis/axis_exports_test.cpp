/*
 * Drives the axis exports through a chart handle and checks each result twice where it can: by
 * reading it back through the API and by looking at the axis in the model. Most tests store
 * out-of-range values and expect clamped ones, or pass bad input and expect the old state to
 * survive. Two go further: one draws the chart and reads the label texts out of the metafile, the
 * other saves and reloads it as a blob. Steps inside a test build on each other, since they share
 * the fixture's chart, so their order matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "api/instances/testing/chart_fixture.h"
#include "graphics/pictures/pict_wmf.h"
#include "model/axis/axis.h"
#include "model/axis/axis_painter.h"
#include "model/chart/chart_plot.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class AxisExportTest : public charttest::ChartFixture {
  protected:
    // Reaches the model behind the handle. The pointer is dereferenced untested, so the id must be
    // one the plot has.
    ZcAxis& Axis(int32_t id) { return *chart->GetPlot()->GetAxis(id); }
};

TEST_F(AxisExportTest, ValueScaleIsClampedStoredFixedAndRefusesLimitsThatAreNotNumbers) {
    // Automatic 0 asks for a fixed scale. The counts lie outside the range on purpose: 0 must come
    // back as 1 and 9000 as 4000.
    ASSERT_EQ(ZcChSetAxisValueScale(h, ZcAxisY, 0, 0, 0.0, 50.0, 0, 9000), ZC_OK);
    int32_t automatic = -5, major = 0, minor = 0;
    double minimum = -1, maximum = -1;
    ASSERT_EQ(ZcChGetAxisValueScale(h, ZcAxisY, 0, &automatic, &minimum, &maximum, &major, &minor), ZC_OK);
    EXPECT_EQ(automatic, 0);
    EXPECT_EQ(minimum, 0.0);
    EXPECT_EQ(maximum, 50.0);
    EXPECT_EQ(major, 1);
    EXPECT_EQ(minor, 4000);
    // A fixed scale drops the painter so that the next layout takes the values.
    EXPECT_EQ(Axis(ZcAxisY).GetPainter(), nullptr);

    // The refused calls pass automatic 1 while 0 is stored, so a flag written before the check
    // would show up below. The bad value is the minimum in one call and the maximum in the other,
    // which covers both halves of the test.
    for (double bad : {kNaN, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(ZcChSetAxisValueScale(h, ZcAxisY, 0, 1, bad, 10.0, 5, 5), ZC_E_RANGE);
        EXPECT_EQ(ZcChSetAxisDateScale(h, ZcAxisY, 0, 1, 0.0, bad, 0, 1, 0, 1, 0), ZC_E_RANGE);
    }
    // Nothing of a refused call is stored, the automatic flag included.
    ASSERT_EQ(ZcChGetAxisValueScale(h, ZcAxisY, 0, &automatic, &minimum, &maximum, &major, &minor), ZC_OK);
    EXPECT_EQ(automatic, 0);
    EXPECT_EQ(maximum, 50.0);

    // 7 must come back as 1, and the null outputs show that each value can be skipped.
    ASSERT_EQ(ZcChSetAxisValueScale(h, ZcAxisY, 0, 7, 1.0, 2.0, 3, 4), ZC_OK);
    ASSERT_EQ(ZcChGetAxisValueScale(h, ZcAxisY, 0, &automatic, nullptr, nullptr, nullptr, nullptr), ZC_OK);
    EXPECT_EQ(automatic, 1);
}

TEST_F(AxisExportTest, CategoryAndDateScalesClampTheirCounts) {
    // Counts below 1 are raised to 1 and the call still succeeds.
    ASSERT_EQ(ZcChSetAxisCategoryScale(h, ZcAxisX, 0, 0, -3, 0, 1), ZC_OK);
    int32_t automatic = -1, first = 0, second = 0, onTick = 0;
    ASSERT_EQ(ZcChGetAxisCategoryScale(h, ZcAxisX, 0, &automatic, &first, &second, &onTick), ZC_OK);
    EXPECT_EQ(automatic, 0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(onTick, 1);

    // The major count 0 is raised to 1 and the minor count 999 lowered to 250. The weekend flag -1
    // is expected back unchanged, not turned into 1.
    ASSERT_EQ(ZcChSetAxisDateScale(h, ZcAxisX, 0, 1, 10.0, 20.0, 3, 0, 2, 999, -1), ZC_OK);
    int32_t majorUnit = 0, majorCount = 0, minorUnit = 0, minorCount = 0, skip = 0;
    double minimum = 0, maximum = 0;
    ASSERT_EQ(ZcChGetAxisDateScale(h, ZcAxisX, 0, &automatic, &minimum, &maximum, &majorUnit, &majorCount,
                                   &minorUnit, &minorCount, &skip),
              ZC_OK);
    EXPECT_EQ(automatic, 1);
    EXPECT_EQ(minimum, 10.0);
    EXPECT_EQ(maximum, 20.0);
    EXPECT_EQ(majorUnit, 3);
    EXPECT_EQ(majorCount, 1);
    EXPECT_EQ(minorUnit, 2);
    EXPECT_EQ(minorCount, 250);
    EXPECT_EQ(skip, -1);
}

TEST_F(AxisExportTest, TypeReportsTheDrawnScaleKindAndClampsTheBase) {
    // The outputs start with values that differ from the expected ones, so an output that is never
    // written fails the comparison.
    int32_t hidden = 5, kind = -1, base = 0, basis = -1;
    ASSERT_EQ(ZcChGetAxisType(h, ZcAxisX, 0, &hidden, &kind, &base, &basis), ZC_OK);
    EXPECT_EQ(kind, 3);  // the bar chart's X axis is a category axis
    ASSERT_EQ(ZcChGetAxisType(h, ZcAxisY, 0, &hidden, &kind, &base, &basis), ZC_OK);
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(base, 10);
    EXPECT_EQ(basis, 4);

    struct Case {
        int32_t scaleType, base, basis;
        int32_t kind, storedBase, storedBasis;
    };
    // The rows run in order on one axis. The third passes a type the plot does not know and
    // expects kind 2, which holds only because the second row has just set the percent scale.
    const Case cases[] = {
        {1, 1, 2, 1, 2, 2},       // logarithmic, base clamped up
        {2, 1000, 9, 2, 100, 5},  // percent, base clamped down, basis to 5
        {7, 16, 0, 2, 16, 0},     // an unknown type keeps the percent scale
        {0, 10, 4, 0, 10, 4},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(ZcChSetAxisType(h, ZcAxisY, 0, 0, c.scaleType, c.base, c.basis), ZC_OK);
        ASSERT_EQ(ZcChGetAxisType(h, ZcAxisY, 0, &hidden, &kind, &base, &basis), ZC_OK);
        EXPECT_EQ(kind, c.kind) << c.scaleType;
        EXPECT_EQ(base, c.storedBase) << c.scaleType;
        EXPECT_EQ(basis, c.storedBasis) << c.scaleType;
        EXPECT_EQ(hidden, 0);
    }
}

TEST_F(AxisExportTest, CrossingsAreOneBasedOnCategoryPartnersAndRefuseValuesThatAreNotNumbers) {
    // The Y axis crosses the category X axis, so the second category, 2.0 at the API, is held as
    // 1.0 and reported as 2.0 again.
    ASSERT_EQ(ZcChSetAxisIntersection(h, ZcAxisY, 0, 0, 2.0, 0), ZC_OK);
    EXPECT_EQ(Axis(ZcAxisY).GetCrossingValue(), 1.0);
    int32_t automatic = -1, edge = -1;
    double value = 0;
    ASSERT_EQ(ZcChGetAxisIntersection(h, ZcAxisY, 0, &automatic, &value, &edge), ZC_OK);
    EXPECT_EQ(automatic, 0);
    EXPECT_EQ(value, 2.0);
    EXPECT_EQ(edge, 0);

    // The edge 5 comes with a refused value, so the edge must still be the 0 stored above.
    EXPECT_EQ(ZcChSetAxisIntersection(h, ZcAxisY, 0, 0, kNaN, 5), ZC_E_RANGE);
    EXPECT_EQ(Axis(ZcAxisY).GetCrossingEdge(), 0);
    int32_t partner = -1, partnerIndex = -1;
    ASSERT_EQ(ZcChGetIntersectAxisId(h, ZcAxisY, 0, &partner, &partnerIndex), ZC_OK);
    EXPECT_EQ(partner, ZcAxisX);
    EXPECT_EQ(partnerIndex, 0);
    // Taking the partner away in the model is how the not-found answer is reached. It also removes
    // the category shift from Y for the rest of the test.
    Axis(ZcAxisY).SetCrossingAxis(nullptr);
    EXPECT_EQ(ZcChGetIntersectAxisId(h, ZcAxisY, 0, &partner, &partnerIndex), ZC_E_NOTFOUND);

    // The XYZ crossings are stored as given and keep the fixed flags.
    EXPECT_EQ(Axis(ZcAxisX).SetCrossing(1, 0.0), ZC_OK);
    ASSERT_EQ(ZcChSetXYZAxisIntersection(h, 4.0, 5.0, 6.0), ZC_OK);
    double x = 0, y = 0, z = 0;
    ASSERT_EQ(ZcChGetXYZAxisIntersection(h, &x, &y, &z), ZC_OK);
    EXPECT_EQ(x, 4.0);
    EXPECT_EQ(y, 5.0);
    EXPECT_EQ(z, 6.0);
    EXPECT_EQ(Axis(ZcAxisX).GetCrossingFixed(), 0);
    EXPECT_EQ(Axis(ZcAxisY).GetCrossingFixed(), 1);
    // Only Y is bad, yet X must keep 4.0 and not take 1.0, which shows that all three are checked
    // before any is stored.
    EXPECT_EQ(ZcChSetXYZAxisIntersection(h, 1.0, kNaN, 1.0), ZC_E_RANGE);
    EXPECT_EQ(Axis(ZcAxisX).GetCrossingValue(), 4.0);
}

TEST_F(AxisExportTest, TicksPensAndGridsClampAndRoundTrip) {
    struct Case {
        float points, twips;
    };
    // At 20 twips to the point, 0.01 gives 0.2 and is raised to 1, 100 gives 2000 and is cut to
    // 1440, and 6 gives 120. NaN falls to the lower bound.
    for (const Case& c : {Case{0.01f, 1.0f}, Case{100.0f, 1440.0f}, Case{6.0f, 120.0f}, Case{NAN, 1.0f}}) {
        ASSERT_EQ(ZcChSetAxisTicks(h, ZcAxisX, 0, c.points, 2), ZC_OK);
        EXPECT_EQ(Axis(ZcAxisX).GetTickLength(), c.twips) << c.points;
    }
    float length = 0;
    int32_t style = 0;
    ASSERT_EQ(ZcChGetAxisTicks(h, ZcAxisX, 0, &length, &style), ZC_OK);
    // The last case, NaN, left 1 twip behind, which is 0.05 points. Reordering the cases would
    // change this value.
    EXPECT_FLOAT_EQ(length, 0.05f);
    EXPECT_EQ(style, 2);

    ZcChPen pen{};
    // Each pen is read first and then changed in one colour, so the record sent back has valid
    // values in its other fields.
    ASSERT_EQ(ZcChGetAxisPen(h, ZcAxisY, 0, &pen), ZC_OK);
    pen.color.red = 200;
    ASSERT_EQ(ZcChSetAxisPen(h, ZcAxisY, 0, &pen), ZC_OK);
    ZcChPen major{}, minor{};
    ASSERT_EQ(ZcChGetAxisGrid(h, ZcAxisY, 0, &major, &minor), ZC_OK);
    major.color.green = 100;
    minor.color.blue = 50;
    // A missing minor pen refuses the whole call, although the getter accepts one, as the call on
    // Y2 below shows.
    EXPECT_EQ(ZcChSetAxisGrid(h, ZcAxisY, 0, &major, nullptr), ZC_E_RANGE);
    ASSERT_EQ(ZcChSetAxisGrid(h, ZcAxisY, 0, &major, &minor), ZC_OK);
    EXPECT_EQ(Axis(ZcAxisY).GetAxisPen().color.red, 200);
    EXPECT_EQ(Axis(ZcAxisY).GetMajorGridPen().color.green, 100);
    EXPECT_EQ(Axis(ZcAxisY).GetMinorGridPen().color.blue, 50);
    EXPECT_EQ(ZcChSetAxisPen(h, ZcAxisY, 0, nullptr), ZC_E_RANGE);

    // The grid of an axis mirroring another's scale is read from that axis.
    Axis(ZcAxisY2).SetSharedScaleAxis(&Axis(ZcAxisY));
    ZcChPen mirrored{};
    ASSERT_EQ(ZcChGetAxisGrid(h, ZcAxisY2, 0, &mirrored, nullptr), ZC_OK);
    // The unary plus makes a copy of the value, so EXPECT_EQ binds its reference to a temporary
    // and not to the record's own field.
    EXPECT_EQ(+mirrored.color.green, 100);
}

TEST_F(AxisExportTest, BadHandlesAndAxisIdsAnswerTheirCodes) {
    ZcChPen pen{};
    // Ids just past either end of the range are tried against a good handle, and then good ids
    // against a handle that has no chart. The codes must tell the two apart.
    EXPECT_EQ(ZcChGetAxisPen(h, 5, 0, &pen), ZC_E_NOAXIS);
    EXPECT_EQ(ZcChGetAxisPen(h, -1, 0, &pen), ZC_E_NOAXIS);
    EXPECT_EQ(ZcChGetAxisPen(h + 1, 0, 0, &pen), ZC_E_NOCHART);
    EXPECT_EQ(ZcChSetAxisTicks(h + 1, 0, 0, 1.0f, 1), ZC_E_NOCHART);
    // The outputs are null as well, so this also shows that the missing chart is reported ahead of
    // them.
    EXPECT_EQ(ZcChGetXYZAxisIntersection(h + 1, nullptr, nullptr, nullptr), ZC_E_NOCHART);
    char text[8];
    // A buffer of size 0 has no room even for the terminator and is refused as a range error, not
    // as truncation.
    EXPECT_EQ(ZcChGetAxisTitle(h, 0, 0, text, 0), ZC_E_RANGE);
}

TEST_F(AxisExportTest, LabelLevelsBeyondThePaintersHaveNoBlock) {
    int32_t levels = 0;
    ASSERT_EQ(ZcChGetAxisLabelLevelCount(h, ZcAxisY, 0, &levels), ZC_OK);
    EXPECT_EQ(levels, 1);
    ZcChFont font{};
    // With one level present these are 0, 2 and -3: below the first, just past the last, and
    // negative.
    for (int32_t level : {0, levels + 1, -3}) {
        EXPECT_EQ(ZcChGetAxisLabelFont(h, ZcAxisY, 0, level, &font), ZC_E_NOMEMORY) << level;
        EXPECT_EQ(ZcChSetAxisLabelFormatString(h, ZcAxisY, 0, level, "0.0"), ZC_E_NOMEMORY) << level;
    }
    ASSERT_EQ(ZcChGetAxisLabelFont(h, ZcAxisY, 0, 1, &font), ZC_OK);
    // The level exists this time, so the answer concerns the missing record and differs from the
    // code for a missing level.
    EXPECT_EQ(ZcChGetAxisLabelFont(h, ZcAxisY, 0, 1, nullptr), ZC_E_RANGE);
    font.size = 20.0f;
    ASSERT_EQ(ZcChSetAxisLabelFont(h, ZcAxisY, 0, 1, &font), ZC_OK);
    ZcChFont back{};
    ASSERT_EQ(ZcChGetAxisLabelFont(h, ZcAxisY, 0, 1, &back), ZC_OK);
    EXPECT_EQ(+back.size, 20.0f);

    ASSERT_EQ(ZcChSetAxisLabelFormatString(h, ZcAxisY, 0, 1, "0.00"), ZC_OK);
    char code[16] = "x";
    ASSERT_EQ(ZcChGetAxisLabelFormatString(h, ZcAxisY, 0, 1, code, sizeof code), ZC_OK);
    EXPECT_STREQ(code, "0.00");
    // The four characters and their terminator need 5 bytes, so 3 must be reported as truncated.
    EXPECT_EQ(ZcChGetAxisLabelFormatString(h, ZcAxisY, 0, 1, code, 3), ZC_E_TRUNCATED);

    ZcChBackdrop backdrop{};
    ASSERT_EQ(ZcChGetAxisLabelBackdrop(h, ZcAxisY, 0, 1, &backdrop), ZC_OK);
    backdrop.frame.style = 2;
    ASSERT_EQ(ZcChSetAxisLabelBackdrop(h, ZcAxisY, 0, 1, &backdrop), ZC_OK);
    ZcChBackdrop read{};
    ASSERT_EQ(ZcChGetAxisLabelBackdrop(h, ZcAxisY, 0, 1, &read), ZC_OK);
    EXPECT_EQ(+read.frame.style, 2);
}

TEST_F(AxisExportTest, LabelLayoutAppliesOnlyWithoutAutomaticLayout) {
    ZcChTextLayout layout{};
    int32_t autoLayout = -1, text3D = -1;
    ASSERT_EQ(ZcChGetAxisLabelTextLayout(h, ZcAxisY, 0, 1, &autoLayout, &text3D, &layout), ZC_OK);
    ZcChTextLayout changed = layout;
    // Picks an orientation that is certain to differ from the current one; otherwise the check
    // that it was ignored could pass by accident.
    changed.orientation = layout.orientation == 1 ? 2 : 1;
    // With automatic layout on, the new orientation must be ignored while the 3D flag is still
    // stored.
    ASSERT_EQ(ZcChSetAxisLabelTextLayout(h, ZcAxisY, 0, 1, -1, 1, &changed), ZC_OK);
    ZcChTextLayout read{};
    ASSERT_EQ(ZcChGetAxisLabelTextLayout(h, ZcAxisY, 0, 1, &autoLayout, &text3D, &read), ZC_OK);
    EXPECT_EQ(autoLayout, -1);
    EXPECT_EQ(text3D, 1);
    EXPECT_EQ(read.orientation, layout.orientation);
    // The same record is sent again with automatic layout off, and now it must take effect.
    ASSERT_EQ(ZcChSetAxisLabelTextLayout(h, ZcAxisY, 0, 1, 0, 0, &changed), ZC_OK);
    ASSERT_EQ(ZcChGetAxisLabelTextLayout(h, ZcAxisY, 0, 1, &autoLayout, &text3D, &read), ZC_OK);
    EXPECT_EQ(read.orientation, changed.orientation);
    EXPECT_EQ(text3D, 0);
}

TEST_F(AxisExportTest, TitleTextVisibilityFontAndBackdrop) {
    char text[32] = "x";
    ASSERT_EQ(ZcChGetAxisTitle(h, ZcAxisX, 0, text, sizeof text), ZC_OK);
    EXPECT_STREQ(text, "");
    ASSERT_EQ(ZcChSetAxisTitle(h, ZcAxisX, 0, "Months"), ZC_OK);
    ASSERT_EQ(ZcChGetAxisTitle(h, ZcAxisX, 0, text, sizeof text), ZC_OK);
    EXPECT_STREQ(text, "Months");

    // The title is hidden at first even though text has just been set, so setting the text does
    // not show it.
    int32_t visible = 5;
    ASSERT_EQ(ZcChGetAxisTitleVisible(h, ZcAxisX, 0, &visible), ZC_OK);
    EXPECT_EQ(visible, 0);
    ASSERT_EQ(ZcChSetAxisTitleVisible(h, ZcAxisX, 0, 3), ZC_OK);
    ASSERT_EQ(ZcChGetAxisTitleVisible(h, ZcAxisX, 0, &visible), ZC_OK);
    // The 3 passed in comes back as -1, the API's one true value.
    EXPECT_EQ(visible, -1);

    ZcChFont font{};
    ASSERT_EQ(ZcChGetAxisTitleFont(h, ZcAxisX, 0, &font), ZC_OK);
    font.size = 18.0f;
    ASSERT_EQ(ZcChSetAxisTitleFont(h, ZcAxisX, 0, &font), ZC_OK);
    EXPECT_EQ(ZcChSetAxisTitleFont(h, ZcAxisX, 0, nullptr), ZC_E_RANGE);
    ZcChFont back{};
    ASSERT_EQ(ZcChGetAxisTitleFont(h, ZcAxisX, 0, &back), ZC_OK);
    EXPECT_EQ(+back.size, 18.0f);

    ZcChBackdrop backdrop{};
    ASSERT_EQ(ZcChGetAxisTitleBackdrop(h, ZcAxisX, 0, &backdrop), ZC_OK);
    backdrop.frame.style = 3;
    ASSERT_EQ(ZcChSetAxisTitleBackdrop(h, ZcAxisX, 0, &backdrop), ZC_OK);
    ZcChBackdrop read{};
    ASSERT_EQ(ZcChGetAxisTitleBackdrop(h, ZcAxisX, 0, &read), ZC_OK);
    EXPECT_EQ(+read.frame.style, 3);

    char name[64] = "";
    ASSERT_EQ(ZcChGetAxisTypeName(h, ZcAxisY, 0, name, sizeof name), ZC_OK);
    // Only the letter Y is looked for, which leaves the rest of the wording free to change.
    EXPECT_NE(std::strchr(name, 'Y'), nullptr) << name;
}

// The strings of the text records of a metafile picture of the chart, in drawing order.
std::vector<std::string> DrawnTexts(ZcChart& chart) {
    std::vector<std::string> texts;
    ZcPict* picture = nullptr;
    // A failed drawing gives an empty list, so the caller's comparison of labels fails instead of
    // this helper.
    if (chart.RenderPicture(&picture, 2, 0) != ZC_OK) return texts;
    HGLOBAL bits = nullptr;
    // The cast is unchecked: the arguments passed to RenderPicture above must go on producing a
    // ZcPictWMF.
    if (static_cast<ZcPictWMF*>(picture)->GetBits(bits) == ZC_OK) {
        const auto* p = static_cast<const uint8_t*>(GlobalLock(bits));
        const std::size_t size = GlobalSize(bits);
        // Reads a 16-bit word at a byte offset, and gives 0 past the end of the data. memcpy
        // avoids assuming that the offset is aligned.
        auto word = [&](std::size_t at) {
            uint16_t w = 0;
            if (at + 2 <= size) std::memcpy(&w, p + at, 2);
            return w;
        };
        // The second word of a metafile header is the header's own size in 16-bit words, so
        // doubling it gives the byte offset of the first record. The condition keeps a whole
        // 6-byte record header within the data.
        for (std::size_t at = 2u * word(2); at + 6 <= size;) {
            uint32_t words = 0;
            std::memcpy(&words, p + at, 4);
            const uint16_t func = word(at + 4);
            // Function 0 is the record that ends a metafile. A record's size includes its own
            // 3-word header, so anything smaller is damaged, and a size of 0 would keep the loop
            // on the same spot for ever.
            if (func == 0 || words < 3) break;
            // Text out: the count, then the bytes; extended text out: y, x, count, options, the rectangle
            // when clipped or opaque, then the bytes.
            std::size_t text = 0, count = 0;
            if (func == 0x0521) {
                count = word(at + 6);
                text = at + 8;
            } else if (func == 0x0A32) {
                count = word(at + 10);
                // The text starts 14 bytes into the record, or 22 when the options announce a
                // rectangle, which takes four 16-bit values.
                text = at + 14 + ((word(at + 12) & 0x0006) ? 8 : 0);
            }
            // A text offset of 0 marks a record that is not text. The second condition drops a
            // string that would run past the data.
            if (text && text + count <= size)
                texts.emplace_back(reinterpret_cast<const char*>(p + text), count);
            // Record sizes count 16-bit words, hence the doubling; records of other kinds are
            // stepped over in the same way.
            at += 2u * words;
        }
        // The memory must be unlocked before it is freed, and the helper frees it because the
        // handle from GetBits is the caller's.
        GlobalUnlock(bits);
        GlobalFree(bits);
    }
    picture->Release();
    return texts;
}

TEST_F(AxisExportTest, ADrawnLogarithmicAxisIsLabelledInPowersOfItsBaseAndPublishesItsScale) {
    struct Case {
        int32_t base;
        double least, most;
        std::vector<std::string> labels;
        double maximum;
        int32_t major, minor;
    };
    // For base 10, data from 3 to just under 450 needs the powers 1 to 1000, which makes 3 major
    // steps. For base 2, data from 1 to just under 7.5 needs 1 to 8, again 3 steps. The expected
    // minor count equals the base.
    const Case cases[] = {
        {10, 3.0, 450.0, {"1", "10", "100", "1000"}, 1000.0, 3, 10},
        {2, 1.0, 7.5, {"1", "2", "4", "8"}, 8.0, 3, 2},
    };
    int32_t rows = 0, columns = 0;
    ASSERT_EQ(ZcChGetRowCount(h, &rows), ZC_OK);
    ASSERT_EQ(ZcChGetColumnCount(h, &columns), ZC_OK);
    for (const Case& k : cases) {
        // The first cell gets the least value and the rest lie slightly under the greatest. The
        // largest is at row 1, column 2: 450 - 0.03 = 449.97.
        for (int32_t r = 1; r <= rows; ++r)
            for (int32_t c = 1; c <= columns; ++c)
                ASSERT_EQ(ZcChSetData(h, r, c, r == 1 && c == 1 ? k.least : k.most - 0.01 * (r + c), 0),
                          ZC_OK);
        ASSERT_EQ(ZcChSetAxisType(h, ZcAxisY, 0, 0, 1, k.base, 4), ZC_OK);
        // The value labels come first; the category labels "R1".. follow.
        std::vector<std::string> values;
        for (const std::string& t : DrawnTexts(*chart))
            if (!t.empty() && t[0] != 'R') values.push_back(t);
        EXPECT_EQ(values, k.labels) << k.base;
        int32_t automatic = 0, major = 0, minor = 0;
        double minimum = 0, maximum = 0;
        // No limits were set through the API, so the values read here are those that drawing
        // stored on the axis, and the scale must still be automatic.
        ASSERT_EQ(ZcChGetAxisValueScale(h, ZcAxisY, 0, &automatic, &minimum, &maximum, &major, &minor),
                  ZC_OK);
        EXPECT_EQ(automatic, 1);
        EXPECT_DOUBLE_EQ(minimum, 1.0) << k.base;
        EXPECT_DOUBLE_EQ(maximum, k.maximum) << k.base;
        EXPECT_EQ(major, k.major) << k.base;
        EXPECT_EQ(minor, k.minor) << k.base;
    }
}

TEST_F(AxisExportTest, AxisSettingsComeBackThroughAChartBlob) {
    // Every value differs from what the reloaded chart could show by default in the checks above,
    // such as base 4 against 10 and basis 2 against 4.
    ASSERT_EQ(ZcChSetAxisValueScale(h, ZcAxisY, 0, 0, -5.0, 25.0, 6, 2), ZC_OK);
    ASSERT_EQ(ZcChSetAxisType(h, ZcAxisY, 0, 0, 1, 4, 2), ZC_OK);
    ASSERT_EQ(ZcChSetAxisTicks(h, ZcAxisY, 0, 3.0f, 3), ZC_OK);
    ASSERT_EQ(ZcChSetAxisTitle(h, ZcAxisY, 0, "Sales"), ZC_OK);
    // From here on the reads go to the reloaded chart; using h would only check the original
    // settings.
    const ZcChHandle other = ReloadedThroughBlob();
    ASSERT_NE(other, 0u);

    int32_t automatic = -1, major = 0, minor = 0, hidden = 0, kind = 0, base = 0, basis = 0, style = 0;
    double minimum = 0, maximum = 0;
    float length = 0;
    ASSERT_EQ(ZcChGetAxisValueScale(other, ZcAxisY, 0, &automatic, &minimum, &maximum, &major, &minor),
              ZC_OK);
    EXPECT_EQ(automatic, 0);
    EXPECT_EQ(minimum, -5.0);
    EXPECT_EQ(maximum, 25.0);
    EXPECT_EQ(major, 6);
    EXPECT_EQ(minor, 2);
    ASSERT_EQ(ZcChGetAxisType(other, ZcAxisY, 0, &hidden, &kind, &base, &basis), ZC_OK);
    EXPECT_EQ(base, 4);
    // The kind is read from a painter, so 1 shows that the reloaded axis has one and that it is
    // logarithmic.
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(basis, 2);  // the painter installed on load does not put its default basis in
    ASSERT_EQ(ZcChGetAxisTicks(other, ZcAxisY, 0, &length, &style), ZC_OK);
    // 3 points are 60 twips, a whole number, so the length can be compared exactly.
    EXPECT_EQ(length, 3.0f);
    EXPECT_EQ(style, 3);
    char text[16] = "";
    ASSERT_EQ(ZcChGetAxisTitle(other, ZcAxisY, 0, text, sizeof text), ZC_OK);
    EXPECT_STREQ(text, "Sales");
}

}  // namespace
