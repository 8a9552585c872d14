/*
 * Shows one chart colour in an owner-drawn combo box and turns choices in a popup grid into
 * changes of that colour. The constructor maps the grid's ids to handlers, and PrepareGrid builds
 * the grid when it is first needed. The handlers work out the new colour and pass it to
 * SelectColor, which stores it before it repaints and notifies the parent. DrawItem reads the same
 * field, where a non-zero fourth word means automatic.
 */
#include "formatting/pickers/color_picker.h"

#include <cstdlib>

#include "formatting/pickers/custom_color_dlg_p.h"
#include "formatting/pickers/picker_draw_p.h"
#include "framework/objects/string.h"
#include "zcchart/zcchart.h"

namespace {

constexpr int32_t kAutomaticText = 2001;
constexpr int32_t kCustomText = 2002;
constexpr int32_t kMeasuredWidth = 2005;
constexpr int32_t kHeightWithAutomatic = 179;
constexpr int32_t kHeightWithoutAutomatic = 157;
constexpr UINT kFieldHeight = 15;
constexpr UINT kItemHeight = 22;

std::string TextOr(const char* given, int32_t id) {
    if (given) return given;
    ZcString text;
    return text.LoadString(id, 64) == 0 ? std::string(text.CStr()) : std::string();
}

}  // namespace

CColorPicker::CColorPicker(CWnd* parent, int32_t customTemplateId, const char* automatic, const char* custom,
                           int32_t showAuto)
    : parentWnd(parent),
      customTemplate(customTemplateId),
      automaticText(TextOr(automatic, kAutomaticText)),
      customText(TextOr(custom, kCustomText)),
      showAutomatic(showAuto) {
    for (UINT i = 0; i < CColorPopupMenu::kColumns; ++i) {
        // A button row is made of seven menu items, one per column, so all seven ids lead to one
        // handler.
        MapCommand(CColorPopupMenu::kFirstAutomatic + i, 0, [this] { OnAutomatic(); });
        MapCommand(CColorPopupMenu::kFirstCustom + i, 0, [this] { OnCustomColor(); });
    }
    for (UINT i = 0; i < CColorPopupMenu::kCells; ++i) {
        const UINT id = CColorPopupMenu::kFirstPalette + i;
        MapCommand(id, 0, [this, id] { OnPaletteColor(id); });
    }
}

CColorPicker::~CColorPicker() = default;

void CColorPicker::SelectColor(const ZcChColor& colour) {
    color = colour;
    Invalidate(FALSE);
    const HWND parent = ::GetParent(m_hWnd);
    // Posted, not sent: the parent handles it after the current message, when `color` already
    // holds the choice.
    if (parent)
        ::PostMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(m_hWnd));
}

void CColorPicker::OnAutomatic() {
    ZcChColor c = color;
    c.fourth = 255;
    SelectColor(c);
}

void CColorPicker::OnPaletteColor(UINT id) {
    ZcChColor c{};
    ZkChGetZccColor(CColorPopupMenu::PaletteColor(id), &c);
    SelectColor(c);
}

void CColorPicker::OnCustomColor() {
    CCustomColorDlg dialog(parentWnd, customTemplate, &color);
    if (dialog.DoModal() == IDOK) SelectColor(dialog.color);
}

CMenu* CColorPicker::PrepareGrid() {
    // The grid keeps references to the two text members, and its rows are fixed here.
    // showAutomatic must therefore not change afterwards, as GridHeight reads it anew each time.
    if (!grid_) grid_ = std::make_unique<CColorPopupMenu>(automaticText, customText, showAutomatic);
    return grid_->GetSafeHmenu() ? grid_.get() : nullptr;
}

int32_t CColorPicker::GridHeight() const {
    return showAutomatic ? kHeightWithAutomatic : kHeightWithoutAutomatic;
}

void CColorPicker::MeasureItem(LPMEASUREITEMSTRUCT item) {
    ZcString width;
    item->itemWidth =
        width.LoadString(kMeasuredWidth, 16) == 0 ? static_cast<UINT>(std::atoi(width.CStr())) : 1;
    // Item -1 is the combo box's own field, not a row of its list.
    item->itemHeight = static_cast<int>(item->itemID) == -1 ? kFieldHeight : kItemHeight;
}

void CColorPicker::DrawItem(LPDRAWITEMSTRUCT item) {
    using namespace zc::pickers;
    const HDC dc = item->hDC;
    RECT r = item->rcItem;
    if (item->itemState & ODS_FOCUS) {
        // DrawFocusRect inverts pixels, so the background is filled first; the content then moves
        // in by 2 to leave the rectangle visible.
        FillSysColor(dc, r, COLOR_WINDOW);
        DrawFocusRect(dc, &r);
        r = RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    }
    if (color.fourth != 0) {
        DrawCentredText(dc, automaticText.c_str(), r, GetSysColor(COLOR_WINDOWTEXT));
        return;
    }
    COLORREF ref = 0;
    ZkChGetColorRef(&color, &ref);
    if (ref == CLR_INVALID) return;
    const HBRUSH fill = CreateSolidBrush(ref);
    const HGDIOBJ oldBrush = SelectObject(dc, fill), oldPen = SelectObject(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, r.left, r.top, r.right, r.bottom);
    // The brush must leave the DC before it is deleted; the stock pen needs no deletion.
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(fill);
}
