/*
 * Draws a part's decoration from the outside in, and converts and stores it. Draw turns the
 * rectangle into device units once, then lets shadow, frame and fill work on it in turn, cutting
 * off the room a piece takes before the next one starts. The record and archive methods pass the
 * same three pieces along in that order.
 */
#include "graphics/decorations/backdrop.h"

#include "framework/objects/stored_level.h"
#include "graphics/drivers/graphics_driver.h"
#include "graphics/geometry/member_compare.h"
#include "support/sat_math.h"

ZC_IMPLEMENT_CLASS(ZcBackdrop, 1, &ZcMakeDefault<ZcBackdrop>, &ZcObject::ClassInfo)

namespace {
// Saturates, so corners at the ends of the int32 range cannot wrap round.
void Shrink(ZcRect& r, const ZcRect& insets) {
    r.p1 = ZcSatAdd(r.p1, insets.p1);
    r.p2 = ZcSatSub(r.p2, insets.p2);
}
}  // namespace

ZcBackdrop& ZcBackdrop::operator=(const ZcBackdrop& other) {
    if (this == &other) return *this;
    shadow_ = other.shadow_;
    frame_ = other.frame_;
    ZcWaive(fill_.CopyFrom(other.fill_), "drawing goes on past a piece that failed");
    return *this;
}

bool ZcBackdrop::IsVisible() const {
    return shadow_.style != ZcShadowNone || frame_.style != ZcFrameNone || fill_.IsVisible();
}

void ZcBackdrop::GetExported(ZcChBackdrop* out) {
    shadow_.GetExported(&out->shadow);
    frame_.GetExported(&out->frame);
    fill_.GetExported(&out->fill);
}

void ZcBackdrop::SetExported(ZcChBackdrop& in) {
    shadow_.SetExported(in.shadow);
    frame_.SetExported(in.frame);
    ZcWaive(fill_.SetExported(in.fill), "drawing goes on past a piece that failed");
}

ZcRect ZcBackdrop::GetInsets(ZcGraphicsDriver& driver) const {
    const ZcRect s = shadow_.GetInsets(driver);
    const ZcRect f = frame_.GetInsets(driver);
    return {ZcSatAdd(s.p1, f.p1), ZcSatAdd(s.p2, f.p2)};
}

int32_t ZcBackdrop::Draw(ZcGraphicsDriver& driver, const ZcRect& rect) {
    ZcGraphicsDriver& direct = *driver.GetDirectDriver();
    // At 96 dots per inch a shadow of 100 twips cuts (0, 0)-(99, 49) to (0, 0)-(92, 42), and a
    // triple frame of 20 twips then leaves (3, 3)-(89, 39) for the fill.
    ZcRect r = driver.ToDeviceRect(rect);
    if (const int32_t status = shadow_.Draw(direct, r); status != ZC_OK) return status;
    Shrink(r, shadow_.GetInsets(direct));
    if (const int32_t status = frame_.Draw(direct, r); status != ZC_OK) return status;
    Shrink(r, frame_.GetInsets(direct));
    return fill_.Draw(direct, r);
}

int32_t ZcBackdrop::WriteBody(ZcArchive& ar) {
    shadow_.Write(ar);
    frame_.Write(ar);
    ar.WriteObject(&fill_);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

// Must keep WriteBody's order. Once the archive has failed the remaining steps are skipped, so
// pieces read before the failure keep their new values and later ones their old.
int32_t ZcBackdrop::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) shadow_.Read(ar);
    if (ar.IsHealthy()) frame_.Read(ar);
    if (ar.IsHealthy()) ar >> fill_;
    return ar.IsHealthy() ? ZcObject::Read(ar) : ZC_OK;
}

int32_t ZcBackdrop::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcBackdrop::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcBackdrop::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByMembers(*this, other);
}
int32_t ZcBackdrop::Compare(const ZcObject* other) const {
    return ZcCompareByMembers(*this, other);
}
// The copy constructor is deleted, so a clone is a new backdrop filled by assignment.
ZcObject* ZcBackdrop::Clone() const {
    return ZcCloneBy<ZcBackdrop>([this](ZcBackdrop& b) { b = *this; });
}
ZcObject* ZcBackdrop::NewInstance() const {
    return new (std::nothrow) ZcBackdrop();
}
int32_t ZcBackdrop::CompareMembers(const ZcBackdrop&) const {
    return 0;
}
