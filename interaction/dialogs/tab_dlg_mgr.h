// The tab-dialog manager: no window of its own; it keeps the page table, the caption, the help context
// and the tab layout, holds an invisible frame dialog for the size and place, and runs the pages one
// after another as modal dialogs until OK or Cancel.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/objects/string.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/wnd.h"

class CTabDlg;
class CTabDlgBg;
class CDlgTabButton;

// One tab: its caption string, the page's template (its identity), the page's help context and the tab
// button's control id (written when the dialog opens). A caption of 0 ends the table.
struct TabPageRow {
    int32_t caption;
    int32_t templateId;
    int32_t helpId;
    int32_t tabId;
};

class CTabDlgMgr {
  public:
    static constexpr int kFirstTabId = 9000;
    static constexpr UINT kHelpFileString = 57638;

    CTabDlgMgr(UINT frameTemplate, UINT captionId, UINT helpId, CWnd* parent, TabPageRow* table,
               int startPage, int rowCount);
    virtual ~CTabDlgMgr();
    CTabDlgMgr(const CTabDlgMgr&) = delete;
    CTabDlgMgr& operator=(const CTabDlgMgr&) = delete;

    void SetStartPage(int templateId) { startPage_ = templateId; }
    // IDOK when closed with OK (after applying), IDCANCEL for Cancel or when the frame or a page cannot
    // be made, else what the last page answered.
    int DoModal();

    virtual void EnableTab(CTabDlg* page, int captionId, BOOL enable);
    virtual void EnableOtherTabs(CTabDlg* page, BOOL enable);
    virtual void OnInitPage(TabPageRow* row, CTabDlg* page) {}
    virtual void InitCurrentPage(CTabDlg* page);
    virtual CTabDlg* CreatePage(TabPageRow* row) = 0;
    virtual void PutPageData(TabPageRow* row, CTabDlg* page) {}
    virtual void GetPageData(TabPageRow* row, CTabDlg* page) = 0;
    virtual void Apply(TabPageRow* row, CTabDlg* page) = 0;

    void ApplyPage(CTabDlg* page);
    void ShowHelp();
    void FollowPage(CTabDlg* page);
    void PlacePage(CTabDlg* page);
    void DrawTabs(CTabDlg* page, HDC dc);
    // A tab button took the focus from `previous`.
    void TabFocused(CDlgTabButton* tab, HWND previous);

    CWnd* parent() const { return parent_; }
    const ZcString& caption() const { return caption_; }
    UINT captionId() const { return captionId_; }
    int current() const { return current_; }
    int tabWidth() const { return tabWidth_; }
    int tabsPerRow() const { return tabsPerRow_; }
    const RECT& frameRect() const { return frameRect_; }
    CTabDlgBg* frame() const { return frame_; }
    // The frame's window while the dialog runs, else null.
    HWND frameWindow() const;
    bool placing() const { return notPlaced_ != 0; }

  private:
    void MeasureTabs();
    int RunPages();
    TabPageRow& Row(int index) { return table_[index]; }
    int RowCount() const;
    void DeleteTabs();

    int rowWidth_ = 0;
    int bodyHeight_ = 0;
    int tabWidth_ = 1;
    int frontHeight_ = 0;
    int rowShift_ = 8;
    int rowHeight_ = 0;
    int leftMargin_ = 6;
    int topMargin_ = 6;
    int sparePixels_ = 0;
    int rows_;
    int tabsPerRow_ = 1;
    int current_ = 0;
    TabPageRow* table_;
    CPen highlightPen_, shadowPen_;
    CFont normalFont_, currentFont_;
    UINT captionId_;
    UINT helpId_;
    ZcString caption_;
    RECT frameRect_{};
    std::vector<CDlgTabButton*> tabs_;
    int pressedTab_ = 0;
    CTabDlgBg* frame_ = nullptr;
    UINT frameTemplate_;
    CWnd* parent_;
    int notPlaced_ = -1;
    int spare_ = 0;
    int startPage_;
};
