/*
 * Loads regional settings from small profile files and compares the complete set of results with
 * what each profile should give. Snapshot turns the settings into a map of texts, and With lays
 * expected differences over such a map, so a case lists only what it changes and any other setting
 * that moves still fails. The settings are shared static state that Load fills once, so the
 * fixture resets them around each test and the table test also resets them before each profile.
 */
#include "framework/app/intl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/app/intl_testhooks.h"
#include "framework/objects/string.h"
#include "platform/kernel/profile_testing.h"

namespace {

using Settings = std::map<std::string, std::string>;

// PlusSign, MinusSign and Loaded are not in the map; Loaded gets its own check in the table test.
// Single characters become one-character strings, so a failed comparison prints readable names and
// values.
Settings Snapshot() {
    auto c = [](char ch) { return std::string(1, ch); };
    auto n = [](int32_t v) { return std::to_string(v); };
    return {
        {"Metric", n(ZcIntl::Metric)},
        {"ThousandSep", c(ZcIntl::ThousandSep)},
        {"DecimalSep", c(ZcIntl::DecimalSep)},
        {"ListSep", c(ZcIntl::ListSep)},
        {"DateSep", c(ZcIntl::DateSep)},
        {"ShortDateFormat", ZcIntl::ShortDateFormat().CStr()},
        {"LongDateFormat", ZcIntl::LongDateFormat().CStr()},
        {"DateOrder", n(ZcIntl::DateOrder)},
        {"TimeSep", c(ZcIntl::TimeSep)},
        {"Clock24", n(ZcIntl::Clock24)},
        {"AmText", ZcIntl::AmText().CStr()},
        {"PmText", ZcIntl::PmText().CStr()},
        {"LeadingZero", n(ZcIntl::LeadingZero)},
        {"TimeFormat", ZcIntl::TimeFormat().CStr()},
        {"TimeFormatSeconds", ZcIntl::TimeFormatSeconds().CStr()},
        {"ExponentUpper", c(ZcIntl::ExponentUpper)},
        {"ExponentLower", c(ZcIntl::ExponentLower)},
        {"CurrencyText", ZcIntl::CurrencyText().CStr()},
        {"CurrencyDigits", n(ZcIntl::CurrencyDigits)},
        {"CurrencyPrefix", ZcIntl::CurrencyPrefix().CStr()},
        {"CurrencySuffix", ZcIntl::CurrencySuffix().CStr()},
        {"NegativeLead", ZcIntl::NegativeLead().CStr()},
        {"NegativeAfterPrefix", ZcIntl::NegativeAfterPrefix().CStr()},
        {"NegativeBeforeSuffix", ZcIntl::NegativeBeforeSuffix().CStr()},
        {"NegativeTrail", ZcIntl::NegativeTrail().CStr()},
    };
}

// Takes the base by value, so the caller's map stays as it was. A change replaces the entry of
// that name; a name Snapshot doesn't produce would add an entry and make the comparison fail.
Settings With(Settings base, const Settings& changes) {
    for (const auto& [k, v] : changes) base[k] = v;
    return base;
}

class IntlLoad : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset precedes the snapshot because a test run earlier may have left loaded settings
        // behind, and initial_ must hold the values from before Load.
        zc::testing::ResetIntl();
        initial_ = Snapshot();
    }
    void TearDown() override { zc::testing::ResetIntl(); }
    Settings initial_;
};

}  // namespace

TEST_F(IntlLoad, ProfileKeysBecomeSettings) {
    // What a profile without an "intl" section gives: the defaults handed to the profile.
    const Settings noSection = {
        {"LeadingZero", "0"},    {"TimeFormat", "h:mm AM/PM"}, {"TimeFormatSeconds", "h:mm:ss AM/PM"},
        {"CurrencyPrefix", "$"}, {"NegativeLead", "("},        {"NegativeTrail", ")"}};
    // The cases cover edge rules too: a key in another section is ignored, "sDecimal=,," yields
    // one comma, an empty separator keeps the earlier one, and single quotes in a date form come
    // back as double quotes.
    struct Case {
        const char* name;
        const char* profile;
        Settings changes;  // beyond noSection
    } cases[] = {
        {"no section", "[windows]\nsDecimal=,\n", {}},
        {"decimal comma", "[intl]\nsDecimal=,,\nsThousand=.\n", {{"DecimalSep", ","}, {"ThousandSep", "."}}},
        {"empty decimal", "[intl]\nsDecimal=\n", {}},
        {"short date",
         "[intl]\nsShortDate=dd.MM.yyyy\niDate=1\nsDate=.\n",
         {{"ShortDateFormat", "dd.mm.yyyy"}, {"DateOrder", "1"}, {"DateSep", "."}}},
        {"long date", "[intl]\nsLongDate=dddd, d 'de' MMMM\n", {{"LongDateFormat", "dddd, d \"de\" mmmm"}}},
        {"24-hour clock with zero",
         "[intl]\niTime=1\ns2359=\niTLZero=1\n",
         {{"Clock24", "-1"},
          {"PmText", ""},
          {"LeadingZero", "-1"},
          {"TimeFormat", "hh:mm"},
          {"TimeFormatSeconds", "hh:mm:ss"}}},
        {"24-hour clock",
         "[intl]\niTime=1\ns2359=\nsTime=.\n",
         {{"Clock24", "-1"},
          {"PmText", ""},
          {"TimeSep", "."},
          {"TimeFormat", "h.mm"},
          {"TimeFormatSeconds", "h.mm.ss"}}},
        {"24-hour clock with a day text",
         "[intl]\niTime=1\ns2359=Uhr\n",
         {{"Clock24", "-1"},
          {"PmText", "Uhr"},
          {"TimeFormat", "h:mm Uhr"},
          {"TimeFormatSeconds", "h:mm:ss Uhr"}}},
        {"currency after with blank",
         "[intl]\nsCurrency=DM\niCurrency=3\niCurrDigits=0\n",
         {{"CurrencyText", "DM"},
          {"CurrencyPrefix", ""},
          {"CurrencySuffix", " DM"},
          {"CurrencyDigits", "0"}}},
        {"currency before with blank", "[intl]\niCurrency=2\n", {{"CurrencyPrefix", "$ "}}},
        {"unknown placement", "[intl]\niCurrency=7\n", {{"CurrencyPrefix", ""}}},
        {"negative lead only", "[intl]\niNegCurr=8\n", {{"NegativeLead", "-"}, {"NegativeTrail", ""}}},
        {"negative before suffix",
         "[intl]\niNegCurr=6\n",
         {{"NegativeLead", ""}, {"NegativeTrail", ""}, {"NegativeBeforeSuffix", "-"}}},
        {"negative form above 10", "[intl]\niNegCurr=11\n", {{"NegativeLead", ""}, {"NegativeTrail", ""}}},
        {"metric", "[intl]\niMeasure=0\n", {{"Metric", "1"}}},
    };
    for (const auto& c : cases) {
        // Without this reset Load would answer 0 at once from the second case on, and the settings
        // of the first profile would be compared.
        zc::testing::ResetIntl();
        pl::testing::ScopedProfileFile file(c.profile);
        EXPECT_EQ(ZcIntl::Load(), 0) << c.name;
        EXPECT_EQ(ZcIntl::Loaded, -1) << c.name;
        EXPECT_EQ(Snapshot(), With(With(initial_, noSection), c.changes)) << c.name;
    }
}

TEST_F(IntlLoad, SecondLoadChangesNothing) {
    pl::testing::ScopedProfileFile file("[intl]\nsDecimal=,\n");
    ASSERT_EQ(ZcIntl::Load(), 0);
    const Settings first = Snapshot();
    // The new profile differs in both the decimal separator and the clock, so a second reading
    // would show in the snapshot.
    file.Write("[intl]\nsDecimal=;\niTime=1\n");
    EXPECT_EQ(ZcIntl::Load(), 0);
    EXPECT_EQ(Snapshot(), first);
}
