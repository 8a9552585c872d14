// Decimal digit strings of a number for format rendering, sized from the number (no fixed work area).
#pragma once

#include <cstdint>
#include <string>

struct ZcDecimalDigits {
    std::string digits;  // no sign, no point
    int32_t point = 0;   // |x| is about 0.d1d2... times 10 to this power
    bool negative = false;
};

// The n most significant digits of |x|, rounded.
void ZcSignificantDigits(double x, int32_t n, ZcDecimalDigits& out);
// The digits of |x| rounded to f decimals, without leading zeros.
void ZcFixedDigits(double x, int32_t f, ZcDecimalDigits& out);
// The digits of |x| rounded to a whole number; empty for 0.
std::string ZcWholeDigits(double x);
