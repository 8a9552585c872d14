// The file open and save dialogs: a modal template dialog over one folder. The file name box takes a
// name, a path, a folder to go into or patterns to list; the file-type list chooses the patterns; the
// caller's hook sees every message first, as a user's dialog procedure would.
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/commdlg/common_dialog_p.h"
#include "platform/commdlg/file_filter_p.h"
#include "platform/kernel/resources.h"
#include "support/boundary.h"
#include "zcwin/commdlg.h"
#include "zcwin/controls.h"

namespace pl::commdlg {
namespace {

namespace fs = std::filesystem;

// Started posts this instead of sending it, so the host is asked from the message loop and not in
// the middle of the dialog's setup.
constexpr UINT kAnswerHost = WM_USER + 0x7F0;  // posted once the dialog is up
constexpr size_t kMaxListed = 20000;           // entries of one folder shown at most

struct Answerer {
    ZCWIN_FILE_DIALOG_ANSWERER fn = nullptr;
    void* context = nullptr;
};
Answerer& HostAnswerer() {
    static Answerer a;
    return a;
}

// State of one dialog run, borrowing the caller's record, which must stay valid until the dialog
// ends. Without OFN_ENABLEHOOK a leftover lpfnHook in the record is ignored.
struct FileDialog final : CommonDialog {
    FileDialog(OPENFILENAMEA* record, BOOL saving)
        : CommonDialog((record->Flags & OFN_ENABLEHOOK) ? record->lpfnHook : nullptr, record,
                       record->hwndOwner),
          ofn(record),
          save(saving) {}
    void Initialise(HWND dialog) override;
    void Started(HWND dialog) override { PostMessageA(dialog, kAnswerHost, 0, 0); }
    INT_PTR Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) override;

    OPENFILENAMEA* ofn;
    BOOL save;
    std::string folder;
    std::vector<FileType> types;
    std::vector<std::string> typedPatterns;  // patterns typed in the name box override the type's
    UINT fileOkMessage = 0;
};

std::string WindowText(HWND hwnd);
std::string ItemText(HWND dialog, int id) {
    const HWND item = GetDlgItem(dialog, id);
    return item ? WindowText(item) : std::string();
}

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Zero-based, while nFilterIndex counts from one. With nothing selected the combo box answers a
// negative value, read here as the first type.
int TypeIndex(HWND dialog) {
    const LRESULT sel = SendDlgItemMessageA(dialog, cmb1, CB_GETCURSEL, 0, 0);
    return sel < 0 ? 0 : static_cast<int>(sel);
}

// Typed patterns win, then those of the selected type; a caller without a filter has no types, so
// "*" lists everything.
std::vector<std::string> Patterns(HWND dialog, const FileDialog& d) {
    if (!d.typedPatterns.empty()) return d.typedPatterns;
    const size_t i = static_cast<size_t>(TypeIndex(dialog));
    return i < d.types.size() ? d.types[i].patterns : std::vector<std::string>{"*"};
}

void ListFolder(HWND dialog, const FileDialog& d) {
    SendDlgItemMessageA(dialog, lst1, LB_RESETCONTENT, 0, 0);
    SendDlgItemMessageA(dialog, lst2, LB_RESETCONTENT, 0, 0);
    SetDlgItemTextA(dialog, stc1, d.folder.c_str());
    const std::vector<std::string> patterns = Patterns(dialog, d);
    std::vector<std::string> files, folders;
    if (fs::path(d.folder) != fs::path(d.folder).root_path()) folders.push_back("[..]");
    std::error_code ec;
    size_t seen = 0;
    // Each entry visited counts towards the limit, matching or not. An error ends the loop through
    // ec instead of throwing, and what was read so far is still shown.
    for (fs::directory_iterator it(d.folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end && seen < kMaxListed; it.increment(ec), ++seen) {
        const std::string name = it->path().filename().string();
        // A separate error code: a failure to tell one entry's kind makes it count as a file,
        // where reusing ec would end the whole listing.
        std::error_code kind;
        if (it->is_directory(kind)) {
            folders.push_back("[" + name + "]");
        } else if (MatchesAny(patterns, name)) {
            files.push_back(name);
        }
    }
    std::sort(files.begin(), files.end());
    // [..] is left out of the sort to stay on top. By byte order a folder such as "!old" would
    // give "[!old]" and come before it.
    std::sort(folders.begin() + (folders.empty() || folders[0] != "[..]" ? 0 : 1), folders.end());
    for (const std::string& f : files)
        SendDlgItemMessageA(dialog, lst1, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.c_str()));
    for (const std::string& f : folders)
        SendDlgItemMessageA(dialog, lst2, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.c_str()));
}

// Going up from /a/b arrives as /a/b/.., which normalises to /a/ and then loses its slash; /a/..
// becomes / and keeps it.
void EnterFolder(HWND dialog, FileDialog& d, const fs::path& to) {
    d.folder = to.lexically_normal().string();
    if (d.folder.size() > 1 && d.folder.back() == '/') d.folder.pop_back();
    ListFolder(dialog, d);
}

// Relative text hangs on the dialog's folder, not on the process's working directory: ../x typed
// in /a/b gives /a/x.
fs::path Resolve(const FileDialog& d, const std::string& typed) {
    return (typed[0] == '/' ? fs::path(typed) : fs::path(d.folder) / typed).lexically_normal();
}

std::string WindowText(HWND hwnd) {
    const int n = GetWindowTextLengthA(hwnd);
    std::string text(static_cast<size_t>(std::max(n, 0)) + 1, '\0');
    GetWindowTextA(hwnd, text.data(), n + 1);
    text.resize(std::strlen(text.c_str()));
    return text;
}

// A question in a message box titled as the dialog; true when the answer is `yes`.
bool Ask(HWND dialog, const std::string& text, UINT type, int yes) {
    const std::string caption = WindowText(dialog);
    return MessageBoxA(dialog, text.c_str(), caption.c_str(), type) == yes;
}

// Fills the caller's record; false (with the error set) when its buffer is too small.
bool Deliver(HWND dialog, FileDialog& d, const std::string& path) {
    OPENFILENAMEA& o = *d.ofn;
    // nMaxFile includes the closing NUL: a path of 10 characters needs 11.
    if (!o.lpstrFile || path.size() + 1 > o.nMaxFile) {
        if (o.lpstrFile && o.nMaxFile >= 2) {
            // The size it needs, in the first two bytes.
            const size_t need = std::min<size_t>(path.size() + 1, 0xFFFF);
            // Low byte first: a need of 300 is 0x012C and is stored as 0x2C, 0x01.
            o.lpstrFile[0] = static_cast<char>(need & 0xFF);
            o.lpstrFile[1] = static_cast<char>(need >> 8);
        }
        LastError() = FNERR_BUFFERTOOSMALL;
        return false;
    }
    std::memcpy(o.lpstrFile, path.c_str(), path.size() + 1);
    const size_t slash = path.rfind('/');
    const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
    // For /tmp/a.zcc the name starts at 5 and the extension at 10 - 3 = 7. Both fields are 16 bits
    // wide, so larger positions are held at 65535.
    o.nFileOffset = static_cast<WORD>(std::min<size_t>(nameAt, 0xFFFF));
    const std::string ext = ExtensionOf(path);
    o.nFileExtension =
        ext.empty() ? 0 : static_cast<WORD>(std::min<size_t>(path.size() - ext.size(), 0xFFFF));
    if (o.lpstrFileTitle && o.nMaxFileTitle > 0) {
        const std::string title = path.substr(nameAt);
        const size_t n = std::min<size_t>(title.size(), o.nMaxFileTitle - 1);
        std::memcpy(o.lpstrFileTitle, title.data(), n);
        o.lpstrFileTitle[n] = '\0';
    }
    o.nFilterIndex = static_cast<DWORD>(TypeIndex(dialog) + 1);
    if (SendDlgItemMessageA(dialog, chx1, BM_GETCHECK, 0, 0) == BST_CHECKED)
        o.Flags |= OFN_READONLY;
    else
        o.Flags &= ~OFN_READONLY;
    return true;
}

// Reads the name box in a fixed order: patterns relist the folder, a folder is entered, and the
// rest is taken as a file. Only that last way can close the dialog; a failed check or a refused
// question leaves it open.
void PressOk(HWND dialog, FileDialog& d) {
    const std::string typed = Trim(ItemText(dialog, edt1));
    if (typed.empty()) return;
    if (HasWildcards(typed)) {
        d.typedPatterns = SplitPatterns(typed);
        ListFolder(dialog, d);
        return;
    }
    fs::path path = Resolve(d, typed);
    std::error_code ec;
    // Tested before the default extension is added, or typing sub would look for a file such as
    // sub.zcc and not enter the folder.
    if (fs::is_directory(path, ec)) {
        EnterFolder(dialog, d, path);
        SetDlgItemTextA(dialog, edt1, "");
        return;
    }
    std::string chosen = path.string();
    const OPENFILENAMEA& o = *d.ofn;
    // With lpstrDefExt "zcc", b becomes b.zcc; a name already ending in a dot gets no second one.
    if (ExtensionOf(chosen).empty() && o.lpstrDefExt && *o.lpstrDefExt) {
        if (chosen.back() != '.') chosen += '.';
        chosen += o.lpstrDefExt;
    }
    // OFN_NOVALIDATE skips the questions as well as the checks, so an existing file is then
    // returned without asking.
    if (!(o.Flags & OFN_NOVALIDATE)) {
        const bool exists = fs::exists(chosen, ec);
        const fs::path parent = fs::path(chosen).parent_path();
        if (!fs::is_directory(parent, ec)) {
            Ask(dialog, chosen + "\nThe folder does not exist.\nCheck the path and try again.",
                MB_OK | MB_ICONEXCLAMATION, IDOK);
            return;
        }
        if (!exists && (o.Flags & OFN_FILEMUSTEXIST)) {
            Ask(dialog, chosen + "\nFile not found.\nCheck the file name and try again.",
                MB_OK | MB_ICONEXCLAMATION, IDOK);
            return;
        }
        if (exists && d.save && (o.Flags & OFN_OVERWRITEPROMPT) &&
            !Ask(dialog, chosen + " already exists.\nDo you want to replace it?",
                 MB_YESNO | MB_ICONEXCLAMATION, IDYES))
            return;
        if (!exists && (o.Flags & OFN_CREATEPROMPT) &&
            !Ask(dialog, chosen + "\nThis file does not exist.\nCreate the file?", MB_YESNO | MB_ICONQUESTION,
                 IDYES))
            return;
    }
    // A small buffer ends the dialog instead of asking again; the error set by Deliver lets the
    // caller tell this from a cancel.
    if (!Deliver(dialog, d, chosen)) {
        EndDialog(dialog, 0);
        return;
    }
    // Deliver must run first, so that the caller's record already holds the choice when the hook
    // is asked. After a refusal the record stays filled until the next OK overwrites it.
    if (d.AskHook(dialog, d.fileOkMessage, 0, d.Record())) return;  // the hook keeps the dialog open
    EndDialog(dialog, 1);
}

// The types, their selection and typedPatterns must be in place before EnterFolder at the end,
// since its listing takes the patterns from them.
void FileDialog::Initialise(HWND dialog) {
    FileDialog& d = *this;
    const OPENFILENAMEA& o = *d.ofn;
    if (o.lpstrTitle) SetWindowTextA(dialog, o.lpstrTitle);
    for (const FileType& t : d.types)
        SendDlgItemMessageA(dialog, cmb1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t.description.c_str()));
    // Zero or an index past the end selects the first type: 5 with two types gives 1.
    const DWORD index = o.nFilterIndex > 0 && o.nFilterIndex <= d.types.size() ? o.nFilterIndex : 1;
    SendDlgItemMessageA(dialog, cmb1, CB_SETCURSEL, index - 1, 0);
    if (o.Flags & OFN_HIDEREADONLY) ShowWindow(GetDlgItem(dialog, chx1), SW_HIDE);
    if (o.Flags & OFN_READONLY) SendDlgItemMessageA(dialog, chx1, BM_SETCHECK, BST_CHECKED, 0);
    if (!(o.Flags & OFN_SHOWHELP)) ShowWindow(GetDlgItem(dialog, pshHelp), SW_HIDE);
    // The caller's buffer may lack a NUL, so no more than nMaxFile bytes are read.
    std::string initial = o.lpstrFile ? std::string(o.lpstrFile, strnlen(o.lpstrFile, o.nMaxFile)) : "";
    if (HasWildcards(initial)) d.typedPatterns = SplitPatterns(initial);
    // A path given as the initial name opens its folder.
    const size_t slash = initial.rfind('/');
    if (slash != std::string::npos && !HasWildcards(initial.substr(0, slash))) {
        std::error_code ec;
        // The slash is kept so that /a.zcc resolves to the root. For /tmp/a.zcc the dialog opens
        // /tmp and leaves a.zcc in the box.
        const fs::path folder = Resolve(d, initial.substr(0, slash + 1));
        if (fs::is_directory(folder, ec)) {
            d.folder = folder.string();
            initial = initial.substr(slash + 1);
        }
    }
    SetDlgItemTextA(dialog, edt1, initial.c_str());
    EnterFolder(dialog, d, d.folder);
}

// Plays the host's answer through the same messages a user's actions cause, so the hook and
// PressOk treat both alike. Any answer but IDOK or IDCANCEL leaves the dialog open.
void AnswerForHost(HWND dialog, FileDialog& d) {
    const Answerer a = HostAnswerer();
    if (!a.fn) return;
    std::vector<char> path(4096, '\0');
    DWORD index = static_cast<DWORD>(TypeIndex(dialog) + 1);
    const int answer = a.fn(a.context, dialog, d.save, path.data(), static_cast<DWORD>(path.size()), &index);
    path.back() = '\0';
    if (answer == IDCANCEL) {
        SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    } else if (answer == IDOK) {
        // Setting the selection sends no notification by itself, so CBN_SELCHANGE is sent by hand,
        // and before OK so that the type is settled when the name is taken.
        if (index >= 1 && index <= d.types.size() && static_cast<int>(index - 1) != TypeIndex(dialog)) {
            SendDlgItemMessageA(dialog, cmb1, CB_SETCURSEL, index - 1, 0);
            SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, cmb1)));
        }
        SetDlgItemTextA(dialog, edt1, path.data());
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
}

// The selected item's text of a list box; empty without a selection.
std::string SelectedText(HWND dialog, int id) {
    const LRESULT sel = SendDlgItemMessageA(dialog, id, LB_GETCURSEL, 0, 0);
    if (sel < 0) return {};
    const LRESULT n = SendDlgItemMessageA(dialog, id, LB_GETTEXTLEN, static_cast<WPARAM>(sel), 0);
    std::string text(static_cast<size_t>(std::max<LRESULT>(n, 0)) + 1, '\0');
    SendDlgItemMessageA(dialog, id, LB_GETTEXT, static_cast<WPARAM>(sel),
                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

// The dialog's own handling of a command; TRUE when it was one of the dialog's.
INT_PTR Command(HWND dialog, FileDialog& d, WPARAM wparam) {
    const int id = LOWORD(wparam);
    const int code = HIWORD(wparam);
    switch (id) {
        case IDOK:
            PressOk(dialog, d);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case cmb1:
            if (code == CBN_SELCHANGE) {
                // Choosing a type gives up typed patterns, which would otherwise keep overriding
                // it in Patterns.
                d.typedPatterns.clear();
                ListFolder(dialog, d);
            }
            return TRUE;
        case lst1: {
            // Any notification that finds a selection copies the name to the box, so a double
            // click has it there before PressOk reads it.
            const std::string name = SelectedText(dialog, lst1);
            if (name.empty()) return TRUE;
            SetDlgItemTextA(dialog, edt1, name.c_str());
            if (code == LBN_DBLCLK) PressOk(dialog, d);
            return TRUE;
        }
        case lst2:
            if (code == LBN_DBLCLK) {
                // The brackets added by ListFolder come off: [sub] gives sub, and [..] gives ..,
                // which EnterFolder resolves to the parent.
                const std::string name = SelectedText(dialog, lst2);
                if (name.size() > 2)
                    EnterFolder(dialog, d, fs::path(d.folder) / name.substr(1, name.size() - 2));
            }
            return TRUE;
        case pshHelp:
            if (code == BN_CLICKED) d.SendHelp(dialog);
            return TRUE;
        default:
            return FALSE;
    }
}

INT_PTR FileDialog::Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    if (message == kAnswerHost) {
        AnswerForHost(dialog, *this);
        return TRUE;
    }
    if (message == WM_COMMAND) return Command(dialog, *this, wparam);
    return FALSE;
}

std::string CurrentFolder() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? std::string("/") : here.string();
}

BOOL Run(LPOPENFILENAMEA ofn, BOOL save) {
    // Must be cleared first: the result below counts as success just when no error is set, so one
    // left from an earlier call would turn it into FALSE.
    LastError() = 0;
    if (!ofn || ofn->lStructSize != sizeof(OPENFILENAMEA)) {
        LastError() = CDERR_STRUCTSIZE;
        return FALSE;
    }
    FileDialog d(ofn, save);
    d.types = ParseFilter(ofn->lpstrFilter);
    d.fileOkMessage = RegisterWindowMessageA(FILEOKSTRINGA);
    std::error_code ec;
    // A missing or unusable lpstrInitialDir falls back to the working directory. A relative one is
    // made absolute, as later paths are built on it.
    d.folder = ofn->lpstrInitialDir && *ofn->lpstrInitialDir && fs::is_directory(ofn->lpstrInitialDir, ec)
                   ? fs::absolute(ofn->lpstrInitialDir, ec).lexically_normal().string()
                   : CurrentFolder();
    const INT_PTR result = d.Run((ofn->Flags & OFN_ENABLETEMPLATE) != 0, ofn->hInstance, ofn->lpTemplateName,
                                 save ? FILESAVEORD : FILEOPENORD);
    return result == 1 && LastError() == 0 ? TRUE : FALSE;
}

}  // namespace
}  // namespace pl::commdlg

extern "C" {

BOOL WINAPI GetOpenFileNameA(LPOPENFILENAMEA ofn) {
    return pl::commdlg::Guarded([&] { return pl::commdlg::Run(ofn, FALSE); });
}

BOOL WINAPI GetSaveFileNameA(LPOPENFILENAMEA ofn) {
    return pl::commdlg::Guarded([&] { return pl::commdlg::Run(ofn, TRUE); });
}

DWORD WINAPI CommDlgExtendedError(void) {
    // Reading does not clear the error, so a caller may ask more than once after a failure.
    return pl::commdlg::LastError();
}

void WINAPI ZcWinSetFileDialogAnswerer(ZCWIN_FILE_DIALOG_ANSWERER answerer, void* context) {
    ZcGuardVoid([&] { pl::commdlg::HostAnswerer() = {answerer, answerer ? context : nullptr}; });
}

}  // extern "C"
