#include "platform/commdlg/common_dialog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "zcwin/gdi.h"

namespace pl::commdlg {

DWORD& LastError() {
    static DWORD error = 0;
    return error;
}

std::string ComboText(HWND dialog, int id, LRESULT index) {
    if (index < 0) return {};
    const LRESULT n = SendDlgItemMessageA(dialog, id, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (n < 0) return {};
    std::string text(static_cast<size_t>(n) + 1, '\0');
    SendDlgItemMessageA(dialog, id, CB_GETLBTEXT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

int FieldValue(HWND dialog, int id, int low, int high) {
    char text[32] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text) return low;
    return static_cast<int>(std::clamp<long>(v, low, high));
}

namespace {
void Shrink(RECT& r, int by) {
    r.left += by;
    r.top += by;
    r.right -= by;
    r.bottom -= by;
}
}  // namespace

void DrawColorCell(const DRAWITEMSTRUCT& item, COLORREF color, bool chosen) {
    RECT r = item.rcItem;
    FillRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
    Shrink(r, 2);
    HBRUSH frame = CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT));
    FillRect(item.hDC, &r, frame);
    DeleteObject(frame);
    Shrink(r, 1);
    HBRUSH fill = CreateSolidBrush(color & 0xFFFFFFu);
    FillRect(item.hDC, &r, fill);
    DeleteObject(fill);
    if (chosen || (item.itemState & ODS_FOCUS)) {
        RECT f = item.rcItem;
        DrawFocusRect(item.hDC, &f);
    }
}

}  // namespace pl::commdlg
