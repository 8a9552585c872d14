// The compiled-in dialog templates and the ones tests add.
#include "platform/user/dialog_template.h"

#include <map>

#include "platform/kernel/resources.h"
#include "platform/user/dialog_testhooks.h"
#include "zcwin/commdlg.h"
#include "zcwin/controls.h"

namespace pl::user {
namespace {

// Expands resources/dialogs.inc through three macros. Order in that list matters: a control goes
// to the dialog opened last, and an entry goes to the control added last.
std::map<UINT, DialogTemplate> BuiltIn() {
    std::map<UINT, DialogTemplate> t;
    DialogTemplate* open = nullptr;
// Sizes become edges here, so x 10 with cx 50 is stored as left 10, right 60. Pointing into the
// map is sound because a std::map never moves its elements.
#define ZC_DIALOG(id, style, caption, x, y, cx, cy, face, points) \
    open = &t[id];                                                \
    *open = DialogTemplate{id, style, caption, RECT{x, y, x + (cx), y + (cy)}, face, points, {}};
#define ZC_CONTROL(id, cls, style, text, x, y, cx, cy) \
    open->items.push_back(DialogItem{id, cls, style, text, RECT{x, y, x + (cx), y + (cy)}, {}});
#define ZC_ITEM(text) open->items.back().entries.push_back(text);
#include "resources/dialogs.inc"
#undef ZC_ITEM
#undef ZC_CONTROL
#undef ZC_DIALOG
    (void)open;
    return t;
}

std::map<UINT, DialogTemplate>& Templates() {
    static std::map<UINT, DialogTemplate> templates = BuiltIn();
    return templates;
}

}  // namespace

// Only numeric ids are looked up; a string name answers null. The pointer stays good across later
// additions, but adding the same id again overwrites what it points to.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, LPCSTR name) {
    if (module != pl::EngineModule() || !name || !IS_INTRESOURCE(name)) return nullptr;
    const auto& t = Templates();
    const auto it = t.find(static_cast<UINT>(reinterpret_cast<uintptr_t>(name)));
    return it != t.end() ? &it->second : nullptr;
}

}  // namespace pl::user

namespace pl::testing {
void AddDialogTemplate(const pl::user::DialogTemplate& dialog) {
    pl::user::Templates()[dialog.id] = dialog;
}
}  // namespace pl::testing
