// CWnd: the class-library window object, a thin C++ wrapper over a window handle. The engine's own;
// hosts see only the C layer.
#pragma once

#include "zcwin/user.h"

// Binding is by handle only: the wrapper does not hook the window's procedure, and a wrapper that goes
// away leaves its window alone.
class CWnd {
  public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // FALSE when this wrapper is bound already, the handle is no window, or another wrapper holds it.
    BOOL Attach(HWND hwnd);
    // Unbinds and answers the handle (null when nothing was bound).
    HWND Detach();
    HWND GetSafeHwnd() const;
    operator HWND() const { return m_hWnd; }

    // The wrapper bound to the handle; else a temporary one, kept until the window is destroyed. Null
    // when the handle is no window.
    static CWnd* FromHandle(HWND hwnd);
    // The bound wrapper only.
    static CWnd* FromHandlePermanent(HWND hwnd);

    BOOL OpenClipboard();

    HWND m_hWnd;
};
