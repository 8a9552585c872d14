/*
 * Keeps the settings of a data point's marker, moves them to and from the host's records and the
 * archive, and turns the size into a device radius. The fill colour and picture are extras that
 * the plain record and archive bodies before version 2 do not carry; the fill colour then follows
 * the pen. The extended record is handled as the plain one plus these extras.
 */
#include "graphics/decorations/point_attributes.h"

#include <cmath>
#include <limits>

#include "framework/app/units.h"
#include "framework/objects/archive.h"
#include "graphics/geometry/store.h"
#include "graphics/pictures/pict.h"
#include "support/constants.h"
#include "zcchart/zc_status.h"

ZcPointAttributes::ZcPointAttributes() {
    SetDefaults();
}

ZcPointAttributes::ZcPointAttributes(const ZcPointAttributes& other) {
    *this = other;
}

// The copy constructor relies on this too, so a new member has to be added here to be copied at
// all.
ZcPointAttributes& ZcPointAttributes::operator=(const ZcPointAttributes& other) {
    if (this == &other) return *this;
    style = other.style;
    pen = other.pen;
    size = other.size;
    shown = other.shown;
    fillColor = other.fillColor;
    ZcWaive(picture.CopyFrom(other.picture), "a picture short of memory is left out");
    return *this;
}

// The picture is not reset here, so calling this on a marker in use keeps its picture.
void ZcPointAttributes::SetDefaults() {
    style = ZcMarkerX;
    pen = ZcPen(ZcColor(0, 0, 0));
    pen.width = 20.0f;
    size = 200.0f;
    shown = 0;
    fillColor = ZcColor(0, 0, 0);
}

int32_t ZcPointAttributes::GetDeviceRadius(float factor, int32_t resolution) const {
    const double product = static_cast<double>(size) * resolution * factor;
    // Out-of-range sizes saturate instead of wrapping.
    double t = std::trunc(product);
    // Written as a negated test so that a NaN, which fails every comparison, also lands on the
    // lower limit before the integer cast.
    if (!(t > -2147483648.0)) t = -2147483648.0;
    if (t > 2147483647.0) t = 2147483647.0;
    const int64_t whole = static_cast<int64_t>(t);
    // Size is the full width, so dividing by twice the twips per inch gives the radius, and adding
    // half the divisor rounds it. Size 200 at 96 per inch and factor 1: (19200 + 1440) / 2880 = 7.
    // The sum is 64-bit because a saturated value would overflow 32 bits.
    return static_cast<int32_t>((whole + kZcTwipsPerInch) / (2 * kZcTwipsPerInch));
}

void ZcPointAttributes::GetExported(ZcChMarker* out) const {
    out->shown = shown;
    out->style = style;
    pen.GetExported(&out->pen);
    out->size = static_cast<float>(ZcUnits::FromTwips(size, ZcLengthPoint));
}

void ZcPointAttributes::GetExportedEx(ZcChMarkerEx* out) {
    GetExported(&out->marker);
    fillColor.GetExported(&out->fillColor);
    ZcWaive(picture.GetExported(&out->picture), "a picture record short of memory goes out empty");
}

void ZcPointAttributes::SetExported(const ZcChMarker& in) {
    // Styles 0 to 15 are kept; anything else, such as 16, becomes the dash.
    style = (in.style >= 0 && in.style <= ZcMarkerNone) ? in.style : 0;
    pen.SetExported(in.pen);
    size = static_cast<float>(ZcUnits::ToTwips(in.size, ZcLengthPoint));
    shown = in.shown;
    fillColor = pen.color;
    picture.SetPict(nullptr, -1, nullptr);
}

int32_t ZcPointAttributes::SetExportedEx(ZcChMarkerEx& in) {
    // Has to run first: it sets the fill colour from the pen and clears the picture, which would
    // undo the two steps below.
    SetExported(in.marker);
    fillColor.SetExported(in.fillColor);
    // A record without a picture (no kind, no name) keeps the marker without one: nothing to look up.
    if (in.picture.kind == 0 && in.picture.name[0] == '\0') return ZC_OK;
    return picture.SetExported(in.picture);
}

int32_t ZcPointAttributes::WriteBody(ZcArchive& ar) const {
    ar << pen;
    ar.Write4(size);
    ar.WriteInt16(shown);
    ar << fillColor;
    ar.WriteObject(&picture);
    ar.WriteInt16(style);
    return ar.GetResult();
}

int32_t ZcPointAttributes::Write(ZcArchive& ar) const {
    // The version goes ahead of the body because Read needs it to know whether a fill colour and
    // picture follow.
    ar.WriteInt16(kVersion);
    return WriteBody(ar);
}

int32_t ZcPointAttributes::ReadBody(ZcArchive& ar, int32_t version) {
    ar >> pen;
    ZcReadField(ar, size);
    ZcReadField16(ar, shown);
    if (version >= 2) {
        ar >> fillColor;
        if (ar.IsHealthy()) ar.ReadObject(&picture, &ZcPicture::ClassInfo);
    } else if (ar.IsHealthy()) {
        fillColor = pen.color;
    }
    // The style comes last in every version, after the optional fields, as WriteBody puts it.
    ZcReadField16(ar, style);
    return ar.GetResult();
}

int32_t ZcPointAttributes::Read(ZcArchive& ar) {
    int32_t version = 0;
    if (!ZcReadVersion(ar, kVersion, version)) return ar.GetResult();
    return ReadBody(ar, version);
}
