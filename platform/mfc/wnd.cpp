// CWnd: the handle-to-wrapper maps (bound wrappers, and temporary ones made on demand) and the members
// that forward to the window layer.
#include "platform/mfc/wnd.h"

#include <memory>
#include <new>
#include <unordered_map>

#include "platform/core/handle_table.h"
#include "platform/mfc/data_exchange.h"
#include "platform/mfc/menu.h"
#include "platform/user/window.h"

namespace {

// Declared ahead because it and Maps() refer to each other.
void ForgetWindow(HWND hwnd);

// Keyed by handle value. Wrappers in bound belong to their creators; those in temporary are owned
// by the map and deleted with it.
struct WrapperMaps {
    std::unordered_map<uint32_t, CWnd*> bound;
    std::unordered_map<uint32_t, std::unique_ptr<CWnd>> temporary;
    ~WrapperMaps() {
        // Temporaries are unbound first, so their destructors never look into the maps being torn down.
        for (auto& [h, w] : temporary) w->m_hWnd = nullptr;
        // A bound wrapper may outlive the maps; with a null handle its destructor skips Detach and
        // leaves them alone.
        for (auto& [h, w] : bound) w->m_hWnd = nullptr;
    }
};

WrapperMaps& Maps() {
    static WrapperMaps maps;
    // A static initializer runs once, so the listener is registered a single time, before any
    // entry can be added. The comma expression only gives the variable a value.
    static const bool listening = (pl::user::AddDestroyListener(ForgetWindow), true);
    (void)listening;
    return maps;
}

// A destroyed window's wrapper is unbound, and its temporary one deleted.
void ForgetWindow(HWND hwnd) {
    WrapperMaps& m = Maps();
    const uint32_t key = pl::HandleValue(hwnd);
    if (auto it = m.bound.find(key); it != m.bound.end()) {
        it->second->m_hWnd = nullptr;
        m.bound.erase(it);
    }
    if (auto it = m.temporary.find(key); it != m.temporary.end()) {
        // Moved out of the map before the erase, so the wrapper is deleted last, at the end of
        // this block, when its entry is gone and its null handle leaves nothing to detach.
        std::unique_ptr<CWnd> gone = std::move(it->second);
        m.temporary.erase(it);
        gone->m_hWnd = nullptr;
    }
}

}  // namespace

CWnd::CWnd() : m_hWnd(nullptr) {}

CWnd::~CWnd() {
    // The window itself survives its wrapper: it gets its earlier procedure back and loses its map
    // entry.
    if (m_hWnd) Detach();
}

BOOL CWnd::Attach(HWND hwnd) {
    // Only bound wrappers count as a conflict. A temporary one for the same window does not stop
    // the attach.
    if (m_hWnd || !IsWindow(hwnd) || FromHandlePermanent(hwnd)) return FALSE;
    // A window the map has no room for stays unbound, and the caller can still destroy it.
    try {
        Maps().bound[pl::HandleValue(hwnd)] = this;
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    m_hWnd = hwnd;
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND hwnd = m_hWnd;
    if (!hwnd) return nullptr;
    // Undoes SubclassWindow. The window may already be gone, in which case there is no procedure
    // to restore.
    if (m_pfnSuper) {
        if (pl::user::Window* w = pl::user::Find(hwnd)) w->proc = m_pfnSuper;
        m_pfnSuper = nullptr;
    }
    auto& bound = Maps().bound;
    // A temporary also holds a handle but has no entry in bound, so only an entry pointing at this
    // wrapper is erased.
    if (auto it = bound.find(pl::HandleValue(hwnd)); it != bound.end() && it->second == this) bound.erase(it);
    m_hWnd = nullptr;
    return hwnd;
}

HWND CWnd::GetSafeHwnd() const {
    return m_hWnd;
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    auto& bound = Maps().bound;
    const auto it = bound.find(pl::HandleValue(hwnd));
    return it != bound.end() ? it->second : nullptr;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (!IsWindow(hwnd)) return nullptr;
    if (CWnd* w = FromHandlePermanent(hwnd)) return w;
    // The slot is filled on first use and reused afterwards. ForgetWindow deletes the wrapper with
    // the window, so callers must not keep the pointer longer than that.
    auto& slot = Maps().temporary[pl::HandleValue(hwnd)];
    if (!slot) {
        slot = std::make_unique<CWnd>();
        slot->m_hWnd = hwnd;
    }
    return slot.get();
}

namespace {

// The procedure of subclassed windows: the bound wrapper's WindowProc.
LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    // Looked up for every message, so unbinding takes effect at once.
    CWnd* w = CWnd::FromHandlePermanent(hwnd);
    if (!w) return DefWindowProcA(hwnd, message, wparam, lparam);
    if (message != WM_NCDESTROY) return w->WindowProc(message, wparam, lparam);
    // The order matters. The earlier procedure must see the message while m_pfnSuper is still set,
    // and Detach then clears it. PostNcDestroy runs last because an override may delete the
    // wrapper, so w is not used after it. This message bypasses WindowProc and so any handler
    // mapped for it.
    const LRESULT r = w->DefWindowProc(message, wparam, lparam);
    w->Detach();
    w->PostNcDestroy();
    return r;
}

}  // namespace

BOOL CWnd::SubclassWindow(HWND hwnd) {
    pl::user::Window* w = pl::user::Find(hwnd);
    // The wrapper must be bound before the procedure is replaced, or SubclassProc would not find
    // it.
    if (!w || !Attach(hwnd)) return FALSE;
    // Kept for DefWindowProc, which passes unhandled messages on to it, and for Detach, which puts
    // it back.
    m_pfnSuper = w->proc;
    w->proc = SubclassProc;
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    return parent ? SubclassWindow(::GetDlgItem(parent->m_hWnd, static_cast<int>(id))) : FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    if (OnWndMsg(message, wparam, lparam, &result)) return result;
    return DefWindowProc(message, wparam, lparam);
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) {
    // A mapped handler ends the search: if WM_COMMAND itself is mapped, OnCommand is not reached.
    if (const auto it = messages_.find(message); it != messages_.end()) {
        *result = it->second(wparam, lparam);
        return TRUE;
    }
    // Menu items are drawn and measured by their menu's wrapper; other owner-drawn items by the
    // control's own wrapper when it has one.
    if (CMenu::IsMenuItemMessage(message, lparam)) {
        *result = TRUE;
        // When no wrapper takes the item this returns FALSE, and WindowProc drops the result and
        // goes on to DefWindowProc.
        return CMenu::RouteItemMessage(message, lparam);
    }
    HWND child = nullptr;
    if (message == WM_DRAWITEM && lparam) child = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)->hwndItem;
    if (message == WM_COMPAREITEM && lparam)
        child = reinterpret_cast<const COMPAREITEMSTRUCT*>(lparam)->hwndItem;
    // This record carries a control id instead of a window handle, so the child is looked up by
    // id.
    if (message == WM_MEASUREITEM && lparam)
        child =
            ::GetDlgItem(m_hWnd, static_cast<int>(reinterpret_cast<const MEASUREITEMSTRUCT*>(lparam)->CtlID));
    if (child) {
        // Without a bound wrapper, or when OnChildNotify declines, the message falls through to
        // DefWindowProc.
        CWnd* w = FromHandlePermanent(child);
        return w && w->OnChildNotify(message, wparam, lparam, result);
    }
    if (message == WM_COMMAND && OnCommand(wparam, lparam)) {
        *result = TRUE;
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wparam, LPARAM lparam) {
    // The low word is the item or control id, the high word the notification code: 0x000103E9
    // gives {1001, 1}. A menu choice has code 0, so it has to be mapped under {id, 0}.
    const auto it = commands_.find({LOWORD(wparam), HIWORD(wparam)});
    if (it == commands_.end()) return FALSE;
    const auto handler = it->second;  // a copy: the handler may change the maps
    handler();
    return TRUE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) {
    return FALSE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    if (m_pfnSuper) return m_pfnSuper(m_hWnd, message, wparam, lparam);
    return ::DefWindowProcA(m_hWnd, message, wparam, lparam);
}

void CWnd::MapCommand(UINT id, UINT code, std::function<void()> handler) {
    // Mapping the same id and code again replaces the earlier handler.
    commands_[{id, code}] = std::move(handler);
}

void CWnd::MapMessage(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler) {
    messages_[message] = std::move(handler);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    // DoDataExchange returns nothing, so failure is read from the exchange object.
    return dx.m_bFailed ? FALSE : TRUE;
}

CWnd* CWnd::GetDlgItem(int id) const {
    // The result may be a temporary wrapper; it is null when there is no such control.
    return FromHandle(::GetDlgItem(m_hWnd, id));
}
CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}
int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}
void CWnd::SetWindowText(LPCSTR text) {
    ::SetWindowTextA(m_hWnd, text);
}
std::string CWnd::GetWindowText() const {
    const int n = ::GetWindowTextLengthA(m_hWnd);
    // One more byte for the terminator, which the returned count leaves out: "abc" gives n = 3, a
    // buffer of 4 and got = 3. Resizing to got also covers a length that was only an upper bound.
    std::string text(static_cast<size_t>(n) + 1, '\0');
    const int got = ::GetWindowTextA(m_hWnd, text.data(), n + 1);
    text.resize(static_cast<size_t>(got));
    return text;
}
BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
BOOL CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command);
}
void CWnd::GetWindowRect(LPRECT rect) const {
    ::GetWindowRect(m_hWnd, rect);
}
void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}
// Takes edges, while the call wants a size: {10, 20, 110, 70} becomes 100 by 50 at (10, 20).
void CWnd::MoveWindow(const RECT& r, BOOL repaint) {
    ::MoveWindow(m_hWnd, r.left, r.top, r.right - r.left, r.bottom - r.top, repaint);
}
void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}
HWND CWnd::SetFocus() {
    return ::SetFocus(m_hWnd);
}
LRESULT CWnd::SendMessage(UINT message, WPARAM wparam, LPARAM lparam) const {
    return ::SendMessageA(m_hWnd, message, wparam, lparam);
}
BOOL CWnd::PostMessage(UINT message, WPARAM wparam, LPARAM lparam) const {
    return ::PostMessageA(m_hWnd, message, wparam, lparam);
}
HFONT CWnd::GetFont() const {
    return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
}
void CWnd::SetFont(HFONT font, BOOL redraw) {
    // The window does not take ownership, so the font must outlive its use there.
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
}
BOOL CWnd::DestroyWindow() {
    // The maps and a subclassed wrapper's PostNcDestroy are served during this call, so m_hWnd is
    // already null on return and an override may have deleted the wrapper.
    return ::DestroyWindow(m_hWnd);
}

BOOL CWnd::OpenClipboard() {
    return ::OpenClipboard(m_hWnd);
}
