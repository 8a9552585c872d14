#include "formatting/pages/format/print_setup_tab_dlg.h"

#include <gtest/gtest.h>

#include "formatting/pages/testing/page_host_testing.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "platform/mfc/win_app.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"
#include "zcwin/controls.h"
#include "zcwin/kernel.h"

namespace {

using pl::testing::Steps;

constexpr DWORD kManagerFlags = PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIES | PD_HIDEPRINTTOFILE;
constexpr UINT kPrintFrame = 181;

class PrintSetupPageTest : public usertest::UserTest {
  protected:
    // The application's printer settings outlive a test: those a test made it take go with the test.
    void SetUp() override {
        UserTest::SetUp();
        ASSERT_NE(AfxGetApp(), nullptr);
        hadSettings_ = AfxGetApp()->m_hDevMode != nullptr;
    }
    void TearDown() override {
        pl::testing::SetDialogScript({});
        if (!hadSettings_) AfxGetApp()->SelectPrinter(nullptr, nullptr);
        UserTest::TearDown();
    }
    // The application's default orientation, 0 when it has no printer settings.
    static int DefaultOrientation() {
        PRINTDLGA pd{};
        if (!AfxGetApp()->GetPrinterDeviceDefaults(&pd) || !pd.hDevMode) return 0;
        const auto* mode = static_cast<const DEVMODEA*>(GlobalLock(pd.hDevMode));
        const int orientation = mode ? mode->dmOrientation : 0;
        if (mode) GlobalUnlock(pd.hDevMode);
        return orientation;
    }
    // Runs the page as a tab of the Print dialog from `orientation`, choosing portrait, ended by `end`;
    // answers the word the manager took from it, -1 when it took none.
    static int32_t RunChoosingPortrait(int32_t orientation, int end, int* landscapeShown, bool* tabbed) {
        zc::testing::PageHost host(
            ZcPrintSetupTabDlg::kTemplateId,
            [orientation](CTabDlgMgr* m) {
                auto* page = new ZcPrintSetupTabDlg(m, kManagerFlags, 0);
                page->orientation = orientation;
                return page;
            },
            kPrintFrame);
        int32_t after = -1;
        host.onTake = [&after](CTabDlg* page) {
            after = static_cast<ZcPrintSetupTabDlg*>(page)->orientation;
        };
        Steps steps;
        steps
            .Then([=](HWND d) {
                *landscapeShown = pl::testing::ControlCheck(d, rad2);
                *tabbed = GetDlgItem(d, CTabDlgMgr::kFirstTabId) != nullptr;
                pl::testing::ClickControl(d, rad1);
            })
            .Then([end](HWND d) { pl::testing::ClickControl(d, end); })
            .Install();
        EXPECT_EQ(host.DoModal(), end);
        return after;
    }

    bool hadSettings_ = false;
};

// OK makes the choice the application's default and takes its orientation back; Cancel leaves the
// default printer and the orientation word as they were.
TEST_F(PrintSetupPageTest, OkTakesTheOrientationAndCancelKeepsEverything) {
    int landscape = -1;
    bool tabbed = false;
    EXPECT_EQ(RunChoosingPortrait(1, IDOK, &landscape, &tabbed), 0);
    EXPECT_EQ(landscape, BST_CHECKED);
    EXPECT_TRUE(tabbed);
    EXPECT_EQ(DefaultOrientation(), DMORIENT_PORTRAIT);

    EXPECT_EQ(RunChoosingPortrait(1, IDCANCEL, &landscape, &tabbed), -1);
    EXPECT_EQ(landscape, BST_CHECKED);
    EXPECT_EQ(DefaultOrientation(), DMORIENT_PORTRAIT);
}

// The page as it is drawn on the Print dialog's frame, against a picture a person has looked at.
TEST_F(PrintSetupPageTest, Picture) {
    const int32_t differing = zc::testing::PageDiffersFromGolden(
        ZcPrintSetupTabDlg::kTemplateId,
        [](CTabDlgMgr* m) {
            auto* page = new ZcPrintSetupTabDlg(m, kManagerFlags, 0);
            page->orientation = 1;
            return page;
        },
        "print_setup_page.png", kPrintFrame);
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, zc::testing::kPictureTolerance);
}

}  // namespace
