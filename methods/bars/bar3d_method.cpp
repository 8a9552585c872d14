/*
 * Turns the points of a series into bar elements and feeds their values to the value axis.
 * BuildElements fixes the bar width, offset and depth once for the series, then takes each point
 * through its values, a clamp to the scale and a 3D box, which the overridable CreateElement makes
 * into a box, wedge or flat bar. ScanValues reads through the same GetPointValues, so scale and
 * bars treat signs, stacks and ranges alike. The width and offset pass through members, so
 * ComputeBarWidth has to run before the points are placed.
 */
#include "methods/bars/bar3d_method.h"

#include <cmath>

#include "framework/objects/btree.h"
#include "graphics/drivers/display_driver.h"
#include "graphics/pictures/picture.h"
#include "graphics/render/render_driver_base.h"
#include "methods/bars/bar3d_element.h"
#include "methods/elements/element_tree.h"
#include "model/series/method_views.h"
#include "support/error.h"

// Two of the 3D methods are registered below flat ones, ZcBarHorz3dMethod under ZcBarHorz2dMethod
// and ZcBarZClust3dMethod under ZcBar2dMethod, so both need their own CreateElement to get solid
// bars.
ZC_IMPLEMENT_CLASS(ZcBar3dMethod, 1, &ZcMakeDefault<ZcBar3dMethod>, &ZcChartMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcBar2dMethod, 1, &ZcMakeDefault<ZcBar2dMethod>, &ZcBar3dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcBarHorz2dMethod, 1, &ZcMakeDefault<ZcBarHorz2dMethod>, &ZcBar2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcBarHorz3dMethod, 1, &ZcMakeDefault<ZcBarHorz3dMethod>, &ZcBarHorz2dMethod::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcBarZClust3dMethod, 1, &ZcMakeDefault<ZcBarZClust3dMethod>, &ZcBar2dMethod::ClassInfo)

ZcBar3dMethod::ZcBar3dMethod(int32_t twoValues) {
    valuesPerPoint = twoValues ? 2 : 1;
    axisFlag = 0;
}

// Null when memory is short, not an exception, here and in the overrides below.
ZcObject* ZcBar3dMethod::NewInstance() const {
    return new (std::nothrow) ZcBar3dMethod;
}
ZcObject* ZcBar2dMethod::NewInstance() const {
    return new (std::nothrow) ZcBar2dMethod;
}
ZcObject* ZcBarHorz2dMethod::NewInstance() const {
    return new (std::nothrow) ZcBarHorz2dMethod;
}
ZcObject* ZcBarHorz3dMethod::NewInstance() const {
    return new (std::nothrow) ZcBarHorz3dMethod;
}
ZcObject* ZcBarZClust3dMethod::NewInstance() const {
    return new (std::nothrow) ZcBarZClust3dMethod;
}

// ---- values

int32_t ZcBar3dMethod::GetPointValues(const ZcMethodData& data, int32_t point, ZcMethodSeries& series,
                                      const ZcMethodAxis& valueAxis, double& low, double& high,
                                      int32_t& negative, int32_t absolute) {
    negative = 0;
    double v = 0.0;
    // 0 tells the caller to skip the point; -1 at the end means that low, high and negative are
    // filled in.
    if (!valueAxis.MapValue(data, point, series.firstColumn, v, nullptr)) return 0;
    if (TwoValues()) {
        // A floating range: never stacked, never absolute, never flipped.
        low = v;
        // The pair is not sorted: 8 and 3 stay low = 8 and high = 3, and the element normalises
        // its box later.
        return valueAxis.MapValue(data, point, series.firstColumn + 1, high, nullptr);
    }
    if (absolute) v = std::fabs(v);
    if (series.stack) {
        series.stack->AddReversed(point, v, low, high);
    } else {
        // A plain bar spans from zero to its value: -5 gives low -5, high 0 and negative -1. Under
        // absolute it has become 5 by now, giving 0 to 5 and no negative flag.
        low = v < 0.0 ? v : 0.0;
        high = v < 0.0 ? 0.0 : v;
    }
    negative = v < 0.0 ? -1 : 0;
    return -1;
}

int32_t ZcBar3dMethod::ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                  int32_t absolute) {
    ZcMethodAxis* axis = plot.GetValueAxis(series);
    if (!axis) return 0;
    const int32_t count = data.GetPointCount();
    for (int32_t i = 0; i < count; ++i) {
        double low = 0.0, high = 0.0;
        int32_t negative = 0;
        if (!GetPointValues(data, i, series, *axis, low, high, negative, absolute)) continue;
        // Both ends are fed, so zero counts for the scale of an unstacked bar too: a value of 5
        // feeds 0 and 5.
        axis->FeedValue(i, series.firstColumn, low);
        axis->FeedValue(i, series.firstColumn, high);
    }
    return 0;
}

// ---- geometry

void ZcBar3dMethod::ComputeBarWidth(ZcDisplayDriver&, const ZcMethodChart&, const ZcMethodPlot& plot,
                                    const ZcMethodSeries&) {
    const ZcMethodAxis* x = plot.GetAxis(0);
    const float unit = x ? x->unitWidth : 0.0f;
    const float room = plot.clusterGap + 1.0f;
    // One bar and its gap fill a category: a unit of 30 with a gap of 0.5 gives a width of 30 /
    // 1.5 = 20 and an offset of -10, centred on the category.
    barWidth = room > 0.0f ? unit / room : 0.0f;
    barOffset = -barWidth / 2.0f;
}

void ZcBar3dMethod::ComputeClusterWidth(const ZcMethodChart& chart, const ZcMethodPlot& plot,
                                        const ZcMethodSeries& series) {
    const ZcMethodAxis* x = plot.GetAxis(0);
    const float unit = x ? x->unitWidth : 0.0f;
    // A chart without clustered series still has room for one bar per category.
    const float n = static_cast<float>(chart.clusterCount > 1 ? chart.clusterCount : 1);
    const float o = plot.barSpacing, g = plot.clusterGap;
    // A category's room in bar widths: n bars, n - 1 spacings and one gap. With n = 2, o = 0, g =
    // 1 and a unit of 30 the room is 3 and the width 10. A spacing of -1 puts all bars of the
    // cluster in one place.
    const float room = (n - 1.0f) * o + n + g;
    const float w = room > 0.0f ? unit / room : 0.0f;
    // Decides where the cluster starts. In the example above, a reference of the whole unit gives
    // offsets of -10 and 0, centring the pair on the category; the other reference, w * g = 10,
    // gives 0 and 10, starting it there.
    const float reference = x && x->HasPainter() && x->GetScaleKind() == 0 ? unit : w * g;
    float offset = (g * 0.5f + (o + 1.0f) * static_cast<float>(series.clusterPlace)) * w - reference * 0.5f;
    // On a mirrored axis the places swap sides: offsets -10 and 0 with width 10 become 0 and -10.
    // The width is added first because the offset names the bar's lower edge, before and after.
    if (x && x->sign1 * x->sign3 < 0) offset = -(offset + w);
    barWidth = w;
    barOffset = offset;
}

void ZcBar2dMethod::ComputeBarWidth(ZcDisplayDriver&, const ZcMethodChart& chart, const ZcMethodPlot& plot,
                                    const ZcMethodSeries& series) {
    ComputeClusterWidth(chart, plot, series);
}

float ZcBar3dMethod::DepthOfRow(const ZcMethodPlot& plot, int32_t row) const {
    const ZcMethodAxis* z = plot.GetAxis(3);
    return z ? z->CategoryPosition(row) : ZcClampPlot(static_cast<float>(row));
}

float ZcBar3dMethod::GetSeriesDepth(const ZcMethodPlot& plot, const ZcMethodSeries& series) const {
    return DepthOfRow(plot, series.rowIndex);
}

namespace {

// -1 unless the driver sees the face turned away.
int32_t FacesViewer(ZcDisplayDriver& driver, const ZcPoint3D& a, const ZcPoint3D& b, const ZcPoint3D& c) {
    // Without a render driver there is no view to test, and the 0 leaves the elements unflipped.
    auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver);
    if (!render) return 0;
    return render->ShadeTriangle(a, b, c, 1, 0) == -1 ? 0 : -1;
}

}  // namespace

int32_t ZcBar3dMethod::TestBottomFace(ZcDisplayDriver& driver, const ZcBox3D& box) const {
    ZcBox3D b = box;
    // The order of the corners decides which side counts as the front, and a box with swapped ends
    // would reverse it.
    b.Normalize();
    return FacesViewer(driver, {b.p1.x, b.p1.y, b.p1.z}, {b.p2.x, b.p1.y, b.p1.z}, {b.p2.x, b.p1.y, b.p2.z});
}

int32_t ZcBar3dMethod::TestSideFace(ZcDisplayDriver& driver, const ZcBox3D& box, int32_t viewFlag) const {
    ZcBox3D b = box;
    b.Normalize();
    // The flag selects the face at the smallest X; without it the face at the largest Z is tested.
    if (viewFlag)
        return FacesViewer(driver, {b.p1.x, b.p1.y, b.p1.z}, {b.p1.x, b.p1.y, b.p2.z},
                           {b.p1.x, b.p2.y, b.p2.z});
    return FacesViewer(driver, {b.p2.x, b.p2.y, b.p2.z}, {b.p1.x, b.p2.y, b.p2.z}, {b.p1.x, b.p1.y, b.p2.z});
}

int32_t ZcBar3dMethod::TestBaseFace(ZcDisplayDriver& driver, const ZcBox3D& box, int32_t) const {
    return TestBottomFace(driver, box);
}

// ---- elements

ZcBar3dElement* ZcBar3dMethod::CreateBarElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                                float orderKey, float depth, const ZcBox3D& box,
                                                int32_t valuesPerPoint, int32_t towardsMinimum, int32_t flip,
                                                int32_t horizontal, int32_t alongX) {
    // The ratio has to be exactly 1, since a box cannot taper; four sides with 0.5 already need
    // the wedge. alongX matters to the wedge alone.
    if (series.barSides == 4 && series.barTopRatio == 1.0f)
        return new (std::nothrow) ZcBar3dElement(owner, &series, point, orderKey, depth, box, valuesPerPoint,
                                                 towardsMinimum, flip, horizontal);
    return new (std::nothrow) ZcWedge3dElement(owner, &series, point, orderKey, depth, box, valuesPerPoint,
                                               towardsMinimum, flip, horizontal, alongX);
}

ZcBar3dElement* ZcBar3dMethod::CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                             float orderKey, float depth, const ZcBox3D& box,
                                             int32_t negative, int32_t face, int32_t) {
    return CreateBarElement(owner, series, point, orderKey, depth, box, valuesPerPoint, negative, face, 0, 0);
}

ZcBar3dElement* ZcBarZClust3dMethod::CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                                   float orderKey, float depth, const ZcBox3D& box,
                                                   int32_t negative, int32_t face, int32_t) {
    return CreateBarElement(owner, series, point, orderKey, depth, box, valuesPerPoint, negative, face, 0, 0);
}

ZcBar3dElement* ZcBarHorz3dMethod::CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                                 float orderKey, float depth, const ZcBox3D& box,
                                                 int32_t negative, int32_t face, int32_t viewFlag) {
    // The view flag becomes alongX: a lying bar runs along X when it is set and along Z otherwise.
    return CreateBarElement(owner, series, point, orderKey, depth, box, valuesPerPoint, negative, face, -1,
                            viewFlag);
}

ZcBar3dElement* ZcBar2dMethod::CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                             float orderKey, float depth, const ZcBox3D& box,
                                             int32_t negative, int32_t, int32_t) {
    // Flat bars have no face to turn, so the flip is 0 whatever the caller found.
    return new (std::nothrow)
        ZcBar2dElement(owner, &series, point, orderKey, depth, box, valuesPerPoint, negative, 0, 0);
}

ZcBar3dElement* ZcBarHorz2dMethod::CreateElement(ZcObject* owner, ZcMethodSeries& series, int32_t point,
                                                 float orderKey, float depth, const ZcBox3D& box,
                                                 int32_t negative, int32_t, int32_t) {
    return new (std::nothrow)
        ZcBar2dElement(owner, &series, point, orderKey, depth, box, valuesPerPoint, negative, 0, -1);
}

void ZcBar2dMethod::DrawSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series, const ZcRectF& r) {
    ZcPicture* picture = series.GetPointPicture(-1);
    if (!picture || picture->GetKind() == 0) {
        ZcChartMethod::DrawSymbol(driver, series, r);
        return;
    }
    const auto round = [](float v) { return static_cast<int32_t>(std::lround(v)); };
    ZcWaiveDrawing(driver.DrawPicture(
        picture->GetPict(), 1, ZcRect({round(r.p1.x), round(r.p1.y)}, {round(r.p2.x), round(r.p2.y)})));
}

// ---- the build

void ZcBar3dMethod::BuildElements(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                                  ZcMethodSeries& series, int32_t absolute) {
    if (!chart.data || !chart.elements) return;
    // Emptied before the axis check, so a rebuild neither adds to the old outline nor keeps it
    // when an axis is absent.
    if (series.stack) series.stack->outline.RemoveAll();
    const ZcMethodAxis* x = plot.GetAxis(0);
    const ZcMethodAxis* z = plot.GetAxis(3);
    const ZcMethodAxis* valueAxis = plot.GetValueAxis(series);
    if (!x || !valueAxis) return;
    const int32_t count = x->GetCategoryCount();

    ComputeBarWidth(driver, chart, plot, series);
    const int32_t viewFlag = plot.viewKind == 1 ? -1 : 0;

    // The depth row: the bar's extent along Z around the series' depth.
    ZcBox3D box;
    ZcPoint3D centre;
    const float rowZ = GetSeriesDepth(plot, series);
    const float zUnit = z ? z->unitWidth : 0.0f;
    // Twice the room of a row, for half a depth: a unit of 20 with a gap of 1 gives 20 / 4 = 5 on
    // either side of the row.
    const float rows = (plot.depthGap + 1.0f) * 2.0f;
    const float halfDepth = rows > 0.0f ? zUnit / rows : 0.0f;
    const auto setZ = [z](float v, ZcPoint3D& p) { z ? z->SetCoordinate(v, p) : void(p.z = v); };
    setZ(rowZ - halfDepth, box.p1);
    setZ(rowZ + halfDepth, box.p2);
    setZ(rowZ, centre);
    // Only the depth of centre is set so far, so all bars of the series share this key; the depth
    // taken in the loop also has the point's place along the category axis.
    const float orderKey = plot.GetPointDepth(driver, centre);

    double minimum = 0.0, maximum = 0.0;
    valueAxis->GetScaleRange(minimum, maximum);
    // The clamp in the loop needs an ordered range: with 10 to 0 it would turn every value into 0.
    if (maximum < minimum) std::swap(minimum, maximum);
    ZcMethodData& data = *chart.data;
    const bool dated = plot.dateColumn >= 0;

    for (int32_t i = 0; i < count; ++i) {
        double date = 0.0;
        if (dated && !x->MapValue(data, i, plot.dateColumn, date, nullptr)) continue;
        double low = 0.0, high = 0.0;
        int32_t negative = 0;
        if (!GetPointValues(data, i, series, *valueAxis, low, high, negative, absolute)) continue;
        // On a scale of 0 to 100 a bar from 20 to 150 ends at 100, and one from 120 to 150 shrinks
        // to no length at 100.
        low = std::fmin(std::fmax(low, minimum), maximum);
        high = std::fmin(std::fmax(high, minimum), maximum);
        valueAxis->ValueToPoint(box.p1, low);
        valueAxis->ValueToPoint(box.p2, high);

        // The category's position plus the offset is the bar's lower edge: 50 with an offset of
        // -10 and a width of 20 gives 40 to 60 and a centre of 50.
        const float at = dated ? x->ValuePosition(date) : ZcClampPlot(x->CategoryPosition(i) + barOffset);
        x->SetCoordinate(at, box.p1);
        x->SetCoordinate(at + barWidth, box.p2);
        x->SetCoordinate(at + barWidth / 2.0f, centre);

        if (series.stack) {
            // Normalised on a copy, because box carries its Z extent over to the next point.
            ZcBox3D n = box;
            n.Normalize();
            ZcPointF end;
            // The outline takes the middle of the bar's end. For a box from (0, 0, 0) to (40, 100,
            // 20) that is (20, 100) with direction 0; with direction 1 it is (40, 50) along X and
            // (0, 50) along Z.
            if (x->direction == 1)
                end = ZcPointF(viewFlag ? n.p2.x : n.p1.z, (n.p1.y + n.p2.y) / 2.0f);
            else
                end =
                    ZcPointF(x->direction == 0 ? (n.p1.x + n.p2.x) / 2.0f : (n.p1.z + n.p2.z) / 2.0f, n.p2.y);
            ZcWaive(series.stack->outline.AddPoint(
                        ZcPathPoint(ZcPointF(std::round(end.x), std::round(end.y)), 1)),
                    "a shape short of memory draws short");
        }

        const int32_t face = TestBaseFace(driver, box, viewFlag);
        const float depth = plot.GetPointDepth(driver, centre);
        ZcBar3dElement* element =
            CreateElement(chart.data, series, i, orderKey, depth, box, negative, face, viewFlag);
        if (!element) continue;  // no memory: the point is skipped
        ZcWaive(ZcAddDataElement(chart, element), "no memory: the point has no element");
    }
}
