/*
 * Edits the fill, edge, picture and markers of one data point, or of a whole series when the point
 * is -1. Load copies the settings from the chart and picks the first page, Exchange moves them to
 * and from the pages in both directions, and Store writes them back or resets the point to its
 * series. Edge and marker lengths are twips in the manager and points in the chart. The series
 * type decides whether the fill or the marker tab is usable, and a point that follows its series
 * narrows that further.
 */
#include "formatting/managers/ch_data_point_tab_dlg_mgr_p.h"
#include "formatting/managers/page_exchange_p.h"
#include "formatting/managers/shared_pages_p.h"
#include "formatting/pages/labels/data_point_options_tab_dlg.h"
#include "formatting/pages/series/fill_tab_dlg.h"
#include "formatting/pages/series/markers_tab_dlg.h"

namespace {

// Lines, areas, steps, XY, polar and radar points and 3D XYZ markers: formatted by their markers, not a
// fill.
bool MarkedPoints(int32_t t) {
    // Both ends of the range count: 5, 14 and 34 pass, 4 and 15 do not.
    return (t >= 5 && t <= 14) || t == 34;
}

}  // namespace

ZcChDataPointTabDlgMgr::ZcChDataPointTabDlgMgr(CWnd* parent, ZcChHandle chart, int32_t series, int32_t point,
                                               int32_t startPage)
    : ZcChTabDlgMgr(168, kCaption, 8528, parent, chart, table_, startPage, 1),
      key_(chart, series),
      point_(point),
      table_{
          {kOptionsTab, 182, 8529, 0}, {kFillTab, 165, 8517, 0}, {kMarkersTab, 167, 8519, 0}, {0, 0, 0, 0}} {}

ZcChDataPointTabDlgMgr::~ZcChDataPointTabDlgMgr() {
    (void)ZkChReleasePicture(&picture_);  // a record without a picture names none
}

int32_t ZcChDataPointTabDlgMgr::Load() {
    const ZcChHandle h = chart_;
    const int32_t s = key_.series + 1, p = point_ + 1;
    int32_t custom = 0;
    (void)ZkChIsCustomPoint(h, s, p, &custom);
    useDefaults_ = custom ? 0 : 1;
    (void)ZcChGetPointAttributes(h, s, p, &brush_, &edge_, &marker_);
    ZcRecordToTwips(edge_);
    ZcRecordToTwips(marker_);
    (void)ZcChGetPointPicture(h, s, p, &picture_);
    // The two show flags are needed only to make the call; just the automatic marker flag is kept
    // for the page.
    int32_t showMarkers = 0, showLines = 0;
    (void)ZcChGetSeriesMarkersAndLines(h, s, &autoMarker_, &showMarkers, &showLines);
    // A point that follows its series starts on the options page, where that can be changed.
    // Otherwise the page that suits the type opens: type 5 gives markers 167, type 15 gives fill
    // 165.
    if (RealPoint() && useDefaults_)
        SetStartPage(182);
    else
        SetStartPage(MarkedPoints(key_.seriesType) ? 167 : 165);
    return ZC_OK;
}

int32_t ZcChDataPointTabDlgMgr::Store() {
    const ZcChHandle h = chart_;
    const int32_t s = key_.series + 1, p = point_ + 1;
    // Resetting replaces all the writes below, which would give the point settings of its own
    // again.
    if (RealPoint() && useDefaults_) return ZcChResetCustomPoint(h, s, p);
    // Copies are converted to points, so the members stay in twips for the pages and for a later
    // Store.
    ZcChBrush brush = brush_;
    ZcChPen edge = edge_;
    ZcChMarker marker = marker_;
    ZcRecordToPoints(edge);
    ZcRecordToPoints(marker);
    (void)ZcChSetPointAttributes(h, s, p, &brush, &edge, &marker);
    const int32_t status = ZcChSetPointPicture(h, s, p, &picture_);
    // The automatic marker flag belongs to the series, so editing a single point must not write
    // it.
    if (RealPoint()) return status;
    // The show flags are read afresh and passed back unchanged, because the setter takes all three
    // and only the automatic flag was edited here.
    int32_t autoMarker = 0, showMarkers = 0, showLines = 0;
    (void)ZcChGetSeriesMarkersAndLines(h, s, &autoMarker, &showMarkers, &showLines);
    return ZcChSetSeriesMarkersAndLines(h, s, autoMarker_, showMarkers, showLines);
}

CTabDlg* ZcChDataPointTabDlgMgr::CreatePage(TabPageRow* row) {
    switch (row->templateId) {
        case 182:
            return new ZcChDataPointOptionsTabDlg(this, RealPoint() ? 0 : 1);
        case 165: {
            auto* page = new ZcChFillTabDlg(this);
            page->SetTypes(key_.chartType, key_.seriesType);
            return page;
        }
        case 167:
            return new ZcChMarkersTabDlg(this, RealPoint() ? -1 : 0);
        default:
            return nullptr;
    }
}

void ZcChDataPointTabDlgMgr::PutPageData(TabPageRow* row, CTabDlg* page) {
    Exchange(row, page, true);
}

void ZcChDataPointTabDlgMgr::GetPageData(TabPageRow* row, CTabDlg* page) {
    Exchange(row, page, false);
}

// One switch serves both directions, so a field added to a page is handled in one place: put true
// copies from the manager to the page, false from the page to the manager.
void ZcChDataPointTabDlgMgr::Exchange(TabPageRow* row, CTabDlg* page, bool put) {
    switch (row->templateId) {
        case 182:
            ZcMoveFlag(put, useDefaults_, static_cast<ZcChDataPointOptionsTabDlg*>(page)->useSeriesDefaults);
            return;
        case 165:
            ZcExchangeFillPage(page, put, brush_, edge_, picture_);
            return;
        case 167: {
            auto* p = static_cast<ZcChMarkersTabDlg*>(page);
            put ? p->SetMarker(marker_) : p->GetMarker(&marker_);
            ZcMoveFlag(put, autoMarker_, p->automatic);
            return;
        }
        default:
            return;
    }
}

bool ZcChDataPointTabDlgMgr::TabEnabled(CTabDlg* page, int32_t caption) const {
    // The row with caption 0 ends the search. A caption not in the table, or a tab with no window
    // on this page, counts as disabled.
    for (const TabPageRow* row = table_; row->caption; ++row)
        if (row->caption == caption) {
            const HWND tab = ::GetDlgItem(page->m_hWnd, row->tabId);
            return tab && ::IsWindowEnabled(tab);
        }
    return false;
}

void ZcChDataPointTabDlgMgr::OnInitPage(TabPageRow* row, CTabDlg* page) {
    const int32_t t = key_.seriesType;
    bool fill = true, markers = true;
    // On the options page the two flags record which tabs its own rule left enabled, so the type
    // rules below can disable a tab but never enable one that the page has just turned off.
    if (row->templateId == 182) {
        // The page's own rule first: a point that follows its series has nothing else to format.
        static_cast<ZcChDataPointOptionsTabDlg*>(page)->UpdateOtherTabs();
        fill = TabEnabled(page, kFillTab);
        markers = TabEnabled(page, kMarkersTab);
    } else {
        // The options tab offers following the series, which makes sense only for a real point, so
        // it is disabled for the series itself.
        EnableTab(page, kOptionsTab, RealPoint());
    }
    // For type 5 this disables the fill tab, as such points are drawn by their markers.
    if (fill) EnableTab(page, kFillTab, !MarkedPoints(t));
    if (markers) EnableTab(page, kMarkersTab, ZcSeriesTypeHasMarkers(t));
}
