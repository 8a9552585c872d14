// ZcBitmap: an off-screen copy of a chart's picture in a device-dependent bitmap, so that a chart is
// rendered once and then only copied to its window at each paint. It owns the bitmap; the memory
// device context that draws into it is carried by a display driver made on demand.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/rect.h"
#include "support/constants.h"
#include "zcwin/gdi.h"

class ZcDsGdi2;

class ZcBitmap : public ZcObject {
    ZC_DECLARE_CLASS(ZcBitmap)

  public:
    ZcBitmap() = default;
    ~ZcBitmap() override;
    ZcBitmap(const ZcBitmap&) = delete;
    ZcBitmap& operator=(const ZcBitmap&) = delete;

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }

    // A new display driver bound (window mode) to a new memory context compatible with the reference
    // driver's context; null when either cannot be made. Give it back through DestroyDriver.
    static ZcDsGdi2* CreateDriver(ZcDsGdi2& reference);
    // Unbinds a driver of CreateDriver, deletes its memory context and the driver. Null does nothing.
    static void DestroyDriver(ZcDsGdi2* driver);

    // Deletes the old bitmap, then makes one compatible with the reference driver's context;
    // ZC_E_NOMEMORY (and no bitmap) when that fails.
    [[nodiscard]] int32_t CreateBitmap(ZcDsGdi2& reference, const ZcPoint& size);
    void DeleteBitmap();
    // ZC_E_DEVICE without a bitmap or while it is selected already.
    [[nodiscard]] int32_t SelectBitmap(ZcDsGdi2& driver);
    // ZC_E_DEVICE without a bitmap or while it is not selected.
    [[nodiscard]] int32_t DeselectBitmap(ZcDsGdi2& driver);
    // Copies from the source driver's context at `sourcePoint`: the rectangle's first corner is the
    // destination position, its second corner the width and height. ZC_E_DEVICE when the copy fails.
    [[nodiscard]] int32_t Draw(ZcDsGdi2& destination, const ZcRect& r, ZcDsGdi2& source,
                               const ZcPoint& sourcePoint);

    HBITMAP GetBitmap() const { return bitmap_; }
    [[nodiscard]] int32_t IsSelected() const { return displaced_ ? -1 : 0; }

  private:
    HBITMAP bitmap_ = nullptr;
    // What the bitmap replaced in the memory context while it is selected there.
    HGDIOBJ displaced_ = nullptr;
};
