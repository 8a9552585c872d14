// The clipboard: an in-process store of CF_DIB and CF_METAFILEPICT global blocks. A block set on it
// belongs to it until it is emptied or the format is set again; readers only borrow it.
#include "platform/user/clipboard.h"

#include <cstring>
#include <vector>

#include "platform/user/window.h"
#include "support/boundary.h"
#include "zcwin/kernel.h"

namespace pl::user {
namespace {

struct Entry {
    UINT format;
    HGLOBAL block;
};

struct ClipboardState {
    bool open = false;
    HWND opener = nullptr;
    HWND owner = nullptr;
    std::vector<Entry> entries;
    MetafileDeleter deleteMetafile = nullptr;
    ~ClipboardState() {
        for (const Entry& e : entries) GlobalFree(e.block);
    }
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

// The metafile handle word of a METAFILEPICT (mapping mode, x extent, y extent, handle: four 32-bit words).
constexpr size_t kMetafilePictSize = 16;
constexpr size_t kMetafileHandleOffset = 12;

void Free(const Entry& e) {
    if (e.format == CF_METAFILEPICT && GlobalSize(e.block) >= kMetafilePictSize) {
        uint32_t value = 0;
        if (const auto* p = static_cast<const unsigned char*>(GlobalLock(e.block))) {
            std::memcpy(&value, p + kMetafileHandleOffset, sizeof value);
            GlobalUnlock(e.block);
        }
        MetafileDeleter del = State().deleteMetafile;
        if (value && del) del(static_cast<HMETAFILE>(ZcWinHandleFromValue(value)));
    }
    GlobalFree(e.block);
}

bool Kept(UINT format) {
    return format == CF_DIB || format == CF_METAFILEPICT;
}

}  // namespace

void SetClipboardMetafileDeleter(MetafileDeleter deleter) {
    State().deleteMetafile = deleter;
}

void ResetClipboard() {
    ClipboardState& s = State();
    for (const Entry& e : s.entries) Free(e);
    s.entries.clear();
    s.open = false;
    s.opener = s.owner = nullptr;
}

}  // namespace pl::user

extern "C" {

BOOL WINAPI OpenClipboard(HWND owner) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        auto& s = pl::user::State();
        if (s.open || (owner && !pl::user::Find(owner))) return FALSE;
        s.open = true;
        s.opener = owner;
        return TRUE;
    });
}

BOOL WINAPI CloseClipboard(void) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        auto& s = pl::user::State();
        if (!s.open) return FALSE;
        s.open = false;
        s.opener = nullptr;
        return TRUE;
    });
}

BOOL WINAPI EmptyClipboard(void) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        auto& s = pl::user::State();
        if (!s.open) return FALSE;
        for (const auto& e : s.entries) pl::user::Free(e);
        s.entries.clear();
        s.owner = s.opener;
        return TRUE;
    });
}

// On failure the block stays the caller's.
HANDLE WINAPI SetClipboardData(UINT format, HANDLE data) {
    return ZcGuard<HANDLE>(nullptr, [&]() -> HANDLE {
        auto& s = pl::user::State();
        if (!s.open || !pl::user::Kept(format) || !data || GlobalFlags(data) == GMEM_INVALID_HANDLE)
            return nullptr;
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
            if (it->block != data) continue;
            // Already held: under the same format nothing changes; under another it would be freed twice.
            return it->format == format ? data : nullptr;
        }
        for (auto& e : s.entries) {
            if (e.format == format) {
                pl::user::Free(e);
                e.block = data;
                return data;
            }
        }
        s.entries.push_back({format, data});
        return data;
    });
}

HANDLE WINAPI GetClipboardData(UINT format) {
    return ZcGuard<HANDLE>(nullptr, [&]() -> HANDLE {
        const auto& s = pl::user::State();
        if (!s.open) return nullptr;
        for (const auto& e : s.entries)
            if (e.format == format) return e.block;
        return nullptr;
    });
}

BOOL WINAPI IsClipboardFormatAvailable(UINT format) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        for (const auto& e : pl::user::State().entries)
            if (e.format == format) return TRUE;
        return FALSE;
    });
}

}  // extern "C"
