// LoadMenuA: the engine's menus, compiled in from resources/menus.inc.
#include <memory>
#include <vector>

#include "platform/kernel/resources.h"
#include "platform/user/menu.h"
#include "support/boundary.h"

namespace {

// Turns a flat table of steps, compiled in, into menus: LoadMenuA finds the Menu step with the
// asked id and Build replays the steps from there, keeping a stack of the menus still open. Each
// End closes the innermost one, and the End of the menu itself yields the result. Each successful
// load builds a new menu.
enum class Step { Menu, Popup, Item, Separator, End };

struct MenuStep {
    Step step;
    UINT id;  // the menu's id for Menu, the command for Item
    const char* text;
};

// The macros turn each entry of the included list into one step, so the list's order is the order
// of building.
constexpr MenuStep kSteps[] = {
#define ZC_MENU(id) {Step::Menu, id, nullptr},
#define ZC_POPUP(text) {Step::Popup, 0, text},
#define ZC_ITEM(text, command) {Step::Item, command, text},
#define ZC_SEPARATOR() {Step::Separator, 0, nullptr},
#define ZC_END() {Step::End, 0, nullptr},
#include "resources/menus.inc"
#undef ZC_MENU
#undef ZC_POPUP
#undef ZC_ITEM
#undef ZC_SEPARATOR
#undef ZC_END
};

// Builds the menu whose steps start at `first`; null when a call fails (what was made is destroyed).
HMENU Build(size_t first) {
    std::vector<HMENU> open;  // the innermost last; open[0] is the menu itself
    for (size_t i = first; i < std::size(kSteps); ++i) {
        const MenuStep& s = kSteps[i];
        bool ok = true;
        switch (s.step) {
            case Step::Menu:
            case Step::Popup: {
                HMENU m = CreatePopupMenu();
                ok = m != nullptr;
                if (ok && !open.empty()) {
                    // Once appended, a popup is destroyed along with its parent; until then it has
                    // to be destroyed here by itself.
                    ok = AppendMenuA(open.back(), MF_POPUP, reinterpret_cast<UINT_PTR>(m), s.text);
                    if (!ok) DestroyMenu(m);
                }
                if (ok) open.push_back(m);
                break;
            }
            case Step::Item:
                ok = !open.empty() && AppendMenuA(open.back(), MF_STRING, s.id, s.text);
                break;
            case Step::Separator:
                ok = !open.empty() && AppendMenuA(open.back(), MF_SEPARATOR, 0, nullptr);
                break;
            case Step::End:
                // For Menu, Popup, Item, End, End the depth goes 1, 2, 2, 1, and the last End
                // returns the menu.
                if (open.size() == 1) return open.front();
                if (!open.empty()) open.pop_back();
                break;
        }
        if (!ok) {
            if (!open.empty()) DestroyMenu(open.front());
            return nullptr;
        }
    }
    // Reached when the table runs out before the menu's own End.
    if (!open.empty()) DestroyMenu(open.front());
    return nullptr;
}

}  // namespace

extern "C" HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name) {
    return ZcGuard<HMENU>(nullptr, [&]() -> HMENU {
        // Names must be integer ids; a string name gives null.
        if (instance != pl::EngineModule() || !IS_INTRESOURCE(name)) return nullptr;
        const UINT id = static_cast<UINT>(reinterpret_cast<uintptr_t>(name));
        for (size_t i = 0; i < std::size(kSteps); ++i)
            if (kSteps[i].step == Step::Menu && kSteps[i].id == id) return Build(i);
        return nullptr;
    });
}
