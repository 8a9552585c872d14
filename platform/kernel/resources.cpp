// String resources compiled in from resources/strings.inc, looked up by id.
#include "platform/kernel/resources.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/handle_table.h"
#include "platform/kernel/resources_testhooks_p.h"
#include "support/boundary.h"
#include "support/utf8.h"
#include "zcwin/kernel.h"

namespace {

struct StringEntry {
    UINT id;
    const char* text;
};

// Sorted once on first use: the table is written in blocks per area, ascending only within a block.
const std::vector<StringEntry>& Table() {
    static const std::vector<StringEntry> table = [] {
        std::vector<StringEntry> t = {
#define ZC_STRING(id, text) {id, text},
#include "resources/strings.inc"
#undef ZC_STRING
        };
        std::stable_sort(t.begin(), t.end(),
                         [](const StringEntry& a, const StringEntry& b) { return a.id < b.id; });
        return t;
    }();
    return table;
}

const char* FindString(UINT id) {
    const auto& t = Table();
    auto it = std::lower_bound(t.begin(), t.end(), id, [](const StringEntry& e, UINT v) { return e.id < v; });
    return (it != t.end() && it->id == id) ? it->text : nullptr;
}

// Module generation 0 is never issued by a handle table, so this value cannot collide with a loaded library.
constexpr uint32_t kEngineModuleValue = (static_cast<uint32_t>(pl::HandleKind::Module) << 27) | 0xFFFFu;

bool IsEngineName(const char* name) {
    static const char* const names[] = {"zcchart", "libzcchart.so", "libzcchart.so.1"};
    for (const char* n : names)
        if (lstrcmpiA(name, n) == 0) return true;
    return false;
}

}  // namespace

namespace pl {
HMODULE EngineModule() {
    return ToHandle<HMODULE>(kEngineModuleValue);
}
}  // namespace pl

extern "C" {

HMODULE WINAPI GetModuleHandleA(LPCSTR name) {
    return ZcGuard<HMODULE>(
        nullptr, [&]() -> HMODULE { return (!name || IsEngineName(name)) ? pl::EngineModule() : nullptr; });
}

int WINAPI LoadStringA(HINSTANCE module, UINT id, LPSTR buffer, int max) {
    return ZcGuard<int>(0, [&]() -> int {
        if (!buffer || max <= 0) return 0;
        buffer[0] = 0;
        if (module != pl::EngineModule()) return 0;
        const char* text = FindString(id);
        if (!text || !*text) return 0;
        // Never end on half a UTF-8 sequence.
        const std::size_t n = ZcUtf8Prefix(text, std::strlen(text), static_cast<std::size_t>(max - 1));
        std::memcpy(buffer, text, n);
        buffer[n] = 0;
        return static_cast<int>(n);
    });
}

}  // extern "C"

namespace pl::testing {
// Ids that appear more than once in the table (each block is written by a different area).
std::vector<UINT> DuplicateStringIds() {
    std::vector<UINT> dups;
    const auto& t = Table();
    for (std::size_t i = 1; i < t.size(); ++i)
        if (t[i].id == t[i - 1].id && (dups.empty() || dups.back() != t[i].id)) dups.push_back(t[i].id);
    return dups;
}
}  // namespace pl::testing
