// The colours a control paints with. The WM_CTLCOLOR* message of its kind goes to its parent with the
// control's DC and window; the parent sets the text colour in the DC and answers the background brush.
// The default procedures answer the system colours for the kind.
#pragma once

#include "zcwin/controls.h"
#include "zcwin/user.h"

namespace pl::user {

// The message a control of that class and style sends; 0 for a window that is no control.
UINT ControlColorMessage(HWND control);
// Asks the control's parent; answers its brush, or the system one (with the system text colour in the
// DC) when the parent gives none.
HBRUSH AskControlColors(HWND control, HDC dc);
// Asks that message of the control's parent (of the combo box's parent for its dropped list).
HBRUSH AskColors(HWND control, UINT message, HDC dc);
// The system text colour into the DC and the system brush for a WM_CTLCOLOR* message; null for any
// other message.
HBRUSH DefaultControlColors(UINT message, HDC dc);

}  // namespace pl::user
