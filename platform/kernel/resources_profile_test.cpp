/*
 * Checks three things: strings loaded by id, profile values read from a file or answered by the
 * caller's default, and locale formats turned into profile keys. The string and profile cases call
 * the exported functions and compare both the returned length and the buffer, since a cut or
 * missing value shows in both. The profile cases steer their source through ZC_PROFILE_FILE, which
 * one test sets for its own scope and the next clears. The locale cases call the conversion
 * helpers directly with fixed formats.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/kernel/profile.h"
#include "platform/kernel/profile_testing.h"
#include "platform/kernel/resources.h"
#include "platform/kernel/resources_testhooks_p.h"

TEST(StringResources, LoadByIdWithCutAndMissing) {
    HMODULE engine = GetModuleHandleA(nullptr);
    ASSERT_NE(engine, nullptr);
    EXPECT_EQ(GetModuleHandleA("libzcchart.so.1"), engine);
    EXPECT_EQ(GetModuleHandleA("other.so"), nullptr);

    char buf[64];
    EXPECT_EQ(LoadStringA(engine, 3200, buf, sizeof buf), 7);
    EXPECT_STREQ(buf, "January");
    // A size of 4 leaves room for three bytes and the terminating zero.
    EXPECT_EQ(LoadStringA(engine, 3200, buf, 4), 3);
    EXPECT_STREQ(buf, "Jan");
    EXPECT_EQ(LoadStringA(engine, 3138, buf, sizeof buf), 1);
    EXPECT_STREQ(buf, "\"");
    // The buffer still holds the quote from the call before; LoadStringA empties it before the
    // lookup, so a missing id leaves no old text.
    EXPECT_EQ(LoadStringA(engine, 9999, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
    // Only the engine's module holds strings.
    EXPECT_EQ(LoadStringA(nullptr, 3200, buf, sizeof buf), 0);
    // The lookup stops at the first entry of an id, so a second one could not be reached.
    EXPECT_TRUE(pl::testing::DuplicateStringIds().empty());
}

TEST(Profile, FileOverridesKeysElseDefault) {
    // The same key stands in [Other] with another value, so a lookup that ignored sections would
    // answer "x" for intl.
    pl::testing::ScopedProfileFile file(
        "; regional overrides\n[Other]\nsDecimal=x\n[INTL]\n  sDecimal = ,, \ns2359=\niTime=1\n"
        "iNeg=-3\nsQuoted=\" a \"\n");
    char buf[8];
    EXPECT_EQ(GetProfileStringA("intl", "sdecimal", ".", buf, sizeof buf), 2u);
    EXPECT_STREQ(buf, ",,");
    EXPECT_EQ(GetProfileStringA("intl", "sDecimal", ".", buf, 2), 1u);  // a one-character key
    EXPECT_STREQ(buf, ",");
    // An empty value is an answer of its own, not a missing key.
    EXPECT_EQ(GetProfileStringA("intl", "s2359", "PM", buf, sizeof buf), 0u);
    EXPECT_STREQ(buf, "");
    // The quotes go, but the spaces inside them stay, which makes three characters.
    EXPECT_EQ(GetProfileStringA("intl", "sQuoted", "", buf, sizeof buf), 3u);
    EXPECT_STREQ(buf, " a ");
    EXPECT_EQ(GetProfileStringA("intl", "sMissing", "dflt", buf, sizeof buf), 4u);
    EXPECT_STREQ(buf, "dflt");
    EXPECT_EQ(GetProfileIntA("intl", "iTime", 0), 1u);
    // A negative number reads as 0, not as the default 7, because the key is there.
    EXPECT_EQ(GetProfileIntA("intl", "iNeg", 7), 0u);
    EXPECT_EQ(GetProfileIntA("intl", "iMissing", 2), 2u);
    EXPECT_EQ(GetProfileStringA("Other", "sDecimal", "", buf, sizeof buf), 1u);
}

TEST(Profile, NoFileAndCLocaleAnswerDefaults) {
    unsetenv("ZC_PROFILE_FILE");
    char buf[8];
    EXPECT_EQ(GetProfileStringA("intl", "sDecimal", ".", buf, sizeof buf), 1u);
    EXPECT_STREQ(buf, ".");
    EXPECT_EQ(GetProfileIntA("intl", "iMeasure", 1), 1u);
}

// Order 0 puts the month first, 1 the day, 2 the year. %e has no leading zero and so gives a
// single d.
TEST(ProfileLocale, DateAndTimeFormsBecomeKeys) {
    struct DateCase {
        const char* format;
        const char* shortDate;
        const char* sep;
        int order;
    } dates[] = {
        {"%m/%d/%y", "MM/dd/yy", "/", 0},   {"%d.%m.%Y", "dd.MM.yyyy", ".", 1},
        {"%Y-%m-%d", "yyyy-MM-dd", "-", 2}, {"%F", "yyyy-MM-dd", "-", 2},
        {"%e/%m/%Y", "d/MM/yyyy", "/", 1},
    };
    for (const auto& c : dates) {
        const auto k = pl::DateKeysFromFormat(c.format);
        ASSERT_TRUE(k) << c.format;
        EXPECT_EQ(k->shortDate, c.shortDate) << c.format;
        EXPECT_EQ(k->dateSep, c.sep) << c.format;
        EXPECT_EQ(k->dateOrder, c.order) << c.format;
    }
    // %x names the locale's own date form and shows no order of fields, so no keys come back.
    EXPECT_FALSE(pl::DateKeysFromFormat("%x"));

    struct TimeCase {
        const char* format;
        const char* sep;
        int clock24, leadingZero;
    } times[] = {
        {"%H:%M:%S", ":", 1, 1}, {"%I:%M:%S %p", ":", 0, 1}, {"%l.%M %p", ".", 0, 0},
        {"%k:%M", ":", 1, 0},    {"%T", ":", 1, 1},          {"%r", ":", 0, 1},
    };
    for (const auto& c : times) {
        const auto k = pl::TimeKeysFromFormat(c.format);
        ASSERT_TRUE(k) << c.format;
        EXPECT_EQ(k->timeSep, c.sep) << c.format;
        EXPECT_EQ(k->clock24, c.clock24) << c.format;
        EXPECT_EQ(k->leadingZero, c.leadingZero) << c.format;
    }
    // Symbol first or last, sign in brackets, before, after.
    EXPECT_EQ(pl::NegativeCurrencyForm(1, 0, 1), 1);  // -$1
    // The arguments tell whether the symbol comes first, whether a space parts it from the number,
    // and where the sign goes: 0 brackets, 1 before, 2 after.
    EXPECT_EQ(pl::NegativeCurrencyForm(1, 0, 0), 0);  // ($1)
    EXPECT_EQ(pl::NegativeCurrencyForm(0, 1, 1), 8);  // -1 $
    EXPECT_EQ(pl::NegativeCurrencyForm(0, 0, 2), 7);  // 1$-
}
