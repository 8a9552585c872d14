// The tab-dialog manager: running the pages, measuring and placing the tabs, drawing their outlines.
#include "interaction/dialogs/tab_dlg_mgr.h"

#include <algorithm>

#include "interaction/dialogs/dlg_tab_button_p.h"
#include "interaction/dialogs/tab_dlg.h"
#include "interaction/dialogs/tab_dlg_bg_p.h"

CTabDlgMgr::CTabDlgMgr(UINT frameTemplate, UINT captionId, UINT helpId, CWnd* parent, TabPageRow* table,
                       int startPage, int rowCount)
    : rows_(rowCount == 2 ? 2 : 1),
      table_(table),
      captionId_(captionId),
      helpId_(helpId),
      frameTemplate_(frameTemplate),
      parent_(parent),
      startPage_(startPage) {
    ZcWaive(caption_.LoadString(static_cast<int32_t>(captionId), 128),
            "a text missing from the resources stays empty");
}

// The tab button objects go first, then the frame's window. The frame is not deleted here, because
// its PostNcDestroy does that once the window is gone.
CTabDlgMgr::~CTabDlgMgr() {
    DeleteTabs();
    if (frame_ && frame_->m_hWnd) frame_->DestroyWindow();  // the frame deletes itself
}

HWND CTabDlgMgr::frameWindow() const {
    return frame_ ? frame_->m_hWnd : nullptr;
}

// Counts pages, not rows of tabs (that is rows_). The count stops at the first caption of 0, so a
// table without that ending row would be read past its end. A null table counts as 0.
int CTabDlgMgr::RowCount() const {
    int n = 0;
    while (table_ && table_[n].caption != 0) ++n;
    return n;
}

// Makes the frame, centres it and measures the tabs from it before the first page runs. frameRect_
// starts as the centred place, and every page is then put on it, so the measuring and the
// rectangle must be ready before RunPages.
int CTabDlgMgr::DoModal() {
    if (!table_ || RowCount() == 0) return IDCANCEL;
    frame_ = new CTabDlgBg();
    frame_->m_noPaint = 0;
    if (!frame_->Create(frameTemplate_, parent_)) {
        delete frame_;
        frame_ = nullptr;
        return IDCANCEL;
    }
    frame_->m_noPaint = -1;
    ZcCenterOnDesktop(frame_);
    frame_->GetWindowRect(&frameRect_);
    frame_->SetWindowText(caption_.CStr());
    MeasureTabs();
    const int result = RunPages();
    if (frame_ && frame_->m_hWnd) frame_->DestroyWindow();
    frame_ = nullptr;
    return result;
}

// Works out the whole layout from the frame's client size and font. PlacePage and DrawTabs both
// rely on these numbers, so a change here moves the buttons and their outlines together.
void CTabDlgMgr::MeasureTabs() {
    RECT c{};
    frame_->GetClientRect(&c);
    highlightPen_.CreatePen(PS_SOLID, 0, GetSysColor(COLOR_BTNHIGHLIGHT));
    shadowPen_.CreatePen(PS_SOLID, 0, GetSysColor(COLOR_BTNSHADOW));
    const HFONT font = frame_->GetFont();
    LOGFONTA lf{};
    const bool hasFont = font && GetObjectA(font, sizeof lf, &lf) == sizeof lf;
    // The current tab keeps the frame font's own weight and the others get the same font at normal
    // weight, so the two differ only when the frame's font is not of normal weight.
    if (hasFont) {
        currentFont_.CreateFontIndirect(&lf);
        lf.lfWeight = FW_NORMAL;
        normalFont_.CreateFontIndirect(&lf);
    }
    const int n = RowCount();
    // The ids go into the caller's table, 9000 for the first page, 9001 for the next. RunPages,
    // EnableTab and PlacePage all find a tab by this number.
    for (int i = 0; i < n; ++i) table_[i].tabId = kFirstTabId + i;
    int h = hasFont ? std::abs(lf.lfHeight) : 8;
    if (HDC dc = GetDC(frame_->m_hWnd)) {
        HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
        TEXTMETRICA tm{};
        if (GetTextMetricsA(dc, &tm)) h = tm.tmHeight;
        if (old) SelectObject(dc, old);
        ReleaseDC(frame_->m_hWnd, dc);
    }
    leftMargin_ = 6;
    topMargin_ = 6;
    rowShift_ = 8;
    rowHeight_ = h + 4;
    frontHeight_ = h + 6;
    // Rounds up, so that no tab is left without a row: 7 pages in 2 rows give (2 + 7 - 1) / 2 = 4
    // in a row, and in 1 row they give 7.
    tabsPerRow_ = (rows_ + n - 1) / rows_;
    bodyHeight_ = c.bottom - c.top - (rows_ - 1) * rowHeight_ - rowHeight_ - 2 - 2 * topMargin_;
    rowWidth_ = c.right - c.left - 2 * leftMargin_ - 8 * (rows_ - 1);
    // A frame narrower than its tab count still gives tabs a width.
    tabWidth_ = std::max(rowWidth_ / tabsPerRow_, 1);
    // The pixels lost by the whole-number division, handed out later by PlacePage. A row 500 wide
    // with 7 tabs gives tabs of 71 and 3 spare pixels. A negative width counts as 0.
    sparePixels_ = std::max(rowWidth_, 0) % tabWidth_;
}

// Runs one modal page at a time. A tab press also ends the page with IDOK, so pressedTab_ tells
// the two apart: without it the data is taken and applied, with it the data is only taken and the
// loop goes on at the chosen page. Cancel takes nothing from the page. A start page that matches
// no row leaves current_ as it was.
int CTabDlgMgr::RunPages() {
    const int n = RowCount();
    for (int i = 0; i < n; ++i)
        if (table_[i].templateId == startPage_) {
            current_ = i;
            break;
        }
    for (;;) {
        // Marks the page as not placed until PlacePage ends, which keeps ApplyPage, ShowHelp and
        // FollowPage from acting while it is being set up.
        notPlaced_ = -1;
        TabPageRow& row = Row(current_);
        CTabDlg* page = row.caption ? CreatePage(&row) : nullptr;
        if (!page) return IDCANCEL;
        PutPageData(&row, page);
        pressedTab_ = 0;
        spare_ = 0;
        if (frame_) frame_->Invalidate();
        int result = static_cast<int>(page->DoModal());
        if (result == IDOK) {
            GetPageData(&row, page);
            if (!pressedTab_) {
                Apply(&row, page);
            } else {
                for (int i = 0; i < n; ++i)
                    if (table_[i].tabId == pressedTab_) current_ = i;
                result = pressedTab_;
                if (frame_) SetActiveWindow(frame_->m_hWnd);
            }
        }
        DeleteTabs();
        delete page;
        // Only a result from 9000 to 9099 opens another page, so IDOK and IDCANCEL end the run
        // here.
        if (result < kFirstTabId || result >= kFirstTabId + 100) return result;
    }
}

void CTabDlgMgr::DeleteTabs() {
    for (CDlgTabButton* b : tabs_) delete b;
    tabs_.clear();
}

void CTabDlgMgr::InitCurrentPage(CTabDlg* page) {
    OnInitPage(&Row(current_), page);
}

// Looks the tab up by its caption's string id and stops at the first match. The button exists only
// after PlacePage has made it; before that nothing is enabled or disabled.
void CTabDlgMgr::EnableTab(CTabDlg* page, int captionId, BOOL enable) {
    const int n = RowCount();
    for (int i = 0; i < n; ++i) {
        if (table_[i].caption != captionId) continue;
        if (CWnd* b = page ? page->GetDlgItem(table_[i].tabId) : nullptr) b->EnableWindow(enable);
        return;
    }
}

void CTabDlgMgr::EnableOtherTabs(CTabDlg* page, BOOL enable) {
    for (CDlgTabButton* b : tabs_)
        if (b->m_hWnd && b->GetDlgCtrlID() != Row(current_).tabId) b->EnableWindow(enable);
}

// Reads the page, applies, then fills the page again and shows it, so that values changed by Apply
// appear in the controls. It does not call UpdateData(TRUE) itself.
void CTabDlgMgr::ApplyPage(CTabDlg* page) {
    if (placing()) return;
    TabPageRow* row = &Row(current_);
    GetPageData(row, page);
    Apply(row, page);
    PutPageData(row, page);
    page->UpdateData(FALSE);
}

void CTabDlgMgr::ShowHelp() {
    if (placing()) return;
    ZcString file;
    ZcWaive(file.LoadString(static_cast<int32_t>(kHelpFileString), 260),
            "a text missing from the resources stays empty");
    const HWND owner = parent_ ? parent_->m_hWnd : nullptr;
    WinHelpA(owner, file.CStr(), HELP_CONTEXT, helpId_);
    WinHelpA(owner, file.CStr(), HELP_CONTEXT, static_cast<ULONG_PTR>(Row(current_).helpId));
}

// Keeps the frame under a page that moved. The saved rectangle is also where PlacePage puts the
// next page, so a tab change opens it at the same place.
void CTabDlgMgr::FollowPage(CTabDlg* page) {
    if (placing() || !frame_) return;
    page->GetWindowRect(&frameRect_);
    frame_->MoveWindow(frameRect_);
}

// Puts the page on the frame, shifts its own controls and then makes the tab buttons. The shift
// must come first, since it walks all children and would otherwise move the tabs too.
void CTabDlgMgr::PlacePage(CTabDlg* page) {
    page->MoveWindow(frameRect_);
    page->SetWindowText(caption_.CStr());
    // The page's own controls make room for the tab rows.
    const int dx = rowShift_ * (rows_ - 1) + leftMargin_ + 3;
    const int dy = frontHeight_ + rowHeight_ * (rows_ - 1) + topMargin_ + 3;
    for (HWND c = GetWindow(page->m_hWnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(c, &r);
        POINT at{r.left, r.top};
        ScreenToClient(page->m_hWnd, &at);
        MoveWindow(c, at.x + dx, at.y + dy, r.right - r.left, r.bottom - r.top, FALSE);
    }
    const int n = RowCount();
    const int p = tabsPerRow_;
    int left = 0, top = 0, spare = 0;
    HWND previous = nullptr;
    for (int i = 0; i < n; ++i) {
        if (i % p == 0) {
            spare = sparePixels_;
            // k is how far a row lies behind the front one, wrapping round. With 4 tabs in a row
            // and tab 5 current, the second row gets k = 0, and the first gets 0 - 1 + 2 = 1, one
            // row higher and 8 pixels further right.
            int k = i / p - current_ / p;
            if (k < 0) k += rows_;
            left = rowShift_ * k + leftMargin_ + 4;
            top = (rows_ - k - 1) * rowHeight_ + topMargin_ + 3;
        } else {
            left += tabWidth_;
            if (spare > 0) {
                ++left;
                --spare;
            }
        }
        const bool isCurrent = i == current_;
        auto* b = new CDlgTabButton(
            this, isCurrent ? static_cast<HFONT>(currentFont_) : static_cast<HFONT>(normalFont_), isCurrent);
        ZcString text;
        ZcWaive(text.LoadString(table_[i].caption, 128), "a text missing from the resources stays empty");
        // One group with a single tab stop: the arrows move among the tabs and the Tab key reaches
        // the current one. The page's first own control needs WS_GROUP to end the group.
        const DWORD style =
            WS_VISIBLE | BS_OWNERDRAW | (i == 0 ? WS_GROUP : 0) | (isCurrent ? WS_TABSTOP : 0);
        // The button is 7 pixels narrower than its slot, because DrawTabs draws the outline 3
        // pixels outside it on both sides.
        const RECT r{left, top, left + tabWidth_ - 7, top + rowHeight_ - 3};
        if (!b->Create(text.CStr(), style, r, page, static_cast<UINT>(table_[i].tabId))) {
            delete b;
            continue;
        }
        tabs_.push_back(b);
        if (b->m_hWnd) b->SetFont(b->m_font, FALSE);
        // Tabs come first in the keyboard order, in table order.
        SetWindowPos(b->m_hWnd, previous ? previous : HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = b->m_hWnd;
    }
    notPlaced_ = 0;
}

// Focus on a tab that is not current asks for its page. The id is stored before IDOK is posted,
// since RunPages reads it when the page closes. A second focus on the same tab withdraws the
// request and posts nothing.
void CTabDlgMgr::TabFocused(CDlgTabButton* tab, HWND previous) {
    if (tab->m_current || previous == tab->m_hWnd) return;
    const int id = tab->GetDlgCtrlID();
    if (pressedTab_ == id) {
        pressedTab_ = 0;
        return;
    }
    pressedTab_ = id;
    if (CWnd* page = tab->GetParent()) page->PostMessage(WM_COMMAND, IDOK, 0);
}

namespace {

// LineTo leaves out the end point, which is why some callers go one pixel further, as the right
// edge of the body does with bottom + 1.
void Line(HDC dc, HPEN pen, int x0, int y0, int x1, int y1) {
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
}

}  // namespace

void CTabDlgMgr::DrawTabs(CTabDlg* page, HDC dc) {
    const HPEN black = static_cast<HPEN>(GetStockObject(BLACK_PEN));
    const HPEN light = highlightPen_, dark = shadowPen_;
    RECT client{};
    page->GetClientRect(&client);
    // Must equal the top that PlacePage gives to the row with k = 0, because the test for front
    // tabs below compares the two exactly.
    const int frontTop = (rows_ - 1) * rowHeight_ + topMargin_ + 3;
    const int bodyTop = frontTop + rowHeight_ - 2;
    int gapLeft = 0, gapRight = 0;
    // Back rows first, then the front row: each tab's outline, cut at its upper corners.
    for (int pass = 0; pass < 2; ++pass) {
        for (CDlgTabButton* b : tabs_) {
            if (!b->m_hWnd) continue;
            RECT r;
            b->GetWindowRect(&r);
            POINT at{r.left, r.top};
            ScreenToClient(page->m_hWnd, &at);
            const int l = at.x - 3, t = at.y - 2, rr = at.x + (r.right - r.left) + 3;
            const int bottom = at.y + (r.bottom - r.top) + 1;
            const bool front = at.y == frontTop;
            if (front != (pass == 1)) continue;
            Line(dc, light, l, bottom, l, t + 2);
            Line(dc, light, l, t + 2, l + 2, t);
            Line(dc, light, l + 2, t, rr - 2, t);
            Line(dc, black, rr - 2, t, rr, t + 2);
            Line(dc, black, rr, t + 2, rr, bottom);
            Line(dc, dark, rr - 1, t + 2, rr - 1, bottom);
            if (b->m_current) gapLeft = l + 1, gapRight = rr - 1;
        }
    }
    // The body's frame, open under the current tab.
    const int l = leftMargin_, r = client.right - leftMargin_, t = bodyTop,
              bottom = std::min<int>(t + bodyHeight_, client.bottom - 1);
    // The gap stays empty when the current tab's button could not be made, and the top edge is
    // then drawn whole.
    if (gapRight > gapLeft) {
        Line(dc, light, l, t, gapLeft, t);
        Line(dc, light, gapRight, t, r, t);
    } else {
        Line(dc, light, l, t, r, t);
    }
    Line(dc, light, l, t, l, bottom);
    Line(dc, black, l, bottom, r, bottom);
    Line(dc, black, r, t, r, bottom + 1);
    Line(dc, dark, l + 1, bottom - 1, r - 1, bottom - 1);
    Line(dc, dark, r - 1, t + 1, r - 1, bottom);
}
