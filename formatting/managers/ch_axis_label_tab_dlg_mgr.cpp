/*
 * Keeps a working copy of one label level's settings while the dialog edits them. Load fills the
 * members from the chart; CreatePage and PutPageData hand them to the pages, GetPageData takes the
 * edited values back, and Store writes them to the chart. The page functions choose by the row's
 * template id, so the table, CreatePage and both transfer functions must agree on those ids.
 * Backdrop measures are in twips in the members and in points in the chart.
 */
#include "formatting/managers/ch_axis_label_tab_dlg_mgr_p.h"
#include "formatting/managers/ch_series_key_p.h"
#include "formatting/managers/page_exchange_p.h"
#include "formatting/managers/shared_pages_p.h"
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"
#include "formatting/pages/format/format_code_tab_dlg.h"
#include "formatting/pages/text/text_tab_dlg.h"

namespace {
constexpr int32_t kAxisLabelPart = 10;
}

ZcChAxisLabelTabDlgMgr::ZcChAxisLabelTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t axis, int32_t level,
                                               int32_t fourth, int32_t startPage)
    : ZcChTabDlgMgr(168, kCaption, 8545, parent, chart, table_, startPage, 1),
      axis_(axis),
      level_(level),
      fourth_(fourth),
      table_{{8000, 163, 8508, 0},
             {8002, 177, 8526, 0},
             {8001, 1543, 8524, 0},
             {8004, 199, 8547, 0},
             {0, 0, 0, 0}} {}

ZcChAxisLabelTabDlgMgr::~ZcChAxisLabelTabDlgMgr() {
    (void)ZkChReleasePicture(&backdrop_.fill.picture);  // a record without a picture names none
}

// A setting that cannot be read is not reported: the results are dropped and ZC_OK is returned
// regardless.
int32_t ZcChAxisLabelTabDlgMgr::Load() {
    const ZcChHandle h = chart_;
    const int32_t level = level_ + 1;
    (void)ZcChGetAxisLabelTextLayout(h, axis_, 0, level, &autoLayout_, &text3d_, &layout_);
    (void)ZcChGetAxisLabelFont(h, axis_, 0, level, &font_);
    format_ = ZcReadPartText(h, kAxisLabelPart, axis_, 0, level, [&](char* text, int32_t size) {
        return ZcChGetAxisLabelFormatString(h, axis_, 0, level, text, size);
    });
    (void)ZcChGetAxisLabelBackdrop(h, axis_, 0, level, &backdrop_);
    ZcRecordToTwips(backdrop_);
    return ZC_OK;
}

int32_t ZcChAxisLabelTabDlgMgr::Store() {
    const ZcChHandle h = chart_;
    const int32_t level = level_ + 1;
    (void)ZcChSetAxisLabelTextLayout(h, axis_, 0, level, autoLayout_, text3d_, &layout_);
    (void)ZcChSetAxisLabelFont(h, axis_, 0, level, &font_);
    (void)ZcChSetAxisLabelFormatString(h, axis_, 0, level, format_.c_str());
    // A copy is converted so that backdrop_ stays in twips for the pages and for another Store;
    // converting the member itself would shrink it each time, 20 twips to 1 point and then to
    // 0.05.
    ZcChBackdrop backdrop = backdrop_;
    ZcRecordToPoints(backdrop);
    // Only this last call's status reaches the caller; a failure of the three before it goes
    // unseen.
    return ZcChSetAxisLabelBackdrop(h, axis_, 0, level, &backdrop);
}

CTabDlg* ZcChAxisLabelTabDlgMgr::CreatePage(TabPageRow* row) {
    switch (row->templateId) {
        case 163:
            return ZcMakeBackdropPage(this, &backdrop_);
        case 1543:
            return ZcMakeFontPage(this, font_);
        case 199:
            return new CFormatCodeTabDlg(this, 199, format_);
        case 177: {
            auto* page = new ZcChAxisLabelTextTabDlg(this);
            page->wordWrapAvailable = 0;
            return page;
        }
        default:
            return nullptr;
    }
}

void ZcChAxisLabelTabDlgMgr::PutPageData(TabPageRow* row, CTabDlg* page) {
    // The backdrop, font and format pages got their data when CreatePage built them, so only the
    // text page is filled here.
    if (row->templateId != 177) return;
    auto* p = static_cast<ZcChAxisLabelTextTabDlg*>(page);
    p->SetLayout(layout_, nullptr);
    ZcMoveFlag(true, autoLayout_, p->automatic);
    ZcMoveFlag(true, text3d_, p->standing);
}

void ZcChAxisLabelTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    switch (row->templateId) {
        case 163:
            static_cast<ZcChBackdropTabDlg*>(page)->GetBackdrop(&backdrop_);
            return;
        case 1543:
            ZcTakeFontPage(page, &font_);
            return;
        case 199:
            format_ = static_cast<CFormatCodeTabDlg*>(page)->m_code;
            return;
        case 177: {
            auto* p = static_cast<ZcChAxisLabelTextTabDlg*>(page);
            // GetLayout also hands out a text, which is dropped because this manager keeps none.
            CString text;
            p->GetLayout(&layout_, &text);
            ZcMoveFlag(false, autoLayout_, p->automatic);
            ZcMoveFlag(false, text3d_, p->standing);
            return;
        }
        default:
            return;
    }
}
