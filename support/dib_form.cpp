/*
 * Rewrites a device-independent bitmap with any of the known header sizes as one block: a 40-byte
 * header, the masks if it has them, the colour table and then the pixel bits. ZcDibInfoHeaderForm
 * reads the size field and lets CoreHead or InfoHead build the new head, each of which also
 * reports where the bits would naturally start. The finished head is parsed again for the image's
 * byte count, and ZcDibBitsStart uses that to choose where the bits are copied from.
 */
#include "support/dib_form.h"

#include <cstdint>
#include <cstring>

#include "support/dib_layout.h"
#include "support/le_words.h"

namespace {

constexpr uint32_t kCoreSize = 12;
constexpr uint32_t kInfoSize = sizeof(BITMAPINFOHEADER);

// The 40-byte header and table of a core header with its RGBTRIPLE table (which may stop short where the
// bits start); `natural` receives where its bits follow the table.
bool CoreHead(const uint8_t* dib, std::size_t available, std::size_t bits_at, std::vector<uint8_t>& head,
              std::size_t& natural) {
    if (available < kCoreSize) return false;
    const uint16_t bits = ZcReadLe16(dib + 10);
    // A depth of 8 gives 256 colours and 24 gives none. Limiting the shift to depths up to 8 also
    // keeps it within range.
    const uint32_t full = bits <= 8 ? 1u << bits : 0;
    uint32_t colors = full;
    // With bits at offset 60 there is room for (60 - 12) / 3 = 16 colours, even if the depth
    // allows 256. An offset below 12 is taken as no information and the full table is assumed.
    if (bits_at >= kCoreSize && bits_at < kCoreSize + 3 * uint64_t(colors))
        colors = static_cast<uint32_t>((bits_at - kCoreSize) / 3);
    natural = kCoreSize + 3 * std::size_t(colors);
    if (natural > available) return false;
    const BITMAPINFOHEADER h{kInfoSize,
                             ZcReadLe16(dib + 4),
                             ZcReadLe16(dib + 6),
                             ZcReadLe16(dib + 8),
                             bits,
                             BI_RGB,
                             0,
                             0,
                             0,
                             colors < full ? colors : 0,
                             0};
    // Zero-filled, so the fourth byte of every table entry stays 0 when the three colour bytes are
    // copied in.
    head.assign(kInfoSize + 4 * std::size_t(colors), 0);
    std::memcpy(head.data(), &h, sizeof h);
    for (uint32_t i = 0; i < colors; ++i) std::memcpy(&head[kInfoSize + 4 * i], dib + kCoreSize + 3 * i, 3);
    return true;
}

// The 40-byte header, masks and table of a 40-byte or longer header (the masks of the longer ones are
// part of the header, at the same offset as the 40-byte header's trailing masks).
bool InfoHead(const uint8_t* dib, std::size_t available, std::vector<uint8_t>& head, std::size_t& natural) {
    ZcDibLayout l;
    // The copies below check nothing themselves and rely on this parse having accepted the header
    // and table.
    if (!ZcParseDib(dib, available, false, l)) return false;
    const std::size_t masks = l.compression == BI_BITFIELDS ? 12 : 0;
    head.assign(kInfoSize + masks + 4 * std::size_t(l.colors), 0);
    std::memcpy(head.data(), dib, kInfoSize + masks);
    std::memcpy(head.data() + kInfoSize + masks, dib + l.table_offset, 4 * std::size_t(l.colors));
    // The copied size field may still say 124, for example, but only 40 bytes of that header were
    // kept.
    const uint32_t size = kInfoSize;
    std::memcpy(head.data(), &size, sizeof size);
    natural = l.bits_offset;
    return true;
}

}  // namespace

bool ZcDibKnownHeaderSize(uint32_t size) {
    return size == kCoreSize || size == 40 || size == 52 || size == 56 || size == 108 || size == 124;
}

// `bits_at` counts only if it lies beyond the natural start and the image fits behind it. With
// natural 54, 100 image bytes and 200 available, 70 is used, but 120 leaves only 80 bytes and
// falls back to 54. SIZE_MAX means that neither fits.
std::size_t ZcDibBitsStart(std::size_t natural, uint64_t image_bytes, std::size_t available,
                           std::size_t bits_at) {
    // Comparing with what remains, after checking `bits_at` against `available`, avoids both a
    // wrapped subtraction and an overflowing sum.
    if (bits_at > natural && bits_at <= available && image_bytes <= available - bits_at) return bits_at;
    return natural <= available && image_bytes <= available - natural ? natural : SIZE_MAX;
}

// `out` is replaced only after every check has passed, so a false answer leaves it untouched.
// `dib` must not point into `out`, whose old contents are gone before the bits are copied.
bool ZcDibInfoHeaderForm(const uint8_t* dib, std::size_t available, std::size_t bits_at,
                         std::vector<uint8_t>& out) {
    if (!dib || available < 4) return false;
    uint32_t size = 0;
    std::memcpy(&size, dib, sizeof size);
    std::vector<uint8_t> head;
    std::size_t natural = 0;
    if (!ZcDibKnownHeaderSize(size) || !(size == kCoreSize ? CoreHead(dib, available, bits_at, head, natural)
                                                           : InfoHead(dib, available, head, natural)))
        return false;
    ZcDibLayout l;
    if (!ZcParseDib(head.data(), head.size(), false, l)) return false;
    const std::size_t from = ZcDibBitsStart(natural, l.image_bytes, available, bits_at);
    if (from == SIZE_MAX) return false;
    out = std::move(head);
    out.insert(out.end(), dib + from, dib + from + l.image_bytes);
    return true;
}
