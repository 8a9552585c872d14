#include "formatting/pages/format/print_setup_tab_dlg.h"

#include <cstring>

#include "platform/mfc/win_app.h"
#include "zcwin/kernel.h"

namespace {

// A copy of a global block the dialog may change or free without touching the original.
HGLOBAL Copy(HGLOBAL source) {
    if (!source) return nullptr;
    const size_t size = ::GlobalSize(source);
    HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
    const void* from = ::GlobalLock(source);
    void* to = copy ? ::GlobalLock(copy) : nullptr;
    if (from && to) std::memcpy(to, from, size);
    if (to) ::GlobalUnlock(copy);
    if (from) ::GlobalUnlock(source);
    if (copy && (!from || !to)) {
        ::GlobalFree(copy);
        return nullptr;
    }
    return copy;
}

void Free(HGLOBAL& block) {
    if (block) ::GlobalFree(block);
    block = nullptr;
}

}  // namespace

ZcPrintSetupTabDlg::ZcPrintSetupTabDlg(CTabDlgMgr* manager, DWORD flags, int32_t)
    : CCommonTabDlg(manager, kTemplateId, TRUE, flags, nullptr) {
    m_pd.hwndOwner = FrameWindow();
}

INT_PTR ZcPrintSetupTabDlg::DoModal() {
    Free(m_pd.hDevMode);
    Free(m_pd.hDevNames);
    // The application keeps owning its settings: the dialog works on copies, so a cancelled run
    // changes nothing and freeing the dialog's blocks never frees the application's.
    PRINTDLGA defaults{};
    CWinApp* app = AfxGetApp();
    if (app && app->GetPrinterDeviceDefaults(&defaults)) {
        m_pd.hDevMode = Copy(defaults.hDevMode);
        m_pd.hDevNames = Copy(defaults.hDevNames);
    }
    if (DEVMODEA* mode = GetDevMode()) {
        mode->dmOrientation = orientation == 1 ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        mode->dmFields |= DM_ORIENTATION;
        ::GlobalUnlock(m_pd.hDevMode);
    }
    const INT_PTR answer = CCommonTabDlg::DoModal();
    if (answer != IDOK) return answer;
    if (DEVMODEA* mode = GetDevMode()) {
        orientation = mode->dmOrientation == DMORIENT_LANDSCAPE ? 1 : 0;
        ::GlobalUnlock(m_pd.hDevMode);
    }
    if (app) {
        app->SelectPrinter(m_pd.hDevNames, m_pd.hDevMode);
        ReleaseHandles();
    }
    return answer;
}
