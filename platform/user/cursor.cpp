// Cursors as state: the standard cursors and the engine's resource cursors are shared handles in one
// table, made on first load and never destroyed; SetCursor only remembers which one is shown.
#include <algorithm>
#include <iterator>
#include <memory>

#include "platform/core/handle_table.h"
#include "platform/kernel/resources.h"
#include "platform/user/display_backend.h"
#include "platform/user/input.h"
#include "support/boundary.h"
#include "zcwin/user.h"

namespace pl::user {
namespace {

// What a cursor handle stands for: the id list it was checked against and its number. No picture
// is kept; CursorIdentity hands this pair to whoever needs to know which cursor a handle means.
struct Cursor {
    bool standard;
    WORD id;
};

struct CursorStore {
    HandleTable<Cursor> table{HandleKind::Cursor};
    struct Loaded {
        bool standard;
        WORD id;
        HCURSOR handle;
    };
    // One entry for each (standard, id) pair that has a handle. LoadCursorA admits only ids from
    // the two lists below, so this stays at 13 entries or fewer and a linear search is enough.
    std::vector<Loaded> loaded;
    HCURSOR shown = nullptr;
};

CursorStore& Store() {
    static CursorStore store;
    return store;
}

const bool registered = [] {
    RegisterLiveCounter(HandleKind::Cursor, [] { return Store().table.Live(); });
    return true;
}();

constexpr WORD kStandardIds[] = {32512, 32513, 32514, 32515, 32516, 32640,
                                 32642, 32643, 32644, 32645, 32646, 32648};
// Cursors compiled into the engine's resources: the plot rotation cursor.
constexpr WORD kEngineIds[] = {2225};

template <size_t N>
bool Contains(const WORD (&ids)[N], WORD id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// Repeated loads of the same pair give the same handle: the first call adds to the table and
// records it, later ones return from the search.
HCURSOR Load(bool standard, WORD id) {
    CursorStore& s = Store();
    for (const auto& l : s.loaded)
        if (l.standard == standard && l.id == id) return l.handle;
    HCURSOR h = ToHandle<HCURSOR>(s.table.Add(std::make_unique<Cursor>(Cursor{standard, id})));
    // A failed add is not recorded, so a later load tries again.
    if (h) s.loaded.push_back({standard, id, h});
    return h;
}

}  // namespace

// On an unknown handle the outputs are left untouched; otherwise both are written, so neither
// pointer may be null.
bool CursorIdentity(HCURSOR cursor, bool* standard, WORD* id) {
    const Cursor* c = Store().table.Get(cursor);
    if (!c) return false;
    *standard = c->standard;
    *id = c->id;
    return true;
}

}  // namespace pl::user

extern "C" {

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
    return ZcGuard<HCURSOR>(nullptr, [&]() -> HCURSOR {
        // Only numbered resources exist: a name that is a string is never found.
        if (!IS_INTRESOURCE(name)) return nullptr;
        const WORD id = static_cast<WORD>(reinterpret_cast<uintptr_t>(name));
        // The instance chooses the list: 32512 loads only with a null instance, 2225 only with the
        // engine's module.
        if (!instance)
            return pl::user::Contains(pl::user::kStandardIds, id) ? pl::user::Load(true, id) : nullptr;
        if (instance != pl::EngineModule()) return nullptr;
        return pl::user::Contains(pl::user::kEngineIds, id) ? pl::user::Load(false, id) : nullptr;
    });
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    return ZcGuard<HCURSOR>(nullptr, [&]() -> HCURSOR {
        auto& s = pl::user::Store();
        // Null is a valid argument and means no cursor. An unknown handle leaves the shown cursor
        // as it was.
        if (cursor && !s.table.Get(cursor)) return nullptr;
        const HCURSOR old = s.shown;
        s.shown = cursor;
        // The new cursor is stored before the display hears of it, so a GetCursor call from there
        // already sees it. Setting the same cursor again notifies nobody.
        if (auto* display = pl::user::ActiveDisplay(); display && cursor != old)
            display->CursorChanged(cursor);
        return old;
    });
}

HCURSOR WINAPI GetCursor(void) {
    return ZcGuard<HCURSOR>(nullptr, [&]() -> HCURSOR { return pl::user::Store().shown; });
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!point) return FALSE;
        *point = pl::user::CursorPos();
        return TRUE;
    });
}

}  // extern "C"
