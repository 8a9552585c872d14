// ZcLine2dMethod: the flat line, with the values the statistic lines are computed from.
#include <new>

#include "methods/lines/line3d_method.h"
#include "methods/lines/polyline2d_element.h"
#include "model/series/method_views.h"
#include "zcchart/zc_status.h"

namespace {

// These masks are tested one by one against series.statLines, so a series can ask for the
// deviation, the regression or both together.
constexpr int32_t kStatDeviation = 8;
constexpr int32_t kStatRegression = 16;

}  // namespace

// A count of zero or less leaves both arrays empty. Set then ignores each point and StatPoint
// answers ZC_E_NOTFOUND.
void ZcLine2dMethod::Values::Reset(int32_t count) {
    value.assign(static_cast<size_t>(count > 0 ? count : 0), 0.0);
    has.assign(value.size(), 0);
}

// An index outside the arrays is ignored, which lets the device conversions go on after
// BindElement had to empty them.
void ZcLine2dMethod::Values::Set(int32_t point, double v) {
    if (point < 0 || static_cast<size_t>(point) >= value.size()) return;
    value[static_cast<size_t>(point)] = v;
    has[static_cast<size_t>(point)] = 1;
}

ZcPolyline3dElement* ZcLine2dMethod::CreateElement(ZcMethodData& data, ZcMethodPlot&, ZcMethodSeries& series,
                                                   float depth, float) {
    auto* e = new (std::nothrow) ZcPolyline2dElement(&data, &series, depth);
    if (e) e->SetDepth(depth);
    return e;
}

void ZcLine2dMethod::BindElement(ZcDisplayDriver& driver, ZcMethodPlot& plot, ZcMethodChart& chart,
                                 ZcMethodSeries& series, ZcPolyline3dElement& element) {
    // The cast relies on CreateElement having made the element, as AddSeriesElement does just
    // before binding.
    element2d_ = static_cast<ZcPolyline2dElement*>(&element);
    try {
        // pointCount_ must already be set: SetUpDepth does that before the element is added, and
        // the first point is converted only after binding.
        x_.Reset(pointCount_);
        y_.Reset(pointCount_);
    } catch (const std::bad_alloc&) {
        // Both sets are emptied together, so short memory costs the statistic values but not the
        // line.
        x_.Reset(0);
        y_.Reset(0);
    }
    const ZcMethodAxis* x = plot.GetAxis(0);
    const ZcMethodAxis* value = plot.GetValueAxis(series);
    element2d_->plotRect = ZcRectF(ZcPointF(x ? x->offset : 0.0f, value ? value->offset : 0.0f),
                                   ZcPointF(x ? x->GetEnd() : 0.0f, value ? value->GetEnd() : 0.0f));
    ZcLine3dMethod::BindElement(driver, plot, chart, series, element);
}

float ZcLine2dMethod::CategoryToDevice(const ZcMethodAxis& x, int32_t point) {
    // A category has no value of its own, so its index serves as X in the sums: point 3 counts as
    // 3.0.
    x_.Set(point, static_cast<double>(point));
    return ZcLine3dMethod::CategoryToDevice(x, point);
}

float ZcLine2dMethod::XValueToDevice(const ZcMethodAxis& x, int32_t point, double value, int32_t missing) {
    // A missing point keeps has at 0 and stays out of the sums. GetPointValue reports a point as
    // missing only when the series breaks at missing points; otherwise its 0.0 is recorded and
    // counted.
    if (!missing) x_.Set(point, value);
    return ZcLine3dMethod::XValueToDevice(x, point, value, missing);
}

float ZcLine2dMethod::YValueToDevice(const ZcMethodAxis& axis, int32_t point, double value, int32_t missing) {
    if (!missing) y_.Set(point, value);
    return ZcLine3dMethod::YValueToDevice(axis, point, value, missing);
}

namespace {

struct StatContext {
    const std::vector<double>* x;
    const std::vector<uint8_t>* hasX;
    const std::vector<double>* y;
    const std::vector<uint8_t>* hasY;
    const std::vector<ZcPathPoint>* points;
    int32_t step;
};

}  // namespace

int32_t ZcLine2dMethod::StatPoint(int32_t point, void* context, double& x, double& y, double& px,
                                  double& py) {
    const auto& c = *static_cast<const StatContext*>(context);
    const auto i = static_cast<size_t>(point);
    // A point enters the sums only with both its X and its Y recorded.
    if (i >= c.hasX->size() || i >= c.hasY->size() || !(*c.hasX)[i] || !(*c.hasY)[i]) return ZC_E_NOTFOUND;
    x = (*c.x)[i];
    y = (*c.y)[i];
    // The buffer is in walk order: from the last point when the X axis runs backwards.
    const size_t n = c.points->size();
    // With five points walked backwards, point 0 is at index 4 and point 4 at index 0. If i
    // exceeds n - 1 the unsigned subtraction wraps to a huge number, which the next test rejects.
    const size_t at = c.step < 0 ? n - 1 - i : i;
    if (at >= n) return ZC_E_NOTFOUND;
    px = (*c.points)[at].x;
    py = (*c.points)[at].y;
    return ZC_OK;
}

void ZcLine2dMethod::MapStats(const ZcMethodPlot& plot, const ZcMethodSeries& series, ZcStatRecord& r) const {
    const ZcMethodAxis* x = plot.GetAxis(0);
    const ZcMethodAxis* y = plot.GetValueAxis(series);
    const auto onX = [x](double v) { return x ? static_cast<double>(x->ValuePosition(v)) : 0.0; };
    const auto onY = [y](double v) { return y ? static_cast<double>(y->ValuePosition(v)) : 0.0; };
    // The deviations go first because they need the means still in data units, and the means are
    // overwritten below. A deviation is a length, not a position: with mean 10 and deviation 2 it
    // becomes the position of 12 minus the position of 10.
    r.deviationX = onX(r.meanX + r.deviationX) - onX(r.meanX);
    r.deviationY = onY(r.meanY + r.deviationY) - onY(r.meanY);
    r.minX = onX(r.minX);
    r.maxX = onX(r.maxX);
    r.meanX = onX(r.meanX);
    r.minY = onY(r.minY);
    r.maxY = onY(r.maxY);
    r.meanY = onY(r.meanY);
}

void ZcLine2dMethod::BuildLinePaths(ZcMethodPlot& plot, ZcMethodSeries& series, int32_t closed) {
    if (element2d_ && series.statLines) {
        // The sums must run before the base builds the paths, because its clipping clamps the
        // buffered points to the value range and StatPoint reads the device positions from that
        // buffer.
        ZcStatRecord& r = element2d_->Stats();
        r.request = 0;
        if (series.statLines & kStatDeviation) r.request |= ZcStatRecord::kDeviationY;
        if (series.statLines & kStatRegression) {
            r.request |= ZcStatRecord::kRegression;
            const ZcMethodAxis* x = plot.GetAxis(0);
            r.xStart = x ? x->offset : 0.0f;
            r.xEnd = x ? x->GetEnd() : 0.0f;
        }
        // The context only borrows the arrays and the point buffer, so it must not outlive this
        // call.
        StatContext context{&x_.value, &x_.has, &y_.value, &y_.has, &geometry_->points, GetPointStep()};
        ZcWaive(ZcStatSums(pointCount_, &ZcLine2dMethod::StatPoint, &context, r),
                "statistics short of memory draw no statistic lines");
        MapStats(plot, series, r);
    }
    ZcLine3dMethod::BuildLinePaths(plot, series, closed);
}
