/*
 * Holds the copying, storing and comparing of one point label's settings. The label owns one
 * reference to its backdrop, which the setters, the copy and the destructor keep in balance; the
 * other settings are plain members. Cloning goes through the copy method, and the write and read
 * bodies mirror each other field by field.
 */
#include "model/labels/series_point_label.h"

#include "framework/objects/stored_level.h"
#include "graphics/geometry/member_compare.h"
#include "graphics/geometry/store.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcSeriesPointLabel, 1, &ZcMakeDefault<ZcSeriesPointLabel>, &ZcObject::ClassInfo)

ZcSeriesPointLabel::~ZcSeriesPointLabel() {
    ZcReleaseAndNull(backdrop_);
}

void ZcSeriesPointLabel::SetBackdrop(ZcBackdrop* backdrop) {
    ZcReplaceRef(backdrop_, backdrop);
}

// Takes no reference of its own, so the caller must bring one, even when passing the backdrop
// already held, because the old reference is released first.
void ZcSeriesPointLabel::AdoptBackdrop(ZcBackdrop* backdrop) {
    ZcReleaseAndNull(backdrop_);
    backdrop_ = backdrop;
}

int32_t ZcSeriesPointLabel::CopyFrom(const ZcSeriesPointLabel& other) {
    if (&other == this) return ZC_OK;
    ZcBackdrop* backdrop = nullptr;
    if (other.backdrop_) {
        // The clone stays in a local until the steps that can fail are over, so the current
        // backdrop survives a failure.
        backdrop = static_cast<ZcBackdrop*>(other.backdrop_->Clone());
        if (!backdrop) return ZcError(ZC_E_NOCLONE);
    }
    int32_t status = valueFormat.Assign(other.valueFormat);
    if (status == ZC_OK) status = percentFormat.Assign(other.percentFormat);
    if (status == ZC_OK) status = font.CopyFrom(other.font);
    if (status != ZC_OK) {
        // The clone was not handed over yet and would leak here. Formats already assigned keep
        // their new values.
        ZcReleaseAndNull(backdrop);
        return status;
    }
    AdoptBackdrop(backdrop);
    location = other.location;
    customText = other.customText;
    contents = other.contents;
    lineStyle = other.lineStyle;
    offset = other.offset;
    layout = other.layout;
    return ZC_OK;
}

// The order of the fields is the stored format: a change here needs the same change in ReadBody.
// The base class part comes last.
int32_t ZcSeriesPointLabel::WriteBody(ZcArchive& ar) {
    ar.WriteInt16(customText).WriteInt16(contents);
    offset.Write(ar);
    ar.WriteObject(&valueFormat);
    ar.WriteObject(&percentFormat);
    if (ar.IsHealthy()) layout.Write(ar);
    ar.WriteObject(backdrop_);
    ar.WriteObject(&font);
    ar.WriteInt16(location).WriteInt16(lineStyle);
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

// Reads in the order WriteBody wrote. Each object is read only while the archive is healthy, so
// after a failure the remaining ones keep their values.
int32_t ZcSeriesPointLabel::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadField16(ar, customText);
    ZcReadField16(ar, contents);
    if (ar.IsHealthy()) offset.Read(ar);
    if (ar.IsHealthy()) ar >> valueFormat;
    if (ar.IsHealthy()) ar >> percentFormat;
    if (ar.IsHealthy()) layout.Read(ar);
    if (ar.IsHealthy()) ar >> backdrop_;
    if (ar.IsHealthy()) ar >> font;
    ZcReadField16(ar, location);
    ZcReadField16(ar, lineStyle);
    if (ar.IsHealthy()) ZcObject::Read(ar);
    return ar.GetResult();
}

int32_t ZcSeriesPointLabel::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcSeriesPointLabel::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

// Compares the class alone, not the settings: two labels with different fonts are equal, while
// null or an object of another class, even a derived one, gives 0.
int32_t ZcSeriesPointLabel::IsEqual(const ZcObject* other) const {
    return other && other->GetClass() == &ZcSeriesPointLabel::ClassInfo ? 1 : 0;
}

int32_t ZcSeriesPointLabel::Compare(const ZcObject* other) const {
    return other ? GetClass()->Compare(other->GetClass()) : 1;
}

ZcObject* ZcSeriesPointLabel::Clone() const {
    // A new setting has to be added to CopyFrom, or clones will lack it.
    return ZcCloneChecked<ZcSeriesPointLabel>([this](ZcSeriesPointLabel& c) { return c.CopyFrom(*this); });
}

ZcObject* ZcSeriesPointLabel::NewInstance() const {
    return new (std::nothrow) ZcSeriesPointLabel;
}
