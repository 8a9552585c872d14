/*
 * Checks the print dialog from its margin arithmetic up to the files it spools. Dialog tests queue
 * steps that press tabs and buttons, then run the chart's Print command or the dialog's entry
 * under that script. The fixture points the spool folder at a new temporary directory, so counting
 * files there shows whether anything was printed. Margins are in inches throughout, because both
 * the first test and the fixture turn metric units off.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "formatting/managers/dialog_entries_p.h"
#include "formatting/managers/print_tab_dlg_mgr_p.h"
#include "formatting/managers/testing/chart_dialog_testing_p.h"
#include "formatting/pages/print/page_setup_tab_dlg.h"
#include "formatting/pages/print/print_tab_dlg.h"
#include "framework/app/intl.h"

namespace {

namespace fs = std::filesystem;

// At 1440 twips to the inch, 0.5 gives 720. The rows after it cover zero, the ten-inch limit, a
// value over it, a negative one, and a fraction cut down to one twip.
TEST(PrintMargins, BetweenTheRegionalUnitAndTwips) {
    ZcIntl::Metric = 0;
    const struct {
        float inches, twips;
    } cases[] = {{0.5f, 720}, {0, 0}, {10, 14400}, {11, 14400}, {-1, 0}, {0.0007f, 1}};
    for (const auto& c : cases) EXPECT_EQ(ZcMarginToTwips(c.inches), c.twips) << c.inches;
    EXPECT_FLOAT_EQ(ZcMarginFromTwips(720), 0.5f);
}

// The chart's Print command through the print dialog, with a spool folder of the test's own.
class PrintCommandTest : public zc::testing::ChartDialogTest {
  protected:
    void SetUp() override {
        ChartDialogTest::SetUp();
        ZcIntl::Metric = 0;
        ZcInstallDialogEntries();
        // mkdtemp replaces the six X characters in place, so the template has to be a writable
        // string that then holds the real path.
        folder_ = ::testing::TempDir() + "zc_print_dialog_XXXXXX";
        ASSERT_NE(::mkdtemp(folder_.data()), nullptr);
        // The value is copied because the setenv call that follows may invalidate the pointer
        // getenv returned.
        if (const char* kept = std::getenv("ZC_SPOOL_DIR")) kept_ = kept;
        ::setenv("ZC_SPOOL_DIR", folder_.c_str(), 1);
    }
    void TearDown() override {
        pl::testing::SetDialogScript({});
        fs::remove_all(folder_);
        // An empty kept_ stands for a variable that was not set before the test, so it is removed
        // rather than restored.
        if (kept_.empty())
            ::unsetenv("ZC_SPOOL_DIR");
        else
            ::setenv("ZC_SPOOL_DIR", kept_.c_str(), 1);
        ChartDialogTest::TearDown();
    }
    size_t Spooled() const {
        size_t n = 0;
        for (const auto& entry : fs::directory_iterator(folder_)) n += entry.is_regular_file();
        return n;
    }
    ZcChPrintInformation Record() {
        ZcChPrintInformation record{};
        EXPECT_EQ(ZcChGetPrintInformation(h, &record), ZC_OK);
        return record;
    }

    std::string folder_, kept_;
};

// Pressing OK closes the dialog without printing; only the Print button adds a file. The top
// margin must still be 0.5 after each way out.
TEST_F(PrintCommandTest, PrintsOnlyWhenPrintIsPressed) {
    using Print = ZcChPrintTabDlg;
    const struct {
        const char* what;
        int row;  // the tab the button is pressed on
        int press;
        size_t files;
    } cases[] = {
        {"cancelled", 0, IDCANCEL, 0}, {"OK on Page Setup", 1, IDOK, 0}, {"Print", 0, Print::kIdPrint, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so each compares against the count before it ran.
        const size_t before = Spooled();
        UINT shown = 0;
        pl::testing::Steps steps;
        steps.Then([&](HWND d) {
            shown = pl::testing::DialogTemplateId(d);
            // The tab is pressed in a step of its own, and the button in the next one. Tab
            // controls are numbered from 9000, so row 1 is 9001.
            if (c.row) pl::testing::PressTab(d, 9000 + c.row, pl::testing::Press::Mouse);
        });
        steps.Then([&](HWND d) { pl::testing::ClickControl(d, c.press); });
        zc::testing::RunScripted(steps, [&] { EXPECT_EQ(ZcChPrintSetup(h), ZC_OK); });
        EXPECT_EQ(shown, ZcChPrintTabDlgMgr::kPrintTemplate);
        EXPECT_EQ(Spooled() - before, c.files);
        EXPECT_FLOAT_EQ(Record().topMargin, 0.5f);
    }
}

// Every page shown, then OK: the record comes back as it went in.
TEST_F(PrintCommandTest, OkWithoutEditsKeepsTheRecord) {
    // All four margins are whole twips, 360, 2160, 1080 and 14400, so the cut to whole twips loses
    // nothing, and 10 inches sits exactly on the limit.
    ZcChPrintInformation record{2, 0, 0.25f, 1.5f, 0.75f, 10, -1, 0, 7, -1};
    const ZcChPrintInformation given = record;
    // Each starts at a value other than the one expected, so the checks fail if the entry leaves
    // any of them unwritten.
    int32_t result = 0, request = 1, copies = 0;
    pl::testing::Steps steps;
    zc::testing::VisitEveryTab(steps).Then([](HWND d) { pl::testing::ClickControl(d, IDOK); });
    zc::testing::RunScripted(steps, [&] {
        EXPECT_EQ(UiChPrintTabDlgMgr(nullptr, h, &record, 0, &result, &request, &copies), ZC_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(request, 0);
    EXPECT_EQ(copies, 1);
    // Comparing bytes also covers the spare field and the exact form of the flags, where -1 must
    // not come back as 1.
    EXPECT_EQ(std::memcmp(&record, &given, sizeof record), 0);
    EXPECT_EQ(UiChPrintTabDlgMgr(nullptr, h, nullptr, 0, &result, &request, &copies), ZC_E_RANGE);
}

// Margins edited on Page Setup, then Print: the chart keeps the new margins and prints with them.
TEST_F(PrintCommandTest, MarginsChangedThenPrinted) {
    using Setup = ZcChPageSetupTabDlg;
    std::string shownTop;
    pl::testing::Steps steps;
    steps.Then([](HWND d) { pl::testing::PressTab(d, 9001, pl::testing::Press::Mouse); })
        .Then([&](HWND d) {
            shownTop = pl::testing::ControlText(d, Setup::kIdTop);
            pl::testing::SetControlText(d, Setup::kIdTop, "1.25");
            pl::testing::SetControlText(d, Setup::kIdLeft, "0");
            // Going back to the first tab leaves Page Setup with its edits and brings up the page
            // that has the Copies and Print controls.
            pl::testing::PressTab(d, 9000, pl::testing::Press::Mouse);
        })
        .Then([](HWND d) {
            pl::testing::SetControlText(d, ZcChPrintTabDlg::kIdCopies, "2");
            pl::testing::ClickControl(d, ZcChPrintTabDlg::kIdPrint);
        });
    const ZcChPrintInformation before = Record();
    zc::testing::RunScripted(steps, [&] { EXPECT_EQ(ZcChPrintSetup(h), ZC_OK); });
    // Searching backwards from position 0 matches only at the start, so a unit or further digits
    // may follow the number.
    EXPECT_EQ(shownTop.rfind("0.5", 0), 0u) << shownTop;
    const ZcChPrintInformation after = Record();
    EXPECT_FLOAT_EQ(after.topMargin, 1.25f);
    EXPECT_FLOAT_EQ(after.leftMargin, 0.0f);
    EXPECT_FLOAT_EQ(after.bottomMargin, before.bottomMargin);
    EXPECT_EQ(after.orientation, before.orientation);
    // Two copies were asked for, yet they make one spool file.
    EXPECT_EQ(Spooled(), 1u);
}

}  // namespace
