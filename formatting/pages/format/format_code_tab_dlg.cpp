/*
 * Lets the user type a format code or pick one from lists grouped by category. On opening, the
 * page looks its code up in the shared tables and selects the match; a choice of category refills
 * the code list, and a choice of code goes into both m_code and the edit field. When the page is
 * saved, the field is copied to m_code and checked.
 */
#include "formatting/pages/format/format_code_tab_dlg.h"

#include "formatting/pages/format/format_code_tables_p.h"
#include "formatting/pickers/dialog_data.h"

CFormatCodeTabDlg::CFormatCodeTabDlg(CTabDlgMgr* manager, UINT templateId, const CString& code)
    : CTabDlg(manager, templateId), m_code(code) {
    (void)ZcFormatCodeTables::Shared();
    MapCommand(kIdCategories, LBN_SELCHANGE, [this] { OnCategoryChosen(); });
    MapCommand(kIdCodes, LBN_SELCHANGE, [this] { OnCodeChosen(); });
}

void CFormatCodeTabDlg::DoDataExchange(CDataExchange* dx) {
    CTabDlg::DoDataExchange(dx);
    DDX_Text(dx, kIdCode, m_code);
    // Checked on saving alone, after DDX_Text has put the typed text into m_code; filling the
    // controls does not validate.
    if (dx->m_bSaveAndValidate) DDV_FormatCode(dx, kIdCode, m_code);
}

BOOL CFormatCodeTabDlg::OnInitDialog() {
    const BOOL answer = CTabDlg::OnInitDialog();
    const ZcFormatCodeTables& tables = ZcFormatCodeTables::Shared();
    // These hold for a code the tables lack: category 0, which lists every code, and no selected
    // line.
    int category = 0, position = -1;
    tables.Find(m_code, &category, &position);
    for (const std::string& name : tables.categories)
        ::SendDlgItemMessageA(m_hWnd, kIdCategories, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    // The lists must be filled before the selections below, as a line has to exist to be selected.
    FillCodes(category);
    ::SendDlgItemMessageA(m_hWnd, kIdCategories, LB_SETCURSEL, static_cast<WPARAM>(category), 0);
    ::SendDlgItemMessageA(m_hWnd, kIdCodes, LB_SETCURSEL, static_cast<WPARAM>(position), 0);
    return answer;
}

void CFormatCodeTabDlg::FillCodes(int category) {
    ::SendDlgItemMessageA(m_hWnd, kIdCodes, LB_RESETCONTENT, 0, 0);
    for (const std::string& code : ZcFormatCodeTables::Shared().Listed(category))
        ::SendDlgItemMessageA(m_hWnd, kIdCodes, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(code.c_str()));
}

void CFormatCodeTabDlg::OnCategoryChosen() {
    const auto category = ::SendDlgItemMessageA(m_hWnd, kIdCategories, LB_GETCURSEL, 0, 0);
    // With nothing selected the list answers a negative value, and the full list of category 0 is
    // shown.
    FillCodes(category < 0 ? 0 : static_cast<int>(category));
    ::SendDlgItemMessageA(m_hWnd, kIdCodes, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

void CFormatCodeTabDlg::OnCodeChosen() {
    const auto position = ::SendDlgItemMessageA(m_hWnd, kIdCodes, LB_GETCURSEL, 0, 0);
    if (position < 0) return;
    const auto length =
        ::SendDlgItemMessageA(m_hWnd, kIdCodes, LB_GETTEXTLEN, static_cast<WPARAM>(position), 0);
    if (length < 0) return;
    // LB_GETTEXT also writes a terminator, hence the extra byte: "0.00%" needs 6. The resize below
    // drops it again.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    ::SendDlgItemMessageA(m_hWnd, kIdCodes, LB_GETTEXT, static_cast<WPARAM>(position),
                          reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    m_code = text;
    ::SetDlgItemTextA(m_hWnd, kIdCode, m_code.c_str());
}
