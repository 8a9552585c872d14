// CWinApp and the library entry.
#include "platform/mfc/win_app.h"

#include <cstdlib>

#include "platform/kernel/resources.h"
#include "zcwin/kernel.h"

namespace {

CWinApp* started = nullptr;

void DetachAtExit() {
    AfxLibraryDetach();
}

}  // namespace

CWinApp::CWinApp(LPCSTR appName) : m_pszAppName(appName) {}

CWinApp::~CWinApp() {
    if (started == this) started = nullptr;
    SelectPrinter(nullptr, nullptr);
}

BOOL CWinApp::GetPrinterDeviceDefaults(PRINTDLGA* pd) {
    if (!pd) return FALSE;
    if (!m_hDevMode || !m_hDevNames) {
        PRINTDLGA query{};
        query.lStructSize = sizeof query;
        query.Flags = PD_RETURNDEFAULT;
        if (!PrintDlgA(&query)) return FALSE;
        SelectPrinter(query.hDevNames, query.hDevMode);
    }
    pd->hDevMode = m_hDevMode;
    pd->hDevNames = m_hDevNames;
    return TRUE;
}

void CWinApp::SelectPrinter(HGLOBAL devNames, HGLOBAL devMode, BOOL freeOld) {
    if (freeOld) {
        if (m_hDevMode && m_hDevMode != devMode) GlobalFree(m_hDevMode);
        if (m_hDevNames && m_hDevNames != devNames) GlobalFree(m_hDevNames);
    }
    m_hDevMode = devMode;
    m_hDevNames = devNames;
    // Blocks taken now may be younger than the block table: the exit step, which releases them, is
    // made to run before the table goes.
    if ((devMode || devNames) && started == this) AfxRearmLibraryDetach();
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    SelectPrinter(nullptr, nullptr);
    return 0;
}

CWinApp* AfxGetApp() {
    return started;
}

HINSTANCE AfxGetInstanceHandle() {
    return started ? started->m_hInstance : GetModuleHandleA(nullptr);
}

void AfxLibraryAttach(CWinApp& app) {
    app.m_hInstance = GetModuleHandleA(nullptr);
    started = &app;
    app.InitInstance();
    AfxRearmLibraryDetach();
}

void AfxLibraryDetach() {
    CWinApp* app = started;
    if (!app) return;
    started = nullptr;
    app->ExitInstance();
}

void AfxRearmLibraryDetach() {
    // Inside a shared library atexit handlers belong to it: they also run when it is unloaded.
    std::atexit(DetachAtExit);
}
