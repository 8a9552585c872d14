// ZcWindow: rendering into bitmap and metafile pictures, and the clipboard wrappers.
#include <cstring>
#include <new>

#include "framework/objects/string.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/gdi_resources.h"
#include "graphics/pictures/pict_bmp.h"
#include "graphics/pictures/pict_wmf.h"
#include "graphics/pictures/picture_services.h"
#include "graphics/window/window.h"
#include "platform/mfc/wnd.h"
#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/metafile.h"
#include "zcwin/print.h"

namespace {

// Two kinds ask for a bitmap and two for a metafile; within a pair, BeginPicture and EndPicture
// make no difference.
bool IsBitmapKind(int32_t kind) {
    return kind == ZcWindowPictureBitmap || kind == ZcWindowPictureBitmapAlso;
}

bool IsMetafileKind(int32_t kind) {
    return kind == ZcWindowPictureMetafile || kind == ZcWindowPictureMetafileAlso;
}

// The metafile's window extent: the rectangle's second corner (twips) at the metafile resolution.
ZcPoint MetafileExtent(const ZcRect& r) {
    // The first corner takes no part, so the rectangle is expected to start at 0,0. A second
    // corner of 1440,720 twips at 1000 units per inch gives 1000,500; fractions are cut off, not
    // rounded.
    return {ZcTruncToInt32(float(r.p2.x) * float(ZcMetafileResolution.x) / float(kZcTwipsPerInch)),
            ZcTruncToInt32(float(r.p2.y) * float(ZcMetafileResolution.y) / float(kZcTwipsPerInch))};
}

}  // namespace

// Gives the driver a DC to draw the picture on; EndPicture with the same kind and rectangle takes
// it back. savedBitmap_ holds state between the two calls, so a window can have one bitmap picture
// open at a time. A bitmap takes the window's size and ignores the rectangle.
int32_t ZcWindow::BeginPicture(ZcDsGdi2* driver, const ZcRect& r, int32_t kind, ZcString* description) {
    if (IsBitmapKind(kind)) {
        HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        HDC memory = screen ? CreateCompatibleDC(screen) : nullptr;
        // Made compatible with the screen, not with the memory DC: a new memory DC holds a
        // monochrome bitmap, and the picture would lose its colours.
        HBITMAP bitmap = memory ? CreateCompatibleBitmap(screen, size_.x, size_.y) : nullptr;
        int32_t status = ZC_E_DEVICE;
        if (bitmap) {
            // The DC's first bitmap is kept because it must be selected back before the new one
            // can be deleted.
            savedBitmap_ = static_cast<HBITMAP>(SelectObject(memory, bitmap));
            status = savedBitmap_ ? driver->SetHDC(memory, ZcDcWindow) : ZC_E_DEVICE;
            if (status == ZC_OK)
                ZcWaive(driver->DrawRectangle(ZcRectF({0, 0}, size_.ToPointF()),
                                              ZcBrush(ZcColor(255, 255, 255)), ZcDefaultPen),
                        "the chart is drawn over the background next");
        }
        // Reached with any of the handles null, so each one is tested. The bitmap leaves the DC
        // before either is deleted.
        if (status != ZC_OK) {
            if (savedBitmap_) SelectObject(memory, savedBitmap_);
            savedBitmap_ = nullptr;
            if (bitmap) DeleteObject(bitmap);
            if (memory) DeleteDC(memory);
        }
        // The screen DC served as a model for the other two and is not needed once they exist.
        if (screen) DeleteDC(screen);
        return status;
    }
    if (IsMetafileKind(kind)) {
        // With no file name the metafile is kept in memory.
        HDC dc = CreateMetaFileA(nullptr);
        if (!dc) return ZC_E_DEVICE;
        const ZcPoint extent = MetafileExtent(r);
        // The description goes in as a comment record, ahead of the drawing; a null or empty one
        // writes no record.
        if (description && description->GetLength() > 0)
            Escape(dc, MFCOMMENT, description->GetLength(), description->CStr(), nullptr);
        // Origin and extent are recorded, so a player can scale the drawing to any viewport.
        SetWindowOrgEx(dc, 0, 0, nullptr);
        SetWindowExtEx(dc, extent.x, extent.y, nullptr);
        // A frame that draws nothing: readers that place a metafile by the bounds of what it draws keep
        // its origin and size where the header puts them.
        HGDIOBJ pen = SelectObject(dc, GetStockObject(NULL_PEN));
        HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 0, 0, extent.x, extent.y);
        SelectObject(dc, pen);
        SelectObject(dc, brush);
        const int32_t status = driver->SetHDC(dc, ZcDcMetafile);
        // A metafile DC is ended by closing it, which yields a metafile that must then be deleted.
        if (status != ZC_OK) DeleteMetaFile(CloseMetaFile(dc));
        return status;
    }
    return ZC_E_UNSUPPORTED;
}

// Takes the DC back from the driver and turns it into a picture. The out pointer is written on
// success alone, so on failure the caller's value stays as it was.
int32_t ZcWindow::EndPicture(ZcDsGdi2* driver, const ZcRect& r, int32_t kind, ZcPict** out) {
    if (IsBitmapKind(kind)) {
        HDC dc = driver->ReleaseHDC();
        if (!dc) return ZC_E_DEVICE;
        // Selecting the first bitmap back returns the drawn one, and GDI wants a bitmap out of
        // every DC before its bits are read.
        auto* bitmap = static_cast<HBITMAP>(SelectObject(dc, savedBitmap_));
        savedBitmap_ = nullptr;
        int32_t status = ZC_E_DEVICE;
        if (HGLOBAL dib = bitmap ? ZcBitmapToDib(dc, bitmap) : nullptr) {
            if (ZcPict* picture = new (std::nothrow) ZcPictBMP(dib)) {
                *out = picture;
                status = ZC_OK;
            } else {
                // A picture that was made keeps the block; without one it has to be freed here.
                GlobalFree(dib);
            }
        }
        if (bitmap) DeleteObject(bitmap);
        DeleteDC(dc);
        return status;
    }
    if (IsMetafileKind(kind)) {
        HDC dc = driver->ReleaseHDC();
        // CloseMetaFile uses up the DC as well, so there is no DeleteDC on this path.
        HMETAFILE metafile = dc ? CloseMetaFile(dc) : nullptr;
        if (!metafile) return ZC_E_DEVICE;
        const ZcPoint extent = MetafileExtent(r);
        ZcPict* picture = new (std::nothrow) ZcPictWMF(metafile, ZcRect({0, 0}, extent));
        if (!picture) {
            DeleteMetaFile(metafile);
            return ZC_E_DEVICE;
        }
        *out = picture;
        return ZC_OK;
    }
    return ZC_E_UNSUPPORTED;
}

int32_t ZcWindow::CopyToClipboard(ZcPict** picture) {
    int32_t status = ZC_E_DEVICE;
    // Without a bound handle nothing is copied and the status stays ZC_E_DEVICE, but the picture
    // is still released below.
    if (wnd_ && wnd_->GetSafeHwnd()) status = ZcCopyPictureToClipboard(wnd_, *picture, -1);
    // The picture is the clipboard's now, or lost with the copy: either way not the caller's.
    ZcReleaseAndNull(*picture);
    return status;
}

int32_t ZcWindow::PasteFromClipboard(ZcPict** picture) {
    if (!wnd_) return ZC_E_DEVICE;
    return ZcPastePictureFromClipboard(wnd_, *picture);
}
