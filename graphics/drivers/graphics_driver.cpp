/*
 * Supplies the defaults of the graphics driver tree: one unit per twip, y growing upward, points
 * mapped unchanged, and picking and tags ignored. A driver overrides the basic queries, and the
 * methods built on them follow through virtual calls. The drawing offset is the only state kept
 * here.
 */
#include "graphics/drivers/graphics_driver.h"

#include "framework/objects/string.h"
#include "support/constants.h"
#include "support/sat_math.h"

namespace {
constexpr ZcPoint kTwipsPerInch{kZcTwipsPerInch, kZcTwipsPerInch};
}  // namespace

ZcGraphicsDriver* ZcGraphicsDriver::GetDirectDriver() {
    return this;
}

ZcPoint ZcGraphicsDriver::GetResolution() {
    return kTwipsPerInch;
}

int32_t ZcGraphicsDriver::IsYDown() {
    return 0;
}

ZcPoint ZcGraphicsDriver::ToDevicePoint(const ZcPoint& p) {
    return p;
}

ZcRect ZcGraphicsDriver::ToDeviceRect(const ZcRect& r) {
    // Normalising comes after the mapping, because a driver that flips y swaps top and bottom.
    ZcRect out(ToDevicePoint(r.p1), ToDevicePoint(r.p2));
    out.Normalize();
    return out;
}

ZcPoint ZcGraphicsDriver::GetOffset() {
    return offset_;
}

void ZcGraphicsDriver::MoveOffset(const ZcPoint& delta) {
    // Offsets come from layout arithmetic; a wild one saturates instead of overflowing.
    offset_ = ZcSatAdd(offset_, delta);
}

void ZcGraphicsDriver::ResetOffset() {
    offset_ = {};
}

ZcPoint ZcGraphicsDriver::GetDrawingResolution() {
    // Goes through the virtual call, so a driver that overrides only GetResolution answers the
    // same value here.
    return GetResolution();
}

void ZcGraphicsDriver::SetDrawingResolution(const ZcPoint& resolution) {}

int32_t ZcGraphicsDriver::DrawStringInt(const ZcString& text, const ZcPoint& at, int32_t align,
                                        int32_t angle) {
    return DrawTextInt(text.CStr(), at, align, angle);
}

ZcRect ZcGraphicsDriver::GetPickRect() {
    return {};
}

ZcPoint ZcGraphicsDriver::GetPickPoint() {
    return {};
}

void ZcGraphicsDriver::SetTag(ZcTagObject* object, void* record) {}

void ZcGraphicsDriver::SetPartTag(ZcTagObject* object, void* record) {}

void ZcGraphicsDriver::SetPartObject(ZcTagObject* object) {}

void ZcGraphicsDriver::ClearPartTag() {}

int32_t ZcGraphicsDriver::GetPickMode() {
    return 0;
}
