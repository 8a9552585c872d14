// Key and cursor names of the X protocol in the layer's terms.
#pragma once

#include <cstdint>
#include <string>

#include "zcwin/user.h"

namespace pl::display {

// The virtual-key code of an unshifted keysym: VK_PACKET for another key that types a character, 0 for a
// key the layer has no code for.
int VirtualKeyOf(uint32_t keysym);
// The keysym a key shows under the modifiers of an X key event (`state`), from its keysyms (`columns`):
// the shifted one under Shift, or under Caps Lock for a letter, else the unshifted one.
uint32_t KeysymFor(const uint32_t* columns, int count, uint16_t state);
// The UTF-8 text a keysym types; empty for one that types no printable character.
std::string TextOf(uint32_t keysym);
// The glyph of the X cursor font that shows a layer cursor (a standard IDC_ id or an engine resource id).
uint16_t CursorGlyphOf(bool standard, WORD id);

}  // namespace pl::display
