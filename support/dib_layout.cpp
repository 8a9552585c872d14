/*
 * Turns the header of a packed DIB into a checked ZcDibLayout holding offsets, sizes and channel
 * masks. Checks run from the fixed header through the masks to the colour table and bits, each
 * relying on the ones before it. The result is built in a local and copied to the caller only at
 * the end, so a rejected DIB leaves `out` untouched.
 */
#include "support/dib_layout.h"

#include <cstring>

uint32_t ZcDibColorCount(const BITMAPINFOHEADER& h) {
    if (h.biClrUsed != 0) return h.biClrUsed;
    if (h.biBitCount == 1 || h.biBitCount == 4 || h.biBitCount == 8) return 1u << h.biBitCount;
    return 0;
}

uint64_t ZcDibRowBytes(uint32_t bit_count, int64_t width) {
    // Rounds up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 words,
    // 12 bytes.
    return (uint64_t(bit_count) * uint64_t(width) + 31) / 32 * 4;
}

bool ZcParseDib(const void* bytes, std::size_t available, bool need_bits, ZcDibLayout& out) {
    if (!bytes || available < sizeof(BITMAPINFOHEADER)) return false;
    BITMAPINFOHEADER h;
    std::memcpy(&h, bytes, sizeof h);
    // The 40-byte header and its later, longer forms (which carry the masks themselves).
    if (h.biSize != 40 && h.biSize != 52 && h.biSize != 56 && h.biSize != 108 && h.biSize != 124)
        return false;
    if (h.biSize > available || h.biPlanes != 1) return false;
    // Widened before negating, since -INT32_MIN does not fit in int32.
    const int64_t height = h.biHeight < 0 ? -int64_t(h.biHeight) : int64_t(h.biHeight);
    if (h.biWidth <= 0 || height == 0 || h.biWidth > kZcDibMaxSide || height > kZcDibMaxSide ||
        int64_t(h.biWidth) * height > kZcDibMaxPixels)
        return false;
    const uint16_t bc = h.biBitCount;
    if (bc != 1 && bc != 4 && bc != 8 && bc != 16 && bc != 24 && bc != 32) return false;
    const bool top_down = h.biHeight < 0;
    switch (h.biCompression) {
        case BI_RGB:
            break;
        case BI_RLE8:
            if (bc != 8 || top_down) return false;
            break;
        case BI_RLE4:
            if (bc != 4 || top_down) return false;
            break;
        case BI_BITFIELDS:
            if (bc != 16 && bc != 32) return false;
            break;
        default:
            return false;
    }
    const uint32_t colors = ZcDibColorCount(h);
    // The cap also applies to deeper bitmaps, whose biClrUsed may be nonzero.
    if ((bc <= 8 && colors > (1u << bc)) || colors > 65536) return false;

    ZcDibLayout l;
    l.width = h.biWidth;
    l.height = static_cast<int32_t>(height);
    l.top_down = top_down;
    l.bit_count = bc;
    l.compression = h.biCompression;
    l.header_size = h.biSize;
    l.colors = colors;
    l.table_offset = h.biSize;
    const auto* p = static_cast<const uint8_t*>(bytes);
    if (h.biCompression == BI_BITFIELDS) {
        // Three 4-byte masks follow a 40-byte header; longer headers hold them at the same offset
        // 40, inside biSize.
        if (h.biSize == 40) l.table_offset += 12;
        if (l.table_offset > available) return false;
        std::memcpy(l.masks, p + 40, sizeof l.masks);
        if (!l.masks[0] && !l.masks[1] && !l.masks[2]) return false;
        // Channels that share bits or have gaps in their mask have no meaning as colours.
        if ((l.masks[0] & l.masks[1]) | (l.masks[0] & l.masks[2]) | (l.masks[1] & l.masks[2])) return false;
        // Adding the lowest set bit carries through an unbroken run: 0x7C00 + 0x400 = 0x8000
        // shares no bit with the mask, while 0x5000 + 0x1000 = 0x6000 still shares 0x4000 and is
        // refused. A single zero mask passes.
        for (const uint32_t m : l.masks)
            if (const uint32_t low = m & (~m + 1); m & (m + low)) return false;
    } else if (bc == 16) {
        l.masks[0] = 0x7C00, l.masks[1] = 0x03E0, l.masks[2] = 0x001F;
    } else if (bc == 32) {
        l.masks[0] = 0xFF0000, l.masks[1] = 0xFF00, l.masks[2] = 0xFF;
    }
    const uint64_t bits_offset = uint64_t(l.table_offset) + uint64_t(colors) * 4;
    if (bits_offset > available) return false;
    l.bits_offset = static_cast<uint32_t>(bits_offset);
    const uint64_t stride = ZcDibRowBytes(bc, l.width);
    l.stride = static_cast<uint32_t>(stride);
    if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4) {
        // Run-length data has no size derivable from the dimensions.
        if (h.biSizeImage == 0) return false;
        l.image_bytes = h.biSizeImage;
    } else {
        l.image_bytes = stride * uint64_t(height);
    }
    // The subtraction cannot wrap, as bits_offset was checked against available above.
    if (need_bits && l.image_bytes > available - bits_offset) return false;
    out = l;
    return true;
}
