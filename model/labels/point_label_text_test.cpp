/*
 * Pins down the joined label text: the order of the parts, when a separator appears, and that long
 * texts are not cut. Each test passes its parts as pointers to local strings and compares the
 * whole output.
 */
#include "model/labels/point_label_text.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/objects/string.h"
#include "zcchart/zc_status.h"

namespace {

TEST(PointLabelText, PartsInTheirOrderWhateverTheBits) {
    ZcString series("Sales"), point("Q1"), value("12.5"), percent("25.0%");
    const ZcPointLabelParts parts{&series, &point, &value, &percent};
    struct Case {
        int32_t contents;
        const char* text;
    };
    // The bits are value 1, percentage 2, series name 4 and point name 8, so 9 asks for value and
    // point name and still puts the point name first.
    const Case cases[] = {
        {15, "Sales\r\nQ1\r\n12.5\r\n25.0%"},
        {2, "25.0%"},
        {9, "Q1\r\n12.5"},
        {1, "12.5"},
        {0, ""},
        {6, "Sales\r\n25.0%"},
    };
    for (const Case& c : cases) {
        // Starts with old text to show that it is replaced, even when contents is 0 and nothing is
        // appended.
        ZcString out("stale");
        ASSERT_EQ(ZcBuildPointLabelText(c.contents, parts, out), ZC_OK);
        EXPECT_STREQ(out.CStr(), c.text) << c.contents;
    }
}

TEST(PointLabelText, AnEmptyFirstPartTakesNoSeparatorAndMissingPartsAreEmpty) {
    ZcString empty(""), value("7");
    ZcString out;
    // The empty series name leaves the output at length 0, so the value that follows gets no
    // separator.
    ASSERT_EQ(
        ZcBuildPointLabelText(ZcLabelSeriesName | ZcLabelValue, {&empty, nullptr, &value, nullptr}, out),
        ZC_OK);
    EXPECT_STREQ(out.CStr(), "7");
    // A value the method could not make: the separator and nothing after it.
    ZcString name("S");
    ASSERT_EQ(
        ZcBuildPointLabelText(ZcLabelSeriesName | ZcLabelValue, {&name, nullptr, nullptr, nullptr}, out),
        ZC_OK);
    EXPECT_STREQ(out.CStr(), "S\r\n");
}

TEST(PointLabelText, LongPartsAreKeptWhole) {
    const std::string longName(5000, 'n'), longValue(3000, 'v');
    ZcString name, value;
    EXPECT_EQ(name.Assign(longName.c_str()), ZC_OK);
    EXPECT_EQ(value.Assign(longValue.c_str()), ZC_OK);
    ZcString out;
    ASSERT_EQ(ZcBuildPointLabelText(ZcLabelSeriesName | ZcLabelValue, {&name, nullptr, &value, nullptr}, out),
              ZC_OK);
    // 5000 + 2 + 3000 characters, all expected back.
    EXPECT_EQ(std::string(out.CStr()), longName + "\r\n" + longValue);
}

}  // namespace
