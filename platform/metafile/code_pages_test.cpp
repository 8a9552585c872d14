// Metafile text in the code page of its font's charset: what the recorder writes and what the player
// hands on to the DC it plays on.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/fonts/spaced_text.h"
#include "platform/gdi/gdi_testhooks.h"
#include "platform/metafile/code_pages_p.h"
#include "platform/metafile/wmf_records_p.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"
#include "zcwin/metafile.h"

namespace pl::metafile {
namespace {

struct TextRecord {
    uint8_t charset;
    std::string bytes;
    std::vector<int32_t> spacing;  // a spaced record's advances
    bool operator==(const TextRecord&) const = default;
};

// The text records of metafile bits, each with the charset of the font record selected for it.
std::vector<TextRecord> TextRecords(const std::vector<uint8_t>& bits) {
    std::vector<std::optional<uint8_t>> objects;  // a font's charset, nothing for other objects
    std::vector<TextRecord> out;
    uint8_t charset = 0;
    for (std::size_t at = kHeaderBytes; at + 6 <= bits.size();) {
        const std::size_t words = DWord(&bits[at]);
        const uint16_t func = Word(&bits[at + 4]);
        const uint8_t* p = &bits[at + 6];
        if (func == kEof || words < 3) break;
        if ((func & 0xFF) >= 0xF7 || func == kDibCreatePatternBrush) {
            std::size_t slot = 0;
            while (slot < objects.size() && objects[slot] != std::nullopt) ++slot;
            // Slots of pens and brushes are told apart from free ones by a charset no font has.
            const std::optional<uint8_t> value = func == kCreateFontIndirect ? p[13] : uint8_t{0xEE};
            if (slot == objects.size())
                objects.push_back(value);
            else
                objects[slot] = value;
        } else if (func == kDeleteObject) {
            objects[Word(p)] = std::nullopt;
        } else if (func == kSelectObject) {
            if (objects[Word(p)] != uint8_t{0xEE}) charset = *objects[Word(p)];
        } else if (func == kTextOut) {
            out.push_back({charset, std::string(reinterpret_cast<const char*>(p + 2), Word(p)), {}});
        } else if (func == kExtTextOut) {
            const std::size_t n = Word(p + 4);
            TextRecord r{charset, std::string(reinterpret_cast<const char*>(p + 8), n), {}};
            for (std::size_t i = 0; i < n; ++i) r.spacing.push_back(Short(p + 8 + (n + 1) / 2 * 2 + 2 * i));
            out.push_back(r);
        }
        at += words * 2;
    }
    return out;
}

void PrintTo(const TextRecord& r, std::ostream* os) {
    *os << int(r.charset) << ":";
    for (unsigned char c : r.bytes) *os << std::hex << int(c) << " ";
    *os << std::dec << "[";
    for (int32_t v : r.spacing) *os << v << " ";
    *os << "]";
}

struct Played {
    std::string text;
    std::vector<int32_t> spacing;
    bool operator==(const Played&) const = default;
};

// Takes the texts a player draws.
class TextCapture : public pl::gdi::DcRecorder {
  public:
    explicit TextCapture(std::vector<Played>* out) : out_(out) {}
    int64_t Record(const pl::gdi::RecordedCall& c) override {
        if (c.op == pl::gdi::Op::TextOut || c.op == pl::gdi::Op::ExtTextOut)
            out_->push_back({std::string(c.bytes), std::vector<int32_t>(c.spacing.begin(), c.spacing.end())});
        return 1;
    }

  private:
    std::vector<Played>* out_;
};

std::vector<Played> Play(const std::vector<uint8_t>& bits) {
    std::vector<Played> played;
    HDC dc = pl::gdi::testing::CreateRecordingDc(std::make_unique<TextCapture>(&played));
    HMETAFILE mf = SetMetaFileBitsEx(static_cast<UINT>(bits.size()), bits.data());
    EXPECT_TRUE(PlayMetaFile(dc, mf));
    DeleteMetaFile(mf);
    DeleteDC(dc);
    return played;
}

// A metafile of one text drawn in Arial (an ANSI font), with advances when given.
std::vector<uint8_t> Recorded(const std::string& text, const std::vector<int32_t>& spacing = {}) {
    HDC dc = CreateMetaFileA(nullptr);
    LOGFONTA lf{};
    lf.lfHeight = -20;
    lf.lfCharSet = ANSI_CHARSET;
    std::strcpy(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&lf);
    SelectObject(dc, font);
    pl::fonts::SpacedTextOut(dc, 10, 20, text.data(), static_cast<int>(text.size()),
                             spacing.empty() ? nullptr : spacing.data());
    HMETAFILE mf = CloseMetaFile(dc);
    DeleteObject(font);
    std::vector<uint8_t> bits(GetMetaFileBitsEx(mf, 0, nullptr));
    GetMetaFileBitsEx(mf, static_cast<UINT>(bits.size()), bits.data());
    DeleteMetaFile(mf);
    return bits;
}

TEST(MetafileText, EachTextIsWrittenInTheCodePageOfItsCharsetAndPlaysBackWhole) {
    const struct {
        const char* text;
        std::vector<TextRecord> records;
    } cases[] = {
        {"Sales 2024", {{kAnsiCharset, "Sales 2024", {}}}},
        {"\xC3\x89t\xC3\xA9", {{kAnsiCharset, "\xC9t\xE9", {}}}},  // Été
        {"Gr\xC3\xB6\xC3\x9F"
         "e",
         {{kAnsiCharset,
           "Gr\xF6\xDF"
           "e",
           {}}}},  // Größe
        {"\xCE\xA9\xCE\xBC\xCE\xAD\xCE\xB3\xCE\xB1", {{kGreekCharset, "\xD9\xEC\xDD\xE3\xE1", {}}}},  // Ωμέγα
        {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82",  // Привет
         {{kRussianCharset, "\xCF\xF0\xE8\xE2\xE5\xF2", {}}}},
        {"\xE6\x9D\xB1\xE4\xBA\xAC", {{kShiftJisCharset, "\x93\x8C\x8B\x9E", {}}}},  // 東京
        {"\xEC\x84\x9C\xEC\x9A\xB8", {{kHangulCharset, "\xBC\xAD\xBF\xEF", {}}}},    // 서울
        // Q1 東京 €: the Chinese code page holds the euro sign too.
        {"Q1 \xE6\x9D\xB1\xE4\xBA\xAC \xE2\x82\xAC", {{kGb2312Charset, "Q1 \x96\x7C\xBE\xA9 \x80", {}}}},
        // Été 東京: no code page holds both, so two runs with a font record each.
        {"\xC3\x89t\xC3\xA9 \xE6\x9D\xB1\xE4\xBA\xAC",
         {{kAnsiCharset, "\xC9t\xE9 ", {}}, {kShiftJisCharset, "\x93\x8C\x8B\x9E", {}}}},
        // A character no code page holds goes as a question mark.
        {"a\xF0\x9F\x98\x80", {{kAnsiCharset, "a?", {}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::vector<uint8_t> bits = Recorded(c.text);
        EXPECT_EQ(TextRecords(bits), c.records);
        std::string played;
        for (const Played& p : Play(bits)) played += p.text;
        const bool lossless = std::string(c.text).find("\xF0") == std::string::npos;
        EXPECT_EQ(played, lossless ? std::string(c.text) : std::string("a?"));
    }
}

// Advances are per byte: a character of several bytes advances by its first byte's entry.
TEST(MetafileText, SpacedTextKeepsItsAdvancesThroughTheCodePage) {
    const std::vector<int32_t> spacing{10, 0, 7, 9, 0};  // Été in UTF-8: 2 + 1 + 2 bytes
    const std::vector<uint8_t> bits = Recorded("\xC3\x89t\xC3\xA9", spacing);
    EXPECT_EQ(TextRecords(bits), (std::vector<TextRecord>{{kAnsiCharset, "\xC9t\xE9", {10, 7, 9}}}));
    EXPECT_EQ(Play(bits), (std::vector<Played>{{"\xC3\x89t\xC3\xA9", spacing}}));

    // Split runs keep their advances and stand one after the other.
    const std::vector<uint8_t> mixed = Recorded("\xC3\x89\xE6\x9D\xB1", {8, 0, 20, 0, 0});  // É東
    EXPECT_EQ(TextRecords(mixed), (std::vector<TextRecord>{{kAnsiCharset, "\xC9", {8}},
                                                           {kShiftJisCharset, "\x93\x8C", {20, 0}}}));
}

// Other programs' metafiles and pictures recorded before texts were converted play as the text they hold.
TEST(MetafileText, ThePlayerDecodesByTheSelectedFontsCharset) {
    const struct {
        uint8_t charset;
        std::string bytes;
        std::string text;
    } cases[] = {
        {kAnsiCharset, "\xC9t\xE9", "\xC3\x89t\xC3\xA9"},
        {kAnsiCharset, "\xC3\x89t\xC3\xA9", "\xC3\x89t\xC3\xA9"},  // UTF-8 as older pictures hold it
        {kDefaultCharset, "\x80", "\xE2\x82\xAC"},
        {kRussianCharset, "\xCF\xF0", "\xD0\x9F\xD1\x80"},
        {kChineseBig5Charset, "\xA5\x78", "\xE5\x8F\xB0"},  // 台
        {kShiftJisCharset, "\x93", "\xEF\xBF\xBD"},         // a lead byte cut short
        {SYMBOL_CHARSET, "\xB7", "\xB7"},                   // symbol codes are kept as they are
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<uint16_t> words = {1, 9, 0x0300, 0, 0, 1, 0, 0, 0};
        std::vector<uint8_t> font(18 + 32, 0);
        font[13] = c.charset;
        std::memcpy(&font[18], "Arial", 5);
        words.insert(words.end(), {uint16_t(3 + font.size() / 2), 0, kCreateFontIndirect});
        for (std::size_t i = 0; i < font.size(); i += 2)
            words.push_back(uint16_t(font[i] | font[i + 1] << 8));
        words.insert(words.end(), {4, 0, kSelectObject, 0});
        const std::size_t n = c.bytes.size();
        words.insert(words.end(), {uint16_t(3 + 1 + (n + 1) / 2 + 2), 0, kTextOut, uint16_t(n)});
        for (std::size_t i = 0; i < n; i += 2)
            words.push_back(uint16_t(uint8_t(c.bytes[i]) | (i + 1 < n ? uint8_t(c.bytes[i + 1]) << 8 : 0)));
        words.insert(words.end(), {5, 5, 3, 0, 0});
        words[3] = uint16_t(words.size());
        std::vector<uint8_t> bits(words.size() * 2);
        std::memcpy(bits.data(), words.data(), bits.size());
        EXPECT_EQ(Play(bits), (std::vector<Played>{{c.text, {}}}));
    }
}

}  // namespace
}  // namespace pl::metafile
