// The data-point exports: point 1 is the first point and point 0 the series-wide default (N = point - 1
// reaches the series operations, which answer a negative N with the series' own settings).
#include "api/series/series_lookup.h"
#include "graphics/pictures/picture.h"
#include "zcchart/zcchart.h"

using zc::api::Apply;
using zc::api::PointAt;
using zc::api::ReadInto;
using zc::api::SeriesAt;
using zc::api::WithRecord;

namespace {

// Serves both getters, which differ only in the marker record and in the get call that fills it. A
// null record is skipped, so a caller can ask for the fill alone.
template <class Marker, class Get>
int32_t GetAttributes(ZcChHandle h, int32_t series, int32_t point, ZcChBrush* fill, ZcChPen* pen,
                      Marker* marker, Get get) {
    return Apply(PointAt(h, series, point), [&](ZcSeries& s, int32_t n) {
        if (fill) s.GetPointFill(n).GetExported(fill);
        if (pen) s.GetPointPen(n).GetExported(pen);
        if (marker) {
            // get takes its attributes by mutable reference, so it is handed a local copy and not
            // the object the series answered with.
            ZcPointAttributes copy(s.GetPointMarker(n));
            get(copy, marker);
        }
        return ZC_OK;
    });
}

// The three setters in order; the first failing code is answered, the later setters still run.
template <class Marker, class Convert>
int32_t SetAttributes(ZcChHandle h, int32_t series, int32_t point, ZcChBrush* fill, ZcChPen* pen,
                      Marker* marker, Convert convert) {
    return Apply(PointAt(h, series, point), [&](ZcSeries& s, int32_t n) {
        // Unlike in the getter, all three records are required. The test comes before anything is
        // converted or stored, so one null leaves fill, pen and marker as they were.
        if (!fill || !pen || !marker) return ZcError(ZC_E_RANGE);
        ZcBrush brush;
        brush.SetExported(*fill);
        ZcPen line;
        line.SetExported(*pen);
        ZcPointAttributes attributes;
        // A failed conversion stops nothing: its code is the one answered, but the setters below
        // still run, the marker's with whatever the conversion left in attributes.
        int32_t first = convert(attributes, *marker);
        // The braced list makes the three calls from left to right before the loop looks at a
        // single status, which is why a failure cannot hold back the later ones.
        for (const int32_t status :
             {s.SetPointFill(n, brush), s.SetPointPen(n, line), s.SetPointMarker(n, attributes)})
            if (first == ZC_OK) first = status;
        return first;
    });
}

}  // namespace

extern "C" {

ZCCH_API int32_t WINAPI ZcChGetPointAttributes(ZcChHandle h, int32_t series, int32_t point, ZcChBrush* fill,
                                               ZcChPen* pen, ZcChMarker* marker) {
    return GetAttributes(h, series, point, fill, pen, marker,
                         [](ZcPointAttributes& a, ZcChMarker* out) { a.GetExported(out); });
}
ZCCH_API int32_t WINAPI ZcChGetPointAttributesEx(ZcChHandle h, int32_t series, int32_t point, ZcChBrush* fill,
                                                 ZcChPen* pen, ZcChMarkerEx* marker) {
    return GetAttributes(h, series, point, fill, pen, marker,
                         [](ZcPointAttributes& a, ZcChMarkerEx* out) { a.GetExportedEx(out); });
}
ZCCH_API int32_t WINAPI ZcChSetPointAttributes(ZcChHandle h, int32_t series, int32_t point, ZcChBrush* fill,
                                               ZcChPen* pen, ZcChMarker* marker) {
    // Converting the plain marker yields no status, so the lambda supplies ZC_OK to fit
    // SetAttributes; the Ex conversion can fail and passes its own code on.
    return SetAttributes(h, series, point, fill, pen, marker, [](ZcPointAttributes& a, const ZcChMarker& in) {
        a.SetExported(in);
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetPointAttributesEx(ZcChHandle h, int32_t series, int32_t point, ZcChBrush* fill,
                                                 ZcChPen* pen, ZcChMarkerEx* marker) {
    return SetAttributes(h, series, point, fill, pen, marker,
                         [](ZcPointAttributes& a, ZcChMarkerEx& in) { return a.SetExportedEx(in); });
}

ZCCH_API int32_t WINAPI ZcChGetPointPicture(ZcChHandle h, int32_t series, int32_t point,
                                            ZcChPicture* picture) {
    return WithRecord(PointAt(h, series, point), picture, [](ZcSeries& s, int32_t n, ZcChPicture& out) {
        if (ZcPicture* held = s.GetPointPicture(n)) return held->GetExported(&out);
        // A point without a picture reads as a zeroed record. Its kind 0 is what the setter takes
        // as no picture, so the record can be written back as it is.
        out = ZcChPicture{};
        return ZC_OK;
    });
}
ZCCH_API int32_t WINAPI ZcChSetPointPicture(ZcChHandle h, int32_t series, int32_t point,
                                            ZcChPicture* picture) {
    return WithRecord(PointAt(h, series, point), picture, [](ZcSeries& s, int32_t n, ZcChPicture& in) {
        if (in.kind == 0) return s.SetPointPicture(n, nullptr);
        // The non-throwing new turns an allocation failure into a status code, since an exception
        // must not leave through the C interface.
        auto* made = new (std::nothrow) ZcPicture;
        if (!made) return ZcError(ZC_E_NOMEMORY);
        int32_t status = made->SetExported(in);
        if (status == ZC_OK) status = s.SetPointPicture(n, made);
        // Gives up the reference held here whether or not the steps above worked; for the picture
        // to outlive the call, the series must hold a reference of its own.
        made->Release();
        return status;
    });
}

ZCCH_API int32_t WINAPI ZcChGetPointOffset(ZcChHandle h, int32_t series, int32_t point, float* offset) {
    return ReadInto(PointAt(h, series, point), offset,
                    [](ZcSeries& s, int32_t n, float& out) { out = s.GetPointOffset(n); });
}
ZCCH_API int32_t WINAPI ZcChSetPointOffset(ZcChHandle h, int32_t series, int32_t point, float offset) {
    return Apply(PointAt(h, series, point),
                 [&](ZcSeries& s, int32_t n) { return s.SetPointOffset(n, offset); });
}
ZCCH_API int32_t WINAPI ZcChResetCustomPoint(ZcChHandle h, int32_t series, int32_t point) {
    return Apply(PointAt(h, series, point), [](ZcSeries& s, int32_t n) { s.ResetCustomPoint(n); });
}

}  // extern "C"
