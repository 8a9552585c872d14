// Controls ask their parent for their colours when they paint; a dialog answering the question of a static,
// a check box, an edit or a list box changes its background and text, the default procedure answers the
// system colours.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/kernel/resources.h"
#include "platform/user/dialog_template.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcwin/controls.h"
#include "zcwin/gdi.h"

namespace {

using pl::user::DialogItem;
using pl::user::DialogTemplate;

constexpr UINT kColored = 9131;
enum : int { kPainted = 100, kPlainLabel, kCheck, kPush, kEdit, kReadOnly, kList, kPlainList };

// The controls come in pairs for comparison: ColoringProc colours one static, edit or list box and
// leaves another static or list box to the defaults. The two edits differ in ES_READONLY alone,
// which changes the message they ask with.
DialogTemplate Colored() {
    DialogTemplate t{
        kColored, WS_POPUP | WS_CAPTION | DS_SETFONT, "Colours", RECT{0, 0, 200, 120}, "MS Sans Serif", 8,
        {}};
    const auto add = [&](int id, const char* cls, DWORD style, const char* text, RECT box) {
        t.items.push_back(DialogItem{id, cls, WS_VISIBLE | style, text, box, {}});
    };
    add(kPainted, "static", SS_LEFT, "WWWW", {6, 6, 90, 30});
    add(kPlainLabel, "static", SS_LEFT, "Plain", {100, 6, 190, 30});
    add(kCheck, "button", BS_AUTOCHECKBOX, "Check", {6, 34, 90, 44});
    add(kPush, "button", BS_PUSHBUTTON, "Push", {100, 34, 190, 48});
    add(kEdit, "edit", WS_BORDER, "text", {6, 52, 90, 66});
    add(kReadOnly, "edit", WS_BORDER | ES_READONLY, "fixed", {100, 52, 190, 66});
    add(kList, "listbox", WS_BORDER, "", {6, 70, 90, 110});
    add(kPlainList, "listbox", WS_BORDER, "", {100, 70, 190, 110});
    return t;
}

struct Asked {
    // Repaints overwrite the entry with the same message, so the number of paints does not matter
    // to the comparison.
    std::map<int, UINT> byControl;  // the last question each control asked
    HBRUSH brush = nullptr;
};
// The way from the dialog procedure, a plain callback, to the running test's record. Null outside
// a test, and then ColoringProc handles nothing.
Asked* asked = nullptr;

INT_PTR CALLBACK ColoringProc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    // The WM_CTLCOLOR* messages are consecutive numbers from WM_CTLCOLORMSGBOX to
    // WM_CTLCOLORSTATIC, so one range check picks them out.
    if (message < WM_CTLCOLORMSGBOX || message > WM_CTLCOLORSTATIC || !asked) return FALSE;
    const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lparam));
    asked->byControl[id] = message;
    if (id == kPlainLabel || id == kPush || id == kPlainList)
        return FALSE;  // the default procedure's colours
    SetTextColor(reinterpret_cast<HDC>(wparam), RGB(255, 0, 0));
    // For these messages a dialog procedure returns the brush itself, not TRUE with a result
    // stored in the window.
    return reinterpret_cast<INT_PTR>(asked->brush);
}

// Pixels of a control's client area (less `inset` on each side) that have exactly that colour.
int Count(HWND control, COLORREF color, int inset = 0) {
    RECT r{};
    GetClientRect(control, &r);
    int n = 0;
    for (int y = inset; y < r.bottom - inset; ++y)
        for (int x = inset; x < r.right - inset; ++x) n += pl::testing::WindowPixel(control, x, y) == color;
    return n;
}

class ControlColorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        pl::testing::ResetUser();
        // The template has to be there before CreateDialogParamA looks for kColored, and after
        // ResetUser.
        pl::testing::AddDialogTemplate(Colored());
        asked_.brush = CreateSolidBrush(RGB(0, 160, 0));
        asked = &asked_;
    }
    void TearDown() override {
        // The dialog goes while the brush it paints with and the record still exist; the brush is
        // deleted only after that.
        if (dialog_) DestroyWindow(dialog_);
        asked = nullptr;
        DeleteObject(asked_.brush);
        pl::testing::ResetUser();
    }
    Asked asked_;
    HWND dialog_ = nullptr;
};

TEST_F(ControlColorTest, EachKindAsksItsParentAndTakesTheAnswer) {
    dialog_ = CreateDialogParamA(pl::EngineModule(), MAKEINTRESOURCEA(kColored), nullptr, ColoringProc, 0);
    ASSERT_NE(dialog_, nullptr);
    ShowWindow(dialog_, SW_SHOW);
    pl::testing::PumpMessages();
    const std::map<int, UINT> expected = {
        {kPainted, WM_CTLCOLORSTATIC}, {kPlainLabel, WM_CTLCOLORSTATIC}, {kCheck, WM_CTLCOLORSTATIC},
        {kPush, WM_CTLCOLORBTN},       {kEdit, WM_CTLCOLOREDIT},         {kReadOnly, WM_CTLCOLORSTATIC},
        {kList, WM_CTLCOLORLISTBOX},   {kPlainList, WM_CTLCOLORLISTBOX},
    };
    // Comparing whole maps also fails when a control never asked or when something with another id
    // did.
    EXPECT_EQ(asked_.byControl, expected);

    const HWND painted = GetDlgItem(dialog_, kPainted), plain = GetDlgItem(dialog_, kPlainLabel);
    EXPECT_EQ(pl::testing::WindowPixel(painted, 0, 0), RGB(0, 160, 0));
    EXPECT_GT(Count(painted, RGB(255, 0, 0)), 0);
    // No pixel in the default text colour may be left: the red set in the DC has to reach all of
    // the text.
    EXPECT_EQ(Count(painted, GetSysColor(COLOR_WINDOWTEXT)), 0);
    EXPECT_EQ(pl::testing::WindowPixel(plain, 0, 0), GetSysColor(COLOR_BTNFACE));
    EXPECT_GT(Count(plain, GetSysColor(COLOR_WINDOWTEXT)), 0);
    EXPECT_EQ(Count(plain, RGB(255, 0, 0)), 0);
    const HWND check = GetDlgItem(dialog_, kCheck);
    RECT r{};
    GetClientRect(check, &r);
    // The box and its caption start at the left, so the top right corner shows bare background.
    EXPECT_EQ(pl::testing::WindowPixel(check, r.right - 1, 0), RGB(0, 160, 0));
    EXPECT_GT(Count(check, RGB(255, 0, 0)), 0);

    // Edits (a read-only one asking as a static) and list boxes: inside the border, and their text.
    for (const int id : {kEdit, kReadOnly, kList}) {
        const HWND control = GetDlgItem(dialog_, id);
        // A list box shows no text without items, and the count of red pixels below needs some.
        if (id == kList)
            for (const char* item : {"one", "two"})
                SendMessageA(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        UpdateWindow(control);
        // The border is two pixels wide, so (2, 2) is the first pixel inside it.
        EXPECT_EQ(pl::testing::WindowPixel(control, 2, 2), RGB(0, 160, 0)) << id;
        EXPECT_GT(Count(control, RGB(255, 0, 0)), 0) << id;
        // The inset of 2 keeps the border's own pixels out of the count, as they may be in system
        // colours too.
        EXPECT_EQ(Count(control, GetSysColor(COLOR_WINDOWTEXT), 2), 0) << id;
        EXPECT_EQ(Count(control, GetSysColor(COLOR_WINDOW), 2), 0) << id;
    }
    const HWND plainList = GetDlgItem(dialog_, kPlainList);
    SendMessageA(plainList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("one"));
    UpdateWindow(plainList);
    EXPECT_EQ(pl::testing::WindowPixel(plainList, 2, 2), GetSysColor(COLOR_WINDOW));
    EXPECT_GT(Count(plainList, GetSysColor(COLOR_WINDOWTEXT)), 0);
}

TEST(DefaultControlColors, TheDefaultProcedureAnswersTheSystemColours) {
    struct Case {
        UINT message;
        int text, background;
    };
    const Case cases[] = {
        {WM_CTLCOLORSTATIC, COLOR_WINDOWTEXT, COLOR_BTNFACE},
        {WM_CTLCOLORDLG, COLOR_WINDOWTEXT, COLOR_BTNFACE},
        {WM_CTLCOLORBTN, COLOR_BTNTEXT, COLOR_BTNFACE},
        {WM_CTLCOLOREDIT, COLOR_WINDOWTEXT, COLOR_WINDOW},
        {WM_CTLCOLORLISTBOX, COLOR_WINDOWTEXT, COLOR_WINDOW},
    };
    // A class whose procedure is DefWindowProcA itself, so the answers come straight from the
    // default handling.
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "ZcColorAsker";
    ASSERT_NE(RegisterClassA(&wc), 0);
    const HWND hwnd =
        CreateWindowExA(0, "ZcColorAsker", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    for (const Case& c : cases) {
        // A colour that none of the cases expects: a message that left the DC alone would fail the
        // text colour check instead of passing on the previous case's colour.
        SetTextColor(dc, RGB(1, 2, 3));
        // No control window goes along (LPARAM 0); the default answer depends on the message
        // alone.
        const LRESULT brush = SendMessageA(hwnd, c.message, reinterpret_cast<WPARAM>(dc), 0);
        EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetSysColorBrush(c.background))) << c.message;
        EXPECT_EQ(GetTextColor(dc), GetSysColor(c.text)) << c.message;
    }
    DeleteDC(dc);
    DestroyWindow(hwnd);
    UnregisterClassA("ZcColorAsker", nullptr);
}

}  // namespace
