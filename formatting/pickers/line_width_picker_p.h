// CLineWidthPicker: the pen widths of bitmap 105 (hairline, 1-6, 8, 10 and 12 points) and "Custom...",
// which asks for any width in the pen-width dialog; a width that is not listed shows as "%d points" on
// the last row.
#pragma once

#include <cstdint>

#include "formatting/pickers/bitmap_picker_p.h"

class CLineWidthPicker : public CBitmapPicker {
  public:
    static constexpr int kCustomRow = 10;

    explicit CLineWidthPicker(CWnd* parent);

    // Stores the width and selects its row: 0-6 rows 0-6, 8 row 7, 10 row 8, 12 row 9, any other the
    // custom row. The width counts as not chosen until the user picks one.
    void SetWidth(int32_t points);
    int32_t GetWidth() const { return width; }

    COLORREF GetForeColor() override;
    void DrawBitmapItem(HDC dc, const RECT& cell, int index, BOOL selected) override;
    // A choice from the list (after the combo box has told the parent) sets its width; the custom row
    // asks for one.
    LRESULT DefWindowProc(UINT message, WPARAM wparam, LPARAM lparam) override;

    ZcChColor lineColor{};
    int32_t width = 0;  // whole points; 0 the hairline
    // Set once the user picks a row or a custom width, so an untouched pen keeps its fraction of a point.
    int32_t chosen = 0;
    CWnd* parentWnd;
};
