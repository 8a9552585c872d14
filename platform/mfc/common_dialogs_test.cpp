// The class library's colour, font and print setup dialogs, each driven by a dialog script.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/mfc/color_dialog.h"
#include "platform/mfc/font_dialog.h"
#include "platform/mfc/print_dialog.h"
#include "platform/mfc/win_app.h"
#include "platform/user/dialog_steps_testing.h"
#include "zcwin/controls.h"
#include "zcwin/kernel.h"

namespace {

using pl::testing::Steps;

class CommonDialogsTest : public ::testing::Test {
  protected:
    void TearDown() override { pl::testing::ResetUser(); }
    Steps steps_;
};

class ColorProbe : public CColorDialog {
  public:
    using CColorDialog::CColorDialog;
    HWND seenAtInit = nullptr;

  protected:
    BOOL OnInitDialog() override {
        seenAtInit = m_hWnd;
        return TRUE;
    }
};

// A colour added to the custom colours is there for the next dialog of the library.
TEST_F(CommonDialogsTest, ColourDialogsShareTheirCustomColours) {
    COLORREF* saved = CColorDialog::GetSavedCustomColors();
    const COLORREF before = saved[0];
    ColorProbe first(RGB(12, 34, 56), CC_FULLOPEN);
    steps_.Then([](HWND d) { pl::testing::ClickControl(d, COLOR_ADD); })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDOK); })
        .Install();
    ASSERT_EQ(first.DoModal(), IDOK);
    EXPECT_NE(first.seenAtInit, nullptr);
    EXPECT_EQ(first.m_hWnd, nullptr);
    EXPECT_EQ(first.GetColor(), RGB(12, 34, 56));
    EXPECT_EQ(saved[0], RGB(12, 34, 56));

    CColorDialog second;
    std::string red;
    steps_.Then([](HWND d) { pl::testing::ClickControl(d, COLOR_CUSTOM1); })
        .Then([&](HWND d) {
            red = pl::testing::ControlText(d, COLOR_RED);
            pl::testing::ClickControl(d, IDCANCEL);
        })
        .Install();
    EXPECT_EQ(second.DoModal(), IDCANCEL);
    EXPECT_EQ(red, "12");
    saved[0] = before;
}

class FontProbe : public CFontDialog {
  public:
    using CFontDialog::CFontDialog;
    int helps = 0;

  protected:
    BOOL OnHookMessage(UINT message, WPARAM wparam, LPARAM) override {
        if (message == WM_COMMAND && wparam == ID_HELP) ++helps;
        return message == WM_COMMAND && wparam == ID_HELP;
    }
};

// The font as it stands while the dialog runs, Help as ID_HELP, and the chosen font's parts after it.
TEST_F(CommonDialogsTest, FontDialogReportsTheFontAndTurnsHelpIntoItsCommand) {
    LOGFONTA initial{};
    std::strcpy(initial.lfFaceName, "Liberation Serif");
    initial.lfHeight = -16;
    FontProbe dialog(&initial, CF_SCREENFONTS | CF_EFFECTS | CF_SHOWHELP | CF_TTONLY);
    LOGFONTA running{};
    steps_
        .Then([&](HWND d) {
            pl::testing::ChooseItem(
                d, cmb2,
                static_cast<int>(SendDlgItemMessageA(d, cmb2, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                     reinterpret_cast<LPARAM>("Bold"))));
        })
        .Then([&](HWND d) {
            dialog.GetCurrentFont(&running);
            pl::testing::ClickControl(d, pshHelp);
        })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDOK); })
        .Install();
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(running.lfWeight, FW_BOLD);
    EXPECT_EQ(dialog.helps, 1);
    EXPECT_EQ(dialog.GetFaceName(), "Liberation Serif");
    EXPECT_TRUE(dialog.IsBold());
    EXPECT_FALSE(dialog.IsItalic());
    HDC dc = CreateCompatibleDC(nullptr);
    EXPECT_EQ(dialog.GetSize(), MulDiv(16, 720, GetDeviceCaps(dc, LOGPIXELSY)));
    DeleteDC(dc);
}

// Print setup over the application's default printer: the orientation chosen becomes the application's.
TEST_F(CommonDialogsTest, PrintSetupSetsTheApplicationsOrientation) {
    CWinApp app;
    CPrintDialog dialog(TRUE);
    ASSERT_TRUE(app.GetPrinterDeviceDefaults(&dialog.m_pd));
    steps_.Then([](HWND d) { pl::testing::ClickControl(d, rad2); })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDOK); })
        .Install();
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.GetDeviceName(), ZC_PRINTER_DEVICE);
    app.SelectPrinter(dialog.m_pd.hDevNames, dialog.m_pd.hDevMode);
    dialog.ReleaseHandles();

    CPrintDialog again(TRUE);
    ASSERT_TRUE(app.GetPrinterDeviceDefaults(&again.m_pd));
    EXPECT_EQ(again.GetDevMode()->dmOrientation, DMORIENT_LANDSCAPE);
    GlobalUnlock(again.m_pd.hDevMode);
    again.ReleaseHandles();
    EXPECT_EQ(CPrintDialog(FALSE).DoModal(), 0);  // the print dialog itself is not offered
    // The exit step gives the settings back while the platform still stands.
    app.ExitInstance();
    EXPECT_EQ(app.m_hDevMode, nullptr);
    EXPECT_EQ(app.m_hDevNames, nullptr);
}

}  // namespace
