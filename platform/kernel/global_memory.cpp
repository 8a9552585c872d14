// Global memory blocks: handle-addressed byte blocks with lock counts.
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#include "platform/core/handle_table.h"
#include "platform/kernel/global_memory_testhooks.h"
#include "support/boundary.h"
#include "zcwin/kernel.h"

namespace {

struct GlobalBlock {
    std::unique_ptr<unsigned char[]> bytes;
    size_t size = 0;
    UINT flags = 0;
    // Counts up to GMEM_LOCKCOUNT and no further, which keeps it within the bits GlobalFlags
    // reports.
    UINT locks = 0;
};

pl::HandleTable<GlobalBlock>& Blocks() {
    static pl::HandleTable<GlobalBlock> table(pl::HandleKind::Global);
    return table;
}

// Blocks are capped so a size taken from outside bytes cannot exhaust memory.
constexpr size_t kMaxBlock = size_t(1) << 31;

size_t& LargestBlock() {
    static size_t largest = 0;
    return largest;
}

// Fills b with a fresh buffer, or returns false with b.size untouched. A size above the cap is
// refused before the high-water mark is raised, so the mark stays within kMaxBlock, while a
// request the allocator turns down still counts.
bool Allocate(GlobalBlock& b, size_t bytes, bool zero) {
    if (bytes > kMaxBlock) return false;
    if (bytes > LargestBlock()) LargestBlock() = bytes;
    // A zero-byte block still owns one byte so that its lock answers a pointer.
    const size_t n = bytes ? bytes : 1;
    b.bytes.reset(new (std::nothrow) unsigned char[n]);
    if (!b.bytes) return false;
    if (zero) std::memset(b.bytes.get(), 0, n);
    b.size = bytes;
    return true;
}

// Exists for its initialiser, which hooks this table into the live handle counts during static
// initialisation.
const bool registered = [] {
    pl::RegisterLiveCounter(pl::HandleKind::Global, [] { return Blocks().Live(); });
    return true;
}();

}  // namespace

namespace pl::testing {
size_t TakeLargestGlobalBlock() {
    const size_t largest = LargestBlock();
    LargestBlock() = 0;
    return largest;
}
}  // namespace pl::testing

extern "C" {

HGLOBAL WINAPI GlobalAlloc(UINT flags, size_t bytes) {
    return ZcGuard<HGLOBAL>(nullptr, [&]() -> HGLOBAL {
        auto block = std::make_unique<GlobalBlock>();
        if (!Allocate(*block, bytes, (flags & GMEM_ZEROINIT) != 0)) return nullptr;
        // GMEM_ZEROINIT concerns one allocation, so it is not stored with the block's lasting
        // flags.
        block->flags = flags & ~GMEM_ZEROINIT;
        return pl::ToHandle<HGLOBAL>(Blocks().Add(std::move(block)));
    });
}

HGLOBAL WINAPI GlobalReAlloc(HGLOBAL mem, size_t bytes, UINT flags) {
    return ZcGuard<HGLOBAL>(nullptr, [&]() -> HGLOBAL {
        GlobalBlock* b = Blocks().Get(mem);
        if (!b) return nullptr;
        // With GMEM_MODIFY the size argument is ignored: the moveable and discardable bits are
        // replaced, and the bytes stay where they are.
        if (flags & GMEM_MODIFY) {
            b->flags = (b->flags & ~(GMEM_MOVEABLE | GMEM_DISCARDABLE)) |
                       (flags & (GMEM_MOVEABLE | GMEM_DISCARDABLE));
            return mem;
        }
        // A locked fixed block cannot move; a moveable one moves only while unlocked.
        if (b->locks > 0 && bytes > b->size) return nullptr;
        // The new buffer is built apart, so a failed allocation leaves the old block whole.
        // Growing 16 bytes to 64 copies 16; the other 48 are zero if GMEM_ZEROINIT was given and
        // indeterminate otherwise.
        GlobalBlock grown;
        if (!Allocate(grown, bytes, (flags & GMEM_ZEROINIT) != 0)) return nullptr;
        std::memcpy(grown.bytes.get(), b->bytes.get(), bytes < b->size ? bytes : b->size);
        b->bytes = std::move(grown.bytes);
        b->size = bytes;
        return mem;
    });
}

LPVOID WINAPI GlobalLock(HGLOBAL mem) {
    return ZcGuard<LPVOID>(nullptr, [&]() -> LPVOID {
        GlobalBlock* b = Blocks().Get(mem);
        if (!b) return nullptr;
        if (b->locks < GMEM_LOCKCOUNT) ++b->locks;
        return b->bytes.get();
    });
}

BOOL WINAPI GlobalUnlock(HGLOBAL mem) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        GlobalBlock* b = Blocks().Get(mem);
        // FALSE covers a refused handle, a block that was not locked, and the unlock that brings
        // the count to 0. After two locks, three unlocks answer TRUE, FALSE, FALSE.
        if (!b || b->locks == 0) return FALSE;
        --b->locks;
        return b->locks > 0 ? TRUE : FALSE;
    });
}

size_t WINAPI GlobalSize(HGLOBAL mem) {
    return ZcGuard<size_t>(0, [&]() -> size_t {
        GlobalBlock* b = Blocks().Get(mem);
        return b ? b->size : 0;
    });
}

UINT WINAPI GlobalFlags(HGLOBAL mem) {
    return ZcGuard<UINT>(GMEM_INVALID_HANDLE, [&]() -> UINT {
        GlobalBlock* b = Blocks().Get(mem);
        if (!b) return GMEM_INVALID_HANDLE;
        return (b->flags & (GMEM_DISCARDABLE | GMEM_SHARE)) | (b->locks & GMEM_LOCKCOUNT);
    });
}

HGLOBAL WINAPI GlobalFree(HGLOBAL mem) {
    // Success is a null result and failure is the handle itself, so the guard's fallback value is
    // mem.
    return ZcGuard<HGLOBAL>(mem, [&]() -> HGLOBAL {
        if (!mem) return nullptr;
        return Blocks().Remove(mem) ? nullptr : mem;
    });
}

}  // extern "C"
