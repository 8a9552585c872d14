/*
 * Runs real dialogs from templates built in memory and checks what their wrappers saw. Each modal
 * test queues its steps before DoModal, because that call returns only when the dialog has ended;
 * the steps then type, click and read controls from inside the running dialog. Results are
 * gathered in locals or in the dialog's members and mostly compared after it closes. One template
 * carries a control for each kind of data exchange, and a second holds a single owner-drawn combo
 * box used to follow measuring and notification order.
 */
#include "platform/mfc/dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/controls.h"
#include "platform/mfc/data_exchange.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"

namespace {

using pl::testing::Steps;
using pl::user::DialogItem;
using pl::user::DialogTemplate;

constexpr UINT kValues = 9201;
// The ids start at 10, clear of IDOK (1) and IDCANCEL (2), which share the template.
enum : int {
    kInt = 10,
    kUnsigned,
    kFloat,
    kDouble,
    kText,
    kCheck,
    kRadioA,
    kRadioB,
    kRadioC,
    kCombo,
    kList,
    kOwner
};

// The order of the items matters. DDX_Radio counts positions within a group, and WS_GROUP on
// kRadioA and again on the combo box bounds it to the three radio buttons, at positions 0, 1 and
// 2.
void AddValuesTemplate() {
    DialogTemplate t{kValues, WS_POPUP | WS_CAPTION | DS_SETFONT, "Values", RECT{0, 0, 200, 160}, "", 8, {}};
    int top = 4;
    const auto add = [&](int id, const char* cls, DWORD style, std::vector<std::string> entries = {}) {
        t.items.push_back(DialogItem{id, cls, WS_VISIBLE | WS_TABSTOP | style, "",
                                     RECT{4, top, 120, top + 10}, std::move(entries)});
        top += 12;
    };
    for (int id : {kInt, kUnsigned, kFloat, kDouble, kText}) add(id, "edit", WS_BORDER);
    // Needs the three-state style, as ValuesDialog starts this button at 2, indeterminate.
    add(kCheck, "button", BS_AUTO3STATE);
    add(kRadioA, "button", BS_AUTORADIOBUTTON | WS_GROUP);
    add(kRadioB, "button", BS_AUTORADIOBUTTON);
    add(kRadioC, "button", BS_AUTORADIOBUTTON);
    add(kCombo, "combobox", CBS_DROPDOWN | WS_GROUP, {"Thin", "Thick"});
    add(kList, "listbox", LBS_NOTIFY, {"a", "b", "c"});
    add(kOwner, "button", BS_OWNERDRAW);
    add(IDOK, "button", BS_DEFPUSHBUTTON | WS_GROUP);
    add(IDCANCEL, "button", BS_PUSHBUTTON);
    pl::testing::AddDialogTemplate(t);
}

// Its starting values all lie within their limits, so a test that spoils one control gets a
// failure from that control alone.
class ValuesDialog : public CDialog {
  public:
    ValuesDialog() : CDialog(kValues) {}
    void DoDataExchange(CDataExchange* dx) override {
        DDX_Text(dx, kInt, i);
        DDV_MinMaxInt(dx, i, -5, 50);
        DDX_Text(dx, kUnsigned, u);
        DDX_Text(dx, kFloat, f);
        DDV_MinMaxFloat(dx, f, 0.5f, 2.5f);
        DDX_Text(dx, kDouble, d);
        DDV_MinMaxDouble(dx, d, -1.0, 1.0);
        DDX_Text(dx, kText, text);
        DDX_Check(dx, kCheck, check);
        DDX_Radio(dx, kRadioA, radio);
        // Text and index share one control. On loading the index is applied last, so the two
        // starting values have to name the same item: "Thick" is entry 1.
        DDX_CBString(dx, kCombo, comboText);
        DDX_CBIndex(dx, kCombo, comboIndex);
        DDX_LBIndex(dx, kList, listIndex);
    }
    int i = 7;
    unsigned u = 3;
    float f = 1.5f;
    double d = 0.25;
    CString text = "label";
    int check = 2;
    int radio = 1;
    CString comboText = "Thick";
    int comboIndex = 1;
    int listIndex = 2;
};

class MfcDialogTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        AddValuesTemplate();
    }
};

// The first step reads what loading showed and then types new values; the second presses OK, which
// saves them. The typed values sit at the edges of the parsers: blanks around -4, an unsigned
// number above the int range, 2.5 exactly at its upper limit, and an exponent.
TEST_F(MfcDialogTest, DataExchangeLoadsTheControlsAndSavesThemBack) {
    ValuesDialog dlg;
    std::vector<std::string> shown;
    Steps steps;
    steps
        .Then([&](HWND d) {
            using pl::testing::ControlText;
            for (int id : {kInt, kUnsigned, kFloat, kDouble, kText, kCombo})
                shown.push_back(ControlText(d, id));
            EXPECT_EQ(pl::testing::ControlCheck(d, kCheck), BST_INDETERMINATE);
            EXPECT_EQ(pl::testing::ControlCheck(d, kRadioB), BST_CHECKED);
            EXPECT_EQ(pl::testing::ChosenItem(d, kList), 2);
            pl::testing::SetControlText(d, kInt, " -4 ");
            pl::testing::SetControlText(d, kUnsigned, "4000000000");
            pl::testing::SetControlText(d, kFloat, "2.5");
            pl::testing::SetControlText(d, kDouble, "-1e-3");
            pl::testing::SetControlText(d, kText, "new");
            pl::testing::SetControlText(d, kCombo, "Medium");
            pl::testing::ClickControl(d, kRadioC);
        })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDOK); });
    // Has to come before DoModal, which does not return while the dialog is open.
    steps.Install();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "3", "1.5", "0.25", "label", "Thick"}));
    EXPECT_EQ(dlg.i, -4);
    EXPECT_EQ(dlg.u, 4000000000u);
    EXPECT_EQ(dlg.f, 2.5f);
    EXPECT_EQ(dlg.d, -1e-3);
    EXPECT_EQ(dlg.text, "new");
    EXPECT_EQ(dlg.radio, 2);
    EXPECT_EQ(dlg.comboText, "Medium");
    // "Medium" is in the edit field but is no entry of the list, so the box reports no selection.
    EXPECT_EQ(dlg.comboIndex, -1);
    // WM_NCDESTROY detached the wrapper before DoModal returned.
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

// A value that does not parse or is out of range: the class library's message, the focus back on the
// control, the dialog stays open, and nothing after it is exchanged.
TEST_F(MfcDialogTest, AFailedCheckKeepsTheDialogOpenWithTheFocusOnItsControl) {
    struct Case {
        int id;
        const char* typed;
        const char* message;
    };
    // Each row stops at a different point: "12x" and "abc" fail to parse, "-1" is refused for its
    // sign, "1e999" overflows, while "51", "3" and "1.5" parse and then miss their limits.
    const Case cases[] = {
        {kInt, "12x", "Please enter an integer."},
        {kInt, "51", "Enter an integer between -5 and 50."},
        {kUnsigned, "-1", "Please enter a positive integer."},
        {kFloat, "abc", "Please enter a number."},
        {kFloat, "3", "Enter a number between 0.5 and 2.5."},
        {kDouble, "1.5", "Enter a number between -1 and 1."},
        {kDouble, "1e999", "Please enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The first recorded message box is compared below, so none may be left from the case
        // before.
        pl::testing::ResetUser();
        ValuesDialog dlg;
        HWND focus = nullptr, control = nullptr;
        BOOL saved = TRUE;
        Steps steps;
        steps
            .Then([&](HWND d) {
                pl::testing::SetControlText(d, c.id, c.typed);
                // A valid change to a control exchanged after every one in the table; it must not
                // reach the member.
                pl::testing::SetControlText(d, kText, "changed");
            })
            .Then([&](HWND d) { pl::testing::ClickControl(d, IDOK); })
            .Then([&](HWND d) {
                // That this step runs at all shows OK left the dialog open. The focus is read
                // before UpdateData, whose second failure would move it again and hide a mistake
                // in the first. That second failure also shows another message, which is why only
                // the front one is compared.
                focus = GetFocus();
                control = GetDlgItem(d, c.id);
                saved = dlg.UpdateData(TRUE);
                EndDialog(d, IDCANCEL);
            });
        steps.Install();
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(focus, control);
        EXPECT_FALSE(saved);
        EXPECT_EQ(dlg.text, "label");  // exchanged after the failure: left alone
        ASSERT_FALSE(pl::testing::MessageBoxes().empty());
        EXPECT_EQ(pl::testing::MessageBoxes().front().text, c.message);
    }
}

// Commands by id and notification code, and owner-drawn items reflected to the subclassed control.
class TabLikeButton : public CButton {
  public:
    // Records the control id, which shows that the parent's draw request reached this wrapper.
    void DrawItem(LPDRAWITEMSTRUCT item) override { drawn.push_back(item->CtlID); }
    std::vector<UINT> drawn;
};

// Commands can be mapped in the constructor because they are matched by id; the owner-drawn button
// can be subclassed only in OnInitDialog, once its window exists.
class MappedDialog : public CDialog {
  public:
    MappedDialog() : CDialog(kValues) {
        MapCommand(kCheck, BN_CLICKED, [this] { ++checkClicks; });
        MapCommand(kList, LBN_SELCHANGE, [this] { ++listChanges; });
    }
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        subclassed = owner.SubclassDlgItem(kOwner, this);
        return TRUE;
    }
    void OnCancel() override {
        ++cancels;
        CDialog::OnCancel();
    }
    TabLikeButton owner;
    BOOL subclassed = FALSE;
    int checkClicks = 0, listChanges = 0, cancels = 0;
};

// The check box counts two clicks, one made on the control and one posted to the dialog as a bare
// WM_COMMAND. Escape has no control of its own here and arrives as IDCANCEL, so OnCancel runs
// once.
TEST_F(MfcDialogTest, MessageMapsAndReflectionToSubclassedControls) {
    MappedDialog dlg;
    Steps steps;
    steps.Then([](HWND d) { pl::testing::ClickControl(d, kCheck); })
        .Then([](HWND d) { pl::testing::ChooseItem(d, kList, 1); })
        .Then([](HWND d) {
            // A posted notification arrives through the dialog's loop.
            PostMessageA(d, WM_COMMAND, MAKEWPARAM(kCheck, BN_CLICKED), 0);
            // Paints the button at once if any of it is waiting to be drawn, without waiting for
            // the message loop to get to it.
            UpdateWindow(GetDlgItem(d, kOwner));
        })
        .Then([](HWND) { pl::testing::Tap(VK_ESCAPE); });
    steps.Install();
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_TRUE(dlg.subclassed);
    EXPECT_EQ(dlg.checkClicks, 2);
    EXPECT_EQ(dlg.listChanges, 1);
    EXPECT_EQ(dlg.cancels, 1);
    ASSERT_FALSE(dlg.owner.drawn.empty());
    EXPECT_EQ(dlg.owner.drawn.front(), static_cast<UINT>(kOwner));
    // The button's window went down with the dialog, and its wrapper let go of it too.
    EXPECT_EQ(dlg.owner.m_hWnd, nullptr);
}

// No template has the id 4242, so DoModal gives -1. For the modeless dialog, WM_INITDIALOG has run
// before Create returns, so the control already shows 7.
TEST_F(MfcDialogTest, ModelessDialogsAndMissingTemplates) {
    CDialog missing(4242);
    EXPECT_EQ(missing.DoModal(), -1);
    ValuesDialog dlg;
    ASSERT_TRUE(dlg.Create(kValues));
    EXPECT_EQ(pl::testing::ControlText(dlg.m_hWnd, kInt), "7");
    // Destruction is synchronous: the wrapper is detached when this returns, and the destructor
    // finds no window left to destroy.
    dlg.DestroyWindow();
    EXPECT_EQ(dlg.m_hWnd, nullptr);
}

// An owner-drawn box in a template is measured when the dialog makes it, before OnInitDialog can bind its
// wrapper: the wrapper's MeasureItem still sets the height its items are drawn at.
// Its selection field (item -1) is measured apart from the items. A choice from the list reaches the box
// itself as WM_COMMAND code 1 before its parent hears CBN_SELCHANGE, inside the box's default handling.
class TallPicker : public CComboBox {
  public:
    void MeasureItem(LPMEASUREITEMSTRUCT item) override {
        // itemID is unsigned, so the selection field's -1 has to be cast back before comparing.
        item->itemHeight = static_cast<int>(item->itemID) == -1 ? fieldHeight : 24;
    }
    void DrawItem(LPDRAWITEMSTRUCT item) override {
        // Drawing the selection field is left out, since its height may differ from that of the
        // items.
        if (!(item->itemState & ODS_COMBOBOXEDIT)) heights.push_back(item->rcItem.bottom - item->rcItem.top);
    }
    // Notes the message before and after the default handling, so that whatever the parent records
    // in between shows up between the two entries.
    LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) override {
        if (message == WM_COMMAND) events.push_back("own " + std::to_string(HIWORD(wparam)));
        const LRESULT r = CComboBox::DefWindowProc(message, wparam, lparam);
        if (message == WM_COMMAND) events.push_back("own done at " + std::to_string(GetCurSel()));
        return r;
    }
    std::vector<LONG> heights;
    std::vector<std::string> events;
    // To be set before the dialog runs: the box is measured again as soon as it is bound.
    int fieldHeight = 24;
};

class PickerDialog : public CDialog {
  public:
    static constexpr UINT kTemplate = 9202;
    PickerDialog() : CDialog(kTemplate) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        picker.SubclassDlgItem(kCombo, this);
        // The box has no CBS_HASSTRINGS style, so an item is only its data: the value AddString
        // stored is replaced by the colour at the index it returned.
        for (ULONG_PTR colour : {0xFFu, 0xFF00u}) picker.SetItemData(picker.AddString(""), colour);
        MapCommand(kCombo, CBN_SELCHANGE, [this] { picker.events.push_back("parent"); });
        return TRUE;
    }
    TallPicker picker;
};

void AddPickerTemplate() {
    DialogTemplate t{PickerDialog::kTemplate,
                     WS_POPUP | WS_CAPTION | DS_SETFONT,
                     "Picker",
                     RECT{0, 0, 120, 80},
                     "",
                     8,
                     {}};
    t.items.push_back(DialogItem{kCombo,
                                 "combobox",
                                 WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                                 "",
                                 RECT{4, 4, 100, 60},
                                 {}});
    pl::testing::AddDialogTemplate(t);
}

// The list is opened in one step so that its items get drawn, and the height is read in the next.
// Both the height the box reports and every height drawn must be the wrapper's 24.
TEST_F(MfcDialogTest, AnOwnerDrawnBoxIsMeasuredByItsBoundWrapper) {
    AddPickerTemplate();
    PickerDialog dlg;
    int height = 0;
    Steps steps;
    steps.Then([](HWND d) { SendDlgItemMessageA(d, kCombo, CB_SHOWDROPDOWN, TRUE, 0); }).Then([&](HWND d) {
        height = static_cast<int>(SendDlgItemMessageA(d, kCombo, CB_GETITEMHEIGHT, 0, 0));
        EndDialog(d, IDOK);
    });
    steps.Install();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(height, 24);
    ASSERT_FALSE(dlg.picker.heights.empty());
    for (LONG h : dlg.picker.heights) EXPECT_EQ(h, 24);
}

// The field is measured at 15 and the items at 24, which tells the two requests apart. Choosing
// item 1 gives "own 1", "parent", "own done at 1". SetCurSel(0) adds nothing, and the Down key
// moves from 0 to 1 and repeats the same three entries.
TEST_F(MfcDialogTest, AListChoiceReachesTheBoxBeforeItsParentHearsOfIt) {
    AddPickerTemplate();
    PickerDialog dlg;
    dlg.picker.fieldHeight = 15;
    int field = 0, item = 0;
    Steps steps;
    steps.Then([&](HWND d) {
        field =
            static_cast<int>(SendDlgItemMessageA(d, kCombo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0));
        item = static_cast<int>(SendDlgItemMessageA(d, kCombo, CB_GETITEMHEIGHT, 0, 0));
        pl::testing::ChooseItem(d, kCombo, 1);
        dlg.picker.SetCurSel(0);  // set by the program: nobody is told
        dlg.picker.SetFocus();
        pl::testing::Tap(VK_DOWN);  // by the user: told as a choice from the list
    });
    steps.Then([](HWND d) { EndDialog(d, IDOK); });
    steps.Install();
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(field, 15);
    EXPECT_EQ(item, 24);
    EXPECT_EQ(dlg.picker.events, (std::vector<std::string>{"own 1", "parent", "own done at 1", "own 1",
                                                           "parent", "own done at 1"}));
}

}  // namespace
