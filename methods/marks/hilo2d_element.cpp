/*
 * Draws one hi-lo mark as a vertical line plus open and close parts, and supplies its handles.
 * DrawShape tags the data point and calls DrawMark, which sets pen_ from the series and then runs
 * the virtual steps that the derived marks override to add ticks or a body. Handles follow the
 * same pattern: AddHandles collects plot positions, and TransformedHandles turns them into driver
 * positions for both listing and hit-testing.
 */
#include "graphics/render/render_driver_base.h"
#include "graphics/render/view3d.h"
#include "methods/marks/hilo2d_element_p.h"
#include "model/series/method_views.h"
#include "support/error.h"

// The base named in each entry matches the C++ base in the header; keep the two in step, because
// kind tests go by this table.
ZC_IMPLEMENT_CLASS(ZcHiLo2dElement, 1, &ZcMakeDefault<ZcHiLo2dElement>, &ZcDataElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcHLC2dElement, 1, &ZcMakeDefault<ZcHLC2dElement>, &ZcHiLo2dElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcHLCRight2dElement, 1, &ZcMakeDefault<ZcHLCRight2dElement>, &ZcHLC2dElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcOHLC2dElement, 1, &ZcMakeDefault<ZcOHLC2dElement>, &ZcHLCRight2dElement::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcOHLCBar2dElement, 1, &ZcMakeDefault<ZcOHLCBar2dElement>, &ZcHiLo2dElement::ClassInfo)

ZcObject* ZcHiLo2dElement::NewInstance() const {
    return new (std::nothrow) ZcHiLo2dElement;
}
ZcObject* ZcHLC2dElement::NewInstance() const {
    return new (std::nothrow) ZcHLC2dElement;
}
ZcObject* ZcHLCRight2dElement::NewInstance() const {
    return new (std::nothrow) ZcHLCRight2dElement;
}
ZcObject* ZcOHLC2dElement::NewInstance() const {
    return new (std::nothrow) ZcOHLC2dElement;
}
ZcObject* ZcOHLCBar2dElement::NewInstance() const {
    return new (std::nothrow) ZcOHLCBar2dElement;
}

namespace {
// A set colour has a fourth byte of 0; any other value follows the series.
bool IsSet(const ZcColor& c) {
    return c.fourth == 0;
}
}  // namespace

// change_ is a difference of device positions, not of data values. A change of 0, as on the first
// mark of a series and in the legend symbol, keeps the point's fill colour.
ZcColor ZcHiLo2dElement::GetMarkColor() const {
    const ZcMethodSeries* series = GetSeries();
    if (!series) return ZcColor();
    const ZcColor fill = series->GetPointFill(GetPointIndex()).fillColor;
    if (change_ < 0.0f && IsSet(series->hiLoDown)) return series->hiLoDown;
    if (change_ > 0.0f && IsSet(series->hiLoUp)) return series->hiLoUp;
    return fill;
}

// Line and outline keep the point's fill colour here, because the up and down colours go into the
// body instead.
ZcColor ZcOHLCBar2dElement::GetMarkColor() const {
    const ZcMethodSeries* series = GetSeries();
    return series ? series->GetPointFill(GetPointIndex()).fillColor : ZcColor();
}

void ZcHiLo2dElement::DrawShape(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    if (!series) return;
    series->TagDataPoint(driver, GetOwner(), GetPointIndex());
    DrawMark(driver);
    driver.ClearPartTag();
}

void ZcHiLo2dElement::DrawTick(ZcDisplayDriver& driver, const ZcPointF& from, const ZcPointF& to) {
    if (driver.GetPickMode())
        ZcWaiveDrawing(driver.DrawLine(from, to, ZcPen(ZcColor(0, 0, 0))));
    else
        ZcWaiveDrawing(driver.DrawLine(from, to, pen_));
}

void ZcHiLo2dElement::DrawMark(ZcDisplayDriver& driver) {
    ZcMethodSeries* series = GetSeries();
    if (!series) return;
    // pen_ must be set before the first DrawTick, which draws with it outside pick mode. The
    // vertical line comes first so that a body drawn by DrawCloseTick lies over it.
    pen_ = series->linePen;
    pen_.color = GetMarkColor();
    const float x = GetLineX();
    DrawTick(driver, ZcPointF(x, bounds_.p1.y), ZcPointF(x, bounds_.p2.y));
    DrawOpenTick(driver, x);
    DrawCloseTick(driver, x);
}

void ZcHLC2dElement::DrawCloseTick(ZcDisplayDriver& driver, float) {
    DrawTick(driver, ZcPointF(bounds_.p1.x, closeY_), ZcPointF(bounds_.p2.x, closeY_));
}

// lineX comes from GetLineX, which differs between the marks sharing this method. For bounds from
// 100 to 160 the tick starts at 120 in this class, but at 130, the middle, in ZcOHLC2dElement.
void ZcHLCRight2dElement::DrawCloseTick(ZcDisplayDriver& driver, float lineX) {
    DrawTick(driver, ZcPointF(lineX, closeY_), ZcPointF(bounds_.p2.x, closeY_));
}

void ZcOHLC2dElement::DrawOpenTick(ZcDisplayDriver& driver, float lineX) {
    DrawTick(driver, ZcPointF(bounds_.p1.x, openY_), ZcPointF(lineX, openY_));
}

void ZcOHLCBar2dElement::DrawCloseTick(ZcDisplayDriver& driver, float) {
    // Opposite corners of the body: the left one at the close, the right one at the open. Either
    // may be the higher.
    const ZcPointF p1(bounds_.p1.x, closeY_), p2(bounds_.p2.x, openY_);
    // With open and close at the same height the body has no area, so a line across the full width
    // takes its place.
    if (closeY_ == openY_) {
        ZcWaiveDrawing(driver.DrawLine(p1, p2, pen_));
        return;
    }
    // The series is used without a null check, because DrawMark returns before this step when
    // there is none.
    const ZcMethodSeries* series = GetSeries();
    ZcBrush brush = series->GetPointFill(GetPointIndex());
    // The body's colour follows the move from the previous close, not from this point's open: open
    // at 50, close at 60 and a previous close at 70 give a change of -10 and the falling colour.
    // An unset colour has only its red, green and blue replaced, and a change of 0 keeps the
    // point's fill.
    if (change_ > 0.0f) {
        brush.fillColor = series->hiLoUp;
        if (!IsSet(series->hiLoUp)) brush.fillColor.red = brush.fillColor.green = brush.fillColor.blue = 255;
    } else if (change_ < 0.0f) {
        brush.fillColor = series->hiLoDown;
        if (!IsSet(series->hiLoDown)) brush.fillColor.red = brush.fillColor.green = brush.fillColor.blue = 0;
    }
    ZcWaiveDrawing(driver.DrawRectangle(ZcRectF(p1, p2), brush, pen_));
}

// ---- handles

void ZcHiLo2dElement::AddHandles(ZcPointFList& out) const {
    const float x = GetLineX();
    // The upper end comes first, and the lower end is tried only if that append succeeded.
    if (out.Append(ZcPointF(x, bounds_.p2.y)) == 0)
        ZcWaive(out.Append(ZcPointF(x, bounds_.p1.y)), "a shape short of memory draws short");
}

void ZcHLC2dElement::AddHandles(ZcPointFList& out) const {
    // The inherited handles go in first, which fixes the hit order: upper end, lower end, then the
    // close at the right edge.
    ZcHiLo2dElement::AddHandles(out);
    ZcWaive(out.Append(ZcPointF(bounds_.p2.x, closeY_)), "a shape short of memory draws short");
}

// Adds the open at the left edge as the fourth handle, after the three inherited ones.
void ZcOHLC2dElement::AddHandles(ZcPointFList& out) const {
    ZcHLC2dElement::AddHandles(out);
    ZcWaive(out.Append(ZcPointF(bounds_.p1.x, openY_)), "a shape short of memory draws short");
}

void ZcHiLo2dElement::TransformedHandles(ZcDisplayDriver& driver, ZcPointFList& out) const {
    ZcPointFList points;
    AddHandles(points);
    // Without a render driver or its view the points are passed on untransformed.
    auto* render = dynamic_cast<ZcRenderDriverBase*>(&driver);
    const ZcView3D* view = render ? render->GetView() : nullptr;
    for (uint32_t i = 0; i < points.Count(); ++i) {
        ZcPointF p = points[i];
        if (view) {
            const ZcTransform3D& t = view->FullTransform();
            const ZcPoint3D q = t.TransformPoint(ZcPoint3D(p.x, p.y, 0.0f));
            p = ZcPointF(q.x, q.y);
        }
        ZcWaive(out.Append(p), "a shape short of memory draws short");
    }
}

void ZcHiLo2dElement::GetHandlePoints(ZcDisplayDriver& driver, int32_t, ZcPointFList& out) {
    TransformedHandles(driver, out);
}

int32_t ZcHiLo2dElement::HitTestHandles(ZcDisplayDriver& driver, const ZcPoint& mouse, int32_t& point,
                                        int32_t tolerance) {
    ZcPointFList handles;
    TransformedHandles(driver, handles);
    // The earliest handle in AddHandles order wins when several lie within tolerance; point is
    // written only on a hit.
    for (uint32_t i = 0; i < handles.Count(); ++i) {
        if (ZcNearHandle(mouse, handles[i], static_cast<float>(tolerance))) {
            point = GetPointIndex();
            return 1;
        }
    }
    return 0;
}
