// System colours: the classic grey scheme, with one shared brush per colour.
#include <array>

#include "platform/gdi/gdi_object.h"
#include "support/boundary.h"
#include "zcwin/controls.h"

namespace {

// Indexed by the COLOR_ constants, so the order of the entries matters: a missing one would shift
// those after it and leave a black entry at the end.
constexpr std::array<COLORREF, COLOR_INFOBK + 1> kColors = {
    RGB(200, 200, 200), RGB(0, 128, 128),   RGB(0, 0, 128),     RGB(128, 128, 128), RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(192, 192, 192), RGB(128, 128, 128), RGB(0, 0, 128),     RGB(255, 255, 255),
    RGB(192, 192, 192), RGB(128, 128, 128), RGB(128, 128, 128), RGB(0, 0, 0),       RGB(192, 192, 192),
    RGB(255, 255, 255), RGB(0, 0, 0),       RGB(223, 223, 223), RGB(0, 0, 0),       RGB(255, 255, 225),
};

// Rules out negative indexes before the callers cast to size_t.
bool Known(int index) {
    return index >= 0 && index < static_cast<int>(kColors.size());
}

}  // namespace

extern "C" {

DWORD WINAPI GetSysColor(int index) {
    // An unknown index answers 0, the same value as black.
    return ZcGuard<DWORD>(0,
                          [&]() -> DWORD { return Known(index) ? kColors[static_cast<size_t>(index)] : 0; });
}

HBRUSH WINAPI GetSysColorBrush(int index) {
    return ZcGuard<HBRUSH>(nullptr, [&]() -> HBRUSH {
        // Built once, at the first call, so repeated calls for one index return the same shared
        // handle.
        static const auto brushes = [] {
            std::array<HGDIOBJ, kColors.size()> b{};
            for (size_t i = 0; i < b.size(); ++i) b[i] = pl::gdi::MakeStockBrush(kColors[i]);
            return b;
        }();
        return Known(index) ? static_cast<HBRUSH>(brushes[static_cast<size_t>(index)]) : nullptr;
    });
}

}  // extern "C"
