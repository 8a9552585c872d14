/*
 * Carries the cycle shared by the formatting managers and the length conversion their records
 * need. The constructor caches the chart's type and 3D flag, Run fills the settings through the
 * derived Load before the dialog opens, and Apply goes through Store, layout and Load in that
 * order. Status codes from these steps are dropped, so a failed one does not stop the next.
 */
#include "formatting/managers/ch_tab_dlg_mgr.h"

#include "framework/app/units.h"

// Load is left to Run, since a virtual call from here would not reach the derived class. Neither
// Run nor Apply reads the type or 3D flag again.
ZcChTabDlgMgr::ZcChTabDlgMgr(UINT frameTemplate, UINT captionId, UINT helpId, CWnd* parent, ZcChHandle chart,
                             TabPageRow* table, int startPage, int rowCount)
    : CTabDlgMgr(frameTemplate, captionId, helpId, parent, table, startPage, rowCount), chart_(chart) {
    (void)ZcChGetChartType(chart_, &chartType_);  // a stale handle keeps the defaults; every call says so
    (void)ZcChGet3dChart(chart_, &is3d_);
}

int32_t ZcChTabDlgMgr::Run() {
    (void)Load();  // what a getter could not read keeps the manager's default
    return DoModal();
}

void ZcChTabDlgMgr::Apply(TabPageRow*, CTabDlg*) {
    (void)Store();  // a refused setting is read back as the chart kept it
    (void)ZcChLayout(chart_);
    (void)Load();
}

// Type 25 answers -1 for axis 3 and 0 for axis 2; a type in no group, such as 13, answers 0 for
// every axis.
int32_t ZcChartTypeAllowsPercentAxis(int32_t chartType, int32_t axis) {
    bool allowed = false;
    if ((chartType >= 0 && chartType <= 12) || chartType == 20)
        allowed = axis == 1 || axis == 2;
    else if (chartType == 16 || chartType == 19)
        allowed = axis == 0 || axis == 1;
    else if (chartType == 17 || chartType == 18 || chartType == 23)
        allowed = axis == 1;
    else if (chartType == 25 || chartType == 26)
        allowed = axis == 0 || axis == 1 || axis == 3;
    return allowed ? -1 : 0;
}

float ZcPointsToTwips(float points) {
    return static_cast<float>(ZcUnits::ToTwips(points, ZcLengthPoint));
}

float ZcTwipsToPoints(float twips) {
    return static_cast<float>(ZcUnits::FromTwips(twips, ZcLengthPoint));
}

// The converters work in place, so a second call scales again: 1.5 points become 30 twips, then
// 600.
void ZcRecordToTwips(ZcChPen& pen) {
    pen.width = ZcPointsToTwips(pen.width);
}
void ZcRecordToPoints(ZcChPen& pen) {
    pen.width = ZcTwipsToPoints(pen.width);
}
void ZcRecordToTwips(ZcChMarker& marker) {
    ZcRecordToTwips(marker.pen);
    marker.size = ZcPointsToTwips(marker.size);
}
void ZcRecordToPoints(ZcChMarker& marker) {
    ZcRecordToPoints(marker.pen);
    marker.size = ZcTwipsToPoints(marker.size);
}
void ZcRecordToTwips(ZcChBackdrop& backdrop) {
    backdrop.shadow.offsetX = ZcPointsToTwips(backdrop.shadow.offsetX);
    backdrop.shadow.offsetY = ZcPointsToTwips(backdrop.shadow.offsetY);
    backdrop.frame.width = ZcPointsToTwips(backdrop.frame.width);
}
void ZcRecordToPoints(ZcChBackdrop& backdrop) {
    backdrop.shadow.offsetX = ZcTwipsToPoints(backdrop.shadow.offsetX);
    backdrop.shadow.offsetY = ZcTwipsToPoints(backdrop.shadow.offsetY);
    backdrop.frame.width = ZcTwipsToPoints(backdrop.frame.width);
}
