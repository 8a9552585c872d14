// ZcFormatter: the class-wide word tables of format codes and the four regional currency codes.
#include <algorithm>

#include "framework/app/intl.h"
#include "framework/format/format_locale_p.h"
#include "framework/format/formatter.h"

namespace {

// A table's strings have consecutive ids and entry i comes from first id + i, so the string order
// must match the token indexes that the render code switches on.
constexpr int32_t kGeneralId = 3184;
constexpr int32_t kDayHalfFirstId = 3185;
constexpr int32_t kRedCodeId = 3195;
constexpr int32_t kDateTokenFirstId = 3264;
constexpr int32_t kTimeTokenFirstId = 3280;
constexpr int32_t kColorNameFirstId = 3298;
// Also the id of the ninth colour name: 3298 + 8.
constexpr int32_t kColorTextId = 3306;
constexpr int32_t kMaxName = 128;
constexpr int32_t kMaxCurrencyDigits = 9;

// A function-local static is built on first use, so the flag is valid however early InitTables
// runs.
bool& TablesLoaded() {
    static bool loaded = false;
    return loaded;
}

template <std::size_t N>
void LoadRange(std::array<std::string, N>& table, int32_t firstId) {
    for (std::size_t i = 0; i < N; ++i)
        table[i] = ZcFormatLoadString(firstId + static_cast<int32_t>(i), kMaxName);
}

// "%s#%c##0%s%s%s;%s%s%s%s#%c##0%s%s%s%s" of the regional pieces, built to its full length.
std::string CurrencyCode(bool decimals, bool red) {
    // With prefix $, two decimals and parentheses as the negative pieces, the result is
    // $#,##0.00;($#,##0.00). The red code goes right after the semicolon, so it colours only the
    // negative section.
    std::string digits;
    if (decimals) {
        digits.push_back(ZcIntl::DecimalSep);
        // The profile's digit count is outside input: the regional settings allow at most 9.
        digits.append(static_cast<std::size_t>(std::clamp(ZcIntl::CurrencyDigits, 0, kMaxCurrencyDigits)),
                      '0');
    }
    const ZcFormatCurrencyParts c = ZcFormatCurrencyPieces();
    std::string code;
    code.append(c.prefix)
        .append("#")
        .append(1, ZcIntl::ThousandSep)
        .append("##0")
        .append(digits)
        .append(c.suffix);
    code.append(";");
    if (red) code.append(ZcFormatLoadString(kRedCodeId, kMaxName));
    code.append(c.negativeLead).append(c.prefix).append(c.negativeAfterPrefix);
    code.append("#").append(1, ZcIntl::ThousandSep).append("##0").append(digits);
    code.append(c.negativeBeforeSuffix).append(c.suffix).append(c.negativeTrail);
    return code;
}

}  // namespace

// Returned by mutable reference because InitTables fills the table through it. The other table
// accessors work the same way.
std::array<std::string, ZcFormatter::kDateTokenCount>& ZcFormatter::DateTokens() {
    static std::array<std::string, kDateTokenCount> table;
    return table;
}

std::array<std::string, ZcFormatter::kTimeTokenCount>& ZcFormatter::TimeTokens() {
    static std::array<std::string, kTimeTokenCount> table;
    return table;
}

std::array<std::string, ZcFormatter::kColorNameCount>& ZcFormatter::ColorNames() {
    static std::array<std::string, kColorNameCount> table;
    return table;
}

std::string& ZcFormatter::GeneralText() {
    static std::string text = "General";
    return text;
}

std::string& ZcFormatter::ColorText() {
    static std::string text = "Color";
    return text;
}

// Pairs with the morning text first; TimeToken computes its index from this order.
std::array<std::string, 8>& ZcFormatter::DayHalfTexts() {
    static std::array<std::string, 8> texts = {"AM", "PM", "A", "P", "am", "pm", "a", "p"};
    return texts;
}

std::array<std::string, 4>& ZcFormatter::CurrencyCodes() {
    static std::array<std::string, 4> codes;
    return codes;
}

// The position of a text is its ZcFormatCondition value, so both lists must change together.
const char* ZcFormatter::ConditionText(int32_t condition) {
    static constexpr const char* kTexts[] = {"<=", ">=", "<>", "<", "=", ">"};
    return condition >= kZcCondLessEqual && condition <= kZcCondGreater ? kTexts[condition] : nullptr;
}

// The first call does the work and later ones return at once. The currency codes are built from
// the regional settings of that moment, and later changes to those do not reach them.
void ZcFormatter::InitTables() {
    if (TablesLoaded()) return;
    TablesLoaded() = true;
    LoadRange(DateTokens(), kDateTokenFirstId);
    LoadRange(TimeTokens(), kTimeTokenFirstId);
    LoadRange(ColorNames(), kColorNameFirstId);
    GeneralText() = ZcFormatLoadString(kGeneralId, kMaxName);
    ColorText() = ZcFormatLoadString(kColorTextId, kMaxName);
    LoadRange(DayHalfTexts(), kDayHalfFirstId);
    auto& codes = CurrencyCodes();
    for (int d = 0; d < 2; ++d) {
        // Index 0 is plain, 1 red, 2 with decimals, 3 both.
        for (int r = 0; r < 2; ++r) codes[2 * d + r] = CurrencyCode(d != 0, r != 0);
    }
}
