// ZcPolar2dMethod, ZcRadarLine2dMethod and ZcRadarArea2dMethod: the line build in (angle, radius), turned
// around the plot centre.
#include <cmath>
#include <new>
#include <vector>

#include "framework/app/units.h"
#include "graphics/geometry/angle.h"
#include "methods/lines/line3d_method.h"
#include "methods/lines/polar2d_element_p.h"
#include "model/series/method_views.h"

namespace {

constexpr float kFullTurn = 360.0f;
// Ends of a polar line this close (twips) meet: the line is closed.
constexpr float kMeetingSlack = 0.01f;

bool IsMissing(const ZcPathPoint& p) {
    return (p.flags & ZcPathPoint::kMissing) != 0;
}

// A record holds an angle in degrees as x and a radius as y until it is turned: (90, 30) lands at
// (0, 30).
ZcPointF OnPlot(const ZcPathPoint& p) {
    return {p.y * ZcCosDeg(p.x), p.y * ZcSinDeg(p.x)};
}

// Works in place, so a record may pass through here once per build; a second pass would read a
// plot position as angle and radius.
void Turn(ZcPathPoint& p) {
    const ZcPointF at = OnPlot(p);
    p.x = at.x;
    p.y = at.y;
}

// Entry j takes entry (start + j) mod n.
void Rotate(std::vector<ZcPathPoint>& records, size_t start) {
    // With n = 8 and start = 4 the order becomes 4 5 6 7 0 1 2 3, and a second call with n - start
    // restores it. The copy is filled aside and swapped in last, so a failed allocation leaves the
    // records as they were.
    const size_t n = records.size();
    if (n == 0) return;
    std::vector<ZcPathPoint> turned(n);
    for (size_t j = 0; j < n; ++j) turned[j] = records[(start + j) % n];
    records.swap(turned);
}

}  // namespace

// ---- polar

int32_t ZcPolar2dMethod::GetXValue(ZcMethodPlot& plot, const ZcMethodData& data, int32_t point,
                                   int32_t column, double& value) {
    // The conversion runs even when the value is missing; the base result, passed on unchanged, is
    // what tells the caller.
    const int32_t present = ZcXYMethod::GetXValue(plot, data, point, column, value);
    value = ZcUnits::ToDegrees(static_cast<float>(value), plot.angleUnit);
    return present;
}

// Feeds the value axis alone, skipping missing values, so the angles have no say in any axis
// range.
int32_t ZcPolar2dMethod::ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                    int32_t) {
    ZcMethodAxis* y = plot.GetAxis(1);
    if (!y) return 0;
    // The radius sits in the last of a point's columns: firstColumn 0 with valuesPerPoint 2 gives
    // column 1.
    const int32_t c = series.firstColumn + valuesPerPoint - 1;
    const int32_t count = data.GetPointCount();
    for (int32_t i = 0; i < count; ++i) {
        double v = 0.0;
        if (GetYValue(plot, data, i, c, v)) y->FeedValue(i, c, v);
    }
    return 0;
}

ZcPolyline3dElement* ZcPolar2dMethod::NewElement(ZcMethodPlot&, ZcMethodData& data, ZcMethodSeries& series,
                                                 float depth, float) {
    auto* e = new (std::nothrow) ZcPolar2dElement(&data, &series, depth);
    if (e) e->SetDepth(depth);
    return e;
}

// Path, points and markers hold records of their own, so each set has to be turned, and through
// Next() each piece of a broken line as well.
void ZcPolar2dMethod::ToPlot(ZcLineGeometry& g) {
    for (ZcPath* s = &g.main; s; s = s->Next())
        for (uint32_t i = 0; i < s->Count(); ++i) Turn((*s)[i]);
    for (ZcPathPoint& p : g.points) Turn(p);
    for (ZcPathPoint& p : g.markers) Turn(p);
}

// The base method builds and smooths while the records are still (angle, radius); ToPlot must come
// last because it overwrites them with positions.
void ZcPolar2dMethod::BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t closed) {
    if (!geometry_) return;
    ZcLineGeometry& g = *geometry_;
    // The ends are compared as positions, since equal places can have different angles: (0, 50)
    // and (360, 50) meet, (0, 50) and (300, 50) do not.
    if (!closed && !g.hasMissing && g.points.size() > 1) {
        const ZcPointF a = OnPlot(g.points.front());
        const ZcPointF b = OnPlot(g.points.back());
        if (std::fabs(a.x - b.x) <= kMeetingSlack && std::fabs(a.y - b.y) <= kMeetingSlack) closed = 1;
    }
    ZcXYMethod::BuildLinePaths(plot, series, closed);
    ToPlot(g);
}

// ---- radar

int32_t ZcRadarLine2dMethod::ScanValues(ZcMethodPlot& plot, ZcMethodSeries& series, const ZcMethodData& data,
                                        int32_t absolute) {
    return ZcPolar2dMethod::ScanValues(plot, series, data, absolute);
}

ZcPolyline3dElement* ZcRadarLine2dMethod::CreateElement(ZcMethodData& data, ZcMethodPlot&,
                                                        ZcMethodSeries& series, float depth, float) {
    auto* e = new (std::nothrow) ZcRadar2dElement(&data, &series, depth);
    if (!e) return nullptr;
    e->SetDepth(depth);
    // Decides how ZcPolygon2dElement::DrawLine paints the shape: 0 gives an outline, any other
    // value a filled polygon.
    e->fill = Fill();
    return e;
}

void ZcRadarLine2dMethod::BindElement(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                                      ZcMethodSeries& series, ZcPolyline3dElement& element) {
    ZcLine3dMethod::BindElement(driver, plot, chart, series, element);
}

// Takes the angle from the category index and the radius from the value. The radius starts at the
// axis offset and stays there when the value is missing, there is no value axis, or the value does
// not exceed the axis minimum.
void ZcRadarLine2dMethod::GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot,
                                        const ZcMethodData& data, ZcMethodSeries&, ZcPathPoint& record,
                                        int32_t) {
    const ZcMethodAxis* x = plot.GetAxis(0);
    record.x = x ? CategoryToDevice(*x, point) : static_cast<float>(point);
    const ZcMethodAxis* y = plot.GetAxis(1);
    double v = 0.0;
    const bool present = GetYValue(plot, data, point, column, v) != 0;
    if (present)
        record.flags &= static_cast<uint16_t>(~ZcPathPoint::kMissing);
    else
        record.flags |= ZcPathPoint::kMissing;
    record.y = y ? y->offset : 0.0f;
    if (!present || !y) return;
    double minimum = 0.0, maximum = 0.0;
    y->GetScaleRange(minimum, maximum);
    // With a minimum of 0 and 10 units per value, 4 gives radius 40, while -2 and 0 both keep the
    // offset.
    if (v > minimum) record.y = YValueToDevice(*y, point, v, 0);
}

void ZcRadarLine2dMethod::BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t) {
    if (!geometry_) return;
    ZcLineGeometry& g = *geometry_;
    const size_t n = g.points.size();
    // With a gap inside, the line starts after it: the piece across the last category and the first then
    // stays one, its wrapped angles carried on past a full turn.
    size_t start = 0;
    // If the first or last category is itself missing, no piece runs across them and the category
    // order can stay.
    if (g.hasMissing && n > 0 && !IsMissing(g.points.front()) && !IsMissing(g.points.back())) {
        size_t first = 0;
        while (first < n && !IsMissing(g.points[first])) ++first;
        // Both ends are present, so the gap lies strictly inside and start is at least 2; that
        // leaves 0 free to mean "not rotated". A gap at category 3 of 8 gives start 4, which puts
        // the gap last.
        start = first + 1;
        try {
            Rotate(g.points, start);
        } catch (const std::bad_alloc&) {
            start = 0;  // drawn broken at the gap instead
        }
        // The wrapped categories must carry on from the last angle or a smoothed line would swing
        // back around the circle. With start 4 of 8, category 7 at 315 degrees is followed by 0,
        // 1, 2 at 360, 405, 450; a clockwise plot counts down instead.
        const float turn = plot.clockwise ? -kFullTurn : kFullTurn;
        for (size_t j = n - start; start && j < n; ++j) g.points[j].x += turn;
    }
    // An outline with a gap has to stay open, otherwise the closing edge would bridge the gap.
    ZcPolar2dMethod::BuildLinePaths(plot, series, g.hasMissing ? 0 : 1);
    if (!start) return;
    // The element looks records up by category for labels, markers and guide lines, so the drawing
    // order is undone once the path is built. Markers are turned back when there is one per
    // category.
    try {
        Rotate(g.points, n - start);
        if (g.markers.size() == n) Rotate(g.markers, n - start);
    } catch (const std::bad_alloc&) {
        // The records stay in drawing order.
    }
}

void ZcRadarArea2dMethod::GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot,
                                        const ZcMethodData& data, ZcMethodSeries& series, ZcPathPoint& record,
                                        int32_t absolute) {
    ZcRadarLine2dMethod::GetPointValue(point, column, plot, data, series, record, absolute);
    // The flag goes but the radius set for a missing value stays, so the area dips to that radius
    // instead of breaking, and its outline can still close.
    record.flags &= static_cast<uint16_t>(~ZcPathPoint::kMissing);
}

// Both legend overrides go to the same base class, so the space measured matches the symbol drawn;
// change them together.
int32_t ZcRadarArea2dMethod::DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                              const ZcRectF& r) {
    return ZcChartMethod::DrawLegendSymbol(driver, series, r);
}

int32_t ZcRadarArea2dMethod::MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& series,
                                                ZcPointF& symbol, ZcPointF& text) {
    return ZcChartMethod::MeasureLegendEntry(driver, series, symbol, text);
}
