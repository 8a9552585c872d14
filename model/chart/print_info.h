// ZcPrintInfo: a chart's print record: how a page is laid out when the chart is printed.
#pragma once

#include <cstdint>

#include "support/constants.h"
#include "zcchart/zcchart_picture.h"

struct ZcPrintInfo {
    int32_t sizeMode = 0;     // 0 actual size, 1 best fit, 2 stretch to fit
    int32_t orientation = 1;  // 0 portrait, 1 landscape
    int32_t topMargin = 720;  // twips
    int32_t bottomMargin = 720;
    int32_t leftMargin = 720;
    int32_t rightMargin = 720;
    int32_t centerHorizontally = kZcTrue;
    int32_t centerVertically = kZcTrue;
    int32_t spare = 0;
    int32_t layOutToPage = 0;

    // The exchanged form: margins in the regional length unit; modes out of range become 0.
    void Set(const ZcChPrintInformation& info);
    void Get(ZcChPrintInformation& info) const;
};
