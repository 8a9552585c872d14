// The surface, elevation and contour-option exports: the plot's surface settings, each setter storing
// only what differs and telling the plot through the settings' own notice.
#include <array>

#include "api/plot/plot_lookup_p.h"
#include "zcchart/zcchart.h"

using zc::api::Apply;
using zc::api::PlotAt;

namespace {

using Words = std::array<int32_t ZcSurfaceDesc::*, 5>;
// The order here must match the arrays in the getter and the setter below. All five fields are
// int32_t, so a mismatch would compile and put values in the wrong fields.
constexpr Words kSurfaceWords{&ZcSurfaceDesc::baseOption, &ZcSurfaceDesc::projectionOption,
                              &ZcSurfaceDesc::surfaceStyle, &ZcSurfaceDesc::rowWireframe,
                              &ZcSurfaceDesc::columnWireframe};

}  // namespace

extern "C" {

ZCCH_API int32_t WINAPI ZcChGetSurfaceOptions(ZcChHandle h, int32_t* base, int32_t* projection,
                                              int32_t* style, int32_t* rowWireframe,
                                              int32_t* columnWireframe) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        const std::array<int32_t*, 5> outs{base, projection, style, rowWireframe, columnWireframe};
        // Each pointer is optional; a null one is skipped and the others are still filled.
        for (size_t i = 0; i < outs.size(); ++i)
            if (outs[i]) *outs[i] = p.Surface().*kSurfaceWords[i];
    });
}

// Stores the five words as given, with no range check, and sends at most one notice for the whole
// call.
ZCCH_API int32_t WINAPI ZcChSetSurfaceOptions(ZcChHandle h, int32_t base, int32_t projection, int32_t style,
                                              int32_t rowWireframe, int32_t columnWireframe) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        ZcSurfaceDesc& s = p.Surface();
        const std::array<int32_t, 5> values{base, projection, style, rowWireframe, columnWireframe};
        bool changed = false;
        for (size_t i = 0; i < values.size(); ++i) {
            // The comparison has to come before the store on the next line, which would make the
            // two equal. Once true, changed stays true for the remaining words.
            changed = changed || s.*kSurfaceWords[i] != values[i];
            s.*kSurfaceWords[i] = values[i];
        }
        // Sent after the loop, so whoever reacts to it finds all five new values in place.
        if (changed) s.Changed();
    });
}

ZCCH_API int32_t WINAPI ZcChGetSurfaceAttributes(ZcChHandle h, ZcChBrush* brush, ZcChPen* pen) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        if (brush) p.Surface().surfaceBrush.GetExported(brush);
        if (pen) p.Surface().wireframePen.GetExported(pen);
    });
}

ZCCH_API int32_t WINAPI ZcChSetSurfaceAttributes(ZcChHandle h, ZcChBrush* brush, ZcChPen* pen) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // This runs after the lookup, so a bad handle is reported ahead of a null pointer. Both
        // structures are needed; neither can be set alone.
        if (!brush || !pen) return ZcError(ZC_E_RANGE);
        ZcSurfaceDesc& s = p.Surface();
        // The copies start from the current brush and pen, so whatever SetExported leaves alone
        // keeps its value. Comparing them with the originals then tells whether the call changes
        // anything.
        ZcBrush b = s.surfaceBrush;
        ZcPen q = s.wireframePen;
        b.SetExported(*brush);
        q.SetExported(*pen);
        if ((b == s.surfaceBrush) != 0 && (q == s.wireframePen) != 0) return ZC_OK;
        s.surfaceBrush = b;
        s.wireframePen = q;
        s.Changed();
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetElevationOptions(ZcChHandle h, int32_t* separateContourData, int32_t* rowSteps,
                                                int32_t* columnSteps) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        if (separateContourData) *separateContourData = p.Surface().separateContourData;
        if (rowSteps) *rowSteps = p.Surface().rowSteps;
        if (columnSteps) *columnSteps = p.Surface().columnSteps;
    });
}

ZCCH_API int32_t WINAPI ZcChSetElevationOptions(ZcChHandle h, int32_t separateContourData, int32_t rowSteps,
                                                int32_t columnSteps) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        ZcSurfaceDesc& s = p.Surface();
        // Folding the flag first makes all non-zero values equal: passing 5 when 1 was passed
        // before is no change.
        const int32_t flag = separateContourData ? kZcTrue : kZcFalse;
        const bool flagChanged = flag != s.separateContourData;
        // Leaves before anything is stored, so repeating the current values sends no notice.
        if (!flagChanged && rowSteps == s.rowSteps && columnSteps == s.columnSteps) return;
        s.separateContourData = flag;
        s.rowSteps = rowSteps;
        s.columnSteps = columnSteps;
        // One notice covers the call, and the flag takes precedence. If the flag and rowSteps both
        // change, only kChangeContours is sent; kChangeSmoothing means that the steps alone
        // changed.
        s.Changed(flagChanged ? ZcSurfaceDesc::kChangeContours : ZcSurfaceDesc::kChangeSmoothing);
    });
}

ZCCH_API int32_t WINAPI ZcChGetContourOptions(ZcChHandle h, int32_t* display, int32_t* colorMode,
                                              int32_t* automaticValues) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        if (display) *display = p.Surface().contourDisplay;
        if (colorMode) *colorMode = p.Surface().colorMode;
        if (automaticValues) *automaticValues = p.Surface().automaticValues;
    });
}

ZCCH_API int32_t WINAPI ZcChSetContourOptions(ZcChHandle h, int32_t display, int32_t colorMode,
                                              int32_t automaticValues) {
    return Apply(PlotAt(h), [&](ZcChart& c, ZcChartPlot& p) {
        ZcSurfaceDesc& s = p.Surface();
        // The display word is stored and announced on its own, before the other two are handed on.
        // It therefore stays set even if SetContourOptions returns an error.
        if (display != s.contourDisplay) {
            s.contourDisplay = display;
            s.Changed();
        }
        // A named local, because SetContourOptions takes its address; it has to live until that
        // call returns. The status of the call becomes the result of this operation.
        const ZcSurfaceChart chart = p.SurfaceChart(c);
        return s.SetContourOptions(&chart, colorMode, automaticValues);
    });
}

}  // extern "C"
