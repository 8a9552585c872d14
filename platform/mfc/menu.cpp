// CMenu: the handle-to-wrapper maps, the menus being tracked (a measured item names no menu, so it is
// looked up in them) and the members that forward to the menu layer.
#include "platform/mfc/menu.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/handle_table.h"
#include "platform/kernel/resources.h"
#include "platform/mfc/wnd.h"
#include "platform/user/menu.h"

namespace {

// Both maps are keyed by handle value. Wrappers in bound belong to whoever made them; those in
// temporary are owned by the map.
struct MenuMaps {
    std::unordered_map<uint32_t, CMenu*> bound;
    std::unordered_map<uint32_t, std::unique_ptr<CMenu>> temporary;
    std::vector<HMENU> tracking;  // innermost last
    // ~CMenu calls DestroyMenu, which goes through Maps(). With the handles cleared here, wrappers
    // deleted with the map, and bound ones that outlive it, find nothing to detach or destroy.
    ~MenuMaps() {
        for (auto& [h, m] : temporary) m->m_hMenu = nullptr;
        for (auto& [h, m] : bound) m->m_hMenu = nullptr;
    }
};

MenuMaps& Maps() {
    static MenuMaps maps;
    return maps;
}

// Temporaries of menus that are gone go too.
void PruneTemporaries() {
    auto& t = Maps().temporary;
    for (auto it = t.begin(); it != t.end();) {
        if (pl::user::FindMenu(it->second->m_hMenu)) {
            ++it;
            continue;
        }
        // Cleared before the erase deletes the wrapper, so its destructor does not call
        // DestroyMenu on a dead handle.
        it->second->m_hMenu = nullptr;
        it = t.erase(it);
    }
}

// The wrapper of the menu, among the tracked ones, that holds command `id`.
CMenu* HolderOf(UINT id) {
    const auto& tracking = Maps().tracking;
    // Searched innermost first: when nested tracked menus share a command id, the latest one
    // answers.
    for (auto it = tracking.rbegin(); it != tracking.rend(); ++it) {
        pl::user::ItemRef ref;
        if (!pl::user::FindItem(*it, id, MF_BYCOMMAND, ref)) continue;
        // ref.handle is the menu that holds the item itself, which may be a sub-menu of the
        // tracked one. If that has no bound wrapper, the tracked menu's wrapper is used, or null;
        // outer menus are not tried.
        if (CMenu* m = CMenu::FromHandlePermanent(ref.handle)) return m;
        return CMenu::FromHandlePermanent(*it);
    }
    return nullptr;
}

}  // namespace

CMenu::CMenu() : m_hMenu(nullptr) {}

CMenu::~CMenu() {
    DestroyMenu();
}

BOOL CMenu::CreatePopupMenu() {
    // A wrapper that already holds a menu stops before creating a popup that Attach would refuse.
    return !m_hMenu && Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(UINT id) {
    if (m_hMenu) return FALSE;
    const HMENU menu = ::LoadMenuA(pl::EngineModule(), MAKEINTRESOURCEA(id));
    // A loaded menu that cannot be attached has no other holder, so it is destroyed below.
    if (Attach(menu)) return TRUE;
    ::DestroyMenu(menu);
    return FALSE;
}

BOOL CMenu::DestroyMenu() {
    // Unbinding first means FromHandlePermanent no longer finds this wrapper when the menu goes.
    const HMENU menu = Detach();
    return menu && ::DestroyMenu(menu);
}

BOOL CMenu::Attach(HMENU menu) {
    if (m_hMenu || !pl::user::FindMenu(menu) || FromHandlePermanent(menu)) return FALSE;
    Maps().bound[pl::HandleValue(menu)] = this;
    m_hMenu = menu;
    return TRUE;
}

HMENU CMenu::Detach() {
    const HMENU menu = m_hMenu;
    if (!menu) return nullptr;
    auto& bound = Maps().bound;
    // A temporary wrapper holds a handle without being in bound, so the entry is erased only if it
    // points at this object.
    if (auto it = bound.find(pl::HandleValue(menu)); it != bound.end() && it->second == this) bound.erase(it);
    m_hMenu = nullptr;
    return menu;
}

CMenu* CMenu::FromHandlePermanent(HMENU menu) {
    // Checking the handle first keeps an entry left behind by a destroyed menu from being
    // returned.
    if (!pl::user::FindMenu(menu)) return nullptr;
    auto& bound = Maps().bound;
    const auto it = bound.find(pl::HandleValue(menu));
    return it != bound.end() ? it->second : nullptr;
}

CMenu* CMenu::FromHandle(HMENU menu) {
    if (!pl::user::FindMenu(menu)) return nullptr;
    if (CMenu* m = FromHandlePermanent(menu)) return m;
    PruneTemporaries();
    auto& slot = Maps().temporary[pl::HandleValue(menu)];
    if (!slot) {
        slot = std::make_unique<CMenu>();
        // Set directly rather than through Attach, so the temporary stays out of bound and a real
        // wrapper can still attach to the menu.
        slot->m_hMenu = menu;
    }
    return slot.get();
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR id, LPCSTR item) {
    return ::AppendMenuA(m_hMenu, flags, id, item);
}
BOOL CMenu::DeleteMenu(UINT item, UINT flags) {
    return ::DeleteMenu(m_hMenu, item, flags);
}
CMenu* CMenu::GetSubMenu(int position) const {
    return FromHandle(::GetSubMenu(m_hMenu, position));
}
UINT CMenu::GetMenuItemCount() const {
    // The call returns -1 on failure, which becomes the largest UINT here.
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}
UINT CMenu::GetMenuItemID(int position) const {
    return ::GetMenuItemID(m_hMenu, position);
}
UINT CMenu::CheckMenuItem(UINT item, UINT check) {
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, item, check));
}
UINT CMenu::EnableMenuItem(UINT item, UINT enable) {
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, item, enable));
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, LPCRECT rect) {
    if (!m_hMenu || !wnd) return FALSE;
    const HMENU menu = m_hMenu;  // the wrapper may go while the menu runs
    // Kept for the whole modal call, so HolderOf can find the menu when its items are measured.
    Maps().tracking.push_back(menu);
    const BOOL result = ::TrackPopupMenu(menu, flags, x, y, 0, wnd->m_hWnd, rect);
    auto& tracking = Maps().tracking;
    for (auto it = tracking.rbegin(); it != tracking.rend(); ++it)
        if (*it == menu) {
            // erase wants a forward iterator, and a reverse iterator's base() lies one past its
            // element. With {A, B} and *it == B, it.base() is end() while std::next(it).base()
            // points at B.
            tracking.erase(std::next(it).base());
            break;
        }
    return result;
}

bool CMenu::IsMenuItemMessage(UINT message, LPARAM lparam) {
    if (!lparam) return false;
    if (message == WM_DRAWITEM) return reinterpret_cast<const DRAWITEMSTRUCT*>(lparam)->CtlType == ODT_MENU;
    if (message == WM_MEASUREITEM)
        return reinterpret_cast<const MEASUREITEMSTRUCT*>(lparam)->CtlType == ODT_MENU;
    return false;
}

BOOL CMenu::RouteItemMessage(UINT message, LPARAM lparam) {
    if (!IsMenuItemMessage(message, lparam)) return FALSE;
    if (message == WM_DRAWITEM) {
        const auto* di = reinterpret_cast<DRAWITEMSTRUCT*>(lparam);
        // For a menu item hwndItem carries the menu handle, so drawing needs no search.
        CMenu* m = FromHandlePermanent(reinterpret_cast<HMENU>(di->hwndItem));
        if (!m) return FALSE;
        m->DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lparam));
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        auto* mi = reinterpret_cast<MEASUREITEMSTRUCT*>(lparam);
        CMenu* m = HolderOf(mi->itemID);
        if (!m) return FALSE;
        m->MeasureItem(mi);
        return TRUE;
    }
    return FALSE;
}
