// LoadBitmapA: the engine's monochrome bitmaps, compiled in from resources/bitmaps.inc, and the ones tests
// add.
#include <map>
#include <string>
#include <vector>

#include "platform/kernel/resources.h"
#include "platform/user/user_testhooks.h"
#include "support/boundary.h"
#include "zcwin/gdi.h"

namespace pl::user {
namespace {

// A side a caller's bitmap cannot exceed: rows are drawn from text.
constexpr int kMaxSide = 4096;

// The size is declared apart from the rows and need not match them: Make ignores text beyond width
// or height and leaves whatever the rows do not reach as 1 bits.
struct BitmapResource {
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;
};

// The included list expands to one ZC_BITMAP per bitmap followed by its ZC_ROW lines, so a row
// needs a bitmap before it. `open` stays valid as more ids are added, since map nodes do not move.
std::map<UINT, BitmapResource> BuiltIn() {
    std::map<UINT, BitmapResource> t;
    BitmapResource* open = nullptr;
#define ZC_BITMAP(id, cx, cy) \
    open = &t[id];            \
    *open = BitmapResource{cx, cy, {}};
#define ZC_ROW(text) open->rows.push_back(text);
#include "resources/bitmaps.inc"
#undef ZC_ROW
#undef ZC_BITMAP
    (void)open;
    return t;
}

std::map<UINT, BitmapResource>& Bitmaps() {
    static std::map<UINT, BitmapResource> bitmaps = BuiltIn();
    return bitmaps;
}

HBITMAP Make(const BitmapResource& b) {
    if (b.width <= 0 || b.height <= 0 || b.width > kMaxSide || b.height > kMaxSide) return nullptr;
    // A width of 17 gives (17 + 15) / 16 = 2 words, so 4 bytes a row.
    const size_t stride = static_cast<size_t>((b.width + 15) / 16) * 2;  // monochrome rows: 16-bit padded
    std::vector<unsigned char> bits(stride * static_cast<size_t>(b.height), 0xFF);
    // A '#' clears its bit, the leftmost pixel being the high one: x = 10 falls in byte 1 with
    // 0x80 >> 2 = 0x20, so the mask is 0xDF.
    for (size_t y = 0; y < b.rows.size() && y < static_cast<size_t>(b.height); ++y)
        for (size_t x = 0; x < b.rows[y].size() && x < static_cast<size_t>(b.width); ++x)
            if (b.rows[y][x] == '#')
                bits[y * stride + x / 8] &= static_cast<unsigned char>(~(0x80u >> (x % 8)));
    return CreateBitmap(b.width, b.height, 1, 1, bits.data());
}

}  // namespace
}  // namespace pl::user

namespace pl::testing {
// Replaces a bitmap of the same id, a built-in one too, for the rest of the process. The size is
// checked only on loading.
void AddBitmapResource(UINT id, int width, int height, std::vector<std::string> rows) {
    pl::user::Bitmaps()[id] = pl::user::BitmapResource{width, height, std::move(rows)};
}
}  // namespace pl::testing

extern "C" {

HBITMAP WINAPI LoadBitmapA(HINSTANCE module, LPCSTR name) {
    return ZcGuard<HBITMAP>(nullptr, [&]() -> HBITMAP {
        // Only numeric ids are served: the pointer value itself is the id, never read as a string.
        if (module != pl::EngineModule() || !name || !IS_INTRESOURCE(name)) return nullptr;
        const auto& all = pl::user::Bitmaps();
        const auto it = all.find(static_cast<UINT>(reinterpret_cast<uintptr_t>(name)));
        // A new bitmap at each call, which the caller owns and deletes.
        return it != all.end() ? pl::user::Make(it->second) : nullptr;
    });
}

}  // extern "C"
