/* Where windows show. Windows are headless by default: they draw into their own surfaces and the message
 * loop ends when nothing is left to do. A host that opens a display gets its top-level windows shown there
 * (child windows inside them), their mouse and key input as messages, and a message loop that waits for
 * input and timers on real time; nothing else changes for the engine. */
#ifndef ZCWIN_DISPLAY_H
#define ZCWIN_DISPLAY_H

#include "zcwin/windef.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Opens the X display named (null or "": the one the DISPLAY environment setting names) and shows the
 * visible top-level windows there from now on. Answers 0, 1104 when a display is open already, or 1111
 * when none can be opened (why goes to the debugger output); windows then stay headless. */
ZCWIN_API int WINAPI ZcOpenDisplay(LPCSTR name);
/* Takes every window off the display and closes it; windows go on headless. */
ZCWIN_API void WINAPI ZcCloseDisplay(void);

#ifdef __cplusplus
}
#endif

#endif
