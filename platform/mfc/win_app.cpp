// CWinApp and the library entry.
#include "platform/mfc/win_app.h"

#include <cstdlib>

#include "platform/kernel/resources.h"

namespace {

CWinApp* started = nullptr;

void DetachAtExit() {
    AfxLibraryDetach();
}

}  // namespace

CWinApp::CWinApp(LPCSTR appName) : m_pszAppName(appName) {}

CWinApp::~CWinApp() {
    if (started == this) started = nullptr;
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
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
