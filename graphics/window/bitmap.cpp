/*
 * Keeps a rendered picture in a GDI bitmap and copies it out with BitBlt. Drawing goes through a
 * memory context that CreateDriver makes and DestroyDriver deletes, while the bitmap outlives
 * both. The order is create, select, draw or copy, deselect; between select and deselect
 * displaced_ holds the context's former bitmap, and it doubles as the selected flag.
 */
#include "graphics/window/bitmap.h"

#include <new>

#include "graphics/drivers/ds_gdi2.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcBitmap, 1, ZcMakeDefault<ZcBitmap>, &ZcObject::ClassInfo)

ZcBitmap::~ZcBitmap() {
    DeleteBitmap();
}

ZcObject* ZcBitmap::NewInstance() const {
    return ZcMakeDefault<ZcBitmap>();
}

ZcDsGdi2* ZcBitmap::CreateDriver(ZcDsGdi2& reference) {
    ZcDsGdi2* driver = new (std::nothrow) ZcDsGdi2();
    if (!driver) return nullptr;
    HDC memory = CreateCompatibleDC(reference.GetHDC());
    if (!memory) {
        delete driver;
        return nullptr;
    }
    if (driver->SetHDC(memory, ZcDcWindow) != ZC_OK) {
        DeleteDC(memory);
        delete driver;
        return nullptr;
    }
    return driver;
}

void ZcBitmap::DestroyDriver(ZcDsGdi2* driver) {
    if (!driver) return;
    // The driver only borrows its context: the memory context made for it goes with it.
    if (HDC memory = driver->GetHDC() ? driver->ReleaseHDC() : nullptr) DeleteDC(memory);
    delete driver;
}

int32_t ZcBitmap::CreateBitmap(ZcDsGdi2& reference, const ZcPoint& size) {
    DeleteBitmap();
    // The pixel format comes from the reference context: a bitmap compatible with a fresh memory
    // context would be monochrome.
    bitmap_ = CreateCompatibleBitmap(reference.GetHDC(), size.x, size.y);
    return bitmap_ ? ZC_OK : ZC_E_NOMEMORY;
}

void ZcBitmap::DeleteBitmap() {
    if (!bitmap_) return;
    DeleteObject(bitmap_);
    bitmap_ = nullptr;
}

int32_t ZcBitmap::SelectBitmap(ZcDsGdi2& driver) {
    // A second selection would overwrite displaced_ with this bitmap itself, and the context's
    // former one could not be put back.
    if (!bitmap_ || displaced_) return ZC_E_DEVICE;
    // A refused selection leaves nothing displaced and must not pass for one.
    displaced_ = SelectObject(driver.GetHDC(), bitmap_);
    return displaced_ ? ZC_OK : ZC_E_DEVICE;
}

int32_t ZcBitmap::DeselectBitmap(ZcDsGdi2& driver) {
    if (!bitmap_ || !displaced_) return ZC_E_DEVICE;
    SelectObject(driver.GetHDC(), displaced_);
    displaced_ = nullptr;
    return ZC_OK;
}

int32_t ZcBitmap::Draw(ZcDsGdi2& destination, const ZcRect& r, ZcDsGdi2& source, const ZcPoint& sourcePoint) {
    const BOOL done = BitBlt(destination.GetHDC(), r.p1.x, r.p1.y, r.p2.x, r.p2.y, source.GetHDC(),
                             sourcePoint.x, sourcePoint.y, SRCCOPY);
    return done ? ZC_OK : ZC_E_DEVICE;
}
