// Object archive on arbitrary bytes: a load into every registered class (made new and filled in
// place) answers a status and never crashes, hangs, leaks or reads out of bounds; a load that
// succeeded saves, loads again and saves the same bytes.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "framework/format/testing/format_tables.h"
#include "framework/objects/archive.h"
#include "framework/objects/object.h"
#include "framework/streams/memory_stream.h"

namespace {

std::vector<uint8_t> Save(const ZcObject* object, int32_t& status) {
    ZcMemoryStream out;
    ZcDataArchive data(&out);
    ZcArchive ar(&data, true);
    ar.WriteObject(object);
    status = ar.GetResult();
    return out.GetBytes();
}

ZcObject* Load(const uint8_t* bytes, size_t size, ZcObject* into, const ZcClassInfo* cls, int32_t& status) {
    ZcMemoryStream in(bytes, size);
    ZcDataArchive data(&in);
    ZcArchive ar(&data, false);
    ZcObject* object = ar.ReadRoot(into, cls);
    status = ar.GetResult();
    return object;
}

// What was loaded survives a second trip unchanged.
void CheckRoundTrip(const ZcObject* object) {
    int32_t status = 0;
    const std::vector<uint8_t> first = Save(object, status);
    if (status != ZC_OK) return;  // some loaded states cannot be stored (a text too long for its field)
    ZcObject* again = Load(first.data(), first.size(), nullptr, &ZcObject::ClassInfo, status);
    if (status != ZC_OK || !again) std::abort();
    const std::vector<uint8_t> second = Save(again, status);
    if (status != ZC_OK || second != first) std::abort();
    again->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Stored text formats parse their codes against the tables the library loads at start-up.
    static const bool loaded = (ZcLoadFormatTablesForTest(), true);
    (void)loaded;
    int32_t status = 0;
    ZcObject* made = Load(data, size, nullptr, &ZcObject::ClassInfo, status);
    if (status != ZC_OK && made) std::abort();  // a failed load hands out nothing
    if (made) {
        CheckRoundTrip(made);
        made->Release();
    }
    // In place: every class that can be made, filled from the same bytes.
    for (int32_t i = 0; i < ZcClassRegistry::GetCount(); ++i) {
        const ZcClassInfo* cls = ZcClassRegistry::GetAt(i);
        ZcObject* target = cls && cls->factory ? cls->factory() : nullptr;
        if (!target) continue;
        Load(data, size, target, cls, status);
        if (status == ZC_OK) CheckRoundTrip(target);
        target->Release();
    }
    return 0;
}
