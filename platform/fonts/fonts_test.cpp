// Face matching, enumeration, metrics, widths and kerning on the installed Liberation faces and the
// fixture faces.
#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <tuple>
#include <vector>

#include "platform/fonts/font_data.h"
#include "platform/fonts/font_test_support_p.h"
#include "platform/gdi/gdi_object.h"

namespace pl::fonts::testing {
namespace {

// Exercises font matching, enumeration, metrics and kerning through the GDI calls, with a font
// selected into a test canvas. Most expected numbers come from design units: choosing a height
// equal to the em size makes the scale 1, so that file values appear unchanged, and other heights
// then show the rounding. Enumerate gathers what the enumeration callback receives into Member
// records, and KernAmount looks up one pair in the selected font's list. The installed Liberation
// faces serve the ordinary cases; small fixture faces supply missing styles, a bitmap face and
// characters that other faces are expected to lack.
struct Member {
    std::string face;
    LONG height;
    LONG weight;
    BYTE italic;
    DWORD type;
    UINT em;
};

// The vector travels through the LPARAM. Only for TrueType faces does the metrics pointer lead to
// a NEWTEXTMETRICA, so for other types the em is recorded as 0 instead of being read. The face
// name is copied into a string because the record is only lent for the call, and answering 1 asks
// for the next one.
int CALLBACK Collect(const LOGFONTA* lf, const TEXTMETRICA* tm, DWORD type, LPARAM data) {
    auto* out = reinterpret_cast<std::vector<Member>*>(data);
    const UINT em = type == TRUETYPE_FONTTYPE ? reinterpret_cast<const NEWTEXTMETRICA*>(tm)->ntmSizeEM : 0;
    out->push_back(Member{lf->lfFaceName, lf->lfHeight, lf->lfWeight, lf->lfItalic, type, em});
    return 1;
}

// The enumeration runs synchronously, so the callback may fill a local vector. An unknown family
// leaves it empty.
std::vector<Member> Enumerate(HDC dc, const char* family) {
    std::vector<Member> out;
    EnumFontFamiliesA(dc, family, &Collect, reinterpret_cast<LPARAM>(&out));
    return out;
}

TEST(FontMatch, StandardFacesResolveToMetricCompatibleFaces) {
    // The canvas is declared before the font, here and in the other tests, so it is destroyed
    // after it: ScopedFont's destructor still selects the old font back into this device context.
    TestCanvas canvas;
    const struct {
        const char* asked;
        const char* face;
    } cases[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Courier New", "Liberation Mono"},
        {"Liberation Sans", "Liberation Sans"},
    };
    // Asking in lower case must resolve alike, and enumerating a substituted name must list the
    // substitute's four styles under the substitute's own name.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        ScopedFont font(canvas.dc(), Logical(c.asked, -16));
        ASSERT_NE(font.get(), nullptr);
        EXPECT_EQ(font.Face(), c.face);
        const std::vector<Member> members = Enumerate(canvas.dc(), c.asked);
        ASSERT_EQ(members.size(), 4u);
        EXPECT_EQ(members[0].face, c.face);
    }
}

TEST(FontMatch, EnumeratesTheScalableMembersWithWeightItalicAndEm) {
    TestCanvas canvas;
    const std::vector<Member> members = Enumerate(canvas.dc(), "Arial");
    ASSERT_EQ(members.size(), 4u);
    // The order is part of the contract: by weight, then upright before italic.
    const std::pair<LONG, BYTE> styles[] = {{FW_NORMAL, 0}, {FW_NORMAL, 1}, {FW_BOLD, 0}, {FW_BOLD, 1}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(members[i].weight, styles[i].first) << i;
        EXPECT_EQ(members[i].italic, styles[i].second) << i;
        EXPECT_EQ(members[i].type, static_cast<DWORD>(TRUETYPE_FONTTYPE));
        EXPECT_EQ(members[i].em, 2048u);
        // The enumeration height is the negated em, so a font made from the record comes out in
        // design units.
        EXPECT_EQ(members[i].height, -2048);
    }
    // Without a family name: one member of each family.
    const std::vector<Member> all = Enumerate(canvas.dc(), nullptr);
    // The family has four members, so a listing by member instead of by family would count 4 here.
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const Member& m) { return m.face == "Liberation Sans"; }),
        1);
}

// Enumeration takes a name strictly, but creating a font falls back to some scalable face. Which
// one depends on the machine, so only a non-empty name is expected.
TEST(FontMatch, UnknownFaceEnumeratesNothingButStillRealises) {
    TestCanvas canvas;
    EXPECT_TRUE(Enumerate(canvas.dc(), "No Such Face Anywhere").empty());
    ScopedFont font(canvas.dc(), Logical("No Such Face Anywhere", -16));
    ASSERT_NE(font.get(), nullptr);
    EXPECT_FALSE(font.Face().empty());
}

TEST(FontMatch, EnumerationStopsWhenTheProcedureAnswersZero) {
    TestCanvas canvas;
    int calls = 0;
    auto proc = [](const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM data) -> int {
        ++*reinterpret_cast<int*>(data);
        return 0;
    };
    // The result is the callback's last answer, and a single call shows that the remaining three
    // members were skipped.
    EXPECT_EQ(EnumFontFamiliesA(canvas.dc(), "Arial", proc, reinterpret_cast<LPARAM>(&calls)), 0);
    EXPECT_EQ(calls, 1);
    // The data is 0 here, so the callback would write through a null pointer if it were run: a
    // null device context must be refused before any call.
    EXPECT_EQ(EnumFontFamiliesA(nullptr, "Arial", proc, 0), 0);
    EXPECT_EQ(EnumFontFamiliesA(canvas.dc(), "Arial", nullptr, 0), 0);
}

// The cases the resource makers' matching relies on.
TEST(FontMatch, MatchingTable) {
    AddFixtureFaces();
    TestCanvas canvas;
    // In synth, 1 stands for bold, 2 for italic and 3 for both; 0 means a real member supplied the
    // style.
    const struct {
        const char* face;
        LONG weight;
        bool italic;
        const char* realised_face;
        LONG realised_weight;
        bool realised_italic;
        unsigned synth;
    } cases[] = {
        // An exact bold-italic member is used as it is.
        {"Arial", FW_BOLD, true, "Liberation Sans", FW_BOLD, true, 0},
        {"Arial", FW_NORMAL, false, "Liberation Sans", FW_NORMAL, false, 0},
        // A face with only its regular member gets bold and italic synthesised.
        {"ZcTest Regular Only", FW_BOLD, true, "ZcTest Regular Only", FW_BOLD, true, 3},
        {"ZcTest Regular Only", FW_BOLD, false, "ZcTest Regular Only", FW_BOLD, false, 1},
        {"ZcTest Regular Only", FW_NORMAL, true, "ZcTest Regular Only", FW_NORMAL, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.face) + (c.italic ? " italic " : " ") + std::to_string(c.weight));
        ScopedFont font(canvas.dc(), Logical(c.face, -1000, c.weight, c.italic));
        ASSERT_NE(font.get(), nullptr);
        EXPECT_EQ(font.Face(), c.realised_face);
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &tm));
        EXPECT_EQ(tm.tmWeight, c.realised_weight);
        EXPECT_EQ(tm.tmItalic != 0, c.realised_italic);
        // Text metrics report the same weight and italic flag for a real style and a synthesised
        // one, so only the realised font's own data can tell them apart.
        const FontData* data = pl::gdi::GetObject(font.get(), pl::gdi::ObjectKind::Font)->font.get();
        EXPECT_EQ(data->synth, c.synth);
    }
    // The regular-only face enumerates its one member.
    const std::vector<Member> members = Enumerate(canvas.dc(), "ZcTest Regular Only");
    // Synthesised styles are not listed as members, so only the regular one appears.
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].weight, FW_NORMAL);
    EXPECT_EQ(members[0].em, 1000u);
}

// The fixture has 1000 units to the em, so at height -1000 the widths are design units.
// Emboldening adds 1000 / 24 = 41 in whole numbers, which makes the advance 1041. The ink grows
// while its left edge stays, so abcA does not change.
TEST(FontMatch, SynthesisedBoldWidensAdvances) {
    AddFixtureFaces();
    TestCanvas canvas;
    ABC regular{}, bold{};
    {
        ScopedFont font(canvas.dc(), Logical("ZcTest Regular Only", -1000));
        ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 'A', 'A', &regular));
    }
    {
        ScopedFont font(canvas.dc(), Logical("ZcTest Regular Only", -1000, FW_BOLD));
        ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 'A', 'A', &bold));
    }
    // abcB is unsigned; without the cast a negative A or C would turn the sum into unsigned
    // arithmetic.
    EXPECT_EQ(regular.abcA + static_cast<int>(regular.abcB) + regular.abcC, 1000);
    EXPECT_EQ(bold.abcA + static_cast<int>(bold.abcB) + bold.abcC, 1000 + 1000 / 24);
    EXPECT_EQ(bold.abcA, regular.abcA);
    EXPECT_GT(bold.abcB, regular.abcB);
}

// A bitmap face can be listed but not realised: the font made from its name is another face, and a
// non-zero answer for outline metrics shows that this face has outlines.
TEST(FontMatch, NonOutlineFaceIsARasterMemberAndRealisesAnOutlineSubstitute) {
    AddFixtureFaces();
    TestCanvas canvas;
    const std::vector<Member> members = Enumerate(canvas.dc(), "ZcTest Bitmap");
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].type, static_cast<DWORD>(RASTER_FONTTYPE));
    ScopedFont font(canvas.dc(), Logical("ZcTest Bitmap", -16));
    ASSERT_NE(font.get(), nullptr);
    EXPECT_NE(font.Face(), "ZcTest Bitmap");
    OUTLINETEXTMETRICA otm{};
    EXPECT_GT(GetOutlineTextMetricsA(canvas.dc(), sizeof otm, &otm), 0u);
}

TEST(FontMetrics, KnownAdvanceAtTwoSizes) {
    TestCanvas canvas;
    // Liberation Sans 'A' advances 1366 of 2048 units.
    const struct {
        LONG height;
        // At height -16 the advance is 1366 * 16 / 2048 = 10.67, rounded to 11; at -100 it is
        // 66.7, rounded to 67.
        LONG advance;
    } cases[] = {{-2048, 1366}, {-16, 11}, {-100, 67}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        ScopedFont font(canvas.dc(), Logical("Arial", c.height));
        SIZE size{};
        ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc(), "AAA", 3, &size));
        // The extent is the sum of rounded advances: at height -16 three of them give 33, where
        // rounding the scaled total of 32.02 would give 32.
        EXPECT_EQ(size.cx, 3 * c.advance);
        ABC abc{};
        ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 'A', 'A', &abc));
        EXPECT_EQ(abc.abcA + static_cast<LONG>(abc.abcB) + abc.abcC, c.advance);
        TEXTMETRICA tm{};
        ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &tm));
        EXPECT_EQ(size.cy, tm.tmHeight);
    }
}

TEST(FontMetrics, PositiveHeightIsTheCellHeight) {
    TestCanvas canvas;
    // A positive height covers ascent plus descent, so 2288 gives scale 1 and the design values
    // come back unchanged. Taken as an em height, it would enlarge the ascent to about 2071.
    ScopedFont font(canvas.dc(), Logical("Arial", 2288));  // win ascent 1854 + descent 434
    TEXTMETRICA tm{};
    ASSERT_TRUE(GetTextMetricsA(canvas.dc(), &tm));
    EXPECT_EQ(tm.tmAscent, 1854);
    EXPECT_EQ(tm.tmDescent, 434);
    EXPECT_EQ(tm.tmHeight, 2288);
    EXPECT_EQ(tm.tmInternalLeading, 2288 - 2048);
}

TEST(FontMetrics, OutlineTextMetricsInDesignUnitsAtTheEmHeight) {
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), Logical("Arial", -2048));
    // The first call only asks for the size, which must exceed the structure because the names
    // follow it; the second call fills a block of exactly that size.
    const UINT size = GetOutlineTextMetricsA(canvas.dc(), 0, nullptr);
    ASSERT_GT(size, sizeof(OUTLINETEXTMETRICA));
    std::vector<char> block(size);
    auto* otm = reinterpret_cast<OUTLINETEXTMETRICA*>(block.data());
    ASSERT_EQ(GetOutlineTextMetricsA(canvas.dc(), size, otm), size);
    EXPECT_EQ(otm->otmSize, size);
    EXPECT_EQ(otm->otmEMSquare, 2048u);
    EXPECT_EQ(otm->otmMacAscent, 1854);
    // The hhea descent keeps its negative sign, unlike tmDescent, which is a positive depth. The
    // typographic ascent of 1491 below differs from the win ascent of 1854, so mixing up the two
    // sets of extents would show.
    EXPECT_EQ(otm->otmMacDescent, -434);
    EXPECT_EQ(otm->otmAscent, 1491);
    EXPECT_EQ(otm->otmTextMetrics.tmAscent, 1854);
    EXPECT_GT(otm->otmsUnderscoreSize, 0);
    EXPECT_LT(otm->otmsUnderscorePosition, 0);
    EXPECT_GT(otm->otmsStrikeoutPosition, 0);
    // The name fields hold byte offsets from the start of the block, not usable pointers, so each
    // is added to the block's address.
    const auto name = [&](LPSTR offset) {
        return std::string(block.data() + reinterpret_cast<uintptr_t>(offset));
    };
    EXPECT_EQ(name(otm->otmpFamilyName), "Liberation Sans");
    EXPECT_EQ(name(otm->otmpStyleName), "Regular");
    // Too small for the names: the structure alone, with no name offsets into missing bytes.
    OUTLINETEXTMETRICA fixed{};
    EXPECT_EQ(GetOutlineTextMetricsA(canvas.dc(), sizeof fixed, &fixed), sizeof fixed);
    EXPECT_EQ(fixed.otmpFamilyName, nullptr);
    EXPECT_EQ(fixed.otmEMSquare, 2048u);
    // One byte less than the structure is refused outright, while exactly its size is accepted
    // without names.
    EXPECT_EQ(GetOutlineTextMetricsA(canvas.dc(), sizeof fixed - 1, &fixed), 0u);
}

TEST(FontMetrics, Utf8TextMeasuresByCharacter) {
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), Logical("Arial", -2048));
    ABC e{};
    ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 0xE9, 0xE9, &e));
    SIZE size{};
    // The bytes C3 A9 decode to (0x03 << 6) | 0x29 = 0xE9, so two bytes must measure as one
    // character, the one whose widths were just read.
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc(), "\xC3\xA9", 2, &size));
    EXPECT_EQ(size.cx, e.abcA + static_cast<LONG>(e.abcB) + e.abcC);
    // A lone continuation byte and a cut sequence each stand for one character, their Latin-1 one.
    ABC copyright{}, tilde{};
    ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 0xA9, 0xA9, &copyright));
    ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 0xC3, 0xC3, &tilde));
    // A9 cannot start a sequence and C3 lacks its second byte, so each is measured alone as U+00A9
    // and U+00C3.
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc(), "\xA9\xC3", 2, &size));
    EXPECT_EQ(size.cx, copyright.abcA + static_cast<LONG>(copyright.abcB) + copyright.abcC + tilde.abcA +
                           static_cast<LONG>(tilde.abcB) + tilde.abcC);
}

// The amount the selected font lists for a pair, 0 when it lists none.
int KernAmount(HDC dc, char first, char second) {
    // Asks for the count, then for the pairs, and trims the vector to the number actually copied.
    std::vector<KERNINGPAIR> pairs(GetKerningPairsA(dc, 0, nullptr));
    pairs.resize(GetKerningPairsA(dc, static_cast<DWORD>(pairs.size()), pairs.data()));
    // The casts to BYTE stop a signed char above 0x7F from being extended to a negative number,
    // which could match no character code.
    for (const KERNINGPAIR& p : pairs)
        if (p.wFirst == static_cast<BYTE>(first) && p.wSecond == static_cast<BYTE>(second))
            return p.iKernAmount;
    return 0;
}

// The pair's amount in the face file's own units, as FreeType reads it.
long FileKernAmount(char first, char second) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Vector amount{};
    if (FT_Init_FreeType(&library) == 0 &&
        FT_New_Face(library, "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf", 0, &face) ==
            0)
        FT_Get_Kerning(face, FT_Get_Char_Index(face, first), FT_Get_Char_Index(face, second),
                       FT_KERNING_UNSCALED, &amount);
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(library);
    return amount.x;
}

TEST(FontKerning, PairAmountsByHeightAndOrder) {
    // At a height of the em size (2048) the amounts are the file's; each order of a pair is its own.
    const struct {
        // At half the em size, -227 becomes -113.5 and rounds away from zero to -114. The reversed
        // orders expect 0, since a pair is listed for one order only.
        LONG height;
        char first, second;
        int amount;
    } cases[] = {
        {-2048, 'A', 'V', -152}, {-1024, 'A', 'V', -76}, {-2048, 'T', 'o', -227}, {-2048, 'o', 'T', 0},
        {-1024, 'T', 'o', -114}, {-1024, 'o', 'T', 0},   {-2048, 'L', 'T', -152}, {-2048, 'T', 'L', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.first << c.second << " at " << c.height);
        TestCanvas canvas;
        ScopedFont font(canvas.dc(), Logical("Arial", c.height));
        EXPECT_EQ(KernAmount(canvas.dc(), c.first, c.second), c.amount);
        // Only at the em height are logical units the file's units, so only there can the two
        // amounts be compared directly.
        if (c.height == -2048) {
            EXPECT_EQ(FileKernAmount(c.first, c.second), c.amount);
        }
    }
}

TEST(FontKerning, PairChangesTheWidthOfAV) {
    TestCanvas canvas;
    ScopedFont font(canvas.dc(), Logical("Arial", -2048));
    const DWORD count = GetKerningPairsA(canvas.dc(), 0, nullptr);
    ASSERT_GT(count, 3u);
    SIZE size{};
    ASSERT_TRUE(GetTextExtentPoint32A(canvas.dc(), "AV", 2, &size));
    // Text extents leave kerning out: the measured width is 1366 + 1366 = 2732, and the caller
    // adds the pair's -152 to reach 2580.
    EXPECT_EQ(size.cx + KernAmount(canvas.dc(), 'A', 'V'), 1366 + 1366 - 152);
    // Fewer asked than there are: that many copied.
    std::vector<KERNINGPAIR> pairs(count);
    EXPECT_EQ(GetKerningPairsA(canvas.dc(), 3, pairs.data()), 3u);
}

// A pair kerns in the face that draws both its characters, the font's own or a fallback face, and never
// across two faces; the font lists its own face's pairs only.
TEST(FontKerning, EachFaceKernsTheCharactersItDraws) {
    AddKernedFace();
    TestCanvas canvas;
    // At 2048 units to the em the amounts are Liberation Sans' own; the fixture's scale by 2.048.
    ScopedFont arial(canvas.dc(), Logical("Arial", -2048));
    ABC fixture{};
    ASSERT_TRUE(GetCharABCWidthsA(canvas.dc(), 0xE500, 0xE500, &fixture));
    // The fixture's U+E500 advances 700 units, and 700 * 2.048 = 1433.6 rounds to 1434. Any other
    // width means a different fallback face was chosen, so the fixture's pairs could not be
    // expected below.
    if (fixture.abcA + static_cast<int>(fixture.abcB) + fixture.abcC != 1434)
        GTEST_SKIP() << "another installed face draws U+E500";
    // The fallback face's -120 scales to -245.76 and rounds to -246. The rows with 'A' must give 0
    // although the fixture lists both orders, because Arial's substitute draws that letter itself.
    const struct {
        UINT first, second;
        INT amount;
    } cases[] = {
        {'A', 'V', -152},        // the font's own face
        {0xE500, 0xE501, -246},  // the fallback face's -120
        {0xE501, 0xE500, 0},     // a pair the fallback face does not list
        {'A', 0xE500, 0},        // listed by the fallback face, whose A is not the one drawn
        {0xE500, 'A', 0},
        {0xE500, 0x6771, 0},  // two fallback faces, or a fallback face and the missing glyph
        {0xE500, 0x10FFFD, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZcWinGetCharKerning(canvas.dc(), c.first, c.second), c.amount)
            << c.first << " " << c.second;
    std::vector<KERNINGPAIR> pairs(GetKerningPairsA(canvas.dc(), 0, nullptr));
    pairs.resize(GetKerningPairsA(canvas.dc(), static_cast<DWORD>(pairs.size()), pairs.data()));
    // Fallback faces may kern what they draw, but their pairs must stay out of the selected font's
    // list.
    const auto ofFixture = [](const KERNINGPAIR& p) { return p.wFirst >= 0xE500 || p.wSecond >= 0xE500; };
    EXPECT_FALSE(pairs.empty());
    EXPECT_TRUE(std::none_of(pairs.begin(), pairs.end(), ofFixture));

    // Chosen, the fixture lists and applies its pairs; the Latin letters it lacks kern with none of them.
    ScopedFont kerned(canvas.dc(), Logical("ZcTest Kerned", -1000));
    ASSERT_EQ(kerned.Face(), "ZcTest Kerned");
    // The buffer holds more than the three pairs expected, so an extra pair would show up in the
    // comparison instead of being cut off. The comparison also fixes the order: by first
    // character, then by second.
    pairs.assign(8, KERNINGPAIR{});
    pairs.resize(GetKerningPairsA(canvas.dc(), static_cast<DWORD>(pairs.size()), pairs.data()));
    const std::vector<std::tuple<WORD, WORD, INT>> own{
        {'A', 0xE500, -80}, {0xE500, 'A', -60}, {0xE500, 0xE501, -120}};
    std::vector<std::tuple<WORD, WORD, INT>> listed;
    for (const KERNINGPAIR& p : pairs) listed.emplace_back(p.wFirst, p.wSecond, p.iKernAmount);
    EXPECT_EQ(listed, own);
    EXPECT_EQ(ZcWinGetCharKerning(canvas.dc(), 'A', 0xE500), -80);
    // The fixture draws 'A' but has no 'V', so a fallback face draws that letter and the pair
    // crosses two faces, even though the fallback may list it.
    EXPECT_EQ(ZcWinGetCharKerning(canvas.dc(), 'A', 'V'), 0);
    EXPECT_EQ(ZcWinGetCharKerning(canvas.dc(), 'V', 'A'), 0);
    EXPECT_EQ(ZcWinGetCharKerning(nullptr, 0xE500, 0xE501), 0);
}

TEST(FontObjects, BadInputAnswersFailure) {
    TestCanvas canvas;
    LOGFONTA huge = Logical("Arial", -40000);
    EXPECT_EQ(CreateFontIndirectA(&huge), nullptr);
    EXPECT_EQ(CreateFontIndirectA(nullptr), nullptr);
    // Deleting the device context leaves a stale handle, which each call has to recognise and
    // answer with its own failure value: false, GDI_ERROR or 0.
    HDC stale = CreateCompatibleDC(canvas.dc());
    DeleteDC(stale);
    SIZE size{};
    TEXTMETRICA tm{};
    ABC abc{};
    GLYPHMETRICS gm{};
    // A FIXED holds its fraction first and then its whole part, so {0, 1} is 1.0 and the matrix is
    // the identity.
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    EXPECT_FALSE(GetTextExtentPoint32A(stale, "A", 1, &size));
    EXPECT_FALSE(GetTextMetricsA(stale, &tm));
    EXPECT_FALSE(GetCharABCWidthsA(stale, 'A', 'A', &abc));
    EXPECT_EQ(GetGlyphOutlineA(stale, 'A', GGO_METRICS, &gm, 0, nullptr, &identity), GDI_ERROR);
    EXPECT_EQ(GetOutlineTextMetricsA(stale, 0, nullptr), 0u);
    EXPECT_EQ(GetKerningPairsA(stale, 0, nullptr), 0u);
    EXPECT_FALSE(TextOutA(stale, 0, 0, "A", 1));
    // On a valid device context the arguments alone must cause the failure: a negative length,
    // null text with a non-zero length, and a range whose first character follows its last.
    EXPECT_FALSE(GetTextExtentPoint32A(canvas.dc(), "A", -1, &size));
    EXPECT_FALSE(GetTextExtentPoint32A(canvas.dc(), nullptr, 1, &size));
    EXPECT_FALSE(GetCharABCWidthsA(canvas.dc(), 'B', 'A', &abc));
    // The stock font answers the default face.
    EXPECT_TRUE(GetTextExtentPoint32A(canvas.dc(), "A", 1, &size));
    EXPECT_GT(size.cx, 0);
}

TEST(FontObjects, GetObjectAnswersTheLogicalFont) {
    LOGFONTA lf = Logical("Times New Roman", -13, FW_BOLD, true);
    lf.lfUnderline = 1;
    HFONT font = CreateFontIndirectA(&lf);
    ASSERT_NE(font, nullptr);
    LOGFONTA back{};
    EXPECT_EQ(GetObjectA(font, sizeof back, &back), static_cast<int>(sizeof back));
    // The whole structure is compared, including the bytes behind the face name; Logical clears it
    // first, so those are zero. The name that comes back is the one asked for, not the substitute
    // that draws it.
    EXPECT_EQ(std::memcmp(&back, &lf, sizeof lf), 0);
    EXPECT_TRUE(DeleteObject(font));
}

}  // namespace
}  // namespace pl::fonts::testing
