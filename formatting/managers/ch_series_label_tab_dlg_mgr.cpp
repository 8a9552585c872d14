/*
 * Carries a series label's placement, text, layout, font and backdrop between the chart and the
 * four pages of its dialog. Load copies the chart's records into members, the pages are filled
 * from those members and read back into them, and Store writes them all to the chart. The backdrop
 * is held in twips in between, while the exports take points. Once the dialog has closed, Run
 * looks at the chart again to see whether the label still has a place.
 */
#include "formatting/managers/ch_series_label_tab_dlg_mgr_p.h"
#include "formatting/managers/shared_pages_p.h"
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"
#include "formatting/pages/labels/series_label_tab_dlg.h"
#include "formatting/pages/text/text_tab_dlg.h"

namespace {
constexpr int32_t kSeriesLabelPart = 6;
constexpr int32_t kChartPart = 0;
}  // namespace

// The base gets table_ before its rows are filled, as bases are constructed before members, so its
// constructor may keep the address but must not read the rows.
ZcChSeriesLabelTabDlgMgr::ZcChSeriesLabelTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t series,
                                                   int32_t startPage)
    : ZcChTabDlgMgr(168, kCaption, 8522, parent, chart, table_, startPage, 1),
      key_(chart, series),
      table_{{8011, 175, 8523, 0},
             {8018, 174, 8526, 0},
             {8019, 1543, 8524, 0},
             {8017, 163, 8508, 0},
             {0, 0, 0, 0}} {}

ZcChSeriesLabelTabDlgMgr::~ZcChSeriesLabelTabDlgMgr() {
    (void)ZkChReleasePicture(&backdrop_.fill.picture);  // a record without a picture names none
}

int32_t ZcChSeriesLabelTabDlgMgr::Load() {
    const ZcChHandle h = chart_;
    const int32_t s = Api();
    (void)ZcChGetSeriesLabelAttributes(h, s, &location_, &lineStyle_, offset_);
    (void)ZcChGetSeriesLabelBackdrop(h, s, &backdrop_);
    ZcRecordToTwips(backdrop_);
    (void)ZcChGetSeriesLabelFont(h, s, &font_);
    (void)ZcChGetSeriesLabelTextLayout(h, s, &layout_);
    // The length is asked for first and the buffer sized to it, so a long label is not cut to a
    // fixed size.
    text_ = ZcReadPartText(h, kSeriesLabelPart, s, 0, 0,
                           [&](char* text, int32_t size) { return ZcChGetSeriesLabel(h, s, text, size); });
    return ZC_OK;
}

int32_t ZcChSeriesLabelTabDlgMgr::Store() {
    const ZcChHandle h = chart_;
    const int32_t s = Api();
    (void)ZcChSetSeriesLabelAttributes(h, s, location_, lineStyle_, offset_);
    // A copy is converted and backdrop_ stays in twips, so a second Store does not convert it
    // twice.
    ZcChBackdrop backdrop = backdrop_;
    ZcRecordToPoints(backdrop);
    (void)ZcChSetSeriesLabelBackdrop(h, s, &backdrop);
    (void)ZcChSetSeriesLabelFont(h, s, &font_);
    (void)ZcChSetSeriesLabelTextLayout(h, s, &layout_);
    return ZcChSetSeriesLabel(h, s, text_.c_str());
}

int32_t ZcChSeriesLabelTabDlgMgr::Run() {
    const int32_t result = ZcChTabDlgMgr::Run();
    // The chart is asked, not location_, because a cancelled dialog stores nothing. The check does
    // not depend on `result`: cancelling on a label already at location 0 selects the chart too.
    int32_t location = -1, lineStyle = 0;
    float offset[2] = {0, 0};
    if (ZcChGetSeriesLabelAttributes(chart_, Api(), &location, &lineStyle, offset) == ZC_OK && location == 0)
        (void)ZcChSelectPart(chart_, kChartPart, 0, 0, 0, 0);
    return result;
}

CTabDlg* ZcChSeriesLabelTabDlgMgr::CreatePage(TabPageRow* row) {
    switch (row->templateId) {
        case 175:
            return new ZcChSeriesLabelTabDlg(this);
        case 163:
            // The backdrop and font pages receive their data as they are made, which is why
            // PutPageData has no branch for 163 and 1543 although GetPageData reads both.
            return ZcMakeBackdropPage(this, &backdrop_);
        case 1543:
            return ZcMakeFontPage(this, font_);
        case 174: {
            auto* page = new ZcChTextTabDlg(this, 174);
            page->wordWrapAvailable = 0;
            return page;
        }
        default:
            return nullptr;
    }
}

void ZcChSeriesLabelTabDlgMgr::PutPageData(TabPageRow* row, CTabDlg* page) {
    if (row->templateId == 175) {
        auto* p = static_cast<ZcChSeriesLabelTabDlg*>(page);
        p->location = location_;
        p->lineStyle = lineStyle_;
    } else if (row->templateId == 174) {
        static_cast<ZcChTextTabDlg*>(page)->SetLayout(layout_, text_.c_str());
    }
}

void ZcChSeriesLabelTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    switch (row->templateId) {
        case 175: {
            auto* p = static_cast<ZcChSeriesLabelTabDlg*>(page);
            location_ = p->location;
            lineStyle_ = p->lineStyle;
            return;
        }
        case 163:
            static_cast<ZcChBackdropTabDlg*>(page)->GetBackdrop(&backdrop_);
            return;
        case 174:
            static_cast<ZcChTextTabDlg*>(page)->GetLayout(&layout_, &text_);
            return;
        case 1543:
            ZcTakeFontPage(page, &font_);
            return;
        default:
            return;
    }
}
