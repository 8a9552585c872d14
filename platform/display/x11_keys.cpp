// Keysyms to virtual-key codes and layer cursors to X cursor-font glyphs.
#include <X11/cursorfont.h>
#include <xcb/xproto.h>

#include <iterator>

#include "platform/display/x11_keys_p.h"

namespace pl::display {
namespace {

// Several keysyms may share one virtual key: left and right Shift, or Return and the keypad's
// Enter.
struct KeyPair {
    uint32_t keysym;
    int vk;
};
constexpr KeyPair kKeys[] = {
    {0xFF08, VK_BACK},
    {0xFF09, VK_TAB},
    {0xFF0D, VK_RETURN},
    {0xFF8D, VK_RETURN},
    {0xFF1B, VK_ESCAPE},
    {0xFFE1, VK_SHIFT},
    {0xFFE2, VK_SHIFT},
    {0xFFE3, VK_CONTROL},
    {0xFFE4, VK_CONTROL},
    {0xFFE9, VK_MENU},
    {0xFFEA, VK_MENU},
    {0xFF55, VK_PRIOR},
    {0xFF56, VK_NEXT},
    {0xFF57, VK_END},
    {0xFF50, VK_HOME},
    {0xFF51, VK_LEFT},
    {0xFF52, VK_UP},
    {0xFF53, VK_RIGHT},
    {0xFF54, VK_DOWN},
    {0xFF63, VK_INSERT},
    {0xFFFF, VK_DELETE},
    {0xFF6A, VK_HELP},
    // Punctuation, by the unshifted keysym of its key.
    {';', VK_OEM_1},
    {'=', VK_OEM_PLUS},
    {',', VK_OEM_COMMA},
    {'-', VK_OEM_MINUS},
    {'.', VK_OEM_PERIOD},
    {'/', VK_OEM_2},
    {'`', VK_OEM_3},
    {'[', VK_OEM_4},
    {'\\', VK_OEM_5},
    {']', VK_OEM_6},
    {'\'', VK_OEM_7},
};

// The keypad's keysyms that type a character, from KP_Multiply (0xFFAA) to KP_9 (0xFFB9).
constexpr char kKeypad[] = "*+,-./0123456789";

// Writes one to four bytes depending on the size of the code point: 0xE9 gives 0xC3 0xA9.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// The upper-case keysym of a Latin-1 letter; the keysym itself for anything else.
uint32_t UpperOf(uint32_t keysym) {
    if (keysym >= 'a' && keysym <= 'z') return keysym - 0x20;
    // Skips 0xF7, the division sign, whose counterpart 0xD7 is no letter, and 0xFF, whose capital
    // lies outside Latin-1.
    if (keysym >= 0xE0 && keysym <= 0xFE && keysym != 0xF7) return keysym - 0x20;
    return keysym;
}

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

// Letters, digits and function keys are computed, the rest looked up. Returns 0 for a key with
// neither a code nor text.
int VirtualKeyOf(uint32_t keysym) {
    if (keysym >= 'a' && keysym <= 'z') return static_cast<int>(keysym - 'a' + 'A');
    if ((keysym >= 'A' && keysym <= 'Z') || (keysym >= '0' && keysym <= '9') || keysym == ' ')
        return static_cast<int>(keysym);
    // 0xFFC0, for example, is VK_F1 + 2, which is F3.
    if (keysym >= 0xFFBE && keysym <= 0xFFC9) return VK_F1 + static_cast<int>(keysym - 0xFFBE);  // F1-F12
    for (const KeyPair& k : kKeys)
        if (k.keysym == keysym) return k.vk;
    // The table goes first, so ';' gets its own code. VK_PACKET is left for keysyms that merely
    // type text, such as 0xE9 or the keypad digits.
    return TextOf(keysym).empty() ? 0 : VK_PACKET;
}

// Picks the shifted or plain keysym of a key from its first two columns; with no columns the
// result is 0.
uint32_t KeysymFor(const uint32_t* columns, int count, uint16_t state) {
    const uint32_t lower = count > 0 ? columns[0] : 0;
    uint32_t upper = count > 1 ? columns[1] : 0;
    // A key with one keysym shows its capital in the shifted column.
    if (!upper) upper = UpperOf(lower);
    // Caps Lock must affect letters alone: 'a' and 'A' pass this test, '1' and '!' do not.
    const bool letter = upper != lower && UpperOf(lower) == upper;
    const bool shift = (state & XCB_MOD_MASK_SHIFT) != 0;
    const bool lock = (state & XCB_MOD_MASK_LOCK) != 0 && letter;
    // Shift and Caps Lock cancel each other out on a letter, so both together give the lower case.
    return shift != lock ? upper : lower;
}

// Gives UTF-8, empty for keys that type nothing. Unicode keysyms are the code point plus
// 0x1000000, so 0x10020AC yields U+20AC. Keypad keysyms index kKeypad: 0xFFB5 is entry 11, '5'.
std::string TextOf(uint32_t keysym) {
    std::string out;
    if ((keysym >= 0x20 && keysym <= 0x7E) || (keysym >= 0xA0 && keysym <= 0xFF))
        AppendUtf8(out, keysym);
    else if (keysym >= 0x1000000 + 0xA0 && keysym <= 0x110FFFF)  // a Unicode keysym
        AppendUtf8(out, keysym - 0x1000000);
    else if (keysym >= 0xFFAA && keysym <= 0xFFB9)
        out += kKeypad[keysym - 0xFFAA];
    else if (keysym == 0xFFBD)  // KP_Equal
        out += '=';
    return out;
}

// A standard id missing from the table falls back to the ordinary arrow, so there is always a
// glyph to use.
uint16_t CursorGlyphOf(bool standard, WORD id) {
    // The engine's one cursor of its own turns a plot.
    if (!standard) return XC_exchange;
    for (const CursorPair& c : kStandard)
        if (c.id == id) return c.glyph;
    return XC_left_ptr;
}

}  // namespace pl::display
