// Host records converted by SetExported: the first byte picks the record, the rest fills it (texts not
// always terminated, any numbers and floats). A set answers and never reads past the record; what it
// made exports a record that sets the same thing again (a second trip exports the same bytes); fills,
// backdrops and markers made from a record draw on a recorder.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "framework/objects/string.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/color.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/decorations/fill.h"
#include "graphics/decorations/frame.h"
#include "graphics/decorations/gradient.h"
#include "graphics/decorations/point_attributes.h"
#include "graphics/decorations/shadow.h"
#include "graphics/drivers/testing/fill_recorder.h"
#include "graphics/pictures/pict_wmf.h"
#include "graphics/pictures/picture.h"
#include "graphics/text/text_layout.h"
#include "zcchart/zc_records_marker.h"
#include "zcwin/gdi.h"

namespace {

// Drawing calls are answered at once: only that each ends and stays in bounds matters here.
class QuietRecorder : public zc_test::FillRecorder {
  public:
    int32_t DrawRectangle(const ZcRectF&, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t DrawEllipse(const ZcEllipseF&, const ZcBrush&, const ZcPen&) override { return 1; }
    int32_t DrawPicture(ZcPict*, int32_t, const ZcRect&) override { return 1; }
};

// One picture in the list under a name the seeds use, so a record can find it.
void AddNamedPicture() {
    static bool done = false;
    if (done) return;
    done = true;
    HDC mdc = CreateMetaFileA(nullptr);
    Rectangle(mdc, 0, 0, 10, 10);
    auto* pict = new ZcPictWMF(CloseMetaFile(mdc), ZcRect{{0, 0}, {100, 100}});
    auto* name = new ZcString();
    ZcWaive(name->Assign("logo"), "a damaged input may be refused");
    ZcPicture holder;
    holder.SetPict(name, 0, pict);
    ZcChPicture record{};
    ZcWaive(holder.GetExported(&record), "a damaged input may be refused");  // enters it in the list
    name->Release();
    pict->Release();
}

template <class Record>
Record Fill(const uint8_t* data, size_t size) {
    Record r;
    std::memset(&r, 0, sizeof r);
    if (size) std::memcpy(&r, data, std::min(size, sizeof r));
    return r;
}

// Set, export, set the export on a new object, export again: both exports agree. A record whose export
// is cut to its field (a face name too long for it) may take one more trip to settle.
template <class Record, class Object, class Set, class Get>
void RoundTrip(const Record& in, Set set, Get get, Object* keep = nullptr, int settle = 0) {
    Record copy = in;
    Record previous;
    for (int trip = 0; trip < 2 + settle; ++trip) {
        Object made{};
        set(made, copy);
        Record out;
        std::memset(&out, 0, sizeof out);
        get(made, out);
        if (trip == 1 + settle && std::memcmp(&out, &previous, sizeof out) != 0) std::abort();
        previous = out;
        copy = out;
    }
    if (keep) {
        copy = in;
        set(*keep, copy);
    }
}

// The records whose objects answer SetExported and GetExported.
// Some objects answer a status, some nothing; a damaged record may be refused either way.
template <class Record, class Object>
void Exported(const uint8_t* data, size_t size, Object* keep = nullptr, int settle = 0) {
    RoundTrip<Record, Object>(
        Fill<Record>(data, size), [](Object& o, Record& r) { static_cast<void>(o.SetExported(r)); },
        [](Object& o, Record& r) { static_cast<void>(o.GetExported(&r)); }, keep, settle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    AddNamedPicture();
    if (size < 1) return 0;
    const uint8_t kind = data[0];
    ++data;
    --size;
    QuietRecorder driver;
    const ZcRect box{{0, 0}, {2000, 1500}};
    switch (kind % 13) {
        case 0:
            Exported<ZcChColor, ZcColor>(data, size);
            break;
        case 1:
            Exported<ZcChBrush, ZcBrush>(data, size);
            break;
        case 2:
            Exported<ZcChPen, ZcPen>(data, size);
            break;
        case 3:
            Exported<ZcChFont, ZcFont>(data, size, nullptr, 1);
            break;
        case 4:
            Exported<ZcChShadow, ZcShadow>(data, size);
            break;
        case 5:
            Exported<ZcChFrame, ZcFrame>(data, size);
            break;
        case 6:
            Exported<ZcChGradient, ZcGradient>(data, size);
            break;
        case 7: {
            ZcFill fill;
            Exported<ZcChFill, ZcFill>(data, size, &fill);
            ZcWaive(fill.Draw(driver, box), "a damaged input may be refused");
            break;
        }
        case 8: {
            ZcBackdrop backdrop;
            Exported<ZcChBackdrop, ZcBackdrop>(data, size, &backdrop);
            ZcWaive(backdrop.Draw(driver, box), "a damaged input may be refused");
            break;
        }
        case 9: {
            ZcPointAttributes marker;
            Exported<ZcChMarker, ZcPointAttributes>(data, size, &marker);
            ZcWaive(marker.DrawMarker(&driver, ZcPointF{500, 500}, -1), "a damaged input may be refused");
            break;
        }
        case 10: {
            ZcPointAttributes marker;
            RoundTrip<ZcChMarkerEx, ZcPointAttributes>(
                Fill<ZcChMarkerEx>(data, size),
                [](ZcPointAttributes& o, ZcChMarkerEx& r) {
                    ZcWaive(o.SetExportedEx(r), "a damaged input may be refused");
                },
                [](ZcPointAttributes& o, ZcChMarkerEx& r) { o.GetExportedEx(&r); }, &marker);
            ZcWaive(marker.DrawMarker(&driver, ZcPointF{500, 500}, -1), "a damaged input may be refused");
            break;
        }
        case 11:
            Exported<ZcChPicture, ZcPicture>(data, size);
            break;
        default:
            RoundTrip<ZcChTextLayout, ZcTextLayout>(
                Fill<ZcChTextLayout>(data, size), [](ZcTextLayout& o, ZcChTextLayout& r) { o.Set(r); },
                [](ZcTextLayout& o, ZcChTextLayout& r) { o.Get(&r); });
            break;
    }
    return 0;
}
