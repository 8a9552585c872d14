/*
 * Moves text layout settings between records, archives and selections of blocks. Records pass
 * through a range check on the way in, whereas archived values are read as they stand. The chooser
 * starts from one layout and a mask; Merge is called for further layouts and drops the bits of
 * settings that differ, after which Apply writes just the surviving ones.
 */
#include "graphics/text/text_layout.h"

#include <new>

#include "graphics/geometry/member_compare.h"
#include "graphics/geometry/store.h"

ZC_IMPLEMENT_CLASS(ZcChooseTextLayout, 1, &ZcMakeDefault<ZcChooseTextLayout>, &ZcObject::ClassInfo)

namespace {
constexpr int32_t kLayoutVersion = 1;

// Gives the fallback and not the nearest bound: a horizontal value of 7 in 0 to 4 becomes
// ZcTextLeft, not 4.
int32_t InRange(int32_t v, int32_t lo, int32_t hi, int32_t otherwise) {
    return (v < lo || v > hi) ? otherwise : v;
}
}  // namespace

void ZcTextLayout::Set(const ZcChTextLayout& in) {
    horizontal = InRange(in.horizontal, 0, 4, ZcTextLeft);
    vertical = InRange(in.vertical, 0, 2, ZcTextVCentre);
    orientation = InRange(in.orientation, 0, 3, ZcTextHorizontal);
    wrap = in.wrap;
}

void ZcTextLayout::Get(ZcChTextLayout* out) const {
    out->horizontal = horizontal;
    out->vertical = vertical;
    out->orientation = orientation;
    out->wrap = wrap;
}

// The wrap word comes first in the archive, unlike in the struct. WriteBody must keep the same
// order.
int32_t ZcTextLayout::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField16(ar, wrap);
    ZcReadField16(ar, horizontal);
    ZcReadField16(ar, vertical);
    ZcReadField16(ar, orientation);
    return ZcEndLevel(ar);
}

int32_t ZcTextLayout::WriteBody(ZcArchive& ar) const {
    ar.WriteInt16(wrap).WriteInt16(horizontal).WriteInt16(vertical).WriteInt16(orientation);
    return ZcEndLevel(ar);
}

int32_t ZcTextLayout::Read(ZcArchive& ar) {
    return ZcReadVersioned(ar, kLayoutVersion, *this);
}
int32_t ZcTextLayout::Write(ZcArchive& ar) const {
    return ZcWriteVersioned(ar, kLayoutVersion, *this);
}

// Bits are only cleared and layout_ stays unchanged, so a setting lost to one layout does not
// return when a later one matches.
void ZcChooseTextLayout::Merge(const ZcTextLayout& l) {
    if (l.horizontal != layout_.horizontal) mask_ &= ~kHorizontal;
    if (l.vertical != layout_.vertical) mask_ &= ~kVertical;
    if (l.orientation != layout_.orientation) mask_ &= ~kOrientation;
    if (l.wrap != layout_.wrap) mask_ &= ~kWrap;
}

void ZcChooseTextLayout::Apply(ZcTextLayout& l) const {
    if (mask_ & kHorizontal) l.horizontal = layout_.horizontal;
    if (mask_ & kVertical) l.vertical = layout_.vertical;
    if (mask_ & kOrientation) l.orientation = layout_.orientation;
    if (mask_ & kWrap) l.wrap = layout_.wrap;
}

int32_t ZcChooseTextLayout::IsEqual(const ZcObject* other) const {
    return ZcIsEqualByMembers(*this, other);
}
int32_t ZcChooseTextLayout::Compare(const ZcObject* other) const {
    return ZcCompareByMembers(*this, other);
}
ZcObject* ZcChooseTextLayout::Clone() const {
    return ZcCloneBy<ZcChooseTextLayout>([this](ZcChooseTextLayout& c) {
        c.mask_ = mask_;
        c.layout_ = layout_;
    });
}
ZcObject* ZcChooseTextLayout::NewInstance() const {
    // Null when memory runs out; nothing is thrown.
    return new (std::nothrow) ZcChooseTextLayout();
}

int32_t ZcChooseTextLayout::CompareMembers(const ZcChooseTextLayout& o) const {
    // Widened to 64 bits, since the difference of two 32-bit values can overflow. The first
    // difference that is not 0 decides.
    const int64_t d[] = {static_cast<int64_t>(mask_) - o.mask_,
                         static_cast<int64_t>(layout_.horizontal) - o.layout_.horizontal,
                         static_cast<int64_t>(layout_.vertical) - o.layout_.vertical,
                         static_cast<int64_t>(layout_.orientation) - o.layout_.orientation};
    for (int64_t v : d)
        if (v != 0) return v < 0 ? -1 : 1;
    return 0;
}
