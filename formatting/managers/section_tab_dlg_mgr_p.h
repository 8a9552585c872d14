// ZcChSectionTabDlgMgr: the dialogs of the legend, the title and the footnote: backdrop, font and
// location of the section, and for the two text sections their text and its layout. Each section names
// the exports it is read and written through.
#pragma once

#include <cstdint>
#include <string>

#include "formatting/managers/ch_tab_dlg_mgr.h"

struct ZcSectionExports {
    decltype(&ZcChGetTitleBackdrop) getBackdrop = nullptr;
    decltype(&ZcChSetTitleBackdrop) setBackdrop = nullptr;
    decltype(&ZcChGetTitleFont) getFont = nullptr;
    decltype(&ZcChSetTitleFont) setFont = nullptr;
    decltype(&ZcChGetTitleLocation) getLocation = nullptr;
    decltype(&ZcChSetTitleLocation) setLocation = nullptr;
    // The text sections only (the part of their text's length); a legend has none of them.
    int32_t textPart = 0;
    decltype(&ZcChGetTitle) getText = nullptr;
    decltype(&ZcChSetTitle) setText = nullptr;
    decltype(&ZcChGetTitleTextLayout) getLayout = nullptr;
    decltype(&ZcChSetTitleTextLayout) setLayout = nullptr;
};

class ZcChSectionTabDlgMgr : public ZcChTabDlgMgr {
  public:
    ZcChSectionTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage, UINT captionId, UINT helpId,
                         const ZcSectionExports& exports);
    ~ZcChSectionTabDlgMgr() override;

    int32_t Load() override;
    int32_t Store() override;
    CTabDlg* CreatePage(TabPageRow* row) override;
    void OnInitPage(TabPageRow* row, CTabDlg* page) override;
    void PutPageData(TabPageRow* row, CTabDlg* page) override;
    void GetPageData(TabPageRow* row, CTabDlg* page) override;

    // What the manager holds: lengths of the backdrop in twips, the rectangle as the exports give it.
    const ZcChBackdrop& backdrop() const { return backdrop_; }
    const ZcChFont& font() const { return font_; }
    int32_t visible() const { return visible_; }
    const std::string& text() const { return text_; }

  private:
    bool HasText() const { return exports_.textPart != 0; }

    ZcSectionExports exports_;
    TabPageRow table_[5];
    ZcChBackdrop backdrop_{};
    ZcChFont font_{};
    int32_t visible_ = 0;
    int32_t locationType_ = 0;
    float rect_[4] = {};
    ZcChTextLayout layout_{};
    std::string text_;
};
