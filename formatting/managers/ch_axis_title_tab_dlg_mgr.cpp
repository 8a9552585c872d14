/*
 * Edits one axis title by holding a copy of its settings between the chart and the dialog pages.
 * Load fills the copy, the pages are made from it or filled with it, GetPageData takes their edits
 * back, and Store writes everything to the chart. Lengths in the backdrop are twips while the
 * manager holds them and points in the chart, so both ends convert. The manager also owns the
 * backdrop's picture and releases it on destruction.
 */
#include "formatting/managers/ch_axis_title_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_series_key_p.h"
#include "formatting/managers/page_exchange_p.h"
#include "formatting/managers/shared_pages_p.h"
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"
#include "formatting/pages/text/text_tab_dlg.h"

namespace {
constexpr int32_t kAxisTitlePart = 11;
}

// The base receives the address of table_ before the rows are filled, since a base is built before
// the members. The zero row ends the table.
ZcChAxisTitleTabDlgMgr::ZcChAxisTitleTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t axis,
                                               int32_t startPage)
    : ZcChTabDlgMgr(168, kCaption, 8548, parent, chart, table_, startPage, 1),
      axis_(axis),
      table_{{kTextTab, 178, 8526, 0}, {8000, 163, 8508, 0}, {8001, 1543, 8524, 0}, {0, 0, 0, 0}} {}

ZcChAxisTitleTabDlgMgr::~ZcChAxisTitleTabDlgMgr() {
    (void)ZkChReleasePicture(&backdrop_.fill.picture);  // a record without a picture names none
}

int32_t ZcChAxisTitleTabDlgMgr::Load() {
    const ZcChHandle h = chart_;
    (void)ZcChGetAxisTitleVisible(h, axis_, 0, &visible_);
    (void)ZcChGetAxisTitleBackdrop(h, axis_, 0, &backdrop_);
    ZcRecordToTwips(backdrop_);
    (void)ZcChGetAxisTitleFont(h, axis_, 0, &font_);
    (void)ZcChGetAxisTitleTextLayout(h, axis_, 0, &layout_);
    // The callback reads the title into whatever buffer ZcReadPartText offers, so no fixed length
    // is set here.
    text_ = ZcReadPartText(h, kAxisTitlePart, axis_, 0, 0, [&](char* text, int32_t size) {
        return ZcChGetAxisTitle(h, axis_, 0, text, size);
    });
    return ZC_OK;
}

int32_t ZcChAxisTitleTabDlgMgr::Store() {
    const ZcChHandle h = chart_;
    (void)ZcChSetAxisTitleVisible(h, axis_, 0, visible_);
    // The conversion works on a copy, so backdrop_ stays in twips for the pages and a second Store
    // would not convert it twice.
    ZcChBackdrop backdrop = backdrop_;
    ZcRecordToPoints(backdrop);
    (void)ZcChSetAxisTitleBackdrop(h, axis_, 0, &backdrop);
    (void)ZcChSetAxisTitleFont(h, axis_, 0, &font_);
    (void)ZcChSetAxisTitleTextLayout(h, axis_, 0, &layout_);
    // Only the status of writing the text reaches the caller; those of the setters above are
    // dropped.
    return ZcChSetAxisTitle(h, axis_, 0, text_.c_str());
}

CTabDlg* ZcChAxisTitleTabDlgMgr::CreatePage(TabPageRow* row) {
    switch (row->templateId) {
        case 163:
            return ZcMakeBackdropPage(this, &backdrop_);
        case 178:
            return new ZcChAxisTitleTextTabDlg(this);
        case 1543:
            return ZcMakeFontPage(this, font_);
        default:
            return nullptr;
    }
}

void ZcChAxisTitleTabDlgMgr::PutPageData(TabPageRow* row, CTabDlg* page) {
    // The backdrop and font pages got their data in CreatePage, so only the Text page is filled
    // here.
    if (row->templateId != 178) return;
    auto* p = static_cast<ZcChAxisTitleTextTabDlg*>(page);
    p->SetLayout(layout_, text_.c_str());
    ZcMoveFlag(true, visible_, p->visible);
}

void ZcChAxisTitleTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    switch (row->templateId) {
        case 163:
            static_cast<ZcChBackdropTabDlg*>(page)->GetBackdrop(&backdrop_);
            return;
        case 1543:
            ZcTakeFontPage(page, &font_);
            return;
        case 178: {
            auto* p = static_cast<ZcChAxisTitleTextTabDlg*>(page);
            p->GetLayout(&layout_, &text_);
            ZcMoveFlag(false, visible_, p->visible);
            return;
        }
        default:
            return;
    }
}

void ZcChAxisTitleTabDlgMgr::OnInitPage(TabPageRow* row, CTabDlg* page) {
    // The flag is read from the page and not from visible_, so the tabs agree with what the page
    // shows.
    if (row->caption == kTextTab) page->EnableOtherTabs(static_cast<ZcChAxisTitleTextTabDlg*>(page)->visible);
}
