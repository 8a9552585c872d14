#include "graphics/drivers/null_text_driver.h"

#include "graphics/attributes/font.h"

namespace {
// Values that outlive the call, so that a caller may keep the reference.
const ZcPoint kZeroPoint{};
}  // namespace

const ZcFont& ZcNullTextDriver::GetFont() {
    static const ZcFont font;
    return font;
}

const ZcPoint& ZcNullTextDriver::GetStrikeoutMetrics() {
    return kZeroPoint;
}

const ZcPoint& ZcNullTextDriver::GetUnderlineMetrics() {
    return kZeroPoint;
}

ZcNullTextDriver& ZcTheNullTextDriver() {
    static ZcNullTextDriver driver;
    return driver;
}

ZcTextDriver* ZcDefaultTextDriver() {
    return &ZcTheNullTextDriver();
}
