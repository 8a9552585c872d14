// Key and cursor names of the X protocol in the layer's terms.
#pragma once

#include <cstdint>

#include "zcwin/user.h"

namespace pl::display {

// The virtual-key code of an unshifted keysym; 0 for a key the layer has no code for.
int VirtualKeyOf(uint32_t keysym);
// The glyph of the X cursor font that shows a layer cursor (a standard IDC_ id or an engine resource id).
uint16_t CursorGlyphOf(bool standard, WORD id);

}  // namespace pl::display
