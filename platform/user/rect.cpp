// Rectangle arithmetic. Sums that would leave 32 bits are refused, leaving the rectangle as it was.
#include <algorithm>
#include <cstdint>

#include "support/boundary.h"
#include "zcwin/user.h"

namespace {

bool Fits(int64_t v) {
    return v >= INT32_MIN && v <= INT32_MAX;
}

// An edge pair that is equal or reversed counts as empty, so {1, 1, 0, 0} is as empty as {3, 3, 3,
// 9}.
bool Empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

// Moves each edge by its amount.
BOOL Shift(LPRECT rect, int left, int top, int right, int bottom) {
    if (!rect) return FALSE;
    // Widened to 64 bits before adding, so INT32_MAX + 1 gives a true sum that Fits can turn down.
    const int64_t l = int64_t{rect->left} + left, t = int64_t{rect->top} + top;
    const int64_t r = int64_t{rect->right} + right, b = int64_t{rect->bottom} + bottom;
    // All four edges are checked before the rectangle is written, so one bad edge cannot leave it
    // half moved.
    if (!Fits(l) || !Fits(t) || !Fits(r) || !Fits(b)) return FALSE;
    *rect = RECT{static_cast<LONG>(l), static_cast<LONG>(t), static_cast<LONG>(r), static_cast<LONG>(b)};
    return TRUE;
}

}  // namespace

extern "C" {

BOOL WINAPI SetRect(LPRECT rect, int left, int top, int right, int bottom) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!rect) return FALSE;
        *rect = RECT{left, top, right, bottom};
        return TRUE;
    });
}

BOOL WINAPI SetRectEmpty(LPRECT rect) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL { return SetRect(rect, 0, 0, 0, 0); });
}

BOOL WINAPI CopyRect(LPRECT to, const RECT* from) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!to || !from) return FALSE;
        *to = *from;
        return TRUE;
    });
}

BOOL WINAPI IsRectEmpty(const RECT* rect) {
    // A null rectangle counts as empty here, while the other functions answer FALSE for null.
    return ZcGuard<BOOL>(TRUE, [&]() -> BOOL { return !rect || Empty(*rect) ? TRUE : FALSE; });
}

BOOL WINAPI EqualRect(const RECT* a, const RECT* b) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return a && b && a->left == b->left && a->top == b->top && a->right == b->right &&
                       a->bottom == b->bottom
                   ? TRUE
                   : FALSE;
    });
}

BOOL WINAPI PtInRect(const RECT* rect, POINT point) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
                       point.y < rect->bottom
                   ? TRUE
                   : FALSE;
    });
}

BOOL WINAPI InflateRect(LPRECT rect, int dx, int dy) {
    // Left and top move against right and bottom. Nothing stops the edges from crossing: {0, 0, 4,
    // 4} by -3 and -3 becomes {3, 3, 1, 1} and still answers TRUE.
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL { return Shift(rect, -dx, -dy, dx, dy); });
}

BOOL WINAPI OffsetRect(LPRECT rect, int dx, int dy) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL { return Shift(rect, dx, dy, dx, dy); });
}

BOOL WINAPI IntersectRect(LPRECT out, const RECT* a, const RECT* b) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!out || !a || !b) return FALSE;
        // Worked out in a local first, so out may be a or b. Edges that merely touch give an empty
        // result: {0, 0, 10, 10} and {10, 0, 20, 10} meet in {10, 0, 10, 10}, which is stored as
        // zeros.
        const RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
                     std::min(a->bottom, b->bottom)};
        *out = Empty(r) ? RECT{0, 0, 0, 0} : r;
        return Empty(r) ? FALSE : TRUE;
    });
}

BOOL WINAPI UnionRect(LPRECT out, const RECT* a, const RECT* b) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!out || !a || !b) return FALSE;
        // An empty side is skipped, or its edges would stretch the result: {3, 3, 3, 9} with {5,
        // 5, 20, 20} gives the second one, not {3, 3, 20, 20}.
        if (Empty(*a) || Empty(*b)) {
            *out = Empty(*a) ? (Empty(*b) ? RECT{0, 0, 0, 0} : *b) : *a;
        } else {
            *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                        std::max(a->bottom, b->bottom)};
        }
        return Empty(*out) ? FALSE : TRUE;
    });
}

}  // extern "C"
