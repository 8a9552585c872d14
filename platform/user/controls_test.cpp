/*
 * Drives buttons, edits, list boxes and combo boxes with messages and simulated input, and checks
 * their state, what they tell their parent and some of the pixels they paint. The fixture makes a
 * parent whose procedure writes into the test's ParentLog through g_log; a test creates children
 * with Control, acts on them and compares Codes with the expected notifications in order. After
 * simulated keys and clicks the tests pump messages before they look at the result, while
 * SendMessageA has done its work when it returns. The log also steers the parent: it can answer
 * owner-draw questions or destroy the control in the middle of a notification.
 */
#include "zcwin/controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/user/user_test_fixture.h"
#include "zcwin/font.h"

namespace {

using pl::testing::ClickClient;
using pl::testing::PressKey;
using pl::testing::PumpMessages;
using pl::testing::ReleaseKey;

// The parent records what its controls tell it and answers the owner-drawn questions.
struct Told {
    int id;
    int code;
};
// Part record, part script: some fields collect what arrived, others tell ParentProc how to
// answer. Assigning a fresh ParentLog{} resets both, so a script has to be set again after it.
struct ParentLog {
    std::vector<Told> commands;
    std::vector<UINT> ownerDraw;  // WM_MEASUREITEM, WM_DRAWITEM, WM_COMPAREITEM in order
    // Copies, as the structure a message points to is good only while the message is handled. Its
    // numbers can be read later, its DC can't be drawn to.
    std::vector<DRAWITEMSTRUCT> drawn;
    UINT measuredHeight = 0;  // what WM_MEASUREITEM answers (0: leaves it)
    // When empty, the parent answers -1, which asks the list box for its default action.
    std::function<LRESULT(WPARAM)> vkeyToItem;
    // The default of -1 matches nothing, as a code taken from a HIWORD is 0 to 65535.
    int destroyOn = -1;  // a notification code on which the parent destroys the control
    bool destroyWhenDrawn = false;
};
// ParentProc uses it without a null check, so it has to be set before the parent is created and
// stay set until the parent is destroyed.
ParentLog* g_log = nullptr;

LRESULT CALLBACK ParentProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    ParentLog& log = *g_log;
    switch (m) {
        case WM_COMMAND:
            log.commands.push_back({LOWORD(wp), HIWORD(wp)});
            // The code is logged first, so it stands last in the log if the control tells nothing
            // afterwards. The window is destroyed while the control is still inside its own call
            // to the parent, which is the situation the destruction test needs.
            if (static_cast<int>(HIWORD(wp)) == log.destroyOn) DestroyWindow(reinterpret_cast<HWND>(lp));
            return 0;
        case WM_MEASUREITEM:
            log.ownerDraw.push_back(m);
            if (log.measuredHeight) reinterpret_cast<MEASUREITEMSTRUCT*>(lp)->itemHeight = log.measuredHeight;
            return TRUE;
        case WM_DRAWITEM:
            log.ownerDraw.push_back(m);
            // Copied before the window may be destroyed below, so the draw counts even when it is
            // the last one.
            log.drawn.push_back(*reinterpret_cast<DRAWITEMSTRUCT*>(lp));
            if (log.destroyWhenDrawn) DestroyWindow(reinterpret_cast<DRAWITEMSTRUCT*>(lp)->hwndItem);
            return TRUE;
        case WM_COMPAREITEM: {
            log.ownerDraw.push_back(m);
            const auto* c = reinterpret_cast<COMPAREITEMSTRUCT*>(lp);
            // Orders the items by their data alone, smaller first: 10 against 30 gives -1, equal
            // data gives 0.
            return c->itemData1 < c->itemData2 ? -1 : c->itemData1 > c->itemData2 ? 1 : 0;
        }
        case WM_VKEYTOITEM:
            return log.vkeyToItem ? log.vkeyToItem(wp) : -1;
        default:
            return DefWindowProcA(h, m, wp, lp);
    }
}

constexpr const char* kParent = "ZcTestControlParent";

class ControlsTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        g_log = &log_;
        WNDCLASSA wc{};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = kParent;
        ASSERT_NE(RegisterClassA(&wc), 0);
        parent_ = CreateWindowExA(0, kParent, "parent", WS_POPUP | WS_VISIBLE, 50, 50, 400, 300, nullptr,
                                  nullptr, nullptr, nullptr);
        ASSERT_TRUE(parent_);
    }
    // Destroying the parent takes its remaining children with it, so a test may leave controls
    // behind. The class can be unregistered only once its window is gone, and g_log has to outlast
    // the messages that the destruction sends.
    void TearDown() override {
        DestroyWindow(parent_);
        EXPECT_TRUE(UnregisterClassA(kParent, nullptr));
        g_log = nullptr;
        UserTest::TearDown();
    }
    // The rectangle is given by its edges in the parent's client area: the default {10, 10, 110,
    // 30} makes a control 100 wide and 20 high. For a child window the menu argument carries the
    // id.
    HWND Control(const char* cls, DWORD style, int id, const char* text = "", RECT r = {10, 10, 110, 30}) {
        return CreateWindowExA(0, cls, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                               r.bottom - r.top, parent_, reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)),
                               nullptr, nullptr);
    }
    std::vector<int> Codes(int id) const {
        std::vector<int> out;
        for (const Told& t : log_.commands)
            if (t.id == id) out.push_back(t.code);
        return out;
    }
    // Goes through the simulated keyboard, so the key reaches the window with the focus; a test
    // has to set the focus first.
    static void Tap(int vk) {
        PressKey(vk);
        ReleaseKey(vk);
        PumpMessages();
    }
    // Sends WM_CHAR straight to the window, so no focus is needed and no key messages come with
    // it. The cast keeps characters above 127 positive.
    static void Type(HWND h, const std::string& s) {
        for (char c : s) SendMessageA(h, WM_CHAR, static_cast<unsigned char>(c), 0);
    }
    // Texts longer than 255 characters would be cut at the buffer's size.
    static std::string Text(HWND h) {
        char buffer[256];
        GetWindowTextA(h, buffer, sizeof buffer);
        return buffer;
    }

    ParentLog log_;
    HWND parent_ = nullptr;
};

// Buttons: what each kind does with a click, a press released outside, and the space bar.
TEST_F(ControlsTest, ButtonsCheckAndNotifyByKind) {
    // The ways to reach a button: Click is the BM_CLICK message, Mouse and Space are simulated
    // input, MouseOut presses inside and lets go outside, and Check2 sets the mixed state by
    // message.
    enum class Act { Click, Mouse, MouseOut, Space, Check2 };
    struct Case {
        const char* name;
        DWORD style;
        std::vector<Act> acts;
        // One entry for each act: 0 unchecked, 1 checked, 2 mixed. A three-state button clicked
        // three times goes 1, 2, 0, while an automatic two-state one goes 1, 0, 1.
        std::vector<LRESULT> checks;  // BM_GETCHECK after each act
        size_t clicked;               // BN_CLICKED told in all
    };
    const Case cases[] = {
        {"auto check", BS_AUTOCHECKBOX, {Act::Click, Act::Mouse, Act::Space}, {1, 0, 1}, 3},
        {"auto three-state", BS_AUTO3STATE, {Act::Click, Act::Click, Act::Click}, {1, 2, 0}, 3},
        {"plain check leaves it to the parent", BS_CHECKBOX, {Act::Click}, {0}, 1},
        {"two states take mixed as checked", BS_AUTOCHECKBOX, {Act::Check2}, {1}, 0},
        {"three states keep mixed", BS_3STATE, {Act::Check2}, {2}, 0},
        {"push", BS_PUSHBUTTON, {Act::Click, Act::Mouse, Act::Space}, {0, 0, 0}, 3},
        {"released outside is no click", BS_AUTOCHECKBOX, {Act::MouseOut}, {0}, 0},
        {"group box takes no click", BS_GROUPBOX, {Act::Click, Act::Mouse}, {0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the log and the id 100, so what the previous button told has to go
        // first.
        log_.commands.clear();
        HWND b = Control("button", c.style | WS_TABSTOP, 100, "Button");
        ASSERT_TRUE(b);
        for (size_t i = 0; i < c.acts.size(); ++i) {
            switch (c.acts[i]) {
                case Act::Click:
                    SendMessageA(b, BM_CLICK, 0, 0);
                    break;
                case Act::Mouse:
                    ClickClient(b, 5, 5);
                    PumpMessages();
                    break;
                case Act::MouseOut:
                    SendMessageA(b, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
                    // x = 500 is far outside the button, which is 100 wide. The release is sent to
                    // the button itself, so it does hear of it and has to decide by the position.
                    SendMessageA(b, WM_LBUTTONUP, 0, MAKELPARAM(500, 5));
                    break;
                case Act::Space:
                    // The space bar goes to the focused window, so the button needs the focus
                    // first.
                    SetFocus(b);
                    Tap(VK_SPACE);
                    break;
                case Act::Check2:
                    SendMessageA(b, BM_SETCHECK, BST_INDETERMINATE, 0);
                    break;
            }
            EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), c.checks[i]) << "after act " << i;
        }
        size_t clicked = 0;
        // Only BN_CLICKED is counted; other codes, such as those a focus change may bring, do not
        // disturb the total.
        for (int code : Codes(100)) clicked += code == BN_CLICKED;
        EXPECT_EQ(clicked, c.clicked);
        DestroyWindow(b);
    }
}

TEST_F(ControlsTest, DisabledButtonIgnoresClicks) {
    HWND b = Control("button", BS_AUTOCHECKBOX | WS_DISABLED, 100, "Off");
    // Both ways in are tried: the message, which goes straight to the button, and the simulated
    // mouse. Neither may change the check or tell the parent anything.
    SendMessageA(b, BM_CLICK, 0, 0);
    ClickClient(b, 5, 5);
    PumpMessages();
    EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), 0);
    EXPECT_TRUE(Codes(100).empty());
    DestroyWindow(b);
}

// Auto radio buttons: one chosen per WS_GROUP group; the next group is left alone.
TEST_F(ControlsTest, AutoRadioButtonsChooseOnePerGroup) {
    // WS_GROUP on a opens a group that b and c belong to; WS_GROUP on the fourth button ends it
    // and opens the next.
    HWND a = Control("button", BS_AUTORADIOBUTTON | WS_GROUP, 1, "a", {10, 10, 90, 25});
    HWND b = Control("button", BS_AUTORADIOBUTTON, 2, "b", {10, 30, 90, 45});
    HWND c = Control("button", BS_AUTORADIOBUTTON, 3, "c", {10, 50, 90, 65});
    HWND other = Control("button", BS_AUTORADIOBUTTON | WS_GROUP, 4, "d", {10, 70, 90, 85});
    // New windows come to the front; restore creation order as a dialog does.
    for (HWND h : {a, b, c, other}) SetWindowPos(h, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    // The other group is chosen first, so that its check has to survive two clicks in the first
    // group. There a is checked and then loses its check to c.
    SendMessageA(other, BM_CLICK, 0, 0);
    SendMessageA(a, BM_CLICK, 0, 0);
    SendMessageA(c, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(a, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(b, BM_GETCHECK, 0, 0), 0);
    EXPECT_EQ(SendMessageA(c, BM_GETCHECK, 0, 0), 1);
    EXPECT_EQ(SendMessageA(other, BM_GETCHECK, 0, 0), 1);
    // The dialog code by which a dialog recognises radio buttons when it handles the arrow keys.
    EXPECT_EQ(SendMessageA(a, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON, DLGC_RADIOBUTTON);
}

TEST_F(ControlsTest, OwnerDrawnButtonAsksItsParentToDraw) {
    HWND b = Control("button", BS_OWNERDRAW, 7, "Tab");
    SetFocus(b);
    // Paints at once, so the WM_DRAWITEM is in the log before the next line looks.
    UpdateWindow(b);
    ASSERT_FALSE(log_.drawn.empty());
    const DRAWITEMSTRUCT& dis = log_.drawn.back();
    EXPECT_EQ(dis.CtlType, static_cast<UINT>(ODT_BUTTON));
    EXPECT_EQ(dis.CtlID, 7u);
    EXPECT_EQ(dis.hwndItem, b);
    EXPECT_TRUE(dis.itemState & ODS_FOCUS);
    // The item is the whole client area, 100 wide as created.
    EXPECT_EQ(dis.rcItem.right, 100);
    EnableWindow(b, FALSE);
    UpdateWindow(b);
    // Reads the log's last entry afresh: the new draw was appended to the vector, which may have
    // moved its elements, so the reference taken above is not used again.
    EXPECT_TRUE(log_.drawn.back().itemState & ODS_DISABLED);
    DestroyWindow(b);
}

// Edits: the limit binds typing (EN_MAXTEXT) but not WM_SETTEXT; every change is told.
TEST_F(ControlsTest, EditTypingLimitsAndNotifications) {
    struct Case {
        const char* name;
        DWORD style;
        int limit;
        std::string typed;
        std::string text;
        // Told once for each character refused: with a limit of 3, "abcde" keeps "abc", so d and e
        // make two EN_MAXTEXT and the three kept letters make three EN_CHANGE.
        int maxed;  // EN_MAXTEXT told
        int changes;
    };
    // Backspace is a change like any other: "ab\bc" makes four and leaves "ac". A return in a
    // multi-line edit puts in two characters, "\r\n", but counts as one change. A character the
    // style refuses, like the a in "1a2", brings neither EN_CHANGE nor EN_MAXTEXT.
    const Case cases[] = {
        {"plain", 0, 0, "ab\bc", "ac", 0, 4},
        {"cut at the limit", 0, 3, "abcde", "abc", 2, 3},
        {"numbers only", ES_NUMBER, 0, "1a2", "12", 0, 2},
        {"upper case", ES_UPPERCASE, 0, "xy", "XY", 0, 2},
        {"single line takes no return", 0, 0, "a\rb", "ab", 0, 2},
        {"multi-line return", ES_MULTILINE | ES_WANTRETURN, 0, "a\rb", "a\r\nb", 0, 3},
        {"read-only", ES_READONLY, 0, "ab", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.commands.clear();
        HWND e = Control("edit", c.style | WS_BORDER, 200);
        ASSERT_TRUE(e);
        // A limit of 0 in the table means that no limit is set and the control keeps the one it
        // was created with.
        if (c.limit) SendMessageA(e, EM_LIMITTEXT, static_cast<WPARAM>(c.limit), 0);
        Type(e, c.typed);
        EXPECT_EQ(Text(e), c.text);
        int maxed = 0, changes = 0;
        for (int code : Codes(200)) {
            maxed += code == EN_MAXTEXT;
            changes += code == EN_CHANGE;
        }
        EXPECT_EQ(maxed, c.maxed);
        EXPECT_EQ(changes, c.changes);
        DestroyWindow(e);
    }
}

TEST_F(ControlsTest, EditSetTextIgnoresTheLimitAndFocusIsTold) {
    HWND e = Control("edit", ES_MULTILINE | WS_BORDER, 200, "start");
    HWND other = Control("button", BS_PUSHBUTTON, 201, "x");
    EXPECT_EQ(Text(e), "start");
    SendMessageA(e, EM_LIMITTEXT, 2, 0);
    EXPECT_EQ(SendMessageA(e, EM_GETLIMITTEXT, 0, 0), 2);
    // Far longer than the limit of 2 set above, and still taken whole: the limit is for typing.
    SetWindowTextA(e, "one\r\ntwo\r\nthree");
    EXPECT_EQ(Text(e), "one\r\ntwo\r\nthree");
    EXPECT_EQ(SendMessageA(e, EM_GETLINECOUNT, 0, 0), 3);
    // Text set by the program leaves the modified flag clear; the replaced selection at the end
    // sets it.
    EXPECT_FALSE(SendMessageA(e, EM_GETMODIFY, 0, 0));
    log_.commands.clear();
    // The second button exists to take the focus away, so that the edit tells both codes, in this
    // order.
    SetFocus(e);
    SetFocus(other);
    EXPECT_EQ(Codes(200), (std::vector<int>{EN_SETFOCUS, EN_KILLFOCUS}));
    // The selection: all, then replaced.
    SendMessageA(e, EM_LIMITTEXT, 0, 0);
    SendMessageA(e, EM_SETSEL, 0, -1);
    // 9 is neither of the expected values, so a message that failed to fill them in would be
    // noticed.
    DWORD from = 9, to = 9;
    SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    EXPECT_EQ(from, 0u);
    // The line breaks count as two characters each: 3 + 2 + 3 + 2 + 5 = 15.
    EXPECT_EQ(to, 15u);
    // "new" has three letters, more than the earlier limit of 2, which was lifted above so that it
    // plays no part here.
    SendMessageA(e, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("new"));
    EXPECT_EQ(Text(e), "new");
    EXPECT_TRUE(SendMessageA(e, EM_GETMODIFY, 0, 0));
    DestroyWindow(e);
    DestroyWindow(other);
}

// List boxes: sorted items with data, the selection the user makes is told, the program's is not.
TEST_F(ControlsTest, ListBoxItemsSelectionAndNotifications) {
    HWND l = Control("listbox", LBS_NOTIFY | LBS_SORT | WS_BORDER, 300, "", {10, 10, 110, 80});
    ASSERT_TRUE(l);
    // Added out of order and with one capital: sorting ignores case, so "Fig" lands between
    // "banana" and "pear" and not in front of the lower-case words.
    for (const char* s : {"pear", "apple", "Fig", "banana"})
        SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    char buffer[32];
    const char* order[] = {"apple", "banana", "Fig", "pear"};
    for (int i = 0; i < 4; ++i) {
        // LB_GETTEXT answers the length without the terminating null.
        ASSERT_EQ(SendMessageA(l, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer)),
                  static_cast<LRESULT>(strlen(order[i])));
        EXPECT_STREQ(buffer, order[i]);
    }
    EXPECT_EQ(SendMessageA(l, LB_SETITEMDATA, 2, 77), LB_OKAY);
    EXPECT_EQ(SendMessageA(l, LB_GETITEMDATA, 2, 0), 77);
    EXPECT_EQ(SendMessageA(l, LB_GETITEMDATA, 9, 0), LB_ERR);
    // A start of -1 searches from the first item. LB_FINDSTRING takes "B" as the beginning of
    // "banana", whereas LB_FINDSTRINGEXACT needs the whole text; both ignore case.
    EXPECT_EQ(SendMessageA(l, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("B")), 1);
    EXPECT_EQ(SendMessageA(l, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("fig")),
              2);
    EXPECT_EQ(SendMessageA(l, LB_SETCURSEL, 1, 0), 1);
    EXPECT_TRUE(log_.commands.empty());
    SetFocus(l);
    // Cleared after the focus change, so that only what the keys cause is counted.
    log_.commands.clear();
    // From item 1, Down selects item 2 and the first End item 3; the second End finds item 3
    // selected already. That makes two notifications for three keys.
    Tap(VK_DOWN);
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(SendMessageA(l, LB_GETCARETINDEX, 0, 0), 2);
    Tap(VK_END);
    Tap(VK_END);  // no change: not told
    EXPECT_EQ(Codes(300), (std::vector<int>{LBN_SELCHANGE, LBN_SELCHANGE}));
    // Deleting above the selection moves it; deleting it clears it.
    EXPECT_EQ(SendMessageA(l, LB_DELETESTRING, 0, 0), 3);
    // The selected item was 3 and moves to 2 because item 0 is gone; the message itself answered
    // the three items left.
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 2);
    SendMessageA(l, LB_DELETESTRING, 2, 0);
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), LB_ERR);
    // A click selects the item under it; a double click is told.
    log_.commands.clear();
    const int h = static_cast<int>(SendMessageA(l, LB_GETITEMHEIGHT, 0, 0));
    // The border takes 2 pixels and the first row h, so this is the middle of the second row, item
    // 1. The second click falls on the same item and comes as LBN_DBLCLK, without another
    // LBN_SELCHANGE.
    ClickClient(l, 10, 2 + h + h / 2);
    ClickClient(l, 10, 2 + h + h / 2);
    PumpMessages();
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(Codes(300), (std::vector<int>{LBN_SELCHANGE, LBN_DBLCLK}));
    DestroyWindow(l);
}

TEST_F(ControlsTest, ListBoxAsksTheParentAboutKeys) {
    HWND l = Control("listbox", LBS_NOTIFY | LBS_WANTKEYBOARDINPUT, 300, "", {10, 10, 110, 80});
    for (const char* s : {"a", "b", "c", "d"}) SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    SendMessageA(l, LB_SETCURSEL, 0, 0);
    SetFocus(l);
    std::vector<WPARAM> asked;
    LRESULT answer = -2;
    // The lambda refers to locals of this test, so the list box is destroyed before they go; the
    // log itself lives longer.
    log_.vkeyToItem = [&](WPARAM wp) {
        asked.push_back(wp);
        return answer;
    };
    // An answer of -2 says that the parent has dealt with the key, so the selection stays at 0.
    Tap(VK_DOWN);  // taken by the parent
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 0);
    answer = 2;  // act from item 2
    Tap(VK_DOWN);
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 1);
    answer = -1;  // the default action
    Tap(VK_DOWN);
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 2);
    ASSERT_EQ(asked.size(), 3u);
    // The question carries the key in the low word and the caret's item in the high word, here
    // item 0.
    EXPECT_EQ(asked[0], MAKEWPARAM(VK_DOWN, 0));
    DestroyWindow(l);
}

// Combo boxes by kind: the text they show, dropping and closing, and what is told.
TEST_F(ControlsTest, ComboBoxKinds) {
    struct Case {
        const char* name;
        DWORD style;
        bool drops;
    };
    const Case cases[] = {
        {"drop-down list", CBS_DROPDOWNLIST, true},
        {"editable drop-down", CBS_DROPDOWN, true},
        {"simple", CBS_SIMPLE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.commands.clear();
        // The 100 pixels of height include the list. The kinds that drop shrink to their field
        // when closed, while the simple one keeps the full height with its list always in view.
        HWND b = Control("combobox", c.style | CBS_SORT | WS_TABSTOP, 400, "", {10, 10, 110, 110});
        ASSERT_TRUE(b);
        for (const char* s : {"Solid", "Dash", "Dot"})
            SendMessageA(b, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        EXPECT_EQ(SendMessageA(b, CB_GETCOUNT, 0, 0), 3);
        // CBS_SORT puts the items in the order Dash, Dot, Solid, so index 1 is "Dot".
        EXPECT_EQ(SendMessageA(b, CB_SETCURSEL, 1, 0), 1);
        EXPECT_EQ(Text(b), "Dot");
        RECT r;
        GetWindowRect(b, &r);
        const int closed = r.bottom - r.top;
        EXPECT_EQ(closed < 100, c.drops);
        SendMessageA(b, CB_SHOWDROPDOWN, TRUE, 0);
        EXPECT_EQ(SendMessageA(b, CB_GETDROPPEDSTATE, 0, 0), c.drops ? TRUE : FALSE);
        // The list drops in a window of its own, down to the height the box was made with.
        RECT list{};
        SendMessageA(b, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
        // Measured from the top of the box: field and list together fill the height asked for at
        // creation.
        EXPECT_EQ(list.bottom - r.top, 100);
        // A point in the list's lower left corner. Where the list drops, another window lies there
        // that is not the parent's child; in the simple kind the point belongs to the box itself
        // or to no popup of its own.
        const HWND shown = WindowFromPoint(POINT{list.left + 5, list.bottom - 5});
        EXPECT_EQ(shown != b, c.drops);
        EXPECT_EQ(GetParent(shown) == parent_, !c.drops);
        SetFocus(b);
        Tap(VK_DOWN);
        EXPECT_EQ(SendMessageA(b, CB_GETCURSEL, 0, 0), 2);
        EXPECT_EQ(Text(b), "Solid");
        Tap(VK_RETURN);
        EXPECT_FALSE(SendMessageA(b, CB_GETDROPPEDSTATE, 0, 0));
        std::vector<int> told = Codes(400);
        std::vector<int> expected = {CBN_SETFOCUS, CBN_SELCHANGE};
        // CBN_DROPDOWN comes before CBN_SETFOCUS because the test drops the list by message first
        // and sets the focus later. Return then accepts the choice and closes the list, giving
        // CBN_SELENDOK and CBN_CLOSEUP; the simple kind has nothing to close and tells neither.
        if (c.drops) expected = {CBN_DROPDOWN, CBN_SETFOCUS, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP};
        EXPECT_EQ(told, expected);
        // Typed text: the editable kinds take it, the list picks by first letter.
        log_.commands.clear();
        Type(b, "D");
        // The drop-down list goes to the first item that begins with D, and as its text can only
        // be an item's, WM_SETTEXT is refused.
        if (c.style == CBS_DROPDOWNLIST) {
            EXPECT_EQ(Text(b), "Dash");
            EXPECT_EQ(Codes(400), (std::vector<int>{CBN_SELCHANGE}));
            EXPECT_EQ(SendMessageA(b, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("None")), CB_ERR);
        } else {
            // The letter replaces the whole of "Solid". No item is called "D", so the selection is
            // lost until "ot" completes "Dot", which is item 1.
            EXPECT_EQ(Text(b), "D");
            EXPECT_EQ(SendMessageA(b, CB_GETCURSEL, 0, 0), CB_ERR);
            EXPECT_EQ(Codes(400), (std::vector<int>{CBN_EDITUPDATE, CBN_EDITCHANGE}));
            Type(b, "ot");
            EXPECT_EQ(SendMessageA(b, CB_GETCURSEL, 0, 0), 1);  // the text names an item
        }
        DestroyWindow(b);
    }
}

TEST_F(ControlsTest, ComboBoxDropsWithTheMouseAndChoosesFromTheList) {
    HWND b = Control("combobox", CBS_DROPDOWNLIST, 400, "", {10, 10, 110, 110});
    for (const char* s : {"one", "two", "three"})
        SendMessageA(b, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    // y = 5 lies in the closed field, so the press drops the list.
    ClickClient(b, 20, 5);
    PumpMessages();
    ASSERT_TRUE(SendMessageA(b, CB_GETDROPPEDSTATE, 0, 0));
    RECT list;
    ASSERT_EQ(SendMessageA(b, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list)), CB_OKAY);
    const int h = static_cast<int>(SendMessageA(b, CB_GETITEMHEIGHT, 0, 0));
    // One pixel for the list's border, two full rows and half of the third: the middle of item 2.
    POINT at{list.left + 5, list.top + 1 + h * 2 + h / 2};
    // The list's rectangle is in screen coordinates but ClickClient takes client ones. The point
    // then lies below the box's own window, where the dropped list is.
    ScreenToClient(b, &at);
    ClickClient(b, at.x, at.y);
    PumpMessages();
    EXPECT_FALSE(SendMessageA(b, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(SendMessageA(b, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Text(b), "three");
    // Alt+Down, a system key, drops it from the keyboard.
    SetFocus(b);
    // Alt is held while Down is tapped, which makes the key arrive as a system key instead of a
    // plain one.
    PressKey(VK_MENU);
    Tap(VK_DOWN);
    ReleaseKey(VK_MENU);
    PumpMessages();
    EXPECT_TRUE(SendMessageA(b, CB_GETDROPPEDSTATE, 0, 0));
    DestroyWindow(b);
}

// The dropped list is a window over the others; it closes on Escape, a press outside it (which it takes),
// a press on the box itself and the loss of the focus, choosing nothing but in the box's own case.
TEST_F(ControlsTest, TheDroppedListClosesOnEscapeAPressOutsideOrTheLossOfTheFocus) {
    // Placed to the right of the box and its list, which end at x = 110, so a press on it is
    // outside both.
    HWND other = Control("button", BS_PUSHBUTTON, 401, "Other", {150, 40, 250, 60});
    struct Case {
        const char* name;
        std::function<void(HWND)> close;
        std::vector<int> told;
    };
    // A press on the box ends with CBN_SELENDOK, the other ways with CBN_SELENDCANCEL. When the
    // focus moves, the list is closed before CBN_KILLFOCUS is told.
    const Case cases[] = {
        {"escape", [](HWND) { Tap(VK_ESCAPE); }, {CBN_SELENDCANCEL, CBN_CLOSEUP}},
        {"a press on the parent",
         [&](HWND) {
             // This point in the parent's client area is covered by neither control.
             ClickClient(parent_, 300, 250);
             PumpMessages();
         },
         {CBN_SELENDCANCEL, CBN_CLOSEUP}},
        {"a press on another control",
         [&](HWND) {
             ClickClient(other, 50, 10);
             PumpMessages();
         },
         {CBN_SELENDCANCEL, CBN_CLOSEUP}},
        {"a press on the box",
         [](HWND b) {
             ClickClient(b, 20, 5);
             PumpMessages();
         },
         {CBN_SELENDOK, CBN_CLOSEUP}},
        {"the focus moving", [&](HWND) { SetFocus(other); }, {CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_KILLFOCUS}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND b = Control("combobox", CBS_DROPDOWNLIST, 400, "", {10, 10, 110, 110});
        for (const char* s : {"one", "two", "three"})
            SendMessageA(b, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
        SendMessageA(b, CB_SETCURSEL, 1, 0);
        SetFocus(b);
        ClickClient(b, 20, 5);
        PumpMessages();
        ASSERT_TRUE(SendMessageA(b, CB_GETDROPPEDSTATE, 0, 0));
        RECT list;
        SendMessageA(b, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&list));
        const POINT inList{list.left + 20, list.bottom - 5};  // beyond the box's own window
        // The list's window is looked up while it is open, so that the handle can be checked after
        // closing: it has to be destroyed, not just hidden.
        const HWND popup = WindowFromPoint(inList);
        EXPECT_NE(popup, parent_);
        EXPECT_FALSE(IsChild(parent_, popup));
        // Drops the codes told by the focus change and the opening, which leaves those of the
        // closing.
        log_.commands.clear();
        c.close(b);
        EXPECT_FALSE(SendMessageA(b, CB_GETDROPPEDSTATE, 0, 0));
        EXPECT_FALSE(IsWindow(popup));
        // With the list gone, the same point on the screen shows the parent again.
        EXPECT_EQ(WindowFromPoint(inList), parent_);
        EXPECT_EQ(SendMessageA(b, CB_GETCURSEL, 0, 0), 1);
        EXPECT_EQ(Codes(400), c.told);
        EXPECT_TRUE(Codes(401).empty());  // the press that closed the list went no further
        log_.commands.clear();
        DestroyWindow(b);
    }
    DestroyWindow(other);
}

// Owner-drawn lists: measured once, drawn per item, sorted through the parent when they keep no strings.
TEST_F(ControlsTest, OwnerDrawnListsMeasureCompareAndDraw) {
    // Has to be set before the control exists, because WM_MEASUREITEM is asked while it is being
    // created.
    log_.measuredHeight = 20;
    HWND b =
        Control("combobox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_SORT, 500, "", {10, 10, 110, 150});
    ASSERT_TRUE(b);
    EXPECT_EQ(log_.ownerDraw, (std::vector<UINT>{WM_MEASUREITEM}));
    EXPECT_EQ(SendMessageA(b, CB_GETITEMHEIGHT, 0, 0), 20);
    // Without strings, the LPARAM is the item's data itself and not a pointer to text. The values
    // 30, 10 and 20 end up as 10, 20 and 30, sorted by the parent's answers to WM_COMPAREITEM.
    for (LPARAM v : {30, 10, 20}) SendMessageA(b, CB_ADDSTRING, 0, v);
    EXPECT_NE(std::count(log_.ownerDraw.begin(), log_.ownerDraw.end(), static_cast<UINT>(WM_COMPAREITEM)), 0);
    for (WPARAM i = 0; i < 3; ++i)
        EXPECT_EQ(SendMessageA(b, CB_GETITEMDATA, i, 0), static_cast<LRESULT>(10 * (i + 1)));
    // The search compares data as well: 20 is found at index 1.
    EXPECT_EQ(SendMessageA(b, CB_FINDSTRING, static_cast<WPARAM>(-1), 20), 1);
    SendMessageA(b, CB_SETCURSEL, 2, 0);
    // Forgets earlier draws, so that the log holds just the field and the dropped items.
    log_.drawn.clear();
    SendMessageA(b, CB_SHOWDROPDOWN, TRUE, 0);
    PumpMessages();
    ASSERT_EQ(log_.drawn.size(), 4u);  // the field, then the three items in the dropped list
    EXPECT_EQ(log_.drawn[0].itemID, 2u);
    EXPECT_TRUE(log_.drawn[0].itemState & ODS_COMBOBOXEDIT);
    // Entry 3 is the last item of the list, index 2 with data 30, and it is the one selected
    // above.
    EXPECT_EQ(log_.drawn[3].itemData, 30u);
    EXPECT_TRUE(log_.drawn[3].itemState & ODS_SELECTED);
    // Entries 1 and 2 are the first two rows, which lie the measured height of 20 apart.
    EXPECT_EQ(log_.drawn[2].rcItem.top - log_.drawn[1].rcItem.top, 20);
    DestroyWindow(b);
}

TEST_F(ControlsTest, SystemColoursAndTheirBrushes) {
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    // An index that names no system colour gives black, and for a brush a null handle.
    EXPECT_EQ(GetSysColor(99), 0u);
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    ASSERT_TRUE(face);
    EXPECT_EQ(face, GetSysColorBrush(COLOR_BTNFACE));
    DeleteObject(face);  // refused: the brush is shared
    LOGBRUSH lb{};
    // GetObjectA can still describe the brush, which shows that the DeleteObject above did not
    // destroy it.
    ASSERT_EQ(GetObjectA(face, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, RGB(192, 192, 192));
    EXPECT_EQ(GetSysColorBrush(-1), nullptr);
}

TEST_F(ControlsTest, DrawTextMeasuresLinesWordsAndPrefixes) {
    HDC dc = GetDC(parent_);
    ASSERT_TRUE(dc);
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(dc, &tm));
    RECT one{0, 0, 300, 0};
    // With DT_CALCRECT nothing is drawn: the rectangle's right edge is pulled in to the text's
    // width and the height is returned.
    EXPECT_EQ(DrawTextA(dc, "&Apply", -1, &one, DT_CALCRECT | DT_SINGLELINE), tm.tmHeight);
    RECT plain{0, 0, 300, 0};
    DrawTextA(dc, "Apply", -1, &plain, DT_CALCRECT | DT_SINGLELINE);
    EXPECT_EQ(one.right, plain.right);  // the prefix takes no room
    RECT two{0, 0, 300, 0};
    EXPECT_EQ(DrawTextA(dc, "one\r\ntwo", -1, &two, DT_CALCRECT), 2 * tm.tmHeight);
    // Two pixels wider than one word, so a second one never fits and the three words take three
    // lines.
    RECT narrow{0, 0, plain.right + 2, 0};
    EXPECT_EQ(DrawTextA(dc, "Apply Apply Apply", -1, &narrow, DT_CALCRECT | DT_WORDBREAK), 3 * tm.tmHeight);
    EXPECT_EQ(DrawTextA(dc, nullptr, -1, &one, 0), 0);
    ReleaseDC(parent_, dc);
}

TEST_F(ControlsTest, GrayStringDrawsInTheGrayTextColour) {
    HDC dc = GetDC(parent_);
    const RECT all{0, 0, 100, 40};
    // A white ground, against which the gray pixels counted below stand out.
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Without a drawing procedure the LPARAM is the string itself; a count of 0 means up to its
    // end, and a size of 0 means as large as the text.
    ASSERT_TRUE(GrayStringA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>("WWW"), 0, 2, 2, 0, 0));
    // Fills 4 by 4 pixels of the 10 by 10 area it is given, so that a painted and an unpainted
    // part can be told apart afterwards.
    const auto drawWithProc = [](HDC mem, LPARAM, int) -> BOOL {
        const RECT box{0, 0, 4, 4};
        return FillRect(mem, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    };
    ASSERT_TRUE(GrayStringA(dc, nullptr, drawWithProc, 0, 0, 60, 20, 10, 10));
    // With a procedure of the caller's there is no text to measure, so a size of 0 can't be worked
    // out and the call fails.
    EXPECT_FALSE(GrayStringA(dc, nullptr, drawWithProc, 0, 0, 0, 0, 0, 0));
    ReleaseDC(parent_, dc);
    int gray = 0;
    // Covers only the first string; the square drawn by the procedure starts at (60, 20).
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 20; ++y)
            gray += pl::testing::WindowPixel(parent_, x, y) == GetSysColor(COLOR_GRAYTEXT);
    EXPECT_GT(gray, 0);
    // One pixel into the square, the black has become gray. The next check is five pixels in, past
    // the 4 by 4 fill, where the white ground has to show through.
    EXPECT_EQ(pl::testing::WindowPixel(parent_, 61, 21), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(pl::testing::WindowPixel(parent_, 65, 25), RGB(255, 255, 255));
}

// Setting the selection by message scrolls the list so that it shows.
TEST_F(ControlsTest, SettingTheSelectionScrollsItIntoView) {
    struct Case {
        const char* cls;
        DWORD style;
        UINT set, getTop;
    };
    const Case cases[] = {
        {"listbox", WS_BORDER, LB_SETCURSEL, LB_GETTOPINDEX},
        {"combobox", CBS_SIMPLE, CB_SETCURSEL, CB_GETTOPINDEX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cls);
        // 60 pixels of height are far too few for 20 rows, so the list has to scroll.
        HWND l = Control(c.cls, c.style, 600, "", {10, 10, 110, 70});
        ASSERT_TRUE(l);
        for (int i = 0; i < 20; ++i) {
            const std::string item = "item " + std::to_string(i);
            SendMessageA(l, c.cls[0] == 'l' ? LB_ADDSTRING : CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(item.c_str()));
        }
        EXPECT_EQ(SendMessageA(l, c.getTop, 0, 0), 0);
        SendMessageA(l, c.set, 15, 0);  // scrolled just far enough: the last row shown
        const LRESULT top = SendMessageA(l, c.getTop, 0, 0);
        EXPECT_GT(top, 0);
        EXPECT_LT(top, 15);
        SendMessageA(l, c.set, static_cast<WPARAM>(top), 0);  // already in view: no scrolling
        EXPECT_EQ(SendMessageA(l, c.getTop, 0, 0), top);
        // Item 15 was in the last row, so item 16 is one row below and the list moves by one.
        SendMessageA(l, c.set, 16, 0);
        EXPECT_EQ(SendMessageA(l, c.getTop, 0, 0), top + 1);
        // Item 2 is above the view, and scrolling just far enough upwards makes it the first row.
        SendMessageA(l, c.set, 2, 0);
        EXPECT_EQ(SendMessageA(l, c.getTop, 0, 0), 2);
        SendMessageA(l, c.set, static_cast<WPARAM>(-1), 0);  // cleared: stays
        EXPECT_EQ(SendMessageA(l, c.getTop, 0, 0), 2);
        DestroyWindow(l);
    }
}

// A list whose items do not fit shows a scroll bar at its right: its arrows scroll an item, its track a
// page, its thumb follows a drag; the wheel scrolls three items a notch and WM_VSCROLL scrolls as asked.
// Scrolling leaves the selection alone; a press on the bar chooses nothing.
TEST_F(ControlsTest, AListBoxOfAThousandItemsScrolls) {
    HWND l = Control("listbox", LBS_NOTIFY | WS_BORDER, 300, "", {10, 10, 110, 80});
    ASSERT_TRUE(l);
    const auto top = [&] { return static_cast<int>(SendMessageA(l, LB_GETTOPINDEX, 0, 0)); };
    // Paints what is pending and then samples the middle of the place where the up arrow's
    // 16-pixel button would be, inside the 2-pixel border. The button face colour there means that
    // a bar is shown.
    const auto barShown = [&] {
        UpdateWindow(l);
        HDC dc = GetDC(l);
        const COLORREF face = GetPixel(dc, 100 - 2 - 8, 2 + 2);  // inside the up arrow
        ReleaseDC(l, dc);
        return face == GetSysColor(COLOR_BTNFACE);
    };
    for (const char* s : {"a", "b"}) SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    EXPECT_FALSE(barShown());
    ClickClient(l, 100 - 6, 4);  // no bar: the row reaches the right edge
    PumpMessages();
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 0);
    // Takes the selection away along with the items, which is why LB_GETCURSEL can be expected to
    // answer LB_ERR after all the scrolling.
    SendMessageA(l, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < 1000; ++i) {
        const std::string item = "series " + std::to_string(i + 1);
        SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    EXPECT_TRUE(barShown());
    const int h = static_cast<int>(SendMessageA(l, LB_GETITEMHEIGHT, 0, 0));
    // The whole rows in view: 70 pixels less two borders of 2, divided by the row height. A height
    // of 13, for example, gives 66 / 13 = 5.
    const int rows = (70 - 4) / h;
    log_.commands.clear();

    // A negative wheel distance scrolls down: two notches of three items each make 6. The cast to
    // WORD keeps the sign bits out of the low word.
    SendMessageA(l, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-2 * WHEEL_DELTA)), 0);
    EXPECT_EQ(top(), 6);
    SendMessageA(l, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(5 * WHEEL_DELTA)), 0);
    EXPECT_EQ(top(), 0);              // not above the first
    ClickClient(l, 100 - 6, 70 - 6);  // the down arrow
    PumpMessages();
    EXPECT_EQ(top(), 1);
    // With 1000 items the thumb is short and still near the top, so the middle of the bar is
    // track. A page is the number of whole rows, added to the first item 1.
    ClickClient(l, 100 - 6, 40);  // the track below the thumb
    PumpMessages();
    EXPECT_EQ(top(), 1 + rows);
    SendMessageA(l, WM_VSCROLL, SB_BOTTOM, 0);
    // The furthest the list goes: the last page is full and item 999 stands in its last row.
    EXPECT_EQ(top(), 1000 - rows);
    ClickClient(l, 100 - 6, 2 + 2);  // the up arrow
    PumpMessages();
    EXPECT_EQ(top(), 999 - rows);
    // The position travels in the high word and is taken as the item to show first.
    SendMessageA(l, WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 500), 0);
    EXPECT_EQ(top(), 500);
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_TRUE(Codes(300).empty());

    // The thumb dragged to the bottom of the track shows the last page.
    SendMessageA(l, WM_VSCROLL, SB_TOP, 0);
    // Border 2, arrow button 16 and 2 more pixels: a point just inside the thumb while the list is
    // at the top.
    SendMessageA(l, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100 - 6, 2 + 16 + 2));
    // y = 70 is already below the client area, so the thumb has to stop at the end of its track.
    SendMessageA(l, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100 - 6, 70));
    SendMessageA(l, WM_LBUTTONUP, 0, MAKELPARAM(100 - 6, 70));
    EXPECT_EQ(top(), 1000 - rows);
    // The drag captures the mouse so that moves outside still arrive; the release has to give it
    // back.
    EXPECT_EQ(GetCapture(), nullptr);

    // The keys scroll the selection into view.
    SetFocus(l);
    Tap(VK_HOME);
    EXPECT_EQ(top(), 0);
    Tap(VK_END);
    // The selection is the last item, index 999, and the view has followed it to the last page.
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 999);
    EXPECT_EQ(top(), 1000 - rows);
    DestroyWindow(l);
}

// A parent may destroy a control in any notification: the control stops there, telling nothing more.
TEST_F(ControlsTest, AControlDestroyedByItsParentDuringANotificationStops) {
    struct Case {
        const char* name;
        const char* cls;
        DWORD style;
        int destroyOn;  // -1: destroyed while its item is drawn
        std::function<void(HWND)> act;
    };
    const auto click = [](HWND h) {
        ClickClient(h, 5, 5);
        PumpMessages();
    };
    // Combo boxes only, as it sends CB_ADDSTRING.
    const auto items = [](HWND h) {
        for (const char* s : {"one", "two", "three"})
            SendMessageA(h, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    };
    // Many of the actions go on after the notification that destroys the control, such as the b of
    // "ab" or the Return after Down. This later input meets a window that no longer exists and
    // must not lead to another code.
    const Case cases[] = {
        {"button click", "button", BS_PUSHBUTTON, BN_CLICKED, click},
        {"check box click", "button", BS_AUTOCHECKBOX, BN_CLICKED, click},
        {"edit typing", "edit", WS_BORDER, EN_UPDATE, [](HWND h) { Type(h, "ab"); }},
        {"edit focus", "edit", WS_BORDER, EN_SETFOCUS,
         [&](HWND h) {
             // The loop has already given the control the focus, so it is moved away first;
             // otherwise setting it again would change nothing.
             SetFocus(parent_);
             SetFocus(h);
         }},
        {"list box click", "listbox", LBS_NOTIFY, LBN_SELCHANGE,
         [&](HWND h) {
             SendMessageA(h, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
             click(h);
         }},
        {"combo dropping", "combobox", CBS_DROPDOWNLIST, CBN_DROPDOWN,
         [&](HWND h) {
             items(h);
             click(h);
         }},
        {"combo choice", "combobox", CBS_DROPDOWNLIST, CBN_SELCHANGE,
         [&](HWND h) {
             items(h);
             SendMessageA(h, CB_SHOWDROPDOWN, TRUE, 0);
             Tap(VK_DOWN);
             Tap(VK_RETURN);
         }},
        {"combo closing", "combobox", CBS_DROPDOWNLIST, CBN_SELENDOK,
         [&](HWND h) {
             items(h);
             SendMessageA(h, CB_SHOWDROPDOWN, TRUE, 0);
             Tap(VK_RETURN);
         }},
        {"combo typing", "combobox", CBS_DROPDOWN, CBN_EDITUPDATE, [](HWND h) { Type(h, "ab"); }},
        {"combo losing the focus", "combobox", CBS_DROPDOWNLIST, CBN_SELENDCANCEL,
         [&](HWND h) {
             items(h);
             SendMessageA(h, CB_SHOWDROPDOWN, TRUE, 0);
             SetFocus(parent_);
         }},
        {"owner-drawn list drawn", "combobox", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, -1,
         [&](HWND h) {
             for (LPARAM v : {1, 2, 3}) SendMessageA(h, CB_ADDSTRING, 0, v);
             SendMessageA(h, CB_SHOWDROPDOWN, TRUE, 0);
             PumpMessages();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_ = ParentLog{};
        HWND h = Control(c.cls, c.style | WS_TABSTOP, 700, "", {10, 10, 110, 110});
        ASSERT_TRUE(h);
        SetFocus(h);
        log_.commands.clear();
        // Set only after the control is created and focused. Earlier, a case such as EN_SETFOCUS
        // would destroy it before its action begins.
        log_.destroyOn = c.destroyOn;
        log_.destroyWhenDrawn = c.destroyOn < 0;
        c.act(h);
        EXPECT_FALSE(IsWindow(h));
        if (c.destroyOn < 0) {
            // The field and three items were waiting to be painted, but after the first draw
            // destroyed the box no other may follow.
            EXPECT_EQ(log_.drawn.size(), 1u);
        } else {
            const std::vector<int> told = Codes(700);
            ASSERT_FALSE(told.empty());
            // The destroying code has to be the last one and to come once. Codes told before it,
            // such as CBN_DROPDOWN before a choice, are allowed.
            EXPECT_EQ(told.back(), c.destroyOn);
            EXPECT_EQ(std::count(told.begin(), told.end(), c.destroyOn), 1);
        }
        // Turns the destroying off again before the next control is made or the fixture is taken
        // down.
        log_ = ParentLog{};
    }
}

}  // namespace
