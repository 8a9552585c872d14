/*
 * Compiles format codes with ZcFormatGroup::SetCode and checks the results: status and stop
 * position, the kind, condition and settings of the sections, and the text that GetCode writes
 * back. The larger checks run over tables of cases and print the code of a failing row. The
 * fixture loads the format tables once, before the first of these tests parses a code.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/format/format_group.h"
#include "framework/format/testing/format_tables.h"
#include "framework/objects/string.h"
#include "zcchart/zc_status.h"

namespace {

class FormatCode : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ZcLoadFormatTablesForTest(); }

    // EXPECT_EQ rather than ASSERT_EQ, because the fatal form returns without a value and cannot
    // stand in a function that returns a string.
    static std::string WrittenBack(const ZcFormatGroup& group) {
        ZcString code;
        EXPECT_EQ(group.GetCode(&code), ZC_OK);
        return code.CStr();
    }
};

struct AcceptCase {
    const char* code;
    // The normalised form, which may differ from code: "0E0" comes back as "0E-0", with the
    // exponent sign spelled out.
    const char* writtenBack;
    int32_t kinds[4];
};

TEST_F(FormatCode, AcceptedCodesCompileAndWriteBack) {
    const int32_t E = kZcFormatEmpty;
    const AcceptCase cases[] = {
        {"#,##0.00", "#,##0.00", {kZcFormatNumber, E, E, E}},
        {"0.00E+00", "0.00E+00", {kZcFormatScientific, E, E, E}},
        {"0E0", "0E-0", {kZcFormatScientific, E, E, E}},
        // Default conditions other than automatic are written; literals are escaped, except ':'.
        {"#,##0.00;[Red](#,##0.00)",
         "[>=0]#,##0.00;[Red][<0]\\(#,##0.00\\)",
         {kZcFormatNumber, kZcFormatNumber, E, E}},
        {"[>100]0", "[>100]0;General", {kZcFormatNumber, kZcFormatGeneral, E, E}},
        {"0;0;0;@", "[>0]0;[<0]0;0;@", {kZcFormatNumber, kZcFormatNumber, kZcFormatNumber, kZcFormatText}},
        {"general", "General", {kZcFormatGeneral, E, E, E}},
        {"GENERAL", "General", {kZcFormatGeneral, E, E, E}},
        {"# ?/?", "#\\ ?/?", {kZcFormatFraction, E, E, E}},
        {"hh:mm", "hh:mm", {kZcFormatTime, E, E, E}},
        {"mm/dd/yy", "mm\\/dd\\/yy", {kZcFormatDate, E, E, E}},
        {"[h]:mm:ss", "h:mm:ss", {kZcFormatTime, E, E, E}},
        {"h:mm AM/PM", "h:mm\\ AM/PM", {kZcFormatTime12, E, E, E}},
        {"0%", "0%", {kZcFormatPercent, E, E, E}},
        {"$#,##0", "$#,##0", {kZcFormatCurrency, E, E, E}},
        {"\"Total\" 0", "\"Total\"\\ 0", {kZcFormatNumber, E, E, E}},
        {"[Color 5]0", "[Color 5]0", {kZcFormatNumber, E, E, E}},
        {"[Color(10,20,30)]0", "[Color(10,20,30)]0", {kZcFormatNumber, E, E, E}},
        {"[Blue]", "[Blue]General", {kZcFormatGeneral, E, E, E}},
        {"*-0_)", "*-0_)", {kZcFormatNumber, E, E, E}},
        {"\"abc\"", "\"abc\"", {kZcFormatNumber, E, E, E}},
        {"0;0;0;\"x\"",
         "[>0]0;[<0]0;0;\"x\"",
         {kZcFormatNumber, kZcFormatNumber, kZcFormatNumber, kZcFormatText}},
        // The fallback stands before a text section, so the written code parses again.
        {"[>100]0;@", "[>100]0;General;@", {kZcFormatNumber, kZcFormatGeneral, kZcFormatText, E}},
        {"", "", {E, E, E, E}},
    };
    for (const AcceptCase& c : cases) {
        ZcFormatGroup group;
        // SetCode cannot produce -7, as it stores a count from 0 up or -1, so a match proves that
        // it wrote the position.
        int32_t position = -7;
        ASSERT_EQ(group.SetCode(c.code, &position), ZC_OK) << c.code;
        EXPECT_EQ(position, static_cast<int32_t>(std::string(c.code).size())) << c.code;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(group.GetSection(i).GetKind(), c.kinds[i]) << c.code << " " << i;
        const std::string back = WrittenBack(group);
        EXPECT_EQ(back, c.writtenBack) << c.code;
        // The written form compiles again.
        ZcFormatGroup again;
        EXPECT_EQ(again.SetCode(back.c_str(), &position), ZC_OK) << back;
    }
}

struct RefuseCase {
    const char* code;
    // Characters consumed when parsing stopped. In "[Red][Blue]0" this is 5, the start of the
    // second bracket.
    int32_t position;
};

// An error found inside a section reports where the section parser stopped; one found by the group
// after reading the section reports the section's end. So "0;0;0;0" gives 7: the last 0 is valid
// by itself and is refused only as a fourth section.
TEST_F(FormatCode, RefusedCodesAnswerRangeWithThePosition) {
    const RefuseCase cases[] = {
        {"@;0", 3},            // a number section after a text section
        {"0;0;0;0", 7},        // the fourth section must be text
        {"[Red][Blue]0", 5},   // a second colour
        {"[>1][<5]0", 4},      // a second condition
        {"[Color 0]0", 0},     // colour numbers start at 1
        {"[Color(1,2)]0", 0},  // blue missing
        {"[Color(1,2,300)]0", 0},
        {"?/", 2},       // no denominator placeholder
        {"# ?/?#", 5},   // '#' after '?' in the denominator
        {"[hh]:mm", 0},  // hh is no elapsed unit
        {"0 General", 2},
        {"\"open", 0},
        {"0\\", 1},
        {"**0*x", 3},  // a second fill
        {"[Red", 0},
        {"[Bogus]0", 0},
        {"dd E", 3},  // an exponent letter in a date
        {"@0", 1},
        {"[>0]@", 4},  // a text section takes no condition
    };
    for (const RefuseCase& c : cases) {
        ZcFormatGroup group;
        int32_t position = -7;
        EXPECT_EQ(group.SetCode(c.code, &position), ZC_E_RANGE) << c.code;
        EXPECT_EQ(position, c.position) << c.code;
    }
}

struct ConditionCase {
    const char* code;
    // conditions[i] and values[i] describe the same section; the value is 0 where the code gives
    // no number of its own.
    int32_t conditions[4];
    double values[4];
};

// The defaults depend on how many number sections there are, and a text section does not count:
// "0;(0);@" gets the same >= 0 and < 0 as "0;(0)", while three number sections get > 0 and < 0.
TEST_F(FormatCode, DefaultConditions) {
    const int32_t N = kZcCondNone;
    const int32_t A = kZcCondAutomatic;
    const ConditionCase cases[] = {
        {"0", {A, N, N, N}, {0, 0, 0, 0}},
        {"0;(0)", {kZcCondGreaterEqual, kZcCondLess, N, N}, {0, 0, 0, 0}},
        {"0;(0);\"zero\"", {kZcCondGreater, kZcCondLess, A, N}, {0, 0, 0, 0}},
        {"0;(0);@", {kZcCondGreaterEqual, kZcCondLess, A, N}, {0, 0, 0, 0}},
        {"0;[<-5]0", {kZcCondGreater, kZcCondLess, A, N}, {0, -5, 0, 0}},
        {"[<=10]0;0", {kZcCondLessEqual, A, N, N}, {10, 0, 0, 0}},
        {"[= 2.5e1]0;[<>3]0", {kZcCondEqual, kZcCondNotEqual, A, N}, {25, 3, 0, 0}},
        {"0;0;0;@", {kZcCondGreater, kZcCondLess, A, A}, {0, 0, 0, 0}},
    };
    for (const ConditionCase& c : cases) {
        ZcFormatGroup group;
        int32_t position = 0;
        ASSERT_EQ(group.SetCode(c.code, &position), ZC_OK) << c.code;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(group.GetSection(i).GetCondition(), c.conditions[i]) << c.code << " " << i;
            EXPECT_EQ(group.GetSection(i).GetConditionValue(), c.values[i]) << c.code << " " << i;
        }
    }
}

TEST_F(FormatCode, SectionSettings) {
    ZcFormatGroup group;
    int32_t position = 0;
    ASSERT_EQ(group.SetCode("# ?/?", &position), ZC_OK);
    // A reference into the group, not a copy: the next SetCode recompiles the same section, so
    // these checks must come before it.
    const ZcFormatter& fraction = group.GetSection(0);
    EXPECT_EQ(fraction.GetDigits(0).count, 1);
    EXPECT_EQ(fraction.GetDigits(1).count, 1);
    EXPECT_EQ(fraction.GetDigits(2).count, 1);
    EXPECT_EQ(fraction.GetDigits(2).leftAlign, -1);

    ASSERT_EQ(group.SetCode("#,##0.00%%", &position), ZC_OK);
    const ZcFormatter& percent = group.GetSection(0);
    // Flags are -1 when set, not 1.
    EXPECT_EQ(percent.GetDigits(0).grouping, -1);
    EXPECT_EQ(percent.GetDigits(1).leftAlign, -1);
    // Two percent signs, two powers of ten each.
    EXPECT_EQ(percent.GetScale(), -4);

    ASSERT_EQ(group.SetCode("[h]:mm", &position), ZC_OK);
    // The elapsed unit is held as a step code: kTimeToken plus an index into the time tokens.
    EXPECT_EQ(group.GetSection(0).GetElapsedUnit(), ZcFormatStep::kTimeToken + 1);

    ASSERT_EQ(group.SetCode("[Color 5]0;[Magenta]0", &position), ZC_OK);
    // A numbered colour stores kColorSetting and its number; a named one such as [Magenta] stores
    // its index in the colour names, here 4.
    EXPECT_EQ(group.GetSection(0).GetColorChoice(), ZcFormatter::kColorSetting);
    EXPECT_EQ(group.GetSection(0).GetColorNumber(), 5);
    EXPECT_EQ(group.GetSection(1).GetColorChoice(), 4);
    EXPECT_EQ(group.GetSection(1).GetColor().blue, 255);

    // A null code resets everything.
    ASSERT_EQ(group.SetCode(static_cast<const ZcString*>(nullptr), &position), ZC_OK);
    // -1 sets a null code apart from an empty one, which gives 0.
    EXPECT_EQ(position, -1);
    EXPECT_EQ(group.GetSection(0).GetKind(), kZcFormatEmpty);
}

TEST_F(FormatCode, CurrencyCodesFromRegionalDefaults) {
    const auto& codes = ZcFormatter::CurrencyCodes();
    EXPECT_EQ(codes[0], "$#,##0;($#,##0)");
    EXPECT_EQ(codes[1], "$#,##0;[Red]($#,##0)");
    EXPECT_EQ(codes[2], "$#,##0.00;($#,##0.00)");
    EXPECT_EQ(codes[3], "$#,##0.00;[Red]($#,##0.00)");
}

TEST_F(FormatCode, EqualityAndClone) {
    ZcFormatGroup a;
    ZcFormatGroup b;
    int32_t position = 0;
    ASSERT_EQ(a.SetCode("#,##0.00;[Red]-0", &position), ZC_OK);
    ASSERT_EQ(b.SetCode("#,##0.00;[Red]-0", &position), ZC_OK);
    EXPECT_EQ(a.IsEqual(&b), 1);
    ZcObject* copy = a.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(a.IsEqual(copy), 1);
    // The clone is a separate object that the test owns, so it is released once the comparison is
    // done.
    copy->Release();
    // One decimal fewer in the first section is enough to make the groups unequal.
    ASSERT_EQ(b.SetCode("#,##0.0;[Red]-0", &position), ZC_OK);
    EXPECT_EQ(a.IsEqual(&b), 0);
}

}  // namespace
