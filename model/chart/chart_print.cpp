// ZcChart: printing one page on the default printer, placed by the chart's print record.
#include <new>

#include "graphics/drivers/ds_gdi2.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"
#include "model/chart/chart.h"
#include "model/chart/print_geometry_p.h"
#include "model/libraries/chart_ui_dll.h"
#include "support/constants.h"
#include "support/error.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"
#include "zcwin/user.h"

// Draws the chart on the printer by lending it the page's settings: bounds, text length type and
// feedback flag are saved, changed for the drawing and put back before returning. An early failure
// returns before any of them is touched, so there only the drivers need undoing.
int32_t ZcChart::Print(int32_t copies) {
    ZcDsGdi2* printer = ZcCreatePrintDriver();
    auto* temporary = printer ? new (std::nothrow) ZcRenderDriver(text_, printer) : nullptr;
    if (!temporary) {
        // The printer may itself be null here, and deleting null does nothing.
        delete printer;
        return ZcError(ZC_E_NOMEMORY);
    }
    ZcPoint resolution, printable, physical;
    int32_t status =
        AttachPrintDriver(printer, printInfo_.orientation, &resolution, &printable, &physical, copies);
    if (status == ZC_OK) status = AttachTextDriver();
    if (status != ZC_OK) {
        if (printer->GetHDC())
            ZcWaive(DetachPrintDriver(printer), "a print driver not attached needs no detaching");
        delete temporary;
        delete printer;
        return status;
    }
    const int32_t lengthType = textLengthType;
    const ZcRectF kept = bounds_;
    const int32_t aside = feedbackAside_;
    feedbackAside_ = kZcTrue;  // the selection's feedback stays off the page
    temporary->ShareView(*render_);

    // Measured before SetBounds replaces the window's bounds with the page output size.
    const ZcPoint size{ZcTruncToInt32(bounds_.p2.x - bounds_.p1.x),
                       ZcTruncToInt32(bounds_.p2.y - bounds_.p1.y)};
    const ZcPrintGeometry g = ZcLayOutPrint(printInfo_, size, resolution, printable, physical);
    if (printInfo_.layOutToPage) {
        textLengthType = 1;
        NotifyDependents(0, 0);
        SetBounds(ZcRectF({0.0f, 0.0f}, {static_cast<float>(g.output.x), static_cast<float>(g.output.y)}));
    }
    // The printer's pixels start at the printable area's corner.
    const ZcPointF device{
        static_cast<float>(g.origin.x - g.border.x) * static_cast<float>(resolution.x) / kTwipsPerInch,
        static_cast<float>(g.origin.y - g.border.y) * static_cast<float>(resolution.y) / kTwipsPerInch};
    // The chart's y grows upward, so its top left corner is (0, p2.y). With a border of 360 twips,
    // an origin at 1440 and 600 dots an inch, that corner lands at (1440 - 360) * 600 / 1440 = 450
    // pixels, plus the half pixel.
    temporary->SetDeviceMapping({0.0f, bounds_.p2.y}, {device.x + 0.5f, device.y + 0.5f}, g.resolution, -1);
    status = DrawWith(*temporary, printer, bounds_);

    SetBounds(kept);
    SetPictureView(WindowResolution());
    feedbackAside_ = aside;
    const int32_t detached = DetachPrintDriver(printer);
    // A drawing error takes precedence over a detaching error.
    if (status == ZC_OK) status = detached;
    if (printInfo_.layOutToPage) ZcWaive(Layout(), "the window lays the chart out again when it next paints");
    DetachTextDriver();
    textLengthType = lengthType;
    NotifyDependents(0, 0);
    delete temporary;
    delete printer;
    return status;
}

// The dialog edits a copy of the print record, which reaches printInfo_ just before printing.
// Cancelling, or confirming without a print request, returns ZC_OK and leaves the chart's record
// as it was.
int32_t ZcChart::OnPrintSetup() {
    ChartUiDLL* bridge = ChartUiDLL::AcquireShared();
    if (!bridge) return ZcError(ZC_E_FACILITY);
    bridge->FillBuiltIns();
    ZcChPrintInformation record{};
    printInfo_.Get(record);
    int32_t result = 0, request = 0, copies = 1;
    const int32_t status = bridge->UiChPrintTabDlgMgr(GetHwnd(), static_cast<uint32_t>(handle_), &record, 0,
                                                      &result, &request, &copies);
    bridge->Release();
    if (status != ZC_OK) return status;
    if (result != IDOK || !request) return ZC_OK;
    printInfo_.Set(record);
    return Print(copies);
}
