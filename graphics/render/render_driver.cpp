/*
 * Sends drawing to a flat target driver by a route that depends on how the current plane lies to
 * the viewer. Face-on planes map to plain rectangles, ellipses, pictures and clips on the target,
 * slanted planes send flat figures through the base class, and planes turned away draw nothing yet
 * answer -1. A pen too wide for the target's lines is usually stroked into polygons, which come
 * back through this driver and get the same mapping and shading. The plane is worked out on entry
 * to an operation, not stored, since frames and view can change between calls.
 */
#include "graphics/render/render_driver.h"

#include <cmath>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/path.h"
#include "graphics/render/pen_stroker.h"
#include "support/constants.h"
#include "support/sat_math.h"

namespace {

constexpr float kTwipsPerInch = float(kZcTwipsPerInch);
// Above this many device units across, a pen is stroked into polygons.
constexpr float kThinPenDevice = 2.0f;
// Picking treats pens up to this width (twips) as lines.
constexpr float kPickLineWidth = 100.0f;

}  // namespace

// One of the flat figures: a rectangle, an ellipse or an arc of a kind.
struct ZcRenderDriver::FlatShape {
    enum Kind { kRectangle, kEllipse, kArc } kind;
    ZcRectF rect;
    ZcArcF arc;  // the ellipse in its first part
    int32_t arcKind = ZcArcChord;
};

ZcRenderDriver::ZcRenderDriver(ZcTextDriver* textDriver, ZcDisplayDriver* target)
    : ZcRenderDriverBase(textDriver), target_(target) {}

ZcRenderDriver::~ZcRenderDriver() = default;

// The order of the tests matters. A pushed frame overrules the view, so an oblique or flat view
// counts as face on only while no frame is pushed, and a face-on frame is accepted before its
// shade is looked at. Without a frame, a plane turned away cannot be told from a slanted one here;
// DrawPoly finds out from the points.
ZcRenderDriver::PlaneState ZcRenderDriver::ClassifyPlane() {
    const ZcView3D& v = View();
    if (!v.is3D) return kPlane2D;
    const ZcTransformFrame* top = TopFrame();
    if (top ? top->faceOn != 0 : (v.mode == ZcViewOblique || v.mode == ZcViewFlat)) return kPlaneFaceOn;
    if (top && top->shade < 0) return kPlaneTurnedAway;
    return kPlaneSlanted;
}

// Answers 0 for a pen to be stroked into polygons, 1 for one thin enough for the target, and -1
// where no width is computed: no pen, zero width, a solid pen on a flat figure outside picking, or
// at most 100 twips while picking. At 96 units per inch, 30 twips give 30 * 96 / 1440 = 2 units
// and answer 1, while 45 give 3 and answer 0. With unequal resolutions the smaller width decides.
int32_t ZcRenderDriver::ClassifyPen(const ZcPen& pen, int32_t flatFigure) {
    if (pen.style == ZcPenNone) return -1;
    if (pen.style == ZcPenSolid && flatFigure && GetPickMode() == 0) return -1;
    if (pen.width == 0.0f) return -1;
    if (GetPickMode() && pen.width <= kPickLineWidth) return -1;
    const ZcPoint res = target_->GetDrawingResolution();
    const float wx = pen.width * static_cast<float>(res.x) / kTwipsPerInch;
    const float wy = pen.width * static_cast<float>(res.y) / kTwipsPerInch;
    return (wx < wy ? wx : wy) <= kThinPenDevice ? 1 : 0;
}

// The target would get mapped points but the pen as it stands, so a frame that scales or tilts the
// plane would leave the width behind.
int32_t ZcRenderDriver::TargetStrokes(const ZcPen& pen) {
    // A flat chart's own plane, with no frame pushed, maps as the 2D one does.
    const PlaneState s = ClassifyPlane();
    const bool flat = s == kPlane2D || (s == kPlaneFaceOn && View().mode == ZcViewFlat && !TopFrame());
    return flat && target_->StrokesWideLine(pen) ? -1 : 0;
}

ZcRectF ZcRenderDriver::MapRect(const ZcRectF& r) {
    ZcRectF out(Map(r.p1), Map(r.p2));
    out.Normalize();
    return out;
}

ZcEllipseF ZcRenderDriver::MapEllipse(const ZcEllipseF& e) {
    // The radii go through the mapping the centre goes through (a scaled frame scales them too): the
    // half extents of the mapped ellipse's bounding box.
    const ZcPointF c = Map(e.centre);
    const ZcPointF u = Map({e.centre.x + e.radii.x, e.centre.y}) - c;
    const ZcPointF v = Map({e.centre.x, e.centre.y + e.radii.y}) - c;
    // With radii (10, 5) turned by a quarter, u is (0, 10) and v is (-5, 0), so the half extents
    // come out as 5 and 10.
    return ZcEllipseF(c, {std::hypot(u.x, v.x), std::hypot(u.y, v.y)});
}

// --- direct drawing, offsets, clipping and pictures ---

ZcGraphicsDriver* ZcRenderDriver::GetDirectDriver() {
    const PlaneState s = ClassifyPlane();
    if (s != kPlane2D && s != kPlaneFaceOn) return this;
    const ZcPoint drawing = target_->GetDrawingResolution();
    const ZcPoint device = target_->GetResolution();
    return (drawing.x == device.x && drawing.y == device.y) ? static_cast<ZcGraphicsDriver*>(target_) : this;
}

ZcPoint ZcRenderDriver::ToDevicePoint(const ZcPoint& p) {
    if (GetDirectDriver() == this) return p;
    const ZcPointF q = Map(p.ToPointF());
    // Floor comes before the truncation so that negative positions round the same way as positive
    // ones: -0.5 becomes -1, not 0.
    return {ZcTruncToInt32(std::floor(q.x)), ZcTruncToInt32(std::floor(q.y))};
}

ZcPoint ZcRenderDriver::GetOffset() {
    return target_->GetOffset();
}

void ZcRenderDriver::MoveOffset(const ZcPoint& delta) {
    target_->MoveOffset(delta);
}

void ZcRenderDriver::ResetOffset() {
    target_->ResetOffset();
}

// A successful push leaves a mark saying whether the target took the clip, because PopClip must
// undo exactly that and the plane may have changed by then. On a slanted or turned-away plane
// nothing is clipped and ZC_OK is returned. If the mark cannot be stored, the target's clip is
// taken back before the call fails.
int32_t ZcRenderDriver::PushClipRect(const ZcRectF& r) {
    const PlaneState s = ClassifyPlane();
    const bool toTarget = s == kPlane2D || s == kPlaneFaceOn;
    const int32_t status = toTarget ? target_->PushClipRect(MapRect(r)) : ZC_OK;
    const bool reached = toTarget && status == ZC_OK;
    try {
        clipPushes_.push_back(reached ? 1 : 0);
    } catch (...) {
        if (reached) target_->PopClip();
        SetError(ZC_E_NOMEMORY);
        return ZC_E_NOMEMORY;
    }
    return status;
}

void ZcRenderDriver::PopClip() {
    // A push that never reached the target must not undo the target's outer clip.
    if (!clipPushes_.empty()) {
        const bool reached = clipPushes_.back() != 0;
        clipPushes_.pop_back();
        if (!reached) return;
    }
    target_->PopClip();
}

int32_t ZcRenderDriver::DrawPicture(ZcPict* picture, int32_t option, const ZcRect& r) {
    const PlaneState s = ClassifyPlane();
    if (s == kPlaneSlanted || s == kPlaneTurnedAway) return -1;
    return target_->DrawPicture(picture, option, ZcRect(MapRect(r.ToRectF())));
}

// --- fonts, text and device mapping ---

int32_t ZcRenderDriver::SetFont(const ZcFont& font) {
    const int32_t status = GetTextDriver()->SetFont(font);
    if (status == ZC_OK) return target_->SetFont(font);
    SetError(status);
    if (status != ZC_E_DEFAULTFONT) return status;
    // This one status does not end the call: the target gets the requested font with the default
    // face, and its answer is returned although the error has been recorded.
    ZcFont fallback;
    fallback.AssignWithDefaultFace(font);
    return target_->SetFont(fallback);
}

int32_t ZcRenderDriver::MeasureText(const char* text, int32_t length) {
    const int32_t dpi = target_->GetResolution().y;
    if (length == 0 || effectiveMeasure_ == 1 || dpi == 0) return GetTextDriver()->MeasureText(text, 0);
    // The target's answer is rescaled from device units: 48 units at 96 per inch are 48 * 1440 /
    // 96 = 720 twips. The product is taken in 64 bits and saturated, as it can exceed 32.
    const int64_t twips = static_cast<int64_t>(target_->MeasureText(text, 1)) * kZcTwipsPerInch / dpi;
    return ZcSat32(twips);
}

// In 2D the target draws the string itself if it is level and the flag is not 1; otherwise it is
// drawn by the base class inside a flat outline scope. A face-on plane joins the 2D route only for
// level text with flag 0.
int32_t ZcRenderDriver::DrawText(const char* text, const ZcPointF& anchor, int32_t align, int32_t angle) {
    PlaneState s = ClassifyPlane();
    const int32_t measure = GetTextMeasureFlag(-1);
    if (s == kPlane2D && (angle != 0 || measure == 1)) return DrawTextOutline2D(text, anchor, align, angle);
    if (s == kPlaneFaceOn && angle == 0 && measure == 0) s = kPlane2D;
    if (s == kPlaneTurnedAway) return -1;
    if (s == kPlane2D) return target_->DrawTextInt(text, ZcPoint(Map(anchor)), align, 0);
    return ZcRenderDriverBase::DrawText(text, anchor, align, angle);
}

int32_t ZcRenderDriver::DrawTextOutline2D(const char* text, const ZcPointF& anchor, int32_t align,
                                          int32_t angle) {
    FlatOutlineScope flat(*this);
    return ZcRenderDriverBase::DrawText(text, anchor, align, angle);
}

void ZcRenderDriver::SetDeviceMapping(const ZcPointF& chartOrigin, const ZcPointF& deviceOrigin,
                                      const ZcPointF& resolution, int32_t recompose) {
    ZcRenderDriverBase::SetDeviceMapping(chartOrigin, deviceOrigin, resolution, recompose);
    target_->SetDrawingResolution(ZcPoint(resolution));
    // The effective flag depends on the resolution just set, so the requested one is applied
    // again. Otherwise a 1 forced by an earlier device with non-square units would stick.
    SetTextMeasureFlag(requestedMeasure_);
}

void ZcRenderDriver::SetTextMeasureFlag(int32_t flag) {
    requestedMeasure_ = effectiveMeasure_ = flag;
    if (flag == 0) {
        const ZcPoint res = target_->GetDrawingResolution();
        // On a device with non-square units text is measured by the text driver.
        if (res.x != res.y) effectiveMeasure_ = 1;
    }
}

// --- flat primitives ---

int32_t ZcRenderDriver::DrawRectangle(const ZcRectF& r, const ZcBrush& brush, const ZcPen& pen) {
    FlatShape shape{FlatShape::kRectangle, r, {}, ZcArcChord};
    return DrawFlat(shape, brush, pen);
}

int32_t ZcRenderDriver::DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush, const ZcPen& pen) {
    FlatShape shape{FlatShape::kEllipse, {}, ZcArcF(e, 0.0f, 360.0f), ZcArcChord};
    return DrawFlat(shape, brush, pen);
}

int32_t ZcRenderDriver::DrawArc(const ZcArcF& arc, int32_t kind, const ZcBrush& brush, const ZcPen& pen) {
    FlatShape shape{FlatShape::kArc, {}, arc, kind};
    return DrawFlat(shape, brush, pen);
}

int32_t ZcRenderDriver::DrawFlat(const FlatShape& shape, const ZcBrush& brush, const ZcPen& pen) {
    const PlaneState s = ClassifyPlane();
    if (s == kPlaneSlanted) {
        switch (shape.kind) {
            case FlatShape::kRectangle:
                return ZcRenderDriverBase::DrawRectangle(shape.rect, brush, pen);
            case FlatShape::kEllipse:
                return ZcRenderDriverBase::DrawEllipse(shape.arc, brush, pen);
            case FlatShape::kArc:
                return ZcRenderDriverBase::DrawArc(shape.arc, shape.arcKind, brush, pen);
        }
    }
    if (s == kPlaneTurnedAway) return -1;
    if (pen.style == ZcPenNone || ClassifyPen(pen, -1) != 0) return DrawFlatOnTarget(shape, brush, pen);

    // A wide pen: the fill on the target, then the outline as a point list stroked by this driver.
    FlatShape inner = shape;
    int32_t result = -1;
    if (brush.style != ZcBrushNone) {
        result = DrawFlatOnTarget(shape, brush, ZcDefaultPen);
        inner.arc.radii = inner.arc.radii - ZcPointF(pen.width, pen.width);
    }
    if (result == 0) return 0;
    ZcPointFList outline;
    int32_t st = ZC_OK;
    int32_t closed = -1;
    if (shape.kind == FlatShape::kRectangle) {
        const float w = pen.width;
        const ZcRectF& r = shape.rect;
        st = outline.Append({r.p1.x + w, r.p1.y + w});
        if (st == ZC_OK) st = outline.Append({r.p2.x - w, r.p1.y + w});
        if (st == ZC_OK) st = outline.Append({r.p2.x - w, r.p2.y - w});
        if (st == ZC_OK) st = outline.Append({r.p1.x + w, r.p2.y - w});
    } else {
        // After a fill the pen's width has been taken off the radii, and nothing may be left to
        // outline; the fill alone is then the result. The negated test also stops radii that are
        // not numbers.
        if (!(inner.arc.radii.x > 0.0f && inner.arc.radii.y > 0.0f)) return result;
        if (shape.kind == FlatShape::kEllipse) {
            st = static_cast<const ZcEllipseF&>(inner.arc).AppendPoints(outline, 0);
        } else {
            st = inner.arc.AppendPoints(inner.arcKind, outline, 0);
            if (inner.arcKind == ZcArcOpen) closed = 0;
        }
    }
    if (st != ZC_OK) {
        SetError(ZC_E_NOMEMORY);
        return 0;
    }
    return DrawPoly(outline, ZcDefaultBrush, pen, closed);
}

int32_t ZcRenderDriver::DrawFlatOnTarget(const FlatShape& shape, const ZcBrush& brush, const ZcPen& pen) {
    if (shape.kind == FlatShape::kRectangle) return target_->DrawRectangle(MapRect(shape.rect), brush, pen);
    const ZcEllipseF e = MapEllipse(shape.arc);
    if (shape.kind == FlatShape::kEllipse) return target_->DrawEllipse(e, brush, pen);
    return target_->DrawArc(ZcArcF(e, shape.arc.start, shape.arc.sweep), shape.arcKind, brush, pen);
}

// --- point lists ---

int32_t ZcRenderDriver::DrawPolygonPieces(const ZcPointFList& pieces, const ZcBrush& brush) {
    const PlaneState s = ClassifyPlane();
    if (s == kPlaneTurnedAway) return -1;
    // On a slanted plane each piece takes its shade as a polygon of its own does.
    if (s == kPlaneSlanted) return ZcDisplayDriver::DrawPolygonPieces(pieces, brush);
    ZcPointFList mapped;
    if (!MapBlocks(pieces, mapped, [this](const ZcPointF& p) { return Map(p); })) return 0;
    return target_->DrawPolygonPieces(mapped, brush);
}

// Fills and thin lines go to the target as mapped points. A wide pen is split off first: a
// recursive call draws the fill, so that the line lies over it, then the target or the stroker
// draws the line. The results are joined bitwise, -1 having all bits set: -1 & -1 stays -1, and a
// single 0 makes the call answer 0.
int32_t ZcRenderDriver::DrawPoly(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                                 int32_t closed) {
    const PlaneState s = ClassifyPlane();
    if (s == kPlaneTurnedAway) return -1;
    if (pen.style != ZcPenNone && ClassifyPen(pen, 0) == 0) {
        int32_t result = -1;
        if (brush.style != ZcBrushNone) result = DrawPoly(points, brush, ZcDefaultPen, -1);
        if (TargetStrokes(pen)) {
            ZcPointFList mapped;
            if (!MapBlocks(points, mapped, [this](const ZcPointF& p) { return Map(p); })) return 0;
            return result & target_->DrawWideLine(mapped, pen, closed);
        }
        ZcPath path(points);
        ZcPath scratch;
        // The stroker gets unmapped points and sends its pieces back into this driver, which maps
        // and shades them, so the width follows the plane's slant. Mapping the points beforehand
        // would apply the transform twice.
        ZcPenStroker stroker(this);
        return result & stroker.StrokePolylines(&path, pen, closed, scratch, -1);
    }
    ZcBrush fill = brush;
    ZcPen line = pen;
    if (s == kPlaneSlanted) {
        int32_t shade;
        if (const ZcTransformFrame* top = TopFrame()) {
            shade = top->shade;
        } else {
            // No frame to take the shade from: the plane of the points gives it, as flat figures do.
            ZcPoint3DList first;
            for (uint32_t i = 0; i < points.Count() && i < 3; ++i) {
                if (first.Add(ZcPoint3D(points[i])) != ZC_OK) {
                    SetError(ZC_E_NOMEMORY);
                    return 0;
                }
            }
            shade = ShadePolygon(first, ZcFaceFromGeometry);
            // A negative shade means the polygon faces away, and it is skipped with -1 as on a
            // frame turned away.
            if (shade < 0) return -1;
        }
        fill.Scale(brush, shade);
        line.Scale(pen, shade);
    }
    ZcPointFList mapped;
    if (!MapBlocks(points, mapped, [this](const ZcPointF& p) { return Map(p); })) return 0;
    return target_->DrawPoly(mapped, fill, line, closed);
}
