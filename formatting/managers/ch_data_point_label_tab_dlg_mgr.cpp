/*
 * Edits the label of one data point, or the default label of a series when the point is -1. Load
 * copies the label's settings out of the chart, the pages work on that copy, and Store either
 * writes it back or drops the point's own label so that it follows the series. The engine numbers
 * are 0-based while the chart calls are 1-based, so each method that calls the chart adds 1 to
 * both, which turns point -1 into 0, the series default. Backdrop lengths are twips in between.
 */
#include <vector>

#include "formatting/managers/ch_data_point_label_tab_dlg_mgr_p.h"
#include "formatting/managers/page_exchange_p.h"
#include "formatting/managers/shared_pages_p.h"
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"
#include "formatting/pages/format/format_code_tab_dlg.h"
#include "formatting/pages/labels/data_point_label_options_tab_dlg.h"
#include "formatting/pages/labels/data_point_label_text_tab_dlg.h"

namespace {

constexpr int32_t kPointLabelPart = 8;
// Room for the usual codes; a longer one is read again in a larger buffer.
constexpr int32_t kFirstFormatSize = 50;
constexpr int32_t kLongestFormat = 1 << 16;

}  // namespace

// Two rows share template 199, so code that handles a format page has to tell them apart by
// caption.
ZcChDataPointLabelTabDlgMgr::ZcChDataPointLabelTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t series,
                                                         int32_t point, int32_t startPage)
    : ZcChTabDlgMgr(155, kCaption, 8531, parent, chart, table_, startPage, 2),
      key_(chart, series),
      point_(point),
      table_{{8029, 166, 8532, 0},
             {8018, 189, 8533, 0},
             {8019, 1543, 8524, 0},
             {8017, 163, 8508, 0},
             {kValueFormatTab, 199, 8534, 0},
             {kPercentFormatTab, 199, 8535, 0},
             {0, 0, 0, 0}} {}

ZcChDataPointLabelTabDlgMgr::~ZcChDataPointLabelTabDlgMgr() {
    (void)ZkChReleasePicture(&backdrop_.fill.picture);  // a record without a picture names none
}

// The codes are read whole: one cut to the buffer would be written back cut on OK.
void ZcChDataPointLabelTabDlgMgr::LoadFormats() {
    const int32_t s = key_.series + 1, p = point_ + 1;
    // The size doubles from 50 to 100, 200 and so on; 51200 is the last one tried, since 102400
    // exceeds the limit of 65536. If even that is too small, both members keep what they had.
    for (int32_t size = kFirstFormatSize; size <= kLongestFormat; size *= 2) {
        std::vector<char> value(static_cast<size_t>(size), '\0'), percent(static_cast<size_t>(size), '\0');
        const int32_t status =
            ZcChGetPointLabelFormatStrings(chart_, s, p, value.data(), size, percent.data(), size);
        // Both codes are read again in larger buffers, even if only one of them did not fit.
        if (status == ZC_E_TRUNCATED) continue;
        // After any other failure the members stay as they were and no further size is tried.
        if (status == ZC_OK) {
            valueFormat_ = value.data();
            percentFormat_ = percent.data();
        }
        return;
    }
}

int32_t ZcChDataPointLabelTabDlgMgr::Load() {
    const ZcChHandle h = chart_;
    const int32_t s = key_.series + 1, p = point_ + 1;
    int32_t own = 0;
    (void)ZkChIsCustomPointLabel(h, s, p, &own);
    // The chart reports whether the label is custom, while the page asks whether it follows the
    // series, so the flag is turned round.
    useDefaults_ = own ? 0 : 1;
    (void)ZcChGetPointLabelAttributes(h, s, p, &location_, &custom_, &contents_, &lineStyle_);
    (void)ZcChGetPointLabelBackdrop(h, s, p, &backdrop_);
    ZcRecordToTwips(backdrop_);
    (void)ZcChGetPointLabelFont(h, s, p, &font_);
    text_ = ZcReadPartText(h, kPointLabelPart, s, p, 0,
                           [&](char* text, int32_t size) { return ZcChGetPointLabel(h, s, p, text, size); });
    (void)ZcChGetPointLabelTextLayout(h, s, p, &layout_);
    LoadFormats();
    // A label of its own with a non-zero location starts on the text page: useDefaults_ 0 and
    // location_ 1 give 189. Location 0, or a label that follows the series, gives the options page
    // 166.
    SetStartPage(!useDefaults_ && location_ != 0 ? 189 : 166);
    return ZC_OK;
}

int32_t ZcChDataPointLabelTabDlgMgr::Store() {
    const ZcChHandle h = chart_;
    const int32_t s = key_.series + 1, p = point_ + 1;
    // A point set back to the defaults loses its own label, and none of the other fields are
    // written, since writing them would make it custom again. The series default has nothing to
    // fall back on and is always written.
    if (RealPoint() && useDefaults_) return ZcChResetCustomPointLabel(h, s, p);
    (void)ZcChSetPointLabelAttributes(h, s, p, location_, custom_, contents_, lineStyle_);
    // Converted on a copy, so that backdrop_ stays in twips and can be stored or shown again.
    ZcChBackdrop backdrop = backdrop_;
    ZcRecordToPoints(backdrop);
    (void)ZcChSetPointLabelBackdrop(h, s, p, &backdrop);
    (void)ZcChSetPointLabelFont(h, s, p, &font_);
    (void)ZcChSetPointLabelTextLayout(h, s, p, &layout_);
    int32_t status = ZcChSetPointLabelFormatStrings(h, s, p, valueFormat_.c_str(), percentFormat_.c_str());
    // The text is written only for a custom label; text_ may otherwise hold what Load read, which
    // should not be fixed as the label's own. The status returned is then that of the text and
    // replaces that of the format codes.
    if (custom_) status = ZcChSetPointLabel(h, s, p, text_.c_str());
    return status;
}

CTabDlg* ZcChDataPointLabelTabDlgMgr::CreatePage(TabPageRow* row) {
    switch (row->templateId) {
        case 163:
            return ZcMakeBackdropPage(this, &backdrop_);
        case 189:
            return new ZcChDataPointLabelTextTabDlg(this, 189);
        case 1543:
            return ZcMakeFontPage(this, font_);
        case 166: {
            // The second argument is 1 for the series default and 0 for a real point.
            auto* page = new ZcChDataPointLabelOptionsTabDlg(this, RealPoint() ? 0 : 1);
            page->SetSeriesType(key_.seriesType);
            return page;
        }
        case 199:
            // The caption picks the code to edit; the template number is the same for both pages.
            return new CFormatCodeTabDlg(this, 199,
                                         row->caption == kValueFormatTab ? valueFormat_ : percentFormat_);
        default:
            return nullptr;
    }
}

void ZcChDataPointLabelTabDlgMgr::PutPageData(TabPageRow* row, CTabDlg* page) {
    // Only these two pages are filled here. The backdrop, font and format pages received their
    // data when CreatePage made them.
    if (row->templateId == 189) {
        auto* p = static_cast<ZcChDataPointLabelTextTabDlg*>(page);
        p->SetTextLayout(layout_, text_.c_str());
        ZcMoveFlag(true, custom_, p->custom);
        p->contents = contents_;
        // Passed on 0-based, with -1 for the series default, unlike the numbers given to the
        // chart.
        p->pointIndex = point_;
    } else if (row->templateId == 166) {
        auto* p = static_cast<ZcChDataPointLabelOptionsTabDlg*>(page);
        ZcMoveFlag(true, useDefaults_, p->useSeriesDefaults);
        p->location = location_;
        p->lineStyle = lineStyle_;
    }
}

void ZcChDataPointLabelTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    switch (row->templateId) {
        case 163:
            static_cast<ZcChBackdropTabDlg*>(page)->GetBackdrop(&backdrop_);
            return;
        case 1543:
            ZcTakeFontPage(page, &font_);
            return;
        case 189: {
            auto* p = static_cast<ZcChDataPointLabelTextTabDlg*>(page);
            p->GetTextLayout(&layout_, &text_);
            ZcMoveFlag(false, custom_, p->custom);
            contents_ = p->contents;
            return;
        }
        case 166: {
            auto* p = static_cast<ZcChDataPointLabelOptionsTabDlg*>(page);
            ZcMoveFlag(false, useDefaults_, p->useSeriesDefaults);
            location_ = p->location;
            lineStyle_ = p->lineStyle;
            return;
        }
        // The conditional yields a reference to one of the two members, so the page's code lands
        // in the string that CreatePage took it from.
        case 199:
            (row->caption == kValueFormatTab ? valueFormat_ : percentFormat_) =
                static_cast<CFormatCodeTabDlg*>(page)->m_code;
            return;
        default:
            return;
    }
}

void ZcChDataPointLabelTabDlgMgr::OnInitPage(TabPageRow* row, CTabDlg* page) {
    // The options page decides which other tabs can be used, so it is asked to apply its rule as
    // soon as it is set up.
    if (row->templateId == 166) static_cast<ZcChDataPointLabelOptionsTabDlg*>(page)->UpdateOtherTabs();
}
