// GDI branch of the display drivers (slots 52-55): the raster mode and the focus rectangle.
#pragma once

#include "graphics/drivers/display_driver.h"

// Raster modes of SetDrawMode.
enum ZcDrawMode : int32_t { ZcDrawCopy = 0, ZcDrawInvert = 1, ZcDrawNotXor = 2 };

class ZcGdiDisplayDriver : public ZcDisplayDriver {
  public:
    // GDI display drivers measure through the null text driver until they measure for themselves.
    ZcGdiDisplayDriver();

    [[nodiscard]] int32_t IsYDown() override { return -1; }

    [[nodiscard]] virtual int32_t GetDrawMode();  // 52: the raster mode last set
    // 53: -1 when set; another mode records ZC_E_DEVICE and answers 0.
    [[nodiscard]] virtual int32_t SetDrawMode(int32_t mode) = 0;
    [[nodiscard]] virtual int32_t DrawFocusRect(const ZcRect& r) = 0;        // 54: device units; -1
    [[nodiscard]] virtual int32_t QueryPair(int32_t first, int32_t second);  // 55: -1

  protected:
    int32_t drawMode_ = ZcDrawCopy;
};
