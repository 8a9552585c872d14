// The print setup dialog driven by a dialog script over the default printer's settings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/user/dialog_steps_testing.h"
#include "zcwin/commdlg.h"
#include "zcwin/controls.h"
#include "zcwin/kernel.h"

namespace {

using pl::testing::Steps;

DEVMODEA ModeOf(HGLOBAL block) {
    DEVMODEA mode{};
    if (const void* p = GlobalLock(block)) std::memcpy(&mode, p, sizeof mode);
    GlobalUnlock(block);
    return mode;
}

LPARAM g_initParam = 0;
UINT_PTR CALLBACK SetupHook(HWND, UINT message, WPARAM, LPARAM lparam) {
    if (message == WM_INITDIALOG) g_initParam = lparam;
    return 0;
}

class PrintSetupTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pd_.lStructSize = sizeof pd_;
        pd_.Flags = PD_PRINTSETUP;
    }
    void TearDown() override {
        pl::testing::ResetUser();
        if (pd_.hDevMode) GlobalFree(pd_.hDevMode);
        if (pd_.hDevNames) GlobalFree(pd_.hDevNames);
        if (pd_.hDC) DeleteDC(pd_.hDC);
    }
    PRINTDLGA pd_{};
    Steps steps_;
};

// Without settings of its own the record gets the default printer's; the paper and orientation chosen
// are in its device mode, and the hook saw the record first.
TEST_F(PrintSetupTest, OrientationAndPaperAreSetOnTheDefaultPrinter) {
    pd_.Flags |= PD_ENABLESETUPHOOK | PD_RETURNDC;
    pd_.lpfnSetupHook = &SetupHook;
    std::string printer;
    int portrait = -1;
    steps_
        .Then([&](HWND d) {
            printer = pl::testing::ControlText(d, cmb1);
            portrait = pl::testing::ControlCheck(d, rad1);
            pl::testing::ClickControl(d, rad2);
            pl::testing::ChooseItem(d, cmb2, 1);
        })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDOK); })
        .Install();
    ASSERT_TRUE(PrintDlgA(&pd_)) << CommDlgExtendedError();
    EXPECT_EQ(g_initParam, reinterpret_cast<LPARAM>(&pd_));
    EXPECT_EQ(printer, ZC_PRINTER_DEVICE " on " ZC_PRINTER_PORT);
    EXPECT_EQ(portrait, BST_CHECKED);
    const DEVMODEA mode = ModeOf(pd_.hDevMode);
    EXPECT_EQ(mode.dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(mode.dmPaperSize, DMPAPER_LETTER);
    ASSERT_NE(pd_.hDevNames, nullptr);
    EXPECT_NE(pd_.hDC, nullptr);
    // A landscape page is wider than it is high.
    EXPECT_GT(GetDeviceCaps(pd_.hDC, HORZRES), GetDeviceCaps(pd_.hDC, VERTRES));
}

// The caller's settings open the dialog; a cancel leaves them as they were and the record as given.
TEST_F(PrintSetupTest, CancelLeavesTheSettingsAlone) {
    PRINTDLGA query{};
    query.lStructSize = sizeof query;
    query.Flags = PD_RETURNDEFAULT;
    ASSERT_TRUE(PrintDlgA(&query));
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(query.hDevMode));
    mode->dmOrientation = DMORIENT_LANDSCAPE;
    GlobalUnlock(query.hDevMode);
    pd_.hDevMode = query.hDevMode;
    pd_.hDevNames = query.hDevNames;
    int landscape = -1;
    steps_
        .Then([&](HWND d) {
            landscape = pl::testing::ControlCheck(d, rad2);
            pl::testing::ClickControl(d, rad1);
        })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); })
        .Install();
    EXPECT_FALSE(PrintDlgA(&pd_));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(landscape, BST_CHECKED);
    EXPECT_EQ(pd_.hDevMode, query.hDevMode);
    EXPECT_EQ(ModeOf(pd_.hDevMode).dmOrientation, DMORIENT_LANDSCAPE);

    // Settings the dialog made itself go again on cancel.
    PRINTDLGA fresh{};
    fresh.lStructSize = sizeof fresh;
    fresh.Flags = PD_PRINTSETUP;
    steps_.Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); }).Install();
    EXPECT_FALSE(PrintDlgA(&fresh));
    EXPECT_EQ(fresh.hDevMode, nullptr);
    EXPECT_EQ(fresh.hDevNames, nullptr);
}

TEST_F(PrintSetupTest, SettingsTooSmallOrOfNoPrinterAreRefused) {
    pd_.hDevMode = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 8);
    pd_.hDevNames = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(DEVNAMES));
    EXPECT_FALSE(PrintDlgA(&pd_));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_INITIALIZATION);
    EXPECT_NE(pd_.hDevMode, nullptr);  // the caller's blocks stay the caller's
}

}  // namespace
