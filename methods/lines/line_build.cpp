// ZcLine3dMethod: the build of a series' line element, shared by the line family.
#include <algorithm>
#include <cmath>
#include <new>

#include "framework/objects/btree.h"
#include "graphics/drivers/display_driver.h"
#include "graphics/render/pen_stroker.h"
#include "graphics/render/render_driver_base.h"
#include "methods/elements/element_tree.h"
#include "methods/lines/line3d_method.h"
#include "methods/lines/polyline3d_element.h"
#include "methods/lines/polyline_smoother.h"
#include "model/series/method_views.h"
#include "zcchart/zc_status.h"

namespace {

constexpr int32_t kBreakAtMissing = 2;  // draw-flag bit 1
constexpr float kLoneStroke = 5.0f;     // a lone point shows as a stroke this tall
// Closer than this to a bound, or with a segment this flat, ClipSubPath inserts no crossing point.
constexpr float kCrossingSlack = 0.5f;

bool IsMissing(const ZcPathPoint& p) {
    return (p.flags & ZcPathPoint::kMissing) != 0;
}

// The building code counts on the head's Next being the sub-path that AddPoint on the head
// extends; with no further block, that is the head itself.
ZcPath* Newest(ZcPath& path) {
    return path.Next() ? path.Next() : &path;
}

// The clamped positions of the value axis' scale ends, lower first.
void ValueBounds(const ZcMethodAxis* axis, float& lo, float& hi) {
    // Without a usable axis both bounds stay 0, and clipping then puts every y on 0.
    lo = hi = 0.0f;
    if (!axis || !axis->HasPainter() || axis->unitWidth == 0.0f) return;
    double minimum = 0.0, maximum = 0.0;
    axis->GetScaleRange(minimum, maximum);
    lo = axis->ValuePosition(minimum);
    hi = axis->ValuePosition(maximum);
    // An axis running the other way puts its minimum at the higher position. Both the clipping and
    // std::clamp need lo not above hi.
    if (lo > hi) std::swap(lo, hi);
}

// Where the segment from a to b crosses the level y.
ZcPathPoint Crossing(const ZcPointF& a, const ZcPointF& b, float y) {
    // From (0, 10) to (10, 30) the level 20 is met at x = 5. The caller must rule out a level
    // segment, which would divide by zero; ClipSubPath does so with its slack test.
    const float x = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
    return ZcPathPoint(ZcPointF(x, y), 1);
}

// One sub-path held inside [lo, hi]: a run outside the band runs along the bound, with the crossings
// inserted where the line leaves and comes back.
void ClipSubPath(ZcPath& s, float lo, float hi) {
    if (s.Count() == 0) return;
    enum { kInside, kBelow, kAbove } state = kInside;
    // The unclamped start is kept, because s[0] may be moved to the bound below while the first
    // crossing needs the true slope.
    ZcPointF previous = s[0];
    if (s[0].y < lo) {
        s[0].y = lo;
        state = kBelow;
    } else if (s[0].y > hi) {
        s[0].y = hi;
        state = kAbove;
    }
    for (uint32_t i = 1; i < s.Count(); ++i) {
        const ZcPointF current = s[i];
        const auto cross = [&](float bound) {
            // A crossing this close to either end would nearly coincide with a point already
            // there. The last test also keeps the divisor in Crossing away from zero.
            if (std::fabs(current.y - bound) <= kCrossingSlack ||
                std::fabs(previous.y - bound) <= kCrossingSlack ||
                std::fabs(current.y - previous.y) <= kCrossingSlack)
                return;
            // A full sub-path takes no crossing: the line then bends at the bound one point later.
            if (s.InsertAt(Crossing(previous, current, bound), i) == ZC_OK) ++i;
        };
        // The returns are tested before the departures, so one segment can cross the whole band.
        // With a band of 0 to 100, the segment (0, -50) to (40, 150) gains (10, 0) and then (30,
        // 100), and its ends become (0, 0) and (40, 100).
        if (state == kBelow && current.y > lo) {
            cross(lo);
            state = kInside;
        }
        if (state == kAbove && current.y < hi) {
            cross(hi);
            state = kInside;
        }
        if (state == kInside && current.y < lo) {
            cross(lo);
            state = kBelow;
        } else if (state == kInside && current.y > hi) {
            cross(hi);
            state = kAbove;
        }
        if (state == kBelow) s[i].y = lo;
        if (state == kAbove) s[i].y = hi;
        // The next segment starts from the true position, not the clamped one, so its crossings
        // fall where the unclipped line has them.
        previous = current;
    }
}

void ClampRecords(std::vector<ZcPathPoint>& records, float lo, float hi) {
    for (ZcPathPoint& p : records) p.y = std::clamp(p.y, lo, hi);
}

}  // namespace

// ---- the sequence

void ZcLine3dMethod::BuildElements(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                                   ZcMethodSeries& series, int32_t absolute) {
    if (!chart.data) return;
    const ZcMethodData& data = *chart.data;
    // The order matters: SetUpDepth sets the point count and step that binding and the loop use,
    // AddSeriesElement points geometry_ at the new element, and ResetBuffers clears that geometry
    // before the first point.
    SetUpDepth(driver, plot, data);
    if (!AddSeriesElement(driver, plot, chart, series)) return;
    ResetBuffers(plot, chart, series, data);
    const ZcMethodAxis* x = plot.GetAxis(0);
    const float unit = x ? x->unitWidth : 0.0f;
    // With five points and a step of -1 the walk is 4, 3, 2, 1, 0. The point buffer is filled in
    // this order, so buffer index and point number differ on a reversed axis.
    int32_t i = pointStep_ >= 1 ? 0 : pointCount_ - 1;
    // One record serves all points, so GetPointValue has to clear the missing flag left by the
    // point before.
    ZcPathPoint record(ZcPointF(), 1);
    for (int32_t n = 0; n < pointCount_; ++n, i += pointStep_) {
        GetPointValue(i, series.firstColumn, plot, data, series, record, absolute);
        AddPolylinePoint(record, unit);
    }
    BuildLinePaths(plot, series, 0);
    // Series sharing a position stack: the top element draws the group's outlines.
    std::vector<int32_t> positions;
    for (const ZcMethodSeries* s : chart.drawnSeries)
        if (s && std::find(positions.begin(), positions.end(), s->position) == positions.end())
            positions.push_back(s->position);
    // Fewer distinct positions than drawn series means that some share one: positions 0, 0, 1 give
    // two for three series. A hidden series adds no outline.
    if (positions.size() != chart.drawnSeries.size() && !series.hidden) AddStrokedOutline(driver, series);
}

void ZcLine3dMethod::SetUpDepth(ZcDisplayDriver&, ZcMethodPlot& plot, const ZcMethodData& data) {
    pointCount_ = data.GetPointCount();
    const ZcMethodAxis* z = plot.GetAxis(3);
    const float rows = plot.depthGap + 1.0f;
    // The depth axis' unit holds the row and its gap, the gap counted in row widths. A unit of 30
    // with a gap of 1 leaves a ribbon 15 deep.
    depthWidth_ = z && rows != 0.0f ? z->unitWidth / rows : 0.0f;
    const ZcMethodAxis* x = plot.GetAxis(0);
    pointStep_ = x && x->sign1 < 0 ? -1 : 1;
}

int32_t ZcLine3dMethod::AddSeriesElement(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                                         ZcMethodSeries& series) {
    if (!chart.data) return 0;
    ZcPoint3D row;
    if (const ZcMethodAxis* z = plot.GetAxis(3)) z->CategoryToPoint(row, series.rowIndex);
    const float depth = plot.GetPointDepth(driver, row);
    ZcPolyline3dElement* element = CreateElement(*chart.data, plot, series, depth, depthWidth_);
    if (!element) return 0;
    element->AddRef();  // kept until bound: the tree may refuse it
    const int32_t added = ZcAddDataElement(chart, element);
    // Binding waits until the tree has accepted the element, so geometry_ and hitTag_ are not
    // pointed at a refused one. BuildElements stops on the 0 returned then.
    if (added == ZC_OK) BindElement(driver, plot, chart, series, *element);
    element->Release();
    return added == ZC_OK ? -1 : 0;
}

ZcPolyline3dElement* ZcLine3dMethod::CreateElement(ZcMethodData& data, ZcMethodPlot&, ZcMethodSeries& series,
                                                   float depth, float depthWidth) {
    auto* e = new (std::nothrow) ZcPolyline3dElement(&data, &series, depth, depthWidth);
    // The element is null when memory is short; AddSeriesElement then reports 0 and the series
    // gets no line.
    if (e) e->SetDepth(depth);
    return e;
}

void ZcLine3dMethod::BindElement(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart&,
                                 ZcMethodSeries& series, ZcPolyline3dElement& element) {
    const ZcMethodAxis* x = plot.GetAxis(0);
    const ZcMethodAxis* z = plot.GetAxis(3);
    const ZcMethodAxis* value = plot.GetValueAxis(series);
    ZcPoint3D origin;
    // Half the ribbon's width is taken off so that the ribbon lies centred on its row: a row at 45
    // with a width of 15 starts at 37.5.
    if (z) z->SetCoordinate(z->CategoryPosition(series.rowIndex) - depthWidth_ / 2.0f, origin);
    // A driver that is not a render driver has no view; the plane is then set without the view's
    // mode and the hit tag gets a default transform.
    auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver);
    const ZcView3D* view = render ? render->GetView() : nullptr;
    ZcTransform3D plane;
    int32_t face = 2;
    plane.SetPlaneOrientation(origin, x ? x->direction : 0, value ? value->direction : 1, &face,
                              view && view->mode == 1 ? 1 : 0);
    element.SetPlane(plane, face);
    // From here on the point and path methods write straight into this element, so they must not
    // run for a new series before it is bound.
    geometry_ = &element.Geometry();
    hitTag_.Set(&element, view ? view->FullTransform() : ZcTransform3D());
    // The base of a point with nothing beneath, and where the XY guide lines end.
    element.SetOrigin(series.origin);
}

void ZcLine3dMethod::ResetBuffers(ZcMethodPlot&, ZcMethodChart&, ZcMethodSeries& series,
                                  const ZcMethodData&) {
    // Only the outline is emptied here. The strokes that AddToStrokes gathers are left alone,
    // since they collect pieces from several series of the group.
    if (series.stack) series.stack->outline.RemoveAll();
    if (geometry_) geometry_->Clear();
}

// ---- points

// The element's plane already turns by the axis's mapping sign, so the position along the line's own x
// undoes it once more; without that the categories run mirrored.
float ZcLine3dMethod::CategoryToDevice(const ZcMethodAxis& x, int32_t point) {
    return static_cast<float>(x.sign3) * x.CategoryPosition(point);
}

float ZcLine3dMethod::XValueToDevice(const ZcMethodAxis& x, int32_t, double value, int32_t) {
    // An axis with no unit width has no usable scale, so the point goes to 0.
    return x.unitWidth == 0.0f ? 0.0f : static_cast<float>(x.sign3) * x.ValuePosition(value);
}

float ZcLine3dMethod::YValueToDevice(const ZcMethodAxis& axis, int32_t, double value, int32_t) {
    return axis.unitWidth == 0.0f ? 0.0f : axis.ValuePosition(value);
}

void ZcLine3dMethod::GetPointValue(int32_t point, int32_t column, ZcMethodPlot& plot,
                                   const ZcMethodData& data, ZcMethodSeries& series, ZcPathPoint& record,
                                   int32_t absolute) {
    // Only the missing flag is reset; the record's other flags carry over from point to point.
    record.flags &= static_cast<uint16_t>(~ZcPathPoint::kMissing);
    const bool breaks = (series.drawFlags & kBreakAtMissing) != 0;
    const ZcMethodAxis* x = plot.GetAxis(0);
    const ZcMethodAxis* axis = plot.GetValueAxis(series);
    if (x && plot.dateColumn >= 0) {
        double date = 0.0;
        // A missing date or value is flagged only if the series breaks at missing points.
        // Otherwise the point stays in the line, with 0.0 as the starting value.
        const bool missing = !x->MapValue(data, point, plot.dateColumn, date, nullptr) && breaks;
        if (missing) record.flags |= ZcPathPoint::kMissing;
        record.x = XValueToDevice(*x, point, date, missing ? -1 : 0);
    } else {
        record.x = x ? CategoryToDevice(*x, point) : static_cast<float>(point);
    }
    double v = 0.0;
    const bool present = axis && axis->MapValue(data, point, column, v, nullptr);
    const bool missing = !present && breaks;
    if (missing) record.flags |= ZcPathPoint::kMissing;
    if (present && absolute == 1) v = std::fabs(v);
    // Stacking comes after the absolute value and before the conversion, so y is the place of the
    // stacked value. A missing point is added too, as 0.0, and so has an entry in the stack.
    if (series.stack) series.stack->Add(point, v, nullptr, v);
    record.y = axis ? YValueToDevice(*axis, point, v, missing ? -1 : 0) : 0.0f;
}

void ZcLine3dMethod::AddPolylinePoint(const ZcPathPoint& record, float) {
    if (!geometry_) return;
    try {
        // Missing points are buffered as well: they mark where BuildLinePaths breaks the line, and
        // they keep buffer index and point number in step, which the statistic sums rely on.
        geometry_->points.push_back(record);
    } catch (const std::bad_alloc&) {
        return;  // the point is dropped; the line goes on without it
    }
    if (IsMissing(record)) geometry_->hasMissing = -1;
}

void ZcLine3dMethod::AddLevel(const ZcPathPoint& record, float unitWidth) {
    if (!geometry_) return;
    try {
        geometry_->points.push_back(record);
        geometry_->markers.push_back(record);
    } catch (const std::bad_alloc&) {
        return;  // the point is dropped; the line goes on without it
    }
    ZcPathPoint edge = record;
    // A point at x = 30 with a unit of 20 gives a level from 20 to 40. The next point, at 50,
    // starts at 40, so a vertical piece joins the two levels.
    edge.x = record.x - unitWidth / 2.0f;
    AddToLine(edge);
    edge.x = record.x + unitWidth / 2.0f;
    AddToLine(edge);
    if (IsMissing(record)) geometry_->hasMissing = -1;
}

// ---- paths

void ZcLine3dMethod::AddToLine(const ZcPathPoint& record) {
    ZcPath& main = geometry_->main;
    ZcPath* last = Newest(main);
    // Checking before the append keeps a sub-path within its limit and leaves no gap, since the
    // last point is repeated as the first of the new sub-path.
    if (last->Count() >= ZcPath::kMaxEntries) {
        // The line goes on in a new sub-path from the same point.
        ZcPathPoint join = (*last)[last->Count() - 1];
        // The repeated point loses its keep flag, so the path does not carry the same kept point
        // twice.
        join.flags &= static_cast<uint16_t>(~ZcPathPoint::kKeep);
        // If the new sub-path cannot be started, the record is left out.
        if (main.NewBlock() != ZC_OK || main.AddPoint(join) != ZC_OK) return;
    }
    ZcWaive(main.AddPoint(record), "a shape short of memory draws short");
}

void ZcLine3dMethod::AddSmoothedRun(ZcMethodSeries& series, const std::vector<ZcPathPoint>& run,
                                    int32_t closed) {
    // Runs are empty when the series starts or ends with a missing point or has two in a row.
    if (run.empty()) return;
    std::vector<ZcPathPoint> curve;
    ZcWaive(ZcSmoothPolyline(run, curve, series.smoothingType, series.smoothingFactor, GetSmoothingMode(),
                             closed, HasAngularX()),
            "drawing goes on past a piece that failed");
    // A single point has no length to draw, so a second one is put 5 further along y: a point at y
    // = 40 becomes a stroke from 40 to 45. The added point loses its keep flag and so gets no
    // marker.
    if (curve.size() == 1) {
        ZcPathPoint above = curve[0];
        above.y += kLoneStroke;
        above.flags &= static_cast<uint16_t>(~ZcPathPoint::kKeep);
        try {
            curve.push_back(above);
        } catch (const std::bad_alloc&) {
        }
    }
    ZcPath& main = geometry_->main;
    // A new sub-path is started only if the newest already holds points. This separates the run
    // from the one before without leaving an empty block.
    if (Newest(main)->Count() > 0 && main.NewBlock() != ZC_OK) return;
    for (const ZcPathPoint& p : curve) {
        AddToLine(p);
        // The curve also holds points made by the smoothing; only those flagged as kept become
        // markers.
        if (p.flags & ZcPathPoint::kKeep) {
            try {
                geometry_->markers.push_back(p);
            } catch (const std::bad_alloc&) {
            }
        }
    }
}

void ZcLine3dMethod::BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t closed) {
    if (!geometry_) return;
    ZcLineGeometry& g = *geometry_;
    try {
        if (series.smoothingType == ZcSmoothNone) {
            // The markers take every record, the missing ones with their flag, as the smoothed
            // branch does too.
            g.markers = g.points;
            // Room for every point at once: a long line would otherwise be copied on each step of growth.
            if (g.main.Count() == 0 && !g.main.Next())
                ZcWaive(g.main.Reserve(static_cast<uint32_t>(std::min<size_t>(g.points.size(), UINT32_MAX))),
                        "the line grows as it is built");
            // The points A, B, missing, C, D give the sub-paths A-B and C-D. A second missing
            // point in a row finds the newest sub-path empty and starts no other, but one at the
            // very end can leave an empty last sub-path.
            for (const ZcPathPoint& p : g.points) {
                if (!IsMissing(p))
                    AddToLine(p);
                else if (Newest(g.main)->Count() > 0)
                    ZcWaive(g.main.NewBlock(), "a shape short of memory draws short");
            }
        } else {
            std::vector<ZcPathPoint> run;
            for (const ZcPathPoint& p : g.points) {
                if (!IsMissing(p)) {
                    run.push_back(p);
                    continue;
                }
                // Each run is smoothed by itself, so the curve is not bent by points on the other
                // side of a gap.
                AddSmoothedRun(series, run, closed);
                run.clear();
                g.markers.push_back(p);
            }
            // The last run has no missing point after it to trigger its smoothing, so it is added
            // here.
            AddSmoothedRun(series, run, closed);
        }
    } catch (const std::bad_alloc&) {
        // The line is drawn as far as it was built.
    }
    // Clipping needs the finished paths, and it has to precede the copy below so that the stack
    // group receives the clipped line.
    ClipToValueRange(plot, series);
    if (!series.stack) return;
    for (const ZcPath* s = &g.main; s; s = s->Next())
        ZcWaive(series.stack->outline.AppendPath(*s, 0, 1, 0, 0, 0), "a shape short of memory draws short");
}

void ZcLine3dMethod::ClipToValueRange(ZcMethodPlot& plot, ZcMethodSeries& series) {
    if (!geometry_) return;
    float lo = 0.0f, hi = 0.0f;
    ValueBounds(plot.GetValueAxis(series), lo, hi);
    // The paths need crossings to keep their slope up to the bound. The point and marker records
    // stand alone, so clamping their y is enough, and their number stays the same.
    for (ZcPath* s = &geometry_->main; s; s = s->Next()) ClipSubPath(*s, lo, hi);
    ClampRecords(geometry_->points, lo, hi);
    ClampRecords(geometry_->markers, lo, hi);
}

void ZcLine3dMethod::AddStrokedOutline(ZcDisplayDriver& driver, ZcMethodSeries& series) {
    if (!geometry_ || !series.stack) return;
    ZcPath outline;
    ZcPenStroker stroker(&driver);
    // The stroker turns the already clipped path into the outline of the wide line; on a zero
    // result the group's strokes stay as they were.
    if (!stroker.StrokePolylines(&geometry_->main, series.linePen, 0, outline, 0)) return;
    AddToStrokes(series, outline);
}

void ZcLine3dMethod::AddToStrokes(ZcMethodSeries& series, const ZcPath& outline) {
    // Fill, pen and tag are handed over as addresses in integer form, so the objects behind them
    // must stay in place while the strokes refer to them.
    const auto fill = reinterpret_cast<uintptr_t>(&series.GetPointFill(-1));
    const auto pen = reinterpret_cast<uintptr_t>(&series.GetPointPen(-1));
    // The cast to ZcTagObject comes first because a base part can lie at another address than the
    // whole object, and the integer no longer carries a type to correct that.
    const auto tag = reinterpret_cast<uintptr_t>(static_cast<ZcTagObject*>(&hitTag_));
    // Empty sub-paths are passed over, so a stroke is added only where there is something to draw.
    for (const ZcPath* s = &outline; s; s = s->Next())
        if (s->Count() > 0)
            ZcWaive(series.stack->strokes.AppendPath(*s, -1, 1, fill, pen, tag),
                    "a shape short of memory draws short");
}
