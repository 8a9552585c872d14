/*
 * Stores a value's own level as nothing more than its ZcObject level, and prints numbers into
 * caller buffers of fixed size.
 */
#include "framework/objects/value.h"

#include <cstdarg>
#include <cstdio>

#include "framework/objects/stored_level.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcValue, 1, nullptr, &ZcObject::ClassInfo)

// Stored level: the ZcObject level only (its class header).
int32_t ZcValue::WriteBody(ZcArchive& ar) {
    return ZcEndLevel(ar, ZcObject::Write(ar));
}

int32_t ZcValue::ReadBody(ZcArchive& ar, int32_t) {
    return ZcEndLevel(ar, ZcObject::Read(ar));
}

int32_t ZcValue::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcValue::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcPrintNumberText(char* buffer, int32_t& size, const char* format, ...) {
    if (!buffer || size < 1) {
        size = -1;
        return ZC_E_FULL;
    }
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, static_cast<std::size_t>(size), format, args);
    va_end(args);
    // vsnprintf answers the length the whole text needs, not what it wrote: "-5" into two bytes
    // gives 2, more than the 1 that fits beside the zero.
    if (n < 0 || n > size - 1) {
        size = -1;
        return ZC_E_FULL;
    }
    size = n;
    return ZC_OK;
}
