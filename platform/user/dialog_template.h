// Dialog templates: the engine's dialogs as data, compiled in from resources/dialogs.inc.
#pragma once

#include <string>
#include <vector>

#include "zcwin/dialog.h"

namespace pl::user {

// Positions and sizes are in dialog units. Controls are made in this order, which is their tab order.
struct DialogItem {
    int id = 0;
    std::string windowClass;
    DWORD style = 0;  // WS_CHILD is implied
    std::string text;
    RECT box{};                        // left, top, right, bottom
    std::vector<std::string> entries;  // list and combo box items, added in order
};

struct DialogTemplate {
    UINT id = 0;
    DWORD style = 0;
    std::string caption;
    RECT box{};
    std::string fontFace;
    int pointSize = 8;
    std::vector<DialogItem> items;
};

// The engine module's template `name` (a MAKEINTRESOURCE id); null for another module or an unknown id.
const DialogTemplate* FindDialogTemplate(HINSTANCE module, LPCSTR name);

}  // namespace pl::user
