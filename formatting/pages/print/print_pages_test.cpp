/*
 * Runs the Print and Page Setup pages as real dialogs, with scripted input, and checks what the
 * manager takes on OK, how often a message appears and where the focus lands after a refusal.
 * Lengths are fixed to inches, so a typed 1 must come back as 1440 twips. The last test compares
 * both pages with stored pictures.
 */
#include <gtest/gtest.h>

#include <string>

#include "formatting/pages/print/page_setup_tab_dlg.h"
#include "formatting/pages/print/print_tab_dlg.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "formatting/pages/testing/page_run_testing_p.h"
#include "framework/app/intl.h"

namespace {

using zc::testing::PageHost;
using zc::testing::RunPage;

class PrintPagesTest : public ::testing::Test {
  protected:
    // The margin texts and limits below are in inches; without this they would depend on the
    // regional setting.
    void SetUp() override { ZcIntl::Metric = 0; }
    void TearDown() override { pl::testing::SetDialogScript({}); }
};

// "Print" ends the dialog as OK, with the request, the copies and the layout taken.
TEST_F(PrintPagesTest, PrintEndsTheDialogWithTheRequest) {
    using Page = ZcChPrintTabDlg;
    // Each start value differs from the one expected at the end, so a value that was never taken
    // cannot pass.
    int32_t request = 0, layout = -1, carried = 0;
    unsigned copies = 9;
    const auto run = RunPage(
        Page::kTemplateId,
        [](CTabDlgMgr* m) {
            auto* p = new Page(m, Page::kTemplateId);
            p->copies = 2;
            p->carried = 7;
            return p;
        },
        [](HWND p) {
            // The second radio of the layout group, hence the index 1 expected below.
            pl::testing::ClickControl(p, Page::kIdPrinterLayout);
            pl::testing::SetControlText(p, Page::kIdCopies, "0");  // nothing printed, but allowed
        },
        Page::kIdPrint,
        [&](CTabDlg* page) {
            const auto* p = static_cast<Page*>(page);
            request = p->printRequest;
            layout = p->layoutIndex;
            copies = p->copies;
            carried = p->carried;
        });
    // The run is ended with the Print button, yet the result is IDOK, because the button's handler
    // sets printRequest to -1 and then posts IDOK.
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(run.taken, 1);
    EXPECT_EQ(request, -1);
    EXPECT_EQ(layout, 1);
    EXPECT_EQ(copies, 0u);
    EXPECT_EQ(carried, 7);
}

TEST_F(PrintPagesTest, CopiesMustBeANumber) {
    using Page = ZcChPrintTabDlg;
    const auto run = RunPage(
        Page::kTemplateId, [](CTabDlgMgr* m) { return new Page(m, Page::kTemplateId); },
        [](HWND p) { pl::testing::SetControlText(p, Page::kIdCopies, "two"); }, Page::kIdPrint);
    // A text that is no number fails the transfer of the copies: a message appears, the manager
    // takes nothing and the focus returns to the edit.
    EXPECT_GE(run.prompts, 1);
    EXPECT_EQ(run.taken, 0);
    EXPECT_EQ(run.focusAfterPrompt, Page::kIdCopies);
}

// Margins show in the regional unit and are checked against 0-10 inches, on OK and as soon as an
// edit is left.
TEST_F(PrintPagesTest, MarginsAreChecked) {
    using Page = ZcChPageSetupTabDlg;
    const auto make = [](CTabDlgMgr* m) {
        auto* p = new Page(m, Page::kTemplateId);
        p->sizeMode = 1;
        // Exactly kMaxMargin, ten inches, so the upper limit itself must be accepted on OK.
        p->topMargin = 14400;
        p->bottomMargin = 720;
        return p;
    };
    std::string top;
    // The -1 makes the later 0 meaningful: it shows that the untouched left margin came through
    // the transfer.
    float bottom = 0, left = -1;
    int32_t size = -1;
    const auto accepted = RunPage(
        Page::kTemplateId, make,
        [&](HWND p) {
            top = pl::testing::ControlText(p, Page::kIdTop);
            // The position in kSizeIds is the size mode, so this radio must give 2 in place of the
            // 1 set at the start.
            pl::testing::ClickControl(p, Page::kSizeIds[2]);
            pl::testing::SetControlText(p, Page::kIdBottom, "1");
        },
        IDOK,
        [&](CTabDlg* page) {
            const auto* p = static_cast<Page*>(page);
            bottom = p->bottomMargin;
            left = p->leftMargin;
            size = p->sizeMode;
        });
    // Only the beginning is compared, which leaves decimals and a unit after the number open.
    EXPECT_EQ(top.rfind("10", 0), 0u) << top;
    EXPECT_EQ(accepted.taken, 1);
    EXPECT_FLOAT_EQ(bottom, 1440);
    EXPECT_FLOAT_EQ(left, 0);
    EXPECT_EQ(size, 2);

    // One value beyond each limit: 10.5 inches is 15120 twips against 14400, and -0.1 is -144
    // against 0.
    for (const char* text : {"10.5", "-0.1"}) {
        SCOPED_TRACE(text);
        const auto left = RunPage(
            Page::kTemplateId, make,
            [&](HWND p) {
                ::SetFocus(::GetDlgItem(p, Page::kIdLeft));
                pl::testing::SetControlText(p, Page::kIdLeft, text);
                ::SetFocus(::GetDlgItem(p, Page::kIdRight));  // leaving the edit checks it
            },
            0);
        // Leaving the edit posts the check, which runs once the focus has reached the right
        // margin. The refusal moves it back to the left one, and the page's pending and checking
        // flags keep that move from starting a second check, hence exactly one message.
        EXPECT_EQ(left.prompts, 1);
        EXPECT_EQ(left.focusAfterPrompt, Page::kIdLeft);
    }
}

TEST_F(PrintPagesTest, Pictures) {
    // The numbers 179 and 180 are the pages' own kTemplateId values. The margins are one inch at
    // top and bottom and half an inch at the sides.
    const zc::testing::PagePicture pages[] = {
        {179,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChPrintTabDlg(m, 179);
             p->copies = 1;
             return p;
         },
         "print_page.png"},
        {180,
         [](CTabDlgMgr* m) {
             auto* p = new ZcChPageSetupTabDlg(m, 180);
             p->sizeMode = 1;
             p->centerHorizontally = 1;
             p->topMargin = p->bottomMargin = 1440;
             p->leftMargin = p->rightMargin = 720;
             return p;
         },
         "page_setup_page.png"},
    };
    zc::testing::ExpectPagesMatchGolden(pages);
}

}  // namespace
