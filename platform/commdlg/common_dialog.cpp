/*
 * Runs a modal dialog on behalf of a CommonDialog object and routes its messages. Run passes the
 * object through DialogBoxParamA, and Proc binds it to the window at WM_INITDIALOG. From then on a
 * message passes Admits, then the caller's hook, then Handle, and stops at the first that takes
 * it. The binding ends at WM_NCDESTROY, or at the latest when Run returns or the object is
 * destroyed. Helpers for fields, combo boxes and colour cells follow.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <map>

#include "platform/commdlg/common_dialog_p.h"
#include "platform/kernel/resources.h"
#include "zcwin/gdi.h"

namespace pl::commdlg {

DWORD& LastError() {
    static DWORD error = 0;
    return error;
}

namespace {
std::map<HWND, CommonDialog*>& Bound() {
    static std::map<HWND, CommonDialog*> bound;
    return bound;
}
}  // namespace

CommonDialog::CommonDialog(Hook hook, const void* record, HWND owner)
    : hook_(hook), record_(reinterpret_cast<LPARAM>(record)), owner_(owner) {}

CommonDialog::~CommonDialog() {
    Unbind();
}

// Searches by object, since the window may be gone and its handle is not kept here.
void CommonDialog::Unbind() {
    for (auto it = Bound().begin(); it != Bound().end();)
        it = it->second == this ? Bound().erase(it) : std::next(it);
}

INT_PTR CommonDialog::Run(bool own, HINSTANCE module, LPCSTR name, int layer_template) {
    if (!own) {
        module = pl::EngineModule();
        name = MAKEINTRESOURCEA(layer_template);
    }
    // Cleared for each run, so the hook gets no messages before its WM_INITDIALOG.
    started_ = false;
    const INT_PTR result = DialogBoxParamA(module, name, owner_, &Proc, reinterpret_cast<LPARAM>(this));
    Unbind();
    if (result == -1) LastError() = own ? CDERR_NOTEMPLATE : CDERR_DIALOGFAILURE;
    return result;
}

INT_PTR CALLBACK CommonDialog::Proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_INITDIALOG) {
        auto* d = reinterpret_cast<CommonDialog*>(lparam);
        // Bound before Initialise, so that messages caused by filling the controls already find
        // their object.
        Bound()[dialog] = d;
        d->Initialise(dialog);
        INT_PTR focus = TRUE;
        // The hook is given the caller's record as lparam, not the object pointer that the dialog
        // was created with.
        if (d->hook_) focus = static_cast<INT_PTR>(d->hook_(dialog, message, wparam, d->record_));
        d->started_ = true;
        d->Started(dialog);
        return focus;
    }
    const auto it = Bound().find(dialog);
    // Some messages arrive before WM_INITDIALOG, when no object is bound yet.
    if (it == Bound().end()) return FALSE;
    CommonDialog* d = it->second;
    if (message == WM_NCDESTROY) {
        d->AskHook(dialog, message, wparam, lparam);
        Bound().erase(dialog);
        return FALSE;
    }
    if (!d->Admits(dialog, message, wparam)) return TRUE;
    if (d->AskHook(dialog, message, wparam, lparam)) return TRUE;
    return d->Handle(dialog, message, wparam, lparam);
}

bool CommonDialog::AskHook(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) const {
    return started_ && hook_ && hook_(dialog, message, wparam, lparam);
}

void CommonDialog::SendHelp(HWND dialog) const {
    if (owner_)
        SendMessageA(owner_, RegisterWindowMessageA(HELPMSGSTRINGA), reinterpret_cast<WPARAM>(dialog),
                     record_);
}

std::string ComboText(HWND dialog, int id, LRESULT index) {
    if (index < 0) return {};
    const LRESULT n = SendDlgItemMessageA(dialog, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (n < 0) return {};
    // One more byte for the terminator that CB_GETLBTEXT writes; the resize below takes it off
    // again.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

int FieldValue(HWND dialog, int id, int low, int high) {
    char text[32] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    // Text without a leading number counts as the low bound. With bounds 0 and 255, "12ab" gives
    // 12 and "999" gives 255.
    if (end == text) return low;
    return static_cast<int>(std::clamp<long>(v, low, high));
}

namespace {
void Shrink(RECT& r, int by) {
    r.left += by;
    r.top += by;
    r.right -= by;
    r.bottom -= by;
}
}  // namespace

void DrawColorCell(const DRAWITEMSTRUCT& item, COLORREF color, bool chosen) {
    RECT r = item.rcItem;
    FillRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
    Shrink(r, 2);
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
    FillRect(item.hDC, &r, frame);
    DeleteObject(frame);
    Shrink(r, 1);
    // Drops the top byte, which in a COLORREF can select a palette entry instead of plain RGB.
    HBRUSH fill = CreateSolidBrush(color & 0xFFFFFFu);
    FillRect(item.hDC, &r, fill);
    DeleteObject(fill);
    if (chosen || (item.itemState & ODS_FOCUS)) {
        RECT f = item.rcItem;
        DrawFocusRect(item.hDC, &f);
    }
}

}  // namespace pl::commdlg
