/*
 * Finds what lies at a pick position by taking ordinary drawing calls and measuring each shape
 * instead of painting it. SetPickRect starts a pick, the parts then set their tag before they
 * draw, and TakeHit delivers the winner and ends the pick. Pictures and text are reduced to
 * rectangles, ellipses and arcs to point lists. Filled shapes are tested against the centre of the
 * pick rectangle, outlines by their distance from it. Shapes are moved by the drawing offset,
 * while the pick rectangle stays fixed.
 */
#include "graphics/drivers/pick_driver.h"

#include <cmath>
#include <cstring>

#include "framework/objects/new_guarded.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/point_list.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

void ZcHitRecord::Reset() {
    // The identity goes back to the object that made it, so this must run before tagObject is
    // cleared.
    if (identity && tagObject) tagObject->ReleaseIdentity(identity);
    tagObject = nullptr;
    identity = nullptr;
    exact = 0;
    distance = kNoDistance;
}

void ZcHitRecord::Set(ZcTagObject* object, void* record, int32_t isExact, float dist) {
    Reset();
    tagObject = object;
    exact = isExact;
    distance = dist;
    // Without a record the hit is kept with no identity. When MakeIdentity fails, the pointer is
    // nulled first so that Reset does not release something that was never made; the record then
    // ends up empty.
    if (record && object && object->MakeIdentity(record, &identity) != ZC_OK) {
        identity = nullptr;
        Reset();
    }
}

float ZcPointToPointDistance(const ZcPointF& a, const ZcPointF& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// Projects P onto the line through A and B and clamps to the nearer end. For P (3, 4), A (0, 0)
// and B (10, 0), t is 30 / 100 = 0.3, inside the segment, and the distance is 4.
float ZcPointToSegmentDistance(const ZcPointF& p, const ZcPointF& a, const ZcPointF& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    // A segment of no length would make the division for t divide by zero.
    if (dx == 0.0f && dy == 0.0f) return ZcPointToPointDistance(p, a);
    // The foot of the perpendicular lies within the segment when P projects between A and B.
    const float t = ((p.x - a.x) * -dx + (p.y - a.y) * -dy) / (dx * dx + dy * dy);
    if (t < 0.0f) return ZcPointToPointDistance(p, a);
    if (t > 1.0f) return ZcPointToPointDistance(p, b);
    if (dx == 0.0f) return std::fabs(p.x - a.x);
    if (dy == 0.0f) return std::fabs(p.y - a.y);
    // The cross product is twice the area of triangle PAB; divided by the length of AB it gives
    // the height of P above the line.
    return std::fabs((a.y - p.y) * dx + (p.x - a.x) * dy) / std::sqrt(dx * dx + dy * dy);
}

// The reference driver is borrowed: it lends its resolution and y direction, is not deleted here,
// and may be null, in which case the base class answers.
ZcPickDriver::ZcPickDriver(ZcTextDriver* textDriver, ZcGraphicsDriver* reference)
    : ZcDisplayDriver(textDriver), reference_(reference) {}

ZcPickDriver::~ZcPickDriver() {
    // A hit that was never taken still holds an identity, which has to be released.
    hit_.Reset();
    FreeClips();
}

void ZcPickDriver::FreeClips() {
    ZcFreeGuarded(clips_);
    clips_ = nullptr;
    clipCount_ = 0;
}

// Drops any pending hit and old clips. The rectangle is kept as given, so p1.x must not exceed
// p2.x: DrawPoly derives its tolerance from that width.
void ZcPickDriver::SetPickRect(int32_t mode, const ZcRectF& rect) {
    hit_.Reset();
    pickMode_ = mode;
    pickRect_ = rect;
    pickPoint_ = {(rect.p1.x + rect.p2.x) * 0.5f, (rect.p1.y + rect.p2.y) * 0.5f};
    FreeClips();
}

int32_t ZcPickDriver::TakeHit() {
    int32_t taken = 0;
    if (hit_.tagObject) {
        // Delivery comes before Reset, which releases the identity. Clearing the tag afterwards
        // closes Gate, so later drawing cannot register a hit.
        hit_.tagObject->DeliverIdentity(hit_.identity);
        hit_.Reset();
        taken = 1;
    }
    tagObject_ = nullptr;
    tagRecord_ = nullptr;
    pickMode_ = 0;
    return taken;
}

void ZcPickDriver::OfferHit(ZcTagObject* object, void* record, int32_t exact, float distance) {
    // A new hit loses only when neither hit is exact and the held one is strictly nearer. With 2
    // held, an offer of 3 is refused and another 2 is taken, so on a tie the shape drawn later
    // wins.
    const bool take = !hit_.tagObject || exact || hit_.exact || !(hit_.distance < distance);
    if (take) hit_.Set(object, record, exact, distance);
}

ZcPoint ZcPickDriver::GetResolution() {
    return reference_ ? reference_->GetResolution() : ZcDisplayDriver::GetResolution();
}

int32_t ZcPickDriver::IsYDown() {
    return reference_ ? reference_->IsYDown() : ZcDisplayDriver::IsYDown();
}

void ZcPickDriver::PopClip() {
    // Only the count shrinks; the array keeps its size until the last clip goes. A surplus pop
    // does nothing.
    if (clipCount_ > 0) --clipCount_;
    if (clipCount_ == 0) FreeClips();
}

ZcRect ZcPickDriver::GetPickRect() {
    return ZcRect(pickRect_);
}
ZcPoint ZcPickDriver::GetPickPoint() {
    return ZcPoint(pickPoint_);
}

void ZcPickDriver::SetTag(ZcTagObject* object, void* record) {
    tagObject_ = object;
    tagRecord_ = record;
}
void ZcPickDriver::SetPartTag(ZcTagObject* object, void* record) {
    SetTag(object, record);
}
void ZcPickDriver::SetPartObject(ZcTagObject* object) {
    SetTag(object, nullptr);
}
void ZcPickDriver::ClearPartTag() {
    SetTag(nullptr, nullptr);
}

// Untagged drawing cannot be hit. Testing the top clip is enough, because each entry is already
// cut to the ones below it.
bool ZcPickDriver::Gate() const {
    if (!tagObject_) return false;
    return clipCount_ == 0 || pickRect_.Overlaps(clips_[clipCount_ - 1]);
}

ZcRectF ZcPickDriver::Moved(const ZcRectF& r) {
    const ZcPointF o = GetOffset().ToPointF();
    return {r.p1 + o, r.p2 + o};
}

// Builds the longer array beside the old one, so running out of memory leaves the stack as it was
// and nothing to pop. The offset is applied at the time of the push, so later moves do not shift
// the clip.
int32_t ZcPickDriver::PushClipRect(const ZcRectF& r) {
    auto* grown =
        static_cast<ZcRectF*>(ZcNewGuarded(sizeof(ZcRectF) * (static_cast<std::size_t>(clipCount_) + 1)));
    if (!grown) return ZC_E_NOMEMORY;
    if (clipCount_) std::memcpy(grown, clips_, sizeof(ZcRectF) * static_cast<std::size_t>(clipCount_));
    ZcRectF top = Moved(r);
    top.Normalize();
    if (clipCount_) {
        ZcRectF below = clips_[clipCount_ - 1];
        ZcWaive(below.Intersect(top), "an empty intersection leaves nothing to hit");
        // Stores the running intersection: (0, 0)-(10, 10) followed by (5, 5)-(20, 20) keeps (5,
        // 5)-(10, 10).
        top = below;
    }
    grown[clipCount_] = top;
    ZcFreeGuarded(clips_);
    clips_ = grown;
    ++clipCount_;
    return ZC_OK;
}

int32_t ZcPickDriver::DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush, const ZcPen& pen) {
    return DrawArc(ZcArcF(e, 0.0f, 360.0f), ZcArcPie, brush, pen);
}

int32_t ZcPickDriver::DrawPicture(ZcPict*, int32_t, const ZcRect& target) {
    // The picture's content is not examined; its target rectangle stands for it.
    return DrawRectangle(target.ToRectF(), ZcBrush(ZcColor()), ZcDefaultPen);
}

// Answers -1 whether or not there is a hit, as a drawing call that succeeded would. With a brush
// the pick point must lie inside; with only a pen it must be near an edge.
int32_t ZcPickDriver::DrawRectangle(const ZcRectF& r, const ZcBrush& brush, const ZcPen& pen) {
    if (!Gate()) return -1;
    // Corners may come in either order (a y-up chart mapped onto a y-down device swaps them).
    ZcRectF moved = Moved(r);
    moved.Normalize();
    if (brush.style != ZcBrushNone) {
        if (moved.Contains(pickPoint_)) OfferHit(tagObject_, tagRecord_, -1, 0.0f);
    } else if (pen.style != ZcPenNone && moved.Overlaps(pickRect_)) {
        // The corners go in unmoved, since DrawPoly applies the offset itself and would otherwise
        // count it twice. Their order runs around the rectangle, and the closing flag adds the
        // fourth side.
        ZcPointFList outline;
        if (outline.Append(r.p1) == ZC_OK && outline.Append({r.p1.x, r.p2.y}) == ZC_OK &&
            outline.Append(r.p2) == ZC_OK && outline.Append({r.p2.x, r.p1.y}) == ZC_OK)
            ZcWaive(DrawPoly(outline, ZcDefaultBrush, pen, -1), "a pick keeps its hit in the driver");
    }
    return -1;
}

int32_t ZcPickDriver::DrawText(const char* text, const ZcPointF& anchor, int32_t align, int32_t) {
    const ZcPoint res = GetResolution();
    const float sx = static_cast<float>(res.x) / float(kZcTwipsPerInch);
    float sy = static_cast<float>(res.y) / float(kZcTwipsPerInch);
    // A negative vertical scale lets the code below treat "up" alike on both kinds of device.
    if (IsYDown()) sy = -sy;
    const ZcTextMetrics& m = GetTextMetrics();
    const float w = static_cast<float>(MeasureText(text, 0)) * sx;
    const float a = static_cast<float>(m.ascent) * sy;
    const float d = static_cast<float>(m.descent) * sy;
    float x = anchor.x;
    float y = anchor.y;
    switch (align & 0x0F) {
        case 0:
            break;
        case 1:
            x -= w * 0.5f;
            break;
        case 2:
            x -= w;
            break;
        default:
            break;
    }
    // Moves the baseline so that the chosen part of the text meets the anchor. With 0x10 the
    // descent edge, y - d, lands on it; with 0x80 the ascent edge, y + a, does; otherwise the
    // baseline may stay on the anchor itself.
    switch (align & 0xF0) {
        case 0x10:
            y += d;
            break;
        case 0x20:
            y -= a * 0.5f;
            break;
        case 0x40:
            y -= static_cast<float>(m.typoAscent) * sy;
            break;
        case 0x80:
            y -= a;
            break;
        default:
            break;
    }
    ZcRectF cell({x, y - d}, {x + w, y + a});
    // With y growing downward a and d are negative, so the two corners come out swapped.
    cell.Normalize();
    return DrawRectangle(cell, ZcBrush(ZcColor()), ZcDefaultPen);
}

int32_t ZcPickDriver::DrawArc(const ZcArcF& arc, int32_t kind, const ZcBrush& brush, const ZcPen& pen) {
    if (!Gate()) return -1;
    // The box of the whole ellipse contains the arc, so a miss here saves making the points.
    const ZcRectF bounds = Moved({arc.centre - arc.radii, arc.centre + arc.radii});
    if (!bounds.Overlaps(pickRect_)) return -1;
    ZcArcF copy = arc;
    if (IsYDown() == -1) {
        // Mirroring y reverses the turning direction: start 30 and sweep 90 become -30 and -90.
        copy.start = -copy.start;
        copy.sweep = -copy.sweep;
    }
    ZcPointFList points;
    if (copy.AppendPoints(kind, points, 10) == ZC_OK)
        ZcWaive(DrawPoly(points, brush, pen, kind == ZcArcOpen ? 0 : -1),
                "a pick keeps its hit in the driver");
    return -1;
}

// Each block of the list is a contour of its own: no segment joins one block to the next, and
// closing links a block's last point to its first. Points arrive without the drawing offset.
int32_t ZcPickDriver::DrawPoly(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                               int32_t closed) {
    if (!Gate()) return -1;
    bool any = false;
    ZcRectF bounds;
    for (const ZcPointFList* b = &points; b; b = b->Next()) {
        for (uint32_t i = 0; i < b->Count(); ++i) {
            const ZcPointF& p = (*b)[i];
            if (!any) {
                bounds = {p, p};
                any = true;
                continue;
            }
            bounds.p1.x = std::fmin(bounds.p1.x, p.x);
            bounds.p1.y = std::fmin(bounds.p1.y, p.y);
            bounds.p2.x = std::fmax(bounds.p2.x, p.x);
            bounds.p2.y = std::fmax(bounds.p2.y, p.y);
        }
    }
    if (!any) return -1;
    // The list stays in its own coordinates; the pick point is moved instead.
    const ZcPointF point = pickPoint_ - GetOffset().ToPointF();
    if (closed && brush.style != ZcBrushNone) {
        // The bounds check is a cheap rejection before the full containment test. A filled shape
        // returns here either way, so its outline gives no hit of its own.
        if (bounds.Contains(point) && points.ContainsPoint(point, 0))
            OfferHit(tagObject_, tagRecord_, -1, 0.0f);
        return -1;
    }
    if (pen.style == ZcPenNone || !Moved(bounds).Overlaps(pickRect_)) return -1;
    const float width = pickRect_.p2.x - pickRect_.p1.x;
    // Starting from the full width means that, for a positive width, a list without segments stays
    // above the limit of half the width. A pick rectangle 6 wide accepts lines up to 3 away.
    float best = width;
    for (const ZcPointFList* b = &points; b; b = b->Next()) {
        const uint32_t n = b->Count();
        for (uint32_t i = 1; i < n; ++i)
            best = std::fmin(best, ZcPointToSegmentDistance(point, (*b)[i - 1], (*b)[i]));
        if (closed && n > 1) best = std::fmin(best, ZcPointToSegmentDistance(point, (*b)[n - 1], (*b)[0]));
    }
    if (best <= width * 0.5f) OfferHit(tagObject_, tagRecord_, 0, best);
    return -1;
}
