/*
 * Copies and stores one contour level with its pen and its counted label. Setting a label shares
 * the object, while assigning or cloning an item gives the copy its own.
 */
#include "model/plot/contour_line_item.h"

#include <new>

#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcCLineItem, 1, &ZcMakeDefault<ZcCLineItem>, &ZcCBandItem::ClassInfo)

ZcCLineItem::ZcCLineItem(const ZcColor& color) : ZcCBandItem(color), pen(color) {
    pen.style = ZcPenSolidWide;
    pen.width = kDefaultPenWidth;
}

ZcCLineItem::~ZcCLineItem() {
    ZcReleaseAndNull(label_);
}

ZcObject* ZcCLineItem::NewInstance() const {
    return new (std::nothrow) ZcCLineItem;
}

int32_t ZcCLineItem::IsEqual(const ZcObject* other) const {
    return CompareLevel(other) == 0 ? kZcTrue : kZcFalse;
}

int32_t ZcCLineItem::Compare(const ZcObject* other) const {
    return CompareLevel(other);
}

void ZcCLineItem::SetLabel(ZcString* label) {
    // Take the new reference before dropping the old, or setting the label already held could
    // destroy it.
    ZcAddRef(label);
    ZcReleaseAndNull(label_);
    label_ = label;
}

int32_t ZcCLineItem::Assign(const ZcCLineItem& other) {
    // Without this test, self-assignment would release the label before it could be cloned.
    if (&other == this) return ZC_OK;
    CopyBand(other);
    pen = other.pen;
    ZcReleaseAndNull(label_);
    if (!other.label_) return ZC_OK;
    label_ = static_cast<ZcString*>(other.label_->Clone());
    return label_ ? ZC_OK : ZcError(ZC_E_NOMEMORY);
}

ZcObject* ZcCLineItem::Clone() const {
    auto* copy = new (std::nothrow) ZcCLineItem;
    // A copy whose label failed to clone is released, so callers get a complete item or null.
    if (copy && copy->Assign(*this) != ZC_OK) ZcReleaseAndNull(copy);
    return copy;
}

// The order must match WriteBody: level, brush, pen, label, then the ZcObject part.
int32_t ZcCLineItem::ReadBody(ZcArchive& ar, int32_t) {
    ar.Read8(level);
    ar >> brush >> pen;
    ar >> label_;
    return ar.IsHealthy() ? ZcObject::Read(ar) : ar.GetResult();
}

int32_t ZcCLineItem::WriteBody(ZcArchive& ar) {
    ar.Write8(level);
    ar << brush << pen;
    ar.WriteObject(label_);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

int32_t ZcCLineItem::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcCLineItem::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}
