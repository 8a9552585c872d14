/*
 * Checks unit conversion, parsing and formatting against the names loaded from the resources. The
 * fixture runs Initialize before each test and resets the regional settings after it. Because the
 * names stay loaded for the whole run, later Initialize calls return early without loading the
 * regional settings again, so each test sets the metric flag it depends on.
 */
#include "framework/app/units.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/app/intl.h"
#include "framework/app/intl_testhooks.h"

namespace {
class Units : public ::testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, as its expectations need the
    // loaded names.
    void SetUp() override { ASSERT_EQ(ZcUnits::Initialize(), 0); }
    // Initialize also loads the regional settings: other tests start from their initial values.
    void TearDown() override { zc::testing::ResetIntl(); }
};
}  // namespace

TEST_F(Units, Conversions) {
    EXPECT_EQ(ZcUnits::ToTwips(1.0f, ZcLengthInch), 1440.0);
    EXPECT_EQ(ZcUnits::ToTwips(1.0f, ZcLengthMillimetre), double(56.692913f));
    // Code 6 lies past ZcLengthDefault, so it is neither resolved nor found in the table and gives
    // 0.0.
    EXPECT_EQ(ZcUnits::ToTwips(1.0f, 6), 0.0);
    // Exact equality holds because the expectation repeats the double product of the
    // single-precision factor that Scale computes.
    EXPECT_EQ(ZcUnits::FromDegrees(90.0f, ZcAngleGrad), 90.0 * double(1.1111112f));
    ZcIntl::Metric = 0;
    EXPECT_EQ(ZcUnits::ToTwips(1.0f, ZcLengthDefault), 1440.0);
    ZcIntl::Metric = 1;
    EXPECT_EQ(ZcUnits::ToTwips(1.0f, ZcLengthDefault), double(566.92914f));
    EXPECT_EQ(ZcUnits::DefaultLengthDecimals(ZcLengthDefault), 2);
    EXPECT_EQ(ZcUnits::DefaultAngleDecimals(ZcAngleRadian), 4);
}

TEST_F(Units, ParseTexts) {
    ZcIntl::Metric = 0;
    // The failing rows expect 7.0, the value v is preset to, which shows that an unknown unit name
    // leaves the output alone. "1" in the default unit gives 1440 twips because the metric flag is
    // 0.
    struct Case {
        bool angle;
        const char* text;
        int32_t textUnit, target, decimals;
        int32_t status;
        float value;
    } cases[] = {
        {false, "2 cm", ZcLengthTwip, ZcLengthInch, -1, 0, 0.79f},
        {false, "1 in", ZcLengthPoint, ZcLengthTwip, -1, 0, 1440.0f},
        {false, "1\"", ZcLengthTwip, ZcLengthTwip, -1, 0, 1440.0f},
        {false, "  12  ", ZcLengthPoint, ZcLengthTwip, -1, 0, 240.0f},
        {false, "10 PT", ZcLengthTwip, ZcLengthTwip, -1, 0, 200.0f},
        {false, "3 mm", ZcLengthTwip, ZcLengthMillimetre, -1, 0, 3.0f},
        {false, "-2 cm", ZcLengthTwip, ZcLengthCentimetre, -1, 0, -2.0f},
        {false, "1", ZcLengthDefault, ZcLengthTwip, -1, 0, 1440.0f},
        {false, "3 furlongs", ZcLengthTwip, ZcLengthTwip, -1, 1101, 7.0f},
        {true, "1.5 rad", ZcAngleDegree, ZcAngleDegree, -1, 0, 85.94f},
        {true, "1.5 r", ZcAngleDegree, ZcAngleGrad, -1, 0, 95.49f},
        {true, "90", ZcAngleDegree, ZcAngleRadian, -1, 0, 1.5708f},
        {true, "100 gr", ZcAngleDegree, ZcAngleDegree, 0, 0, 90.0f},
        {true, "5 km", ZcAngleDegree, ZcAngleDegree, -1, 1101, 7.0f},
    };
    for (const auto& c : cases) {
        float v = 7.0f;
        const int32_t s = c.angle ? ZcUnits::ParseAngle(c.text, &v, c.textUnit, c.target, c.decimals)
                                  : ZcUnits::ParseLength(c.text, &v, c.textUnit, c.target, c.decimals);
        EXPECT_EQ(s, c.status) << c.text;
        EXPECT_FLOAT_EQ(v, c.value) << c.text;
    }
    int32_t unit = -1;
    EXPECT_EQ(ZcUnits::ParseLengthUnit("inches", &unit), 0);
    EXPECT_EQ(unit, ZcLengthInch);
    // "m" fits millimetres, which are tried before centimetres.
    EXPECT_EQ(ZcUnits::ParseLengthUnit("m", &unit), 0);
    EXPECT_EQ(unit, ZcLengthMillimetre);
}

TEST_F(Units, FormatTexts) {
    ZcIntl::Metric = 1;
    // Target code 9 shows the fallbacks together: the conversion gives 0.0, the decimals are 0 and
    // the suffix is that of twips, hence "0twips".
    struct Case {
        bool angle;
        float value;
        int32_t target, decimals, valueUnit, truncate;
        const char* text;
    } cases[] = {
        {false, 2.5f, ZcLengthInch, -1, ZcLengthInch, 0, "2.50\""},
        {false, 1440.0f, ZcLengthDefault, -1, ZcLengthTwip, 0, "2.54cm"},
        {false, 1.239f, ZcLengthCentimetre, -1, ZcLengthCentimetre, -1, "1.23cm"},
        {false, 1.239f, ZcLengthCentimetre, -1, ZcLengthCentimetre, 0, "1.24cm"},
        {false, 30.0f, 9, -1, ZcLengthTwip, 0, "0twips"},
        {false, 12.0f, ZcLengthPoint, -1, ZcLengthPoint, 0, "12pt"},
        {true, 90.0f, ZcAngleRadian, -1, ZcAngleDegree, 0, "1.5708 r"},
        {true, 45.0f, ZcAngleDegree, 0, ZcAngleDegree, 0, "45 d"},
    };
    char buf[32];
    for (const auto& c : cases) {
        if (c.angle)
            ZcUnits::FormatAngle(c.value, buf, sizeof buf, c.target, c.decimals, c.valueUnit, c.truncate);
        else
            ZcUnits::FormatLength(c.value, buf, sizeof buf, c.target, c.decimals, c.valueUnit, c.truncate);
        EXPECT_STREQ(buf, c.text) << c.value;
    }
    // Set after the table, whose expected texts use a point. Parsing and printing both follow this
    // one separator, and TearDown puts it back.
    ZcIntl::DecimalSep = ',';
    float v = 0;
    EXPECT_EQ(ZcUnits::ParseLength("2,5 in", &v, ZcLengthTwip, ZcLengthInch, -1), 0);
    EXPECT_FLOAT_EQ(v, 2.5f);
    ZcUnits::FormatLength(v, buf, sizeof buf, ZcLengthInch, -1, ZcLengthInch, 0);
    EXPECT_STREQ(buf, "2,50\"");
    // Size 3 leaves room for two characters and the closing zero.
    ZcUnits::FormatLength(v, buf, 3, ZcLengthInch, -1, ZcLengthInch, 0);
    EXPECT_STREQ(buf, "2,");  // cut to the buffer
}
