// What the common dialogs share: the hook protocol of a running dialog, their last error, combo box
// texts, number fields and colour cells.
#pragma once

#include <string>

#include "support/boundary.h"
#include "zcwin/commdlg.h"
#include "zcwin/controls.h"

namespace pl::commdlg {

// CommDlgExtendedError's answer; each dialog clears it when it starts.
DWORD& LastError();

// A common dialog while it runs. It is bound to its window at WM_INITDIALOG and sets up its controls;
// then the caller's hook gets WM_INITDIALOG with the caller's record and from there on sees every
// message first (TRUE keeps the dialog's own handling out). The binding goes with WM_NCDESTROY, or
// after the run at the latest.
class CommonDialog {
  public:
    using Hook = UINT_PTR(CALLBACK*)(HWND, UINT, WPARAM, LPARAM);

    CommonDialog(const CommonDialog&) = delete;
    CommonDialog& operator=(const CommonDialog&) = delete;

    // Runs the dialog modally from the caller's template when `own`, else from the layer's. Answers
    // what EndDialog gave, or -1 with the error set when the dialog could not be made.
    INT_PTR Run(bool own, HINSTANCE module, LPCSTR name, int layer_template);
    // Asks the hook about a message of the dialog's own; false without a hook or before it started.
    bool AskHook(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) const;
    // The Help button: HELPMSGSTRING to the owner, with the dialog and the caller's record.
    void SendHelp(HWND dialog) const;
    LPARAM Record() const { return record_; }

  protected:
    // `hook` only when the caller enabled it; `record` is the caller's record, which the hook gets.
    CommonDialog(Hook hook, const void* record, HWND owner);
    virtual ~CommonDialog();

    // The controls, before the hook has its first message.
    virtual void Initialise(HWND dialog) = 0;
    // Once the hook has had WM_INITDIALOG.
    virtual void Started(HWND) {}
    // A message the hook left to the dialog; TRUE when the dialog handled it.
    virtual INT_PTR Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) = 0;
    // False keeps a message from the hook and the dialog alike (a command the dialog refuses as it stands).
    virtual bool Admits(HWND, UINT, WPARAM) { return true; }

  private:
    static INT_PTR CALLBACK Proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
    void Unbind();

    Hook hook_;
    LPARAM record_;
    HWND owner_;
    bool started_ = false;  // the hook has had WM_INITDIALOG
};

// An entry point's body: an escaping exception becomes a failed dialog.
template <class Body>
BOOL Guarded(Body&& body) noexcept {
    return ZcGuardUndo<BOOL>(FALSE, body, [] { LastError() = CDERR_DIALOGFAILURE; });
}

// A combo box item's text; empty for a missing item.
std::string ComboText(HWND dialog, int id, LRESULT index);
// A field's whole-number value, clamped to [low, high]; `low` when it holds no number.
int FieldValue(HWND dialog, int id, int low, int high);
// A colour cell: the colour with a frame, and a focus frame when it is chosen or has the focus.
void DrawColorCell(const DRAWITEMSTRUCT& item, COLORREF color, bool chosen);

}  // namespace pl::commdlg
