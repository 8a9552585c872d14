// The print setup dialog: the printer, its paper and the orientation, kept in the caller's device mode.
#include <cstddef>
#include <cstring>
#include <string>

#include "platform/commdlg/common_dialog_p.h"
#include "platform/commdlg/print_setup_p.h"
#include "platform/gdi/printer.h"
#include "platform/kernel/resources.h"
#include "zcwin/kernel.h"

namespace pl::commdlg {
namespace {

// The code is stored as each list item's data, so what OK reads back does not depend on the text
// or on an item's position in the list.
struct Paper {
    const char* name;
    SHORT code;
};
constexpr Paper kPapers[] = {{"A4 210 x 297 mm", DMPAPER_A4}, {"Letter 8 1/2 x 11 in", DMPAPER_LETTER}};

struct PrintSetup final : CommonDialog {
    explicit PrintSetup(PRINTDLGA* record)
        : CommonDialog((record->Flags & PD_ENABLESETUPHOOK) ? record->lpfnSetupHook : nullptr, record,
                       record->hwndOwner),
          pd(record) {}
    void Initialise(HWND dialog) override;
    INT_PTR Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) override;

    PRINTDLGA* pd;
    DEVMODEA* mode = nullptr;  // locked while the dialog runs
    // Taken from the record's names block before the dialog runs. It is shown in the printer list
    // and names the printer again when RunPrintSetup creates the DC.
    std::string device;
};

void PrintSetup::Initialise(HWND dialog) {
    PrintSetup& s = *this;
    const std::string printer = s.device + " on " ZC_PRINTER_PORT;
    SendDlgItemMessageA(dialog, cmb1, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(printer.c_str()));
    SendDlgItemMessageA(dialog, cmb1, CB_SETCURSEL, 0, 0);
    // A paper size that matches no entry in kPapers leaves item 0 selected.
    LRESULT chosen = 0;
    for (const Paper& p : kPapers) {
        const LRESULT at =
            SendDlgItemMessageA(dialog, cmb2, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(p.name));
        SendDlgItemMessageA(dialog, cmb2, CB_SETITEMDATA, static_cast<WPARAM>(at), p.code);
        if (p.code == s.mode->dmPaperSize) chosen = at;
    }
    SendDlgItemMessageA(dialog, cmb2, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    const bool landscape = s.mode->dmOrientation == DMORIENT_LANDSCAPE;
    SendDlgItemMessageA(dialog, landscape ? rad2 : rad1, BM_SETCHECK, BST_CHECKED, 0);
    if (!(s.pd->Flags & PD_SHOWHELP)) ShowWindow(GetDlgItem(dialog, pshHelp), SW_HIDE);
}

// Writes the choices straight into the caller's locked device mode, which is why a cancel, which
// never comes here, leaves that block untouched. A negative selection means no item is chosen and
// keeps the old paper size.
void PressOk(HWND dialog, PrintSetup& s) {
    const LRESULT sel = SendDlgItemMessageA(dialog, cmb2, CB_GETCURSEL, 0, 0);
    if (sel >= 0)
        s.mode->dmPaperSize = static_cast<SHORT>(
            SendDlgItemMessageA(dialog, cmb2, CB_GETITEMDATA, static_cast<WPARAM>(sel), 0));
    const bool landscape = SendDlgItemMessageA(dialog, rad2, BM_GETCHECK, 0, 0) == BST_CHECKED;
    s.mode->dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    // The field bits tell readers of the device mode that these two members hold values. The other
    // bits are kept.
    s.mode->dmFields |= DM_ORIENTATION | DM_PAPERSIZE;
    // RunPrintSetup takes 1 alone as OK; any other result counts as a cancel or a failure.
    EndDialog(dialog, 1);
}

INT_PTR PrintSetup::Handle(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
    PrintSetup& s = *this;
    if (message != WM_COMMAND) return FALSE;
    switch (LOWORD(wparam)) {
        case IDOK:
            PressOk(dialog, s);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, 0);
            return TRUE;
        case pshHelp:
            s.SendHelp(dialog);
            return TRUE;
        default:
            return FALSE;
    }
}

}  // namespace

BOOL RunPrintSetup(LPPRINTDLGA pd) {
    // Cleared first so that a plain cancel reports 0 and can be told from a failure.
    LastError() = 0;
    // PrintDlgA also lets the packed record size through, but the setup dialog takes the full
    // layout only.
    if (pd->lStructSize != sizeof(PRINTDLGA)) {
        LastError() = CDERR_STRUCTSIZE;
        return FALSE;
    }
    // Blocks the dialog made go again on cancel: the caller gets back what it gave.
    HGLOBAL made_mode = nullptr;
    HGLOBAL made_names = nullptr;
    // The default printer's blocks come as a pair even if one is missing. With hDevMode given and
    // hDevNames null, the new mode block is freed and only the new names block enters the record.
    // GlobalFree returns null on success, so a non-null made_ handle marks a block this call owns.
    if (!pd->hDevMode || !pd->hDevNames) {
        if (!gdi::DefaultPrinterBlocks(made_mode, made_names)) {
            LastError() = CDERR_DIALOGFAILURE;
            return FALSE;
        }
        if (!pd->hDevMode)
            pd->hDevMode = made_mode;
        else
            made_mode = GlobalFree(made_mode);
        if (!pd->hDevNames)
            pd->hDevNames = made_names;
        else
            made_names = GlobalFree(made_names);
    }
    // Puts null back in the fields that were null on entry and leaves the caller's own blocks
    // alone.
    auto forget = [&] {
        if (made_mode) pd->hDevMode = GlobalFree(made_mode);
        if (made_names) pd->hDevNames = GlobalFree(made_names);
    };
    PrintSetup s(pd);
    s.device = gdi::DeviceNameOf(pd->hDevNames);
    // The block is used as a whole DEVMODEA from here on, so a shorter one is refused before it is
    // locked.
    if (GlobalSize(pd->hDevMode) < sizeof(DEVMODEA) || s.device.empty()) {
        forget();
        LastError() = CDERR_INITIALIZATION;
        return FALSE;
    }
    s.mode = static_cast<DEVMODEA*>(GlobalLock(pd->hDevMode));
    const INT_PTR result = s.Run((pd->Flags & PD_ENABLESETUPTEMPLATE) != 0, pd->hInstance,
                                 pd->lpSetupTemplateName, PRNSETUPDLGORD);
    // The DC is created while s.mode is still locked, since the pointer holds only until
    // GlobalUnlock.
    if (result == 1 && (pd->Flags & (PD_RETURNDC | PD_RETURNIC)))
        pd->hDC = CreateDCA(ZC_PRINTER_DRIVER, s.device.c_str(), ZC_PRINTER_PORT, s.mode);
    GlobalUnlock(pd->hDevMode);
    // Comes after the unlock because it may free the block and clear the handle the unlock needs.
    if (result != 1) forget();
    return result == 1 ? TRUE : FALSE;
}

}  // namespace pl::commdlg
