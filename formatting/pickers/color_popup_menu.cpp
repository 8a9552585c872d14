/*
 * Builds and paints a seven-column popup menu of colours. An item's id alone tells what it is: id
 * ranges separate the two button rows from the palette, and ColumnOf and PaletteColor derive
 * column and colour from the id. The constructor appends the items once and prepares the button
 * font; later the menu asks MeasureItem for sizes and DrawItem for painting. The items carry no
 * text or colour of their own, so ids, palette and layout must change together.
 */
#include "formatting/pickers/color_popup_menu.h"

#include "formatting/pickers/picker_draw_p.h"

namespace {

constexpr COLORREF kPalette[CColorPopupMenu::kRows][CColorPopupMenu::kColumns] = {
    {RGB(128, 5, 5), RGB(128, 80, 0), RGB(10, 128, 10), RGB(10, 100, 100), RGB(0, 0, 112), RGB(128, 0, 128),
     RGB(0, 0, 0)},
    {RGB(192, 0, 0), RGB(192, 192, 50), RGB(0, 192, 0), RGB(64, 192, 192), RGB(0, 0, 202), RGB(192, 64, 192),
     RGB(64, 64, 64)},
    {RGB(255, 0, 0), RGB(255, 255, 0), RGB(0, 255, 0), RGB(0, 255, 255), RGB(0, 0, 255), RGB(255, 0, 255),
     RGB(96, 96, 96)},
    {RGB(255, 64, 64), RGB(255, 255, 64), RGB(72, 255, 72), RGB(64, 255, 255), RGB(72, 72, 255),
     RGB(255, 64, 255), RGB(128, 128, 128)},
    {RGB(255, 128, 128), RGB(255, 255, 192), RGB(138, 255, 138), RGB(192, 255, 255), RGB(128, 128, 255),
     RGB(255, 128, 255), RGB(176, 176, 176)},
    {RGB(255, 160, 160), RGB(255, 160, 50), RGB(180, 255, 180), RGB(225, 252, 252), RGB(180, 180, 255),
     RGB(221, 156, 179), RGB(210, 210, 210)},
    {RGB(255, 35, 170), RGB(255, 128, 0), RGB(220, 245, 220), RGB(160, 224, 224), RGB(192, 192, 255),
     RGB(160, 98, 122), RGB(255, 255, 255)},
    {RGB(226, 25, 136), RGB(222, 105, 0), RGB(208, 195, 10), RGB(0, 160, 240), RGB(140, 70, 255),
     RGB(128, 32, 96), RGB(172, 135, 80)},
    {RGB(182, 32, 96), RGB(142, 94, 66), RGB(160, 150, 0), RGB(0, 128, 192), RGB(106, 53, 206),
     RGB(96, 0, 128), RGB(235, 222, 160)},
};

constexpr int32_t kAutomaticHeight = 22;
constexpr int32_t kCustomHeight = 24;
constexpr int32_t kCellHeight = 15;

bool IsAutomatic(UINT id) {
    return id >= CColorPopupMenu::kFirstAutomatic && id < CColorPopupMenu::kFirstCustom;
}
bool IsCustom(UINT id) {
    return id >= CColorPopupMenu::kFirstCustom && id < CColorPopupMenu::kFirstPalette;
}

// Gives the highlight frame a colour that differs from its cell: 10, 128, 10 becomes 245, 127,
// 245.
COLORREF Inverted(COLORREF c) {
    return RGB(255 - GetRValue(c), 255 - GetGValue(c), 255 - GetBValue(c));
}

}  // namespace

CColorPopupMenu::CColorPopupMenu(const std::string& automaticText, const std::string& customText,
                                 int32_t showAutomatic)
    : automaticText_(automaticText), customText_(customText) {
    // On failure no items and no font are made, and CColorPicker::PrepareGrid answers null.
    if (!CreatePopupMenu()) return;
    for (int32_t column = 0; column < kColumns; ++column) {
        // A menu fills downwards, so items go in column by column while palette ids run along the
        // rows: column 2, row 1 is 1015 + 2 + 7 = 1024. The break flag starts a new column and is
        // cleared after one item. It lands on the automatic item, or on the first palette cell
        // when that row is absent.
        UINT breakFlag = column > 0 ? MF_MENUBREAK : 0;
        const auto append = [&](UINT id) {
            AppendMenu(MF_OWNERDRAW | breakFlag, id);
            breakFlag = 0;
        };
        if (showAutomatic) append(kFirstAutomatic + static_cast<UINT>(column));
        for (int32_t row = 0; row < kRows; ++row)
            append(kFirstPalette + static_cast<UINT>(column + kColumns * row));
        append(kFirstCustom + static_cast<UINT>(column));
    }
    LOGFONTA lf{};
    if (GetObjectA(GetStockObject(SYSTEM_FONT), sizeof lf, &lf) == static_cast<int>(sizeof lf)) {
        // A negative height asks for characters 8 units high. If the stock font cannot be read,
        // font_ stays empty and the buttons use the DC's current font.
        lf.lfHeight = -8;
        font_.CreateFontIndirect(&lf);
    }
}

COLORREF CColorPopupMenu::PaletteColor(UINT id) {
    if (id < kFirstPalette || id >= kFirstPalette + kCells) return CLR_INVALID;
    // Id 1029 is cell 14, thus row 2, column 0: the colour 255, 0, 0.
    const UINT cell = id - kFirstPalette;
    return kPalette[cell / kColumns][cell % kColumns];
}

int32_t CColorPopupMenu::ColumnOf(UINT id) {
    if (IsAutomatic(id)) return static_cast<int32_t>(id - kFirstAutomatic);
    if (IsCustom(id)) return static_cast<int32_t>(id - kFirstCustom);
    if (id >= kFirstPalette && id < kFirstPalette + kCells)
        return static_cast<int32_t>((id - kFirstPalette) % kColumns);
    return -1;
}

void CColorPopupMenu::MeasureItem(LPMEASUREITEMSTRUCT item) {
    // The menu adds the check-mark width to every owner-drawn item.
    item->itemWidth = ColumnOf(item->itemID) == kColumns - 1 ? 2 : 1;
    // Items of one row must share a height, since each menu column stacks its own items.
    item->itemHeight = IsAutomatic(item->itemID) ? kAutomaticHeight
                       : IsCustom(item->itemID)  ? kCustomHeight
                                                 : kCellHeight;
}

void CColorPopupMenu::DrawItem(LPDRAWITEMSTRUCT item) {
    // The button ranges are tested first because ColumnOf accepts their ids too; an id outside the
    // grid paints nothing.
    if (IsAutomatic(item->itemID))
        DrawTextButton(item, automaticText_, false);
    else if (IsCustom(item->itemID))
        DrawTextButton(item, customText_, true);
    else if (ColumnOf(item->itemID) >= 0)
        DrawCell(item);
}

// One button across the whole row: every item of the row draws it.
void CColorPopupMenu::DrawTextButton(LPDRAWITEMSTRUCT item, const std::string& text, bool custom) {
    using namespace zc::pickers;
    const HDC dc = item->hDC;
    const bool lit = (item->itemState & (ODS_SELECTED | ODS_FOCUS)) != 0;
    RECT r = item->rcItem;
    // The width is taken before left is overwritten: a 20-pixel item gives right = 21 x 7 = 147.
    // With left fixed at 1, the button starts at the same place whichever column's item paints it.
    r.right = (r.right - r.left + 1) * kColumns;
    r.left = 1;
    // The last palette row paints one pixel into this row, so the button starts below it.
    if (custom) r.top += 1;
    FillSysColor(dc, r, COLOR_BTNFACE);
    DrawEdge3d(dc, r, !lit);
    DrawEdge3d(dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, !lit);
    r = RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    const HGDIOBJ old = font_.GetSafeHandle() ? SelectObject(dc, font_) : nullptr;
    const RECT used = DrawCentredText(dc, text.c_str(), r, GetSysColor(COLOR_BTNTEXT));
    if (old) SelectObject(dc, old);
    if (lit) {
        const RECT focus{used.left - 1, used.top - 1, used.right + 1, used.bottom + 1};
        DrawFocusRect(dc, &focus);
    }
}

void CColorPopupMenu::DrawCell(LPDRAWITEMSTRUCT item) {
    using namespace zc::pickers;
    const HDC dc = item->hDC;
    const bool lit = (item->itemState & (ODS_SELECTED | ODS_FOCUS)) != 0;
    const COLORREF colour = PaletteColor(item->itemID);
    RECT r = item->rcItem;
    // Each cell reaches one pixel into its left and lower neighbours, so that adjoining borders
    // coincide instead of doubling; column 0 has no left neighbour.
    if (ColumnOf(item->itemID) > 0) r.left -= 1;
    r.bottom += 1;
    const HBRUSH fill = CreateSolidBrush(colour);
    const HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    const HGDIOBJ oldBrush = SelectObject(dc, fill), oldPen = SelectObject(dc, pen);
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(fill);
    DeleteObject(pen);
    DrawEdge3d(dc, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, !lit);
    if (lit) DrawFrame(dc, RECT{r.left + 3, r.top + 3, r.right - 2, r.bottom - 3}, Inverted(colour), 1);
}
