/*
 * Runs modal and modeless dialogs from test templates and checks where the focus goes, which
 * commands reach the dialog procedure and what the dialog returns. A typical test fills in proc_,
 * queues steps and calls Run; the modal loop then takes one step per idle, and DialogProc records
 * what arrives through g_proc. The Steps object must outlive Run, because the installed script
 * refers to it. The closing tests cover window order, window text, help calls and MulDiv, and run
 * no dialog.
 */
#include "zcwin/dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/kernel/resources.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_test_fixture.h"
#include "zcwin/kernel.h"

namespace {

using pl::testing::PressKey;
using pl::testing::ReleaseKey;
using pl::user::DialogItem;
using pl::user::DialogTemplate;

constexpr UINT kKeys = 9001;      // four tab stops, one disabled, one group of three
constexpr UINT kPlainDlg = 9002;  // no controls, visible
constexpr const char* kControl = "ZcTestControl";

// Test controls answer WM_GETDLGCODE with their first extra word and record the keys they get. Keys go
// to the focus of the moment they are pressed, so a script presses one per step.
std::vector<std::pair<int, WPARAM>>& KeysSeen() {
    static std::vector<std::pair<int, WPARAM>> seen;
    return seen;
}

// The dialog code is read from the window's extra bytes at each query, so a test can change what a
// control asks for with SetWindowLongA while the dialog runs. Shift is left out of the record,
// since it is only held to modify another key.
LRESULT CALLBACK ControlProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_GETDLGCODE) return GetWindowLongA(h, 0);
    if (m == WM_KEYDOWN && wp != VK_SHIFT) KeysSeen().push_back({GetDlgCtrlID(h), wp});
    return DefWindowProcA(h, m, wp, lp);
}

DialogItem Control(int id, DWORD style, int top) {
    return DialogItem{id, kControl, WS_VISIBLE | style, "c" + std::to_string(id), RECT{4, top, 60, top + 10},
                      {}};
}

// What the dialog procedure saw and does: it records commands and ends the dialog on the ids it is told.
struct Procedure {
    // Kept in order of arrival, so a test can compare the whole sequence.
    std::vector<std::pair<UINT, WPARAM>> seen;  // WM_COMMAND and WM_COMMANDHELP, with wParam
    std::vector<int> endsOn{IDOK, IDCANCEL};
    HWND initFocus = nullptr;  // the WM_INITDIALOG wParam
    BOOL initAnswer = TRUE;
    // Zero leaves the focus alone. The choice only lasts when initAnswer is FALSE.
    int focusOnInit = 0;  // a control the procedure focuses itself
    // Called for every message before the procedure's own handling, so it can disable a control or
    // start a timer during WM_INITDIALOG.
    std::function<void(HWND, UINT, WPARAM)> extra;
};
// A dialog procedure is a plain function without a context of its own, so it finds the running
// test's Procedure here. It must be set for as long as a dialog using DialogProc can receive
// messages.
Procedure* g_proc = nullptr;

INT_PTR CALLBACK DialogProc(HWND h, UINT m, WPARAM wp, LPARAM) {
    Procedure& p = *g_proc;
    if (p.extra) p.extra(h, m, wp);
    switch (m) {
        case WM_INITDIALOG:
            p.initFocus = reinterpret_cast<HWND>(wp);
            if (p.focusOnInit) SetFocus(GetDlgItem(h, p.focusOnInit));
            return p.initAnswer;
        case WM_COMMAND:
        case WM_COMMANDHELP:
            p.seen.push_back({m, wp});
            // An id missing from endsOn is recorded but leaves the dialog open; that lets a test
            // see what follows a command.
            for (int id : p.endsOn)
                if (m == WM_COMMAND && LOWORD(wp) == id) EndDialog(h, id);
            return TRUE;
        default:
            return FALSE;
    }
}

using pl::testing::Steps;
using pl::testing::Tap;

class DialogTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        KeysSeen().clear();
        WNDCLASSA wc{};
        wc.lpfnWndProc = ControlProc;
        // Room for the one LONG that ControlProc answers with. Extra bytes start at zero, so a
        // control asks for no keys until a test says otherwise.
        wc.cbWndExtra = 4;
        wc.lpszClassName = kControl;
        ASSERT_NE(RegisterClassA(&wc), 0);
        DialogTemplate keys{kKeys, WS_POPUP | WS_CAPTION | DS_SETFONT, "Keys", RECT{10, 10, 170, 110}, "", 8,
                            {}};
        // WS_GROUP starts a group that runs to the next control with that style: 10 and 11, then
        // 12 to 14, then OK and Cancel. Control 11 is disabled so that Tab has something to skip.
        keys.items = {Control(10, WS_TABSTOP | WS_GROUP, 4),
                      Control(11, WS_TABSTOP | WS_DISABLED, 16),
                      Control(12, WS_TABSTOP | WS_GROUP, 28),
                      Control(13, 0, 40),
                      Control(14, 0, 52),
                      Control(IDOK, WS_TABSTOP | WS_GROUP, 64),
                      Control(IDCANCEL, WS_TABSTOP, 76)};
        pl::testing::AddDialogTemplate(keys);
        pl::testing::AddDialogTemplate(DialogTemplate{
            kPlainDlg, WS_POPUP | WS_VISIBLE | DS_CENTER, "Plain", RECT{0, 0, 100, 50}, "", 8, {}});
        owner_ = Make(usertest::kPlain, WS_VISIBLE, RECT{0, 0, 300, 200});
        g_proc = &proc_;
    }
    void TearDown() override {
        g_proc = nullptr;
        UserTest::TearDown();
        // A class cannot be unregistered while one of its windows exists, so this comes after the
        // base teardown and also shows that no test control was left behind.
        EXPECT_TRUE(UnregisterClassA(kControl, nullptr));
    }
    INT_PTR Run(UINT id) {
        return DialogBoxParamA(pl::EngineModule(), MAKEINTRESOURCEA(id), owner_, DialogProc, 0);
    }
    static int FocusId() { return GetDlgCtrlID(GetFocus()); }

    HWND owner_ = nullptr;
    Procedure proc_;
};

TEST_F(DialogTest, TabAndArrowsMoveInTemplateOrderSkippingDisabledAndStayingInGroups) {
    std::vector<int> focus;
    auto note = [&](HWND) { focus.push_back(FocusId()); };
    Steps steps;
    steps.Then(note)
        .Then([](HWND) { Tap(VK_TAB); })  // 10 -> 12 (11 is disabled)
        .Then(note)
        .Then([](HWND) { Tap(VK_DOWN); })  // 12 -> 13 within the group
        .Then(note)
        .Then([](HWND) { Tap(VK_DOWN); })
        .Then([](HWND) { Tap(VK_DOWN); })  // 13 -> 14 -> round to 12
        .Then(note)
        .Then([](HWND) { Tap(VK_UP); })  // 12 -> 14 backwards round the group
        .Then(note)
        .Then([](HWND) { Tap(VK_TAB); })
        .Then([](HWND) { Tap(VK_TAB); })
        .Then([](HWND) { Tap(VK_TAB); })  // 14 -> OK -> Cancel -> round to 10
        .Then(note)
        .Then([](HWND) {
            // Shift goes down before the Tab and up after it, so that the Tab counts as a backward
            // one: from 10 it goes round to Cancel.
            PressKey(VK_SHIFT);
            Tap(VK_TAB);  // back to Cancel
            ReleaseKey(VK_SHIFT);
        })
        .Then(note)
        .Then(
            [](HWND d) { SendMessageA(d, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(d, 12)), TRUE); })
        .Then(note)
        .Then([](HWND d) { EndDialog(d, 77); })
        .Install();
    EXPECT_EQ(Run(kKeys), 77);
    // One entry per note, not per key. The two Downs from 13 pass 14 unnoted and show only the 12
    // they end on, and the three Tabs from 14 show only the final 10. The last 12 comes from
    // WM_NEXTDLGCTL, whose TRUE says that wParam is a window handle.
    EXPECT_EQ(focus, (std::vector<int>{10, 12, 13, 12, 14, 10, IDCANCEL, 12}));
    EXPECT_TRUE(KeysSeen().empty()) << "the dialog keys never reach the controls";
}

// The first tab stop is looked up after WM_INITDIALOG, which may have disabled the one it was told of.
TEST_F(DialogTest, InitDialogNamesTheFirstTabStopAndItsAnswerDecidesTheFocus) {
    struct Case {
        const char* what;
        BOOL answer;
        int focusOnInit;
        int disableOnInit;
        int focus;
    };
    // The first two cases differ only in the answer: the procedure focuses 13 both times, and TRUE
    // moves the focus on to 10 while FALSE leaves it. In the third, 10 is disabled during the
    // message and 11 is disabled by the template, which leaves 12.
    const Case cases[] = {
        {"TRUE: the first tab stop", TRUE, 13, 0, 10},
        {"FALSE keeps what the procedure chose", FALSE, 13, 0, 13},
        {"TRUE after disabling the first", TRUE, 0, 10, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        proc_.initAnswer = c.answer;
        proc_.focusOnInit = c.focusOnInit;
        proc_.extra = [&](HWND d, UINT m, WPARAM) {
            if (m == WM_INITDIALOG && c.disableOnInit) EnableWindow(GetDlgItem(d, c.disableOnInit), FALSE);
        };
        int focus = 0;
        HWND first = nullptr;
        Steps steps;
        // Handle and focus are read inside the step, because the controls are gone once Run
        // returns.
        steps.Then([&](HWND d) { first = GetDlgItem(d, 10), focus = FocusId(), EndDialog(d, IDOK); })
            .Install();
        EXPECT_EQ(Run(kKeys), IDOK);
        // This holds for the third case too: the message still names control 10, since the
        // procedure disables it only while handling that message.
        EXPECT_EQ(proc_.initFocus, first);
        EXPECT_EQ(focus, c.focus);
    }
}

TEST_F(DialogTest, EnterEscapeCloseAndF1) {
    struct Case {
        const char* what;
        std::function<void(HWND)> act;
        // Sent as DM_SETDEFID during WM_INITDIALOG; zero sends nothing and leaves the dialog
        // without a default.
        int defaultId;
        std::vector<WPARAM> commands;  // wParam of WM_COMMAND, or WM_COMMANDHELP's marker 0xFFFF
        // A 5 means that the keys did not end the dialog and the second step had to.
        INT_PTR result;
    };
    const std::vector<Case> cases = {
        {"Enter without a default is OK", [](HWND) { Tap(VK_RETURN); }, 0, {IDOK}, IDOK},
        {"Enter presses the default button", [](HWND) { Tap(VK_RETURN); }, IDCANCEL, {IDCANCEL}, IDCANCEL},
        {"Enter on a focused push button presses it",
         [](HWND d) {
             // With this code control 12 passes for a push button, so Enter sends its id and not
             // the default IDOK. Id 12 ends nothing, which is why an Escape follows and the list
             // holds two commands.
             SetWindowLongA(GetDlgItem(d, 12), 0, DLGC_UNDEFPUSHBUTTON);
             SetFocus(GetDlgItem(d, 12));
             Tap(VK_RETURN);
             Tap(VK_ESCAPE);
         },
         IDOK,
         {12, IDCANCEL},
         IDCANCEL},
        {"a control that wants every key keeps Enter",
         [](HWND d) {
             // The control claims Escape as well as Enter, so no command arrives at all and the
             // second step closes the dialog with 5.
             SetWindowLongA(GetDlgItem(d, 10), 0, DLGC_WANTALLKEYS);
             Tap(VK_RETURN);
             Tap(VK_ESCAPE);
         },
         0,
         {},
         5},
        {"Escape is Cancel", [](HWND) { Tap(VK_ESCAPE); }, IDOK, {IDCANCEL}, IDCANCEL},
        {"the close box is Cancel", [](HWND d) { PostMessageA(d, WM_CLOSE, 0, 0); }, 0, {IDCANCEL}, IDCANCEL},
        {"a disabled Cancel keeps the close box shut",
         [](HWND d) {
             // With Cancel disabled neither the close request nor Escape may produce a command. F1
             // still does, which shows that the dialog is alive and handling keys.
             EnableWindow(GetDlgItem(d, IDCANCEL), FALSE);
             SendMessageA(d, WM_CLOSE, 0, 0);
             Tap(VK_ESCAPE);
             Tap(VK_F1);
         },
         0,
         {0xFFFF},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh Procedure drops the commands of the case before; the hook has to be set after
        // it, or it would be lost.
        proc_ = Procedure{};
        proc_.extra = [&](HWND d, UINT m, WPARAM) {
            if (m == WM_INITDIALOG && c.defaultId)
                SendMessageA(d, DM_SETDEFID, static_cast<WPARAM>(c.defaultId), 0);
        };
        Steps steps;
        steps.Then(c.act).Then([](HWND d) { EndDialog(d, 5); }).Install();
        const INT_PTR result = Run(kKeys);
        std::vector<WPARAM> commands;
        for (auto [m, wp] : proc_.seen) commands.push_back(m == WM_COMMANDHELP ? 0xFFFF : LOWORD(wp));
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(result, c.result);
    }
}

// No steps are installed and no timer runs, so nothing could ever wake the loop. The procedure
// gets a Cancel command first, and as it ends nothing the dialog is closed with IDCANCEL all the
// same.
TEST_F(DialogTest, ADialogNothingCanEndIsCancelled) {
    proc_.endsOn = {};
    EXPECT_EQ(Run(kKeys), IDCANCEL);
    ASSERT_EQ(proc_.seen.size(), 1u) << "its procedure was offered Cancel first";
    EXPECT_EQ(LOWORD(proc_.seen[0].second), IDCANCEL);
}

TEST_F(DialogTest, OwnerIsDisabledWhileModalAndActiveAgainAfter) {
    BOOL ownerEnabled = TRUE;
    HWND active = nullptr;
    Steps steps;
    steps
        .Then([&](HWND d) {
            // Taken while the dialog is up, since the owner is enabled and active again by the
            // time Run returns.
            ownerEnabled = IsWindowEnabled(owner_), active = GetActiveWindow(), EndDialog(d, 3);
        })
        .Install();
    HWND dialog = nullptr;
    proc_.extra = [&](HWND d, UINT m, WPARAM) {
        if (m == WM_INITDIALOG) dialog = d;
    };
    EXPECT_EQ(Run(kKeys), 3);
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(active, dialog);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(GetActiveWindow(), owner_);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_FALSE(Received(WM_NCACTIVATE, owner_).empty());
}

// Three ways to miss: an id nobody added, a module other than the engine's, and a string where an
// id is needed ("Keys" is only a caption). A modal call answers -1 and a modeless one null.
TEST_F(DialogTest, UnknownTemplatesAndModulesMakeNoDialog) {
    EXPECT_EQ(Run(4242), -1);
    EXPECT_EQ(DialogBoxParamA(nullptr, MAKEINTRESOURCEA(kKeys), owner_, DialogProc, 0), -1);
    EXPECT_EQ(CreateDialogParamA(pl::EngineModule(), "Keys", owner_, DialogProc, 0), nullptr);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    // The one window left is owner_, so the failed calls left nothing half made.
    EXPECT_EQ(pl::testing::LiveWindows(), 1u);
}

TEST_F(DialogTest, NestedModalLoopsKeepTimersAndPaintsFlowing) {
    // The outer dialog ticks every 10 ms; its third tick opens an inner one that ends itself after 50 ms.
    int outerTicks = 0, ticksDuringInner = 0, innerPaints = 0;
    bool inInner = false;
    INT_PTR innerResult = 0;
    // Both dialogs share this hook. Timer 1 belongs to the outer dialog and timer 2 to the inner
    // one, and inInner tells whose WM_INITDIALOG it is, so it must be set before the inner dialog
    // is created.
    proc_.extra = [&](HWND d, UINT m, WPARAM wp) {
        if (m == WM_INITDIALOG && !inInner) SetTimer(d, 1, 10, nullptr);
        if (m == WM_INITDIALOG && inInner) SetTimer(d, 2, 50, nullptr);
        if (m == WM_PAINT && inInner) ++innerPaints;
        if (m != WM_TIMER) return;
        if (wp == 2) {
            EndDialog(d, 9);
            return;
        }
        ++outerTicks;
        if (inInner) ++ticksDuringInner;
        // With ticks at 10, 20 and 30 ms the inner dialog opens at about 30 and closes at about
        // 80, so the ticks at 40, 50, 60 and 70 fall inside it. That is where the expected minimum
        // of 4 comes from.
        if (outerTicks == 3) {
            inInner = true;
            innerResult = DialogBoxParamA(pl::EngineModule(), MAKEINTRESOURCEA(kPlainDlg), d, DialogProc, 0);
            inInner = false;
        }
        // The sixth tick comes while the inner dialog is still open. The outer call cannot return
        // before the inner one does, because the inner one runs inside the outer dialog's timer
        // message.
        if (outerTicks == 6) EndDialog(d, 8);
    };
    const DWORD start = GetTickCount();
    EXPECT_EQ(Run(kKeys), 8);
    EXPECT_EQ(innerResult, 9);
    EXPECT_GE(ticksDuringInner, 4);
    EXPECT_GE(innerPaints, 1);
    EXPECT_GE(GetTickCount() - start, 60u);
    // The hook never calls KillTimer, so the timers have to go with their dialogs.
    EXPECT_EQ(pl::testing::LiveTimers(), 0u);
}

TEST_F(DialogTest, ModelessDialogsShowCentredAndTakeTheirKeysThroughIsDialogMessage) {
    // Cancel is then only recorded, so the dialog survives the Escape and can be closed by hand
    // below.
    proc_.endsOn = {};
    HWND d = CreateDialogParamA(pl::EngineModule(), MAKEINTRESOURCEA(kPlainDlg), owner_, DialogProc, 0);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(IsWindowVisible(d));
    EXPECT_EQ(GetActiveWindow(), d);
    RECT r;
    GetWindowRect(d, &r);
    // The tolerance of one pixel allows for halving odd sizes.
    EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    char caption[16];
    EXPECT_EQ(GetWindowTextA(d, caption, sizeof caption), 5);
    EXPECT_STREQ(caption, "Plain");

    SetFocus(d);
    Tap(VK_ESCAPE);
    MSG m;
    // A modeless dialog has no loop of its own: its keys mean something only if the caller offers
    // each message to IsDialogMessageA first and dispatches just those it refuses.
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        if (!IsDialogMessageA(d, &m)) DispatchMessageA(&m);
    ASSERT_EQ(proc_.seen.size(), 1u);
    EXPECT_EQ(LOWORD(proc_.seen[0].second), IDCANCEL);
    // For a modeless dialog EndDialog only hides the window; destroying it is left to the caller.
    EXPECT_TRUE(EndDialog(d, 0));
    EXPECT_FALSE(IsWindowVisible(d));
    EXPECT_TRUE(DestroyWindow(d));
}

TEST_F(DialogTest, FrameTemplatesGiveTheirSizeInDialogUnits) {
    struct Frame {
        UINT id;
        const char* caption;
        int cx, cy;
    };
    for (const Frame& f :
         {Frame{155, "Format", 286, 185}, Frame{168, "Format", 281, 172}, Frame{181, "Print", 295, 146}}) {
        HWND d = CreateDialogParamA(pl::EngineModule(), MAKEINTRESOURCEA(f.id), owner_, nullptr, 0);
        ASSERT_NE(d, nullptr) << f.id;
        EXPECT_EQ(pl::testing::DialogTemplateId(d), f.id);
        // The size goes in as dialog units and comes out of MapDialogRect as pixels of this
        // dialog's font. It must equal the client area, so caption and borders come on top of the
        // template's size.
        RECT units{0, 0, f.cx, f.cy}, client;
        ASSERT_TRUE(MapDialogRect(d, &units));
        GetClientRect(d, &client);
        EXPECT_EQ(client.right, units.right);
        EXPECT_EQ(client.bottom, units.bottom);
        EXPECT_GT(units.right, f.cx) << "a dialog unit is more than a pixel at 8 points";
        char caption[16];
        GetWindowTextA(d, caption, sizeof caption);
        EXPECT_STREQ(caption, f.caption);
        EXPECT_NE(SendMessageA(d, WM_GETFONT, 0, 0), 0);
        DestroyWindow(d);
    }
}

TEST_F(DialogTest, ZOrderRelationsAndText) {
    HWND a = Make(usertest::kPlain, WS_CHILD, RECT{0, 0, 5, 5}, owner_);
    HWND b = Make(usertest::kPlain, WS_CHILD, RECT{0, 0, 5, 5}, owner_);
    HWND c = Make(usertest::kPlain, WS_CHILD, RECT{0, 0, 5, 5}, owner_);
    EXPECT_EQ(GetWindow(owner_, GW_CHILD), c) << "new windows come to the front";
    // The children start as c, b, a from front to back. Sending c to the bottom gives b, a, c, and
    // putting a right behind b keeps that order.
    ASSERT_TRUE(SetWindowPos(c, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    ASSERT_TRUE(SetWindowPos(a, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_EQ(GetWindow(owner_, GW_CHILD), b);
    EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), a);
    EXPECT_EQ(GetWindow(a, GW_HWNDNEXT), c);
    EXPECT_EQ(GetWindow(c, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(c, GW_HWNDPREV), a);
    EXPECT_FALSE(SetWindowPos(a, owner_, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE)) << "not a sibling";
    EXPECT_TRUE(IsChild(owner_, a));
    EXPECT_FALSE(IsChild(a, a));

    EXPECT_TRUE(SetWindowTextA(a, "a longer text"));
    EXPECT_EQ(GetWindowTextLengthA(a), 13);
    char small[5];
    // Five bytes hold four characters and the terminator; the count returned leaves the terminator
    // out.
    EXPECT_EQ(GetWindowTextA(a, small, sizeof small), 4);
    EXPECT_STREQ(small, "a lo");
    // A null window still empties the buffer, so the caller never reads the old text.
    EXPECT_EQ(GetWindowTextA(nullptr, small, sizeof small), 0);
    EXPECT_STREQ(small, "");
}

TEST_F(DialogTest, WinHelpIsRecorded) {
    EXPECT_TRUE(WinHelpA(owner_, "zcch.hlp", HELP_CONTEXT, 42));
    ASSERT_EQ(pl::testing::HelpCalls().size(), 1u);
    EXPECT_EQ(pl::testing::HelpCalls()[0].file, "zcch.hlp");
    EXPECT_EQ(pl::testing::HelpCalls()[0].data, 42u);
}

TEST(MulDivTest, RoundsHalfAwayFromZeroAndRefusesOverflow) {
    struct Case {
        int n, num, den, want;
    };
    // 10*3/4 is 7.5 and gives 8, and -7.5 gives -8. A zero divisor and a result too large for an
    // int both answer -1. In the last case the product overflows 32 bits but the quotient fits, so
    // the product has to be formed in a wider type.
    for (const Case& c :
         {Case{10, 3, 4, 8}, Case{-10, 3, 4, -8}, Case{10, -3, 4, -8}, Case{5, 1, 2, 3}, Case{-5, 1, 2, -3},
          Case{7, 1, 0, -1}, Case{INT32_MAX, 2, 1, -1}, Case{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX}})
        EXPECT_EQ(MulDiv(c.n, c.num, c.den), c.want) << c.n << "*" << c.num << "/" << c.den;
}

}  // namespace
