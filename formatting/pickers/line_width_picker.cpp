/*
 * Maps whole-point pen widths to picker rows and back. SetWidth selects the row for a width; a
 * list choice arrives in DefWindowProc, which turns the selected row into a width and marks it
 * chosen. The last row stands for widths that are not listed and opens the pen-width dialog when
 * picked.
 */
#include <cstdio>
#include <cstring>

#include "formatting/pickers/line_width_picker_p.h"
#include "formatting/pickers/pen_width_dlg_p.h"
#include "framework/objects/string.h"
#include "zcchart/zcchart.h"

namespace {

constexpr UINT kWidthStrip = 105;
constexpr int16_t kRows = 11;
// The index is the row, so the order must match the bitmap strip: 8 points is row 7, while 9 is
// absent and gets the custom row.
constexpr int32_t kListed[CLineWidthPicker::kCustomRow] = {0, 1, 2, 3, 4, 5, 6, 8, 10, 12};
constexpr int32_t kPointsText = 2004;

int RowOf(int32_t points) {
    for (int row = 0; row < CLineWidthPicker::kCustomRow; ++row)
        if (kListed[row] == points) return row;
    return CLineWidthPicker::kCustomRow;
}

}  // namespace

CLineWidthPicker::CLineWidthPicker(CWnd* parent)
    : CBitmapPicker(kWidthStrip, kRows, kRows), parentWnd(parent) {}

void CLineWidthPicker::SetWidth(int32_t points) {
    width = points;
    chosen = 0;
    SetCurSel(RowOf(points));
}

COLORREF CLineWidthPicker::GetForeColor() {
    COLORREF ref = 0;
    ZkChGetColorRef(&lineColor, &ref);
    return ref;
}

void CLineWidthPicker::DrawBitmapItem(HDC dc, const RECT& cell, int index, BOOL selected) {
    // The selection field shows a width that is not listed as text.
    if (index != kCustomRow || cell.top >= rowHeight) {
        CBitmapPicker::DrawBitmapItem(dc, cell, index, selected);
        return;
    }
    ZcString format;
    if (format.LoadString(kPointsText, 64) != 0) return;
    char text[64] = {};
    std::snprintf(text, sizeof text, format.CStr(), static_cast<int>(width));
    const int oldMode = SetBkMode(dc, OPAQUE);
    const COLORREF oldText = SetTextColor(dc, GetForeColor());
    const COLORREF oldBack = SetBkColor(dc, GetBackColor(selected));
    TextOutA(dc, cell.left, cell.top, text, static_cast<int>(std::strlen(text)));
    SetBkColor(dc, oldBack);
    SetTextColor(dc, oldText);
    SetBkMode(dc, oldMode);
}

LRESULT CLineWidthPicker::DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) {
    const LRESULT answer = CBitmapPicker::DefWindowProc(message, wparam, lparam);
    // The base class has already handled the message, which may have ended the window; hence the
    // m_hWnd test.
    if (message != WM_COMMAND || HIWORD(wparam) != LBN_SELCHANGE || !m_hWnd) return answer;
    const int row = GetCurSel();
    if (row >= 0 && row < kCustomRow) {
        width = kListed[row];
        chosen = 1;
    } else if (row == kCustomRow) {
        // Goes back to the row of the current width before asking, so a cancelled dialog leaves
        // width 0 on row 0. SetWidth clears `chosen`, so an earlier pick is put back.
        const int32_t wasChosen = chosen;
        SetWidth(width);
        chosen = wasChosen;
        // The list is not left dropped under the dialog.
        ShowDropDown(FALSE);
        ZcChPenWidthDlg dialog(width, parentWnd);
        if (dialog.DoModal() == IDOK && m_hWnd) {
            SetWidth(dialog.width);
            // Must follow SetWidth, which clears it.
            chosen = 1;
        }
    }
    return answer;
}
