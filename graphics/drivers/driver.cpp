/*
 * Gives drivers their error word and default text operations. String calls unwrap to the C string
 * versions, so MeasureText and GetTextMetrics are enough to obtain extents.
 */
#include "graphics/drivers/driver.h"

#include "framework/objects/string.h"

ZcDriver::~ZcDriver() = default;

int32_t ZcDriver::Query() {
    return 0;
}

void ZcDriver::ReleaseResources() {}

int32_t ZcDriver::GetError() const {
    return error_;
}

void ZcDriver::SetError(int32_t code) {
    error_ = code;
}

int32_t ZcDriver::MeasureString(const ZcString& text, int32_t length) {
    return MeasureText(text.CStr(), length);
}

ZcPoint ZcDriver::GetStringExtent(const ZcString& text, int32_t length) {
    return GetTextExtent(text.CStr(), length);
}

// The height is the font's line height, whatever the text.
ZcPoint ZcDriver::GetTextExtent(const char* text, int32_t length) {
    const int32_t width = MeasureText(text, length);
    return {width, GetTextMetrics().height};
}
