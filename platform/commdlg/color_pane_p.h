// The colour dialog's picking surfaces (the basic colours, the spectrum, the luminosity bar): a control
// that its dialog draws through WM_DRAWITEM (ODT_STATIC, ODS_FOCUS while it has the focus) and that
// reports what the user does in it. A press, and each move while the button is held, send kPanePick
// (wparam: the control's id, lparam: the client point as MAKELPARAM); an arrow key sends kPaneStep
// (wparam: the id, lparam: the virtual key).
#pragma once

#include "zcwin/user.h"

namespace pl::commdlg {

constexpr char kColorPaneClass[] = "ZcColorPane";
constexpr UINT kPanePick = WM_USER + 0x7F1;
constexpr UINT kPaneStep = WM_USER + 0x7F2;

// Registers the class when it is not registered yet.
void RegisterColorPane();

}  // namespace pl::commdlg
