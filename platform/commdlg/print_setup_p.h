// The print setup dialog behind PrintDlgA's PD_PRINTSETUP.
#pragma once

#include "zcwin/print.h"

namespace pl::commdlg {

// Runs the dialog over the record's device mode and names (the default printer's when it has none,
// allocated into the record); on OK the chosen paper and orientation are in the device mode.
BOOL RunPrintSetup(LPPRINTDLGA pd);

}  // namespace pl::commdlg
