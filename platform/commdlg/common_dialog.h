// What the common dialogs share: their last error, combo box texts, number fields and colour cells.
#pragma once

#include <string>

#include "zcwin/commdlg.h"
#include "zcwin/controls.h"

namespace pl::commdlg {

// CommDlgExtendedError's answer; each dialog clears it when it starts.
DWORD& LastError();

// A combo box item's text; empty for a missing item.
std::string ComboText(HWND dialog, int id, LRESULT index);
// A field's whole-number value, clamped to [low, high]; `low` when it holds no number.
int FieldValue(HWND dialog, int id, int low, int high);
// A colour cell: the colour with a frame, and a focus frame when it is chosen or has the focus.
void DrawColorCell(const DRAWITEMSTRUCT& item, COLORREF color, bool chosen);

}  // namespace pl::commdlg
