#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "framework/format/format_digits_p.h"

namespace {

// Prints with the C runtime into a buffer as large as the text needs.
template <class... Args>
std::string_view Print(std::vector<char>& room, const char* format, Args... args) {
    int n = std::snprintf(room.data(), room.size(), format, args...);
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) >= room.size()) {
        room.resize(static_cast<std::size_t>(n) + 1);
        n = std::snprintf(room.data(), room.size(), format, args...);
    }
    return std::string_view(room.data(), static_cast<std::size_t>(n));
}

std::vector<char>& Room() {
    static std::vector<char> room(512);
    return room;
}

// Non-finite values keep their name as their digits, so they render through the same steps.
bool NotFinite(double x, ZcDecimalDigits& out) {
    if (std::isfinite(x)) return false;
    out.digits = std::isnan(x) ? "nan" : "inf";
    out.point = 3;
    return true;
}

}  // namespace

void ZcSignificantDigits(double x, int32_t n, ZcDecimalDigits& out) {
    out.negative = std::signbit(x);
    out.digits.clear();
    if (NotFinite(x, out)) return;
    const double a = std::fabs(x);
    // d.ddde+XX: the digits around the point, then the power of ten.
    const std::string_view text = Print(Room(), "%.*e", n > 0 ? n - 1 : 0, a);
    const std::size_t e = text.find('e');
    if (e == std::string_view::npos) return;
    out.point = std::atoi(text.data() + e + 1) + 1;
    if (n <= 0) return;
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.') out.digits.push_back(text[i]);
    }
}

void ZcFixedDigits(double x, int32_t f, ZcDecimalDigits& out) {
    out.negative = std::signbit(x);
    out.digits.clear();
    if (NotFinite(x, out)) return;
    const std::string_view text = Print(Room(), "%.*f", f > 0 ? f : 0, std::fabs(x));
    const std::size_t dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    std::size_t skip = 0;
    while (skip < whole.size() && whole[skip] == '0') ++skip;
    out.digits.assign(whole.substr(skip));
    out.point = static_cast<int32_t>(out.digits.size());
    if (dot != std::string_view::npos) out.digits.append(text.substr(dot + 1));
    if (out.point == 0) {
        // Below 1: leading zeros of the fraction move the point instead.
        std::size_t zeros = 0;
        while (zeros < out.digits.size() && out.digits[zeros] == '0') ++zeros;
        if (zeros == out.digits.size()) {
            out.digits.clear();
        } else {
            out.digits.erase(0, zeros);
            out.point = -static_cast<int32_t>(zeros);
        }
    }
}

std::string ZcWholeDigits(double x) {
    ZcDecimalDigits d;
    ZcFixedDigits(x, 0, d);
    return d.digits;
}
