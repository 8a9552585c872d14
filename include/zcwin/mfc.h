/* Class-library wrappers over the platform layer: thin C++ objects over its handles. */
#ifndef ZCWIN_MFC_H
#define ZCWIN_MFC_H

#include "zcwin/user.h"

#ifdef __cplusplus

/* A window object over one window handle. Binding is by handle only: the wrapper does not hook the
 * window's procedure, and a wrapper that goes away leaves its window alone. */
class ZCWIN_API CWnd {
  public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    /* FALSE when this wrapper is bound already, the handle is no window, or another wrapper holds it. */
    BOOL Attach(HWND hwnd);
    /* Unbinds and answers the handle (null when nothing was bound). */
    HWND Detach();
    HWND GetSafeHwnd() const;
    operator HWND() const { return m_hWnd; }

    /* The wrapper bound to the handle; else a temporary one, kept until the window is destroyed. Null
     * when the handle is no window. */
    static CWnd* FromHandle(HWND hwnd);
    /* The bound wrapper only. */
    static CWnd* FromHandlePermanent(HWND hwnd);

    BOOL OpenClipboard();

    HWND m_hWnd;
};

#endif

#endif
