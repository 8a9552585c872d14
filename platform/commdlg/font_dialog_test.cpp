// The font dialog driven by a dialog script over the system's fonts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/kernel/resources.h"
#include "platform/user/dialog_steps_testing.h"
#include "zcwin/commdlg.h"
#include "zcwin/controls.h"
#include "zcwin/gdi.h"

namespace {

using pl::testing::ControlText;
using pl::testing::Steps;

// The index of the item with exactly this text, ignoring case; -1 as the start searches from the
// top, and a missing item gives a negative result.
int ItemIndex(HWND dialog, int id, const char* text) {
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                reinterpret_cast<LPARAM>(text)));
}

// The texts of a combo box in list order. A box without items gives an empty list.
std::vector<std::string> Items(HWND dialog, int id) {
    std::vector<std::string> out;
    const auto n = SendDlgItemMessageA(dialog, id, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        char text[128] = {};
        SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        out.emplace_back(text);
    }
    return out;
}

// What the hook noticed: the record it was handed at WM_INITDIALOG and how many Apply clicks
// reached it.
struct HookSeen {
    LPARAM initParam = 0;
    int applies = 0;
};
// The hook has no parameter for a context of its own, so it finds the running test's record here.
// The fixture sets it before each test and clears it afterwards.
HookSeen* g_seen = nullptr;

UINT_PTR CALLBACK Hook(HWND, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) g_seen->initParam = lparam;
    if (message == WM_COMMAND && LOWORD(wparam) == psh3) ++g_seen->applies;
    // 0 leaves each message to the dialog's own handling, so the hook only watches.
    return 0;
}

// Holds a caller's record with its font, and the script of steps. ChooseFontA does not return
// until the dialog ends, so a test installs its steps before calling it and makes its checks
// afterwards.
class FontDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cf_.lStructSize = sizeof cf_;
        cf_.lpLogFont = &lf_;
        HDC dc = CreateCompatibleDC(nullptr);
        // Read the same way as the dialog reads it, so expected heights hold at whatever
        // resolution the screen reports.
        dpi_ = GetDeviceCaps(dc, LOGPIXELSY);
        DeleteDC(dc);
        g_seen = &seen_;
    }
    void TearDown() override {
        pl::testing::ResetUser();
        g_seen = nullptr;
    }
    void Start(const char* face, LONG height, LONG weight) {
        // strncpy fills the rest with NULs, so a longer name left by an earlier run in the same
        // test does not show through.
        std::strncpy(lf_.lfFaceName, face, LF_FACESIZE - 1);
        lf_.lfHeight = height;
        lf_.lfWeight = weight;
    }

    LOGFONTA lf_{};
    CHOOSEFONTA cf_{};
    int dpi_ = 96;
    HookSeen seen_;
    Steps steps_;
};

// The sample is drawn in the colour chosen from the effects' list, on the dialog's background.
TEST_F(FontDialogTest, TheSampleShowsTheChosenColour) {
    // Only pixels of exactly the asked colour are counted below, and large bold letters have
    // strokes wide enough to hold some.
    Start("Liberation Sans", -MulDiv(24, dpi_, 72), FW_BOLD);
    cf_.Flags = CF_SCREENFONTS | CF_TTONLY | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    cf_.rgbColors = RGB(0, 0, 0);
    struct Counts {
        int red = 0, black = 0;
        COLORREF corner = 0;
    };
    const auto count = [](HWND d) {
        const HWND sample = GetDlgItem(d, stc6);
        RECT r{};
        GetClientRect(sample, &r);
        Counts c;
        // The corner lies outside the letters and so shows the background.
        c.corner = pl::testing::WindowPixel(sample, 0, 0);
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x) {
                const COLORREF p = pl::testing::WindowPixel(sample, x, y);
                c.red += p == RGB(255, 0, 0);
                c.black += p == RGB(0, 0, 0);
            }
        return c;
    };
    Counts before, after;
    steps_
        .Then([&](HWND d) {
            before = count(d);
            pl::testing::ChooseItem(d, cmb4, ItemIndex(d, cmb4, "Red"));
        })
        .Then([&](HWND d) {
            // Counted in a step of its own, after the one that chose the colour.
            after = count(d);
            pl::testing::ClickControl(d, IDOK);
        })
        .Install();
    ASSERT_TRUE(ChooseFontA(&cf_)) << CommDlgExtendedError();
    EXPECT_GT(before.black, 0);
    EXPECT_EQ(before.red, 0);
    EXPECT_GT(after.red, 0);
    // With no black left, the text was redrawn in red rather than drawn over in part.
    EXPECT_EQ(after.black, 0);
    EXPECT_EQ(after.corner, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(cf_.rgbColors, RGB(255, 0, 0));
}

// The colour list is drawn by the dialog: each item's swatch in its own colour, the chosen one in the field.
TEST_F(FontDialogTest, TheColourListDrawsItsSwatches) {
    Start("Liberation Sans", -MulDiv(12, dpi_, 72), FW_NORMAL);
    cf_.Flags = CF_SCREENFONTS | CF_TTONLY | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    // This is the table's Green, so the field opens on a named entry and not on "Custom".
    cf_.rgbColors = RGB(0, 128, 0);
    const auto count = [](HWND d, COLORREF colour) {
        const HWND combo = GetDlgItem(d, cmb4);
        RECT r{};
        GetClientRect(combo, &r);
        // Counts within the combo box's own client area, which shows the chosen item.
        int n = 0;
        for (int y = 0; y < r.bottom; ++y)
            for (int x = 0; x < r.right; ++x) n += pl::testing::WindowPixel(combo, x, y) == colour;
        return n;
    };
    int green = 0, olive = 0, oliveAfter = 0;
    steps_
        .Then([&](HWND d) {
            EXPECT_NE(GetWindowLongA(GetDlgItem(d, cmb4), GWL_STYLE) & CBS_OWNERDRAWFIXED, 0);
            green = count(d, RGB(0, 128, 0));
            // Olive is in the list but not chosen, so the field should show none of it yet.
            olive = count(d, RGB(128, 128, 0));
            pl::testing::ChooseItem(d, cmb4, ItemIndex(d, cmb4, "Olive"));
        })
        .Then([&](HWND d) {
            oliveAfter = count(d, RGB(128, 128, 0));
            pl::testing::ClickControl(d, IDOK);
        })
        .Install();
    ASSERT_TRUE(ChooseFontA(&cf_)) << CommDlgExtendedError();
    // More than 20 pixels of the exact colour means a filled area and not a stray pixel.
    EXPECT_GT(green, 20);
    EXPECT_EQ(olive, 0);
    EXPECT_GT(oliveAfter, 20);
    EXPECT_EQ(cf_.rgbColors, RGB(128, 128, 0));
}

// Opens on the caller's font (as a page would, on template 1543 with a hook, Apply and Help), reports
// the font while it runs, and hands back the face, style, size, effects and colour chosen.
TEST_F(FontDialogTest, AFontWithStyleAndSizeIsChosen) {
    Start("Liberation Sans", -MulDiv(12, dpi_, 72), FW_NORMAL);
    // No step touches the underline box, so finding the flag set at the end shows that it went
    // through the control and back.
    lf_.lfUnderline = 1;
    cf_.Flags = CF_SCREENFONTS | CF_TTONLY | CF_EFFECTS | CF_ENABLETEMPLATE | CF_INITTOLOGFONTSTRUCT |
                CF_ENABLEHOOK | CF_APPLY | CF_SHOWHELP;
    cf_.hInstance = pl::EngineModule();
    cf_.lpTemplateName = MAKEINTRESOURCEA(FORMATDLGORD31);
    cf_.lpfnHook = &Hook;
    cf_.rgbColors = RGB(0, 0, 128);
    std::string face, size, style, color;
    std::vector<std::string> styles;
    LOGFONTA midway{};
    BOOL applyShown = FALSE;
    steps_
        .Then([&](HWND d) {
            face = ControlText(d, cmb1);
            size = ControlText(d, cmb3);
            styles = Items(d, cmb2);
            // With nothing selected the index is -1, which becomes a huge size_t, and at() throws
            // instead of reading outside the list.
            color = Items(d, cmb4).at(static_cast<size_t>(SendDlgItemMessageA(d, cmb4, CB_GETCURSEL, 0, 0)));
            applyShown = IsWindowVisible(GetDlgItem(d, psh3));
            pl::testing::ChooseItem(d, cmb1, ItemIndex(d, cmb1, "Liberation Serif"));
        })
        .Then([&](HWND d) { pl::testing::ChooseItem(d, cmb2, ItemIndex(d, cmb2, "Bold Italic")); })
        .Then([&](HWND d) {
            // Half a point checks that the size travels in tenths: 105 is expected in iPointSize
            // below.
            pl::testing::SetControlText(d, cmb3, "10.5");
            pl::testing::ClickControl(d, chx1);
            pl::testing::ChooseItem(d, cmb4, ItemIndex(d, cmb4, "Red"));
        })
        .Then([&](HWND d) {
            // Asks for the font while the dialog is open, before Apply or OK has been pressed.
            SendMessageA(d, WM_CHOOSEFONT_GETLOGFONT, 0, reinterpret_cast<LPARAM>(&midway));
            pl::testing::ClickControl(d, psh3);
        })
        .Then([&](HWND d) { pl::testing::ClickControl(d, IDOK); })
        .Install();
    ASSERT_TRUE(ChooseFontA(&cf_)) << CommDlgExtendedError();
    EXPECT_EQ(face, "Liberation Sans");
    EXPECT_EQ(size, "12");
    // The order is by weight first and then by slant, as FillStyles sorts it.
    EXPECT_EQ(styles, (std::vector<std::string>{"Regular", "Italic", "Bold", "Bold Italic"}));
    EXPECT_EQ(color, "Navy");
    EXPECT_TRUE(applyShown);
    EXPECT_STREQ(midway.lfFaceName, "Liberation Serif");
    EXPECT_EQ(midway.lfWeight, FW_BOLD);
    EXPECT_EQ(seen_.initParam, reinterpret_cast<LPARAM>(&cf_));
    // Apply reached the hook exactly once and left the dialog open, since the next step could
    // still press OK.
    EXPECT_EQ(seen_.applies, 1);
    EXPECT_STREQ(lf_.lfFaceName, "Liberation Serif");
    EXPECT_EQ(lf_.lfWeight, FW_BOLD);
    EXPECT_EQ(lf_.lfItalic, 1);
    EXPECT_EQ(lf_.lfUnderline, 1);
    EXPECT_EQ(lf_.lfStrikeOut, 1);
    EXPECT_EQ(lf_.lfHeight, -MulDiv(105, dpi_, 720));
    EXPECT_EQ(cf_.iPointSize, 105);
    EXPECT_EQ(cf_.rgbColors, RGB(255, 0, 0));
    // Regular must be absent, as it is set only for a font that is neither bold nor italic.
    EXPECT_EQ(cf_.nFontType, SCREEN_FONTTYPE | BOLD_FONTTYPE | ITALIC_FONTTYPE);
}

// A positive (cell) height reads as the same size a negative one does, so a size comes back unchanged;
// without CF_EFFECTS, CF_APPLY and CF_SHOWHELP their controls are hidden.
TEST_F(FontDialogTest, PositiveHeightsAndHiddenControls) {
    // At 96 dpi this is +16 pixels, which measures 120 tenths and shows as "12".
    Start("Liberation Sans", MulDiv(12, dpi_, 72), FW_BOLD);
    cf_.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    std::string size, style;
    BOOL effects = TRUE, apply = TRUE, help = TRUE;
    steps_
        .Then([&](HWND d) {
            size = ControlText(d, cmb3);
            style = ControlText(d, cmb2);
            effects = IsWindowVisible(GetDlgItem(d, chx1));
            apply = IsWindowVisible(GetDlgItem(d, psh3));
            help = IsWindowVisible(GetDlgItem(d, pshHelp));
            pl::testing::ClickControl(d, IDOK);
        })
        .Install();
    ASSERT_TRUE(ChooseFontA(&cf_));
    EXPECT_EQ(size, "12");
    EXPECT_EQ(style, "Bold");
    EXPECT_FALSE(effects);
    EXPECT_FALSE(apply);
    EXPECT_FALSE(help);
    // The size comes back unchanged but the sign does not: the dialog reports a character height,
    // which is negative.
    EXPECT_EQ(lf_.lfHeight, -MulDiv(12, dpi_, 72));
    EXPECT_EQ(cf_.nFontType, SCREEN_FONTTYPE | BOLD_FONTTYPE);
}

// A size shows as the whole or half point whose height the record holds, not the fraction the rounded
// pixels measure, and OK gives back the same height.
TEST_F(FontDialogTest, SizesShowAsTheyWereChosen) {
    cf_.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT;
    for (const char* size : {"8", "9", "10", "10.5", "11", "14", "36"}) {
        // The height is worked out in tenths so that 10.5 keeps its half. At 96 dpi 11 pt is 15
        // pixels, which measures 11.3 pt and must still show as 11.
        const LONG height = -MulDiv(static_cast<int>(std::stod(size) * 10), dpi_, 720);
        Start("Liberation Sans", height, FW_NORMAL);
        std::string shown;
        // Each run of the dialog gets a script of its own, since the loop opens it once for each
        // size.
        Steps steps;
        steps
            .Then([&](HWND d) {
                shown = ControlText(d, cmb3);
                pl::testing::ClickControl(d, IDOK);
            })
            .Install();
        ASSERT_TRUE(ChooseFontA(&cf_));
        EXPECT_EQ(shown, size);
        // Any drift between showing a size and reading it back would change the height here.
        EXPECT_EQ(lf_.lfHeight, height) << size;
    }
}

// OK with an unknown face (the caller asking for the face to exist), a size that is no number or one
// outside the limits says so and stays open.
TEST_F(FontDialogTest, BadChoicesKeepTheDialogOpen) {
    Start("Liberation Sans", -16, FW_NORMAL);
    cf_.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_LIMITSIZE | CF_FORCEFONTEXIST;
    // The limits also cut the list of sizes, so it should run from 8 to 20.
    cf_.nSizeMin = 8;
    cf_.nSizeMax = 20;
    std::vector<std::string> sizes;
    steps_
        .Then([&](HWND d) {
            sizes = Items(d, cmb3);
            // The first of three refused choices. Each leaves the dialog open, which is what lets
            // the next step run.
            pl::testing::SetControlText(d, cmb1, "No Such Face");
            pl::testing::ClickControl(d, IDOK);
        })
        .Then([&](HWND d) {
            // The face is found although the case differs, so this time only the size is at fault.
            pl::testing::SetControlText(d, cmb1, "liberation sans");
            pl::testing::SetControlText(d, cmb3, "big");
            pl::testing::ClickControl(d, IDOK);
        })
        .Then([&](HWND d) {
            // A proper number this time, but above the maximum.
            pl::testing::SetControlText(d, cmb3, "36");
            pl::testing::ClickControl(d, IDOK);
        })
        .Then([&](HWND d) {
            // The limit itself is allowed: 200 tenths is not above 20 * 10.
            pl::testing::SetControlText(d, cmb3, "20");
            pl::testing::ClickControl(d, IDOK);
        })
        .Install();
    ASSERT_TRUE(ChooseFontA(&cf_));
    EXPECT_EQ(sizes.front(), "8");
    EXPECT_EQ(sizes.back(), "20");
    const auto& boxes = pl::testing::MessageBoxes();
    // One message for each refused OK and none for the accepted one.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_NE(boxes[0].text.find("no font with that name"), std::string::npos);
    EXPECT_EQ(boxes[1].text, "Size must be a number.");
    EXPECT_EQ(boxes[2].text, "Size must be between 8 and 20 points.");
    // The list's spelling is returned, not the lower-case name that was typed.
    EXPECT_STREQ(lf_.lfFaceName, "Liberation Sans");
    EXPECT_EQ(cf_.iPointSize, 200);
}

// A face the list lacks is taken as typed by OK and by Apply, unless the caller asked for the face to
// exist: then both say so and the font stays as it was.
TEST_F(FontDialogTest, AnUnlistedFaceIsRefusedOnlyWhenItMustExist) {
    // Both buttons with and without the demand that the face exist; Apply and OK must follow the
    // same rule.
    const struct {
        DWORD force;
        int button;
    } cases[] = {{0, IDOK}, {0, psh3}, {CF_FORCEFONTEXIST, IDOK}, {CF_FORCEFONTEXIST, psh3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.force << "/" << c.button);
        // The font and the counts are set afresh for each case, because an accepted OK in the
        // first one has changed the record.
        seen_ = HookSeen{};
        Start("Liberation Sans", -16, FW_NORMAL);
        cf_.Flags = CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT | CF_ENABLEHOOK | CF_APPLY | c.force;
        cf_.lpfnHook = &Hook;
        // The list of message boxes grows over the whole loop, so each case compares with the
        // count at its start.
        const size_t boxes = pl::testing::MessageBoxes().size();
        Steps steps;
        steps.Then([&](HWND d) {
            pl::testing::SetControlText(d, cmb1, "No Such Face");
            pl::testing::ClickControl(d, c.button);
        });
        // Only an accepted OK ends the dialog. After Apply or a refusal it is still open and needs
        // Cancel, without which the call would not return.
        if (c.button == psh3 || c.force) steps.Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); });
        steps.Install();
        EXPECT_EQ(ChooseFontA(&cf_), c.button == IDOK && !c.force ? TRUE : FALSE);
        EXPECT_EQ(pl::testing::MessageBoxes().size(), boxes + (c.force ? 1 : 0));
        EXPECT_EQ(seen_.applies, c.button == psh3 && !c.force ? 1 : 0);
        // An accepted Apply leaves the caller's font alone as well: the record is written by OK,
        // and this run ends in Cancel.
        EXPECT_STREQ(lf_.lfFaceName, c.button == IDOK && !c.force ? "No Such Face" : "Liberation Sans");
    }
}

// Each record breaks one rule and is refused before a dialog is made, so no steps are installed.
// The cases follow the order of the checks: size, font pointer, then limits.
TEST_F(FontDialogTest, BadRecordsAreRefusedWithTheirError) {
    struct Case {
        DWORD size;
        bool font;
        DWORD flags;
        INT min, max;
        DWORD error;
    };
    const Case cases[] = {
        {4, true, 0, 0, 0, CDERR_STRUCTSIZE},
        {sizeof(CHOOSEFONTA), false, 0, 0, 0, CDERR_INITIALIZATION},
        {sizeof(CHOOSEFONTA), true, CF_LIMITSIZE, 20, 8, CFERR_MAXLESSTHANMIN},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so that only the fields set here differ from zero.
        CHOOSEFONTA cf{};
        cf.lStructSize = c.size;
        cf.lpLogFont = c.font ? &lf_ : nullptr;
        cf.Flags = c.flags;
        cf.nSizeMin = c.min;
        cf.nSizeMax = c.max;
        EXPECT_FALSE(ChooseFontA(&cf));
        // Each refusal replaces the error of the case before it.
        EXPECT_EQ(CommDlgExtendedError(), c.error);
    }
}

}  // namespace
