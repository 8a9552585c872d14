// What the dialog manager keeps for each dialog window.
#pragma once

#include <vector>

#include "zcwin/dialog.h"
#include "zcwin/kernel.h"

namespace pl::user {

struct DialogState {
    UINT templateId = 0;
    DLGPROC proc = nullptr;
    LPARAM initParam = 0;
    HFONT font = nullptr;  // the dialog's own, deleted with it
    SIZE baseUnits{4, 8};  // pixels per 4 horizontal and per 8 vertical dialog units
    int defaultId = 0;
    HWND savedFocus = nullptr;  // the control that had the focus when the dialog was deactivated
    bool modal = false;
    bool ended = false;
    INT_PTR result = 0;
};

// Dialog units to pixels by a dialog's base units.
inline RECT DialogUnitsToPixels(SIZE base, RECT r) {
    return RECT{MulDiv(r.left, base.cx, 4), MulDiv(r.top, base.cy, 8), MulDiv(r.right, base.cx, 4),
                MulDiv(r.bottom, base.cy, 8)};
}

// The group `control` belongs to among `parent`'s children: from the nearest control at or before it
// with WS_GROUP to the one before the next WS_GROUP; empty when it is no child of `parent`.
std::vector<HWND> GroupOf(HWND parent, HWND control);

struct DialogTemplate;
// Makes a modal dialog from `t`, runs it until it ends and destroys it: its result, or -1 when it could
// not be made (a null template included).
INT_PTR RunDialogBox(HINSTANCE instance, const DialogTemplate* t, HWND parent, DLGPROC proc,
                     LPARAM init_param);

// Null for a window that is no dialog.
DialogState* FindDialog(HWND hwnd);

}  // namespace pl::user
