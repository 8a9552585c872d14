// Kernel text services over 8-bit text whose code page is UTF-8.
#include <cstdint>
#include <cstring>

#include "support/boundary.h"
#include "support/utf8.h"
#include "zcwin/kernel.h"

namespace {
// Only ASCII letters change. Bytes from 0x80 up pass through, so UTF-8 sequences stay whole and a
// text keeps its length.
inline unsigned char Upper(unsigned char c) {
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}
inline unsigned char Lower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}
// A pointer whose high bits are 0 carries a single character in its low word.
inline bool IsCharInPointer(const void* p) {
    // Null counts as the character 0, so the case functions return null for it and do not reach
    // their loops.
    return reinterpret_cast<uintptr_t>(p) <= 0xFFFF;
}
}  // namespace

extern "C" {

int WINAPI lstrcmpA(LPCSTR a, LPCSTR b) {
    return ZcGuard<int>(0, [&]() -> int {
        if (!a) a = "";
        if (!b) b = "";
        const int r = std::strcmp(a, b);
        // strcmp promises only the sign of its result; callers here get exactly -1, 0 or 1.
        return r < 0 ? -1 : (r > 0 ? 1 : 0);
    });
}

// Both sides are compared in lower case, which also decides the order: '_' (0x5F) sorts before
// 'A', which counts as 'a' (0x61). The bytes are unsigned, so those beyond ASCII sort after all
// ASCII ones.
int WINAPI lstrcmpiA(LPCSTR a, LPCSTR b) {
    return ZcGuard<int>(0, [&]() -> int {
        if (!a) a = "";
        if (!b) b = "";
        const auto* p = reinterpret_cast<const unsigned char*>(a);
        const auto* q = reinterpret_cast<const unsigned char*>(b);
        for (;; ++p, ++q) {
            const unsigned char x = Lower(*p), y = Lower(*q);
            if (x != y) return x < y ? -1 : 1;
            if (x == 0) return 0;
        }
    });
}

int WINAPI lstrlenA(LPCSTR s) {
    return ZcGuard<int>(0, [&]() -> int { return s ? static_cast<int>(std::strlen(s)) : 0; });
}

LPSTR WINAPI lstrcpynA(LPSTR dst, LPCSTR src, int max) {
    return ZcGuard<LPSTR>(nullptr, [&]() -> LPSTR {
        if (!dst || max <= 0) return dst;
        if (!src) src = "";
        int i = 0;
        // One byte is kept back for the zero: with max 4, "January" becomes "Jan".
        for (; i < max - 1 && src[i]; ++i) dst[i] = src[i];
        dst[i] = 0;
        return dst;
    });
}

LPSTR WINAPI CharUpperA(LPSTR s) {
    return ZcGuard<LPSTR>(s, [&]() -> LPSTR {
        if (IsCharInPointer(s)) {
            // Only the low byte is used: 0x61 ('a') comes back as the pointer value 0x41.
            auto c = static_cast<unsigned char>(reinterpret_cast<uintptr_t>(s));
            return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(Upper(c)));
        }
        for (char* p = s; *p; ++p) *p = static_cast<char>(Upper(static_cast<unsigned char>(*p)));
        return s;
    });
}

LPSTR WINAPI CharLowerA(LPSTR s) {
    return ZcGuard<LPSTR>(s, [&]() -> LPSTR {
        if (IsCharInPointer(s)) {
            auto c = static_cast<unsigned char>(reinterpret_cast<uintptr_t>(s));
            return reinterpret_cast<LPSTR>(static_cast<uintptr_t>(Lower(c)));
        }
        for (char* p = s; *p; ++p) *p = static_cast<char>(Lower(static_cast<unsigned char>(*p)));
        return s;
    });
}

LPSTR WINAPI CharNextA(LPCSTR s) {
    return ZcGuard<LPSTR>(const_cast<LPSTR>(s), [&]() -> LPSTR {
        // At the end of the text the pointer does not move, so a caller's loop must test for the
        // zero itself.
        if (!s || !*s) return const_cast<LPSTR>(s);
        // Step over one UTF-8 sequence, never past the terminating zero.
        const char* p = s + 1;
        while (*p && ZcIsUtf8Continuation(static_cast<unsigned char>(*p))) ++p;
        return const_cast<LPSTR>(p);
    });
}

// UTF-8 is not a double-byte code page, so no byte is reported as a lead byte.
BOOL WINAPI IsDBCSLeadByte(BYTE) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL { return FALSE; });
}

int WINAPI MulDiv(int number, int numerator, int denominator) {
    return ZcGuard<int>(-1, [&]() -> int {
        if (denominator == 0) return -1;
        // The product of two 32-bit numbers fits in 64 bits. The denominator is widened before its
        // sign is changed, because -INT32_MIN does not fit an int.
        const int64_t product = static_cast<int64_t>(number) * numerator;
        const int64_t d = denominator < 0 ? -static_cast<int64_t>(denominator) : denominator;
        // Adding half the divisor rounds halves away from zero: 7 * 1 / 2 gives (7 + 1) / 2 = 4,
        // and -7 * 1 / 2 gives -4, since the sign is put back afterwards.
        const int64_t magnitude = ((product < 0 ? -product : product) + d / 2) / d;
        const int64_t rounded = ((product < 0) != (denominator < 0)) ? -magnitude : magnitude;
        if (rounded > INT32_MAX || rounded < INT32_MIN) return -1;
        return static_cast<int>(rounded);
    });
}

}  // extern "C"
