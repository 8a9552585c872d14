/*
 * Moves the chart-wide settings between the chart and two pages, Backdrop and Options. Load fills
 * the members, CreatePage hands them to a page, GetPageData takes the edits back and Store writes
 * them to the chart. The backdrop is held in twips, while flags keep the chart's own words where
 * the page agrees with them. A reset requested on the Options page travels through reset_ to
 * Store, and Apply clears it afterwards.
 */
#include <new>

#include "formatting/managers/chart_tab_dlg_mgr_p.h"
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"
#include "formatting/pages/text/chart_options_tab_dlg.h"

namespace {

constexpr UINT kFrame = 168;
constexpr UINT kCaption = 8080;
constexpr UINT kHelp = 8502;
constexpr int32_t kSecondY = 2;

// The section's visible flag; the location itself is not this dialog's.
template <class Get>
int32_t ReadVisible(ZcChHandle chart, Get get, int32_t* visible) {
    // The getter fills type and rect as well, so both need somewhere to go although they are
    // dropped here.
    int32_t type = 0;
    float rect[4] = {};
    return get(chart, visible, &type, rect);
}

// Writes the flag back with the location the chart holds.
template <class Get, class Set>
int32_t WriteVisible(ZcChHandle chart, Get get, Set set, int32_t visible) {
    // The setter takes flag, type and rectangle together, so the last two are read first and
    // passed back in the same units. Only the flag changes.
    int32_t shown = 0, type = 0;
    float rect[4] = {};
    (void)get(chart, &shown, &type, rect);  // a failed read writes the defaults, as the chart would refuse
    return set(chart, visible, type, rect);
}

}  // namespace

// startPage is a template id, and 0 selects the Backdrop page although Options is the first row.
ZcChartTabDlgMgr::ZcChartTabDlgMgr(CWnd* parent, ZcChHandle chart, int startPage)
    : ZcChTabDlgMgr(kFrame, kCaption, kHelp, parent, chart, table_,
                    startPage ? startPage : static_cast<int>(ZcChBackdropTabDlg::kTemplateId), 1),
      table_{{8034, ZcChChartOptionsTabDlg::kTemplateId, 8503, 0},
             {8000, ZcChBackdropTabDlg::kTemplateId, 8508, 0},
             {0, 0, 0, 0}} {}

ZcChartTabDlgMgr::~ZcChartTabDlgMgr() {
    (void)ZkChReleasePicture(&backdrop_.fill.picture);  // none registered answers not found
}

// A failed read leaves its member as it was. Only the status of the last getter is returned.
int32_t ZcChartTabDlgMgr::ReadOptions() {
    (void)ReadVisible(chart_, ZcChGetTitleLocation, &titleVisible_);
    (void)ReadVisible(chart_, ZcChGetFootnoteLocation, &footnoteVisible_);
    (void)ReadVisible(chart_, ZcChGetLegendLocation, &legendVisible_);
    int32_t hidden = 0, kind = 0, logBase = 0, basis = 0;
    if (ZcChGetAxisType(chart_, kSecondY, 0, &hidden, &kind, &logBase, &basis) == ZC_OK) {
        // The chart's word says hidden and the page's check says shown, so the flag is the
        // inverse; the word itself is kept for Store.
        secondYWord_ = hidden;
        secondYShown_ = hidden ? 0 : -1;
    }
    (void)ZcChGetDataSeriesInRows(chart_, &seriesInRows_);
    return ZcChGetTextLengthType(chart_, &textLengthType_);
}

int32_t ZcChartTabDlgMgr::Load() {
    (void)ZcChGetChartBackdrop(chart_, &backdrop_);
    ZcRecordToTwips(backdrop_);
    (void)ReadOptions();
    return ZC_OK;
}

int32_t ZcChartTabDlgMgr::Store() {
    // Converting a copy leaves backdrop_ in twips, the unit the pages work in.
    ZcChBackdrop backdrop = backdrop_;
    ZcRecordToPoints(backdrop);
    (void)ZcChSetChartBackdrop(chart_, &backdrop);
    // Returning here skips the section writes below, which would put the old flags over the
    // defaults. ReadOptions then picks up what the reset left.
    if (reset_) {
        (void)ZcChSetToDefaults(chart_);
        (void)ZcChSetChartType(chart_, chartType_);  // the chart keeps its type
        return ReadOptions();
    }
    (void)WriteVisible(chart_, ZcChGetTitleLocation, ZcChSetTitleLocation, titleVisible_);
    (void)WriteVisible(chart_, ZcChGetFootnoteLocation, ZcChSetFootnoteLocation, footnoteVisible_);
    (void)WriteVisible(chart_, ZcChGetLegendLocation, ZcChSetLegendLocation, legendVisible_);
    // kind, logBase and basis are read so that they can go back unchanged with the new word. With
    // a word of 2 and the check clear, 2 is written again; setting the check writes 0. A word of 0
    // with the check cleared becomes 1.
    int32_t hidden = 0, kind = 0, logBase = 0, basis = 0;
    (void)ZcChGetAxisType(chart_, kSecondY, 0, &hidden, &kind, &logBase, &basis);
    // A word that already says what the check shows stays as it is.
    const bool unchanged = (secondYWord_ == 0) == (secondYShown_ != 0);
    (void)ZcChSetAxisType(chart_, kSecondY, 0, unchanged ? secondYWord_ : (secondYShown_ ? 0 : 1), kind,
                          logBase, basis);
    (void)ZcChSetDataSeriesInRows(chart_, seriesInRows_);
    return ZcChSetTextLengthType(chart_, textLengthType_);
}

// Serves both a new Options page and one still open after a reset, so the two show the flags
// alike.
void ZcChartTabDlgMgr::PutOptions(ZcChChartOptionsTabDlg& page) const {
    page.titleVisible = ZcPageFlag(titleVisible_);
    page.footnoteVisible = ZcPageFlag(footnoteVisible_);
    page.legendVisible = ZcPageFlag(legendVisible_);
    page.secondYShown = ZcPageFlag(secondYShown_);
    page.seriesInRows = ZcPageFlag(seriesInRows_);
    page.textLengthType = textLengthType_;
}

CTabDlg* ZcChartTabDlgMgr::CreatePage(TabPageRow* row) {
    switch (row->templateId) {
        case ZcChBackdropTabDlg::kTemplateId: {
            // The page gets the address of backdrop_, so the manager has to outlive any use the
            // page makes of it. A failed allocation comes back as null.
            auto* page = new (std::nothrow) ZcChBackdropTabDlg(this, &backdrop_);
            if (page) page->SetChart(chart_, chartType_, is3d_);
            return page;
        }
        case ZcChChartOptionsTabDlg::kTemplateId: {
            auto* page = new (std::nothrow) ZcChChartOptionsTabDlg(this);
            if (page) PutOptions(*page);
            return page;
        }
        default:
            return nullptr;
    }
}

void ZcChartTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    if (row->templateId == ZcChBackdropTabDlg::kTemplateId) {
        // The casts in this method rely on CreatePage having built the page for the same template
        // id.
        static_cast<ZcChBackdropTabDlg*>(page)->GetBackdrop(&backdrop_);
    } else if (row->templateId == ZcChChartOptionsTabDlg::kTemplateId) {
        const auto& options = *static_cast<ZcChChartOptionsTabDlg*>(page);
        // A title word of 1 with the check still set stays 1; a plain conversion would turn it
        // into -1.
        titleVisible_ = ZcChartFlagKeeping(options.titleVisible, titleVisible_);
        footnoteVisible_ = ZcChartFlagKeeping(options.footnoteVisible, footnoteVisible_);
        legendVisible_ = ZcChartFlagKeeping(options.legendVisible, legendVisible_);
        // No keeping is needed here, because Store compares this flag with secondYWord_ and
        // preserves the original word itself.
        secondYShown_ = ZcChartFlag(options.secondYShown);
        seriesInRows_ = ZcChartFlagKeeping(options.seriesInRows, seriesInRows_);
        textLengthType_ = options.textLengthType;
        reset_ = options.reset;
    }
}

void ZcChartTabDlgMgr::Apply(TabPageRow* row, CTabDlg* page) {
    // The base call has to come first: its Store acts on reset_, and its Load refreshes the
    // members shown below.
    ZcChTabDlgMgr::Apply(row, page);
    if (!reset_) return;
    // Left set, the flag would make the next Store reset the chart again.
    reset_ = 0;
    // The Options page shows the defaults the reset brought back.
    if (row && row->templateId == ZcChChartOptionsTabDlg::kTemplateId && page) {
        auto& options = *static_cast<ZcChChartOptionsTabDlg*>(page);
        PutOptions(options);
        // GetPageData copies this flag into reset_, so a stale one would request another reset.
        options.reset = 0;
    }
}
