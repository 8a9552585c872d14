// ZcSeries: the stored body. Every scalar is read only while the archive is healthy, so a body that
// ends early leaves the fields after its end as they were.
#include <algorithm>
#include <cmath>

#include "framework/objects/stored_level.h"
#include "graphics/geometry/store.h"
#include "graphics/pictures/picture.h"
#include "model/series/series.h"
#include "model/series/series_point.h"
#include "support/error.h"

namespace {

// The highest series type kept on reading; anything above it becomes -1.
constexpr int32_t kLastSeriesType = 36;

// Damaged values that the drawing code would divide by or index with are brought into range as they are
// read; a field the body does not reach keeps its value.
void ReadClamped16(ZcArchive& ar, int32_t& field, int32_t low, int32_t high) {
    // Starts from the current value, so v is defined even if the read stores nothing.
    int32_t v = field;
    const bool reached = ar.IsHealthy();
    ZcReadField16(ar, v);
    // Health is needed both before and after the read: before, to know the field was reached, and
    // after, to know the value came in whole. Without the test, a field the body never reached
    // would still be clamped, and a 0 in barSides would turn into 1.
    if (reached && ar.IsHealthy()) field = std::clamp(v, low, high);
}

// An unknown type becomes -1, no series type, instead of the nearest valid one, since a
// neighbouring number would name an unrelated type. So 99 gives -1 and 36 stays.
int32_t AnySeriesType(int32_t type) {
    return type < -1 || type > kLastSeriesType ? -1 : type;
}

// The count goes first so that a reader with a different list length can still find the field
// after the list.
void WriteList(ZcArchive& ar, const int32_t* values, int32_t count) {
    ar.WriteUInt16(static_cast<uint32_t>(count));
    for (int32_t i = 0; i < count; ++i) ar.WriteInt16(values[i]);
}

}  // namespace

// Reads a counted list into an array of kept entries. A shorter list leaves the remaining entries
// as they were; a longer one is read to its end and the surplus is discarded.
void ZcSeries::ReadList(ZcArchive& ar, int32_t* values, int32_t kept) {
    uint32_t count = 0;
    if (!ar.IsHealthy()) return;
    ar.ReadUInt16(count);
    for (uint32_t i = 0; i < count && ar.IsHealthy(); ++i) {
        int32_t dropped = 0;
        // Surplus words still have to be consumed, or the next field would start inside this list:
        // with 30 stored and 27 kept, the last three land in dropped.
        ZcReadField16(ar, i < static_cast<uint32_t>(kept) ? values[i] : dropped);
    }
}

void ZcSeries::ReadSeriesTypes(ZcArchive& ar) {
    const bool reached = ar.IsHealthy();
    ReadList(ar, seriesTypes, kChartTypes);
    // Runs over the whole array once the list was reached, so entries that a short list left alone
    // are checked as well.
    if (reached)
        for (int32_t& type : seriesTypes) type = AnySeriesType(type);
}

// The fields have no names or tags here, so their order and widths are the format. Any change has
// to be mirrored in ReadFields.
int32_t ZcSeries::WriteBody(ZcArchive& ar) {
    linePen.Write(ar);
    edgePen.Write(ar);
    fill.Write(ar);
    ar.WriteObject(picture_);
    ar.WriteObject(&points_);
    ar.WriteInt16(showLines);
    for (int32_t g : guideLines) ar.WriteInt16(g);
    guidePen.Write(ar);
    ar.WriteInt16(smoothingFactor).WriteInt16(statLines);
    ar.WriteInt16(excluded).WriteInt16(hidden).WriteInt16(clusterIndex).WriteInt16(clusteredGroup);
    ar.WriteInt16(position).WriteInt16(stackOrder);
    ar.Write4(reservedWord);
    labelOffset.Write(ar);
    secondPoint.Write(ar);
    ar.WriteObject(&seriesLabel_);
    ar.WriteObject(&legendText_);
    ar.WriteInt16(defaultLabelContents);
    ar.WriteObject(&valueFormat_);
    ar.WriteObject(&percentFormat_);
    ar.WriteInt16(secondaryAxis).WriteInt16(autoMarker);
    marker.Write(ar);
    ar.WriteInt16(shadow).WriteInt16(barSides);
    ar.Write4(barTopRatio);
    hiLoUp.Write(ar);
    hiLoDown.Write(ar);
    ar.WriteInt16(number_);
    WriteList(ar, seriesTypes, kChartTypes);
    WriteList(ar, statStyles, kStatLines);
    ar.WriteInt16(smoothingType).WriteInt16(labelLocation).WriteInt16(labelLineStyle);
    ar.WriteInt16(defaultLabelLocation).WriteInt16(defaultLabelLineStyle);
    // The base class level comes last, and is left out once a write has failed.
    if (ar.IsHealthy()) ZcObject::Write(ar);
    return ar.GetResult();
}

// Reads the fields in the order WriteBody writes them. Each step checks the archive's health,
// itself or in its helper, so after the first failure the remaining fields keep their values.
void ZcSeries::ReadFields(ZcArchive& ar) {
    if (ar.IsHealthy()) linePen.Read(ar);
    if (ar.IsHealthy()) edgePen.Read(ar);
    if (ar.IsHealthy()) fill.Read(ar);
    if (ar.IsHealthy()) ar >> picture_;
    if (ar.IsHealthy()) ar >> points_;
    ZcReadField16(ar, showLines);
    for (int32_t& g : guideLines) ZcReadField16(ar, g);
    if (ar.IsHealthy()) guidePen.Read(ar);
    // Values outside 2 to 50 are moved to the nearest end.
    ReadClamped16(ar, smoothingFactor, 2, 50);
    ZcReadField16(ar, statLines);
    for (int32_t* f : {&excluded, &hidden, &clusterIndex, &clusteredGroup, &position, &stackOrder})
        ZcReadField16(ar, *f);
    ZcReadInto(ar, reservedWord, [&ar](uint32_t& g) { ar.Read4(g); });
    if (ar.IsHealthy()) labelOffset.Read(ar);
    if (ar.IsHealthy()) secondPoint.Read(ar);
    if (ar.IsHealthy()) ar >> seriesLabel_;
    if (ar.IsHealthy()) ar >> legendText_;
    ZcReadField16(ar, defaultLabelContents);
    if (ar.IsHealthy()) ar >> valueFormat_;
    if (ar.IsHealthy()) ar >> percentFormat_;
    ZcReadField16(ar, secondaryAxis);
    ZcReadField16(ar, autoMarker);
    if (ar.IsHealthy()) marker.Read(ar);
    ZcReadField16(ar, shadow);
    ReadClamped16(ar, barSides, 1, 360);
    // Read into a local first, so a damaged ratio never reaches the field.
    float ratio = barTopRatio;
    const bool reached = ar.IsHealthy();
    ZcReadField(ar, ratio);
    // The finite test has to come before the clamp, because std::clamp passes NaN through. NaN and
    // infinities become 1, while 250 becomes 100.
    if (reached && ar.IsHealthy())
        barTopRatio = std::isfinite(ratio) ? std::clamp(ratio, 0.0f, 100.0f) : 1.0f;
    if (ar.IsHealthy()) hiLoUp.Read(ar);
    if (ar.IsHealthy()) hiLoDown.Read(ar);
    ZcReadField16(ar, number_);
    ReadSeriesTypes(ar);
    ReadList(ar, statStyles, kStatLines);
    for (int32_t* f :
         {&smoothingType, &labelLocation, &labelLineStyle, &defaultLabelLocation, &defaultLabelLineStyle})
        ZcReadField16(ar, *f);
    // As the setter keeps it.
    if (smoothingType < 0 || smoothingType > 2) smoothingType = 0;
}

// The fields are read first and the point slots checked afterwards, when the array is complete.
// The unnamed parameter is not used.
int32_t ZcSeries::ReadBody(ZcArchive& ar, int32_t) {
    ReadFields(ar);
    // A slot holding anything but a point record fails the load (point lookups pass such slots by).
    for (int32_t i = 0; i < points_.GetSize(); ++i) {
        const ZcObject* o = points_.GetAtIndex(i);
        // Setting the error on the archive also skips the base level below and becomes the
        // returned status.
        if (o && !o->IsKindOf(&ZcSeriesPoint::ClassInfo)) ar.SetError(ZcError(ZC_E_WRONGCLASS));
    }
    if (ar.IsHealthy()) ZcObject::Read(ar);
    return ar.GetResult();
}

int32_t ZcSeries::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcSeries::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
