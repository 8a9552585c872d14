/*
 * Supplies shared defaults for GDI display drivers: the stored raster mode and a constant pair
 * answer.
 */
#include "graphics/drivers/gdi_display_driver.h"

#include "graphics/drivers/null_text_driver.h"

ZcGdiDisplayDriver::ZcGdiDisplayDriver() : ZcDisplayDriver(ZcDefaultTextDriver()) {}

int32_t ZcGdiDisplayDriver::GetDrawMode() {
    return drawMode_;
}

int32_t ZcGdiDisplayDriver::QueryPair(int32_t first, int32_t second) {
    return -1;
}
