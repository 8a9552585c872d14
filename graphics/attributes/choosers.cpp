/*
 * Carries a chosen part of a brush or font over to other objects. SetAll takes the values of a
 * first object and selects everything, each Restrict then clears the bits of attributes that
 * differ, and Apply writes what is still selected. Restrict never sets a bit, so a new round has
 * to start with SetAll. Equality, ordering and cloning go through shared templates that rely on
 * the chooser's CompareMembers and CopyFrom.
 */
#include "framework/objects/string.h"
#include "graphics/attributes/choosers_p.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcChooseBrush, 1, &ZcChooseBrush::CreateObject, &ZcObject::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcChooseFont, 1, &ZcChooseFont::CreateObject, &ZcObject::ClassInfo)

namespace {

// Slots 5 and 6 of both choosers: equal and ordered by slot 17 within the class.
template <class T>
int32_t ChooserIsEqual(const T& self, const ZcObject* other) {
    // The class must match exactly, which also makes the cast below valid.
    if (!other || other->GetClass() != &T::ClassInfo) return 0;
    return self.CompareMembers(static_cast<const T&>(*other)) == 0 ? 1 : 0;
}

template <class T>
int32_t ChooserCompare(const T& self, const ZcObject* other) {
    if (other && other->GetClass() == &T::ClassInfo)
        return self.CompareMembers(static_cast<const T&>(*other));
    // The qualified call skips the override; a plain Compare would come back here without end.
    return self.ZcObject::Compare(other);
}

template <class T>
ZcObject* ChooserClone(const T& self) {
    T* copy = new (std::nothrow) T();
    // A copy that failed is dropped, so the caller gets a full copy or null.
    if (copy && copy->CopyFrom(self) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

}  // namespace

ZcObject* ZcChooseBrush::CreateObject() {
    return ZcMakeDefault<ZcChooseBrush>();
}

void ZcChooseBrush::SetAll(const ZcBrush& brush) {
    brush_ = brush;
    // Brushes test bits 1, 2 and 4; the spare bits 8 and 16 stay set through Restrict and still
    // count in CompareMembers.
    mask_ = 31;
}

void ZcChooseBrush::Restrict(const ZcBrush& brush) {
    if (brush.style != brush_.style) mask_ &= ~ZcChooseBrushStyle;
    if (!(brush.fillColor == brush_.fillColor)) mask_ &= ~ZcChooseBrushFill;
    if (!(brush.patternColor == brush_.patternColor)) mask_ &= ~ZcChooseBrushPattern;
}

// The pattern number is not carried over, so a target that becomes a pattern brush keeps its own.
void ZcChooseBrush::Apply(ZcBrush& brush) const {
    if (mask_ & ZcChooseBrushStyle) brush.style = brush_.style;
    if (mask_ & ZcChooseBrushFill) brush.fillColor = brush_.fillColor;
    if (mask_ & ZcChooseBrushPattern) brush.patternColor = brush_.patternColor;
}

int32_t ZcChooseBrush::CopyFrom(const ZcChooseBrush& other) {
    mask_ = other.mask_;
    brush_ = other.brush_;
    return ZC_OK;
}

int32_t ZcChooseBrush::CompareMembers(const ZcChooseBrush& other) const {
    if (brush_.style != other.brush_.style) return brush_.style - other.brush_.style;
    if (brush_.fillColor != other.brush_.fillColor) return brush_.fillColor.Compare(other.brush_.fillColor);
    if (brush_.patternColor != other.brush_.patternColor)
        return brush_.patternColor.Compare(other.brush_.patternColor);
    // The mask decides last, and the values above count even when their bit is cleared.
    return mask_ - other.mask_;
}

int32_t ZcChooseBrush::IsEqual(const ZcObject* other) const {
    return ChooserIsEqual(*this, other);
}
int32_t ZcChooseBrush::Compare(const ZcObject* other) const {
    return ChooserCompare(*this, other);
}
ZcObject* ZcChooseBrush::Clone() const {
    return ChooserClone(*this);
}
ZcObject* ZcChooseBrush::NewInstance() const {
    return CreateObject();
}

ZcObject* ZcChooseFont::CreateObject() {
    return ZcMakeDefault<ZcChooseFont>();
}

void ZcChooseFont::SetAll(const ZcFont& font) {
    ZcWaive(font_.CopyFrom(font), "a font short of memory keeps its face name");
    mask_ = ZcChooseFontAll;
}

void ZcChooseFont::Restrict(const ZcFont& font) {
    // CompareFace resolves default names first, so a font still holding the placeholder matches
    // one already resolved.
    if (font_.CompareFace(font) != 0) mask_ &= ~ZcChooseFontFace;
    if (font_.CompareSize(font) != 0) mask_ &= ~ZcChooseFontSize;
    if (font_.CompareStyle(font) != 0) mask_ &= ~ZcChooseFontStyle;
    if (font_.CompareEffects(font) != 0) mask_ &= ~ZcChooseFontEffects;
    if (!(font_.GetColor() == font.GetColor())) mask_ &= ~ZcChooseFontColor;
}

void ZcChooseFont::Apply(ZcFont& font) const {
    if (mask_ & ZcChooseFontFace) {
        // This pointer is borrowed from font_. The rebound font takes over a reference and gives
        // it up when destroyed, so one is added for it.
        ZcString* face = font_.GetFaceName();
        if (face) {
            // The font keeps its other fields; only the face string is rebound.
            ZcFont rebound(ZcAddRef(face), 0, font.GetStyle(), font.GetEffects(), font.GetColor());
            // The constructor takes a whole number, so the size is set again here to keep a
            // fraction such as 10.5.
            rebound.SetSize(font.GetSize());
            ZcWaive(font.CopyFrom(rebound), "a font short of memory keeps its face name");
        } else {
            font.ReleaseFace();
        }
    }
    if (mask_ & ZcChooseFontSize) font.SetSize(font_.GetSize());
    if (mask_ & ZcChooseFontStyle) font.SetStyle(font_.GetStyle());
    if (mask_ & ZcChooseFontEffects) font.SetEffects(font_.GetEffects());
    if (mask_ & ZcChooseFontColor) font.SetColor(font_.GetColor());
}

int32_t ZcChooseFont::CopyFrom(const ZcChooseFont& other) {
    mask_ = other.mask_;
    return font_.CopyFrom(other.font_);
}

int32_t ZcChooseFont::CompareMembers(const ZcChooseFont& other) const {
    // The mask decides first, unlike in the brush chooser. With equal masks the font's own
    // comparison decides, and that leaves the colour out.
    if (mask_ != other.mask_) return mask_ - other.mask_;
    return font_.CompareMembers(other.font_);
}

int32_t ZcChooseFont::IsEqual(const ZcObject* other) const {
    return ChooserIsEqual(*this, other);
}
int32_t ZcChooseFont::Compare(const ZcObject* other) const {
    return ChooserCompare(*this, other);
}
ZcObject* ZcChooseFont::Clone() const {
    return ChooserClone(*this);
}
ZcObject* ZcChooseFont::NewInstance() const {
    return CreateObject();
}
