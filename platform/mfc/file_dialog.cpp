/*
 * Wraps the system's open and save dialogs around one OPENFILENAMEA that points into buffers the
 * object owns. The constructor fills it, DoModal adds the hook and runs the dialog, and the
 * getters read the chosen path back out of it. While the dialog runs, its messages come to
 * OnDialogMessage, which turns two of them into virtual calls.
 */
#include "platform/mfc/file_dialog.h"

#include <cstring>

#include "zcwin/controls.h"

namespace {

constexpr size_t kNameBytes = 32768;

}  // namespace

CFileDialog::CFileDialog(BOOL openFileDialog, LPCSTR defaultExtension, LPCSTR fileName, DWORD flags,
                         LPCSTR filter, CWnd* parent)
    : m_ofn{}, open_(openFileDialog), file_(kNameBytes, '\0'), title_(kNameBytes, '\0') {
    if (defaultExtension) defaultExtension_ = defaultExtension;
    // Copying at most size - 1 leaves the last zero byte in place as the terminator.
    if (fileName) std::strncpy(file_.data(), fileName, file_.size() - 1);
    if (filter) {
        filter_.assign(filter, filter + std::strlen(filter));
        for (char& c : filter_)
            if (c == '|') c = '\0';
    }
    // The system wants the filter list closed by two nulls. Adding both here means a filter
    // without trailing bars ends properly too.
    filter_.push_back('\0');
    filter_.push_back('\0');
    m_ofn.lStructSize = sizeof m_ofn;
    m_ofn.hwndOwner = OwnerOf(parent);
    // From here on m_ofn holds pointers into these buffers, so they must not be resized.
    m_ofn.lpstrFilter = filter ? filter_.data() : nullptr;
    m_ofn.lpstrFile = file_.data();
    m_ofn.nMaxFile = static_cast<DWORD>(file_.size());
    m_ofn.lpstrFileTitle = title_.data();
    m_ofn.nMaxFileTitle = static_cast<DWORD>(title_.size());
    m_ofn.lpstrDefExt = defaultExtension_.empty() ? nullptr : defaultExtension_.c_str();
    m_ofn.Flags = flags | OFN_ENABLEHOOK;
}

INT_PTR CFileDialog::DoModal() {
    // Set on each run, so changes a caller made to the public m_ofn cannot disconnect the hook.
    m_ofn.lCustData = CustData();
    m_ofn.lpfnHook = &Hook<OPENFILENAMEA>;
    m_ofn.Flags |= OFN_ENABLEHOOK;
    fileOkMessage_ = RegisterWindowMessageA(FILEOKSTRINGA);
    return Finish(open_ ? GetOpenFileNameA(&m_ofn) : GetSaveFileNameA(&m_ofn));
}

std::string CFileDialog::GetPathName() const {
    return m_ofn.lpstrFile ? std::string(m_ofn.lpstrFile, strnlen(m_ofn.lpstrFile, m_ofn.nMaxFile))
                           : std::string();
}

std::string CFileDialog::GetFileName() const {
    const std::string path = GetPathName();
    // For "C:\a\b.txt" the offset is 5, which gives "b.txt".
    return m_ofn.nFileOffset <= path.size() ? path.substr(m_ofn.nFileOffset) : std::string();
}

std::string CFileDialog::GetFileExt() const {
    const std::string path = GetPathName();
    // The offset is that of the character after the dot, 7 in the same path; 0 means there is no
    // extension.
    return m_ofn.nFileExtension > 0 && m_ofn.nFileExtension <= path.size() ? path.substr(m_ofn.nFileExtension)
                                                                           : std::string();
}

UINT_PTR CFileDialog::OnDialogMessage(UINT message, WPARAM wparam, LPARAM lparam) {
    // The message number is registered at run time, so it cannot be a case label.
    if (message == fileOkMessage_) return static_cast<UINT_PTR>(OnFileNameOK());
    if (message == WM_COMMAND && LOWORD(wparam) == cmb1 && HIWORD(wparam) == CBN_SELCHANGE) {
        OnTypeChange();
        return 0;  // the dialog lists the new type's files
    }
    return CCommonDialog::OnDialogMessage(message, wparam, lparam);
}
