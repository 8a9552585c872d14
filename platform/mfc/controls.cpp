// CButton and CComboBox.
#include "platform/mfc/controls.h"

namespace {

// Returns null without a parent, which makes both Create methods return FALSE. The rectangle holds
// edges, while the window call takes a size: left 10 and right 110 give a width of 100.
HWND MakeChild(LPCSTR cls, LPCSTR text, DWORD style, const RECT& r, CWnd* parent, UINT id) {
    if (!parent) return nullptr;
    return CreateWindowExA(0, cls, text, style | WS_CHILD, r.left, r.top, r.right - r.left, r.bottom - r.top,
                           parent->m_hWnd, reinterpret_cast<HMENU>(static_cast<uintptr_t>(id)), nullptr,
                           nullptr);
}

// The owner-drawn messages a control wrapper answers itself.
template <class Control>
BOOL Reflect(Control& c, UINT message, LPARAM lparam, LRESULT* result) {
    switch (message) {
        case WM_DRAWITEM:
            c.DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lparam));
            *result = TRUE;
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

BOOL CButton::Create(LPCSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    const HWND h = MakeChild("button", text, style, rect, parent, id);
    if (h && SubclassWindow(h)) return TRUE;
    // A window that could not be attached would stay in the parent with no wrapper, so it is
    // destroyed through its handle.
    if (h) ::DestroyWindow(h);
    return FALSE;
}
int CButton::GetCheck() const {
    return static_cast<int>(SendMessage(BM_GETCHECK));
}
void CButton::SetCheck(int check) {
    SendMessage(BM_SETCHECK, static_cast<WPARAM>(check));
}
UINT CButton::GetState() const {
    return static_cast<UINT>(SendMessage(BM_GETSTATE));
}
void CButton::SetState(BOOL pushed) {
    SendMessage(BM_SETSTATE, static_cast<WPARAM>(pushed));
}
UINT CButton::GetButtonStyle() const {
    // The low word holds the button's own style bits and the high word the general window styles:
    // 0x50000003, a visible child with BS_AUTOCHECKBOX, gives 3.
    return static_cast<UINT>(GetWindowLongA(m_hWnd, GWL_STYLE)) & 0xFFFFu;
}
void CButton::SetButtonStyle(UINT style, BOOL redraw) {
    SendMessage(BM_SETSTYLE, style, redraw);
}
BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lparam, LRESULT* result) {
    return Reflect(*this, message, lparam, result);
}

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    const HWND h = MakeChild("combobox", "", style, rect, parent, id);
    if (h && SubclassWindow(h)) return TRUE;
    if (h) ::DestroyWindow(h);
    return FALSE;
}
int CComboBox::AddString(LPCSTR text) {
    return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}
int CComboBox::InsertString(int index, LPCSTR text) {
    return static_cast<int>(
        SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::DeleteString(UINT index) {
    return static_cast<int>(SendMessage(CB_DELETESTRING, index));
}
void CComboBox::ResetContent() {
    SendMessage(CB_RESETCONTENT);
}
int CComboBox::GetCount() const {
    return static_cast<int>(SendMessage(CB_GETCOUNT));
}
int CComboBox::GetCurSel() const {
    return static_cast<int>(SendMessage(CB_GETCURSEL));
}
// Index -1 clears the selection and also returns CB_ERR, so that result alone does not mean
// failure.
int CComboBox::SetCurSel(int index) {
    return static_cast<int>(SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index)));
}
int CComboBox::GetLBTextLen(int index) const {
    return static_cast<int>(SendMessage(CB_GETLBTEXTLEN, static_cast<WPARAM>(index)));
}
int CComboBox::GetLBText(int index, CString& text) const {
    text.clear();
    const int n = GetLBTextLen(index);
    if (n < 0) return CB_ERR;
    // The control writes a terminating null too, hence the extra character, which the resize below
    // drops again. "Bold" has length 4, gets a buffer of 5 and ends as 4 characters. If the read
    // fails, the text is left empty and the error is returned.
    text.assign(static_cast<size_t>(n) + 1, '\0');
    const int got = static_cast<int>(
        SendMessage(CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data())));
    text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return got;
}
// The search starts behind `after` and wraps round: 2 tries item 3 first, -1 starts at item 0. A
// prefix is enough here, so "Bo" finds "Bold"; FindStringExact needs the whole text.
int CComboBox::FindString(int after, LPCSTR text) const {
    return static_cast<int>(
        SendMessage(CB_FINDSTRING, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::FindStringExact(int after, LPCSTR text) const {
    return static_cast<int>(
        SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text)));
}
int CComboBox::SelectString(int after, LPCSTR text) {
    return static_cast<int>(
        SendMessage(CB_SELECTSTRING, static_cast<WPARAM>(after), reinterpret_cast<LPARAM>(text)));
}
// A failed call gives CB_ERR with all bits set, which looks the same as stored data of -1.
ULONG_PTR CComboBox::GetItemData(int index) const {
    return static_cast<ULONG_PTR>(SendMessage(CB_GETITEMDATA, static_cast<WPARAM>(index)));
}
int CComboBox::SetItemData(int index, ULONG_PTR data) {
    return static_cast<int>(
        SendMessage(CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data)));
}
void CComboBox::ShowDropDown(BOOL show) {
    SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(show));
}
BOOL CComboBox::GetDroppedState() const {
    return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE));
}
int CComboBox::SetItemHeight(int index, UINT height) {
    return static_cast<int>(
        SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(index), static_cast<LPARAM>(height)));
}
int CComboBox::GetItemHeight(int index) const {
    return static_cast<int>(SendMessage(CB_GETITEMHEIGHT, static_cast<WPARAM>(index)));
}
BOOL CComboBox::LimitText(int length) {
    return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, static_cast<WPARAM>(length)));
}
// An owner-drawn combo box asks for its heights while it is being created, before this object
// receives its messages, so MeasureItem is called for them here. CBS_OWNERDRAWVARIABLE alone does
// not pass the test.
void CComboBox::PreSubclassWindow() {
    if (!(static_cast<DWORD>(GetWindowLongA(m_hWnd, GWL_STYLE)) & CBS_OWNERDRAWFIXED)) return;
    // The selection field (item -1) and the list items are measured apart.
    for (const int index : {0, -1}) {
        MEASUREITEMSTRUCT mis{};
        mis.CtlType = ODT_COMBOBOX;
        mis.CtlID = static_cast<UINT>(GetDlgCtrlID());
        mis.itemID = static_cast<UINT>(index);
        const int before = GetItemHeight(index);
        // Starting from the current height lets a MeasureItem that sets nothing leave the control
        // as it is: 16 in and 16 out sends no message, 20 out does.
        mis.itemHeight = static_cast<UINT>(before);
        MeasureItem(&mis);
        // MeasureItem can run code that destroys the window, and the handle must not be used after
        // that.
        if (!IsWindow(m_hWnd)) return;
        if (static_cast<int>(mis.itemHeight) != before)
            SetItemHeight(index, mis.itemHeight);  // out of range: kept
    }
}

BOOL CComboBox::OnChildNotify(UINT message, WPARAM, LPARAM lparam, LRESULT* result) {
    switch (message) {
        case WM_MEASUREITEM:
            MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lparam));
            *result = TRUE;
            return TRUE;
        // The result here is the order of two items, negative, zero or positive, so it is passed
        // on as it is instead of TRUE.
        case WM_COMPAREITEM:
            *result = CompareItem(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lparam));
            return TRUE;
        default:
            return Reflect(*this, message, lparam, result);
    }
}
