// ZcChTabDlgMgr: the base of the formatting dialogs' managers. A manager holds copies of the settings
// its pages edit: Load reads them through the exported getters, the pages edit the copies, Store writes
// them back through the setters; every Apply (and OK) stores, lays the chart out and loads again, so the
// copies then hold what the chart kept.
//
// The exports take lengths in points and the plot's angles in its angle unit; the pages hold twips and
// degrees. The record converters below turn a record's lengths one way and the other.
#pragma once

#include <cstdint>

#include "interaction/dialogs/tab_dlg_mgr.h"
#include "zcchart/zcchart.h"

class ZcChTabDlgMgr : public CTabDlgMgr {
  public:
    ZcChTabDlgMgr(UINT frameTemplate, UINT captionId, UINT helpId, CWnd* parent, ZcChHandle chart,
                  TabPageRow* table, int startPage, int rowCount);

    virtual int32_t Load() = 0;
    virtual int32_t Store() = 0;
    // Load, then the modal dialog; answers the dialog's result.
    virtual int32_t Run();

    void Apply(TabPageRow* row, CTabDlg* page) override;

    ZcChHandle chart() const { return chart_; }
    int32_t chartType() const { return chartType_; }
    int32_t is3d() const { return is3d_; }

  protected:
    // The page's caption row: which tab a page is, where two rows share one template.
    static int32_t CaptionOf(const TabPageRow* row) { return row ? row->caption : 0; }

    ZcChHandle chart_;
    int32_t chartType_ = 0;
    int32_t is3d_ = 0;
};

// Whether that axis of that chart type may be a percent axis (-1) or not (0).
int32_t ZcChartTypeAllowsPercentAxis(int32_t chartType, int32_t axis);

// Lengths between the exports' points and the pages' twips.
float ZcPointsToTwips(float points);
float ZcTwipsToPoints(float twips);
// Pen width; the marker's size and pen; the backdrop's shadow offsets and frame width.
void ZcRecordToTwips(ZcChPen& pen);
void ZcRecordToPoints(ZcChPen& pen);
void ZcRecordToTwips(ZcChMarker& marker);
void ZcRecordToPoints(ZcChMarker& marker);
void ZcRecordToTwips(ZcChBackdrop& backdrop);
void ZcRecordToPoints(ZcChBackdrop& backdrop);

// Flags between a getter's non-zero-or-zero and the pages' 1/0.
inline int ZcPageFlag(int32_t flag) {
    return flag ? 1 : 0;
}
inline int32_t ZcChartFlag(int page) {
    return page ? -1 : 0;
}
// The chart's word as it was when the page's flag says the same, so that OK without an edit keeps it.
inline int32_t ZcChartFlagKeeping(int page, int32_t original) {
    return (page != 0) == (original != 0) ? original : ZcChartFlag(page);
}
