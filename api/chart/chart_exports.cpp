// The chart setting, title, footnote and legend exports: each finds the chart (and the section), converts
// the host's record and calls the model, whose notices reach the chart.
#include <new>

#include "api/instances/export_apply.h"
#include "graphics/decorations/backdrop.h"
#include "model/chart/chart.h"
#include "model/series/series.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zcchart.h"

using zc::api::Apply;
using zc::api::ChartAt;
using zc::api::ReadInto;
using zc::api::WithRecord;

namespace {

int32_t doSetCursor = 0;  // library-wide; nothing else reads it

// The member pointer picks the field, so one body serves the plain int32_t settings; a handle
// without a chart is left to ReadInto to answer.
int32_t GetWord(ZcChHandle handle, int32_t* out, int32_t ZcChart::*field) {
    return ReadInto(ChartAt(handle), out, [&](ZcChart& c, int32_t& o) { o = c.*field; });
}

// Stores the value as given, with no range check, so a flag may hold any number. The notice goes
// out after the store, so dependents that look at the chart find the new value.
int32_t SetWord(ZcChHandle handle, int32_t value, int32_t ZcChart::*field, bool notify) {
    return Apply(ChartAt(handle), [&](ZcChart& c) {
        c.*field = value;
        if (notify) c.NotifyDependents(0, 0);
    });
}

}  // namespace

extern "C" {

// The last argument is SetWord's notify: the four allow flags change silently, while the draw mode
// and text length type tell the chart's dependents.
ZC_FIELD_EXPORTS(ZcChGetAllowDynamicRotation, ZcChSetAllowDynamicRotation, int32_t, GetWord, SetWord,
                 &ZcChart::allowDynamicRotation, false)
ZC_FIELD_EXPORTS(ZcChGetAllowSelections, ZcChSetAllowSelections, int32_t, GetWord, SetWord,
                 &ZcChart::allowSelections, false)
ZC_FIELD_EXPORTS(ZcChGetAllowSeriesSelection, ZcChSetAllowSeriesSelection, int32_t, GetWord, SetWord,
                 &ZcChart::allowSeriesSelection, false)
ZC_FIELD_EXPORTS(ZcChGetAllowUserChanges, ZcChSetAllowUserChanges, int32_t, GetWord, SetWord,
                 &ZcChart::allowUserChanges, false)
ZC_FIELD_EXPORTS(ZcChGetDrawMode, ZcChSetDrawMode, int32_t, GetWord, SetWord, &ZcChart::drawMode, true)
ZC_FIELD_EXPORTS(ZcChGetTextLengthType, ZcChSetTextLengthType, int32_t, GetWord, SetWord,
                 &ZcChart::textLengthType, true)
ZCCH_API int32_t WINAPI ZcChGetRepaint(ZcChHandle h, int32_t* flag) {
    return GetWord(h, flag, &ZcChart::repaint);
}
// Stores the flag before invalidating, and invalidates only for a nonzero flag; switching repaint
// off asks for no drawing.
ZCCH_API int32_t WINAPI ZcChSetRepaint(ZcChHandle h, int32_t flag) {
    return Apply(ChartAt(h), [&](ZcChart& c) {
        c.repaint = flag;
        if (flag) c.Invalidate();
    });
}

ZCCH_API int32_t WINAPI ZcChGetDoSetCursor(ZcChHandle h, int32_t* flag) {
    return ReadInto(ChartAt(h), flag, [](ZcChart&, int32_t& out) { out = doSetCursor; });
}
ZCCH_API int32_t WINAPI ZcChSetDoSetCursor(ZcChHandle h, int32_t flag) {
    // The handle must still name a chart, but the value is shared: setting it through one chart
    // changes what every other chart reads.
    return Apply(ChartAt(h), [&](ZcChart&) { doSetCursor = flag; });
}

ZCCH_API int32_t WINAPI ZcChGetActiveSeriesCount(ZcChHandle h, int32_t* count) {
    return ReadInto(ChartAt(h), count, [](ZcChart& c, int32_t& out) { out = c.DrawableSeries().GetCount(); });
}

// Stacking three series gives positions 0, 0, 0 and stack orders 0, 1, 2; unstacking gives
// positions 0, 1, 2 and orders 0, 0, 0.
ZCCH_API int32_t WINAPI ZcChSetStacking(ZcChHandle h, int32_t flag) {
    return Apply(ChartAt(h), [&](ZcChart& c) {
        for (int32_t i = 0; i < c.Series().GetSize(); ++i) {
            ZcSeries* s = c.GetSeries(i);
            // An empty slot still uses up its index: with slot 1 empty, the series in slot 2 is
            // numbered 2.
            if (!s) continue;
            s->position = flag ? 0 : i;
            // Sent between the two writes, so a dependent reacting here still finds the old
            // stackOrder; the second notice finds both values new.
            s->NotifyDependents(ZcSeriesChangePosition, 0);
            s->stackOrder = flag ? i : 0;
            s->NotifyDependents(ZcSeriesChangePosition, 0);
        }
    });
}

ZCCH_API int32_t WINAPI ZcChSetToDefaults(ZcChHandle h) {
    return Apply(ChartAt(h), [](ZcChart& c) { return c.SetToDefaults(); });
}

ZCCH_API int32_t WINAPI ZcChGetChartBackdrop(ZcChHandle h, ZcChBackdrop* backdrop) {
    return ReadInto(ChartAt(h), backdrop,
                    [](ZcChart& c, ZcChBackdrop& out) { c.Backdrop().GetExported(&out); });
}
ZCCH_API int32_t WINAPI ZcChSetChartBackdrop(ZcChHandle h, ZcChBackdrop* backdrop) {
    return WithRecord(ChartAt(h), backdrop, [](ZcChart& c, ZcChBackdrop& in) {
        // Converting into a new backdrop, not the chart's own, keeps settings of the old one from
        // showing through where the record sets nothing.
        ZcBackdrop fresh;
        fresh.SetExported(in);
        c.Backdrop() = fresh;
        c.Update(&c, ZcChangeInvalidate, 0);
    });
}

}  // extern "C"
