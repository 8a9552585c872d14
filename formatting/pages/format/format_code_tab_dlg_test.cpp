/*
 * Checks the format code tables by themselves and then the page that shows them. The table test
 * changes the process-wide regional settings, builds its own tables from them and puts the
 * settings back. The page tests run a hosted dialog with scripted steps and compare the lists, the
 * edit field and the code the manager takes, with the expected rows looked up in the shared
 * tables.
 */
#include "formatting/pages/format/format_code_tab_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "formatting/pages/format/format_code_tables_p.h"
#include "formatting/pages/testing/page_host_testing.h"
#include "framework/app/intl.h"
#include "framework/objects/string.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"

namespace {

using pl::testing::Steps;
using zc::testing::PageHost;

std::string Text(const ZcString& s) {
    return std::string(s.CStr(), static_cast<size_t>(s.GetLength()));
}

// The row in `categories` is also the index into `codes`, and the row the page's category list
// shows; -1 when the name is absent.
int RowOf(const ZcFormatCodeTables& t, const std::string& name) {
    const auto at = std::find(t.categories.begin(), t.categories.end(), name);
    return at == t.categories.end() ? -1 : static_cast<int>(at - t.categories.begin());
}

TEST(FormatCodeTables, RegionalFormsEachListedOnce) {
    (void)ZcIntl::Load();
    // These settings are shared by the whole process, so they are saved here and restored as soon
    // as the tables are built.
    const char decimal = ZcIntl::DecimalSep, thousands = ZcIntl::ThousandSep;
    // A copy of the text, because the Assign below overwrites the string it comes from.
    const std::string time = Text(ZcIntl::TimeFormat());
    ZcIntl::DecimalSep = ',';
    ZcIntl::ThousandSep = '.';
    // The regional time equals a predefined code, which then is not listed again.
    ASSERT_EQ(ZcIntl::TimeFormat().Assign("hh:mm"), ZC_OK);
    // Built after the settings change, so the codes take up the new separators and time format.
    const ZcFormatCodeTables t = ZcFormatCodeTables::Build(2400, 2591);
    ZcIntl::DecimalSep = decimal;
    ZcIntl::ThousandSep = thousands;
    EXPECT_EQ(ZcIntl::TimeFormat().Assign(time.c_str()), ZC_OK);

    EXPECT_EQ(t.categories, (std::vector<std::string>{"General", "Number", "Currency", "Date", "Time",
                                                      "Percentage", "Fraction", "Scientific", "Text"}));
    ASSERT_EQ(t.codes.size(), t.categories.size());
    const auto& number = t.codes[static_cast<size_t>(RowOf(t, "Number"))];
    // With a comma as decimal and a point as thousands separator, 0.00 is listed as "0,00" and
    // #,##0.00 as "#.##0,00".
    EXPECT_EQ(number[1], "0,00");
    EXPECT_EQ(number[3], "#.##0,00");
    const auto& date = t.codes[static_cast<size_t>(RowOf(t, "Date"))];
    // The regional short date leads the list, ahead of the predefined codes.
    EXPECT_EQ(date[0], Text(ZcIntl::ShortDateFormat()));
    EXPECT_EQ(date[2], "d-mmm-yy");
    const auto& times = t.codes[static_cast<size_t>(RowOf(t, "Time"))];
    EXPECT_EQ(times[0], "hh:mm");
    EXPECT_EQ(std::count(times.begin(), times.end(), "hh:mm"), 1);
    EXPECT_FALSE(t.codes[static_cast<size_t>(RowOf(t, "Currency"))].empty());
    EXPECT_EQ(t.codes.back(), (std::vector<std::string>{"@"}));
    // No code twice anywhere.
    std::vector<std::string> all = t.Listed(0);
    // Sorting brings equal codes next to each other, which is what adjacent_find needs to see a
    // duplicate.
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
}

class FormatCodePageTest : public usertest::UserTest {
  protected:
    void TearDown() override {
        pl::testing::SetDialogScript({});
        UserTest::TearDown();
    }
    struct Shown {
        // -1 is a real answer for "nothing chosen" and 0 a real count, so the starting values
        // differ from both and show when Look did not run.
        int category = -2, code = -2, codes = -1;
        std::string edit;
    };
    static Shown Look(HWND p) {
        Shown s;
        s.category = pl::testing::ChosenItem(p, CFormatCodeTabDlg::kIdCategories);
        s.code = pl::testing::ChosenItem(p, CFormatCodeTabDlg::kIdCodes);
        s.codes = static_cast<int>(::SendDlgItemMessageA(p, CFormatCodeTabDlg::kIdCodes, LB_GETCOUNT, 0, 0));
        s.edit = pl::testing::ControlText(p, CFormatCodeTabDlg::kIdCode);
        return s;
    }
    // Runs the page on `code` with the steps, ended by `end`; answers the code the manager took.
    static std::string Run(const std::string& code, Steps& steps, int end, int* taken = nullptr) {
        // Remains if the manager takes nothing, which keeps that outcome apart from an empty code.
        std::string result = "<none>";
        PageHost host(CFormatCodeTabDlg::kTemplateId, [&](CTabDlgMgr* m) {
            return new CFormatCodeTabDlg(m, CFormatCodeTabDlg::kTemplateId, code);
        });
        host.onTake = [&](CTabDlg* page) { result = static_cast<CFormatCodeTabDlg*>(page)->m_code; };
        // Added behind the test's own steps, so the page must still be open when they are done.
        steps.Then([end](HWND p) { pl::testing::ClickControl(p, end); });
        steps.Install();
        host.DoModal();
        if (taken) *taken = host.taken;
        return result;
    }
};

TEST_F(FormatCodePageTest, OpensOnTheCodesCategory) {
    const ZcFormatCodeTables& t = ZcFormatCodeTables::Shared();
    // Category 0 lists the codes of all categories together, so this is the count expected for a
    // code the tables do not hold.
    const int all = static_cast<int>(t.Listed(0).size());
    const struct {
        std::string code;
        int category, position, codes;
    } cases[] = {
        {"0.00%", RowOf(t, "Percentage"), 2, 3},
        {"0.0#\" kg\"", 0, -1, all},  // a custom code: everything listed, nothing chosen
        {"", 0, -1, all},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Shown s;
        Steps steps;
        steps.Then([&](HWND p) { s = Look(p); });
        // OK without an edit must hand back the same code, which also shows that a custom code and
        // an empty one pass the validation.
        EXPECT_EQ(Run(c.code, steps, IDOK), c.code);
        EXPECT_EQ(s.category, c.category);
        EXPECT_EQ(s.code, c.position);
        EXPECT_EQ(s.codes, c.codes);
        EXPECT_EQ(s.edit, c.code);
    }
}

TEST_F(FormatCodePageTest, ChoosingACategoryThenACodeEditsTheCode) {
    const ZcFormatCodeTables& t = ZcFormatCodeTables::Shared();
    const int scientific = RowOf(t, "Scientific");
    Shown afterCategory;
    Steps steps;
    steps.Then([&](HWND p) { pl::testing::ChooseItem(p, CFormatCodeTabDlg::kIdCategories, scientific); })
        .Then([&](HWND p) {
            // Taken between the two choices: the category has refilled the list with its 2 codes
            // and cleared the selection, but the edit field keeps "0%" until a code is picked.
            afterCategory = Look(p);
            pl::testing::ChooseItem(p, CFormatCodeTabDlg::kIdCodes, 1);
        });
    EXPECT_EQ(Run("0%", steps, IDOK), "##0.0E+0");
    EXPECT_EQ(afterCategory.codes, 2);
    EXPECT_EQ(afterCategory.code, -1);
    EXPECT_EQ(afterCategory.edit, "0%");
}

TEST_F(FormatCodePageTest, AnInvalidCodeKeepsThePageOpen) {
    // Starts at -1, so the 0 expected below must come from the host's own count.
    int taken = -1;
    Steps steps;
    // The bracket is not closed, so the code fails the check when OK saves the page.
    steps.Then([](HWND p) { pl::testing::SetControlText(p, CFormatCodeTabDlg::kIdCode, "0.00[Blue"); })
        .Then([](HWND p) { pl::testing::ClickControl(p, IDOK); });
    // The cancel that Run adds closes the page OK left open. Had OK gone through, the manager
    // would have taken the page and the count would not be 0.
    Run("0.00", steps, IDCANCEL, &taken);
    EXPECT_EQ(taken, 0);
}

}  // namespace
