// PrintDlgA: the print setup dialog, or the default printer's blocks without a dialog (headless, the
// default printer query never shows one).
#include "platform/commdlg/print_setup_p.h"
#include "platform/gdi/printer.h"
#include "support/boundary.h"
#include "zcwin/kernel.h"
#include "zcwin/print.h"

extern "C" {

BOOL WINAPI PrintDlgA(LPPRINTDLGA pd) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!pd || (pd->lStructSize != sizeof(PRINTDLGA) && pd->lStructSize != PRINTDLGA_PACKED_SIZE))
            return FALSE;
        if ((pd->Flags & PD_PRINTSETUP) && !(pd->Flags & PD_RETURNDEFAULT))
            return pl::commdlg::RunPrintSetup(pd);
        if (!(pd->Flags & PD_RETURNDEFAULT) || pd->hDevMode || pd->hDevNames) return FALSE;
        HGLOBAL mode_block = nullptr;
        HGLOBAL names_block = nullptr;
        if (!pl::gdi::DefaultPrinterBlocks(mode_block, names_block)) return FALSE;
        auto* mode = static_cast<DEVMODEA*>(GlobalLock(mode_block));
        pd->nCopies = static_cast<WORD>(mode->dmCopies);
        if (pd->Flags & (PD_RETURNDC | PD_RETURNIC)) pd->hDC = pl::gdi::CreateDefaultPrinterDc(mode);
        GlobalUnlock(mode_block);
        pd->hDevMode = mode_block;
        pd->hDevNames = names_block;
        return TRUE;
    });
}

}  // extern "C"
