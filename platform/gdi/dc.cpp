// The DC table: creating and deleting DCs, their surfaces and Cairo contexts, coordinate mapping.
#include "platform/gdi/dc.h"

#include <algorithm>
#include <cmath>

#include "platform/core/handle_table.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/printer.h"
#include "support/boundary.h"

namespace pl::gdi {

namespace {

// The table is built on first use, so code running during the static initialisation of another
// source file can already reach it.
HandleTable<Dc>& Dcs() {
    static HandleTable<Dc> table(HandleKind::Dc);
    return table;
}

// Only the side effect matters: the initialiser registers the live DC counter before any DC
// exists, and the counter asks the table anew at each call.
const bool registered = [] {
    RegisterLiveCounter(HandleKind::Dc, [] { return Dcs().Live(); });
    return true;
}();

// Cairo keeps coordinates in 24.8 fixed point: device coordinates stay well inside that.
constexpr int64_t kCoordLimit = int64_t(1) << 22;

// 24.8 fixed point reaches just below 8388608 and the limit here is 4194304, which leaves room for
// widths and offsets added later.
int32_t Clamp(int64_t v) {
    return static_cast<int32_t>(std::clamp(v, -kCoordLimit, kCoordLimit));
}

// Each DcState kept in a DC, current or saved, has its own holds on these five objects, so every
// HoldState needs exactly one DropState.
void HoldState(const DcState& s) {
    for (HGDIOBJ h : {s.pen, s.brush, s.font, s.palette, s.bitmap}) HoldObject(h);
}
void DropState(const DcState& s) {
    for (HGDIOBJ h : {s.pen, s.brush, s.font, s.palette, s.bitmap}) DropObject(h);
}

// The objects are held only once the table has accepted the DC; on failure nothing has to be
// dropped and the Dc frees its surface itself.
HDC AddDc(std::unique_ptr<Dc> dc) {
    Dc* d = dc.get();
    const uint32_t h = Dcs().Add(std::move(dc));
    if (h == 0) return nullptr;
    d->handle = h;
    HoldState(d->state);
    return ToHandle<HDC>(h);
}

}  // namespace

// The stock objects are merely named here; AddDc takes the holds on them.
Dc::Dc() {
    state.pen = GetStockObject(BLACK_PEN);
    state.brush = GetStockObject(WHITE_BRUSH);
    state.font = GetStockObject(SYSTEM_FONT);
    state.palette = GetStockObject(DEFAULT_PALETTE);
}

// Releases only the Cairo side. The holds on the selected objects are given back by DestroyDc,
// which must run first.
Dc::~Dc() {
    if (cr) cairo_destroy(cr);
    if (surface) cairo_surface_destroy(surface);
}

Dc* GetDc(HDC dc) {
    return Dcs().Get(dc);
}

// The context is bound to the old surface, so it goes too and PrepareCairo makes a new one on
// demand. The DC takes its own reference; the caller keeps and releases its own.
void SetSurface(Dc& dc, cairo_surface_t* surface) {
    if (dc.cr) cairo_destroy(dc.cr);
    dc.cr = nullptr;
    if (dc.surface) cairo_surface_destroy(dc.surface);
    dc.surface = surface ? cairo_surface_reference(surface) : nullptr;
}

HDC CreateDcForSurface(cairo_surface_t* surface, int dpi_x, int dpi_y) {
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
    // Both accepted formats have 32 bits per pixel, which BitBlt relies on when it reads rows as
    // uint32_t.
    const cairo_format_t f = cairo_image_surface_get_format(surface);
    if (f != CAIRO_FORMAT_ARGB32 && f != CAIRO_FORMAT_RGB24) return nullptr;
    auto dc = std::make_unique<Dc>();
    dc->kind = DcKind::Surface;
    dc->dpi_x = dpi_x > 0 ? dpi_x : 96;
    dc->dpi_y = dpi_y > 0 ? dpi_y : 96;
    SetSurface(*dc, surface);
    return AddDc(std::move(dc));
}

HDC CreateDcOfKind(DcKind kind, std::unique_ptr<DcRecorder> recorder) {
    auto dc = std::make_unique<Dc>();
    dc->kind = kind;
    dc->recorder = std::move(recorder);
    // A memory DC starts on the default bitmap and counts as monochrome, which decides how BitBlt
    // converts its pixels. The other kinds get no surface here.
    if (kind == DcKind::Memory) {
        dc->state.bitmap = DefaultBitmap();
        dc->monochrome = true;
        if (GdiObject* b = GetObject(dc->state.bitmap, ObjectKind::Bitmap))
            SetSurface(*dc, b->bitmap.surface.get());
    }
    return AddDc(std::move(dc));
}

namespace {
BOOL DestroyDc(HDC handle) {
    // Once removed, the handle no longer resolves, while the local pointer keeps the Dc alive for
    // the steps below. Every saved level has holds of its own and is dropped as well.
    std::unique_ptr<Dc> dc = Dcs().Remove(handle);
    if (!dc) return FALSE;
    if (dc->print) EndPrintJob(*dc, false);
    DropState(dc->state);
    for (const DcState& s : dc->saved) DropState(s);
    return TRUE;
}
}  // namespace

BOOL ReleaseSurfaceDc(HDC handle) {
    Dc* dc = GetDc(handle);
    if (!dc || dc->kind != DcKind::Surface) return FALSE;
    return DestroyDc(handle);
}

// Answers a context the DC keeps owning, with matrix, operator, antialiasing, path and clip reset
// for device pixels; null without a surface. Other settings, such as source and font, stay as the
// last user left them.
cairo_t* PrepareCairo(Dc& dc) {
    if (!dc.surface) return nullptr;
    if (!dc.cr) {
        dc.cr = cairo_create(dc.surface);
        // cairo_create reports failure through the status of a non-null context, which still has
        // to be destroyed.
        if (cairo_status(dc.cr) != CAIRO_STATUS_SUCCESS) {
            cairo_destroy(dc.cr);
            dc.cr = nullptr;
            return nullptr;
        }
        // A new context has no clip, so the serial of the one before it must not count as applied.
        dc.cr_clip_serial = 0;
    }
    cairo_t* cr = dc.cr;
    cairo_identity_matrix(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_new_path(cr);
    // Cairo can only narrow a clip, hence the reset before a new one is set. An empty clip becomes
    // a rectangle of no area, which lets nothing through.
    if (dc.cr_clip_serial != dc.clip_serial) {
        cairo_reset_clip(cr);
        if (dc.state.clipped) {
            const RECT& c = dc.state.clip;
            cairo_rectangle(cr, c.left, c.top, std::max<LONG>(0, c.right - c.left),
                            std::max<LONG>(0, c.bottom - c.top));
            cairo_clip(cr);
        }
        dc.cr_clip_serial = dc.clip_serial;
    }
    dc.drawn = true;
    return cr;
}

namespace {
// Maps one coordinate: (v - window origin) * viewport extent / window extent + viewport origin.
int32_t MapAxis(int32_t v, int32_t win_org, int32_t win_ext, int32_t vp_org, int32_t vp_ext) {
    // Equal extents need only a shift, done exactly in integers; this also takes the case of both
    // being 0 before the division.
    if (win_ext == vp_ext) return Clamp(int64_t(v) - win_org + vp_org);
    if (win_ext == 0) return Clamp(vp_org);
    const double d = (double(v) - win_org) * vp_ext / win_ext;
    // The product can exceed 64 bits, so it is bounded before rounding. With origins 0, window
    // extent 1 and viewport extent 2, 5 maps to 10.
    return Clamp(std::llround(std::clamp(d, -1e12, 1e12)) + vp_org);
}
}  // namespace

POINT ToDevice(const Dc& dc, int32_t x, int32_t y) {
    const DcState& s = dc.state;
    if (s.map_mode == MM_TEXT)
        return POINT{Clamp(int64_t(x) - s.window_org.x + s.viewport_org.x),
                     Clamp(int64_t(y) - s.window_org.y + s.viewport_org.y)};
    return POINT{MapAxis(x, s.window_org.x, s.window_ext.cx, s.viewport_org.x, s.viewport_ext.cx),
                 MapAxis(y, s.window_org.y, s.window_ext.cy, s.viewport_org.y, s.viewport_ext.cy)};
}

RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Disjoint inputs give an empty rectangle, not an inverted one: 0..10 and 20..30 meet as
    // 20..20.
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

RECT DeviceRect(const Dc& dc, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    return SpannedRect(ToDevice(dc, left, top), ToDevice(dc, right, bottom));
}

// The inverse of ToDevice, with window and viewport swapped; rounding and clamping can keep a
// round trip from being exact.
POINT ToLogical(const Dc& dc, int32_t x, int32_t y) {
    const DcState& s = dc.state;
    return POINT{MapAxis(x, s.viewport_org.x, s.viewport_ext.cx, s.window_org.x, s.window_ext.cx),
                 MapAxis(y, s.viewport_org.y, s.viewport_ext.cy, s.window_org.y, s.window_ext.cy)};
}

// Scales by the horizontal extents alone and drops the sign, so a flipped axis still gives a
// positive length. The early return passes the length on unchanged.
int32_t ToDeviceLength(const Dc& dc, int32_t length) {
    const DcState& s = dc.state;
    if (s.map_mode == MM_TEXT || s.window_ext.cx == 0) return length;
    return Clamp(std::llround(std::fabs(double(length) * s.viewport_ext.cx / s.window_ext.cx)));
}

SIZE SurfaceSize(const Dc& dc) {
    if (!dc.surface) return SIZE{0, 0};
    return SIZE{cairo_image_surface_get_width(dc.surface), cairo_image_surface_get_height(dc.surface)};
}

void SetClip(Dc& dc, bool clipped, const RECT& clip) {
    dc.state.clipped = clipped;
    dc.state.clip = clip;
    // The new serial makes the next PrepareCairo apply the clip; changing state.clip without it
    // would leave the context on the old one.
    ++dc.clip_serial;
}

void ReplaceState(Dc& dc, const DcState& next) {
    // Holding before dropping keeps an object alive that both states share.
    HoldState(next);
    DropState(dc.state);
    dc.state = next;
    ++dc.clip_serial;
}

void PushState(Dc& dc) {
    // The copy goes in before its objects are held, so that a push that fails holds nothing.
    dc.saved.push_back(dc.state);
    HoldState(dc.saved.back());
}

// Answers false when the state to restore does not exist.
bool PopStates(Dc& dc, int saved) {
    const int depth = static_cast<int>(dc.saved.size());
    // Positive values count from the oldest level, negative ones from the newest: with 3 saved, 1
    // gives index 0, -1 gives index 2, and 4 or -4 fails.
    const int index = saved < 0 ? depth + saved : saved - 1;  // index of the state to restore
    if (saved == 0 || index < 0 || index >= depth) return false;
    ReplaceState(dc, dc.saved[std::size_t(index)]);
    // The restored level and all newer ones leave the stack. ReplaceState has already taken holds
    // for the current state, so these can go.
    for (std::size_t i = std::size_t(index); i < dc.saved.size(); ++i) DropState(dc.saved[i]);
    dc.saved.resize(std::size_t(index));
    return true;
}

}  // namespace pl::gdi

extern "C" {

HDC WINAPI CreateCompatibleDC(HDC dc) {
    return ZcGuard<HDC>(nullptr, [&]() -> HDC {
        const pl::gdi::Dc* reference = pl::gdi::GetDc(dc);
        // A null handle is accepted and leaves the default resolution; a handle that is not a DC
        // fails.
        if (dc && !reference) return nullptr;
        HDC memory = pl::gdi::CreateDcOfKind(pl::gdi::DcKind::Memory, nullptr);
        // A memory DC takes the resolution of the device it is compatible with.
        pl::gdi::Dc* m = pl::gdi::GetDc(memory);
        if (m && reference) {
            m->dpi_x = reference->dpi_x;
            m->dpi_y = reference->dpi_y;
        }
        return memory;
    });
}

BOOL WINAPI DeleteDC(HDC dc) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        pl::gdi::Dc* d = pl::gdi::GetDc(dc);
        // A DC on someone else's surface goes back through its owner.
        if (!d || d->kind == pl::gdi::DcKind::Surface) return FALSE;
        return pl::gdi::DestroyDc(dc);
    });
}

DWORD WINAPI GetObjectType(HGDIOBJ object) {
    return ZcGuard<DWORD>(0, [&]() -> DWORD {
        // DCs live in a table of their own, so it is asked before the GDI objects.
        if (const pl::gdi::Dc* d = pl::gdi::Dcs().Get(object)) {
            switch (d->kind) {
                case pl::gdi::DcKind::Memory:
                    return OBJ_MEMDC;
                case pl::gdi::DcKind::Metafile:
                    return OBJ_METADC;
                default:
                    return OBJ_DC;
            }
        }
        const pl::gdi::GdiObject* o = pl::gdi::GetObject(object);
        if (!o) return 0;
        switch (o->kind) {
            case pl::gdi::ObjectKind::Pen:
                return OBJ_PEN;
            case pl::gdi::ObjectKind::Brush:
                return OBJ_BRUSH;
            case pl::gdi::ObjectKind::Font:
                return OBJ_FONT;
            case pl::gdi::ObjectKind::Bitmap:
                return OBJ_BITMAP;
            case pl::gdi::ObjectKind::Palette:
                return OBJ_PAL;
            case pl::gdi::ObjectKind::Region:
                return OBJ_REGION;
        }
        return 0;
    });
}

}  // extern "C"

namespace pl::gdi::testing {
// The DC has no surface; calls such as PatBlt go to the recorder, which the DC owns. DeleteDC ends
// it.
HDC CreateRecordingDc(std::unique_ptr<DcRecorder> recorder) {
    return CreateDcOfKind(DcKind::Metafile, std::move(recorder));
}
}  // namespace pl::gdi::testing
