/*
 * Parses text through a caller's position pointer, rounds floats to a number of decimals and walks
 * text by character. The functions that answer -1 or 0 work on a local copy of the position; a
 * refused unsigned run or word leaves the caller's position alone, while a refused decimal number
 * moves it to the offending character. Number scanning and text localizing share one global
 * separator, so changing it affects both.
 */
#include "framework/objects/number_scan.h"

#include <cctype>
#include <cmath>

#include "support/utf8.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace {
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The C library's white-space class, taken per byte.
bool IsBlank(char c) {
    // The cast matters because isspace is undefined for negative values other than EOF, and a byte
    // above 127 is negative where char is signed.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
}  // namespace

void ZcSkipBlanks(const char** pos) {
    if (!pos || !*pos) return;
    while (IsBlank(**pos)) ++*pos;
}

int32_t ZcScanNumber(const char** pos, double* value) {
    if (!pos || !*pos || !value) return 0;
    const char* p = *pos;
    if (!*p) return -1;
    const bool negative = *p == '-';
    if (negative) ++p;
    double v = 0.0;
    int32_t fraction = 0;  // digits after the separator so far; 0 before it is seen
    bool inFraction = false;
    for (;; ++p) {
        const char c = *p;
        if (!c) break;
        if (IsDigit(c)) {
            // For 12.25 the value grows to 1, then 12, then 12 + 2 * 0.1 and 12.2 + 5 * 0.01.
            if (inFraction)
                v += (c - '0') * std::pow(10.0, -(++fraction));
            else
                v = v * 10.0 + (c - '0');
        } else if (c == ZcDecimalSep && !inFraction) {
            inFraction = true;
        } else {
            *pos = p;
            *value = v;
            return 0;
        }
    }
    *pos = p;
    *value = negative ? -v : v;
    return -1;
}

int32_t ZcScanUnsigned(const char** pos, int32_t* value) {
    if (!pos || !*pos || !value || !IsDigit(**pos)) return 0;
    const char* p = *pos;
    int64_t v = 0;
    for (; IsDigit(*p); ++p) {
        v = v * 10 + (*p - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow however long the run is.
        if (v > INT32_MAX) return 0;
    }
    *value = static_cast<int32_t>(v);
    *pos = p;
    return -1;
}

int32_t ZcMatchText(const char** pos, const char* text) {
    if (!pos || !*pos || !text) return 0;
    const char* p = *pos;
    for (const char* t = text; *t; ++t, ++p)
        if (!*p || ZcAsciiLower(*p) != ZcAsciiLower(*t)) return 0;
    *pos = p;
    return -1;
}

void ZcLocalizeDecimalPoint(char* text) {
    if (!text || ZcDecimalSep == '.') return;
    for (char* p = text; *p; ++p)
        if (*p == '.') {
            *p = ZcDecimalSep;
            return;
        }
}

namespace {
// Both helpers scale in single precision, as the stored values are floats.
template <class Cut>
float ScaleCut(float v, int32_t k, Cut cut) {
    const float p = static_cast<float>(std::pow(10.0, k));
    const float x = v * p;
    return static_cast<float>(cut(x) / p);
}
}  // namespace

float ZcRoundDecimal(float v, int32_t k) {
    // The halves are added in double: -2.5 with k 0 becomes ceil(-3.0) = -3, and 1.234 with k 2
    // becomes floor(123.9) / 100 = 1.23.
    return ScaleCut(v, k, [](float x) { return x > 0 ? std::floor(x + 0.5) : std::ceil(x - 0.5); });
}

float ZcTruncDecimal(float v, int32_t k) {
    return ScaleCut(v, k, [](float x) {
        return x > 0 ? std::floor(static_cast<double>(x)) : std::ceil(static_cast<double>(x));
    });
}

ZcCharScanner::ZcCharScanner(const char* text)
    : start_(text ? text : ""), pos_(start_), doubleByte_(GetSystemMetrics(SM_DBCSENABLED) ? -1 : 0) {}

// Without double-byte character sets a character is one UTF-8 sequence (the engine's ANSI code page),
// answered as its code point; the terminating zero bounds every read.
int32_t ZcCharScanner::GetChar() const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(pos_);
    const unsigned char c = bytes[0];
    // A lead byte just before the terminator does not pair up; it falls through to the UTF-8
    // decoding.
    if (doubleByte_ && c && IsDBCSLeadByte(c) && pos_[1]) return c * 256 + bytes[1];
    if (!c) return 0;
    uint32_t code = 0;
    ZcDecodeUtf8(bytes, kZcUtf8MaxBytes, code);
    return static_cast<int32_t>(code);
}

void ZcCharScanner::Next() {
    if (!*pos_) return;
    const auto* bytes = reinterpret_cast<const unsigned char*>(pos_);
    // The same test as in GetChar, so a step covers exactly the character reported there.
    if (doubleByte_ && IsDBCSLeadByte(bytes[0]) && pos_[1]) {
        pos_ += 2;
        return;
    }
    uint32_t code = 0;
    pos_ += ZcDecodeUtf8(bytes, kZcUtf8MaxBytes, code);
}
