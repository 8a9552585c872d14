/*
 * Runs the print setup dialog over a PRINTDLGA and owns the two global memory blocks it holds.
 * GetDefaults fills them without a dialog, and the destructor frees them unless ReleaseHandles has
 * dropped them first.
 */
#include "platform/mfc/print_dialog.h"

#include "platform/gdi/printer.h"
#include "zcwin/kernel.h"

CPrintDialog::CPrintDialog(BOOL printSetupOnly, DWORD flags, CWnd* parent) : m_pd{} {
    m_pd.lStructSize = sizeof m_pd;
    m_pd.hwndOwner = OwnerOf(parent);
    m_pd.Flags = flags | PD_ENABLESETUPHOOK | (printSetupOnly ? PD_PRINTSETUP : 0);
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog() {
    FreeHandles();
}

void CPrintDialog::FreeHandles() {
    if (m_pd.hDevMode) GlobalFree(m_pd.hDevMode);
    if (m_pd.hDevNames) GlobalFree(m_pd.hDevNames);
    ReleaseHandles();
}

void CPrintDialog::ReleaseHandles() {
    m_pd.hDevMode = nullptr;
    m_pd.hDevNames = nullptr;
}

INT_PTR CPrintDialog::DoModal() {
    m_pd.lCustData = CustData();
    m_pd.lpfnSetupHook = &Hook<PRINTDLGA>;
    m_pd.Flags |= PD_ENABLESETUPHOOK;
    return Finish(PrintDlgA(&m_pd), (m_pd.Flags & PD_PRINTSETUP) != 0);
}

BOOL CPrintDialog::GetDefaults() {
    // The old blocks go before the query, so after a failure the object holds none.
    FreeHandles();
    PRINTDLGA query{};
    query.lStructSize = sizeof query;
    // This flag needs both handles null on entry, which the zeroed record provides.
    query.Flags = PD_RETURNDEFAULT;
    if (!PrintDlgA(&query)) return FALSE;
    m_pd.hDevMode = query.hDevMode;
    m_pd.hDevNames = query.hDevNames;
    return TRUE;
}

DEVMODEA* CPrintDialog::GetDevMode() const {
    // Each call adds a lock, to be balanced by a GlobalUnlock.
    return m_pd.hDevMode ? static_cast<DEVMODEA*>(GlobalLock(m_pd.hDevMode)) : nullptr;
}

std::string CPrintDialog::GetDeviceName() const {
    return pl::gdi::DeviceNameOf(m_pd.hDevNames);
}
