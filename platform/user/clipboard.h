// The clipboard's link to the metafile area: a CF_METAFILEPICT block that the clipboard frees takes its
// metafile with it, through the function the metafile area installs here.
#pragma once

#include "zcwin/windef.h"

namespace pl::user {

using MetafileDeleter = BOOL (*)(HMETAFILE);
void SetClipboardMetafileDeleter(MetafileDeleter deleter);

// Empties and closes the clipboard (tests, and the layer's own shut-down).
void ResetClipboard();

}  // namespace pl::user
