/*
 * Keeps one owned surface descriptor per chart slot, the slot being the handle's high 16 bits and
 * the serial its low 16. Put takes over the caller's reference and replaces what the slot held.
 * Find lends the pointer without adding a reference, and drops an entry whose serial differs from
 * the handle's. The vector grows in Put alone, so a slot past its end holds nothing.
 */
#include <new>

#include "api/plot/contour_set_table_p.h"
#include "model/plot/surface_desc.h"
#include "support/error.h"

namespace {
// Handle 0x00030007 gives slot 3 and serial 7. Going through uint32_t first makes the shift fill
// with zeros, so the slot stays within 0 to 65535.
size_t SlotOf(ZcChHandle handle) {
    return static_cast<size_t>(static_cast<uint32_t>(handle) >> 16);
}
uint16_t SerialOf(ZcChHandle handle) {
    return static_cast<uint16_t>(static_cast<uint32_t>(handle) & 0xFFFFu);
}
}  // namespace

ZcContourSetTable& ZcTheContourSetTable() {
    static ZcContourSetTable table;
    return table;
}

ZcContourSetTable::~ZcContourSetTable() {
    for (Entry& e : entries_) ZcReleaseAndNull(e.copy);
}

int32_t ZcContourSetTable::Put(ZcChHandle handle, ZcSurfaceDesc* copy) {
    const size_t slot = SlotOf(handle);
    if (slot >= entries_.size()) {
        try {
            entries_.resize(slot + 1);
        } catch (const std::bad_alloc&) {
            ZcReleaseAndNull(copy);
            return ZcError(ZC_E_NOMEMORY);
        }
    }
    Entry& e = entries_[slot];
    ZcReleaseAndNull(e.copy);
    e.copy = copy;
    e.serial = SerialOf(handle);
    return ZC_OK;
}

ZcSurfaceDesc* ZcContourSetTable::Find(ZcChHandle handle) {
    const size_t slot = SlotOf(handle);
    if (slot >= entries_.size()) return nullptr;
    Entry& e = entries_[slot];
    if (e.copy && e.serial != SerialOf(handle)) ZcReleaseAndNull(e.copy);
    return e.copy;
}

int32_t ZcContourSetTable::Release(ZcChHandle handle) {
    const size_t slot = SlotOf(handle);
    if (slot >= entries_.size()) return ZcError(ZC_E_RANGE);
    ZcReleaseAndNull(entries_[slot].copy);
    return ZC_OK;
}
