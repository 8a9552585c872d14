// The chart's format pop-up menu (menu 157): its commands, which of them a chart greys, and showing it.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/geometry/point.h"
#include "zcwin/windef.h"

enum ZcFormatCommand : uint32_t {
    ZcCmdFormatSeriesLabel = 40001,
    ZcCmdFormatGeneral = 40003,
    ZcCmdFormatPlot = 40004,
    ZcCmdFormatLegend = 40005,
    ZcCmdFormatTitle = 40006,
    ZcCmdFormatFootnote = 40007,
    ZcCmdFormatSeries = 40008,
    ZcCmdFormatAxis = 40009,
    ZcCmdFormatAxisTitle = 40010,
    ZcCmdFormatDataPoint = 40011,
    ZcCmdFormatDataPointLabel = 40012,
    ZcCmdFilePrint = 40013,
    ZcCmdFormatAxisLabels = 40015,
    ZcCmdFileLoad = 40016,
    ZcCmdFileSaveAs = 57604,
    ZcCmdEditCopy = 57634,
    ZcCmdEditPaste = 57637,
};

inline constexpr int32_t kZcFormatMenuId = 157;
inline constexpr int32_t kZcFormatItemCount = 8;  // the Format items and their separator lead the menu

// The commands greyed for a chart type and the series types of the drawn series.
std::vector<uint32_t> ZcFormatMenuGreyed(int32_t chartType, const std::vector<int32_t>& seriesTypes);

// Loads the menu, greys (or, without a dialog bridge, removes) its Format items and tracks it at a screen
// point for the owner, which receives the chosen command. Nothing without an owner or the menu.
void ZcShowFormatMenu(HWND owner, const ZcPoint& screen, int32_t chartType,
                      const std::vector<int32_t>& seriesTypes);
