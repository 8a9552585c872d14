// The contouring exports: the host fetches a working copy of the plot's contour levels, reads, adds,
// replaces and removes levels on it (1-based indexes), recomputes it and applies it back to the plot.
#include <cmath>
#include <new>

#include "api/instances/export_records.h"
#include "api/plot/contour_set_table_p.h"
#include "api/plot/plot_lookup_p.h"
#include "framework/objects/string.h"
#include "zcchart/zcchart.h"

using zc::api::Apply;
using zc::api::PlotAt;

namespace {

// The contouring family: the plot and the handle's working copy (1104 without one).
auto ContourAt(ZcChHandle handle) {
    // The export's work comes in as op and runs only when both the plot and the copy are found;
    // its status becomes the export's. The handle is captured by value because this lambda
    // outlives the ContourAt call that made it.
    return [handle](auto op) -> int32_t {
        return Apply(PlotAt(handle), [&](ZcChart& chart, ZcChartPlot& plot) -> int32_t {
            ZcSurfaceDesc* copy = ZcTheContourSetTable().Find(handle);
            if (!copy) return ZcError(ZC_E_STATE);
            return op(chart, plot, *copy);
        });
    };
}

// In the gradient mode 0 and the count name the end levels; otherwise 1..count name the levels.
ZcCLineItem* LevelAt(ZcSurfaceDesc& d, int32_t index) {
    // With 3 items in the gradient mode, 0 is the first end, 3 the last end, and 1 and 2 are items
    // 0 and 1; in the other modes 3 is item 2. With no items the gradient mode takes 0 as the
    // first end, since that test comes first. Null means no such level, which the caller turns
    // into a range error.
    const int32_t count = d.GetItemCount();
    if (d.colorMode == ZcContourGradient) {
        if (index == 0) return &d.FirstEnd();
        if (index == count) return &d.LastEnd();
    }
    return index >= 1 && index <= count ? d.GetContourItem(index - 1) : nullptr;
}

// A new level from the host's values, with a label for a text that passes the test; 1100 without memory.
int32_t MakeLevel(double level, const ZcChBrush& brush, const ZcChPen& pen, const char* label, bool withLabel,
                  ZcCLineItem*& out) {
    // On success out carries one reference that the caller must release; on failure there is
    // nothing to release.
    out = new (std::nothrow) ZcCLineItem;
    if (!out) return ZcError(ZC_E_NOMEMORY);
    out->level = level;
    out->brush.SetExported(brush);
    out->pen.SetExported(pen);
    if (!withLabel) return ZC_OK;
    const int32_t status = zc::api::WithNewString(label, [&](ZcString* text) {
        out->SetLabel(text);
        return ZC_OK;
    });
    // The item was made before its text, so a text that fails has to undo it: the caller gets a
    // whole level or none.
    if (status != ZC_OK) ZcReleaseAndNull(out);
    return status;
}

}  // namespace

extern "C" {

ZCCH_API int32_t WINAPI ZcChGetChartContouring(ZcChHandle h, int32_t* count) {
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot& p) {
        // The edits go to a clone, so the plot keeps its own levels until
        // ZcChApplyChartContouring.
        auto* copy = static_cast<ZcSurfaceDesc*>(p.Surface().Clone());
        if (!copy) return ZcError(ZC_E_NOMEMORY);
        ZcWaive(copy->CreateContourAxisPainter(), "drawing goes on past a piece that failed");
        // Read before Put, which takes over the reference and releases the copy when the table
        // cannot grow; the pointer must not be used after a failed Put.
        const int32_t items = copy->GetItemCount();
        const int32_t status = ZcTheContourSetTable().Put(h, copy);
        if (status == ZC_OK && count) *count = items;
        return status;
    });
}

ZCCH_API int32_t WINAPI ZcChGetContourAttributesCount(ZcChHandle h, int32_t* count) {
    return ContourAt(h)([&](ZcChart&, ZcChartPlot&, ZcSurfaceDesc& d) {
        if (count) *count = d.GetItemCount();
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChGetContourAttributes(ZcChHandle h, int32_t index, double* level, ZcChBrush* brush,
                                                 ZcChPen* pen, char* label, int32_t size) {
    return ContourAt(h)([&](ZcChart&, ZcChartPlot&, ZcSurfaceDesc& d) {
        const ZcCLineItem* item = LevelAt(d, index);
        if (!item) return ZcError(ZC_E_RANGE);
        if (level) *level = item->level;
        if (brush) item->brush.GetExported(brush);
        if (pen) item->pen.GetExported(pen);
        // The text comes last and its status is the answer, so the other values are already
        // written when copying the text fails.
        return label ? zc::api::CopyText(item->GetLabel(), label, size) : ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChAddContourAttributes(ZcChHandle h, int32_t* index, double level, ZcChBrush* brush,
                                                 ZcChPen* pen, const char* label) {
    return ContourAt(h)([&](ZcChart&, ZcChartPlot&, ZcSurfaceDesc& d) {
        if (!brush || !pen || !std::isfinite(level)) return ZcError(ZC_E_RANGE);
        ZcCLineItem* item = nullptr;
        // A null or empty text makes a level without a label, whereas ZcChSetContourAttributes
        // passes an empty text on and leaves out only a null one.
        const int32_t status = MakeLevel(level, *brush, *pen, label, label && *label, item);
        if (status != ZC_OK) return status;
        const int32_t at = d.AddContourItem(item);
        // Gives up the reference from MakeLevel whether or not the item was added, so item must
        // not be used below this line.
        item->Release();
        if (index) *index = at + 1;
        return at < 0 ? ZcError(ZC_E_NOMEMORY) : ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChSetContourAttributes(ZcChHandle h, int32_t* index, double level, ZcChBrush* brush,
                                                 ZcChPen* pen, const char* label) {
    return ContourAt(h)([&](ZcChart&, ZcChartPlot&, ZcSurfaceDesc& d) {
        // The index is both read and written here, so a null one is refused, while
        // ZcChAddContourAttributes accepts it.
        if (!index || !brush || !pen || !std::isfinite(level)) return ZcError(ZC_E_RANGE);
        const int32_t count = d.GetItemCount();
        // Must come before the range test, which would refuse index 0. With 3 items in the
        // gradient mode, 0 and 3 are changed in place here, while 1 and 2 go on to be replaced by
        // a new item.
        if (d.colorMode == ZcContourGradient && (*index == 0 || *index == count)) {
            ZcCLineItem& end = *index == 0 ? d.FirstEnd() : d.LastEnd();
            end.level = level;
            end.brush.SetExported(*brush);
            end.pen.SetExported(*pen);
            return ZC_OK;
        }
        if (*index < 1 || *index > count) return ZcError(ZC_E_RANGE);
        ZcCLineItem* item = nullptr;
        int32_t status = MakeLevel(level, *brush, *pen, label, label != nullptr, item);
        if (status != ZC_OK) return status;
        int32_t at = *index - 1;
        status = d.SetContourItem(at, item);
        item->Release();
        if (status == ZC_OK) *index = at + 1;
        return status;
    });
}

ZCCH_API int32_t WINAPI ZcChRemoveContourAttributes(ZcChHandle h, int32_t index) {
    return ContourAt(h)([&](ZcChart&, ZcChartPlot&, ZcSurfaceDesc& d) {
        // Index 3 removes item 2. Anything below 1 is passed as -1, which also avoids overflow in
        // the subtraction for the lowest int32_t, and a negative answer becomes a range error.
        return d.RemoveContourItem(index < 1 ? -1 : index - 1) < 0 ? ZcError(ZC_E_RANGE) : ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChComputeChartContouring(ZcChHandle h, int32_t colorMode, int32_t automaticValues,
                                                   int32_t* count) {
    return ContourAt(h)([&](ZcChart& c, ZcChartPlot& p, ZcSurfaceDesc& d) {
        const ZcSurfaceChart chart = p.SurfaceChart(c);
        // The plot is the source of the recomputation and the working copy takes the result. The
        // count is read afterwards because the options can change the number of levels.
        const int32_t status = d.SetContourOptions(&chart, colorMode, automaticValues);
        if (status != ZC_OK) return status;
        if (count) *count = d.GetItemCount();
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChApplyChartContouring(ZcChHandle h) {
    return ContourAt(h)([&](ZcChart&, ZcChartPlot& p, ZcSurfaceDesc& d) {
        // The copy stays in the table after this, so the host can go on editing it and apply it
        // again until it releases it.
        const int32_t status = p.Surface().CopyContouring(d);
        p.Surface().Changed();
        return status;
    });
}

ZCCH_API int32_t WINAPI ZcChReleaseChartContouring(ZcChHandle h) {
    // Goes to the table directly instead of through ContourAt, so releasing a slot that is already
    // empty answers 0 and not 1104.
    return Apply(PlotAt(h), [&](ZcChart&, ZcChartPlot&) { return ZcTheContourSetTable().Release(h); });
}

}  // extern "C"
