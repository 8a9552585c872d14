/*
 * Orders contour bands by level. IsEqual and Compare both go through the virtual CompareMembers,
 * so an override changes the two together.
 */
#include "model/plot/contour_band_item.h"

#include <new>

ZC_IMPLEMENT_CLASS(ZcCBandItem, 1, &ZcMakeDefault<ZcCBandItem>, &ZcObject::ClassInfo)

ZcCBandItem::ZcCBandItem(const ZcColor& color) : brush(color) {}

ZcObject* ZcCBandItem::NewInstance() const {
    return new (std::nothrow) ZcCBandItem;
}

int32_t ZcCBandItem::CompareMembers(const ZcObject* other) const {
    const auto* band = dynamic_cast<const ZcCBandItem*>(other);
    // Null fails the cast too and so gives 0. Level 2 against 5 gives -1.
    if (!band || band->level == level) return 0;
    return level < band->level ? -1 : 1;
}

int32_t ZcCBandItem::IsEqual(const ZcObject* other) const {
    return CompareMembers(other) == 0 ? kZcTrue : kZcFalse;
}

int32_t ZcCBandItem::Compare(const ZcObject* other) const {
    return CompareMembers(other);
}

void ZcCBandItem::CopyBand(const ZcCBandItem& other) {
    level = other.level;
    brush = other.brush;
}

// The copy's position stays 0, because CopyBand leaves it out.
ZcObject* ZcCBandItem::Clone() const {
    auto* copy = new (std::nothrow) ZcCBandItem;
    if (copy) copy->CopyBand(*this);
    return copy;
}
