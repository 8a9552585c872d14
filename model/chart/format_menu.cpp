/*
 * Shows a chart's format pop-up menu at a screen point, first greying the commands its chart type
 * and series cannot use. ZcFormatMenuGreyed decides from plain numbers without touching a window,
 * and ZcShowFormatMenu applies its answer to the menu it loads, tracks and destroys within one
 * call.
 */
#include "model/chart/format_menu.h"

#include <algorithm>

#include "model/libraries/chart_ui_dll.h"
#include "model/series/chart_method.h"
#include "zcwin/kernel.h"
#include "zcwin/menu.h"
#include "zcwin/user.h"

namespace {

enum : int32_t {
    kChartPie3D = 13,
    kChartPie2D = 14,
    kChartDoughnut = 15,
    kChartPolar = 17,
    kChartRadar = 18,
};

bool HasPointLabels(int32_t type) {
    switch (type) {
        case ZcSeriesHiLo:
        case ZcSeriesHLC:
        case ZcSeriesHLCRight:
        case ZcSeriesOHLC:
        case ZcSeriesOHLCBar:
        case ZcSeriesXYZ:
            return false;
        default:
            return true;
    }
}

bool IsLineLike(int32_t type) {
    // The range test relies on the order of the series type constants, so a type inserted between
    // its two ends becomes line-like too.
    return (type >= ZcSeriesLine3D && type <= ZcSeriesRadarArea) || type == ZcSeriesRefLine3D ||
           type == ZcSeriesRefLine2D;
}

bool IsPie(int32_t chartType) {
    return chartType == kChartPie3D || chartType == kChartPie2D || chartType == kChartDoughnut;
}

}  // namespace

std::vector<uint32_t> ZcFormatMenuGreyed(int32_t chartType, const std::vector<int32_t>& seriesTypes) {
    std::vector<uint32_t> greyed;
    // One series with point labels keeps the command for the whole chart; an empty list greys it,
    // as none_of is then true.
    if (std::none_of(seriesTypes.begin(), seriesTypes.end(), HasPointLabels))
        greyed.push_back(ZcCmdFormatDataPointLabel);
    if (std::none_of(seriesTypes.begin(), seriesTypes.end(), IsLineLike))
        greyed.push_back(ZcCmdFormatSeriesLabel);
    if (IsPie(chartType)) greyed.push_back(ZcCmdFormatAxis);
    if (IsPie(chartType) || chartType == kChartPolar || chartType == kChartRadar)
        greyed.push_back(ZcCmdFormatAxisTitle);
    return greyed;
}

void ZcShowFormatMenu(HWND owner, const ZcPoint& screen, int32_t chartType,
                      const std::vector<int32_t>& seriesTypes) {
    if (!owner) return;
    HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(kZcFormatMenuId));
    HMENU popup = GetSubMenu(menu, 0);
    if (!popup) {
        DestroyMenu(menu);
        return;
    }
    if (ChartUiDLL* bridge = ChartUiDLL::AcquireShared()) {
        bridge->FillBuiltIns();
        bridge->Release();
        for (uint32_t command : ZcFormatMenuGreyed(chartType, seriesTypes))
            EnableMenuItem(popup, command, MF_BYCOMMAND | MF_GRAYED);
    } else {
        // Position 0 is deleted each time because the remaining items move up; i only counts.
        for (int32_t i = 0; i < kZcFormatItemCount; ++i) DeleteMenu(popup, 0, MF_BYPOSITION);
    }
    // The call returns once the menu has closed, so the menu can be destroyed right after it.
    TrackPopupMenu(popup, TPM_RIGHTBUTTON, screen.x, screen.y, 0, owner, nullptr);
    DestroyMenu(menu);
}
