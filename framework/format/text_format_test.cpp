/*
 * Checks text formats from parsing to rendering, their stored form, and the regional rewriting of
 * format codes. The tests run on the word tables and default group that the fixture loads once for
 * the suite. Several of them also count the references on a shared code text, because a format
 * keeps the caller's string object instead of a copy. The separator test changes static settings
 * and puts the old values back in its last lines.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/app/intl.h"
#include "framework/format/date_time.h"
#include "framework/format/localize_format.h"
#include "framework/format/testing/format_tables.h"
#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "framework/objects/testing/archive_test_support.h"
#include "zcchart/zc_status.h"

namespace {

class TextFormat : public ::testing::Test {
  protected:
    // The tables are static state, so one load serves every test of the suite.
    static void SetUpTestSuite() { ZcLoadFormatTablesForTest(); }

    // Passes null for the colour and fill outputs, which these checks do not need.
    static std::string Render(const ZcTextFormat& format, const ZcValue& value) {
        ZcString out;
        EXPECT_EQ(format.Format(&value, &out, nullptr, nullptr, nullptr), ZC_OK);
        return out.CStr();
    }
};

TEST_F(TextFormat, DefaultFormatIsGeneral) {
    ZcTextFormat format;
    EXPECT_EQ(format.GetCode(), nullptr);
    EXPECT_EQ(Render(format, ZcDouble(1234.5)), "1234.5");
    EXPECT_EQ(Render(format, ZcString("label")), "label");
}

TEST_F(TextFormat, SetFormatAndAssignShareTheCode) {
    auto* code = new ZcString("0.0%");
    ZcTextFormat a;
    int32_t position = 0;
    ASSERT_EQ(a.SetFormat(code, &position), ZC_OK);
    // The position after a successful parse is the end of the text: "0.0%" has 4 characters.
    EXPECT_EQ(position, 4);
    // The percent sign scales by 100, so 0.256 shows as 25.6 with the one decimal of the code.
    EXPECT_EQ(Render(a, ZcDouble(0.256)), "25.6%");

    ZcTextFormat b;
    b.SetSpare(0);
    a.SetSpare(3);
    ASSERT_EQ(b.Assign(a), ZC_OK);
    EXPECT_EQ(b.GetCode(), code);
    EXPECT_EQ(b.GetSpare(), 3);
    EXPECT_EQ(Render(b, ZcDouble(0.256)), "25.6%");
    // The count is 0 while only the creator holds the string, so the 2 here stands for a and b.
    EXPECT_EQ(code->GetRefCount(), 2);  // the creator's reference and one per format

    // A null code returns to the default.
    ASSERT_EQ(b.SetFormat(nullptr, &position), ZC_OK);
    EXPECT_EQ(b.GetCode(), nullptr);
    // The percent code would give "25.6%", so the plain number shows that b has left the shared
    // group.
    EXPECT_EQ(Render(b, ZcDouble(0.256)), "0.256");
    EXPECT_EQ(code->GetRefCount(), 1);
    // Gives up the creator's reference; a still holds the string and lets it go in its destructor.
    code->Release();
}

TEST_F(TextFormat, RefusedCodeKeepsTextAndGroup) {
    auto* good = new ZcString("#,##0.00");
    auto* bad = new ZcString("0.00;[Red][Blue]0");
    ZcTextFormat format;
    int32_t position = 0;
    ASSERT_EQ(format.SetFormat(good, &position), ZC_OK);
    EXPECT_EQ(format.SetFormat(bad, &position), ZC_E_RANGE);
    // The first section "0.00;" takes indexes 0 to 4 and "[Red]" 5 to 9, so 10 is where the second
    // colour of the same section starts.
    EXPECT_EQ(position, 10);
    EXPECT_EQ(format.GetCode(), good);
    // The thousands separator and two decimals come from the first code, so the refused one has
    // not touched the group.
    EXPECT_EQ(Render(format, ZcDouble(-1234.5)), "-1,234.50");
    // A refused code gains no reference; the creator's Release below is the last one.
    EXPECT_EQ(bad->GetRefCount(), 0);
    good->Release();
    bad->Release();
}

TEST_F(TextFormat, StoredFormsReadBack) {
    int32_t status = 0;
    {
        ZcTextFormat plain;
        const auto bytes = zc::testing::Save(&plain, &status);
        ASSERT_EQ(status, ZC_OK);
        ZcObject* read = zc::testing::Load(bytes, &ZcTextFormat::ClassInfo, &status);
        ASSERT_EQ(status, ZC_OK);
        ASSERT_NE(read, nullptr);
        auto* format = static_cast<ZcTextFormat*>(read);
        // A null code is stored as a null reference, so it comes back as null and not as an empty
        // text.
        EXPECT_EQ(format->GetCode(), nullptr);
        EXPECT_EQ(Render(*format, ZcDouble(2.5)), "2.5");
        read->Release();
    }
    auto* code = new ZcString("[Red]0.0");
    ZcTextFormat coded;
    int32_t position = 0;
    ASSERT_EQ(coded.SetFormat(code, &position), ZC_OK);
    // A negative spare shows that the sign survives the 16-bit stored form.
    coded.SetSpare(-2);
    const auto bytes = zc::testing::Save(&coded, &status);
    ASSERT_EQ(status, ZC_OK);
    ZcObject* read = zc::testing::Load(bytes, &ZcTextFormat::ClassInfo, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    auto* format = static_cast<ZcTextFormat*>(read);
    ASSERT_NE(format->GetCode(), nullptr);
    EXPECT_STREQ(format->GetCode()->CStr(), "[Red]0.0");
    EXPECT_EQ(format->GetSpare(), -2);
    ZcFormatColor colour;
    ZcString out;
    ZcDouble value(4);
    ASSERT_EQ(format->Format(&value, &out, &colour, nullptr, nullptr), ZC_OK);
    EXPECT_STREQ(out.CStr(), "4.0");
    // The colour comes from "[Red]", which shows that reading parsed the stored text again.
    EXPECT_EQ(colour.red, 255);
    read->Release();
    code->Release();

    // Every cut of the stored bytes fails cleanly.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        // n runs from 0 to one less than the full size, so the empty input is tried and the
        // complete one is not.
        const zc::testing::ByteList cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
        ZcObject* partial = zc::testing::Load(cut, &ZcTextFormat::ClassInfo, &status);
        EXPECT_NE(status, ZC_OK) << n;
        // A failed load may still answer an object, and the test then owns its reference.
        if (partial) partial->Release();
    }
}

TEST_F(TextFormat, DateStoredFormRecomputesFields) {
    ZcDateTime date;
    date.SetFields(1995, 3, 4, 5, 6, 7);
    ASSERT_EQ(date.ComputeSerial(), ZC_OK);
    int32_t status = 0;
    const auto bytes = zc::testing::Save(&date, &status);
    ASSERT_EQ(status, ZC_OK);
    ZcObject* read = zc::testing::Load(bytes, &ZcDateTime::ClassInfo, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(date.IsEqual(read), 1);
    read->Release();
}

// One row: the kind, the neutral code, and the text expected under the separators that the test
// sets.
struct LocalizeCase {
    char kind;
    const char* code;
    const char* expected;
};

TEST_F(TextFormat, LocalizeFormatCode) {
    const char oldThousand = ZcIntl::ThousandSep;
    const char oldDecimal = ZcIntl::DecimalSep;
    const char oldDate = ZcIntl::DateSep;
    const char oldTime = ZcIntl::TimeSep;
    // Comma and point trade places here, so a rewrite in two passes would show up as a wrong
    // result. The letter 'h' for the time makes "hh:mm" into "hhhmm".
    ZcIntl::ThousandSep = '.';
    ZcIntl::DecimalSep = ',';
    ZcIntl::DateSep = '.';
    ZcIntl::TimeSep = 'h';
    // The rows also cover signs that belong to another kind ('T' keeps '/'), an unknown kind that
    // changes nothing, and an empty code.
    const LocalizeCase cases[] = {
        {'N', "#,##0.00", "#.##0,00"},
        {'N', "\"a,b.\"0", "\"a.b,\"0"},  // quoted text too
        {'D', "dd/mm/yy hh:mm", "dd.mm.yy hhhmm"},
        {'T', "hh:mm/ss", "hhhmm/ss"},
        {'X', "#,##0.00", "#,##0.00"},
        {'N', "", ""},
    };
    for (const LocalizeCase& c : cases) {
        ZcString code;
        EXPECT_EQ(code.Assign(c.code), ZC_OK);
        ZcLocalizeFormatCode(c.kind, code);
        EXPECT_STREQ(code.CStr(), c.expected) << c.kind << " " << c.code;
    }
    // The localised number code parses and renders in regional form.
    ZcString code("#,##0.00");
    ZcLocalizeFormatCode('N', code);
    ZcTextFormat format;
    int32_t position = 0;
    ASSERT_EQ(format.SetFormat(&code, &position), ZC_OK);
    EXPECT_EQ(Render(format, ZcDouble(1234.5)), "1.234,50");
    // code is a local object, so the format hands back its counted reference while the string
    // still lives.
    EXPECT_EQ(format.SetFormat(nullptr, &position), ZC_OK);
    ZcIntl::ThousandSep = oldThousand;
    ZcIntl::DecimalSep = oldDecimal;
    ZcIntl::DateSep = oldDate;
    ZcIntl::TimeSep = oldTime;
}

}  // namespace
