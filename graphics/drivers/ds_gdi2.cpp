// ZcDsGdi2: binding, the attribute caches, clipping and the raster state.
#include "graphics/drivers/ds_gdi2.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "framework/objects/string.h"
#include "graphics/drivers/gdi_resources.h"
#include "zcchart/zc_status.h"
#include "zcwin/font.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace {

// Takes the handle by reference so that the owner's member is null afterwards and a second call
// does nothing. The object must not be selected in a context at that moment.
template <class H>
void DeleteAndNull(H& object) {
    if (object) DeleteObject(object);
    object = nullptr;
}

// Selects a newly made object in place of the cached one; on failure the new object is dropped and
// the cached one stays current.
template <class H>
bool SelectInPlaceOf(HDC dc, H& cached, H made) {
    if (!made || !SelectObject(dc, made)) {
        DeleteAndNull(made);
        return false;
    }
    // The new object is selected by now, which frees the old one for deletion; GDI does not delete
    // a pen or brush that is still selected.
    DeleteAndNull(cached);
    cached = made;
    return true;
}

}  // namespace

// Both records start as the default font, so GetFont has an answer before a context is bound.
ZcDsGdi2::ZcDsGdi2() : currentFont_(ZcDefaultFont()), requestedFont_(ZcDefaultFont()) {}

ZcDsGdi2::~ZcDsGdi2() {
    // Comes first because it takes the cached objects out of the context. A window binding keeps
    // them alive past the release, so the deletions below are still needed.
    if (dc_) ReleaseDc();
    DeleteAndNull(cachedBrush_);
    DeleteAndNull(cachedPen_);
    DeleteAndNull(sparePen_);
    DeleteAndNull(cachedFont_);
}

// Saves the context, gets brush, pen and font ready, and only then sets the members that mark the
// driver as bound. A failure on the way leaves dc_ null, which the check at the end turns into
// ZC_E_DEVICE. A context bound before is let go in either case.
int32_t ZcDsGdi2::SetDc(ZcDC* dc, int32_t mode) {
    if (dc_) {
        ZcShowDriverError("ZcDsGdi2::SetDc called with non-null cdc");
        ReleaseDc();
    }
    const HDC h = dc ? dc->GetSafeHdc() : nullptr;
    const int32_t state = h ? SaveDC(h) : 0;
    if (state > 0) {
        // hdc_ is null here, so this just deletes. Objects from an earlier binding are kept only
        // for a window; the other modes get new ones made for their own context and resolution.
        if (mode != ZcDcWindow) ReleaseResources();
        HDC reference = mode == ZcDcMetafile ? nullptr : h;
        if (mode == ZcDcMetafile) {
            deviceResolution_ = ZcMetafileResolution;
        } else {
            deviceResolution_ = {GetDeviceCaps(h, LOGPIXELSX), GetDeviceCaps(h, LOGPIXELSY)};
            // A 0 on one axis replaces both values, so the resolution handed to the creation calls
            // is not 0.
            if (deviceResolution_.x == 0 || deviceResolution_.y == 0)
                deviceResolution_ = ZcMetafileResolution;
        }
        if (!cachedBrush_) {
            currentBrush_ = ZcDefaultBrush;
            cachedBrush_ = ZcCreateBrush(reference, currentBrush_, deviceResolution_);
        }
        if (!cachedPen_) {
            currentPen_ = ZcDefaultPen;
            cachedPen_ = ZcCreatePen(reference, currentPen_, deviceResolution_);
        }
        if (!cachedFont_) {
            currentFont_ = ZcDefaultFont();
            cachedFont_ = ZcCreateFont(reference, currentFont_, deviceResolution_);
        }
        if (cachedBrush_ && cachedPen_ && cachedFont_) {
            dc_ = dc;
            hdc_ = h;
            mode_ = mode;
            savedState_ = state;
            SetROP2(h, R2_COPYPEN);
            SetPolyFillMode(h, WINDING);
            // SelectObject answers the object it displaced. These are the context's own objects,
            // which SelectSaved puts back whenever the cached ones have to leave the context.
            savedBrush_ = SelectObject(h, cachedBrush_);
            savedPen_ = SelectObject(h, cachedPen_);
            savedFont_ = SelectObject(h, cachedFont_);
            brushStale_ = penStale_ = fontStale_ = false;
            requestedFont_ = currentFont_;
            drawingResolution_ = deviceResolution_;
            drawMode_ = ZcDrawCopy;
        } else {
            // Takes back the SaveDC above, so a refused context returns to its caller as it came.
            RestoreDC(h, state);
        }
    }
    if (!dc_) {
        SetError(ZC_E_DEVICE);
        return ZC_E_DEVICE;
    }
    return ZC_OK;
}

ZcDC* ZcDsGdi2::ReleaseDc() {
    if (!dc_) {
        ZcShowDriverError("ZcDsGdi2::ReleaseDc called with null cdc");
        return nullptr;
    }
    while (clipDepth_ > 0) {
        const int32_t before = clipDepth_;
        PopClip();
        // PopClip may return without counting down; leaving the loop then keeps it from running
        // forever.
        if (clipDepth_ == before) break;
    }
    // savedState_ names an absolute level, so this also discards states saved above it.
    RestoreDC(hdc_, savedState_);
    // Needs hdc_, so it has to run before the handle is cleared below.
    SelectSaved();
    ZcDC* dc = dc_;
    const int32_t mode = mode_;
    hdc_ = nullptr;
    dc_ = nullptr;
    mode_ = 0;
    savedState_ = 0;
    savedBrush_ = savedPen_ = savedFont_ = nullptr;
    // Works on the copy of the mode, as mode_ is already 0. With hdc_ null the call only deletes;
    // after a window binding the objects stay for the next SetDc.
    if (mode != ZcDcWindow) ReleaseResources();
    return dc;
}

int32_t ZcDsGdi2::SetHDC(HDC dc, int32_t mode) {
    if (hdc_) {
        OutputDebugStringA("ZcDsGdi2::SetHDC called when hdc != NULL");
        return ZC_E_FACILITY;
    }
    ownDc_.Attach(dc);
    const int32_t status = SetDc(&ownDc_, mode);
    // The wrapper lets go of a handle that was not bound, so it stays with the caller.
    if (status != ZC_OK) ownDc_.Detach();
    return status;
}

HDC ZcDsGdi2::ReleaseHDC() {
    if (!hdc_) {
        OutputDebugStringA("ZcDsGdi2::ReleaseHDC called when hdc == NULL");
        return nullptr;
    }
    ZcDC* dc = ReleaseDc();
    // Detaches the handle from whichever wrapper was bound, including one the caller passed to
    // SetDc.
    return dc ? dc->Detach() : nullptr;
}

void ZcDsGdi2::ReleaseResources() {
    // A selected object cannot be deleted: while bound, the saved objects go back in first and the
    // attributes are re-made at the next draw.
    if (hdc_) {
        SelectSaved();
        brushStale_ = penStale_ = fontStale_ = true;
    }
    DeleteAndNull(cachedBrush_);
    DeleteAndNull(cachedPen_);
    DeleteAndNull(sparePen_);
    DeleteAndNull(cachedFont_);
}

// Null members are skipped: after ReleaseResources on a bound context there is nothing to select
// until the next draw makes it.
void ZcDsGdi2::SelectCached() {
    if (cachedBrush_) SelectObject(hdc_, cachedBrush_);
    if (cachedPen_) SelectObject(hdc_, cachedPen_);
    if (cachedFont_) SelectObject(hdc_, cachedFont_);
}

void ZcDsGdi2::SelectSaved() {
    if (savedBrush_) SelectObject(hdc_, savedBrush_);
    if (savedPen_) SelectObject(hdc_, savedPen_);
    if (savedFont_) SelectObject(hdc_, savedFont_);
}

COLORREF ZcDsGdi2::MapColor(const ZcColor& color) const {
    return ZcMapColor(ReferenceDc(), color);
}

int32_t ZcDsGdi2::SelectBrush(const ZcBrush& brush) {
    if (!hdc_) return -1;
    if (brushStale_ || !cachedBrush_ || !(brush == currentBrush_)) {
        // Brushes are made at the device resolution, pens and fonts at the drawing resolution,
        // which is why SetDrawingResolution does not mark the brush stale.
        if (!SelectInPlaceOf(hdc_, cachedBrush_, ZcCreateBrush(ReferenceDc(), brush, deviceResolution_)))
            return 0;
        currentBrush_.style = brush.style;
        currentBrush_.fillColor = brush.fillColor;
        currentBrush_.patternColor = brush.patternColor;
        currentBrush_.pattern = brush.pattern;
        brushStale_ = false;
    }
    // Set on each call, even for an unchanged brush, because DrawText changes the text colour and
    // switches the background to transparent in between.
    if (currentBrush_.style == ZcBrushPattern) SetTextColor(hdc_, MapColor(currentBrush_.patternColor));
    if (currentBrush_.style == ZcBrushPattern || currentBrush_.style == ZcBrushHatch) {
        SetBkColor(hdc_, MapColor(currentBrush_.fillColor));
        SetBkMode(hdc_, OPAQUE);
    }
    return -1;
}

// Answers 0 only on failure. Three routes: the current pen is kept, the spare changes places with
// it, or a new pen is made. Drawing with pens A, B, A, B makes two pens and then only swaps.
int32_t ZcDsGdi2::SelectPen(const ZcPen& pen) {
    if (!hdc_) return -1;
    if (!penStale_ && cachedPen_ && pen == currentPen_) return -1;
    if (!penStale_ && sparePen_ && pen == sparePenRecord_) {
        if (!SelectObject(hdc_, sparePen_)) return 0;
        std::swap(cachedPen_, sparePen_);
        // Records move together with their handles, so each still describes the pen it belongs to.
        std::swap(currentPen_, sparePenRecord_);
        return -1;
    }
    HPEN made = ZcCreatePen(ReferenceDc(), pen, drawingResolution_);
    if (!made || !SelectObject(hdc_, made)) {
        DeleteAndNull(made);
        return 0;
    }
    // A stale pen is not kept as the spare: it was made for another resolution or context.
    DeleteAndNull(sparePen_);
    if (penStale_) {
        DeleteAndNull(cachedPen_);
    } else {
        // The new pen is selected by now, so the old one can be kept. With A current and B spare,
        // asking for C has deleted B, makes A the spare and C current.
        sparePen_ = cachedPen_;
        sparePenRecord_ = currentPen_;
    }
    cachedPen_ = made;
    currentPen_ = pen;
    penStale_ = false;
    return -1;
}

int32_t ZcDsGdi2::SelectFont(const ZcFont& font) {
    if (!hdc_) return -1;
    const ZcString* face = font.GetFaceName();
    // A font without a face name is only recorded as requested and the selected one stays;
    // DrawText and MeasureText then do nothing. The answer 1 means no new font was made, -1 that
    // one was, 0 that it failed.
    if (!face || face->GetLength() == 0 ||
        (!fontStale_ && cachedFont_ && font.CompareMembers(currentFont_) == 0)) {
        requestedFont_ = font;
        return 1;
    }
    if (!SelectInPlaceOf(hdc_, cachedFont_, ZcCreateFont(hdc_, font, drawingResolution_))) return 0;
    currentFont_ = font;
    requestedFont_ = font;
    fontStale_ = false;
    return -1;
}

int32_t ZcDsGdi2::SetFont(const ZcFont& font) {
    if (SelectFont(font) != 0) return ZC_OK;
    SetError(ZC_E_FONT);
    return ZC_E_FONT;
}

int32_t ZcDsGdi2::MeasureText(const char* text, int32_t) {
    const ZcString* face = requestedFont_.GetFaceName();
    if (!hdc_ || !text || !face || face->GetLength() == 0) return 0;
    SIZE size{};
    if (!GetTextExtentPoint32A(hdc_, text, static_cast<int>(std::strlen(text)), &size)) return 0;
    return size.cx;
}

void ZcDsGdi2::SetDrawingResolution(const ZcPoint& resolution) {
    drawingResolution_ = resolution;
    if (resolution.x == deviceResolution_.x && resolution.y == deviceResolution_.y) return;
    // Re-make the pen and font at the new resolution with their own width and size: marking them
    // stale forces the remake without handing a changed record to the caller's font.
    const ZcPen pen = currentPen_;
    const ZcFont font = currentFont_;
    penStale_ = fontStale_ = true;
    ZcWaive(SelectPen(pen), "drawing goes on with the device's own pen");
    ZcWaive(SelectFont(font), "drawing goes on with the device's own font");
}

int32_t ZcDsGdi2::PushClipRect(const ZcRectF& r) {
    if (!hdc_ || clipDepth_ >= kMaxClipDepth) return ZC_E_DEVICE;
    // The saved state must not hold a cached object: that object may be deleted and re-made before
    // the matching pop, and RestoreDC would then select a dead handle.
    SelectSaved();
    bool saved = SaveDC(hdc_) > 0;
    if (saved) {
        const POINT a = ToDevice(r.p1);
        const POINT b = ToDevice(r.p2);
        // GDI leaves the right and bottom edges out of the region, so one is added to keep the
        // pixel of p2: a clip from 0 to 9 is passed as 0 to 10. At INT32_MAX the addition would
        // overflow.
        const int32_t right = b.x == INT32_MAX ? b.x : b.x + 1;
        const int32_t bottom = b.y == INT32_MAX ? b.y : b.y + 1;
        if (IntersectClipRect(hdc_, a.x, a.y, right, bottom) == ERROR) {
            RestoreDC(hdc_, -1);
            saved = false;
        }
    }
    clipSaved_[static_cast<size_t>(clipDepth_++)] = saved;
    SelectCached();
    return ZC_OK;
}

void ZcDsGdi2::PopClip() {
    if (!hdc_ || clipDepth_ <= 0) return;
    if (clipSaved_[static_cast<size_t>(--clipDepth_)]) RestoreDC(hdc_, -1);
    // RestoreDC brings back the context's own objects, which were selected when PushClipRect saved
    // the state, so the cached ones have to go in again.
    SelectCached();
}

int32_t ZcDsGdi2::SetDrawMode(int32_t mode) {
    if (!hdc_) return -1;
    // Indexed by the mode, so the entries must stay in the order of the modes from ZcDrawCopy to
    // ZcDrawNotXor.
    static const int kRop[] = {R2_COPYPEN, R2_NOT, R2_NOTXORPEN};
    if (mode < ZcDrawCopy || mode > ZcDrawNotXor) {
        SetError(ZC_E_DEVICE);
        return 0;
    }
    SetROP2(hdc_, kRop[mode]);
    drawMode_ = mode;
    return -1;
}

// The platform draws this rectangle by XOR, so a second call with the same corners and offset
// removes it.
int32_t ZcDsGdi2::DrawFocusRect(const ZcRect& r) {
    if (hdc_) {
        const POINT a = StoreDevicePoint(r.p1);
        const POINT b = StoreDevicePoint(r.p2);
        const RECT rect{a.x, a.y, b.x, b.y};
        ::DrawFocusRect(hdc_, &rect);
    }
    return -1;
}
