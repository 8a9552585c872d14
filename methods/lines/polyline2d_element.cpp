/*
 * Draws a series' line or polygon flat in the plot plane. DrawLine copies the geometry's sub-paths
 * into a point list for the driver, or hands the path to a render driver as a ribbon without
 * depth, and then adds the guide lines. In pick mode thin lines are swapped for a plain pen so
 * that hit-testing does not depend on their styling. Statistic lines come from the stored sums and
 * the plot rectangle, which must both be set before drawing, and go under the markers.
 */
#include "methods/lines/polyline2d_element.h"

#include <algorithm>

#include "graphics/drivers/display_driver.h"
#include "graphics/geometry/point_list.h"
#include "graphics/render/render_driver_base.h"
#include "model/series/method_views.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcPolyline2dElement, 1, &ZcMakeDefault<ZcPolyline2dElement>,
                   &ZcPolyline3dElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcPolygon2dElement, 1, &ZcMakeDefault<ZcPolygon2dElement>, &ZcPolygon3dElement::ClassInfo)

namespace {

// While picking every line is hit-tested as a thin solid black one.
const ZcPen kPickPen{ZcColor(0, 0, 0)};

// A copy of every sub-path, each a polyline of its own.
int32_t ToList(const ZcPath& path, ZcPointFList& out) {
    for (const ZcPath* s = &path; s; s = s->Next()) {
        for (uint32_t i = 0; i < s->Count(); ++i) {
            // Each later piece starts chained; appended plainly, its first point would be joined
            // to the piece before and the gap drawn over. The first failure ends the copy, and the
            // callers then draw nothing.
            const int32_t st = i == 0 && s != &path ? out.AppendChained((*s)[i]) : out.Append((*s)[i]);
            if (st != 0) return st;
        }
    }
    return 0;
}

// The line as a ribbon of no depth on a render driver, else as a polyline.
void DrawFlatLine(ZcDisplayDriver& driver, const ZcPath& path, const ZcPen& pen) {
    if (auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver)) {
        ZcWaiveDrawing(render->DrawRibbon(path, 0.0f, pen, pen));
        return;
    }
    ZcPointFList list;
    if (ToList(path, list) == 0) ZcWaiveDrawing(driver.DrawPolyline(list, pen));
}

}  // namespace

// Treats the segment as a + t * (b - a) and finds the t where it crosses each edge. From (0, 0) to
// (10, 10) with a band of 2 to 5, t runs from 0.2 to 0.5 and the cut gives (2, 2) to (5, 5).
bool ZcCutToBand(ZcPointF& a, ZcPointF& b, float y0, float y1) {
    const float lo = std::min(y0, y1), hi = std::max(y0, y1);
    // Keeps the divisions below from dividing by zero; a level segment therefore passes even when
    // it lies outside the band.
    if (a.y == b.y) return true;
    float t0 = (lo - a.y) / (b.y - a.y), t1 = (hi - a.y) / (b.y - a.y);
    // A falling segment meets the upper edge first, so its two values arrive in reverse.
    if (t0 > t1) std::swap(t0, t1);
    t0 = std::max(t0, 0.0f);
    t1 = std::min(t1, 1.0f);
    // For y from 0 to 10 and a band of 12 to 15, t0 is 1.2 and t1 is held to 1: nothing is inside.
    if (t0 > t1) return false;
    const ZcPointF d = b - a;
    // Both ends are worked out before a is overwritten, since each depends on the old a.
    const ZcPointF from = a + d * t0, to = a + d * t1;
    a = from;
    b = to;
    return true;
}

ZcObject* ZcPolyline2dElement::NewInstance() const {
    return new (std::nothrow) ZcPolyline2dElement;
}

ZcObject* ZcPolygon2dElement::NewInstance() const {
    return new (std::nothrow) ZcPolygon2dElement;
}

// Calls ZcDataElement directly, past ZcPolyline3dElement::Draw and its extra shape pass for a
// hidden stacked series.
void ZcPolyline2dElement::Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    ZcDataElement::Draw(driver, plotRect);
}

void ZcPolygon2dElement::Draw(ZcDisplayDriver& driver, const ZcRectF& plotRect) {
    ZcDataElement::Draw(driver, plotRect);
}

void ZcPolyline2dElement::DrawLine(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    if (series->showLines) {
        if (driver.GetPickMode() == 0) {
            DrawFlatLine(driver, Geometry().main, series->linePen);
        } else {
            ZcPointFList list;
            if (ToList(Geometry().main, list) == 0) ZcWaiveDrawing(driver.DrawPolyline(list, kPickPen));
        }
    }
    // Outside the showLines test, so guide lines appear even when the line itself is switched off.
    DrawGuideLines(driver);
}

void ZcPolygon2dElement::DrawLine(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    const ZcPath& path = Geometry().main;
    if (fill) {
        ZcPointFList list;
        if (ToList(path, list) == 0)
            ZcWaiveDrawing(driver.DrawPolygon(list, series->GetPointFill(-1), series->GetPointPen(-1)));
    } else if (series->showLines) {
        ZcPen pen = series->linePen;
        if (driver.GetPickMode() != 0 && pen.width < 100.0f) pen = kPickPen;
        ZcPointFList list;
        // A polygon would close over the gap, so a broken outline is drawn as separate open lines.
        if (Geometry().hasMissing)
            DrawFlatLine(driver, path, pen);
        else if (ToList(path, list) == 0)
            ZcWaiveDrawing(driver.DrawPolygon(list, ZcBrush(), pen));
    }
    DrawGuideLines(driver);
}

void ZcPolyline2dElement::DrawMarkers(ZcDisplayDriver& driver) {
    DrawStatLines(driver);
    ZcPolyline3dElement::DrawMarkers(driver);
}

void ZcPolyline2dElement::DrawStatLine(ZcDisplayDriver& driver, int32_t flag, const ZcPointF& from,
                                       const ZcPointF& to) {
    ZcMethodSeries* series = GetSeries();
    ZcPointFList line;
    if (line.Append(from) != 0 || line.Append(to) != 0) return;
    ZcWaiveDrawing(
        driver.DrawPolyline(line, driver.GetPickMode() != 0 ? kPickPen : series->GetStatLinePen(flag)));
}

// Each bit of the flags asks for one kind of line: 5, for instance, draws the minimum (1) and the
// mean (4). With no series the flags are 0, so the code past the first return can use the series
// unchecked.
void ZcPolyline2dElement::DrawStatLines(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    const int32_t flags = series ? series->statLines : 0;
    // Without a valid point there is nothing to show.
    if (!flags || stats_.valid < 1) return;
    series->TagDataPoint(driver, GetOwner(), -1);
    const float x0 = plotRect.p1.x, x1 = plotRect.p2.x;
    const auto across = [&](int32_t flag, double y) {
        const auto fy = static_cast<float>(y);
        DrawStatLine(driver, flag, ZcPointF(x0, fy), ZcPointF(x1, fy));
    };
    if (flags & 1) across(1, stats_.minY);
    if (flags & 2) across(2, stats_.maxY);
    if (flags & 4) across(4, stats_.meanY);
    if (flags & 8) {
        across(8, stats_.meanY - stats_.deviationY);
        across(8, stats_.meanY + stats_.deviationY);
    }
    if (flags & 16) {
        ZcPointF a(static_cast<float>(stats_.xStart), static_cast<float>(stats_.regressionStart));
        ZcPointF b(static_cast<float>(stats_.xEnd), static_cast<float>(stats_.regressionEnd));
        // The regression line slopes and may leave the plot, so it is cut to the value range, and
        // dropped when no part lies inside.
        if (ZcCutToBand(a, b, plotRect.p1.y, plotRect.p2.y)) DrawStatLine(driver, 16, a, b);
    }
    driver.ClearPartTag();
}
