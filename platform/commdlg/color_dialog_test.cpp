// The colour dialog driven by a dialog script: fields that follow each other, the custom colours, the
// half-open dialog and the caller's template and hook.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/commdlg/hls_p.h"
#include "platform/kernel/resources.h"
#include "platform/user/dialog_steps_testing.h"
#include "zcwin/commdlg.h"
#include "zcwin/controls.h"

namespace {

using pl::testing::ControlText;
using pl::testing::Steps;

// Filled in by RecordingHook through the pointer in lCustData, so a log has to outlive the
// ChooseColorA call that uses it.
struct HookLog {
    HWND dialog = nullptr;
    LPARAM initParam = 0;
    int messagesAfterInit = 0;
};

// Finds its log from the record that WM_INITDIALOG carries in lparam, then counts the later
// messages of that same window. It returns 0 throughout, so the dialog goes on to handle each
// message itself.
UINT_PTR CALLBACK RecordingHook(HWND dialog, UINT message, WPARAM, LPARAM lparam) {
    // Later messages carry no pointer to the caller's record, so the log found at WM_INITDIALOG is
    // remembered between calls.
    static HookLog* current = nullptr;
    if (message == WM_INITDIALOG) {
        current = reinterpret_cast<HookLog*>(reinterpret_cast<CHOOSECOLORA*>(lparam)->lCustData);
        current->dialog = dialog;
        current->initParam = lparam;
    } else if (current && current->dialog == dialog) {
        ++current->messagesAfterInit;
    }
    return 0;
}

class ColorDialogTest : public ::testing::Test {
  protected:
    // White in all sixteen cells makes a changed cell stand out. The record points into custom_,
    // so both live in the fixture and last as long as the dialog.
    void SetUp() override {
        cc_.lStructSize = sizeof cc_;
        custom_.fill(RGB(255, 255, 255));
        cc_.lpCustColors = custom_.data();
    }
    void TearDown() override { pl::testing::ResetUser(); }

    CHOOSECOLORA cc_{};
    std::array<COLORREF, 16> custom_{};
    Steps steps_;
};

TEST(Hls, ConvertsBothWaysOnTheDialogScale) {
    struct Case {
        COLORREF rgb;
        int hue, lum, sat;
    };
    // Hue runs round a circle of 240 steps, which puts red at 0, green at 80 and blue at 160.
    // Luminosity and saturation reach 240 themselves. Colours without saturation have no hue of
    // their own and are expected to report 160.
    const Case cases[] = {
        {RGB(255, 0, 0), 0, 120, 240},     {RGB(0, 255, 0), 80, 120, 240}, {RGB(0, 0, 255), 160, 120, 240},
        {RGB(255, 255, 255), 160, 240, 0}, {RGB(0, 0, 0), 160, 0, 0},      {RGB(128, 128, 128), 160, 120, 0},
    };
    for (const Case& c : cases) {
        const pl::commdlg::Hls hls = pl::commdlg::ToHls(c.rgb);
        EXPECT_EQ(hls.hue, c.hue) << std::hex << c.rgb;
        EXPECT_EQ(hls.lum, c.lum) << std::hex << c.rgb;
        EXPECT_EQ(hls.sat, c.sat) << std::hex << c.rgb;
        // The middle grey is left out of the way back: 128 of 255 is 120.47 of 240, which is cut
        // to 120, and 120 stands for 127.5.
        if (c.rgb != RGB(128, 128, 128)) {
            EXPECT_EQ(pl::commdlg::FromHls(hls), c.rgb);
        }
    }
}

// A full-open dialog on the program's template 200: the fields show the initial colour, an edited red
// field moves the others and the result, and an out-of-range value is held at the top of the scale.
TEST_F(ColorDialogTest, FullOpenOnTheCustomTemplateTakesAnEditedColour) {
    cc_.Flags = CC_FULLOPEN | CC_RGBINIT | CC_ENABLETEMPLATE | CC_ENABLEHOOK;
    cc_.hInstance = pl::EngineModule();
    cc_.lpTemplateName = MAKEINTRESOURCEA(200);
    // Pure blue has hue 160, which the first step reads before it edits anything.
    cc_.rgbResult = RGB(0, 0, 255);
    HookLog log;
    cc_.lCustData = reinterpret_cast<LPARAM>(&log);
    cc_.lpfnHook = &RecordingHook;
    std::string hue, green, hueAfter;
    // Starts as the opposite of what is expected, so the check fails if the step that sets it does
    // not run.
    BOOL cellsEnabled = TRUE;
    steps_
        .Then([&](HWND d) {
            hue = ControlText(d, COLOR_HUE);
            cellsEnabled = IsWindowEnabled(GetDlgItem(d, COLOR_CUSTOM1));
            // The field is emptied first so that the typed digits are its whole text and do not
            // join the old value.
            pl::testing::SetControlText(d, COLOR_RED, "");
            pl::testing::TypeText(d, COLOR_RED, "999");
        })
        .Then([&](HWND d) {
            // Read in a step of its own, after the typing. 999 is held to 255, so blue becomes
            // (255, 0, 255): green stays 0 and the hue moves to 200, midway between blue at 160
            // and red at 240.
            green = ControlText(d, COLOR_GREEN);
            hueAfter = ControlText(d, COLOR_HUE);
            pl::testing::ClickControl(d, IDOK);
        })
        .Install();
    // The dialog is modal, so the locals that the steps capture by reference are still alive while
    // the steps run, and they are filled once this returns.
    ASSERT_TRUE(ChooseColorA(&cc_));
    EXPECT_EQ(hue, "160");
    EXPECT_FALSE(cellsEnabled);
    EXPECT_EQ(green, "0");
    EXPECT_EQ(hueAfter, "200");  // red and blue at full: magenta
    EXPECT_EQ(cc_.rgbResult, RGB(255, 0, 255));
    // The hook must receive the address of the caller's own record, because callers reach their
    // data through it, as RecordingHook does with lCustData.
    EXPECT_EQ(log.initParam, reinterpret_cast<LPARAM>(&cc_));
    EXPECT_GT(log.messagesAfterInit, 0);
}

// Hue, saturation and luminosity typed give their colour.
TEST_F(ColorDialogTest, HlsFieldsSetTheRgbFields) {
    cc_.Flags = CC_FULLOPEN;
    std::string red, blue;
    steps_
        .Then([&](HWND d) {
            // Until the luminosity is set the colour may still be black, which looks the same at
            // any hue or saturation. The test therefore needs the typed saturation to survive
            // until the hue arrives; 80, 120, 240 is then pure green.
            pl::testing::SetControlText(d, COLOR_SAT, "240");
            pl::testing::SetControlText(d, COLOR_LUM, "120");
            pl::testing::SetControlText(d, COLOR_HUE, "80");
        })
        .Then([&](HWND d) {
            red = ControlText(d, COLOR_RED);
            blue = ControlText(d, COLOR_BLUE);
            pl::testing::ClickControl(d, IDOK);
        })
        .Install();
    ASSERT_TRUE(ChooseColorA(&cc_));
    EXPECT_EQ(red, "0");
    EXPECT_EQ(blue, "0");
    EXPECT_EQ(cc_.rgbResult, RGB(0, 255, 0));
}

// Half open: only the cells work until "Define Custom Colors" opens the rest; a cell gives its colour;
// "Add to Custom Colors" stores the colour in the chosen cell, and OK hands the cells back.
TEST_F(ColorDialogTest, CustomColoursAreChosenAddedAndHandedBack) {
    // Flags stay 0 here, so the dialog opens in its narrow form. This is the one cell that is not
    // white, so a red field of 10 can only come from it.
    custom_[2] = RGB(10, 20, 30);
    std::string red;
    BOOL definingBefore = TRUE, definingAfter = FALSE;
    LONG narrow = 0, wide = 0;
    // Width of the whole window in screen pixels, used to see the dialog grow when the rest of it
    // opens.
    auto width = [](HWND d) {
        RECT r{};
        GetWindowRect(d, &r);
        return r.right - r.left;
    };
    steps_
        .Then([&](HWND d) {
            definingBefore = IsWindowEnabled(GetDlgItem(d, COLOR_RED));
            narrow = width(d);
            // The cells have consecutive ids, so COLOR_CUSTOM1 + i shows custom_[i].
            pl::testing::ClickControl(d, COLOR_CUSTOM1 + 2);
        })
        .Then([&](HWND d) {
            // The red field is still disabled at this point, yet it has to follow the chosen cell.
            red = ControlText(d, COLOR_RED);
            pl::testing::ClickControl(d, COLOR_MIX);
        })
        .Then([&](HWND d) {
            definingAfter = IsWindowEnabled(GetDlgItem(d, COLOR_RED));
            wide = width(d);
            // Makes cell 5 both the current colour, white, and the place where COLOR_ADD will
            // store. Setting green to 200 then gives (255, 200, 255), expected both in the cell
            // and in the result.
            pl::testing::ClickControl(d, COLOR_CUSTOM1 + 5);
        })
        .Then([&](HWND d) { pl::testing::SetControlText(d, COLOR_GREEN, "200"); })
        .Then([&](HWND d) { pl::testing::ClickControl(d, COLOR_ADD); })
        .Then([&](HWND d) { pl::testing::ClickControl(d, IDOK); })
        .Install();
    ASSERT_TRUE(ChooseColorA(&cc_));
    EXPECT_FALSE(definingBefore);
    EXPECT_EQ(red, "10");
    EXPECT_TRUE(definingAfter);
    EXPECT_LT(narrow, wide);
    EXPECT_EQ(custom_[5], RGB(255, 200, 255));
    // Cell 2 was chosen first but was not the chosen cell when the colour was added, so it keeps
    // its value.
    EXPECT_EQ(custom_[2], RGB(10, 20, 30));
    EXPECT_EQ(cc_.rgbResult, RGB(255, 200, 255));
}

TEST_F(ColorDialogTest, CancelKeepsTheCallersColoursAndIsNoError) {
    cc_.Flags = CC_FULLOPEN | CC_RGBINIT;
    cc_.rgbResult = RGB(1, 2, 3);
    steps_.Then([](HWND d) { pl::testing::ClickControl(d, COLOR_CUSTOM1); })
        .Then([](HWND d) { pl::testing::ClickControl(d, COLOR_ADD); })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); })
        .Install();
    EXPECT_FALSE(ChooseColorA(&cc_));
    // A cancel and a failure both return FALSE; an extended error of 0 is what tells the caller
    // that the user cancelled.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(cc_.rgbResult, RGB(1, 2, 3));
    EXPECT_TRUE(
        std::all_of(custom_.begin(), custom_.end(), [](COLORREF c) { return c == RGB(255, 255, 255); }));
}

// A client point of a dialog's control, as a fraction of its size.
POINT At(HWND d, int id, double fx, double fy) {
    RECT r{};
    GetClientRect(GetDlgItem(d, id), &r);
    // Scaling by the size less one makes a fraction of 1 the last pixel inside the control. In a
    // control 201 pixels wide, 0.5 gives x = 100.
    return POINT{static_cast<LONG>(fx * (r.right - 1)), static_cast<LONG>(fy * (r.bottom - 1))};
}

void Click(HWND d, int id, POINT p) {
    pl::testing::ClickClient(GetDlgItem(d, id), p.x, p.y);
}

COLORREF RgbFields(HWND d) {
    // std::stoi throws on text without a number, so the three fields must be filled when this is
    // called.
    return RGB(std::stoi(ControlText(d, COLOR_RED)), std::stoi(ControlText(d, COLOR_GREEN)),
               std::stoi(ControlText(d, COLOR_BLUE)));
}

pl::commdlg::Hls HlsFields(HWND d) {
    // The values go in by position, in the order hue, luminosity, saturation.
    return {std::stoi(ControlText(d, COLOR_HUE)), std::stoi(ControlText(d, COLOR_LUM)),
            std::stoi(ControlText(d, COLOR_SAT))};
}

// A basic colour clicked fills the fields; arrows move within the grid and stop at its edges.
TEST_F(ColorDialogTest, BasicColoursAreChosenByClickAndArrows) {
    struct Case {
        int col, row;
        std::vector<int> keys;
        COLORREF expected;
    };
    // A cell's index is row * 8 + col. Column 0 of row 1 is index 8, red; one step right is 9,
    // yellow; two steps down is 24, dark red. The cases at (0, 0) and (7, 5) push against the
    // corners and must stay at indexes 0 and 47.
    const Case cases[] = {
        {0, 1, {}, RGB(255, 0, 0)},
        {0, 1, {VK_RIGHT}, RGB(255, 255, 0)},
        {0, 1, {VK_DOWN, VK_DOWN}, RGB(128, 0, 0)},
        {0, 0, {VK_LEFT, VK_UP}, RGB(255, 128, 128)},
        {7, 5, {VK_RIGHT, VK_DOWN}, RGB(255, 255, 255)},
        {5, 5, {}, RGB(192, 192, 192)},
    };
    for (const Case& c : cases) {
        cc_.Flags = 0;
        COLORREF shown = 0;
        // Half a cell is added so that the click lands in the middle of the cell, away from the
        // rounding at its borders.
        steps_.Then(
            [&](HWND d) { Click(d, COLOR_BOX1, At(d, COLOR_BOX1, (c.col + 0.5) / 8, (c.row + 0.5) / 6)); });
        // The keys go to the window with the focus, which the click before them gave to the grid.
        // The key is captured by value because the loop variable is gone by the time the step
        // runs.
        for (int key : c.keys) steps_.Then([key](HWND) { pl::testing::Tap(key); });
        steps_
            .Then([&](HWND d) {
                shown = RgbFields(d);
                pl::testing::ClickControl(d, IDOK);
            })
            .Install();
        ASSERT_TRUE(ChooseColorA(&cc_));
        EXPECT_EQ(shown, c.expected) << c.col << "," << c.row;
        EXPECT_EQ(cc_.rgbResult, c.expected) << c.col << "," << c.row;
    }
}

// A point of the spectrum gives its hue and saturation at the luminosity the fields hold, a drag follows
// the mouse until the button is let go, and the luminosity bar then sets the luminosity alone; the
// cross-hair and the bar's arrow mark the colour.
TEST_F(ColorDialogTest, SpectrumAndLuminosityBarPickByClickAndDrag) {
    cc_.Flags = CC_FULLOPEN | CC_RGBINIT;
    // This grey has luminosity 60 and no saturation, so a hue or saturation seen later comes from
    // the spectrum, while 60 must be kept.
    cc_.rgbResult = RGB(64, 64, 64);
    pl::commdlg::Hls corner, middle, dragged, afterRelease, lumTop;
    COLORREF middleRgb = 0, lumTopRgb = 0;
    COLORREF armPixel = 0, gapPixel = 0, arrowPixel = 0;
    // Turns a control's client point into the screen point that MoveMouse is given.
    auto screen = [](HWND d, int id, POINT p) {
        ClientToScreen(GetDlgItem(d, id), &p);
        return p;
    };
    steps_.Then([&](HWND d) { Click(d, COLOR_RAINBOW, At(d, COLOR_RAINBOW, 0, 0)); })
        .Then([&](HWND d) {
            corner = HlsFields(d);
            Click(d, COLOR_RAINBOW, At(d, COLOR_RAINBOW, 0.5, 0.5));
        })
        .Then([&](HWND d) {
            middle = HlsFields(d);
            middleRgb = RgbFields(d);
            const POINT c = At(d, COLOR_RAINBOW, 0.5, 0.5);
            // The left arm of the cross-hair covers 9 to 4 pixels left of the spot, so 6 leaves
            // room for a spot that rounding has shifted by a pixel or two. The spot itself lies in
            // the gap and shows the spectrum.
            armPixel = pl::testing::WindowPixel(GetDlgItem(d, COLOR_RAINBOW), c.x - 6, c.y);
            gapPixel = pl::testing::WindowPixel(GetDlgItem(d, COLOR_RAINBOW), c.x, c.y);
            pl::testing::MoveMouse(screen(d, COLOR_RAINBOW, At(d, COLOR_RAINBOW, 0.25, 0.25)));
            pl::testing::PressMouse(pl::testing::MouseButton::Left);
        })
        .Then([&](HWND d) {
            // Past the right edge: held to it.
            RECT r{};
            GetClientRect(GetDlgItem(d, COLOR_RAINBOW), &r);
            // The pane captured the mouse at the press, so it still gets this move from outside
            // its window. The point is held to the last column, hue 239, and the bottom row,
            // saturation 0.
            pl::testing::MoveMouse(screen(d, COLOR_RAINBOW, POINT{r.right + 20, r.bottom - 1}));
        })
        .Then([&](HWND d) {
            dragged = HlsFields(d);
            pl::testing::ReleaseMouse(pl::testing::MouseButton::Left);
        })
        .Then(
            [&](HWND d) { pl::testing::MoveMouse(screen(d, COLOR_RAINBOW, At(d, COLOR_RAINBOW, 0.5, 0.5))); })
        .Then([&](HWND d) {
            afterRelease = HlsFields(d);
            // Clicks the same pixel as before, so that hue and saturation are those of `middle`
            // again and can be compared exactly after the luminosity changes.
            Click(d, COLOR_RAINBOW, At(d, COLOR_RAINBOW, 0.5, 0.5));
        })
        .Then([&](HWND d) { Click(d, COLOR_LUMSCROLL, At(d, COLOR_LUMSCROLL, 0.2, 0.25)); })
        .Then([&](HWND d) {
            lumTop = HlsFields(d);
            lumTopRgb = RgbFields(d);
            RECT r{};
            GetClientRect(GetDlgItem(d, COLOR_LUMSCROLL), &r);
            const POINT at = At(d, COLOR_LUMSCROLL, 0, 0.25);
            // The arrow's columns run from r.right - 7 to r.right - 2. The one at r.right - 3 is
            // nine pixels tall, so the check bears a few rows of rounding.
            arrowPixel = pl::testing::WindowPixel(GetDlgItem(d, COLOR_LUMSCROLL), r.right - 3, at.y);
            pl::testing::ClickControl(d, IDOK);
        })
        .Install();
    ASSERT_TRUE(ChooseColorA(&cc_));
    EXPECT_EQ(corner.hue, 0);
    EXPECT_EQ(corner.sat, 240);
    EXPECT_EQ(corner.lum, 60);  // the initial colour's
    // One step of slack, because the middle pixel depends on the size of the control.
    EXPECT_NEAR(middle.hue, 120, 1);
    EXPECT_NEAR(middle.sat, 120, 1);
    EXPECT_EQ(middleRgb, pl::commdlg::FromHls(middle));
    EXPECT_EQ(armPixel, RGB(0, 0, 0));
    EXPECT_NE(gapPixel, RGB(0, 0, 0));
    EXPECT_EQ(dragged.hue, 239);
    EXPECT_EQ(dragged.sat, 0);
    EXPECT_EQ(afterRelease.hue, dragged.hue);
    // A quarter of the way down from 240 is 240 - 60 = 180.
    EXPECT_NEAR(lumTop.lum, 180, 1);
    EXPECT_EQ(lumTop.hue, middle.hue);
    EXPECT_EQ(lumTop.sat, middle.sat);
    EXPECT_EQ(lumTopRgb, pl::commdlg::FromHls(lumTop));
    EXPECT_EQ(arrowPixel, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(cc_.rgbResult, lumTopRgb);
}

TEST_F(ColorDialogTest, BadRecordsAreRefusedWithTheirError) {
    EXPECT_FALSE(ChooseColorA(nullptr));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    cc_.lStructSize = 4;
    EXPECT_FALSE(ChooseColorA(&cc_));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);
    // The size is made valid again so that the next refusal comes from the template alone. No
    // template 9999 is expected in the module, which makes the dialog fail to open and gives
    // CDERR_NOTEMPLATE.
    cc_.lStructSize = sizeof cc_;
    cc_.Flags = CC_ENABLETEMPLATE;
    cc_.hInstance = pl::EngineModule();
    cc_.lpTemplateName = MAKEINTRESOURCEA(9999);
    EXPECT_FALSE(ChooseColorA(&cc_));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_NOTEMPLATE);
}

}  // namespace
