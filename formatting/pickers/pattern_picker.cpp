/*
 * Connects the grid of fills to the control's stored pattern. The constructor binds the grid's
 * command ids to SelectPattern, which stores the index, asks for a repaint and notifies the
 * parent. PrepareGrid builds a fresh menu from the current colours, and OnGridDone destroys it.
 */
#include "formatting/pickers/pattern_fill_p.h"
#include "formatting/pickers/pattern_picker_p.h"
#include "formatting/pickers/picker_draw_p.h"

namespace {

constexpr int32_t kGridHeight = 60;

}  // namespace

CPatternPicker::CPatternPicker() {
    // The command id is kFirstId plus the index, so 2013 selects pattern 13; i is captured by
    // value because the lambda outlives the loop.
    for (int32_t i = 0; i < kZcFillChoices; ++i)
        MapCommand(CPatternPopupMenu::kFirstId + static_cast<UINT>(i), 0, [this, i] { SelectPattern(i); });
}

CPatternPicker::~CPatternPicker() = default;

void CPatternPicker::SelectPattern(int32_t index) {
    if (index < 0 || index >= kZcFillChoices) return;
    pattern = static_cast<int16_t>(index);
    Invalidate(FALSE);
    const HWND parent = ::GetParent(m_hWnd);
    // Posted rather than sent, so the parent handles it after pattern already holds the new index.
    if (parent)
        ::PostMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(m_hWnd));
}

void CPatternPicker::MeasureItem(LPMEASUREITEMSTRUCT item) {
    item->itemWidth = 6;
    item->itemHeight = 20;
}

void CPatternPicker::DrawItem(LPDRAWITEMSTRUCT item) {
    RECT r = item->rcItem;
    if (item->itemState & ODS_FOCUS) {
        zc::pickers::FillSysColor(item->hDC, r, COLOR_WINDOW);
        DrawFocusRect(item->hDC, &r);
        // The inset keeps the sample from painting over the focus rectangle.
        r = RECT{r.left + 2, r.top + 2, r.right - 2, r.bottom - 2};
    }
    DrawPatternSample(item->hDC, r, pattern, fillColor, patternColor);
}

CMenu* CPatternPicker::PrepareGrid() {
    grid_ = std::make_unique<CPatternPopupMenu>(&fillColor, &patternColor);
    return grid_->GetSafeHmenu() ? grid_.get() : nullptr;
}

int32_t CPatternPicker::GridHeight() const {
    return kGridHeight;
}

void CPatternPicker::OnGridDone() {
    grid_.reset();
}
