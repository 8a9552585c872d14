/*
 * Turns a run of string resources into rows of format codes, one row per category, and answers
 * lookups on them. Shared builds the tables once: Build walks the resource ids and passes each
 * entry through Regional, which swaps system placeholders for the regional currency, date and time
 * forms and localizes codes of kind N, D and T. Find compares exact text, so a code to look up
 * must already be in its regional form.
 */
#include <algorithm>
#include <new>

#include "formatting/pages/format/format_code_tables_p.h"
#include "framework/app/intl.h"
#include "framework/format/localize_format.h"
#include "framework/objects/string.h"

namespace {

constexpr int kFirstTableString = 2400;
constexpr int kLastTableString = 2591;

// A currency text as a literal of a format code.
std::string Literal(const ZcString& text) {
    // An empty part adds nothing, not even a pair of quotes, so CurrencyFormats can join its parts
    // without testing which ones are set.
    if (text.IsEmpty()) return {};
    std::string quoted = "\"";
    quoted.append(text.CStr(), static_cast<size_t>(text.GetLength()));
    return quoted + "\"";
}

std::string View(const ZcString& text) {
    return std::string(text.CStr(), static_cast<size_t>(text.GetLength()));
}

// The regional currency forms: whole and with the currency's decimals, negatives plain and in red.
std::vector<std::string> CurrencyFormats() {
    std::string number = std::string("#") + ZcIntl::ThousandSep + "##0";
    std::string decimals = number;
    if (ZcIntl::CurrencyDigits > 0) decimals += ZcIntl::DecimalSep + std::string(ZcIntl::CurrencyDigits, '0');
    std::vector<std::string> formats;
    // With two digits and the separators , and . the passes use #,##0 and #,##0.00. With no
    // currency digits both passes give the same texts, and Build drops the repeats.
    for (const std::string& n : {number, decimals}) {
        const std::string positive =
            Literal(ZcIntl::CurrencyPrefix()) + n + Literal(ZcIntl::CurrencySuffix());
        const std::string negative = Literal(ZcIntl::NegativeLead()) + Literal(ZcIntl::CurrencyPrefix()) +
                                     Literal(ZcIntl::NegativeAfterPrefix()) + n +
                                     Literal(ZcIntl::NegativeBeforeSuffix()) +
                                     Literal(ZcIntl::CurrencySuffix()) + Literal(ZcIntl::NegativeTrail());
        formats.push_back(positive + ";" + negative);
        formats.push_back(positive + ";[Red]" + negative);
    }
    return formats;
}

// A code as the resources give it (without its kind letter), in the regional forms.
std::vector<std::string> Regional(char kind, const std::string& code) {
    if (code == "SystemCurrencyFormats") return CurrencyFormats();
    if (code == "ShortSystemDateFormat") return {View(ZcIntl::ShortDateFormat())};
    if (code == "LongSystemDateFormat") return {View(ZcIntl::LongDateFormat())};
    if (code == "SystemTimeFormat") return {View(ZcIntl::TimeFormat())};
    if (code == "SystemTimeWithSecondsFormat") return {View(ZcIntl::TimeFormatSeconds())};
    if (code == "SystemDateTimeFormat")
        return {View(ZcIntl::ShortDateFormat()) + " " + View(ZcIntl::TimeFormat())};
    if (kind != 'N' && kind != 'D' && kind != 'T') return {code};
    ZcString text;
    if (text.Assign(code.c_str(), static_cast<int32_t>(code.size())) != 0) return {};
    ZcLocalizeFormatCode(kind, text);
    return {View(text)};
}

bool Listed(const std::vector<std::vector<std::string>>& codes, const std::string& code) {
    return std::any_of(codes.begin(), codes.end(), [&](const std::vector<std::string>& row) {
        return std::find(row.begin(), row.end(), code) != row.end();
    });
}

}  // namespace

ZcFormatCodeTables ZcFormatCodeTables::Build(int firstId, int lastId) {
    ZcFormatCodeTables tables;
    bool inCategory = false;
    try {
        for (int id = firstId; id <= lastId; ++id) {
            ZcString text;
            // An id that does not load leaves inCategory as it is, so a gap neither closes a
            // category nor ends the walk.
            if (text.LoadString(id, 255) != 0) continue;
            const std::string s = View(text);
            if (!inCategory) {
                // Inside a category "End" closes it; outside one it ends the table. The strings A,
                // Nx, End, End give one category A holding the regional form of x.
                if (s == "End") break;
                tables.categories.push_back(s);
                tables.codes.emplace_back();
                inCategory = true;
            } else if (s == "End") {
                inCategory = false;
            } else if (!s.empty()) {
                // The first letter is the kind, the rest the code. Each form is checked after the
                // one before it was stored, so repeats within one Regional answer go too. The ::
                // is needed because the member Listed hides the free function.
                for (const std::string& code : Regional(s[0], s.substr(1)))
                    if (!code.empty() && !::Listed(tables.codes, code)) tables.codes.back().push_back(code);
            }
        }
    } catch (const std::bad_alloc&) {
        // What was read so far stays: a shorter list is better than none.
    }
    return tables;
}

const ZcFormatCodeTables& ZcFormatCodeTables::Shared() {
    // Load runs before Build because Regional and CurrencyFormats read ZcIntl. The tables are
    // filled once, so later changes of the regional settings do not reach them.
    static const ZcFormatCodeTables tables = [] {
        (void)ZcIntl::Load();
        return Build(kFirstTableString, kLastTableString);
    }();
    return tables;
}

void ZcFormatCodeTables::Find(const std::string& code, int* category, int* position) const {
    *category = 0;
    *position = -1;
    if (code.empty()) return;
    // The position found is also the index in Listed(category), even for category 0, whose full
    // list starts with row 0.
    for (size_t c = 0; c < codes.size(); ++c) {
        const auto at = std::find(codes[c].begin(), codes[c].end(), code);
        if (at == codes[c].end()) continue;
        *category = static_cast<int>(c);
        *position = static_cast<int>(at - codes[c].begin());
        return;
    }
}

std::vector<std::string> ZcFormatCodeTables::Listed(int category) const {
    // Negative and too large categories get the full list as well: with two rows, 1 gives the
    // second row, while 0, -1 and 2 give both.
    if (category > 0 && static_cast<size_t>(category) < codes.size())
        return codes[static_cast<size_t>(category)];
    std::vector<std::string> all;
    for (const auto& row : codes) all.insert(all.end(), row.begin(), row.end());
    return all;
}
