// The spreadsheet-link exports: the chart's link texts and mode, and the library's updates to it.
#include "api/instances/handle_table.h"
#include "framework/objects/string.h"
#include "model/chart/chart.h"
#include "support/error.h"
#include "zcchart/zcchart.h"

namespace {

// Modes 0 to 2 are accepted; 3 and -1 are refused with ZC_E_RANGE.
constexpr int32_t kHighestMode = 2;

}  // namespace

extern "C" {

// The mode is tested before the handle is looked up, so a bad mode together with a bad handle
// gives ZC_E_RANGE and the chart's link is left alone.
ZCCH_API int32_t WINAPI ZcChSetSsLinkProperties(ZcChHandle h, const char* first, const char* second,
                                                int32_t mode) {
    if (mode < 0 || mode > kHighestMode) return ZcError(ZC_E_RANGE);
    return ZcChWithChart(h, [&](ZcChart& chart) { return chart.SetSsLinkProperties(first, second, mode); });
}

// The mode and link state go out before the texts are copied, so they are filled even when a text
// fails. Either pointer may be null, but both buffers are required.
ZCCH_API int32_t WINAPI ZcChGetSsLinkProperties(ZcChHandle h, char* first, int32_t firstSize, char* second,
                                                int32_t secondSize, int32_t* mode, int32_t* linked) {
    return ZcChWithChart(h, [&](ZcChart& chart) {
        const ZcString* texts[2] = {};
        int32_t m = 0, l = 0;
        if (const int32_t status = chart.GetSsLinkProperties(texts[0], texts[1], m, l); status != ZC_OK)
            return status;
        if (mode) *mode = m;
        if (linked) *linked = l;
        char* buffers[2] = {first, second};
        const int32_t sizes[2] = {firstSize, secondSize};
        for (int i = 0; i < 2; ++i) {
            if (!texts[i]) return ZcError(ZC_E_FACILITY);
            if (!buffers[i] || sizes[i] < 1) return ZcError(ZC_E_RANGE);
            // GetText takes the size by reference, so it gets a copy of the caller's size.
            int32_t n = sizes[i];
            // A failure on the first text leaves the second buffer untouched.
            if (const int32_t status = texts[i]->GetText(buffers[i], n); status != ZC_OK) return status;
        }
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChUpdateSsLink(ZcChHandle h, int32_t code, void* request) {
    return ZcChWithChart(h, [&](ZcChart& chart) { return chart.UpdateSsLink(code, request); });
}

}  // extern "C"
