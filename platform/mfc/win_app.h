// CWinApp: the application object of a shared library built on the class library, and the library
// entry that starts and stops it when the library is loaded and unloaded. Inside the engine only.
#pragma once

#include "zcwin/print.h"

class CWinApp {
  public:
    explicit CWinApp(LPCSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // TRUE: the library may be used.
    virtual BOOL InitInstance();
    // Releases the printer settings; the library's exit code, 0.
    virtual int ExitInstance();

    // The application's default printer settings into the record (the default printer's on first use);
    // the application keeps owning them. FALSE when there is no printer.
    BOOL GetPrinterDeviceDefaults(PRINTDLGA* pd);
    // Makes these the application's settings, freeing the ones it had when asked to.
    void SelectPrinter(HGLOBAL devNames, HGLOBAL devMode, BOOL freeOld = TRUE);

    HINSTANCE m_hInstance = nullptr;
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;
    LPCSTR m_pszAppName;
};

// The application started by AfxLibraryAttach; null before it and after AfxLibraryDetach.
CWinApp* AfxGetApp();
HINSTANCE AfxGetInstanceHandle();

// The library entry, called from the library's load constructor: keeps the module handle in the
// application, runs InitInstance and arms the detach.
void AfxLibraryAttach(CWinApp& app);
// Runs ExitInstance once; later calls do nothing. The unload destructor and the exit handlers call it.
void AfxLibraryDetach();
// Exit handlers run in reverse order of registration, interleaved with the destructors of static
// objects: arming again makes the detach run before the destructors of every static object made since
// the last arming (objects the application's exit step may still touch).
void AfxRearmLibraryDetach();
