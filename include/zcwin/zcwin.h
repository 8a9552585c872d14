/* The public part of the platform layer: what a host needs beside the engine's own header. */
#ifndef ZCWIN_ZCWIN_H
#define ZCWIN_ZCWIN_H

#include "zcwin/commdlg.h"
#include "zcwin/controls.h"
#include "zcwin/dialog.h"
#include "zcwin/dib.h"
#include "zcwin/display.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"
#include "zcwin/menu.h"
#include "zcwin/metafile.h"
#include "zcwin/print.h"
#include "zcwin/user.h"
#include "zcwin/windef.h"

#endif
