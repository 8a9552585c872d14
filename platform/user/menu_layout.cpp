// Menu measuring, placing and the drawing of the layer's own items.
#include <algorithm>
#include <cctype>
#include <string>

#include "platform/user/control_base_p.h"
#include "platform/user/menu_layout_p.h"
#include "zcwin/controls.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"

namespace pl::user {
namespace {

// Measures menus, finds their place on the screen and draws the items that are not owner-drawn.
// LayOutMenu measures the items, asking the owner about owner-drawn ones, and then stacks them in
// columns to give rectangles and a total size. PlaceMenu and PlaceSubMenu turn that size into a
// screen rectangle, and DrawTextItem draws one item in its rectangle. Measuring and drawing share
// the text margins and SplitAtTab, so a change to one has to suit the other.
constexpr int kMinTextHeight = 19;
constexpr int kSeparatorHeight = 9;
constexpr int kTextLeft = kMenuCheckWidth + 6;   // the check-mark column, then the text
constexpr int kTextRight = kMenuCheckWidth + 4;  // room for a sub-menu's arrow
constexpr int kAcceleratorGap = 12;
constexpr LONG kMaxExtent = 1 << 24;  // sums of measured sizes stay far from overflowing

// The label and the accelerator text after its tab.
std::pair<std::string, std::string> SplitAtTab(const std::string& text) {
    // Only the first tab divides: "Open\tCtrl+O" gives "Open" and "Ctrl+O", and a later tab stays
    // in the accelerator.
    const size_t tab = text.find('\t');
    if (tab == std::string::npos) return {text, std::string()};
    return {text.substr(0, tab), text.substr(tab + 1)};
}

int TextWidth(HDC dc, const std::string& text) {
    if (text.empty()) return 0;
    RECT r{0, 0, 0, 0};
    // DT_CALCRECT only measures. Prefixes are handled as when the label is drawn, so the ampersand
    // of a mnemonic adds no width.
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_SINGLELINE | DT_CALCRECT);
    return r.right - r.left;
}

SIZE MeasureText(HDC dc, const MenuItem& item) {
    // A separator asks for no width, since it is stretched to its column.
    if (item.flags & MF_SEPARATOR) return SIZE{0, kSeparatorHeight};
    const auto [label, accelerator] = SplitAtTab(item.text);
    TEXTMETRICA tm{};
    // Six pixels of room are added to the font's height: 14 gives 20, while 12 gives 18 and is
    // raised to 19 below.
    const int height = GetTextMetricsA(dc, &tm) ? static_cast<int>(tm.tmHeight) + 6 : kMinTextHeight;
    int width = kTextLeft + TextWidth(dc, label) + kTextRight;
    // The gap keeps the label and the accelerator apart, as they are drawn from opposite ends of
    // one rectangle.
    if (!accelerator.empty()) width += kAcceleratorGap + TextWidth(dc, accelerator);
    return SIZE{width, std::max(height, kMinTextHeight)};
}

// One-pixel pieces in a system colour: the check mark and the arrow need no pens.
void Dot(HDC dc, int x, int y, int w, int h, int color) {
    const RECT r{x, y, x + w, y + h};
    FillRect(dc, &r, GetSysColorBrush(color));
}

void DrawCheck(HDC dc, const RECT& r, int color) {
    // The mark is 7 pixels high, offsets of up to 4 plus strokes of 3, hence the 7 in the
    // centring.
    const int x = r.left + 4, y = r.top + (r.bottom - r.top - 7) / 2;
    // How far each column sits below the top: down for three columns, then up for four, which
    // makes a tick.
    static const int kRise[7] = {2, 3, 4, 3, 2, 1, 0};
    for (int i = 0; i < 7; ++i) Dot(dc, x + i, y + kRise[i], 1, 3, color);
}

void DrawArrow(HDC dc, const RECT& r, int color) {
    const int x = r.right - kTextRight + 6, mid = (r.top + r.bottom) / 2;
    // Columns of 7, 5, 3 and 1 pixels around the middle form a triangle that points right.
    for (int i = 0; i < 4; ++i) Dot(dc, x + i, mid - 3 + i, 1, 7 - 2 * i, color);
}

// When `high` is less than `low`, `low` wins; std::clamp would not allow that case.
LONG Clamp(LONG v, LONG low, LONG high) {
    return std::max(low, std::min(v, high));
}

}  // namespace

// The caller owns the font and has to delete it.
HFONT CreateMenuFont() {
    LOGFONTA lf{};
    // A negative height asks for the height of the characters: 8 * 96 / 72 is 10.7, rounded to 11.
    lf.lfHeight = -11;  // 8 points on the layer's 96-dpi windows
    lf.lfWeight = FW_NORMAL;
    lstrcpynA(lf.lfFaceName, "Liberation Sans", LF_FACESIZE);
    return CreateFontIndirectA(&lf);
}

// The rectangles are in item order and relative to the menu's own corner; the result is the size
// of all columns together. A missing menu gives no rectangles and a size of zero.
SIZE LayOutMenu(HWND owner, HMENU handle, HDC dc, std::vector<RECT>& rects) {
    const Menu* m = FindMenu(handle);
    std::vector<SIZE> sizes;
    for (size_t i = 0; m && i < m->items.size(); ++i) {
        // A copy, since the owner's WM_MEASUREITEM handler may change or destroy the menu while
        // the item is in use.
        const MenuItem item = m->items[i];
        SIZE s = MeasureText(dc, item);
        if (item.flags & MF_OWNERDRAW) {
            MEASUREITEMSTRUCT mi{ODT_MENU, 0, item.id, 0, 0, item.data};
            SendMessageA(owner, WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&mi));
            // Capped so that huge answers, which are unsigned, stay positive as LONG. The
            // check-mark column is added to the owner's width.
            s = {static_cast<LONG>(std::min(mi.itemWidth, 0x7FFFu)) + kMenuCheckWidth,
                 static_cast<LONG>(std::min(mi.itemHeight, 0x7FFFu))};
        }
        sizes.push_back(s);
        m = FindMenu(handle);  // the owner may have destroyed it
    }
    // Sizes of a menu that is gone are dropped, which also keeps the loop below from reading
    // through the null pointer.
    if (!m) sizes.clear();
    rects.assign(sizes.size(), RECT{});
    LONG x = 0, y = 0, columnWidth = 0, height = 0;
    size_t columnStart = 0;
    // The right edges can be set only here, once the column's widest item is known. It then moves
    // `x` to where the next column starts.
    auto closeColumn = [&](size_t end) {
        x = std::min(x + columnWidth, kMaxExtent);
        for (size_t k = columnStart; k < end; ++k) rects[k].right = x;
        columnWidth = 0;
        y = 0;
        columnStart = end;
    };
    for (size_t i = 0; i < sizes.size(); ++i) {
        const UINT flags = m->items[i].flags;
        // A break on the first item is ignored, as it would leave an empty column.
        if (i > 0 && (flags & (MF_MENUBREAK | MF_MENUBARBREAK))) {
            closeColumn(i);
            if (flags & MF_MENUBARBREAK) x = std::min(x + kMenuBarGap, kMaxExtent);
        }
        y = std::min(y + sizes[i].cy, kMaxExtent);
        // The right edge is provisional until closeColumn. Items 19, 9 and 19 high get tops of 0,
        // 19 and 28, and the column is 47 high.
        rects[i] = RECT{x, y - sizes[i].cy, x, y};
        columnWidth = std::max(columnWidth, sizes[i].cx);
        height = std::max(height, y);
    }
    // The last column has no break after it; without this call its rectangles would have no width.
    closeColumn(sizes.size());
    return SIZE{x, height};
}

// Aligns the menu to the point, flips it to the other side of the point if it leaves the screen
// and there is room, and at last pushes it inside.
RECT PlaceMenu(POINT at, SIZE size, UINT flags) {
    LONG left = at.x, top = at.y;
    if (flags & TPM_RIGHTALIGN)
        left -= size.cx;
    else if (flags & TPM_CENTERALIGN)
        left -= size.cx / 2;
    if (flags & TPM_BOTTOMALIGN)
        top -= size.cy;
    else if (flags & TPM_VCENTERALIGN)
        top -= size.cy / 2;
    const LONG screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 800 wide, a menu of 200 at x 700 would end at 900, so it opens leftwards from
    // 500.
    if (left + size.cx > screenW && at.x - size.cx >= 0) left = at.x - size.cx;
    // The opposite case: a right-aligned or centred menu that runs off the left edge opens
    // rightwards from the point.
    if (left < 0 && at.x + size.cx <= screenW) left = at.x;
    if (top + size.cy > screenH && at.y - size.cy >= 0) top = at.y - size.cy;
    if (top < 0 && at.y + size.cy <= screenH) top = at.y;
    // For a menu larger than the screen the upper bound is 0, so its left and top edges stay
    // visible.
    left = Clamp(left, 0, std::max<LONG>(0, screenW - size.cx));
    top = Clamp(top, 0, std::max<LONG>(0, screenH - size.cy));
    return RECT{left, top, left + size.cx, top + size.cy};
}

RECT PlaceSubMenu(const RECT& parent, const RECT& item, SIZE size) {
    const LONG screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
    // Overlaps the parent menu by two pixels; the flip to the left side below keeps the same
    // overlap.
    LONG left = parent.right - 2;
    if (left + size.cx > screenW && parent.left + 2 - size.cx >= 0) left = parent.left + 2 - size.cx;
    LONG top = item.top - 1;
    // Too low to open downwards, it is lined up with the item's bottom edge and grows upwards.
    if (top + size.cy > screenH) top = item.bottom + 1 - size.cy;
    left = Clamp(left, 0, std::max<LONG>(0, screenW - size.cx));
    top = Clamp(top, 0, std::max<LONG>(0, screenH - size.cy));
    return RECT{left, top, left + size.cx, top + size.cy};
}

void DrawTextItem(HDC dc, const MenuItem& item, const RECT& r, bool highlighted) {
    if (item.flags & MF_SEPARATOR) {
        // A dark line with a light one under it gives the groove. A separator looks the same
        // whether highlighted or not.
        const int mid = (r.top + r.bottom) / 2 - 1;
        FillRect(dc, &r, GetSysColorBrush(COLOR_MENU));
        Dot(dc, r.left + 1, mid, r.right - r.left - 2, 1, COLOR_BTNSHADOW);
        Dot(dc, r.left + 1, mid + 1, r.right - r.left - 2, 1, COLOR_BTNHIGHLIGHT);
        return;
    }
    FillRect(dc, &r, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_MENU));
    const bool greyed = (item.flags & (MF_GRAYED | MF_DISABLED)) != 0;
    // Grey wins over the highlight's text colour, though a greyed item still gets the highlighted
    // background.
    const int color = greyed ? COLOR_GRAYTEXT : (highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
    if (item.flags & MF_CHECKED) DrawCheck(dc, r, color);
    if (item.sub) DrawArrow(dc, r, color);
    const auto [label, accelerator] = SplitAtTab(item.text);
    // The text must not paint its own background over the fill, and the old mode and colour are
    // put back at the end for the caller.
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, GetSysColor(color));
    RECT text{r.left + kTextLeft, r.top, r.right - kTextRight, r.bottom};
    DrawTextA(dc, label.c_str(), static_cast<int>(label.size()), &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    // Uses the label's rectangle but aligns right, so accelerators line up at the column's right
    // side.
    if (!accelerator.empty())
        DrawTextA(dc, accelerator.c_str(), static_cast<int>(accelerator.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_RIGHT | DT_NOPREFIX);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
}

void DrawColumnBar(HDC dc, int x, int height) {
    // Both lines lie to the left of `x`, in the middle of the gap when `x` is the left edge of the
    // column after it.
    Dot(dc, x - kMenuBarGap / 2 - 1, 0, 1, height, COLOR_BTNSHADOW);
    Dot(dc, x - kMenuBarGap / 2, 0, 1, height, COLOR_BTNHIGHLIGHT);
}

char Mnemonic(const MenuItem& item) {
    // The text of these items is not shown, so a letter in it must not select them; 0 means no
    // mnemonic.
    if (item.flags & (MF_OWNERDRAW | MF_SEPARATOR)) return 0;
    return MnemonicOf(item.text);
}

}  // namespace pl::user
