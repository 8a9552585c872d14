// CWnd: the class-library window object, a thin C++ wrapper over a window handle. The engine's own;
// hosts see only the C layer.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>

#include "zcwin/controls.h"

class CDataExchange;

// Binding is by handle: a wrapper that goes away leaves its window alone. A subclassed window's messages
// run through the wrapper's WindowProc first (SubclassWindow, SubclassDlgItem); a dialog's through its
// CDialog. The owner-drawn messages a parent gets are reflected to a subclassed child's OnChildNotify.
class CWnd {
  public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // FALSE when this wrapper is bound already, the handle is no window, or another wrapper holds it.
    BOOL Attach(HWND hwnd);
    // Unbinds and answers the handle (null when nothing was bound); a subclassed window gets its own
    // procedure back.
    HWND Detach();
    HWND GetSafeHwnd() const;
    operator HWND() const { return m_hWnd; }

    // The wrapper bound to the handle; else a temporary one, kept until the window is destroyed. Null
    // when the handle is no window.
    static CWnd* FromHandle(HWND hwnd);
    // The bound wrapper only.
    static CWnd* FromHandlePermanent(HWND hwnd);

    // Binds and routes the window's messages through WindowProc.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    // The message handling: the message maps, the built-in handlers, then DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wparam, LPARAM lparam);
    // TRUE when a handler took the message (its answer in `result`).
    virtual BOOL OnWndMsg(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
    // WM_COMMAND: the maps by id and notification code; FALSE when none took it.
    virtual BOOL OnCommand(WPARAM wparam, LPARAM lparam);
    // WM_DRAWITEM, WM_MEASUREITEM and WM_COMPAREITEM reflected from the parent; FALSE leaves them to it.
    virtual BOOL OnChildNotify(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
    // The window's procedure from before the subclassing (the default one for a wrapper that did not).
    virtual LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam);
    // After the window's last message, when it is unbound; the wrapper may delete itself here.
    virtual void PostNcDestroy() {}
    // Once SubclassWindow has bound the window, before its next message.
    virtual void PreSubclassWindow() {}

    // Message maps: a handler for WM_COMMAND from `id` with `code` (BN_CLICKED is 0), or for a message.
    void MapCommand(UINT id, UINT code, std::function<void()> handler);
    void MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler);

    // Dialog data exchange: DoDataExchange with a context saving (TRUE) or loading; FALSE when a check
    // failed (its message shown and the focus on its control).
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    virtual void DoDataExchange(CDataExchange* dx) {}

    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;
    int GetDlgCtrlID() const;
    void SetWindowText(LPCSTR text);
    std::string GetWindowText() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int command);
    void GetWindowRect(LPRECT rect) const;
    void GetClientRect(LPRECT rect) const;
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    void Invalidate(BOOL erase = TRUE);
    HWND SetFocus();
    LRESULT SendMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
    BOOL PostMessage(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
    HFONT GetFont() const;
    void SetFont(HFONT font, BOOL redraw = TRUE);
    BOOL DestroyWindow();

    BOOL OpenClipboard();

    HWND m_hWnd;

  protected:
    WNDPROC m_pfnSuper = nullptr;  // the procedure a subclassed window had

  private:
    std::map<std::pair<UINT, UINT>, std::function<void()>> commands_;
    std::map<UINT, std::function<LRESULT(WPARAM, LPARAM)>> messages_;
};
