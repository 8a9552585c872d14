// Characters the chosen face lacks are drawn and measured with the face fontconfig falls back to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fonts/fallback_faces_p.h"
#include "platform/fonts/font_data.h"
#include "platform/fonts/font_test_support_p.h"

namespace pl::fonts::testing {
namespace {

// The family that draws the character for the face at that style; empty when the face itself does or
// no installed face has the character.
std::string FallbackFamily(const char* face, uint32_t code_point, LONG weight = FW_NORMAL) {
    std::shared_ptr<FontData> font = Realise(Logical(face, -20, weight));
    uint32_t glyph = 0;
    FontData& drawn = font->ForChar(code_point, glyph);
    return &drawn == font.get() ? std::string() : drawn.face->Family();
}

constexpr const char* kNoFace =
    "no installed face has the character (scripts/deps.sh --test installs fonts-wqy-microhei and "
    "fonts-symbola)";

// Pixels and widths of text in a font on a fresh canvas.
struct Drawn {
    std::string grid;
    SIZE extent{};
    ABC abc{};
};

Drawn Draw(const LOGFONTA& lf, const char* text, uint32_t code_point) {
    TestCanvas canvas(48, 32);
    ScopedFont font(canvas.dc(), lf);
    Drawn d;
    // On the baseline: the fallback glyph stands on the chosen face's baseline, whose ascent differs.
    SetTextAlign(canvas.dc(), TA_BASELINE);
    TextOutA(canvas.dc(), 4, 24, text, static_cast<int>(std::strlen(text)));
    GetTextExtentPoint32A(canvas.dc(), text, static_cast<int>(std::strlen(text)), &d.extent);
    GetCharABCWidthsA(canvas.dc(), code_point, code_point, &d.abc);
    d.grid = canvas.Grid();
    return d;
}

TEST(FallbackFaces, ACharacterTheFaceLacksIsDrawnAndMeasuredWithTheFallbackFace) {
    const struct {
        const char* text;
        uint32_t code_point;
    } cases[] = {{"\xE6\x9D\xB1", 0x6771}, {"\xEC\x84\x9C", 0xC11C}, {"\xF0\x9F\x98\x80", 0x1F600}};
    std::string absent;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string family = FallbackFamily("Arial", c.code_point);
        if (family.empty()) {
            absent += std::string(" ") + c.text;
            continue;
        }
        // Bold comes from the family's bold member or is synthesised, as for the face asked for by name.
        for (const LONG weight : {FW_NORMAL, FW_BOLD}) {
            const Drawn fallback = Draw(Logical("Arial", -20, weight), c.text, c.code_point);
            const Drawn direct = Draw(Logical(family.c_str(), -20, weight), c.text, c.code_point);
            EXPECT_EQ(fallback.grid, direct.grid);
            EXPECT_EQ(fallback.extent.cx, direct.extent.cx);
            EXPECT_EQ(fallback.abc.abcB, direct.abc.abcB);
            EXPECT_NE(fallback.grid.find('#'), std::string::npos);
        }
    }
    if (!absent.empty()) GTEST_SKIP() << kNoFace << ":" << absent;
}

// A glyph's outline and metrics in a font, as 3D text and text as curves ask for them.
struct OutlineOf {
    DWORD size = GDI_ERROR;
    GLYPHMETRICS metrics{};
    std::vector<uint8_t> bytes;
};

OutlineOf Outline(const LOGFONTA& lf, uint32_t code_point, const MAT2& matrix) {
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), lf);
    OutlineOf o;
    o.size = GetGlyphOutlineA(canvas.dc(), code_point, GGO_NATIVE, &o.metrics, 0, nullptr, &matrix);
    if (o.size == GDI_ERROR || o.size == 0) return o;
    o.bytes.resize(o.size);
    EXPECT_EQ(
        GetGlyphOutlineA(canvas.dc(), code_point, GGO_NATIVE, &o.metrics, o.size, o.bytes.data(), &matrix),
        o.size);
    return o;
}

// Outlines of characters the face lacks come from the fallback face too, under any matrix.
TEST(FallbackFaces, AnOutlineTheFaceLacksIsTheFallbackFacesOutline) {
    const std::string family = FallbackFamily("Arial", 0x6771);
    if (family.empty()) GTEST_SKIP() << kNoFace;
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    const MAT2 turned{{0, 0}, {0, 1}, {0, -1}, {0, 0}};  // a quarter turn
    for (const MAT2& m : {identity, turned}) {
        for (const LONG weight : {FW_NORMAL, FW_BOLD}) {
            const OutlineOf fallback = Outline(Logical("Arial", -20, weight), 0x6771, m);
            const OutlineOf direct = Outline(Logical(family.c_str(), -20, weight), 0x6771, m);
            ASSERT_NE(fallback.size, GDI_ERROR);
            EXPECT_GT(fallback.size, 0u);
            EXPECT_EQ(fallback.bytes, direct.bytes);
            EXPECT_EQ(fallback.metrics.gmCellIncX, direct.metrics.gmCellIncX);
            EXPECT_EQ(fallback.metrics.gmCellIncY, direct.metrics.gmCellIncY);
            EXPECT_EQ(fallback.metrics.gmBlackBoxX, direct.metrics.gmBlackBoxX);
        }
    }
}

// Text of several faces measures as the sum of its characters, each in its own face; a character no face
// has keeps the face's missing glyph, and the characters the face has never leave it.
TEST(FallbackFaces, MixedTextMeasuresEachCharacterInItsFace) {
    if (FallbackFamily("Arial", 0x6771).empty()) GTEST_SKIP() << kNoFace;
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), Logical("Arial", -20));
    auto width = [&](const char* text) {
        SIZE s{};
        GetTextExtentPoint32A(canvas.dc(), text, static_cast<int>(std::strlen(text)), &s);
        return s.cx;
    };
    EXPECT_EQ(width("A\xE6\x9D\xB1"
                    "A"),
              2 * width("A") + width("\xE6\x9D\xB1"));
    EXPECT_GT(width("\xE6\x9D\xB1"), width("A"));
    EXPECT_EQ(FallbackFamily("Arial", 'A'), "");
    EXPECT_EQ(FallbackFamily("Arial", 0x10FFFD), "");  // a private-use character no face has
    std::shared_ptr<FontData> arial = Realise(Logical("Arial", -20));
    uint32_t glyph = 1;
    EXPECT_EQ(&arial->ForChar(0x10FFFD, glyph), arial.get());
    EXPECT_EQ(glyph, 0u);
    std::shared_ptr<FontData> plain = Realise(Logical("Arial", -20));
    for (uint32_t cp = 0; cp < 0x7F; ++cp) plain->ForChar(cp, glyph);
    EXPECT_TRUE(plain->fallbacks.empty());
    EXPECT_TRUE(plain->fallback_of.empty());
}

}  // namespace
}  // namespace pl::fonts::testing
