/*
 * Carries a series' options, its default point's fill, edge and marker, its line pen, statistic
 * lines and guide lines between the chart and six dialog pages. Load reads them into members and
 * turns points into twips, Exchange moves them between the members and a page in either direction,
 * and Store converts copies back to points and writes them. The Fill and Line pages share one
 * colour, so whichever is read last sets it for both. The series type in key_ decides which tabs
 * are enabled and can change the first page.
 */
#include "formatting/managers/ch_series_tab_dlg_mgr_p.h"
#include "formatting/managers/page_exchange_p.h"
#include "formatting/managers/shared_pages_p.h"
#include "formatting/pages/series/fill_tab_dlg.h"
#include "formatting/pages/series/guide_lines_tab_dlg.h"
#include "formatting/pages/series/line_tab_dlg.h"
#include "formatting/pages/series/markers_tab_dlg.h"
#include "formatting/pages/series/series_options_tab_dlg.h"
#include "formatting/pages/series/statistics_tab_dlg.h"

namespace {

// The statistic lines by their flag bits, and the guide-line kinds, in the pages' order.
constexpr int32_t kStatBits[] = {1, 2, 4, 8, 16};
// The engine's kind differs from the index in guides_: guides_[2] belongs to kind 3.
constexpr int32_t kGuideKinds[] = {0, 1, 3};

// Both ends are included: In(13, 11, 13) is true.
bool In(int32_t t, int32_t low, int32_t high) {
    return t >= low && t <= high;
}
// Lines, XY and the hi-lo marks drawn as lines: their series default has a pen to edit but no fill.
bool DrawnAsLine(int32_t t) {
    return t == 5 || t == 6 || In(t, 11, 13) || In(t, 16, 20);
}

}  // namespace

// The start page goes to the base as asked and is also kept in requestedPage_, so that Load can
// still replace it.
ZcChSeriesTabDlgMgr::ZcChSeriesTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t series, int32_t startPage)
    : ZcChTabDlgMgr(168, kCaption, 8515, parent, chart, table_, startPage, 1),
      key_(chart, series),
      requestedPage_(startPage),
      table_{{kOptionsTab, 164, 8516, 0},
             {kFillTab, 165, 8517, 0},
             {kLineTab, 151, 8518, 0},
             {kMarkersTab, 167, 8519, 0},
             {kStatisticsTab, 152, 8520, 0},
             {kGuidelinesTab, 150, 8521, 0},
             {0, 0, 0, 0}} {}

ZcChSeriesTabDlgMgr::~ZcChSeriesTabDlgMgr() {
    (void)ZkChReleasePicture(&picture_);  // a record without a picture names none
}

int32_t ZcChSeriesTabDlgMgr::Load() {
    const ZcChHandle h = chart_;
    const int32_t s = Api();
    int32_t order = 0, stackOrder = 0;
    (void)ZcChGetSeriesPosition(h, s, &excluded_, &hidden_, &order, &stackOrder);
    // Store compares against these to tell a user's change from a flag that was merely read.
    chartExcluded_ = excluded_;
    chartHidden_ = hidden_;
    (void)ZcChGetSeriesSecondaryAxis(h, s, &secondAxis_);
    (void)ZcChGetSeriesBarAttributes(h, s, &sides_, &ratio_);
    (void)ZcChGetSeriesSmoothing(h, s, &smoothing_, &smoothingFactor_);
    (void)ZcChGetSeriesHiLoAttributes(h, s, &gain_, &loss_);
    (void)ZcChGetPointAttributes(h, s, 0, &brush_, &edge_, &marker_);
    // The pages work in twips, 20 to a point: a pen of 1.5 points becomes 30.
    ZcRecordToTwips(edge_);
    ZcRecordToTwips(marker_);
    (void)ZcChGetPointPicture(h, s, 0, &picture_);
    (void)ZcChGetSeriesPen(h, s, &pen_);
    ZcRecordToTwips(pen_);
    // Not kept in a member because no page edits it; Store reads it again before writing.
    int32_t showMarkers = 0;
    (void)ZcChGetSeriesMarkersAndLines(h, s, &autoMarker_, &showMarkers, &showLines_);
    // Asking for the Fill page on a series drawn as a line opens the Line page instead. Type 6
    // asked for 165 starts on 151, while type 24 stays on 165.
    if (requestedPage_ == 165 && DrawnAsLine(key_.seriesType)) SetStartPage(151);
    (void)ZcChGetSeriesStatLines(h, s, &statFlags_);
    // The styles are read one flag bit at a time: index 3 holds the style for bit 8.
    for (size_t i = 0; i < statStyles_.size(); ++i)
        (void)ZcChGetSeriesStatLinesStyle(h, s, kStatBits[i], &statStyles_[i]);
    // The export works in points and statWidth_ is in twips, so the width is converted on the way
    // in and again on the way out.
    float width = ZcTwipsToPoints(statWidth_);
    (void)ZcChGetSeriesStatLinesAttributes(h, s, &statColor_, &width);
    statWidth_ = ZcPointsToTwips(width);
    for (size_t i = 0; i < guides_.size(); ++i)
        (void)ZcChGetSeriesGuideLines(h, s, kGuideKinds[i], &guides_[i]);
    (void)ZcChGetSeriesGuideLinePen(h, s, &guidePen_);
    ZcRecordToTwips(guidePen_);
    return ZC_OK;
}

int32_t ZcChSeriesTabDlgMgr::Store() {
    const ZcChHandle h = chart_;
    const int32_t s = Api();
    // The position is written only when the user changed a flag.
    if ((excluded_ != 0) != (chartExcluded_ != 0) || (hidden_ != 0) != (chartHidden_ != 0)) {
        // The setter takes the flags and both orders together, so the orders are read from the
        // chart just before and go back unchanged. The test above compares flags as on or off, so
        // a change from 1 to -1 would not count. A series that reads as excluded only because of
        // the chart type matches its loaded value and is not written.
        int32_t excluded = 0, hidden = 0, order = 1, stackOrder = 1;
        (void)ZcChGetSeriesPosition(h, s, &excluded, &hidden, &order, &stackOrder);
        (void)ZcChSetSeriesPosition(h, s, excluded_, hidden_, order, stackOrder);
        // The stored flags become the new baseline, so another Store without further edits leaves
        // the position alone.
        chartExcluded_ = excluded_;
        chartHidden_ = hidden_;
    }
    (void)ZcChSetSeriesSecondaryAxis(h, s, secondAxis_);
    (void)ZcChSetSeriesBarAttributes(h, s, sides_, ratio_);
    (void)ZcChSetSeriesSmoothing(h, s, smoothing_, smoothingFactor_);
    (void)ZcChSetSeriesHiLoAttributes(h, s, &gain_, &loss_);
    // Copies are converted to points because the members must stay in twips for the pages and for
    // a later Store.
    ZcChBrush brush = brush_;
    ZcChPen edge = edge_;
    ZcChMarker marker = marker_;
    ZcRecordToPoints(edge);
    ZcRecordToPoints(marker);
    (void)ZcChSetPointAttributes(h, s, 0, &brush, &edge, &marker);
    (void)ZcChSetPointPicture(h, s, 0, &picture_);
    ZcChPen pen = pen_;
    ZcRecordToPoints(pen);
    (void)ZcChSetSeriesPen(h, s, &pen);
    // The three values are written together, but only two are the dialog's. showMarkers goes back
    // as the chart has it now, and the other two values read here are dropped.
    int32_t autoMarker = 0, showMarkers = 0, showLines = 0;
    (void)ZcChGetSeriesMarkersAndLines(h, s, &autoMarker, &showMarkers, &showLines);
    (void)ZcChSetSeriesMarkersAndLines(h, s, autoMarker_, showMarkers, showLines_);
    (void)ZcChSetSeriesStatLines(h, s, statFlags_);
    for (size_t i = 0; i < statStyles_.size(); ++i)
        (void)ZcChSetSeriesStatLinesStyle(h, s, kStatBits[i], statStyles_[i]);
    ZcChColor statColor = statColor_;
    (void)ZcChSetSeriesStatLinesAttributes(h, s, &statColor, ZcTwipsToPoints(statWidth_));
    // guides_ is written whole, including the two entries that no page shows, which keep the
    // values Load read.
    for (size_t i = 0; i < guides_.size(); ++i)
        (void)ZcChSetSeriesGuideLines(h, s, kGuideKinds[i], guides_[i]);
    ZcChPen guidePen = guidePen_;
    ZcRecordToPoints(guidePen);
    // The caller sees the result of this last setter only; the results of the earlier ones are
    // dropped.
    return ZcChSetSeriesGuideLinePen(h, s, &guidePen);
}

// The types are passed here and not in PutPageData because key_ is set once, in the constructor,
// and does not change while the dialog is open. An unknown template gives nullptr.
CTabDlg* ZcChSeriesTabDlgMgr::CreatePage(TabPageRow* row) {
    switch (row->templateId) {
        case 164: {
            auto* page = new ZcChSeriesOptionsTabDlg(this);
            page->SetTypes(key_.chartType, key_.seriesType);
            return page;
        }
        case 165: {
            auto* page = new ZcChFillTabDlg(this);
            page->SetTypes(key_.chartType, key_.seriesType);
            return page;
        }
        case 151: {
            auto* page = new ZcChLineTabDlg(this);
            page->SetChartType(key_.chartType);
            return page;
        }
        case 167:
            return new ZcChMarkersTabDlg(this, 0);
        case 152:
            return new ZcChStatisticsTabDlg(this);
        case 150:
            return new ZcChGuideLinesTabDlg(this);
        default:
            return nullptr;
    }
}

void ZcChSeriesTabDlgMgr::PutPageData(TabPageRow* row, CTabDlg* page) {
    Exchange(row, page, true);
}

void ZcChSeriesTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    Exchange(row, page, false);
}

// With `put` true values go from the members to the page, otherwise back. One switch serves both
// directions, so a field added to a page is handled in one place. The casts rely on CreatePage
// making the matching class for each template id.
void ZcChSeriesTabDlgMgr::Exchange(TabPageRow* row, CTabDlg* page, bool put) {
    switch (row->templateId) {
        case 164: {
            auto* p = static_cast<ZcChSeriesOptionsTabDlg*>(page);
            ZcMoveFlag(put, hidden_, p->hidden);
            ZcMoveFlag(put, excluded_, p->excluded);
            ZcMoveValue(put, secondAxis_, p->secondAxis);
            ZcMoveValue(put, sides_, p->sides);
            ZcMoveValue(put, ratio_, p->topRatio);
            // Smoothing and the two colours go through the page's own setters and getters, so each
            // direction is written out.
            if (put) {
                p->SetSmoothing(smoothing_, smoothingFactor_);
                p->SetGainColor(gain_);
                p->SetLossColor(loss_);
            } else {
                p->GetSmoothing(&smoothing_, &smoothingFactor_);
                p->GetGainColor(&gain_);
                p->GetLossColor(&loss_);
            }
            return;
        }
        case 165:
            ZcExchangeFillPage(page, put, brush_, edge_, picture_);
            if (!put) pen_.color = brush_.fillColor;  // the series' line and fill share one colour
            return;
        case 151: {
            auto* p = static_cast<ZcChLineTabDlg*>(page);
            put ? p->SetPen(pen_) : p->GetPen(&pen_);
            ZcMoveFlag(put, showLines_, p->show);
            // The counterpart of the Fill page's rule: a line made red here also turns the default
            // point's fill red, and Store writes both.
            if (!put) brush_.fillColor = pen_.color;
            return;
        }
        case 167: {
            auto* p = static_cast<ZcChMarkersTabDlg*>(page);
            put ? p->SetMarker(marker_) : p->GetMarker(&marker_);
            ZcMoveFlag(put, autoMarker_, p->automatic);
            return;
        }
        case 152: {
            auto* p = static_cast<ZcChStatisticsTabDlg*>(page);
            ZcMoveValue(put, statFlags_, p->flags);
            ZcMoveValue(put, statStyles_, p->styles);
            if (put) {  // the pen's fields are packed: no references to them
                p->pen.color = statColor_;
                p->pen.width = statWidth_;
            } else {
                statColor_ = p->pen.color;
                statWidth_ = p->pen.width;
            }
            return;
        }
        case 150: {
            auto* p = static_cast<ZcChGuideLinesTabDlg*>(page);
            put ? p->SetPen(guidePen_) : p->GetPen(&guidePen_);
            // Only the first guide-line kind has a control on the page.
            ZcMoveFlag(put, guides_[0], p->show);
            return;
        }
        default:
            return;
    }
}

// The tabs depend on the series type alone. Type 6 gets all but Fill, type 1 gets Options, Fill
// and Markers, and type 24 only Options and Fill. Options is not touched here.
void ZcChSeriesTabDlgMgr::OnInitPage(TabPageRow*, CTabDlg* page) {
    const int32_t t = key_.seriesType;
    EnableTab(page, kMarkersTab, ZcSeriesTypeHasMarkers(t));
    EnableTab(page, kLineTab, DrawnAsLine(t));
    // This is not the plain opposite of the Line tab: types 5 and 20 get both tabs, and type 34
    // gets neither.
    EnableTab(page, kFillTab, !(t == 6 || In(t, 11, 13) || In(t, 16, 19) || t == 34));
    EnableTab(page, kStatisticsTab, t == 6 || t == 11);
    // Listed by exclusion, so a type outside these ranges has the tab: 8 has it, 1 and 24 do not.
    EnableTab(page, kGuidelinesTab, !(In(t, 0, 4) || In(t, 16, 25) || In(t, 27, 31)));
}
