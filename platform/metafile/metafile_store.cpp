/*
 * Holds metafiles as byte vectors in one handle table and provides the public calls that copy,
 * export, import and delete them. Bits from a caller pass through ValidBitsLength before
 * AddMetafile stores them and gives a handle; MetafileBits turns a handle back into the stored
 * bytes. A copy is a separate entry, so each handle needs its own DeleteMetaFile.
 */
#include <cstdio>
#include <memory>

#include "platform/core/handle_table.h"
#include "platform/metafile/metafile_store_p.h"
#include "platform/metafile/wmf_records_p.h"
#include "platform/user/clipboard.h"
#include "support/boundary.h"

namespace pl::metafile {
namespace {

struct Metafile {
    std::vector<uint8_t> bits;
};

HandleTable<Metafile>& Metafiles() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static HandleTable<Metafile> table(HandleKind::Metafile);
    // The clipboard frees the metafile of a CF_METAFILEPICT block through this table.
    static const bool hooked = [] {
        pl::user::SetClipboardMetafileDeleter(&DeleteMetaFile);
        return true;
    }();
    (void)hooked;
    return table;
}

const bool registered = [] {
    RegisterLiveCounter(HandleKind::Metafile, [] { return Metafiles().Live(); });
    return true;
}();

}  // namespace

std::size_t ValidBitsLength(const uint8_t* bits, std::size_t available) {
    if (!bits || available < kHeaderBytes) return 0;
    const uint16_t type = Word(bits), header = Word(bits + 2), version = Word(bits + 4);
    // The size field counts 16-bit words; doubling in 64 bits keeps 0x80000009 words from wrapping
    // round to 18 bytes.
    const uint64_t bytes = uint64_t(DWord(bits + 6)) * 2;
    if ((type != 1 && type != 2) || header != kHeaderWords || (version != 0x0100 && version != 0x0300))
        return 0;
    if (bytes < kHeaderBytes || bytes > available) return 0;
    return static_cast<std::size_t>(bytes);
}

HMETAFILE AddMetafile(std::vector<uint8_t> bits) {
    auto m = std::make_unique<Metafile>();
    m->bits = std::move(bits);
    return ToHandle<HMETAFILE>(Metafiles().Add(std::move(m)));
}

const std::vector<uint8_t>* MetafileBits(HMETAFILE metafile) {
    const Metafile* m = Metafiles().Get(metafile);
    // Points into the table's own entry, so it must not be used after the metafile is deleted.
    return m ? &m->bits : nullptr;
}

bool WriteBitsFile(const char* path, const std::vector<uint8_t>& bits) {
    std::FILE* f = std::fopen(path, "wb");
    if (!f) return false;
    const bool ok = std::fwrite(bits.data(), 1, bits.size(), f) == bits.size();
    // The close comes first so that it also runs after a short write; its result catches data lost
    // at the final flush.
    return std::fclose(f) == 0 && ok;
}

}  // namespace pl::metafile

extern "C" {

BOOL WINAPI DeleteMetaFile(HMETAFILE metafile) {
    return ZcGuard<BOOL>(FALSE,
                         [&]() -> BOOL { return pl::metafile::Metafiles().Remove(metafile) ? TRUE : FALSE; });
}

HMETAFILE WINAPI CopyMetaFileA(HMETAFILE metafile, LPCSTR file) {
    return ZcGuard<HMETAFILE>(nullptr, [&]() -> HMETAFILE {
        const std::vector<uint8_t>* bits = pl::metafile::MetafileBits(metafile);
        if (!bits) return nullptr;
        // The file is written before the new handle exists, so a failed write leaves no extra
        // metafile behind.
        if (file && !pl::metafile::WriteBitsFile(file, *bits)) return nullptr;
        return pl::metafile::AddMetafile(*bits);
    });
}

UINT WINAPI GetMetaFileBitsEx(HMETAFILE metafile, UINT size, LPVOID buffer) {
    return ZcGuard<UINT>(0, [&]() -> UINT {
        const std::vector<uint8_t>* bits = pl::metafile::MetafileBits(metafile);
        if (!bits) return 0;
        if (!buffer) return static_cast<UINT>(bits->size());
        if (size < bits->size()) return 0;
        std::memcpy(buffer, bits->data(), bits->size());
        return static_cast<UINT>(bits->size());
    });
}

HMETAFILE WINAPI SetMetaFileBitsEx(UINT size, const BYTE* bits) {
    return ZcGuard<HMETAFILE>(nullptr, [&]() -> HMETAFILE {
        const std::size_t n = pl::metafile::ValidBitsLength(bits, size);
        if (n == 0) return nullptr;
        // Bytes past the length in the header are dropped.
        return pl::metafile::AddMetafile(std::vector<uint8_t>(bits, bits + n));
    });
}

}  // extern "C"
