#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "framework/format/date_time.h"
#include "framework/format/format_group.h"
#include "framework/format/testing/format_tables.h"
#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "zcchart/zc_status.h"

namespace {

class FormatRender : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ZcLoadFormatTablesForTest(); }

    // The code compiled into a group, then the number rendered through it.
    static std::string Render(const char* code, double number, int32_t* status = nullptr) {
        ZcFormatGroup group;
        int32_t position = 0;
        EXPECT_EQ(group.SetCode(code, &position), ZC_OK) << code;
        ZcDouble value(number);
        std::string out = "junk";
        const int32_t s = group.Format(&value, out, nullptr, nullptr, nullptr);
        if (status) *status = s;
        return out;
    }
};

struct RenderCase {
    const char* code;
    double value;
    const char* expected;
};

TEST_F(FormatRender, NumbersThroughCodes) {
    const RenderCase cases[] = {
        {"#,##0.00", 1234.5, "1,234.50"},
        {"#,##0.00", -1234.5, "-1,234.50"},
        {"#,##0.00", 0.004, "0.00"},
        {"#,##0.00", -0.001, "-0.00"},  // a negative that rounds to zero keeps its sign
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00;(#,##0.00)", -1234.5, "(1,234.50)"},
        {"0,000", 5, "0005"},
        {"0,000", 12345, "12,345"},
        {"#", 0, ""},
        {"0%", 0.256, "26%"},
        {"0.0%", 0.256, "25.6%"},
        {"0.00E+00", 12345, "1.23E+04"},
        {"0.00E+00", 0.00012345, "1.23E-04"},
        {"0.00E-00", 12345, "1.23E04"},
        {"0.00E+00", 0, "0.00E+00"},
        {"##0.0E+0", 12346, "123.5E+2"},
        {"# ?/?", 0.5, " 1/2"},
        {"# ?/?", 2.75, "2 4/5"},
        {"# ?/?", 0.3, " 2/7"},
        {"# ?/?", 0.001, "0    "},
        {"# ?/?", -2.75, "-2 4/5"},
        {"# ?\?/?\?", 1.25, "1  1/4 "},  // "# ??/??", escaped against trigraphs
        {"?/?", 1.5, "3/2"},
        {"?/?", 0, "0/1"},
        {"General", 1234.5, "1234.5"},
        {"General", 0.1, "0.1"},
        {"General", 1E-7, "0.0000001"},
        {"General", 1E20, "100000000000000000000"},
        {"General", -2, "-2"},
        {"General", 0, "0"},
        {"\"Total \"0", 7, "Total 7"},
        {"$#,##0", 1234, "$1,234"},
        {"0.00", INFINITY, "inf.00"},
        {"0.00", -INFINITY, "-inf.00"},
        {"0.0E+0", NAN, "nan.0E+0"},
    };
    for (const RenderCase& c : cases) {
        EXPECT_EQ(Render(c.code, c.value), c.expected) << c.code << " with " << c.value;
    }
}

TEST_F(FormatRender, DatesAndTimes) {
    const double serial35000 = 35000;  // Saturday 28 October 1995
    const double serial36526 = 36526;  // Saturday 1 January 2000
    const RenderCase cases[] = {
        {"dd-mmm-yy", serial35000, "28-Oct-95"},
        {"dddd d mmmm yyyy", serial35000, "Saturday 28 October 1995"},
        {"ddd WW W m/d", serial35000, "Sat Saturday Sat 10/28"},
        {"yy-mm-dd", serial36526, "00-01-01"},
        {"mmMM YYYY", serial35000, "October 1995"},  // tokens in any case
        {"h Am/Pm", (9 * 60 + 30) / 1440.0, "9 AM"},
        {"hh:mm AM/PM", (13 * 60 + 5) / 1440.0, "01:05 PM"},
        {"h:mm am/pm", (9 * 60 + 30) / 1440.0, "9:30 am"},
        {"h:mm a/p", (21 * 60) / 1440.0, "9:00 p"},
        {"h:mm AM/PM", serial35000 + (12 * 60 + 30) / 1440.0, "12:30 PM"},  // noon
        {"h:mm AM/PM", serial35000 + 15 / 1440.0, "12:15 AM"},              // midnight
        {"hh:mm AM/PM", serial35000 + (11 * 60 + 59) / 1440.0, "11:59 AM"},
        {"hh:mm:ss", 0.5 + 1.0 / 86400, "12:00:01"},
        {"[h]:mm", 1.5, "36:00"},
        {"[mm]:ss", 1.5 / 24, "90:00"},
        {"[ss]", 1.0 / 1440, "60"},
        {"hh:mm", 0, "00:00"},  // a time of day at serial 0 is midnight
    };
    for (const RenderCase& c : cases) {
        EXPECT_EQ(Render(c.code, c.value), c.expected) << c.code << " with " << c.value;
    }
}

TEST_F(FormatRender, InvalidDatesAnswerRangeWithEmptyText) {
    for (const double value : {0.0, 0.5, -1.0, 65381.0, double{NAN}}) {
        int32_t status = 0;
        EXPECT_EQ(Render("dd-mmm-yy", value, &status), "") << value;
        EXPECT_EQ(status, ZC_E_RANGE) << value;
    }
}

TEST_F(FormatRender, DateValueUsesItsFields) {
    ZcFormatGroup group;
    int32_t position = 0;
    ASSERT_EQ(group.SetCode("yyyy-mm-dd hh:mm:ss", &position), ZC_OK);
    ZcDateTime date;
    date.SetFields(1995, 3, 4, 5, 6, 7);
    ASSERT_EQ(date.ComputeSerial(), ZC_OK);
    std::string out;
    ASSERT_EQ(group.Format(&date, out, nullptr, nullptr, nullptr), ZC_OK);
    EXPECT_EQ(out, "1995-03-04 05:06:07");
    // The 12-hour clock reads the value's own fields at noon and midnight.
    ASSERT_EQ(group.SetCode("h:mm AM/PM", &position), ZC_OK);
    for (const auto& [hour, text] : {std::pair{12, "12:30 PM"}, std::pair{0, "12:30 AM"}}) {
        date.SetFields(1995, 3, 4, hour, 30, 0);
        ASSERT_EQ(date.ComputeSerial(), ZC_OK);
        ASSERT_EQ(group.Format(&date, out, nullptr, nullptr, nullptr), ZC_OK);
        EXPECT_EQ(out, text);
    }
}

TEST_F(FormatRender, TextValuesAndSections) {
    ZcFormatGroup group;
    int32_t position = 0;
    ASSERT_EQ(group.SetCode("0.0;-0.0;\"zero\";[Red]\"<\"@\">\"", &position), ZC_OK);
    ZcString text("abc");
    std::string out;
    ZcFormatColor colour{1, 2, 3, 4};
    ASSERT_EQ(group.Format(&text, out, &colour, nullptr, nullptr), ZC_OK);
    EXPECT_EQ(out, "<abc>");
    EXPECT_EQ(colour.red, 255);
    EXPECT_EQ(colour.green, 0);
    EXPECT_EQ(colour.flags, 0);

    ZcDouble zero(0.0);
    ASSERT_EQ(group.Format(&zero, out, nullptr, nullptr, nullptr), ZC_OK);
    EXPECT_EQ(out, "zero");

    // A long text renders whole.
    std::string longText(5000, 'x');
    ZcString big;
    EXPECT_EQ(big.Assign(longText.c_str()), ZC_OK);
    ASSERT_EQ(group.Format(&big, out, nullptr, nullptr, nullptr), ZC_OK);
    EXPECT_EQ(out, "<" + longText + ">");

    // A number with only a text section, and an empty code, fall back to the value's own text.
    for (const char* code : {"@", ""}) {
        ASSERT_EQ(group.SetCode(code, &position), ZC_OK);
        ZcDouble value(2.5);
        ASSERT_EQ(group.Format(&value, out, nullptr, nullptr, nullptr), ZC_OK);
        EXPECT_EQ(out, "2.5") << code;
    }
}

TEST_F(FormatRender, FillAndColourOutputs) {
    ZcFormatGroup group;
    int32_t position = 0;
    ASSERT_EQ(group.SetCode("[Blue]$*-0_)", &position), ZC_OK);
    ZcDouble value(42);
    std::string out;
    ZcFormatColor colour;
    char fill = 'x';
    int32_t fillPos = 99;
    ASSERT_EQ(group.Format(&value, out, &colour, &fill, &fillPos), ZC_OK);
    EXPECT_EQ(out, "$42");
    EXPECT_EQ(fill, '-');
    EXPECT_EQ(fillPos, 1);
    EXPECT_EQ(colour.blue, 255);

    // Without a fill the outputs say none; without a colour the caller's stays.
    ASSERT_EQ(group.SetCode("0", &position), ZC_OK);
    colour = ZcFormatColor{9, 8, 7, 6};
    ASSERT_EQ(group.Format(&value, out, &colour, &fill, &fillPos), ZC_OK);
    EXPECT_EQ(fill, 0);
    EXPECT_EQ(fillPos, -1);
    EXPECT_EQ(colour.red, 9);
}

TEST_F(FormatRender, LargeInputsNeedNoFixedRoom) {
    // Many placeholders and a huge number: every digit is written, nothing is cut.
    std::string many(400, '0');
    EXPECT_EQ(Render(many.c_str(), 5), std::string(399, '0') + "5");
    const std::string huge = Render("0", 1e300);
    EXPECT_EQ(huge.size(), 301u);
    EXPECT_EQ(huge[0], '1');
    std::string fraction = "0." + std::string(300, '0');
    EXPECT_EQ(Render(fraction.c_str(), 0.5).size(), 302u);
    // A long literal section compiles past any small work area.
    std::string literal = "\"" + std::string(2000, 'q') + "\"0";
    EXPECT_EQ(Render(literal.c_str(), 3), std::string(2000, 'q') + "3");
    // Many denominator places stay quick.
    EXPECT_EQ(Render("# ?/??????????", 0.5), " 1/2         ");
}

}  // namespace
