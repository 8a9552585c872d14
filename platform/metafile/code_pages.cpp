/*
 * Turns UTF-8 text into runs of bytes in national code pages and turns such bytes back into UTF-8,
 * moving the advances along with the characters. Encoding cuts the text into characters and tries
 * to keep them in one run, as plain ASCII or in the first code page of the table that holds them
 * all; failing that, it builds runs character by character. Decoding finds the code page by
 * charset and converts one or two bytes at a time. Both ways share one set of iconv converters,
 * which carry state from call to call, so each conversion begins with a reset.
 */
#include <iconv.h>

#include <array>
#include <cerrno>
#include <utility>

#include "platform/metafile/code_pages_p.h"
#include "support/utf8.h"

namespace pl::metafile {
namespace {

struct CodePage {
    uint8_t charset;
    const char* name;  // iconv's
};

// The order in which a text's code page is looked for.
constexpr std::array<CodePage, 12> kCodePages{{
    {kAnsiCharset, "CP1252"},
    {kEastEuropeCharset, "CP1250"},
    {kRussianCharset, "CP1251"},
    {kGreekCharset, "CP1253"},
    {kTurkishCharset, "CP1254"},
    {kHebrewCharset, "CP1255"},
    {kArabicCharset, "CP1256"},
    {kBalticCharset, "CP1257"},
    {kShiftJisCharset, "CP932"},
    {kGb2312Charset, "CP936"},
    {kHangulCharset, "CP949"},
    {kChineseBig5Charset, "CP950"},
}};

// One converter each way per code page, opened on first use and kept.
class Converters {
  public:
    // Entries can also hold one of two marks, null for not yet opened and -1 for failed, and
    // neither may be passed to iconv_close.
    ~Converters() {
        for (auto& way : cd_)
            for (iconv_t& cd : way)
                if (cd != Unopened() && cd != Failed()) iconv_close(cd);
    }
    // Null when iconv cannot convert between the two.
    iconv_t Get(std::size_t page, bool to_page) {
        iconv_t& cd = cd_[to_page ? 0 : 1][page];
        if (cd == Unopened()) {
            cd = to_page ? iconv_open(kCodePages[page].name, "UTF-8")
                         : iconv_open("UTF-8", kCodePages[page].name);
            // The failure mark stays in the table, so iconv_open is not tried again for this page
            // and direction.
            if (cd == Failed()) return nullptr;
        }
        return cd == Failed() ? nullptr : cd;
    }

  private:
    // Null is the mark because cd_{} fills the table with nulls, which makes every entry start as
    // unopened.
    static iconv_t Unopened() { return nullptr; }
    static iconv_t Failed() { return reinterpret_cast<iconv_t>(-1); }
    std::array<std::array<iconv_t, kCodePages.size()>, 2> cd_{};
};

Converters& Iconv() {
    static Converters converters;
    return converters;
}

enum class Outcome { kDone, kIncomplete, kInvalid };

// Converts all of `in`, appending to `out`.
Outcome Convert(iconv_t cd, std::string_view in, std::string& out) {
    // Puts the converter back in its initial state, dropping what an earlier conversion that
    // stopped midway may have left.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* src = const_cast<char*>(in.data());
    std::size_t left = in.size();
    char buffer[64];
    while (left > 0) {
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        const std::size_t r = iconv(cd, &src, &left, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        // E2BIG only means that the buffer is full, so the loop goes on with it emptied. EINVAL
        // means that the input ends inside a character, which DecodeText uses to recognise a lead
        // byte.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG)
            return errno == EINVAL ? Outcome::kIncomplete : Outcome::kInvalid;
    }
    char* dst = buffer;
    std::size_t room = sizeof buffer;
    // A call without input flushes what the converter still holds; some keep a character back to
    // see whether the next one combines with it.
    iconv(cd, nullptr, nullptr, &dst, &room);
    out.append(buffer, static_cast<std::size_t>(dst - buffer));
    return Outcome::kDone;
}

// `out` is meaningful only when the result is true; after a failure it may hold the part converted
// so far.
bool Holds(std::size_t page, std::string_view utf8, std::string& out) {
    iconv_t cd = Iconv().Get(page, true);
    out.clear();
    return cd && Convert(cd, utf8, out) == Outcome::kDone;
}

// The view points into the caller's text, which must outlive it.
struct Character {
    std::string_view utf8;
    int32_t advance;
};

// The characters of UTF-8 text as the text drawing reads them: a byte that starts no valid sequence is a
// Latin-1 character of its own.
std::vector<Character> Characters(std::string_view text, const int32_t* spacing) {
    std::vector<Character> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        const std::size_t n = ZcDecodeUtf8(s + i, text.size() - i, cp);
        int32_t advance = 0;
        // A character's advance is the sum over its bytes, so "É" with 10, 0 advances by 10.
        for (std::size_t k = i; spacing && k < i + n; ++k) advance += spacing[k];
        out.push_back(Character{text.substr(i, n), advance});
        i += n;
    }
    return out;
}

// Gives iconv valid UTF-8 for a stray byte: 0xE9 becomes 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9,
// which is "é".
std::string Latin1(std::string_view utf8_char) {
    // A stray byte stands for the Latin-1 character of its value.
    const auto b = static_cast<unsigned char>(utf8_char[0]);
    std::string out;
    if (utf8_char.size() == 1 && b >= 0x80) {
        out.push_back(static_cast<char>(0xC0 | (b >> 6)));
        out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        return out;
    }
    return std::string(utf8_char);
}

// True for text of valid UTF-8 sequences of which at least one takes several bytes.
bool WholeUtf8BeyondAscii(std::string_view text) {
    bool beyond = false;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    for (std::size_t i = 0; i < text.size();) {
        uint32_t cp = 0;
        const std::size_t n = ZcDecodeUtf8(s + i, text.size() - i, cp);
        // A single byte from 0x80 up is one the decoder could not fit into a sequence.
        if (n == 1 && s[i] >= 0x80) return false;
        beyond = beyond || n > 1;
        i += n;
    }
    return beyond;
}

void Append(CodePageRun& run, std::string_view utf8, const std::string& bytes, int32_t advance, bool spaced) {
    run.utf8 += utf8;
    run.bytes += bytes;
    if (!spaced) return;
    // Keeps one spacing entry per byte: a two-byte character with advance 20 adds 20, 0.
    for (std::size_t k = 0; k < bytes.size(); ++k) run.spacing.push_back(k == 0 ? advance : 0);
}

}  // namespace

std::vector<CodePageRun> EncodeText(std::string_view utf8, const int32_t* spacing) {
    const std::vector<Character> chars = Characters(utf8, spacing);
    const bool spaced = spacing != nullptr;
    bool ascii = true;
    // Empty text leaves this true and so gives a single empty run marked ascii.
    for (const Character& c : chars) ascii = ascii && static_cast<unsigned char>(c.utf8[0]) < 0x80;
    if (ascii) {
        CodePageRun run;
        run.ascii = true;
        for (const Character& c : chars) Append(run, c.utf8, std::string(c.utf8), c.advance, spaced);
        return {run};
    }
    std::string text;
    for (const Character& c : chars) text += Latin1(c.utf8);
    std::string bytes;
    for (std::size_t page = 0; page < kCodePages.size(); ++page)
        if (Holds(page, text, bytes)) {
            CodePageRun run;
            run.charset = kCodePages[page].charset;
            // The page holds the whole text, but the characters are converted again one by one,
            // because the advances need the number of bytes each of them takes.
            for (const Character& c : chars) {
                std::string one;
                Holds(page, Latin1(c.utf8), one);
                Append(run, c.utf8, one, c.advance, spaced);
            }
            return {run};
        }
    std::vector<CodePageRun> runs;
    std::size_t current = 0;
    for (const Character& c : chars) {
        const std::string one_utf8 = Latin1(c.utf8);
        std::string one;
        // The current run's page is asked first, so a run goes on as long as it can. In "É東", "É"
        // opens a run in CP1252; that page lacks "東", and the search from the top of the table
        // opens a second run in CP932.
        if (runs.empty() || !Holds(current, one_utf8, one)) {
            std::size_t page = 0;
            while (page < kCodePages.size() && !Holds(page, one_utf8, one)) ++page;
            // A '?' joins the run before it. Only at the start of the text does it need a run of
            // its own, and that takes the first page, CP1252.
            if (page == kCodePages.size()) {
                one = "?";
                if (runs.empty()) page = 0;
            }
            if (page < kCodePages.size() && (runs.empty() || page != current)) {
                current = page;
                runs.push_back(CodePageRun{});
                runs.back().charset = kCodePages[page].charset;
            }
        }
        Append(runs.back(), c.utf8, one, c.advance, spaced);
    }
    return runs;
}

std::string DecodeText(uint8_t charset, std::string_view bytes, const int32_t* spacing,
                       std::vector<int32_t>* spacing_out) {
    if (charset == kDefaultCharset) charset = kAnsiCharset;
    std::size_t page = 0;
    while (page < kCodePages.size() && kCodePages[page].charset != charset) ++page;
    iconv_t cd = page < kCodePages.size() ? Iconv().Get(page, false) : nullptr;
    if (cd && charset == kAnsiCharset && WholeUtf8BeyondAscii(bytes)) cd = nullptr;
    if (!cd) {
        // `spacing` must hold an entry for every byte; the bytes stay as they are, so the advances
        // do too.
        if (spacing_out && spacing) spacing_out->assign(spacing, spacing + bytes.size());
        return std::string(bytes);
    }
    std::string out;
    if (spacing_out) spacing_out->clear();
    for (std::size_t i = 0; i < bytes.size();) {
        // One character: a byte, or a lead byte and the one after it.
        std::size_t n = 1;
        std::string one;
        // The first byte is tried alone; only when iconv calls it incomplete is it taken as a lead
        // byte and tried with the next.
        Outcome r = Convert(cd, bytes.substr(i, 1), one);
        if (r == Outcome::kIncomplete && i + 1 < bytes.size()) {
            n = 2;
            one.clear();
            r = Convert(cd, bytes.substr(i, 2), one);
        }
        // A lead byte at the very end comes here with n = 1, an invalid pair with n = 2, so both
        // bytes of the pair become one replacement character.
        if (r != Outcome::kDone || one.empty()) one = "\xEF\xBF\xBD";  // the replacement character
        int32_t advance = 0;
        for (std::size_t k = i; spacing && k < i + n; ++k) advance += spacing[k];
        out += one;
        // The advance goes to the first UTF-8 byte: "東" in CP932 with 20, 0 becomes three bytes
        // with 20, 0, 0.
        for (std::size_t k = 0; spacing && spacing_out && k < one.size(); ++k)
            spacing_out->push_back(k == 0 ? advance : 0);
        i += n;
    }
    return out;
}

}  // namespace pl::metafile
