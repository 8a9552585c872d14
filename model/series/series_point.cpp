/*
 * Implements ownership, copying, storage and comparison for a data point's override record and its
 * appearance element. In both classes Clone runs CopyFrom on a fresh object, and CopyFrom makes
 * its clones before it replaces the members they are meant for. WriteBody and ReadBody must go
 * through the fields in the same order. Equality and order look at the class alone, not at the
 * contents.
 */
#include "model/series/series_point.h"

#include "framework/objects/stored_level.h"
#include "graphics/geometry/member_compare.h"
#include "graphics/geometry/store.h"
#include "graphics/pictures/picture.h"
#include "support/error.h"

ZC_IMPLEMENT_CLASS(ZcSeriesPointElement, 1, &ZcMakeDefault<ZcSeriesPointElement>, &ZcObject::ClassInfo)
ZC_IMPLEMENT_CLASS(ZcSeriesPoint, 1, &ZcMakeDefault<ZcSeriesPoint>, &ZcObject::ClassInfo)

namespace {

template <class T>
int32_t SameClass(const T&, const ZcObject* other) {
    // Needs the exact class: a null or an object of a derived class answers 0.
    return other && other->GetClass() == &T::ClassInfo ? 1 : 0;
}

template <class T>
int32_t ClassOrder(const T& self, const ZcObject* other) {
    // Any object sorts after null, hence the 1.
    return other ? self.GetClass()->Compare(other->GetClass()) : 1;
}

// A clone of an object that may be absent: true unless a present one could not be cloned.
template <class T>
bool CloneOptional(const T* from, T*& to) {
    // A null `to` is ambiguous by itself: with a true result the source had nothing to clone, with
    // a false one the clone failed.
    to = from ? static_cast<T*>(from->Clone()) : nullptr;
    return !from || to;
}

}  // namespace

ZcSeriesPointElement::~ZcSeriesPointElement() {
    ZcReleaseAndNull(picture_);
}

void ZcSeriesPointElement::SetPicture(ZcPicture* picture) {
    ZcReplaceRef(picture_, picture);
}

void ZcSeriesPointElement::AdoptPicture(ZcPicture* picture) {
    // No reference is added, so the caller gives its own away. The old picture is released first,
    // so the argument must come with a reference of its own.
    ZcReleaseAndNull(picture_);
    picture_ = picture;
}

int32_t ZcSeriesPointElement::CopyFrom(const ZcSeriesPointElement& other) {
    if (&other == this) return ZC_OK;
    // Cloning is the only step here that reports failure, so it runs while this element is still
    // untouched.
    ZcPicture* picture = nullptr;
    if (!CloneOptional(other.picture_, picture)) return ZcError(ZC_E_NOCLONE);
    AdoptPicture(picture);
    fill = other.fill;
    pen = other.pen;
    marker = other.marker;
    return ZC_OK;
}

int32_t ZcSeriesPointElement::WriteBody(ZcArchive& ar) {
    fill.Write(ar);
    pen.Write(ar);
    ar.WriteObject(picture_);
    marker.Write(ar);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

int32_t ZcSeriesPointElement::ReadBody(ZcArchive& ar, int32_t) {
    // Same order as WriteBody: fill, pen, picture, marker, then the base. Each step runs only
    // while the archive is healthy, so a failure leaves the later fields as they were.
    if (ar.IsHealthy()) fill.Read(ar);
    if (ar.IsHealthy()) pen.Read(ar);
    if (ar.IsHealthy()) ar >> picture_;
    if (ar.IsHealthy()) marker.Read(ar);
    if (ar.IsHealthy()) ZcObject::Read(ar);
    return ar.GetResult();
}

int32_t ZcSeriesPointElement::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcSeriesPointElement::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcSeriesPointElement::IsEqual(const ZcObject* other) const {
    return SameClass(*this, other);
}

int32_t ZcSeriesPointElement::Compare(const ZcObject* other) const {
    return ClassOrder(*this, other);
}

ZcObject* ZcSeriesPointElement::Clone() const {
    return ZcCloneChecked<ZcSeriesPointElement>(
        [this](ZcSeriesPointElement& c) { return c.CopyFrom(*this); });
}

ZcObject* ZcSeriesPointElement::NewInstance() const {
    return new (std::nothrow) ZcSeriesPointElement;
}

ZcSeriesPoint::~ZcSeriesPoint() {
    ZcReleaseAndNull(element_);
    ZcReleaseAndNull(label_);
}

void ZcSeriesPoint::SetElement(ZcSeriesPointElement* element) {
    // The same rule as AdoptPicture: the reference passes to the record, and null just drops the
    // element.
    ZcReleaseAndNull(element_);
    element_ = element;
}

void ZcSeriesPoint::SetLabel(ZcObject* label) {
    ZcReleaseAndNull(label_);
    label_ = label;
}

int32_t ZcSeriesPoint::CopyFrom(const ZcSeriesPoint& other) {
    if (&other == this) return ZC_OK;
    ZcSeriesPointElement* element = nullptr;
    ZcObject* label = nullptr;
    // If the element cannot be cloned, the label is not tried and stays null; if the label fails,
    // the element clone is still held here and has to be released below.
    const bool cloned = CloneOptional(other.element_, element) && CloneOptional(other.label_, label);
    int32_t status = cloned ? labelBlock_.CopyFrom(other.labelBlock_) : ZcError(ZC_E_NOCLONE);
    if (status != ZC_OK) {
        ZcReleaseAndNull(element);
        ZcReleaseAndNull(label);
        return status;
    }
    // The setters take over the clones' references, so nothing is released after this point.
    SetElement(element);
    SetLabel(label);
    offset = other.offset;
    anchor = other.anchor;
    return ZC_OK;
}

int32_t ZcSeriesPoint::WriteBody(ZcArchive& ar) {
    // The stored order is label block, offset, anchor, element, label, base; a change here needs
    // the same change in ReadBody.
    ar.WriteObject(&labelBlock_);
    ar.Write4(offset);
    anchor.Write(ar);
    ar.WriteObject(element_);
    ar.WriteObject(label_);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

int32_t ZcSeriesPoint::ReadBody(ZcArchive& ar, int32_t) {
    if (ar.IsHealthy()) ar >> labelBlock_;
    ZcReadField(ar, offset);
    if (ar.IsHealthy()) anchor.Read(ar);
    if (ar.IsHealthy()) ar >> element_;
    if (ar.IsHealthy()) ZcReadMember(ar, label_);
    if (ar.IsHealthy()) ZcObject::Read(ar);
    return ar.GetResult();
}

int32_t ZcSeriesPoint::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcSeriesPoint::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcSeriesPoint::IsEqual(const ZcObject* other) const {
    return SameClass(*this, other);
}

int32_t ZcSeriesPoint::Compare(const ZcObject* other) const {
    return ClassOrder(*this, other);
}

ZcObject* ZcSeriesPoint::Clone() const {
    return ZcCloneChecked<ZcSeriesPoint>([this](ZcSeriesPoint& c) { return c.CopyFrom(*this); });
}

ZcObject* ZcSeriesPoint::NewInstance() const {
    // Gives null when memory runs out instead of throwing.
    return new (std::nothrow) ZcSeriesPoint;
}
