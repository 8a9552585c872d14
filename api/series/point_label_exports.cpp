// The point-label exports: point 1 is the first point and point 0 the series-wide default, except the
// text exports, which refuse points below 1 before anything is looked up.
#include <new>

#include "api/series/series_lookup.h"
#include "framework/format/text_format.h"
#include "zcchart/zcchart.h"

using zc::api::Apply;
using zc::api::PointAt;
using zc::api::ReadInto;
using zc::api::WithRecord;

namespace {

// The first failing code of a run of setters that all run.
int32_t FirstFailure(std::initializer_list<int32_t> statuses) {
    // The calls have already run when the list arrives, because building it evaluates them from
    // left to right. Statuses {ZC_OK, ZC_E_RANGE, ZC_E_STATE} answer ZC_E_RANGE.
    for (const int32_t status : statuses)
        if (status != ZC_OK) return status;
    return ZC_OK;
}

// A format over the text (none for a null text).
int32_t MakeFormat(const char* text, ZcTextFormat& format) {
    // A null text still goes through SetFormat, so the format ends up without a code and the
    // caller gets a status either way.
    if (!text) return format.SetFormat(nullptr, nullptr);
    return zc::api::WithNewString(text, [&](ZcString* code) {
        // SetFormat wants a position to work with; it starts at 0 and its final value is dropped,
        // so a caller learns that a code was refused but not where.
        int32_t position = 0;
        return format.SetFormat(code, &position);
    });
}

}  // namespace

extern "C" {

ZCCH_API int32_t WINAPI ZcChResetCustomPointLabel(ZcChHandle h, int32_t series, int32_t point) {
    return Apply(PointAt(h, series, point), [](ZcSeries& s, int32_t n) { s.ResetCustomPointLabel(n); });
}

ZCCH_API int32_t WINAPI ZcChGetPointLabel(ZcChHandle h, int32_t series, int32_t point, char* text,
                                          int32_t size) {
    // Tested ahead of PointAt, so point 0 answers ZC_E_STATE even when the chart handle is wrong
    // too. It also keeps the series-wide n = -1 away from the text operations.
    if (point < 1) return ZcError(ZC_E_STATE);
    return Apply(PointAt(h, series, point), [&](ZcSeries& s, int32_t n) {
        return zc::api::CopyText(s.GetPointLabelText(n), text, size);
    });
}
ZCCH_API int32_t WINAPI ZcChSetPointLabel(ZcChHandle h, int32_t series, int32_t point, const char* text) {
    if (point < 1) return ZcError(ZC_E_STATE);
    return Apply(PointAt(h, series, point), [&](ZcSeries& s, int32_t n) {
        return zc::api::WithNewString(text, [&](ZcString* held) { return s.SetPointLabel(n, held); });
    });
}

ZCCH_API int32_t WINAPI ZcChGetPointLabelAttributes(ZcChHandle h, int32_t series, int32_t point,
                                                    int32_t* location, int32_t* customText, int32_t* contents,
                                                    int32_t* lineStyle) {
    return Apply(PointAt(h, series, point), [&](ZcSeries& s, int32_t n) {
        // The series writes both options through references, so they land in locals first and any
        // of the caller's pointers may be null.
        int32_t custom = 0, bits = 0;
        s.GetPointLabelOptions(n, custom, bits);
        if (location) *location = s.GetPointLabelLocation(n);
        if (customText) *customText = custom;
        if (contents) *contents = bits;
        if (lineStyle) *lineStyle = s.GetPointLabelFlags(n);
    });
}
// The three setters in order (a changed location puts the label offset back); the first failing code.
ZCCH_API int32_t WINAPI ZcChSetPointLabelAttributes(ZcChHandle h, int32_t series, int32_t point,
                                                    int32_t location, int32_t customText, int32_t contents,
                                                    int32_t lineStyle) {
    return Apply(PointAt(h, series, point), [&](ZcSeries& s, int32_t n) {
        // A changed location discards the label's offset, so a caller who wants both a new
        // location and an offset has to call here first and ZcChSetPointLabelOffset afterwards.
        const int32_t placed = s.SetPointLabelLocation(n, location);
        const int32_t options = s.SetPointLabelOptions(n, customText, contents);
        return FirstFailure({placed, options, s.SetPointLabelFlags(n, lineStyle)});
    });
}

// Both code texts copied (an empty text for a format without one); the first failing copy's code.
ZCCH_API int32_t WINAPI ZcChGetPointLabelFormatStrings(ZcChHandle h, int32_t series, int32_t point,
                                                       char* value, int32_t valueSize, char* percent,
                                                       int32_t percentSize) {
    return Apply(PointAt(h, series, point), [&](ZcSeries& s, int32_t n) {
        // The percent text is copied even if the value text was cut. With "0.00" and a valueSize
        // of 2 the answer is ZC_E_TRUNCATED, yet percent is filled.
        const int32_t first = zc::api::CopyText(s.GetPointLabelValueFormat(n).GetCode(), value, valueSize);
        return FirstFailure(
            {first, zc::api::CopyText(s.GetPointLabelPercentFormat(n).GetCode(), percent, percentSize)});
    });
}
ZCCH_API int32_t WINAPI ZcChSetPointLabelFormatStrings(ZcChHandle h, int32_t series, int32_t point,
                                                       const char* value, const char* percent) {
    return Apply(PointAt(h, series, point), [&](ZcSeries& s, int32_t n) {
        // Both formats are built before either is stored, so a refused percent code leaves the
        // point's value format alone. The chain stops at its first failure, unlike the attribute
        // setter; if storing the percent format fails, the new value format stays in place.
        auto* valueFormat = new (std::nothrow) ZcTextFormat;
        auto* percentFormat = new (std::nothrow) ZcTextFormat;
        int32_t status = valueFormat && percentFormat ? ZC_OK : ZcError(ZC_E_NOMEMORY);
        if (status == ZC_OK) status = MakeFormat(value, *valueFormat);
        if (status == ZC_OK) status = MakeFormat(percent, *percentFormat);
        if (status == ZC_OK) status = s.SetPointLabelValueFormat(n, *valueFormat);
        if (status == ZC_OK) status = s.SetPointLabelPercentFormat(n, *percentFormat);
        // Either allocation may have failed while the other succeeded, so each pointer is tested
        // by itself before its reference is given up.
        if (valueFormat) valueFormat->Release();
        if (percentFormat) percentFormat->Release();
        return status;
    });
}

ZCCH_API int32_t WINAPI ZcChGetPointLabelFont(ZcChHandle h, int32_t series, int32_t point, ZcChFont* font) {
    // WithRecord and not ReadInto, because exporting a font has a status of its own that must
    // reach the caller.
    return WithRecord(PointAt(h, series, point), font, [](ZcSeries& s, int32_t n, ZcChFont& out) {
        return s.GetPointLabelFont(n).GetExported(&out);
    });
}
ZCCH_API int32_t WINAPI ZcChSetPointLabelFont(ZcChHandle h, int32_t series, int32_t point, ZcChFont* font) {
    return WithRecord(PointAt(h, series, point), font, [](ZcSeries& s, int32_t n, const ZcChFont& in) {
        ZcFont converted;
        // The record is converted into a local font first; when that fails the label keeps the
        // font it had.
        if (const int32_t status = converted.SetExported(in); status != ZC_OK) return status;
        return s.SetPointLabelFont(n, converted);
    });
}

ZCCH_API int32_t WINAPI ZcChGetPointLabelTextLayout(ZcChHandle h, int32_t series, int32_t point,
                                                    ZcChTextLayout* layout) {
    return ReadInto(PointAt(h, series, point), layout, [](ZcSeries& s, int32_t n, ZcChTextLayout& out) {
        s.GetPointLabelTextLayout(n).Get(&out);
    });
}
ZCCH_API int32_t WINAPI ZcChSetPointLabelTextLayout(ZcChHandle h, int32_t series, int32_t point,
                                                    ZcChTextLayout* layout) {
    return WithRecord(PointAt(h, series, point), layout,
                      [](ZcSeries& s, int32_t n, const ZcChTextLayout& in) {
                          // Set works on a copy of the point's current layout and the series then
                          // receives the result whole. Values out of range are not stored as
                          // given: a vertical of 5 can come back as 2.
                          ZcTextLayout clamped = s.GetPointLabelTextLayout(n);
                          clamped.Set(in);
                          return s.SetPointLabelTextLayout(n, clamped);
                      });
}

ZCCH_API int32_t WINAPI ZcChGetPointLabelBackdrop(ZcChHandle h, int32_t series, int32_t point,
                                                  ZcChBackdrop* backdrop) {
    return Apply(PointAt(h, series, point), [&](ZcSeries& s, int32_t n) {
        zc::api::BackdropRecord(s.GetPointLabelBackdrop(n), backdrop);
    });
}
ZCCH_API int32_t WINAPI ZcChSetPointLabelBackdrop(ZcChHandle h, int32_t series, int32_t point,
                                                  ZcChBackdrop* backdrop) {
    return WithRecord(PointAt(h, series, point), backdrop, [](ZcSeries& s, int32_t n, ZcChBackdrop& in) {
        auto* made = new (std::nothrow) ZcBackdrop;
        if (!made) return ZcError(ZC_E_NOMEMORY);
        // The record is turned into a fresh backdrop object for the point, so the one read by the
        // getter is replaced and not edited in place.
        made->SetExported(in);
        const int32_t status = s.SetPointLabelBackdrop(n, made);
        // The reference made here is dropped on success and failure alike.
        made->Release();
        return status;
    });
}

ZCCH_API int32_t WINAPI ZcChGetPointLabelOffset(ZcChHandle h, int32_t series, int32_t point, float* offset) {
    // A null offset writes nothing and still answers ZC_OK, since OffsetToRecord returns early;
    // otherwise the array must have room for two floats, x then y.
    return Apply(PointAt(h, series, point),
                 [&](ZcSeries& s, int32_t n) { zc::api::OffsetToRecord(s.GetPointLabelOffset(n), offset); });
}
ZCCH_API int32_t WINAPI ZcChSetPointLabelOffset(ZcChHandle h, int32_t series, int32_t point, float* offset) {
    return Apply(PointAt(h, series, point), [&](ZcSeries& s, int32_t n) {
        // OffsetFromRecord would turn a null into (0, 0), and the call would then move the label
        // back without being asked to, so null is refused first.
        if (!offset) return ZcError(ZC_E_RANGE);
        const ZcPoint twips = zc::api::OffsetFromRecord(offset);
        // The series has the last word on n: for point 0 it answers ZC_E_STATE, as there is no
        // series-wide offset to set.
        return s.SetPointLabelOffset(n, twips.x, twips.y);
    });
}

}  // extern "C"
