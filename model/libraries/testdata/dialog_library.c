/* A formatting-dialog library for the bridge's loading tests, built whole and without its last entry.
   Each entry answers 100 plus its table position, so a test sees which one ran. */
#include <stdint.h>

#define EXPORT __attribute__((visibility("default")))
#define ENTRY(name, position)    \
    EXPORT int32_t name(void) {  \
        return 100 + (position); \
    }

ENTRY(UiChartTabDlgMgr, 0)
ENTRY(UiChAxisLabelTabDlgMgr, 1)
ENTRY(UiChAxisTabDlgMgr, 2)
ENTRY(UiChAxisTitleTabDlgMgr, 3)
ENTRY(UiChDataPointLabelTabDlgMgr, 4)
ENTRY(UiChDataPointTabDlgMgr, 5)
ENTRY(UiChFootnoteTabDlgMgr, 6)
ENTRY(UiChLegendTabDlgMgr, 7)
ENTRY(UiChPlotTabDlgMgr, 8)
ENTRY(UiChSeriesLabelTabDlgMgr, 10)
ENTRY(UiChSeriesTabDlgMgr, 11)
ENTRY(UiChTitleTabDlgMgr, 12)
ENTRY(UiDoCSelectAxisDlg, 13)
ENTRY(UiDoCSelectAxisLabelDlg, 14)
ENTRY(UiDoCSelectDataPointDlg, 16)
ENTRY(UiDoCSelectSeriesDlg, 15)
#ifndef WITHOUT_PRINT
ENTRY(UiChPrintTabDlgMgr, 9)
#endif
