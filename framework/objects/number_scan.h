// Scanning numbers and words in text: decimal numbers with the regional decimal separator, unsigned
// runs of digits, case-blind words, and a character walk that counts a double-byte character as one.
#pragma once

#include <cstdint>

// ASCII case folding, and the white-space bytes of the C locale (space, tab to carriage return) whatever
// the process locale: bytes of multi-byte characters are never blanks.
constexpr char ZcAsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool ZcIsBlankByte(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The decimal separator numbers are scanned and written with: the regional setting ZcIntl::DecimalSep,
// kept here so that strings and values below the regional settings read numbers the same way.
inline char ZcDecimalSep = '.';

// Moves *pos past white space.
void ZcSkipBlanks(const char** pos);

// Reads [-]digits[<decimal separator>digits] at *pos into *value. -1 when the text ends after the number
// (an empty text succeeds and leaves *value unchanged); 0 at any other character, *pos left there and the
// digits read so far (without the sign) in *value. No plus sign, grouping, blank or exponent is taken.
[[nodiscard]] int32_t ZcScanNumber(const char** pos, double* value);

// A run of decimal digits into *value: -1 with *pos after the last digit; 0 and *pos unchanged when no
// digit stands there or the run overflows an int32.
[[nodiscard]] int32_t ZcScanUnsigned(const char** pos, int32_t* value);

// -1 and *pos moved past it when the text at *pos begins with `text`, case-blind over text's length.
[[nodiscard]] int32_t ZcMatchText(const char** pos, const char* text);

// Replaces the first full stop by the regional decimal separator when that is not a full stop.
void ZcLocalizeDecimalPoint(char* text);

// Rounds to k decimals, halves away from zero; truncates to k decimals toward zero.
float ZcRoundDecimal(float v, int32_t k);
float ZcTruncDecimal(float v, int32_t k);

class ZcCharScanner {
  public:
    explicit ZcCharScanner(const char* text);

    // The character at the position (lead byte * 256 + trail byte for a double-byte one); 0 at the end.
    [[nodiscard]] int32_t GetChar() const;
    // Steps over one character; nothing at the end.
    void Next();
    const char* Position() const { return pos_; }

  private:
    const char* start_;
    const char* pos_;
    int32_t doubleByte_;
};
