// Menus: a table of item lists, each owning the sub-menus its items open.
#include "platform/user/menu.h"

#include <cstring>

#include "platform/core/handle_table.h"
#include "support/boundary.h"
#include "support/utf8.h"

namespace pl::user {
namespace {

// Implements the menu calls on one table that maps handles to menus and owns them. The calls look
// the handle up afresh and find items through FindItem, by position in one menu or by command
// through its sub-menus. A sub-menu belongs to the item that opens it: AppendMenuA refuses one
// that is already held or would form a circle, so menus form trees. DestroyMenu and DeleteMenu
// rely on this when they take down everything below a menu or item.
HandleTable<Menu>& Menus() {
    static HandleTable<Menu> table(HandleKind::Menu);
    return table;
}

// Exists for its initialiser, which registers the count of live menus during static
// initialisation.
const bool kCounted = [] {
    RegisterLiveCounter(HandleKind::Menu, [] { return Menus().Live(); });
    return true;
}();

// Together the two masks are the bits AppendMenuA keeps. Others, such as MF_BYPOSITION, are
// dropped and do not show up in GetMenuState.
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;
constexpr UINT kTypeFlags = MF_SEPARATOR | MF_OWNERDRAW | MF_POPUP | MF_MENUBREAK | MF_MENUBARBREAK;

// Goes through the items in order and enters a sub-menu where it meets it, so the first match in
// that order wins. `out` is left alone on a miss.
bool FindByCommand(HMENU handle, UINT command, ItemRef& out, int depth) {
    Menu* m = FindMenu(handle);
    // Menus nest only through AppendMenuA, which refuses cycles; the bound is a second guard.
    if (!m || depth > 64) return false;
    for (size_t i = 0; i < m->items.size(); ++i) {
        MenuItem& item = m->items[i];
        // An item that opens a sub-menu has no command of its own, so only its contents are
        // searched.
        if (item.sub) {
            if (FindByCommand(item.sub, command, out, depth + 1)) return true;
        } else if (!(item.flags & MF_SEPARATOR) && item.id == command) {
            out = {m, handle, static_cast<int>(i)};
            return true;
        }
    }
    return false;
}

// A menu counts as containing itself. AppendMenuA asks this of the sub-menu about the target: if A
// holds B, appending A to B is refused.
bool Contains(HMENU menu, HMENU wanted, int depth) {
    if (menu == wanted) return true;
    Menu* m = FindMenu(menu);
    if (!m || depth > 64) return false;
    for (const MenuItem& item : m->items)
        if (item.sub && Contains(item.sub, wanted, depth + 1)) return true;
    return false;
}

// Looks through the items of all menus in the table, the target menu included, so the same
// sub-menu cannot be appended twice to one menu either.
bool IsOwnedByAnother(HMENU sub) {
    bool owned = false;
    Menus().ForEach([&](uint32_t, const Menu& m) {
        for (const MenuItem& item : m.items)
            if (item.sub == sub) owned = true;
    });
    return owned;
}

void DestroyTree(HMENU handle) {
    // Taken out of the table before its sub-menus go, so the handle is already dead while they are
    // destroyed, and a second visit would end at the null check.
    std::unique_ptr<Menu> m = Menus().Remove(handle);
    if (!m) return;
    for (MenuItem& item : m->items)
        if (item.sub) DestroyTree(item.sub);
}

}  // namespace

// The table keeps ownership: the pointer must not be used after the menu has been destroyed.
Menu* FindMenu(HMENU menu) {
    return Menus().Get(menu);
}

HMENU AddMenu(std::unique_ptr<Menu> menu) {
    return ToHandle<HMENU>(Menus().Add(std::move(menu)));
}

bool FindItem(HMENU menu, UINT item, UINT flags, ItemRef& out) {
    Menu* m = FindMenu(menu);
    if (!m) return false;
    // A position counts in this menu alone and does not reach into sub-menus. MF_BYCOMMAND is
    // zero, so the search by command is what happens without the flag.
    if (flags & MF_BYPOSITION) {
        if (item >= m->items.size()) return false;
        out = {m, menu, static_cast<int>(item)};
        return true;
    }
    return FindByCommand(menu, item, out, 0);
}

}  // namespace pl::user

using pl::user::FindItem;
using pl::user::FindMenu;
using pl::user::ItemRef;
using pl::user::Menu;
using pl::user::MenuItem;

extern "C" {

HMENU WINAPI CreatePopupMenu(void) {
    return ZcGuard<HMENU>(nullptr, [&]() -> HMENU { return pl::user::AddMenu(std::make_unique<Menu>()); });
}

BOOL WINAPI DestroyMenu(HMENU menu) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!FindMenu(menu)) return FALSE;
        pl::user::DestroyTree(menu);
        return TRUE;
    });
}

BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Menu* m = FindMenu(menu);
        if (!m) return FALSE;
        MenuItem item;
        item.flags = flags & (pl::user::kStateFlags | pl::user::kTypeFlags);
        if (flags & MF_POPUP) {
            // For MF_POPUP the id is the sub-menu's handle. A wider value is refused, because
            // cutting it to 32 bits could name some other menu.
            if (id > 0xFFFFFFFFu) return FALSE;
            HMENU sub = pl::ToHandle<HMENU>(static_cast<uint32_t>(id));
            // A sub-menu belongs to one item of one menu, and never to a menu inside itself.
            if (!FindMenu(sub) || pl::user::Contains(sub, menu, 0) || pl::user::IsOwnedByAnother(sub))
                return FALSE;
            item.sub = sub;
        } else if (!(flags & MF_SEPARATOR)) {
            item.id = static_cast<UINT>(id);
        }
        // For an owner-drawn item the pointer is the owner's own value: it is stored and not read
        // as a string.
        if (flags & MF_OWNERDRAW)
            item.data = reinterpret_cast<ULONG_PTR>(text);
        else if (text && !(flags & MF_SEPARATOR))
            item.text = text;
        // The item is added only after all checks, so a refused call leaves the menu unchanged.
        m->items.push_back(std::move(item));
        return TRUE;
    });
}

BOOL WINAPI DeleteMenu(HMENU menu, UINT item, UINT flags) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        ItemRef ref;
        if (!FindItem(menu, item, flags, ref)) return FALSE;
        // Copied out first, because erasing the item destroys the record that holds the handle.
        HMENU sub = ref.item()->sub;
        // The search by command may have found the item in a sub-menu, so `ref.menu` can differ
        // from the menu passed in.
        ref.menu->items.erase(ref.menu->items.begin() + ref.position);
        if (sub) pl::user::DestroyTree(sub);
        return TRUE;
    });
}

HMENU WINAPI GetSubMenu(HMENU menu, int position) {
    return ZcGuard<HMENU>(nullptr, [&]() -> HMENU {
        Menu* m = FindMenu(menu);
        if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return nullptr;
        return m->items[static_cast<size_t>(position)].sub;
    });
}

int WINAPI GetMenuItemCount(HMENU menu) {
    return ZcGuard<int>(-1, [&]() -> int {
        Menu* m = FindMenu(menu);
        return m ? static_cast<int>(m->items.size()) : -1;
    });
}

UINT WINAPI GetMenuItemID(HMENU menu, int position) {
    return ZcGuard<UINT>(0xFFFFFFFFu, [&]() -> UINT {
        Menu* m = FindMenu(menu);
        if (!m || position < 0 || static_cast<size_t>(position) >= m->items.size()) return 0xFFFFFFFFu;
        const MenuItem& item = m->items[static_cast<size_t>(position)];
        // An item that opens a sub-menu answers the same as a bad position; a separator answers 0.
        return item.sub ? 0xFFFFFFFFu : item.id;
    });
}

UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags) {
    return ZcGuard<UINT>(0xFFFFFFFFu, [&]() -> UINT {
        ItemRef ref;
        if (!FindItem(menu, item, flags, ref)) return 0xFFFFFFFFu;
        const MenuItem& it = *ref.item();
        UINT state = it.flags;
        // For a sub-menu the count of its items goes above the low byte: MF_POPUP with 3 items
        // gives 0x0310. The higher flags are masked off, or MF_OWNERDRAW would add to the count.
        if (const Menu* sub = FindMenu(it.sub))
            state = (state & 0xFFu) | (static_cast<UINT>(sub->items.size()) << 8);
        return state;
    });
}

int WINAPI GetMenuStringA(HMENU menu, UINT item, LPSTR buffer, int max, UINT flags) {
    return ZcGuard<int>(0, [&]() -> int {
        ItemRef ref;
        if (!FindItem(menu, item, flags, ref)) return 0;
        const MenuItem& it = *ref.item();
        // The conditional makes a temporary copy, which the reference keeps alive to the end of
        // the call. Owner-drawn items and separators answer with an empty text.
        const std::string& text = (it.flags & (MF_OWNERDRAW | MF_SEPARATOR)) ? std::string() : it.text;
        // Without a usable buffer the call tells the length in bytes, the closing zero not
        // included.
        if (!buffer || max <= 0) return static_cast<int>(text.size());
        // One byte is held back for the closing zero: with a `max` of 5 at most 4 bytes are
        // copied.
        const size_t n = ZcUtf8Prefix(text.data(), text.size(), static_cast<size_t>(max - 1));
        std::memcpy(buffer, text.data(), n);
        buffer[n] = 0;
        return static_cast<int>(n);
    });
}

BOOL WINAPI EnableMenuItem(HMENU menu, UINT item, UINT enable) {
    return ZcGuard<BOOL>(-1, [&]() -> BOOL {
        ItemRef ref;
        // `enable` carries both the way to search and the new state, so only the search bit is
        // passed on.
        if (!FindItem(menu, item, enable & MF_BYPOSITION, ref)) return -1;
        MenuItem& it = *ref.item();
        const UINT previous = it.flags & (MF_GRAYED | MF_DISABLED);
        // Both bits are replaced together. MF_ENABLED is zero, so passing it clears them.
        it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
        return static_cast<BOOL>(previous);
    });
}

DWORD WINAPI CheckMenuItem(HMENU menu, UINT item, UINT check) {
    return ZcGuard<DWORD>(0xFFFFFFFFu, [&]() -> DWORD {
        ItemRef ref;
        if (!FindItem(menu, item, check & MF_BYPOSITION, ref)) return 0xFFFFFFFFu;
        MenuItem& it = *ref.item();
        const UINT previous = it.flags & MF_CHECKED;
        // MF_UNCHECKED is zero, so its call simply clears the bit; the other flags stay.
        it.flags = (it.flags & ~MF_CHECKED) | (check & MF_CHECKED);
        return previous;
    });
}

}  // extern "C"
