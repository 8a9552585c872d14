// CWnd: the handle-to-wrapper maps (bound wrappers, and temporary ones made on demand) and the members
// that forward to the window layer.
#include "platform/mfc/wnd.h"

#include <memory>
#include <unordered_map>

#include "platform/core/handle_table.h"
#include "platform/user/window.h"

namespace {

void ForgetWindow(HWND hwnd);

struct WrapperMaps {
    std::unordered_map<uint32_t, CWnd*> bound;
    std::unordered_map<uint32_t, std::unique_ptr<CWnd>> temporary;
    ~WrapperMaps() {
        // Temporaries are unbound first, so their destructors never look into the maps being torn down.
        for (auto& [h, w] : temporary) w->m_hWnd = nullptr;
        for (auto& [h, w] : bound) w->m_hWnd = nullptr;
    }
};

WrapperMaps& Maps() {
    static WrapperMaps maps;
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
        std::unique_ptr<CWnd> gone = std::move(it->second);
        m.temporary.erase(it);
        gone->m_hWnd = nullptr;
    }
}

}  // namespace

CWnd::CWnd() : m_hWnd(nullptr) {}

CWnd::~CWnd() {
    if (m_hWnd) Detach();
}

BOOL CWnd::Attach(HWND hwnd) {
    if (m_hWnd || !IsWindow(hwnd) || FromHandlePermanent(hwnd)) return FALSE;
    Maps().bound[pl::HandleValue(hwnd)] = this;
    m_hWnd = hwnd;
    return TRUE;
}

HWND CWnd::Detach() {
    const HWND hwnd = m_hWnd;
    if (!hwnd) return nullptr;
    auto& bound = Maps().bound;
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
    auto& slot = Maps().temporary[pl::HandleValue(hwnd)];
    if (!slot) {
        slot = std::make_unique<CWnd>();
        slot->m_hWnd = hwnd;
    }
    return slot.get();
}

BOOL CWnd::OpenClipboard() {
    return ::OpenClipboard(m_hWnd);
}
