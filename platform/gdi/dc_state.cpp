// DC state: selected objects, SaveDC/RestoreDC, colours and modes, mapping modes, clipping.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/recording.h"
#include "support/boundary.h"
#include "support/map_mode.h"

namespace pl::gdi {
namespace {

// Points a memory DC's surface at the bitmap its state holds.
void SyncBitmapSurface(Dc& dc) {
    // Other kinds keep the surface they already have; a memory DC alone takes its surface from the
    // selected bitmap.
    if (dc.kind != DcKind::Memory) return;
    GdiObject* b = GetObject(dc.state.bitmap, ObjectKind::Bitmap);
    if (!b) return;
    // SelectBitmap compares this handle to tell whether a bitmap that is already selected belongs
    // to this DC or to another one.
    b->bitmap.owner_dc = dc.handle;
    // SetSurface drops the Cairo context, so it is skipped when the surface is unchanged. The
    // monochrome flag below is refreshed either way.
    if (dc.surface != b->bitmap.surface.get()) SetSurface(dc, b->bitmap.surface.get());
    dc.monochrome = b->bitmap.bits_pixel == 1;
}

// Puts a handle into a state slot and answers the one it replaces. The new object is held before
// the old one is dropped, so reselecting the object already in the slot does not take its count
// down in between. Handle slots must change through here and not through Exchange, which moves no
// counts.
HGDIOBJ Swap(HGDIOBJ& slot, HGDIOBJ next) {
    HGDIOBJ previous = slot;
    HoldObject(next);
    slot = next;
    DropObject(previous);
    return previous;
}

// Answers null, with nothing changed, when the DC is not a memory DC or when another DC has the
// bitmap. Selecting a bitmap again into the DC that owns it passes, because owner_dc then equals
// this DC's handle. Stock bitmaps skip the ownership test.
HGDIOBJ SelectBitmap(Dc& dc, HGDIOBJ handle, GdiObject& bitmap) {
    if (dc.kind != DcKind::Memory) return nullptr;
    // A bitmap is drawn on through one DC at a time.
    if (!bitmap.stock && bitmap.selections > 0 && bitmap.bitmap.owner_dc != dc.handle) return nullptr;
    HGDIOBJ previous = Swap(dc.state.bitmap, handle);
    // Must follow the swap, since it reads the bitmap from the state. Without it the DC would go
    // on drawing on the previous bitmap's surface.
    SyncBitmapSurface(dc);
    return previous;
}

// The clip is a single rectangle, so the answer is either simple or empty. With exclusive right
// and bottom edges, {5, 5, 5, 9} has no width and counts as NULLREGION.
int RegionType(const RECT& r) {
    return (r.right > r.left && r.bottom > r.top) ? SIMPLEREGION : NULLREGION;
}

// Isotropic mode keeps one scale on both axes: the larger viewport extent shrinks to the smaller scale.
void AdjustIsotropic(DcState& s) {
    // Both window extents are divisors below, so a zero one ends the adjustment here.
    if (s.map_mode != MM_ISOTROPIC || s.window_ext.cx == 0 || s.window_ext.cy == 0) return;
    // Magnitudes are taken in 64 bits: the most negative 32-bit extent has a valid absolute value
    // there, and the cross products below have room.
    const int64_t wx = std::llabs(s.window_ext.cx), wy = std::llabs(s.window_ext.cy);
    const int64_t vx = std::llabs(s.viewport_ext.cx), vy = std::llabs(s.viewport_ext.cy);
    // Compares vx/wx with vy/wy by cross-multiplying, which avoids fractions. With window 100 x
    // 100 and viewport 200 x -50, 20000 > 5000, so nx = 50 * 100 / 100 = 50 and the viewport
    // becomes 50 x -50. The sign is put back, so a flipped axis stays flipped.
    if (vx * wy > vy * wx) {
        const int64_t nx = vy * wx / wy;
        s.viewport_ext.cx = static_cast<LONG>(s.viewport_ext.cx < 0 ? -nx : nx);
    } else if (vx * wy < vy * wx) {
        const int64_t ny = vx * wy / wx;
        s.viewport_ext.cy = static_cast<LONG>(s.viewport_ext.cy < 0 ? -ny : ny);
    }
}

// Stores a plain value, converted to the field's type, and answers the one before it, which is
// what the Set calls return.
template <class T, class V>
T Exchange(T& field, V value) {
    T previous = field;
    field = static_cast<T>(value);
    return previous;
}

// SetWindowExtEx and SetViewportExtEx: only the scalable modes have extents to set, and never zero ones.
BOOL SetExtent(HDC dc, SIZE DcState::*extent, Op op, int x, int y, LPSIZE old) {
    // The extent argument picks the window or the viewport extent, so both calls share one set of
    // rules. The old value is written before the tests below, so the caller gets it even when the
    // new extents are ignored or refused.
    Dc* d = GetDc(dc);
    if (!d) return FALSE;
    if (old) *old = d->state.*extent;
    if (d->recorder) return static_cast<BOOL>(Record(*d, op, x, y));
    DcState& s = d->state;
    // The mode is tested before the zero check: in MM_TEXT or a fixed metric mode even a zero
    // extent answers TRUE and changes nothing.
    if (s.map_mode != MM_ISOTROPIC && s.map_mode != MM_ANISOTROPIC) return TRUE;
    if (x == 0 || y == 0) return FALSE;
    s.*extent = SIZE{x, y};
    // Runs whichever extent was set, because a new window extent changes the scales too. The
    // correction itself goes into the viewport extent.
    AdjustIsotropic(s);
    return TRUE;
}

}  // namespace

// Common body of the calls that replace one point of the state: brush, window and viewport origin
// here, and the current position for MoveToEx in draw.cpp, which is why it sits outside the
// unnamed namespace. The old point is read from the DC's own state before the recorder is asked.
BOOL SetStatePoint(HDC dc, POINT DcState::*point, Op op, int x, int y, LPPOINT old) {
    Dc* d = GetDc(dc);
    if (!d) return FALSE;
    if (old) *old = d->state.*point;
    if (d->recorder) return static_cast<BOOL>(Record(*d, op, x, y));
    d->state.*point = POINT{x, y};
    return TRUE;
}

}  // namespace pl::gdi

using pl::gdi::Dc;
using pl::gdi::GdiObject;
using pl::gdi::ObjectKind;
using pl::gdi::Op;

extern "C" {

int WINAPI SaveDC(HDC dc) {
    return ZcGuard<int>(0, [&]() -> int {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return 0;
        if (d->recorder) return static_cast<int>(pl::gdi::Record(*d, Op::SaveDC));
        pl::gdi::PushState(*d);
        // The depth after the push is the level number: the first save answers 1, and
        // RestoreDC(dc, 1) goes back to that state. Zero is left free to mean failure.
        return static_cast<int>(d->saved.size());
    });
}

BOOL WINAPI RestoreDC(HDC dc, int saved) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return FALSE;
        if (d->recorder) return static_cast<BOOL>(pl::gdi::Record(*d, Op::RestoreDC, saved));
        if (!pl::gdi::PopStates(*d, saved)) return FALSE;
        // The restored state may hold another bitmap. If A was selected at SaveDC and B
        // afterwards, the state names A again here, and the surface, owner and monochrome flag
        // have to follow it.
        pl::gdi::SyncBitmapSurface(*d);
        return TRUE;
    });
}

HGDIOBJ WINAPI SelectObject(HDC dc, HGDIOBJ object) {
    return ZcGuard<HGDIOBJ>(nullptr, [&]() -> HGDIOBJ {
        Dc* d = pl::gdi::GetDc(dc);
        GdiObject* o = pl::gdi::GetObject(object);
        // Both handles must resolve before the recorder is asked, so a stale object is not
        // recorded.
        if (!d || !o) return nullptr;
        if (d->recorder) {
            pl::gdi::RecordedCall call{Op::SelectObject, {}};
            call.object = object;
            // The recorder answers a handle as its integer value; it is widened to pointer size
            // before it becomes a handle again.
            return reinterpret_cast<HGDIOBJ>(static_cast<intptr_t>(pl::gdi::RecordCall(*d, call)));
        }
        switch (o->kind) {
            case ObjectKind::Pen:
                return pl::gdi::Swap(d->state.pen, object);
            case ObjectKind::Brush:
                return pl::gdi::Swap(d->state.brush, object);
            case ObjectKind::Font:
                return pl::gdi::Swap(d->state.font, object);
            case ObjectKind::Bitmap:
                return pl::gdi::SelectBitmap(*d, object, *o);
            // The state has no slot for a region, so no previous handle can be answered and no
            // selection count moves here.
            case ObjectKind::Region:
                // Selecting a region sets the clip and answers the region type.
                return reinterpret_cast<HGDIOBJ>(
                    static_cast<intptr_t>(SelectClipRgn(dc, static_cast<HRGN>(object))));
            case ObjectKind::Palette:
                return nullptr;  // palettes go through SelectPalette
        }
        return nullptr;
    });
}

// Reads the slots of the DC's own state without asking the recorder, so a metafile DC answers from
// that state too. The bitmap slot is null for DCs that are not memory DCs.
HGDIOBJ WINAPI GetCurrentObject(HDC dc, UINT type) {
    return ZcGuard<HGDIOBJ>(nullptr, [&]() -> HGDIOBJ {
        const Dc* d = pl::gdi::GetDc(dc);
        if (!d) return nullptr;
        switch (type) {
            case OBJ_PEN:
                return d->state.pen;
            case OBJ_BRUSH:
                return d->state.brush;
            case OBJ_FONT:
                return d->state.font;
            case OBJ_PAL:
                return d->state.palette;
            case OBJ_BITMAP:
                return d->state.bitmap;
            default:
                return nullptr;
        }
    });
}

HPALETTE WINAPI SelectPalette(HDC dc, HPALETTE palette, BOOL force_background) {
    return ZcGuard<HPALETTE>(nullptr, [&]() -> HPALETTE {
        Dc* d = pl::gdi::GetDc(dc);
        // The lookup names the kind, so a pen or brush handle passed as a palette is refused.
        // Palettes enter the state here, as SelectObject answers null for them.
        if (!d || !pl::gdi::GetObject(palette, ObjectKind::Palette)) return nullptr;
        if (d->recorder) {
            pl::gdi::RecordedCall call{Op::SelectPalette, {}};
            call.object = palette;
            return reinterpret_cast<HPALETTE>(static_cast<intptr_t>(pl::gdi::RecordCall(*d, call)));
        }
        return static_cast<HPALETTE>(pl::gdi::Swap(d->state.palette, palette));
    });
}

UINT WINAPI RealizePalette(HDC dc) {
    return ZcGuard<UINT>(GDI_ERROR, [&]() -> UINT {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return GDI_ERROR;
        if (d->recorder) return static_cast<UINT>(pl::gdi::Record(*d, Op::RealizePalette));
        return 0;  // true-colour surfaces: no system palette entries change
    });
}

int WINAPI SelectClipRgn(HDC dc, HRGN region) {
    return ZcGuard<int>(ERROR, [&]() -> int {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return ERROR;
        const GdiObject* r = pl::gdi::GetObject(region, ObjectKind::Region);
        // A null region is a valid request to remove the clip, while a handle that is not a region
        // is an error. Testing both values keeps a bad handle from clearing the clip.
        if (region && !r) return ERROR;
        if (d->recorder) {
            pl::gdi::RecordedCall call{Op::SelectClipRgn, {}};
            call.object = region;
            return static_cast<int>(pl::gdi::RecordCall(*d, call));
        }
        // Past the check above, this means that the region was null: the whole surface becomes
        // drawable again.
        if (!r) {
            pl::gdi::SetClip(*d, false, RECT{});
            return SIMPLEREGION;
        }
        // The region's rectangle goes in as device units, without the mapping that
        // IntersectClipRect applies to its arguments.
        pl::gdi::SetClip(*d, true, r->region.rect);
        return pl::gdi::RegionType(r->region.rect);
    });
}

COLORREF WINAPI SetBkColor(HDC dc, COLORREF color) {
    return ZcGuard<COLORREF>(CLR_INVALID, [&]() -> COLORREF {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return CLR_INVALID;
        if (d->recorder) return static_cast<COLORREF>(pl::gdi::Record(*d, Op::SetBkColor, color));
        // The state keeps the low 24 bits, so 0x02FF8040 is stored as 0xFF8040, while a recorder
        // gets the value as passed. A stored colour can therefore not be mistaken for CLR_INVALID.
        return pl::gdi::Exchange(d->state.bk_color, color & 0xFFFFFF);
    });
}

COLORREF WINAPI GetBkColor(HDC dc) {
    return ZcGuard<COLORREF>(CLR_INVALID, [&]() -> COLORREF {
        const Dc* d = pl::gdi::GetDc(dc);
        return d ? d->state.bk_color : CLR_INVALID;
    });
}

COLORREF WINAPI SetTextColor(HDC dc, COLORREF color) {
    return ZcGuard<COLORREF>(CLR_INVALID, [&]() -> COLORREF {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return CLR_INVALID;
        if (d->recorder) return static_cast<COLORREF>(pl::gdi::Record(*d, Op::SetTextColor, color));
        return pl::gdi::Exchange(d->state.text_color, color & 0xFFFFFF);
    });
}

COLORREF WINAPI GetTextColor(HDC dc) {
    return ZcGuard<COLORREF>(CLR_INVALID, [&]() -> COLORREF {
        const Dc* d = pl::gdi::GetDc(dc);
        return d ? d->state.text_color : CLR_INVALID;
    });
}

int WINAPI SetBkMode(HDC dc, int mode) {
    return ZcGuard<int>(0, [&]() -> int {
        Dc* d = pl::gdi::GetDc(dc);
        // Checked before the recorder branch, so an unknown mode is not recorded. Neither valid
        // mode is 0, which leaves 0 free as the failure answer.
        if (!d || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
        if (d->recorder) return static_cast<int>(pl::gdi::Record(*d, Op::SetBkMode, mode));
        return pl::gdi::Exchange(d->state.bk_mode, mode);
    });
}

int WINAPI GetBkMode(HDC dc) {
    return ZcGuard<int>(0, [&]() -> int {
        const Dc* d = pl::gdi::GetDc(dc);
        return d ? d->state.bk_mode : 0;
    });
}

int WINAPI SetROP2(HDC dc, int rop2) {
    return ZcGuard<int>(0, [&]() -> int {
        Dc* d = pl::gdi::GetDc(dc);
        // The raster operations are consecutive numbers from R2_BLACK to R2_WHITE, so a range test
        // covers them.
        if (!d || rop2 < R2_BLACK || rop2 > R2_WHITE) return 0;
        if (d->recorder) return static_cast<int>(pl::gdi::Record(*d, Op::SetROP2, rop2));
        return pl::gdi::Exchange(d->state.rop2, rop2);
    });
}

int WINAPI GetROP2(HDC dc) {
    return ZcGuard<int>(0, [&]() -> int {
        const Dc* d = pl::gdi::GetDc(dc);
        return d ? d->state.rop2 : 0;
    });
}

int WINAPI SetPolyFillMode(HDC dc, int mode) {
    return ZcGuard<int>(0, [&]() -> int {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d || (mode != ALTERNATE && mode != WINDING)) return 0;
        if (d->recorder) return static_cast<int>(pl::gdi::Record(*d, Op::SetPolyFillMode, mode));
        return pl::gdi::Exchange(d->state.fill_mode, mode);
    });
}

int WINAPI GetPolyFillMode(HDC dc) {
    return ZcGuard<int>(0, [&]() -> int {
        const Dc* d = pl::gdi::GetDc(dc);
        return d ? d->state.fill_mode : 0;
    });
}

BOOL WINAPI SetMiterLimit(HDC dc, FLOAT limit, FLOAT* old) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Dc* d = pl::gdi::GetDc(dc);
        // Written as a negated comparison so that NaN is refused as well: limit < 1.0f would let
        // it through. Op has no entry for this call, so a recording DC answers FALSE. Here old is
        // written on success alone.
        if (!d || d->recorder || !(limit >= 1.0f)) return FALSE;
        const FLOAT was = pl::gdi::Exchange(d->state.miter_limit, limit);
        if (old) *old = was;
        return TRUE;
    });
}

UINT WINAPI SetTextAlign(HDC dc, UINT align) {
    // Zero is a valid alignment (left, top, no position update), so failure is reported as
    // GDI_ERROR.
    return ZcGuard<UINT>(GDI_ERROR, [&]() -> UINT {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return GDI_ERROR;
        if (d->recorder) return static_cast<UINT>(pl::gdi::Record(*d, Op::SetTextAlign, align));
        return pl::gdi::Exchange(d->state.text_align, align);
    });
}

UINT WINAPI GetTextAlign(HDC dc) {
    return ZcGuard<UINT>(GDI_ERROR, [&]() -> UINT {
        const Dc* d = pl::gdi::GetDc(dc);
        return d ? d->state.text_align : GDI_ERROR;
    });
}

BOOL WINAPI SetBrushOrgEx(HDC dc, int x, int y, LPPOINT old) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return pl::gdi::SetStatePoint(dc, &pl::gdi::DcState::brush_org, Op::SetBrushOrgEx, x, y, old);
    });
}

BOOL WINAPI GetCurrentPositionEx(HDC dc, LPPOINT pos) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Dc* d = pl::gdi::GetDc(dc);
        if (!d || !pos) return FALSE;
        *pos = d->state.position;
        return TRUE;
    });
}

int WINAPI SetMapMode(HDC dc, int mode) {
    return ZcGuard<int>(0, [&]() -> int {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d || mode < MM_TEXT || mode > MM_ANISOTROPIC) return 0;
        if (d->recorder) return static_cast<int>(pl::gdi::Record(*d, Op::SetMapMode, mode));
        pl::gdi::DcState& s = d->state;
        // Saved before the change, both as the answer and to see below whether isotropic mode is
        // being entered or set again.
        const int previous = s.map_mode;
        s.map_mode = mode;
        // Isotropic mode borrows the scale of MM_LOMETRIC, but on entry alone: setting it again
        // keeps the extents the caller has chosen. A mode without a positive unit count also keeps
        // the extents in force. The origins are left alone in every mode.
        const int32_t units = ZcMapModeUnitsPerInch(mode == MM_ISOTROPIC ? MM_LOMETRIC : mode);
        if (mode == MM_TEXT) {
            s.window_ext = SIZE{1, 1};
            s.viewport_ext = SIZE{1, 1};
        } else if (units > 0 && (mode != MM_ISOTROPIC || previous != MM_ISOTROPIC)) {
            // Fixed modes count y upward; isotropic mode starts from the metric scale.
            s.window_ext = SIZE{units, units};
            // One inch in each space: with 254 units per inch at 96 dpi the window is 254 x 254
            // and the viewport 96 x -96, so 254 logical units span 96 pixels and a growing y moves
            // up.
            s.viewport_ext = SIZE{d->dpi_x, -d->dpi_y};
        }
        return previous;
    });
}

int WINAPI GetMapMode(HDC dc) {
    return ZcGuard<int>(0, [&]() -> int {
        const Dc* d = pl::gdi::GetDc(dc);
        return d ? d->state.map_mode : 0;
    });
}

BOOL WINAPI SetWindowOrgEx(HDC dc, int x, int y, LPPOINT old) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return pl::gdi::SetStatePoint(dc, &pl::gdi::DcState::window_org, Op::SetWindowOrgEx, x, y, old);
    });
}

BOOL WINAPI SetViewportOrgEx(HDC dc, int x, int y, LPPOINT old) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return pl::gdi::SetStatePoint(dc, &pl::gdi::DcState::viewport_org, Op::SetViewportOrgEx, x, y, old);
    });
}

BOOL WINAPI OffsetViewportOrgEx(HDC dc, int dx, int dy, LPPOINT old) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return FALSE;
        if (old) *old = d->state.viewport_org;
        if (d->recorder) return static_cast<BOOL>(pl::gdi::Record(*d, Op::OffsetViewportOrgEx, dx, dy));
        // Saturating addition: an offset that would pass the 32-bit range stops at its end and
        // does not wrap to the other side. The recorder above gets the offsets and not the
        // resulting origin.
        d->state.viewport_org.x = ZcSatAdd(d->state.viewport_org.x, dx);
        d->state.viewport_org.y = ZcSatAdd(d->state.viewport_org.y, dy);
        return TRUE;
    });
}

BOOL WINAPI SetWindowExtEx(HDC dc, int x, int y, LPSIZE old) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return pl::gdi::SetExtent(dc, &pl::gdi::DcState::window_ext, Op::SetWindowExtEx, x, y, old);
    });
}

BOOL WINAPI SetViewportExtEx(HDC dc, int x, int y, LPSIZE old) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return pl::gdi::SetExtent(dc, &pl::gdi::DcState::viewport_ext, Op::SetViewportExtEx, x, y, old);
    });
}

BOOL WINAPI GetWindowOrgEx(HDC dc, LPPOINT org) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Dc* d = pl::gdi::GetDc(dc);
        if (!d || !org) return FALSE;
        *org = d->state.window_org;
        return TRUE;
    });
}

BOOL WINAPI GetWindowExtEx(HDC dc, LPSIZE ext) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Dc* d = pl::gdi::GetDc(dc);
        if (!d || !ext) return FALSE;
        *ext = d->state.window_ext;
        return TRUE;
    });
}

BOOL WINAPI GetViewportOrgEx(HDC dc, LPPOINT org) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Dc* d = pl::gdi::GetDc(dc);
        if (!d || !org) return FALSE;
        *org = d->state.viewport_org;
        return TRUE;
    });
}

BOOL WINAPI GetViewportExtEx(HDC dc, LPSIZE ext) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Dc* d = pl::gdi::GetDc(dc);
        if (!d || !ext) return FALSE;
        *ext = d->state.viewport_ext;
        return TRUE;
    });
}

BOOL WINAPI LPtoDP(HDC dc, LPPOINT points, int count) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Dc* d = pl::gdi::GetDc(dc);
        // A count of zero succeeds even with a null array.
        if (!d || count < 0 || (count > 0 && !points)) return FALSE;
        // Converts in place; both coordinates are passed by value before the result overwrites the
        // point. ToDevice rounds and clamps, so DPtoLP need not give back the same numbers.
        for (int i = 0; i < count; ++i) points[i] = pl::gdi::ToDevice(*d, points[i].x, points[i].y);
        return TRUE;
    });
}

BOOL WINAPI DPtoLP(HDC dc, LPPOINT points, int count) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        const Dc* d = pl::gdi::GetDc(dc);
        if (!d || count < 0 || (count > 0 && !points)) return FALSE;
        for (int i = 0; i < count; ++i) points[i] = pl::gdi::ToLogical(*d, points[i].x, points[i].y);
        return TRUE;
    });
}

int WINAPI IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    return ZcGuard<int>(ERROR, [&]() -> int {
        Dc* d = pl::gdi::GetDc(dc);
        if (!d) return ERROR;
        if (d->recorder)
            return static_cast<int>(pl::gdi::Record(*d, Op::IntersectClipRect, left, top, right, bottom));
        // The arguments are logical and the clip is in device units. Against a clip of {0, 0, 50,
        // 50}, a device rectangle {40, 40, 100, 100} leaves {40, 40, 50, 50}.
        RECT r = pl::gdi::DeviceRect(*d, left, top, right, bottom);
        if (d->state.clipped) r = pl::gdi::Intersect(r, d->state.clip);
        // The clipped flag is set even for an empty result: an empty clip shuts out all drawing,
        // whereas clipped = false would open the whole surface.
        pl::gdi::SetClip(*d, true, r);
        return pl::gdi::RegionType(r);
    });
}

int WINAPI GetClipBox(HDC dc, LPRECT rect) {
    return ZcGuard<int>(ERROR, [&]() -> int {
        const Dc* d = pl::gdi::GetDc(dc);
        if (!d || !rect) return ERROR;
        const SIZE size = pl::gdi::SurfaceSize(*d);
        RECT r{0, 0, size.cx, size.cy};
        // Without a surface the size is 0 x 0 and intersecting with it would empty any clip, so
        // the clip is answered as it stands.
        if (d->state.clipped) r = d->surface ? pl::gdi::Intersect(r, d->state.clip) : d->state.clip;
        *rect = pl::gdi::SpannedRect(pl::gdi::ToLogical(*d, r.left, r.top),
                                     pl::gdi::ToLogical(*d, r.right, r.bottom));
        // The type is judged on the device rectangle, before the conversion to logical units can
        // round a small box away.
        return pl::gdi::RegionType(r);
    });
}

}  // extern "C"
