// The colour and picture helpers of the host and the formatting dialogs: colour records and COLORREF
// values, the shared fill-pattern bitmaps, the registered picture list, and two tests of point overrides.
#include <cstdint>
#include <cstring>
#include <new>

#include "api/instances/handle_table.h"
#include "framework/objects/string.h"
#include "graphics/attributes/color.h"
#include "graphics/drivers/gdi_resources.h"
#include "graphics/pictures/pict.h"
#include "graphics/pictures/picture.h"
#include "graphics/pictures/picture_services.h"
#include "model/series/series.h"
#include "model/series/series_point.h"
#include "platform/mfc/wnd.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zcchart.h"
#include "zcwin/gdi.h"

namespace {

// Valid patterns run from 0 to 17; ZkChGetPatternBitmap gives a null bitmap for a number outside
// that range.
constexpr int32_t kPatternCount = 18;

// The record goes through ZcColor and ZcMapColor rather than being packed by hand, so both
// COLORREF exports give the same value for the same record.
COLORREF ColorRefOf(const ZcChColor& record) {
    ZcColor color;
    color.SetExported(record);
    return ZcMapColor(nullptr, color);
}

// A new holder of the picture under the name, in the picture list; the record gets its kind.
int32_t Register(ZcPict* pict, ZcString* name, int32_t embedded, ZcChPicture& record) {
    // The callers keep their own references to pict and name and drop them whatever comes back, so
    // neither is released here.
    auto* holder = new (std::nothrow) ZcPicture;
    if (!holder) return ZcError(ZC_E_NOMEMORY);
    holder->SetPict(name, embedded, pict);
    const int32_t status = ZcPicture::AddToList(holder);
    // The kind is read while this function still holds its reference, because the Release below
    // may end a holder that the list refused.
    if (status == ZC_OK) record.kind = holder->GetKind();
    holder->Release();
    return status;
}

// Whether point (1-based) of the series has a record whose part `has` finds.
template <class Has>
int32_t TestPoint(ZcChHandle h, int32_t series, int32_t point, int32_t* flag, Has has) {
    ZcChartDLL* instance = nullptr;
    ZcChart* chart = nullptr;
    ZcSeries* found = nullptr;
    // A failed lookup returns before flag is touched, so the host's word keeps its old value.
    if (const int32_t status = ZcChLookupSeries(h, series, &instance, &chart, &found); status != ZC_OK)
        return status;
    // Hosts count points from 1 and GetPoint from 0: point 2 reads index 1. Point 0 or a negative
    // one finds no record and reports 0 with ZC_OK, not an error.
    const ZcSeriesPoint* record = point >= 1 ? found->GetPoint(point - 1) : nullptr;
    // flag may be null; the status then tells just whether the series was found.
    if (flag) *flag = record && has(*record) ? 1 : 0;
    return ZC_OK;
}

}  // namespace

extern "C" {

ZCCH_API int32_t WINAPI ZkChGetColorRef(ZcChColor* color, COLORREF* out) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!color || !out) return ZcError(ZC_E_RANGE);
        *out = ColorRefOf(*color);
        return ZC_OK;
    });
}

ZCCH_API COLORREF WINAPI ZkChGetInitColorRef(ZcChColor* color) {
    // Null gives 0, which is also the value of black, as there is no status here to tell the two
    // apart.
    return ZcGuard<COLORREF>(0, [&]() -> COLORREF { return color ? ColorRefOf(*color) : 0; });
}

ZCCH_API int32_t WINAPI ZkChGetZccColor(COLORREF value, ZcChColor* out) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!out) return ZcError(ZC_E_RANGE);
        // A COLORREF keeps red in its low byte, so 0x0000FF comes out as red 255, green 0, blue 0.
        ZcColor::FromColorRef(value).GetExported(out);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZkChGetPatternBitmap(int32_t pattern, HBITMAP* out) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!out) return ZcError(ZC_E_RANGE);
        *out = nullptr;
        // A number out of range is a success with a null bitmap, so callers must look at the
        // handle and not just at the status.
        if (pattern < 0 || pattern >= kPatternCount) return ZC_OK;
        if (!ZcGetPatternBitmap(pattern)) ZcMakePatternBitmaps();
        *out = ZcGetPatternBitmap(pattern);
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZkChImportPictureFromFile(ZcChPicture* record) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!record) return ZcError(ZC_E_RANGE);
        // The name is read within its field before it serves as a key and a path.
        char name[ZC_CH_PICTURE_NAME_SIZE + 1];
        // The buffer is one byte longer than the field size, so a name that fills the field
        // without a terminator still ends in one here.
        ZcPictureRecordName(*record, name);
        // A name already listed is a success with nothing read, and the record's kind stays as the
        // host passed it.
        if (ZcPicture::FindEntry(name, nullptr)) return ZC_OK;
        ZcPict* pict = nullptr;
        // From here a step runs only while status is ZC_OK, so the references are dropped in one
        // place below, whichever step failed.
        int32_t status = ZcImportPictureFromFile(name, pict);
        auto* key = status == ZC_OK ? new (std::nothrow) ZcString : nullptr;
        if (status == ZC_OK && (!key || key->Assign(name) != ZC_OK)) status = ZcError(ZC_E_NOMEMORY);
        // Read from the file it names: the picture is linked, not embedded.
        if (status == ZC_OK) status = Register(pict, key, 0, *record);
        if (key) key->Release();
        if (pict) pict->Release();
        if (status != ZC_OK) record->kind = 0;
        return status;
    });
}

ZCCH_API int32_t WINAPI ZkChPastePictureFromClipboard(HWND window, ZcChPicture* record) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!record) return ZcError(ZC_E_RANGE);
        ZcPict* pict = nullptr;
        int32_t status = ZcPastePictureFromClipboard(CWnd::FromHandle(window), pict);
        // A pasted picture has no file name to serve as its key, so one is made for it and handed
        // back in the record.
        ZcString* key = status == ZC_OK ? ZcPicture::MakeEmbeddedName() : nullptr;
        if (status == ZC_OK && !key) status = ZcError(ZC_E_NOMEMORY);
        if (status == ZC_OK) status = Register(pict, key, kZcTrue, *record);
        if (status == ZC_OK) {
            // At most the field size less one is copied, which leaves room for the terminator: a
            // 64-byte field takes 63 characters.
            const int32_t n =
                key->GetLength() < ZC_CH_PICTURE_NAME_SIZE ? key->GetLength() : ZC_CH_PICTURE_NAME_SIZE - 1;
            std::memcpy(record->name, key->CStr(), static_cast<size_t>(n));
            record->name[n] = '\0';
            record->embedded = kZcTrue;
        } else {
            // After a failure the record names no picture; embedded keeps the host's value.
            record->name[0] = '\0';
            record->kind = 0;
        }
        if (key) key->Release();
        if (pict) pict->Release();
        return status;
    });
}

ZCCH_API int32_t WINAPI ZkChDrawPicture(HDC dc, ZcChPicture* record, RECT* rect) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!record || !rect) return ZcError(ZC_E_RANGE);
        // The search gets a copy, so whatever it writes into its argument stays out of the host's
        // record.
        ZcChPicture look = *record;
        ZcPicture* found = ZcPicture::FindByName(look);
        // The name is tested before the DC, so an unknown picture gives ZC_E_NOTFOUND even with a
        // null DC.
        if (!found) return ZcError(ZC_E_NOTFOUND);
        if (!dc) return ZcError(ZC_E_DEVICE);
        const ZcPoint resolution{GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
        if (resolution.x <= 0 || resolution.y <= 0) return ZcError(ZC_E_DEVICE);
        const ZcRect target{{rect->left, rect->top}, {rect->right, rect->bottom}};
        return ZcDrawPicture(dc, resolution, found->GetPict(), record->option, target);
    });
}

// Importing a listed name again adds nothing to the list, so one release undoes two imports of the
// same file.
ZCCH_API int32_t WINAPI ZkChReleasePicture(ZcChPicture* record) {
    return ZcChGuardStatus([&]() -> int32_t {
        if (!record) return ZcError(ZC_E_RANGE);
        return ZcPicture::ReleaseByName(*record);
    });
}

// Independent of the label test: a point with just a fill of its own gives 1 here and 0 from
// ZkChIsCustomPointLabel.
ZCCH_API int32_t WINAPI ZkChIsCustomPoint(ZcChHandle h, int32_t series, int32_t point, int32_t* flag) {
    return ZcChGuardStatus([&]() -> int32_t {
        return TestPoint(h, series, point, flag,
                         [](const ZcSeriesPoint& p) { return p.GetElement() != nullptr; });
    });
}

ZCCH_API int32_t WINAPI ZkChIsCustomPointLabel(ZcChHandle h, int32_t series, int32_t point, int32_t* flag) {
    return ZcChGuardStatus([&]() -> int32_t {
        return TestPoint(h, series, point, flag,
                         [](const ZcSeriesPoint& p) { return p.GetLabel() != nullptr; });
    });
}

}  // extern "C"
