/*
 * Lays out, sizes and draws a chart's pies, and answers questions about the result. BuildPies
 * first matches the list to the painter's count, lets each pie build its slices and find the
 * radius that fits, then scales all radii to one common measure and records the label room. Draw
 * and the queries read what that layout left in the pies and in the two label rooms, so a layout
 * must come before them. The makers at the end hand these classes out through function pointers.
 */
#include "methods/pies/pie_list.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "graphics/render/render_driver_base.h"
#include "methods/pies/pie2d.h"
#include "methods/pies/pie3d_p.h"
#include "model/chart/chart_plot.h"
#include "painters/plots/pie_plot.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZcPie2D* ZcPieList::GetPie(int32_t i) const {
    ZcObject* o = pies_.GetAtIndex(i);
    return o && o->IsKindOf(&ZcPie2D::ClassInfo) ? static_cast<ZcPie2D*>(o) : nullptr;
}

// On failure while growing, the whole list is emptied, so no null entry is left behind; BuildOnce
// uses its pies without a null check.
int32_t ZcPieList::SyncPieCount(ZcPie2dPlot& painter) {
    const int32_t n = painter.GetPieCount();
    const int32_t c = pies_.GetSize();
    if (c > n) return pies_.SetSize(n);
    if (c == n) return ZC_OK;
    if (pies_.SetSize(n) != ZC_OK) {
        pies_.RemoveAll();
        return ZC_E_NOMEMORY;
    }
    for (int32_t i = c; i < n; ++i) {
        ZcObject* pie = painter.CreatePie();
        const int32_t status =
            pie && pie->IsKindOf(&ZcPie2D::ClassInfo) ? pies_.SetAtIndex(i, pie) : ZC_E_NOMEMORY;
        // Drops the reference that came with the new pie, stored or not; from here the list's own
        // keeps it alive.
        if (pie) pie->Release();
        if (status != ZC_OK) {
            pies_.RemoveAll();
            return ZC_E_NOMEMORY;
        }
    }
    return ZC_OK;
}

// Works in three passes, since the common radius is known only after every pie has been built.
// Failure goes into status, and the return value says only whether a pie came out too small.
int32_t ZcPieList::BuildOnce(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                             ZcPie2dPlot& painter, int32_t labelsOff, int32_t& status) {
    status = ZC_OK;
    if (SyncPieCount(painter) != ZC_OK) {
        status = ZC_E_DEVICE;
        return 0;
    }
    const int32_t n = pies_.GetSize();
    float heaviest = 0.0f, radius = 0.0f;
    for (int32_t i = 0; i < n && status == ZC_OK; ++i) {
        ZcPie2D* pie = GetPie(i);
        pie->LabelsOff = labelsOff;
        if (pie->BuildSlices(driver, plot, chart, painter, i) != ZC_OK) status = ZC_E_DEVICE;
        if (pie->Weight > heaviest) {
            heaviest = pie->Weight;
            radius = pie->Radius;
        }
    }
    // Every pie's share of the heaviest pie's radius. Without any weight every share is 1, as when the
    // pies are all the same size.
    const bool areas = plot.weighting2 == 0;
    const bool weighed = heaviest > 0.0f;
    // No pie was heavier than 0, so radius is still 0 and would shrink every pie to nothing; the
    // first pie's radius is the starting point instead.
    if (!weighed && n > 0) radius = GetPie(0)->Radius;
    auto share = [&](const ZcPie2D& pie) {
        if (!weighed) return 1.0f;
        // Weights 1 and 4 give the lighter pie a share of 0.5 by area or 0.25 by diameter.
        const float f = pie.Weight / heaviest;
        return areas ? std::sqrt(f) : f;
    };
    for (int32_t i = 0; i < n && status == ZC_OK; ++i) {
        const ZcPie2D& pie = *GetPie(i);
        const float f = share(pie);
        // Lowers the common radius until each pie's share fits its own limit: at 1000, a pie with
        // share 0.5 and limit 400 brings it down to 800. A share of 0 does not pass the test, so
        // it never divides.
        if (f * radius > pie.Radius) radius = pie.Radius / f;
    }
    int32_t tooSmall = 0;
    for (int32_t i = 0; i < n && status == ZC_OK; ++i) {
        ZcPie2D& pie = *GetPie(i);
        // Replaces the fitted radius with the final one; the measuring on the next line depends on
        // it.
        pie.Radius = share(pie) * radius;
        const ZcPointF room = pie.MeasureLabelExtents(driver, plot, chart);
        // The first pie overwrites the room of an earlier layout instead of adding to it.
        LabelRoomBelow = i == 0 ? room.x : std::max(LabelRoomBelow, room.x);
        LabelRoomAbove = i == 0 ? room.y : std::max(LabelRoomAbove, room.y);
        // A pie without slices draws nothing: its size asks for no second layout.
        if (pie.Radius < ZcPie2dPlot::kLeastRadius && pie.Slices.GetCount() > 0) tooSmall = -1;
    }
    return tooSmall;
}

int32_t ZcPieList::BuildPies(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                             ZcPie2dPlot& painter, int32_t labelsOff) {
    int32_t status = ZC_OK;
    // The second pass runs only if the first succeeded with labels on. Its own verdict on size is
    // dropped, so there is no third.
    if (BuildOnce(driver, plot, chart, painter, labelsOff, status) && status == ZC_OK && !labelsOff)
        static_cast<void>(BuildOnce(driver, plot, chart, painter, -1, status));  // the status is in status
    return status;
}

int32_t ZcPieList::Draw(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPie2dPlot& painter) {
    driver.LeaveAll3D();
    // The painter's count may differ from the list's since the last layout; the smaller one stays
    // within both.
    const int32_t n = std::min(painter.GetPieCount(), pies_.GetSize());
    for (int32_t i = 0; i < n; ++i) {
        ZcPie2D* pie = GetPie(i);
        if (pie && pie->Draw(driver, plot, painter) != ZC_OK) return ZC_E_DEVICE;
    }
    return ZC_OK;
}

ZcPointF ZcPieList::GetPieRadius(int32_t i) const {
    const ZcPie2D* pie = GetPie(i);
    return pie ? ZcPointF(pie->Radius, pie->Radius) : ZcPointF(720.0f, 720.0f);
}

ZcRectF ZcPieList::GetPieBounds(int32_t i, int32_t centred) const {
    const ZcPie2D* pie = GetPie(i);
    if (!pie) return {};
    ZcRectF r = pie->Bounds;
    // When centred, the width stays and the height becomes the label room about the middle: bounds
    // from 0 to 2000 with rooms 600 and 800 give 400 to 1800.
    if (centred) {
        const float m = r.p2.y - (r.p2.y - r.p1.y) * 0.5f;
        r.p1.y = m - LabelRoomBelow;
        r.p2.y = m + LabelRoomAbove;
    }
    return r;
}

// Matches the series by address. Without a match it returns 0 and leaves out untouched.
int32_t ZcPieList::FindSlice(const ZcSeries& series, int32_t i, ZcSliceShape& out) const {
    const ZcPie2D* pie = GetPie(i);
    if (!pie) return 0;
    for (const ZcSlice* s : pie->Slices) {
        if (s->Series != &series) continue;
        out = {s->StartAngle, s->Sweep, s->MidAngle, s->GetExplosion(*pie)};
        return -1;
    }
    return 0;
}

namespace {
ZcPieLayout* MakeList() {
    return new (std::nothrow) ZcPieList;
}

ZcObject* MakePie(int32_t kind) {
    switch (kind) {
        case ZcPieSolid:
            return new (std::nothrow) ZcPie3D;
        case ZcPieRing:
            return new (std::nothrow) ZcDonut;
        default:
            return new (std::nothrow) ZcPie2D;
    }
}

}  // namespace

void ZcInstallPieMakers() {
    ZcPieMakers& m = ZcThePieMakers();
    m.makeList = &MakeList;
    m.makePie = &MakePie;
}
