/*
 * Runs a file save dialog with two extra check boxes whose states outlive the dialog. The
 * constructor attaches the template, OnInitDialog loads the remembered states into the boxes,
 * OnTypeChange follows the chosen file type, and OnFileNameOK writes the states back. A cancelled
 * dialog leaves them as they were, since nothing else here stores them.
 */
#include <string>

#include "framework/app/application.h"
#include "framework/objects/string.h"
#include "model/chart/save_as_dialog_p.h"
#include "platform/mfc/win_app.h"
#include "zcwin/controls.h"

namespace {

constexpr int32_t kMetafileType = 1;
// The extension strings of the chart file, metafile and bitmap types.
constexpr int32_t kExtensionIds[] = {6007, 6009, 6008};

std::string Text(HWND dialog, int id) {
    const HWND item = GetDlgItem(dialog, id);
    const int n = item ? GetWindowTextLengthA(item) : 0;
    // The extra character leaves room for the terminator that GetWindowTextA writes; the resize
    // below cuts it off again. A missing control gives an empty string.
    std::string text(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    if (item) GetWindowTextA(item, text.data(), n + 1);
    text.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return text;
}

}  // namespace

ZcSaveAsDialog::ZcSaveAsDialog(const char* defaultExtension, const char* fileName, const char* filter,
                               CWnd* parent)
    : CFileDialog(FALSE, defaultExtension, fileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_SHOWHELP,
                  filter, parent) {
    // The template fields must be filled before the dialog is shown, since the system reads them
    // when it creates the window.
    m_ofn.Flags |= OFN_ENABLETEMPLATE;
    m_ofn.hInstance = AfxGetInstanceHandle();
    m_ofn.lpTemplateName = MAKEINTRESOURCEA(kTemplate);
}

int32_t& ZcSaveAsDialog::NoSizeHeader() {
    // The static lives as long as the process, and returning a reference lets OnFileNameOK assign
    // through the same accessor that OnInitDialog reads.
    static int32_t state = 0;
    return state;
}

int32_t& ZcSaveAsDialog::TextAsCurves() {
    static int32_t state = 0;
    return state;
}

BOOL ZcSaveAsDialog::OnInitDialog() {
    SendDlgItemMessageA(m_hWnd, kNoSizeHeaderBox, BM_SETCHECK, NoSizeHeader() ? BST_CHECKED : BST_UNCHECKED,
                        0);
    SendDlgItemMessageA(m_hWnd, kTextAsCurvesBox, BM_SETCHECK, TextAsCurves() ? BST_CHECKED : BST_UNCHECKED,
                        0);
    // The boxes start disabled even when checked; OnTypeChange enables them once the metafile type
    // is chosen.
    EnableWindow(GetDlgItem(m_hWnd, kNoSizeHeaderBox), FALSE);
    EnableWindow(GetDlgItem(m_hWnd, kTextAsCurvesBox), FALSE);
    return TRUE;
}

void ZcSaveAsDialog::OnTypeChange() {
    // The index is 0-based, and CB_GETCURSEL gives -1 when nothing is selected.
    const auto type = static_cast<int32_t>(SendDlgItemMessageA(m_hWnd, cmb1, CB_GETCURSEL, 0, 0));
    const BOOL metafile = type == kMetafileType ? TRUE : FALSE;
    EnableWindow(GetDlgItem(m_hWnd, kNoSizeHeaderBox), metafile);
    EnableWindow(GetDlgItem(m_hWnd, kTextAsCurvesBox), metafile);
    // Keeps the index inside kExtensionIds; the boxes have already been switched by then, so no
    // selection leaves them disabled.
    if (type < 0 || type > 2) return;
    std::string name = Text(m_hWnd, edt1);
    // Only the name's own extension goes: a dot in a folder name stays.
    const size_t dot = name.rfind('.');
    const size_t slash = name.rfind('/');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.resize(dot);
    ZcString extension;
    ZcWaive(ZcLoadString(extension, kExtensionIds[type], 128),
            "a text missing from the resources stays empty");
    // The dot is added here, so the resource strings must hold the bare extension.
    name += '.';
    name += extension.CStr();
    SetDlgItemTextA(m_hWnd, edt1, name.c_str());
}

BOOL ZcSaveAsDialog::OnFileNameOK() {
    // A disabled box still reports its check, so the states are kept whichever file type is saved.
    NoSizeHeader() = SendDlgItemMessageA(m_hWnd, kNoSizeHeaderBox, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    TextAsCurves() = SendDlgItemMessageA(m_hWnd, kTextAsCurvesBox, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
    // FALSE accepts the name and lets the dialog close.
    return FALSE;
}
