// A dialog holding every control kind, driven by a script as a user would drive it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/kernel/resources.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_test_fixture.h"
#include "platform/user/window_picture_testing.h"
#include "zcwin/controls.h"

namespace {

using pl::user::DialogItem;
using pl::user::DialogTemplate;

// Registers two dialog templates, opens them as modal dialogs and lets a script of steps click,
// type and choose while the message loop runs. For the larger dialog, notifications and the state
// at OK reach a Seen object through a global pointer, because a dialog procedure is a plain
// function that cannot see the fixture. The framed dialog does the same with its own procedure and
// a Drawn object. The order is fixed: template registered, pointer set, script installed, dialog
// run, since that call returns only after the dialog has ended. Control state must be copied out
// before then, while the windows still exist.
constexpr UINT kEveryControl = 9101;
enum : int {
    kLabel = 100,
    kRight = 101,
    kGroup = 102,
    kCheck = 103,
    kThree = 104,
    kRadio1 = 105,
    kRadio2 = 106,
    kRadio3 = 107,
    kEdit = 108,
    kList = 109,
    kDropList = 110,
    kDropDown = 111,
    kSimple = 112,
};

// The order of the items matters as much as their styles. Mnemonics and arrow keys walk the
// children in order, so the edit must directly follow its label, and the radio buttons must stand
// together between two WS_GROUP items.
DialogTemplate EveryControl() {
    DialogTemplate t{kEveryControl,
                     WS_POPUP | WS_CAPTION | DS_SETFONT,
                     "Every control",
                     RECT{0, 0, 220, 160},
                     "MS Sans Serif",
                     8,
                     {}};
    // WS_VISIBLE is added here for every item; keyboard navigation passes over controls without
    // it.
    const auto add = [&](int id, const char* cls, DWORD style, const char* text, RECT box,
                         std::vector<std::string> entries = {}) {
        t.items.push_back(DialogItem{id, cls, WS_VISIBLE | style, text, box, std::move(entries)});
    };
    add(kLabel, "static", SS_LEFT, "&Name:", {6, 6, 40, 14});
    add(kEdit, "edit", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, "Sales", {42, 4, 110, 16});
    add(kRight, "static", SS_RIGHT, "Right", {112, 6, 150, 14});
    add(kGroup, "button", BS_GROUPBOX, "Style", {6, 20, 100, 76});
    // Opens the radio group, which runs up to the next WS_GROUP item, the "&Visible" check box.
    // The arrows therefore stay among the three radio buttons.
    add(kRadio1, "button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, "&Solid", {12, 30, 90, 40});
    add(kRadio2, "button", BS_AUTORADIOBUTTON, "&Dashed", {12, 42, 90, 52});
    add(kRadio3, "button", BS_AUTORADIOBUTTON, "D&otted", {12, 54, 90, 64});
    add(kCheck, "button", BS_AUTOCHECKBOX | WS_GROUP | WS_TABSTOP, "&Visible", {106, 24, 180, 34});
    add(kThree, "button", BS_AUTO3STATE | WS_TABSTOP, "&Mixed", {106, 36, 180, 46});
    // Sorting changes the indexes that the tests use: 0 is "apple", 1 is "fig" and 2 is "pear".
    add(kList, "listbox", LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_TABSTOP, "", {106, 50, 160, 90},
        {"pear", "apple", "fig"});
    // The box of a drop-down combo box includes its opened list, so this one may reach to 130
    // although the next combo box starts at 100. Without a sort style the entries keep their
    // order, and index 1 is "Thin".
    add(kDropList, "combobox", CBS_DROPDOWNLIST | WS_TABSTOP, "", {6, 82, 80, 130},
        {"None", "Thin", "Thick"});
    add(kDropDown, "combobox", CBS_DROPDOWN | WS_TABSTOP, "", {6, 100, 80, 150}, {"10", "12"});
    add(kSimple, "combobox", CBS_SIMPLE | CBS_SORT | WS_TABSTOP, "", {166, 50, 214, 100}, {"b", "a"});
    add(IDOK, "button", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, "OK", {110, 136, 160, 150});
    add(IDCANCEL, "button", BS_PUSHBUTTON | WS_TABSTOP, "Cancel", {164, 136, 214, 150});
    return t;
}

// What the dialog saw: the notifications of its controls, and the state at OK.
struct Seen {
    // Control id and notification code of each WM_COMMAND, in order of arrival.
    std::vector<std::pair<int, int>> told;
    std::string edit;
    int radio = 0;
    // No button state is -1, so a value never read differs from BST_UNCHECKED, which is 0.
    int check = -1;
    int three = -1;
    int list = -1;
    int dropList = -1;
    std::string dropDown;
};
Seen* g_seen = nullptr;

// Each command is recorded before its id is looked at, so the OK click itself is in the list too.
// g_seen is used without a null test: the dialog may run only between SetUp and TearDown.
INT_PTR CALLBACK Proc(HWND h, UINT m, WPARAM wp, LPARAM) {
    if (m != WM_COMMAND) return FALSE;
    g_seen->told.push_back({LOWORD(wp), HIWORD(wp)});
    if (LOWORD(wp) == IDOK) {
        using namespace pl::testing;
        // The controls are read before EndDialog. Once the modal call has returned they are
        // destroyed.
        g_seen->edit = ControlText(h, kEdit);
        for (int id : {kRadio1, kRadio2, kRadio3})
            if (ControlCheck(h, id)) g_seen->radio = id;
        g_seen->check = ControlCheck(h, kCheck);
        g_seen->three = ControlCheck(h, kThree);
        g_seen->list = ChosenItem(h, kList);
        g_seen->dropList = ChosenItem(h, kDropList);
        g_seen->dropDown = ControlText(h, kDropDown);
    }
    // The id becomes the result of DialogBoxParamA, which is how a test tells OK from Cancel.
    if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) EndDialog(h, LOWORD(wp));
    return TRUE;
}

using pl::testing::Steps;
using pl::testing::Tap;

class DialogControlsTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        pl::testing::AddDialogTemplate(EveryControl());
        g_seen = &seen_;
    }
    void TearDown() override {
        g_seen = nullptr;
        UserTest::TearDown();
    }
    // Blocks until something ends the dialog, so a script has to be installed first and must
    // contain a step that leads to EndDialog.
    INT_PTR Run() {
        return DialogBoxParamA(pl::EngineModule(), MAKEINTRESOURCEA(kEveryControl), nullptr, Proc, 0);
    }
    // GoogleTest builds a new fixture for each test, so no notifications carry over from one test
    // to the next.
    Seen seen_;
};

TEST_F(DialogControlsTest, AScriptDrivesEveryControlKind) {
    using namespace pl::testing;
    Steps steps;
    std::vector<std::string> listed;
    steps
        .Then([&](HWND d) {
            // The template's items reached the controls, sorted where asked.
            char buffer[32];
            // LB_GETTEXT is given no buffer size. The longest entry, "apple", needs six bytes with
            // its terminator, well within the 32.
            for (int i = 0; i < 3; ++i) {
                SendDlgItemMessageA(d, kList, LB_GETTEXT, static_cast<WPARAM>(i),
                                    reinterpret_cast<LPARAM>(buffer));
                listed.push_back(buffer);
            }
            EXPECT_EQ(SendDlgItemMessageA(d, kSimple, CB_GETCOUNT, 0, 0), 2);
            // Removes the template's "Sales", so the text found at OK comes from the typing alone.
            SetControlText(d, kEdit, "");
            SetFocus(GetDlgItem(d, kEdit));
            TypeText(d, kEdit, "Profit");
        })
        .Then([](HWND d) { SetFocus(GetDlgItem(d, kRadio1)); })
        .Then([](HWND) { Tap(VK_DOWN); })  // the arrows choose the next radio button
        .Then([](HWND d) { ClickControl(d, kCheck); })
        .Then([](HWND d) { ClickControl(d, kThree); })
        .Then([](HWND d) { ClickControl(d, kThree); })
        .Then([](HWND d) { ChooseItem(d, kList, 2); })
        .Then([](HWND d) { ChooseItem(d, kDropList, 1); })
        .Then([](HWND d) {
            // "14" is not among the entries "10" and "12": this kind of combo box also takes free
            // text.
            SetControlText(d, kDropDown, "");
            TypeText(d, kDropDown, "14");
        })
        .Then([](HWND d) { ClickControl(d, IDOK); });
    steps.Install();
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(listed, (std::vector<std::string>{"apple", "fig", "pear"}));
    EXPECT_EQ(seen_.edit, "Profit");
    // Down on the first radio button makes the dialog focus the next one in the group and send it
    // BM_CLICK, so the second is chosen without a mouse click.
    EXPECT_EQ(seen_.radio, kRadio2);
    EXPECT_EQ(seen_.check, BST_CHECKED);
    // An automatic three-state button goes from unchecked to checked to indeterminate, hence two
    // clicks.
    EXPECT_EQ(seen_.three, BST_INDETERMINATE);
    EXPECT_EQ(seen_.list, 2);
    EXPECT_EQ(seen_.dropList, 1);
    EXPECT_EQ(seen_.dropDown, "14");
    // Id and code are matched together because codes overlap between classes: LBN_SELCHANGE and
    // CBN_SELCHANGE are both 1.
    const auto told = [&](int id, int code) {
        return std::count(seen_.told.begin(), seen_.told.end(), std::make_pair(id, code));
    };
    EXPECT_EQ(told(kEdit, EN_CHANGE), 1 + 6);  // emptied, then six letters
    // The focus leaves the edit once, for the first radio button, and no later step brings it
    // back.
    EXPECT_EQ(told(kEdit, EN_KILLFOCUS), 1);
    EXPECT_EQ(told(kRadio2, BN_CLICKED), 1);
    EXPECT_EQ(told(kThree, BN_CLICKED), 2);
    EXPECT_EQ(told(kList, LBN_SELCHANGE), 1);
    EXPECT_EQ(told(kDropList, CBN_SELCHANGE), 1);
    // One for each typed character. Emptying the text beforehand is not counted here, unlike
    // EN_CHANGE for the plain edit.
    EXPECT_EQ(told(kDropDown, CBN_EDITCHANGE), 2);
}

// Alt+letter reaches the control whose text names the letter with '&' from anywhere; the letter alone
// does so only where the focus takes no characters. A label hands the focus to the control after it.
TEST_F(DialogControlsTest, MnemonicsMoveToTheNamedControlAndPressButtons) {
    using namespace pl::testing;
    // With Alt held the letter arrives as WM_SYSKEYDOWN, which is tried as a mnemonic wherever the
    // focus is. Alt must be released again, because a plain letter is refused as a mnemonic while
    // it is down.
    const auto alt = [](int letter) {
        PressKey(VK_MENU);
        Tap(letter);
        ReleaseKey(VK_MENU);
    };
    struct Focus {
        int id;
        int radio2, check, three;
        std::string edit;
    };
    std::vector<Focus> after;
    // Called at the start of the step after the keys, so that the dialog's message loop has had
    // its turn to act on them.
    const auto note = [&](HWND d) {
        after.push_back({GetDlgCtrlID(GetFocus()), ControlCheck(d, kRadio2), ControlCheck(d, kCheck),
                         ControlCheck(d, kThree), ControlText(d, kEdit)});
    };
    Steps steps;
    steps.Then([](HWND d) { SetFocus(GetDlgItem(d, kEdit)); })
        .Then([&](HWND) { alt('D'); })  // from inside the edit
        .Then([&](HWND d) {
            note(d);
            Tap('V');  // a radio button takes no characters: the letter alone names
        })
        .Then([&](HWND d) {
            note(d);
            // The search starts after the focused check box and wraps past Cancel to the label at
            // the front. A static takes no focus, so the next reachable control that is not a
            // static gets it.
            alt('N');  // the label: the edit after it
        })
        .Then([&](HWND d) {
            note(d);
            Tap('M');  // typed into the edit, not a mnemonic
        })
        .Then([&](HWND d) {
            note(d);
            EnableWindow(GetDlgItem(d, kThree), FALSE);
            alt('M');  // disabled: names nothing
        })
        .Then([&](HWND d) {
            note(d);
            alt('Q');  // named by no control
        })
        .Then([&](HWND d) {
            note(d);
            // Ending the dialog directly skips the IDOK branch of Proc, so this test relies on its
            // own snapshots and on the recorded notifications.
            EndDialog(d, IDOK);
        });
    steps.Install();
    EXPECT_EQ(Run(), IDOK);
    // Stops the test on any other count, as the loop below indexes the six expected rows by the
    // size of this vector.
    ASSERT_EQ(after.size(), 6u);
    // One row for each key step: Alt+D, V, Alt+N, M, Alt+M, Alt+Q. In the fourth, "m" replaces
    // "Sales" because moving to an edit by dialog navigation selects its whole text. The last two
    // rows repeat it, as nothing is named.
    const Focus expected[] = {{kRadio2, 1, 0, 0, "Sales"}, {kCheck, 1, 1, 0, "Sales"},
                              {kEdit, 1, 1, 0, "Sales"},   {kEdit, 1, 1, 0, "m"},
                              {kEdit, 1, 1, 0, "m"},       {kEdit, 1, 1, 0, "m"}};
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].id, expected[i].id) << i;
        EXPECT_EQ(after[i].radio2, expected[i].radio2) << i;
        EXPECT_EQ(after[i].check, expected[i].check) << i;
        EXPECT_EQ(after[i].three, expected[i].three) << i;
        EXPECT_EQ(after[i].edit, expected[i].edit) << i;
    }
    const auto told = [&](int id, int code) {
        return std::count(seen_.told.begin(), seen_.told.end(), std::make_pair(id, code));
    };
    EXPECT_EQ(told(kRadio2, BN_CLICKED), 1);
    EXPECT_EQ(told(kCheck, BN_CLICKED), 1);
}

TEST_F(DialogControlsTest, ScriptsCannotReachDisabledControls) {
    using namespace pl::testing;
    Steps steps;
    bool clicked = true, chosen = true;
    steps.Then([](HWND d) { EnableWindow(GetDlgItem(d, kCheck), FALSE); })
        .Then([&](HWND d) {
            clicked = ClickControl(d, kCheck);
            EnableWindow(GetDlgItem(d, kList), FALSE);
            chosen = ChooseItem(d, kList, 0);
        })
        .Then([](HWND d) { EndDialog(d, IDOK); });
    steps.Install();
    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(clicked);  // the click was made; it went to the dialog
    EXPECT_FALSE(chosen);
    // Matches on the id alone, so a notification of any code from the disabled check box would
    // fail the test.
    EXPECT_EQ(std::count_if(seen_.told.begin(), seen_.told.end(), [](auto p) { return p.first == kCheck; }),
              0);
}

// Every control kind as a picture, as a display would show the dialog.
TEST_F(DialogControlsTest, EveryControlKindPaintsItself) {
    using namespace pl::testing;
    Steps steps;
    // Stays -1 if the comparison is never reached, which fails the final check just as a differing
    // picture does.
    int differing = -1;
    steps
        .Then([](HWND d) {
            SetControlCheck(d, kCheck, BST_CHECKED);
            SetControlCheck(d, kThree, BST_INDETERMINATE);
            SetControlCheck(d, kRadio2, BST_CHECKED);
            ChooseItem(d, kList, 1);
            ChooseItem(d, kDropList, 2);
            ChooseItem(d, kSimple, 0);
            EnableWindow(GetDlgItem(d, kRight), FALSE);
            // With the focus on a push button, no edit shows a blinking caret that could vary the
            // picture.
            SetFocus(GetDlgItem(d, IDCANCEL));
        })
        .Then([&](HWND d) {
            // Lets pending paints finish, so the picture shows the states set in the previous
            // step.
            PumpMessages();
            cairo_surface_t* picture = ComposeWindow(d);
            differing = DifferFromGolden(picture, ZC_TESTDATA_DIR "/testdata/every_control.png");
            // Released only after the comparison has read it.
            cairo_surface_destroy(picture);
            EndDialog(d, IDOK);
        });
    steps.Install();
    EXPECT_EQ(Run(), IDOK);
    EXPECT_EQ(differing, 0);
}

// A picker's frame: a group box listed before the check box it frames, and an owner-drawn drop-down list
// whose owner reads the list while it draws each item.
constexpr UINT kFramed = 9102;
// The group box comes first, so it lies in front, and its rectangle covers the check box and the
// combo box. Clicks on those two arrive only if the group box lets them through.
DialogTemplate Framed() {
    DialogTemplate t{kFramed, WS_POPUP | WS_CAPTION | DS_SETFONT, "Framed", RECT{0, 0, 160, 100}, "", 8, {}};
    const auto add = [&](int id, const char* cls, DWORD style, const char* text, RECT box) {
        t.items.push_back(DialogItem{id, cls, WS_VISIBLE | style, text, box, {}});
    };
    add(kGroup, "button", BS_GROUPBOX, "Line", {4, 4, 150, 70});
    add(kCheck, "button", BS_AUTOCHECKBOX | WS_TABSTOP, "&Visible", {10, 16, 100, 26});
    // Owner-drawn without CBS_HASSTRINGS, so the list stores the value passed to CB_ADDSTRING as
    // item data instead of copying a string.
    add(kDropList, "combobox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_TABSTOP, "", {10, 30, 100, 90});
    add(IDOK, "button", BS_DEFPUSHBUTTON | WS_TABSTOP, "OK", {100, 80, 150, 94});
    return t;
}

struct Drawn {
    int items = 0;
    std::vector<ULONG_PTR> data;
};
// Must be set before the framed dialog runs, since FramedProc uses it without a null test.
Drawn* g_drawn = nullptr;

INT_PTR CALLBACK FramedProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
        case WM_INITDIALOG:
            for (LPARAM colour : {0x0000FF, 0x00FF00, 0xFF0000})
                SendDlgItemMessageA(h, kDropList, CB_ADDSTRING, 0, colour);
            return TRUE;
        case WM_DRAWITEM: {
            const auto* dis = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
            ++g_drawn->items;
            const LRESULT data = SendMessageA(dis->hwndItem, CB_GETITEMDATA, dis->itemID, 0);
            // The answers to these two queries are dropped. What counts is asking during a paint:
            // if a query caused a repaint, each drawing would bring on the next and the loop would
            // never come to rest.
            SendMessageA(dis->hwndItem, CB_GETCURSEL, 0, 0);
            SendMessageA(dis->hwndItem, CB_GETCOUNT, 0, 0);
            g_drawn->data.push_back(static_cast<ULONG_PTR>(data));
            // The result -2 is neither IDOK nor the -1 of a dialog that could not be made, so the
            // test fails with a distinct value.
            if (g_drawn->items > 10000) EndDialog(h, -2);  // never idle: stop rather than hang
            return TRUE;
        }
        case WM_COMMAND:
            if (LOWORD(wp) == IDOK) EndDialog(h, IDOK);
            return TRUE;
        default:
            return FALSE;
    }
}

TEST_F(DialogControlsTest, OwnerDrawnListsAndGroupBoxesLeaveTheLoopIdleAndTheClicksThrough) {
    using namespace pl::testing;
    AddDialogTemplate(Framed());
    Drawn drawn;
    g_drawn = &drawn;
    // If Return went to the default button instead of the open list, the dialog would close before
    // the last step and both would stay -1.
    int check = -1, chosen = -1;
    Steps steps;
    steps.Then([](HWND d) { ClickControl(d, kCheck); })
        .Then([](HWND d) { ClickControl(d, kDropList); })
        .Then([](HWND) { Tap(VK_DOWN); })
        .Then([](HWND) { Tap(VK_RETURN); })
        .Then([&](HWND d) {
            check = ControlCheck(d, kCheck);
            chosen = ChosenItem(d, kDropList);
            ClickControl(d, IDOK);
        });
    steps.Install();
    EXPECT_EQ(DialogBoxParamA(pl::EngineModule(), MAKEINTRESOURCEA(kFramed), nullptr, FramedProc, 0), IDOK);
    g_drawn = nullptr;
    EXPECT_EQ(check, BST_CHECKED);
    // Nothing is selected at first, so one Down chooses the first item and Return accepts it.
    EXPECT_EQ(chosen, 0);
    // Three items painted a few times stay far below this, while a list that keeps repainting
    // itself passes it quickly.
    EXPECT_LT(drawn.items, 100);
    // This is the third item's value. The choice is the first item, so finding it shows that the
    // opened list was drawn down to its last entry with the right data.
    EXPECT_NE(std::find(drawn.data.begin(), drawn.data.end(), 0xFF0000u), drawn.data.end());
}

}  // namespace
