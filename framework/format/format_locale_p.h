// The regional texts the format-code parser and renderer read, as views over the regional settings,
// and string loading for the format tables.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class ZcString;

struct ZcFormatCurrencyParts {
    std::string_view prefix;
    std::string_view suffix;
    std::string_view negativeLead;
    std::string_view negativeAfterPrefix;
    std::string_view negativeBeforeSuffix;
    std::string_view negativeTrail;
};

std::string_view ZcFormatCurrencyText();
ZcFormatCurrencyParts ZcFormatCurrencyPieces();
std::string_view ZcFormatView(const ZcString& text);

// A string resource of at most maxLength - 1 characters (the error text when it is missing).
std::string ZcFormatLoadString(int32_t id, int32_t maxLength);
