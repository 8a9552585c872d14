/*
 * Paints an area in layers: the brush or gradient that the style picks, then the picture over it
 * whenever one is held, even when the style is none. Brush and gradient keep their settings while
 * unused, and are copied, exported and stored whatever the style. WriteBody and ReadBody go
 * through the parts in the same order, so a change to one needs the same change in the other.
 */
#include "graphics/decorations/fill.h"

#include "framework/objects/stored_level.h"
#include "graphics/decorations/decoration_p.h"
#include "graphics/geometry/member_compare.h"
#include "graphics/geometry/store.h"

ZC_IMPLEMENT_CLASS(ZcFill, 1, &ZcMakeDefault<ZcFill>, &ZcObject::ClassInfo)

ZcFill::ZcFill() {
    Init(ZcFillNone, ZcGradientDown);
}

void ZcFill::Init(int32_t fillStyle, int32_t gradientStyle) {
    style_ = fillStyle;
    gradient_ = ZcGradient(gradientStyle, ZcColor(255, 255, 255), ZcColor(128, 192, 255));
    brush_.style = ZcBrushSolid;
}

int32_t ZcFill::CopyFrom(const ZcFill& other) {
    style_ = other.style_;
    brush_ = other.brush_;
    gradient_ = other.gradient_;
    // The picture comes last because its copy is the step whose failure is answered: by then the
    // style, brush and gradient are already in place.
    return picture_.CopyFrom(other.picture_);
}

void ZcFill::GetExported(ZcChFill* out) {
    out->style = style_;
    brush_.GetExported(&out->brush);
    gradient_.GetExported(&out->gradient);
    ZcWaive(picture_.GetExported(&out->picture), "a picture record short of memory goes out empty");
}

int32_t ZcFill::SetExported(ZcChFill& in) {
    // A style outside 0 to 2 becomes none, so 3 ends up as 0; a picture in the record can still
    // show.
    style_ = (in.style < ZcFillNone || in.style > ZcFillGradient) ? ZcFillNone : in.style;
    brush_.SetExported(in.brush);
    gradient_.SetExported(in.gradient);
    return picture_.SetExported(in.picture);
}

int32_t ZcFill::Draw(ZcGraphicsDriver& driver, const ZcRect& rect) {
    ZcGraphicsDriver& direct = *driver.GetDirectDriver();
    const ZcRect r = driver.ToDeviceRect(rect);
    // Each drawing call stands before "&& ok", so an earlier failure cannot short-circuit it.
    bool ok = true;
    if (style_ == ZcFillBrush) ok = ZcFillDeviceRect(direct, r, brush_) && ok;
    // The gradient converts its rectangle again, through the direct driver, so this counts on that
    // driver leaving device coordinates unchanged.
    if (style_ == ZcFillGradient) ok = gradient_.Draw(direct, r) == ZC_OK && ok;
    if (picture_.GetKind() != 0)
        ok = direct.DrawPicture(picture_.GetPict(), picture_.GetOption(), r) != 0 && ok;
    return ok ? ZC_OK : ZC_E_DEVICE;
}

int32_t ZcFill::WriteBody(ZcArchive& ar) {
    brush_.Write(ar);
    gradient_.Write(ar);
    ar.WriteObject(&picture_);
    ar.WriteInt16(style_);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

int32_t ZcFill::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) brush_.Read(ar);
    if (ar.IsHealthy()) gradient_.Read(ar);
    if (ar.IsHealthy()) ar >> picture_;
    ZcReadField16(ar, style_);
    return ar.IsHealthy() ? ZcObject::Read(ar) : ZC_OK;
}

int32_t ZcFill::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcFill::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcFill::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByMembers(*this, other);
}
int32_t ZcFill::Compare(const ZcObject* other) const {
    return ZcCompareByMembers(*this, other);
}
ZcObject* ZcFill::Clone() const {
    return ZcCloneBy<ZcFill>(
        [this](ZcFill& f) { ZcWaive(f.CopyFrom(*this), "drawing goes on past a piece that failed"); });
}
ZcObject* ZcFill::NewInstance() const {
    // Null when memory runs out, as nothrow new throws nothing.
    return new (std::nothrow) ZcFill();
}
int32_t ZcFill::CompareMembers(const ZcFill&) const {
    return 0;
}
