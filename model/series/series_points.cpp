// ZcSeries: the per-point overrides: getters fall back to the series, setters make what is missing.
#include "graphics/pictures/picture.h"
#include "model/series/series.h"
#include "model/series/series_point.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {

// Style 0 stays none; every other style is stored as solid.
ZcPen EdgePen(const ZcPen& pen) {
    // Works on a copy, so the caller's pen keeps its own style: a pen with style 5 is stored as
    // solid while the caller still holds 5.
    ZcPen stored = pen;
    if (stored.style != ZcPenNone) stored.style = ZcPenSolid;
    return stored;
}

}  // namespace

// Answers none for a negative index, an empty slot, an index past the end or a slot holding
// another class. The class check comes before the cast because the array stores plain ZcObject
// references.
ZcSeriesPoint* ZcSeries::GetPoint(int32_t n) const {
    ZcObject* slot = n < 0 ? nullptr : points_.GetAtIndex(n);
    return slot && slot->IsKindOf(&ZcSeriesPoint::ClassInfo) ? static_cast<ZcSeriesPoint*>(slot) : nullptr;
}

namespace {

// A record can exist without an element, for example when just its offset was set, so both steps
// need the null test.
const ZcSeriesPointElement* ElementOf(const ZcSeriesPoint* record) {
    return record ? record->GetElement() : nullptr;
}

}  // namespace

// The reference points into the point's element or into the series itself. Resetting the point
// drops the element, so callers should not keep the reference across ResetCustomPoint.
const ZcBrush& ZcSeries::GetPointFill(int32_t n) const {
    const ZcSeriesPointElement* e = ElementOf(GetPoint(n));
    return e ? e->fill : fill;
}

const ZcPen& ZcSeries::GetPointPen(int32_t n) const {
    const ZcSeriesPointElement* e = ElementOf(GetPoint(n));
    return e ? e->pen : edgePen;
}

const ZcPointAttributes& ZcSeries::GetPointMarker(int32_t n) const {
    const ZcSeriesPointElement* e = ElementOf(GetPoint(n));
    return e ? e->marker : marker;
}

ZcPicture* ZcSeries::GetPointPicture(int32_t n) const {
    const ZcSeriesPointElement* e = ElementOf(GetPoint(n));
    return e ? e->GetPicture() : picture_;
}

// Reads through the marker getter, so this flag falls back to the series together with the rest of
// the marker.
int32_t ZcSeries::GetPointMarkersAndLines(int32_t n) const {
    return GetPointMarker(n).shown;
}

// The offset lives on the record and not on its element. There is no series-wide offset, so a
// point without a record answers 0.
float ZcSeries::GetPointOffset(int32_t n) const {
    const ZcSeriesPoint* record = GetPoint(n);
    return record ? record->offset : 0.0f;
}

// Writes out only when it returns ZC_OK; on failure the caller's pointer is left as it was.
int32_t ZcSeries::GetOrCreatePoint(int32_t n, ZcSeriesPoint** out) {
    if (n < 0) return ZcError(ZC_E_STATE);
    if (ZcSeriesPoint* found = GetPoint(n)) {
        *out = found;
        return ZC_OK;
    }
    auto* record = new (std::nothrow) ZcSeriesPoint;
    if (!record) return ZcError(ZC_E_NOMEMORY);
    // The label is filled before the record goes into the array, so a failed copy leaves the array
    // unchanged.
    int32_t status = record->LabelBlock().Assign(defaultPointLabel_);
    // An index past the end grows the array with empty slots: index 4 in an empty array gives size
    // 5, with slots 0 to 3 null.
    if (status == ZC_OK) status = points_.SetAtIndex(n, record);
    // Remembered before the release, because on failure that release frees the record and out must
    // not receive it.
    const bool stored = status == ZC_OK;
    record->Release();  // the array holds the record's one reference
    if (stored) *out = record;
    return status;
}

int32_t ZcSeries::GetOrCreatePointElement(int32_t n, ZcSeriesPointElement** out) {
    ZcSeriesPoint* record = nullptr;
    // If a later step here fails, the record made by this call stays in the array without an
    // element, and the point still shows the series values.
    if (const int32_t status = GetOrCreatePoint(n, &record); status != ZC_OK) return status;
    if (ZcSeriesPointElement* found = record->GetElement()) {
        *out = found;
        return ZC_OK;
    }
    // The element starts as a copy of the series defaults, so later series changes no longer reach it.
    auto* element = new (std::nothrow) ZcSeriesPointElement;
    ZcPicture* picture = picture_ ? static_cast<ZcPicture*>(picture_->Clone()) : nullptr;
    // A null clone is an error only when the series has a picture; without one, null is the normal
    // result.
    if (!element || (picture_ && !picture)) {
        ZcReleaseAndNull(element);
        ZcReleaseAndNull(picture);
        return ZcError(ZC_E_NOMEMORY);
    }
    element->fill = fill;
    element->pen = edgePen;
    element->marker = marker;
    element->AdoptPicture(picture);
    // Unlike the record put in the array above, the element is not released here: its first
    // reference passes to the record.
    record->SetElement(element);
    *out = element;
    return ZC_OK;
}

int32_t ZcSeries::SetPointFill(int32_t n, const ZcBrush& brush) {
    if (n < 0) {
        fill = brush;
        // The series colour is the line pen's colour, so a series fill sets it too before the
        // automatic colours follow.
        linePen.color = brush.fillColor;
        FollowSeriesColor();
    } else {
        ZcSeriesPointElement* e = nullptr;
        if (const int32_t status = GetOrCreatePointElement(n, &e); status != ZC_OK) return status;
        // The point's pen is not recoloured here, even when its colour is automatic; SetPointPen
        // resolves that when a pen is set.
        e->fill = brush;
    }
    Notify(ZcSeriesChangeAppearance);
    return ZC_OK;
}

int32_t ZcSeries::SetPointPen(int32_t n, const ZcPen& pen) {
    if (n < 0) {
        edgePen = EdgePen(pen);
        // A non-zero fourth component marks an automatic colour, so the pen's own RGB is replaced
        // by the series line colour.
        if (edgePen.color.fourth)
            edgePen.color.SetRGB(linePen.color.red, linePen.color.green, linePen.color.blue);
    } else {
        ZcSeriesPointElement* e = nullptr;
        if (const int32_t status = GetOrCreatePointElement(n, &e); status != ZC_OK) return status;
        e->pen = EdgePen(pen);
        const ZcColor& f = e->fill.fillColor;
        // An automatic point edge takes the point's own fill: pen (1, 2, 3) marked automatic on a
        // blue point becomes (0, 0, 255).
        if (e->pen.color.fourth) e->pen.color.SetRGB(f.red, f.green, f.blue);
    }
    Notify(ZcSeriesChangeAppearance);
    return ZC_OK;
}

int32_t ZcSeries::SetPointMarker(int32_t n, const ZcPointAttributes& attributes) {
    if (n < 0) {
        marker = attributes;
    } else {
        ZcSeriesPointElement* e = nullptr;
        if (const int32_t status = GetOrCreatePointElement(n, &e); status != ZC_OK) return status;
        e->marker = attributes;
    }
    Notify(ZcSeriesChangeAppearance);
    return ZC_OK;
}

int32_t ZcSeries::SetPointPicture(int32_t n, ZcPicture* picture) {
    if (n < 0) {
        ZcReplaceRef(picture_, picture);
    } else {
        ZcSeriesPointElement* e = nullptr;
        if (const int32_t status = GetOrCreatePointElement(n, &e); status != ZC_OK) return status;
        e->SetPicture(picture);
    }
    Notify(ZcSeriesChangeAppearance);
    return ZC_OK;
}

int32_t ZcSeries::SetPointMarkersAndLines(int32_t n, int32_t shown) {
    if (n < 0) {
        marker.shown = shown;
    } else {
        ZcSeriesPointElement* e = nullptr;
        // Changing this one flag may create the element, which then also freezes the point's fill,
        // pen, marker and picture at the current series values.
        if (const int32_t status = GetOrCreatePointElement(n, &e); status != ZC_OK) return status;
        e->marker.shown = shown;
    }
    Notify(ZcSeriesChangeAppearance);
    return ZC_OK;
}

int32_t ZcSeries::SetPointOffset(int32_t n, float offset) {
    ZcSeriesPoint* record = nullptr;
    // A negative index fails here with ZC_E_STATE, unlike in the other point setters, where it
    // means the whole series.
    if (const int32_t status = GetOrCreatePoint(n, &record); status != ZC_OK) return status;
    record->offset = offset;
    Notify(ZcSeriesChangeNames);
    return ZC_OK;
}

void ZcSeries::ResetCustomPoint(int32_t n) {
    if (n >= 0) {
        // Dropping the element returns the point to the series look. The record stays, and with it
        // the offset and the label.
        if (ZcSeriesPoint* record = GetPoint(n)) record->SetElement(nullptr);
    } else {
        for (int32_t i = 0; i < points_.GetSize(); ++i)
            if (ZcSeriesPoint* record = GetPoint(i)) record->SetElement(nullptr);
    }
    Notify(ZcSeriesChangeAppearance);
}
