// The file, blob and host-stream exports: each call makes its own stream and archive, writes the chart
// as the root object or has the chart load the root object into itself.
#include <cstring>

#include "api/instances/handle_table.h"
#include "framework/objects/archive.h"
#include "framework/streams/callback_stream.h"
#include "framework/streams/data_archive.h"
#include "framework/streams/memory_stream.h"
#include "model/chart/chart.h"
#include "support/error.h"
#include "zcchart/zcchart.h"

namespace {

constexpr uint32_t kLengthBytes = 4;
constexpr UINT kBlobFlags = GMEM_MOVEABLE | GMEM_SHARE;

int32_t Save(ZcChart& chart, ZcStream& stream) {
    ZcDataArchive data(&stream);
    ZcArchive ar(&data, true);
    ar.WriteObject(&chart);
    // A file stream hands its last bytes over only here: a failure there loses them.
    const int32_t flushed = ar.IsHealthy() ? stream.Flush() : ZC_OK;
    const int32_t status = ar.GetResult();
    return status != ZC_OK ? status : flushed;
}

int32_t Load(ZcChart& chart, ZcStream& stream) {
    ZcDataArchive data(&stream);
    ZcArchive ar(&data, false);
    return chart.Load(ar);
}

}  // namespace

extern "C" {

ZCCH_API int32_t WINAPI ZcChWriteToFile(ZcChHandle h, const char* path) {
    return ZcChWithChart(h, [&](ZcChart& c) { return c.WriteFile(path); });
}

ZCCH_API int32_t WINAPI ZcChReadFromFile(ZcChHandle h, const char* path) {
    // A file that cannot be opened leaves the chart as it is.
    return ZcChWithChart(h, [&](ZcChart& c) { return c.ReadFile(path); });
}

ZCCH_API int32_t WINAPI ZcChWriteByUserFunction(ZcChHandle h, uint32_t userData, ZcChStreamFunction write,
                                                int32_t* lastAnswer) {
    return ZcChWithChart(h, [&](ZcChart& c) {
        if (!write) return ZcError(ZC_E_RANGE);
        ZcCallbackStream stream(write, userData);
        const int32_t status = Save(c, stream);
        if (lastAnswer) *lastAnswer = stream.GetLastAnswer();
        return status;
    });
}

ZCCH_API int32_t WINAPI ZcChReadByUserFunction(ZcChHandle h, uint32_t userData, ZcChStreamFunction read,
                                               int32_t* lastAnswer) {
    return ZcChWithChart(h, [&](ZcChart& c) {
        if (!read) return ZcError(ZC_E_RANGE);
        ZcCallbackStream stream(read, userData);
        const int32_t status = Load(c, stream);
        if (lastAnswer) *lastAnswer = stream.GetLastAnswer();
        return status;
    });
}

ZCCH_API int32_t WINAPI ZcChWriteToBlob(ZcChHandle h, HGLOBAL* blob) {
    if (blob) *blob = nullptr;
    return ZcChWithChart(h, [&](ZcChart& c) {
        if (!blob) return ZcError(ZC_E_RANGE);
        // One pass into memory, then one copy: the block gets exactly the bytes a file would.
        ZcMemoryStream stream;
        if (const int32_t status = Save(c, stream); status != ZC_OK) return status;
        const size_t n = stream.GetSize();
        if (n > UINT32_MAX - kLengthBytes) return ZcError(ZC_E_NOMEMORY);
        HGLOBAL block = GlobalAlloc(kBlobFlags, n + kLengthBytes);
        if (!block) return ZcError(ZC_E_NOMEMORY);
        auto* bytes = static_cast<uint8_t*>(GlobalLock(block));
        if (!bytes) {
            GlobalFree(block);
            return ZcError(ZC_E_NOMEMORY);
        }
        for (uint32_t i = 0; i < kLengthBytes; ++i) bytes[i] = static_cast<uint8_t>(n >> (8 * i));
        if (n) std::memcpy(bytes + kLengthBytes, stream.GetData(), n);
        GlobalUnlock(block);
        *blob = block;
        return ZC_OK;
    });
}

ZCCH_API int32_t WINAPI ZcChReadFromBlob(ZcChHandle h, HGLOBAL blob) {
    return ZcChWithChart(h, [&](ZcChart& c) {
        // Every read stays inside the block: its real size bounds the stored count.
        const size_t size = blob ? GlobalSize(blob) : 0;
        if (size < kLengthBytes) return ZcError(ZC_E_RANGE);
        const auto* bytes = static_cast<const uint8_t*>(GlobalLock(blob));
        if (!bytes) return ZcError(ZC_E_RANGE);
        uint32_t n = 0;
        for (uint32_t i = 0; i < kLengthBytes; ++i) n |= static_cast<uint32_t>(bytes[i]) << (8 * i);
        int32_t status = ZC_OK;
        if (n > size - kLengthBytes) {
            status = ZcError(ZC_E_RANGE);
        } else {
            ZcMemoryStream stream(bytes + kLengthBytes, n);
            status = Load(c, stream);
        }
        GlobalUnlock(blob);
        return status;
    });
}

}  // extern "C"
