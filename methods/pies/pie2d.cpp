/*
 * Turns one data row into pie slices and draws them as flat wedges. BuildSlices must run before
 * Draw: it collects the slices, gives them angles from their running sum, removes hidden ones, and
 * then settles the rectangle, the radius and the weight. Draw only reads those results and leaves
 * the labels to DrawLabels.
 */
#include "methods/pies/pie2d.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "graphics/geometry/angle.h"
#include "graphics/geometry/arc.h"
#include "graphics/render/render_driver_base.h"
#include "methods/pies/pie_tags_p.h"
#include "model/chart/chart_plot.h"
#include "model/series/chart_method.h"
#include "model/series/series.h"
#include "painters/plots/pie_plot.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcPie2D, 1, &ZcMakeDefault<ZcPie2D>, &ZcObject::ClassInfo)

namespace {
enum ZcWeightBasis : int32_t { kSameSize = 0, kByTotal = 1, kByFirstSeries = 2 };

// A series without a method still joins. Null series are refused here, which is why Draw can use
// s->Series unchecked.
bool JoinsPie(const ZcSeries* s, float value) {
    if (!s || s->excluded || value == 0.0f) return false;
    const ZcChartMethod* m = s->GetMethod();
    return !m || !m->ExcludesSeries();
}
}  // namespace

ZcObject* ZcPie2D::NewInstance() const {
    return new (std::nothrow) ZcPie2D;
}

ZcPointF ZcPie2D::MapPoint(const ZcPointF& p, float, int32_t, const ZcTransform3D*) const {
    return p;
}

int32_t ZcPie2D::BuildSlices(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcChart& chart,
                             ZcPie2dPlot& painter, int32_t row) {
    Slices.RemoveAll();
    Row = row;
    // Set before the first Add, and anew at each build, because FillDepthSlices in the solid pie
    // changes it.
    ZcSliceSortMode = plot.sortCode;
    Total = 0.0f;
    int32_t status = ZC_OK;
    for (int32_t i = 0; i < painter.GetSeriesCount() && status == ZC_OK; ++i) {
        auto* slice = new (std::nothrow) ZcSlice;
        if (!slice) {
            status = ZC_E_DEVICE;
            break;
        }
        slice->Index = i;
        slice->Series = painter.GetSeries(i);
        slice->Value = painter.GetSliceValue(row, i);
        if (JoinsPie(slice->Series, slice->Value)) {
            // Size counts, not sign: -30 takes the same share as 30.
            slice->Value = std::fabs(slice->Value);
            Total += slice->Value;
            if (Slices.Add(slice) != ZC_OK) status = ZC_E_DEVICE;
        }
        // Gives up the loop's own hold. A slice that joined lives on through the tree; one that
        // did not ends here.
        slice->Release();
    }

    // Running boundaries from the starting angle; a hidden series keeps its sector empty.
    float sum = 0.0f;
    float previous = plot.startingAngle;
    const bool clockwise = plot.clockwise != 0;
    std::vector<ZcSlice*> hidden;
    for (ZcSlice* s : Slices) {
        sum += s->Value;
        // Total cannot be 0 here, as zero values never joined. With values 1 and 3 from a start of
        // 90, the counterclockwise slices are 90 to 180 and 180 to 450; clockwise they start at 0
        // and 90, with sweeps of 90 and 270.
        const float a = sum / Total * 360.0f;
        float end;
        if (!clockwise) {
            end = plot.startingAngle + a;
            s->StartAngle = ZcNormalizeDegrees(previous);
            s->Sweep = end - previous;
        } else {
            end = plot.startingAngle - a;
            s->StartAngle = ZcNormalizeDegrees(end);
            s->Sweep = previous - end;
        }
        s->Fraction = s->Value / Total;
        s->MidAngle = s->Sweep == 360.0f ? 90.0f : ZcNormalizeDegrees(s->StartAngle + s->Sweep * 0.5f);
        // Kept without normalizing, so that the next sweep is a plain difference even across 360.
        previous = end;
        if (s->Series && s->Series->hidden) hidden.push_back(s);
    }
    // Removed only after the walk, which a removal could upset. Their values stay in Total, so the
    // other slices do not grow.
    for (ZcSlice* s : hidden) Slices.Remove(s);

    painter.GetPieRect(row, Bounds, LabelsOff);
    const ZcPointF half((Bounds.p2.x - Bounds.p1.x) * 0.5f, (Bounds.p2.y - Bounds.p1.y) * 0.5f);
    Radius = std::min(half.x, half.y);
    for (ZcSlice* s : Slices)
        Radius =
            std::min(Radius, s->FitRadius(driver, plot, chart, *this, half, s->StartAngle, s->MidAngle, 0));
    // Written as a negation so that a radius that is not a number also becomes 1.
    if (!(Radius >= 1.0f)) Radius = 1.0f;

    switch (plot.weighting1) {
        case kSameSize:
            Weight = 1.0f;
            break;
        case kByTotal:
            Weight = Total;
            break;
        case kByFirstSeries:
            Weight = painter.GetSliceValue(row, -1);
            break;
        default:
            break;
    }
    // A weight of 0 is kept; only negative and non-finite ones are replaced.
    if (Weight < 0.0f || !std::isfinite(Weight)) Weight = 1.0f;
    return status;
}

int32_t ZcPie2D::Draw(ZcRenderDriverBase& driver, ZcChartPlot& plot, ZcPie2dPlot& painter) {
    const ZcPointF centre((Bounds.p1.x + Bounds.p2.x) * 0.5f, (Bounds.p1.y + Bounds.p2.y) * 0.5f);
    for (ZcSlice* s : Slices) {
        ZcPointF c = centre;
        // The offset is a share of the radius: 0.2 of a radius of 500 moves the wedge 100 along
        // its middle angle.
        if (const float e = s->GetExplosion(*this); e != 0.0f)
            c = c + ZcPointF(ZcCosDeg(s->MidAngle), ZcSinDeg(s->MidAngle)) * (e * Radius);
        const ZcSliceTag tag(driver, s->Series, ZcSeriesPickSeries, kZcPickSlice, Row);
        const ZcArcF arc(ZcEllipseF(c, {Radius, Radius}), s->StartAngle, s->Sweep);
        if (!driver.DrawArc(arc, ZcArcPie, s->Series->GetPointFill(Row), s->Series->GetPointPen(Row)))
            return ZC_E_DEVICE;
    }
    return DrawLabels(driver, plot, painter, centre, 0.0f, nullptr);
}
