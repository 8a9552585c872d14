/*
 * Checks how a font's face name is resolved, converted to and from the fixed C record, compared
 * and stored. The conversion tests push a hand-made record through SetExported and read the font
 * back, or build a font and export it. The expected text "Arial" comes from the string resource,
 * so the tests need that resource at hand. Where sharing of the face string matters, pointers are
 * compared instead of texts.
 */
#include "graphics/attributes/font.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "framework/objects/stored_level.h"
#include "framework/objects/string.h"
#include "graphics/geometry/testing/archive_fixture.h"

namespace {

// The name is copied without a terminator, so 48 characters fill the field completely; shorter
// names end in the zeros of rec{}. Red is 300 to show that a font keeps only the low byte: 300 -
// 256 = 44.
ZcChFont Record(const std::string& face) {
    ZcChFont rec{};
    std::memcpy(rec.faceName, face.data(),
                face.size() < sizeof rec.faceName ? face.size() : sizeof rec.faceName);
    rec.size = 10.5f;
    rec.style = 2;
    rec.effects = 512;
    rec.red = 300;
    return rec;
}

TEST(Font, NewFontResolvesTheDefaultFace) {
    ZcFont font;
    ZcChFont rec;
    ASSERT_EQ(font.GetExported(&rec), ZC_OK);
    EXPECT_STREQ(rec.faceName, "Arial");
    EXPECT_EQ(rec.size, 12.0f);
    EXPECT_EQ(rec.style, 1);
    EXPECT_EQ(rec.effects, 0);
    EXPECT_EQ(rec.red + rec.green + rec.blue, 0);
    EXPECT_EQ(font.GetFaceName(), ZcDefaultFont().GetFaceName());
    // A face set to the default name resolves to the same shared string.
    ZcFont named;
    ASSERT_EQ(named.SetExported(Record(kZcUndefinedFaceName)), ZC_OK);
    EXPECT_EQ(named.GetFaceName(), font.GetFaceName());
}

TEST(Font, RecordConversion) {
    struct Case {
        std::string field;
        std::string want;
    } cases[] = {
        {"Fifteen Letters" + std::string(33, ' '), "Fifteen Letters"},  // blanks up to the 48th character
        {std::string("Courier") + '\0' + "junk", "Courier"},
        {"Tab\t\r\n", "Tab"},
        {std::string(48, 'x'), std::string(48, 'x')},  // a full field has no zero
    };
    for (const Case& c : cases) {
        ZcFont font;
        ASSERT_EQ(font.SetExported(Record(c.field)), ZC_OK);
        EXPECT_STREQ(font.GetFaceName()->CStr(), c.want.c_str());
        EXPECT_EQ(font.GetColor().red, 44);
        EXPECT_EQ(font.GetEffects(), 512);
    }
    ZcFont longFace(std::string(60, 'n').c_str(), 9, 0, 0, ZcColor(1, 2, 3));
    ZcChFont rec;
    // The filler bytes make sure the export writes its own terminator: 60 letters are cut to 47
    // and a zero.
    std::memset(&rec, 0x55, sizeof rec);
    EXPECT_EQ(longFace.GetExported(&rec), ZC_OK);
    EXPECT_EQ(std::string(rec.faceName), std::string(47, 'n'));
    EXPECT_EQ(rec.green, 2);
    // A multi-byte character across the cut is left out whole.
    ZcFont utf8((std::string(46, 'a') + "\xc3\xa9" + "z").c_str(), 9, 0, 0, ZcColor());
    // The two-byte character would take bytes 46 and 47, but byte 47 is needed for the zero, so
    // only the 46 letters remain.
    EXPECT_EQ(utf8.GetExported(&rec), ZC_OK);
    EXPECT_EQ(std::strlen(rec.faceName), 46u);
    EXPECT_EQ(offsetof(ZcChFont, red), 60u);
}

TEST(Font, ComparisonsIgnoreColour) {
    ZcFont a("Face", 10, 1, 0, ZcColor(1, 1, 1));
    ZcFont b("Face", 10, 1, 0, ZcColor(9, 9, 9));
    EXPECT_EQ(a.CompareMembers(b), 0);
    EXPECT_EQ(a.IsEqual(&b), 1);
    ZcFont c("face", 10, 1, 0, ZcColor());
    EXPECT_NE(a.CompareFace(c), 0);
    ZcFont none;
    // A font without a face sorts before one that has a face.
    none.ReleaseFace();
    EXPECT_EQ(none.CompareFace(a), -1);
    EXPECT_EQ(a.CompareFace(none), 1);
    ZcChFont rec;
    EXPECT_EQ(none.GetExported(&rec), ZC_OK);
    EXPECT_STREQ(rec.faceName, "");
}

TEST(Font, StoredFontsShareOneFaceString) {
    auto* a = new ZcFont;
    auto* b = new ZcFont;
    b->SetSize(20);
    zc_test::WriteArchive w;
    w.ar.WriteObject(a);
    w.ar.WriteObject(b);
    ASSERT_EQ(w.ar.GetResult(), ZC_OK);
    const std::vector<uint8_t> bytes = w.Bytes();
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("UndefinedDefaultName"), std::string::npos);
    a->Release();
    b->Release();

    zc_test::ReadArchive rd(bytes);
    ZcFont* ra = nullptr;
    ZcFont* rb = nullptr;
    rd.ar >> ra >> rb;
    ASSERT_EQ(rd.ar.GetResult(), ZC_OK);
    ASSERT_TRUE(ra && rb);
    // The string is stored once and both fonts point to it, but it is a new string made on
    // reading, not the library's shared one.
    EXPECT_EQ(ra->GetFaceName(), rb->GetFaceName());
    EXPECT_STREQ(ra->GetFaceName()->CStr(), "Arial");
    EXPECT_NE(ra->GetFaceName(), ZcDefaultFont().GetFaceName());
    EXPECT_EQ(rb->GetSize(), 20.0f);
    rd.ar.ClearMaps();
    ra->Release();
    rb->Release();
}

}  // namespace
