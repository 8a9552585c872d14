// Keysyms to virtual-key codes and layer cursors to X cursor-font glyphs.
#include <X11/cursorfont.h>

#include <iterator>

#include "platform/display/x11_keys_p.h"

namespace pl::display {
namespace {

struct KeyPair {
    uint32_t keysym;
    int vk;
};
constexpr KeyPair kKeys[] = {
    {0xFF08, VK_BACK},   {0xFF09, VK_TAB},   {0xFF0D, VK_RETURN},  {0xFF8D, VK_RETURN},  {0xFF1B, VK_ESCAPE},
    {0xFFE1, VK_SHIFT},  {0xFFE2, VK_SHIFT}, {0xFFE3, VK_CONTROL}, {0xFFE4, VK_CONTROL}, {0xFFE9, VK_MENU},
    {0xFFEA, VK_MENU},   {0xFF55, VK_PRIOR}, {0xFF56, VK_NEXT},    {0xFF57, VK_END},     {0xFF50, VK_HOME},
    {0xFF51, VK_LEFT},   {0xFF52, VK_UP},    {0xFF53, VK_RIGHT},   {0xFF54, VK_DOWN},    {0xFF63, VK_INSERT},
    {0xFFFF, VK_DELETE}, {0xFF6A, VK_HELP},
};

struct CursorPair {
    WORD id;
    uint16_t glyph;
};
constexpr CursorPair kStandard[] = {
    {32512, XC_left_ptr},
    {32513, XC_xterm},
    {32514, XC_watch},
    {32515, XC_crosshair},
    {32516, XC_sb_up_arrow},
    {32640, XC_fleur},
    {32642, XC_bottom_right_corner},
    {32643, XC_bottom_left_corner},
    {32644, XC_sb_h_double_arrow},
    {32645, XC_sb_v_double_arrow},
    {32646, XC_fleur},
    {32648, XC_X_cursor},
};

}  // namespace

int VirtualKeyOf(uint32_t keysym) {
    if (keysym >= 'a' && keysym <= 'z') return static_cast<int>(keysym - 'a' + 'A');
    if ((keysym >= 'A' && keysym <= 'Z') || (keysym >= '0' && keysym <= '9') || keysym == ' ')
        return static_cast<int>(keysym);
    if (keysym >= 0xFFBE && keysym <= 0xFFC9) return VK_F1 + static_cast<int>(keysym - 0xFFBE);  // F1-F12
    for (const KeyPair& k : kKeys)
        if (k.keysym == keysym) return k.vk;
    return 0;
}

uint16_t CursorGlyphOf(bool standard, WORD id) {
    // The engine's one cursor of its own turns a plot.
    if (!standard) return XC_exchange;
    for (const CursorPair& c : kStandard)
        if (c.id == id) return c.glyph;
    return XC_left_ptr;
}

}  // namespace pl::display
