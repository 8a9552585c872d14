// Object archives read through the streams a host hands in: a chart file on disk (the file archive
// over its own file stream), a file the host opened, and a host function that cannot say how many
// bytes are left and may fail at any call. The first byte picks the road and, for the host function,
// the call that fails; the rest is the archive. A load answers a status and never crashes, hangs,
// leaks or reads out of bounds; a road that succeeded agrees with a load from memory.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/format/testing/format_tables.h"
#include "framework/objects/archive.h"
#include "framework/objects/file_archive.h"
#include "framework/objects/object.h"
#include "framework/streams/callback_stream.h"
#include "framework/streams/file_stream.h"
#include "framework/streams/memory_stream.h"

namespace {

// What the host function hands out; its user data word cannot hold a pointer.
struct HostData {
    const uint8_t* bytes = nullptr;
    size_t size = 0;
    size_t at = 0;
    int32_t calls = 0;
    int32_t failAt = -1;  // the call that answers a failure, -1 for none
} host;

extern "C" int32_t HostRead(uint32_t, void* buffer, uint32_t count) {
    if (host.calls++ == host.failAt) return 7;
    if (count > host.size - host.at) return 1;
    std::memcpy(buffer, host.bytes + host.at, count);
    host.at += count;
    return 0;
}

const std::string& ScratchPath() {
    static const std::string path = "/tmp/fuzz_archive_streams_" + std::to_string(getpid()) + ".zcc";
    return path;
}

bool WriteScratch(const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(ScratchPath().c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data, 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

ZcObject* LoadFrom(ZcArchive& ar, int32_t& status) {
    ZcObject* object = ar.ReadRoot(nullptr, &ZcObject::ClassInfo);
    status = ar.GetResult();
    if (status != ZC_OK && object) std::abort();  // a failed load hands out nothing
    return object;
}

ZcObject* LoadFromMemory(const uint8_t* data, size_t size, int32_t& status) {
    ZcMemoryStream in(data, size);
    ZcDataArchive bytes(&in);
    ZcArchive ar(&bytes, false);
    return LoadFrom(ar, status);
}

// Success on another road means the bytes hold an archive; memory must read it too.
void Agree(ZcObject* object, const uint8_t* data, size_t size) {
    if (!object) return;
    int32_t memoryStatus = 0;
    ZcObject* again = LoadFromMemory(data, size, memoryStatus);
    if (!again || again->GetClass() != object->GetClass()) std::abort();
    again->Release();
    object->Release();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool loaded = (ZcLoadFormatTablesForTest(), true);
    (void)loaded;
    if (size < 1) return 0;
    const uint8_t road = data[0];
    ++data;
    --size;
    int32_t status = 0;
    switch (road % 3) {
        case 0: {  // a chart file on disk
            if (!WriteScratch(data, size)) return 0;
            ZcFileArchive ar(ScratchPath().c_str(), false);
            ZcObject* object = LoadFrom(ar, status);
            if (ar.Close() != status) std::abort();
            Agree(object, data, size);
            break;
        }
        case 1: {  // a file the host opened, read from where it stands
            std::FILE* f = std::tmpfile();
            if (!f) return 0;
            std::fwrite(data, 1, size, f);
            const long start = (road >> 2) % 8 < 4 ? 0 : 1;
            std::fseek(f, start, SEEK_SET);
            {
                ZcFileStream stream(f);
                ZcDataArchive bytes(&stream);
                ZcArchive ar(&bytes, false);
                ZcObject* object = LoadFrom(ar, status);
                if (object && start == 0) Agree(object, data, size);
                if (object && start != 0) object->Release();
            }
            std::fclose(f);
            break;
        }
        default: {  // a host function
            host = HostData{data, size, 0, 0, road >= 96 ? (road - 96) / 3 : -1};
            ZcCallbackStream stream(HostRead, 0);
            ZcDataArchive bytes(&stream);
            ZcArchive ar(&bytes, false);
            ZcObject* object = LoadFrom(ar, status);
            if (host.failAt >= 0 && host.calls > host.failAt && status == ZC_OK) std::abort();
            Agree(object, data, size);
            break;
        }
    }
    std::remove(ScratchPath().c_str());
    return 0;
}
