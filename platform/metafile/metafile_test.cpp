/*
 * Checks recording, playback, storage and clipboard ownership of metafiles through the public
 * calls. Most drawing tests run the same calls on a canvas and through a recorded metafile, then
 * compare the two canvases. Other tests build records word by word with MetafileOf and play them
 * with PlayOn, which reaches damaged and unusual records that a recorder would not write. Live
 * handle counts taken before and after playback show whether objects were left behind. Metafiles
 * are deleted by the test that made them, except the one handed to the clipboard.
 */
#include "zcwin/metafile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/dib/dib_encode.h"
#include "platform/gdi/test_canvas.h"
#include "platform/metafile/wmf_records_p.h"
#include "platform/testhooks.h"
#include "platform/user/clipboard.h"
#include "zcwin/dib.h"
#include "zcwin/font.h"
#include "zcwin/kernel.h"
#include "zcwin/print.h"
#include "zcwin/user.h"

namespace {

using pl::gdi::testing::TestCanvas;

// Drawing that touches every kind of call a display driver makes on a DC.
void Scene(HDC dc) {
    // Paired with the RestoreDC below, so the mapping and clip set here are gone before the block
    // copy at the end of the scene.
    SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, 0, 0, nullptr);
    // The 200 by 200 window maps onto 60 by 60 pixels starting at (2, 2): x = 100 lands on 2 + 100
    // * 60 / 200 = 32.
    SetWindowExtEx(dc, 200, 200, nullptr);
    SetViewportOrgEx(dc, 2, 2, nullptr);
    SetViewportExtEx(dc, 60, 60, nullptr);
    HPEN pen = CreatePen(PS_SOLID, 0, RGB(255, 0, 0));
    HPEN dash = CreatePen(PS_DOT, 0, RGB(0, 0, 255));
    HBRUSH solid = CreateSolidBrush(RGB(0, 255, 0));
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 0, 0));
    // CreateBitmap takes rows padded to 16 bits, so each 8-pixel row fills one word, with its
    // pixels in the low byte.
    const uint16_t rows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    HBITMAP pattern_bits = CreateBitmap(8, 8, 1, 1, rows);
    HBRUSH pattern = CreatePatternBrush(pattern_bits);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    HGDIOBJ old_brush = SelectObject(dc, solid);
    Rectangle(dc, 10, 10, 90, 60);
    SelectObject(dc, hatch);
    // With a transparent background the gaps between the hatch lines keep what is under them. The
    // dotted line below is drawn opaque instead, so its gaps take the yellow background colour.
    SetBkMode(dc, TRANSPARENT);
    Ellipse(dc, 100, 10, 190, 90);
    SelectObject(dc, dash);
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 0));
    MoveToEx(dc, 10, 100, nullptr);
    LineTo(dc, 190, 120);
    SelectObject(dc, pattern);
    // A one-bit pattern brush takes its two colours from the DC's text and background colours, so
    // this must come before the polygon that uses the brush.
    SetTextColor(dc, RGB(0, 0, 255));
    const POINT tri[] = {{10, 130}, {60, 190}, {100, 130}};
    Polygon(dc, tri, 3);
    SelectObject(dc, pen);
    const POINT zig[] = {{110, 130}, {130, 190}, {150, 130}, {170, 190}};
    Polyline(dc, zig, 4);
    SetPolyFillMode(dc, WINDING);
    const POINT two[] = {{150, 100}, {190, 100}, {170, 125}, {120, 150}, {140, 150}, {130, 170}};
    // The first three points form one triangle and the last three the other.
    const INT counts[] = {3, 3};
    PolyPolygon(dc, two, counts, 2);
    SelectObject(dc, solid);
    // The pie runs counter-clockwise from the right middle of its box to the top middle, a
    // quarter. The chord goes from left to right through the bottom half, and the arc from right
    // to left over the top half.
    Pie(dc, 0, 60, 80, 130, 80, 95, 40, 60);
    Chord(dc, 120, 150, 200, 200, 120, 175, 200, 175);
    Arc(dc, 60, 60, 120, 120, 120, 90, 60, 90);
    SetPixel(dc, 5, 5, RGB(255, 0, 255));
    // R2_NOT inverts what is already on the canvas, so this rectangle matches only if everything
    // drawn under it matched too. The mode is put back before the calls that follow.
    SetROP2(dc, R2_NOT);
    Rectangle(dc, 40, 40, 70, 70);
    SetROP2(dc, R2_COPYPEN);
    // Both operations below cross this clip: the bitmap spans x from 60 to 120 and the pattern
    // fill y from 90 to 120, and each is cut at 100.
    IntersectClipRect(dc, 0, 0, 100, 100);
    const uint32_t px[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    const auto dib = pl::dib::PackDib(24, 2, 2, px);
    // The pixels start 40 bytes in, straight after the BITMAPINFOHEADER, because a 24-bit DIB has
    // no colour table here.
    StretchDIBits(dc, 60, 0, 60, 40, 0, 0, 2, 2, dib.data() + 40,
                  reinterpret_cast<const BITMAPINFO*>(dib.data()), DIB_RGB_COLORS, SRCCOPY);
    PatBlt(dc, 0, 90, 30, 30, PATCOPY);
    const char comment[] = "note";
    // A comment draws nothing; the player has to step over its record and go on.
    Escape(dc, MFCOMMENT, sizeof comment, comment, nullptr);
    // The original pen and brush go back in first, since a pen or brush that is still selected
    // cannot be deleted.
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
    RestoreDC(dc, -1);
    {
        // A block copied from a memory DC travels with its pixels.
        TestCanvas source(6, 4);
        // With the copy placed at (50, 1), this red pixel lands on (51, 2) and the blue one on
        // (54, 3). The source canvas is gone before playback starts, so the pixels can come only
        // from the record.
        SetPixel(source.dc(), 1, 1, RGB(255, 0, 0));
        SetPixel(source.dc(), 4, 2, RGB(0, 0, 255));
        BitBlt(dc, 50, 1, 6, 4, source.dc(), 0, 0, SRCCOPY);
    }
    for (HGDIOBJ o : {HGDIOBJ(pen), HGDIOBJ(dash), HGDIOBJ(solid), HGDIOBJ(hatch), HGDIOBJ(pattern),
                      HGDIOBJ(pattern_bits)})
        DeleteObject(o);
}

// Records what draw does on a metafile DC. CloseMetaFile ends the recording and gives the handle,
// which the caller must delete. The checks are EXPECT because gtest's fatal ASSERT macros need a
// function that returns void.
HMETAFILE Record(void (*draw)(HDC)) {
    HDC mdc = CreateMetaFileA(nullptr);
    EXPECT_NE(mdc, nullptr);
    EXPECT_EQ(GetObjectType(mdc), static_cast<DWORD>(OBJ_METADC));
    draw(mdc);
    return CloseMetaFile(mdc);
}

std::vector<uint8_t> BitsOf(HMETAFILE mf) {
    // A null buffer asks for the size alone; the second call then fills a vector of exactly that
    // length.
    std::vector<uint8_t> bits(GetMetaFileBitsEx(mf, 0, nullptr));
    EXPECT_EQ(GetMetaFileBitsEx(mf, UINT(bits.size()), bits.data()), bits.size());
    return bits;
}

TEST(Metafile, PlaybackDrawsWhatDirectDrawingDraws) {
    TestCanvas direct(64, 64), played(64, 64);
    Scene(direct.dc());
    HMETAFILE mf = Record(Scene);
    ASSERT_NE(mf, nullptr);
    EXPECT_TRUE(PlayMetaFile(played.dc(), mf));
    EXPECT_EQ(played.Bytes(), direct.Bytes());
    EXPECT_EQ(played.Grid(), direct.Grid());
    // The DC comes back as it was: no mapping, no clip.
    EXPECT_EQ(GetMapMode(played.dc()), MM_TEXT);
    EXPECT_TRUE(DeleteMetaFile(mf));
}

// Shapes in whatever mapping the DC has.
void Shapes(HDC dc) {
    // The shapes lie at negative y because the mappings in the test below have y growing upwards,
    // which puts negative values below the origin and so on the canvas.
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(dc, brush);
    Rectangle(dc, 20, -20, 300, -200);
    Ellipse(dc, 150, -100, 500, -400);
    MoveToEx(dc, 0, 0, nullptr);
    LineTo(dc, 600, -450);
    SelectObject(dc, old);
    DeleteObject(brush);
}

TEST(Metafile, PlaysUnderTheTargetsMapping) {
    HMETAFILE mf = Record(Shapes);
    struct Case {
        // Zero sizes mean that the mode's own fixed scale is used and no extents are set.
        int mode;
        SIZE window, viewport;
    };
    // In the anisotropic case x = 300 lands on 300 * 64 / 600 + 2 = 34, and the negative viewport
    // height turns y upwards. The isotropic case asks for unequal extents, which the mode must
    // bring to one scale on both axes.
    const Case cases[] = {{MM_LOMETRIC, {}, {}},
                          {MM_TWIPS, {}, {}},
                          {MM_HIENGLISH, {}, {}},
                          {MM_ANISOTROPIC, {600, 450}, {64, -48}},
                          {MM_ISOTROPIC, {600, 600}, {48, -64}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        TestCanvas direct(64, 64), played(64, 64);
        for (HDC dc : {direct.dc(), played.dc()}) {
            SetMapMode(dc, c.mode);
            if (c.window.cx) {
                // The window extent goes first because MM_ISOTROPIC adjusts the viewport extent to
                // fit the window already set.
                SetWindowExtEx(dc, c.window.cx, c.window.cy, nullptr);
                SetViewportExtEx(dc, c.viewport.cx, c.viewport.cy, nullptr);
            }
            SetViewportOrgEx(dc, 2, 1, nullptr);
        }
        Shapes(direct.dc());
        // The one recording serves all the cases: it holds no mapping records, so its coordinates
        // take whatever mapping the target has.
        EXPECT_TRUE(PlayMetaFile(played.dc(), mf));
        for (HDC dc : {direct.dc(), played.dc()}) {  // pixels are read in device units
            SetMapMode(dc, MM_TEXT);
            SetViewportOrgEx(dc, 0, 0, nullptr);
        }
        EXPECT_EQ(played.Bytes(), direct.Bytes());
        // Two blank canvases would also compare equal; a blue pixel proves that something was
        // drawn.
        EXPECT_NE(direct.Grid().find('b'), std::string::npos) << direct.Grid();
    }
    DeleteMetaFile(mf);
}

void Texts(HDC dc) {
    LOGFONTA lf{};
    // A negative height asks for the character height, without the internal leading that a
    // positive cell height includes.
    lf.lfHeight = -12;
    std::strcpy(lf.lfFaceName, "Arial");
    HFONT font = CreateFontIndirectA(&lf);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    // With baseline alignment y = 20 is the line the letters stand on, so playback that lost the
    // alignment would draw the text lower.
    SetTextAlign(dc, TA_BASELINE);
    TextOutA(dc, 4, 20, "Chart 42", 8);
    SelectObject(dc, old);
    DeleteObject(font);
}

TEST(Metafile, TextPlaysWithItsFont) {
    TestCanvas direct(64, 24), played(64, 24);
    Texts(direct.dc());
    HMETAFILE mf = Record(Texts);
    EXPECT_TRUE(PlayMetaFile(played.dc(), mf));
    EXPECT_EQ(played.Bytes(), direct.Bytes());
    DeleteMetaFile(mf);
}

TEST(Metafile, BitsCopiesAndFilesRoundTrip) {
    HMETAFILE mf = Record(Scene);
    const auto bits = BitsOf(mf);
    ASSERT_GE(bits.size(), 18u);
    // The version word is at byte 4 of the header and the size, in 16-bit words, at byte 6.
    EXPECT_EQ(pl::metafile::Word(&bits[4]), 0x0300);
    EXPECT_EQ(pl::metafile::DWord(&bits[6]) * 2, bits.size());
    HMETAFILE copy = CopyMetaFileA(mf, nullptr);
    HMETAFILE again = SetMetaFileBitsEx(UINT(bits.size()), bits.data());
    ASSERT_TRUE(copy && again);
    EXPECT_EQ(BitsOf(copy), bits);
    EXPECT_EQ(BitsOf(again), bits);
    // Copies to a file hold the same bits.
    const std::string path = ::testing::TempDir() + "scene.wmf";
    HMETAFILE on_disk = CopyMetaFileA(mf, path.c_str());
    ASSERT_NE(on_disk, nullptr);
    DeleteMetaFile(on_disk);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    // The buffer is one byte larger than needed, so a file with extra bytes at its end reads back
    // longer than the bits and fails the comparison.
    std::vector<uint8_t> file(bits.size() + 1);
    file.resize(std::fread(file.data(), 1, file.size(), f));
    std::fclose(f);
    EXPECT_EQ(file, bits);
    std::remove(path.c_str());
    // One byte too few must give 0, not a partial copy.
    std::vector<uint8_t> small(bits.size() - 1);
    EXPECT_EQ(GetMetaFileBitsEx(mf, UINT(small.size()), small.data()), 0u);
    for (HMETAFILE m : {mf, copy, again}) EXPECT_TRUE(DeleteMetaFile(m));
    // Once deleted, the handle is refused by the delete, size and play calls.
    EXPECT_FALSE(DeleteMetaFile(mf));
    EXPECT_EQ(GetMetaFileBitsEx(mf, 0, nullptr), 0u);
    EXPECT_FALSE(PlayMetaFile(TestCanvas().dc(), mf));
}

// A metafile of the given record words, with its header and end record.
std::vector<uint8_t> MetafileOf(const std::vector<uint16_t>& words) {
    // Nine header words: type, header size, version, file size in two words, object count, largest
    // record in two words, and a parameter count. The player reads only the header size from these
    // and grows its object table as needed, so the object count and largest record can stay
    // nominal.
    std::vector<uint16_t> all = {1, 9, 0x0300, 0, 0, 1, 0, 0, 0};
    all.insert(all.end(), words.begin(), words.end());
    // The end record: three words long, function 0.
    all.insert(all.end(), {3, 0, 0});
    // Only the low word of the size is filled in, so the whole metafile must stay under 65536
    // words. A single seven-word record gives 9 + 7 + 3 = 19.
    all[3] = uint16_t(all.size());
    std::vector<uint8_t> bytes(all.size() * 2);
    std::memcpy(bytes.data(), all.data(), bytes.size());
    return bytes;
}

// Plays the records on a fresh canvas; answers PlayMetaFile's answer.
bool PlayOn(TestCanvas& canvas, const std::vector<uint16_t>& words) {
    const auto bytes = MetafileOf(words);
    HMETAFILE m = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
    EXPECT_NE(m, nullptr);
    // The metafile is deleted before the answer is given, so the canvas is all that is left to
    // inspect.
    const bool ok = PlayMetaFile(canvas.dc(), m);
    DeleteMetaFile(m);
    return ok;
}

TEST(Metafile, DamagedBitsAreRefusedOrStopPlayback) {
    HMETAFILE mf = Record(Scene);
    const auto good = BitsOf(mf);
    DeleteMetaFile(mf);
    // Header faults: no metafile is made.
    struct HeaderCase {
        const char* what;
        // Byte offset in the header of the 16-bit word that value replaces.
        std::size_t at;
        uint16_t value;
    };
    const HeaderCase header[] = {{"version 0x0200", 4, 0x0200},
                                 {"header size", 2, 8},
                                 {"type", 0, 3},
                                 {"size beyond the bytes", 6, 0xFFFF},
                                 {"size below the header", 6, 4}};
    for (const HeaderCase& c : header) {
        SCOPED_TRACE(c.what);
        auto bits = good;
        bits[c.at] = c.value & 0xFF, bits[c.at + 1] = c.value >> 8;
        // The size field has two words; with the upper one cleared, 0xFFFF means 131070 bytes and
        // 4 means 8 bytes, less than the header itself.
        if (c.at == 6) bits[8] = bits[9] = 0;
        EXPECT_EQ(SetMetaFileBitsEx(UINT(bits.size()), bits.data()), nullptr);
    }
    // One byte short of the 18-byte header.
    EXPECT_EQ(SetMetaFileBitsEx(17, good.data()), nullptr);
    EXPECT_EQ(SetMetaFileBitsEx(0, nullptr), nullptr);

    // Record faults: playback answers FALSE, nothing is left alive or selected.
    struct RecordCase {
        const char* what;
        std::vector<uint16_t> words;
    };
    // Each record claims more than it holds. A size of 0 would keep the walk in place for ever;
    // 500 polygon points need 1001 parameter words where 3 are present; 90 text bytes need 48
    // words of 3. The region cases have 11 fixed words and then scans: none, one of the two
    // announced, and one whose count of 40 runs past the record.
    const RecordCase records[] = {
        {"record size 0", {0, 0, pl::metafile::kRectangle}},
        {"record longer than the bits", {200, 0, pl::metafile::kRectangle, 1, 2, 3, 4}},
        {"polygon count beyond the record", {6, 0, pl::metafile::kPolygon, 500, 1, 2}},
        {"polypolygon counts beyond the record", {7, 0, pl::metafile::kPolyPolygon, 1, 300, 1, 2}},
        {"text beyond the record", {6, 0, pl::metafile::kTextOut, 90, 0x4142, 0}},
        {"rectangle missing words", {5, 0, pl::metafile::kRectangle, 1, 2}},
        {"region of one scan without it",
         {14, 0, pl::metafile::kCreateRegion, 0, 6, 0, 0, 32, 1, 10, 0, 0, 5, 5}},
        {"region of two scans holding one",
         {20, 0, pl::metafile::kCreateRegion, 0, 6, 0, 0, 32, 2, 10, 0, 0, 5, 5, 2, 0, 5, 0, 5, 2}},
        {"region scan counting more than the record",
         {20, 0, pl::metafile::kCreateRegion, 0, 6, 0, 0, 32, 1, 10, 0, 0, 5, 5, 40, 0, 5, 0, 5, 2}},
    };
    for (const RecordCase& c : records) {
        SCOPED_TRACE(c.what);
        TestCanvas canvas(8, 8);
        // Counted after the canvas is made, so its own objects are in both numbers.
        const std::size_t objects = pl::LiveCount(pl::HandleKind::GdiObject);
        EXPECT_FALSE(PlayOn(canvas, c.words));
        EXPECT_EQ(pl::LiveCount(pl::HandleKind::GdiObject), objects);
    }
    // A pen selected and deleted while selected, with an unbalanced restore, still ends clean.
    const auto bytes = MetafileOf({8,
                                   0,
                                   pl::metafile::kCreatePenIndirect,
                                   0,
                                   1,
                                   0,
                                   0,
                                   0,
                                   4,
                                   0,
                                   pl::metafile::kSelectObject,
                                   0,
                                   4,
                                   0,
                                   pl::metafile::kDeleteObject,
                                   0,
                                   4,
                                   0,
                                   pl::metafile::kRestoreDC,
                                   uint16_t(-3)});
    // The pen is still selected when its delete record comes, so the player holds it back until
    // the DC is restored. The restore of -3 asks for more than the metafile's zero saves and is
    // ignored, so playback still ends with TRUE.
    HMETAFILE m = SetMetaFileBitsEx(UINT(bytes.size()), bytes.data());
    TestCanvas canvas(8, 8);
    EXPECT_TRUE(PlayMetaFile(canvas.dc(), m));
    DeleteMetaFile(m);
}

// Records that name an object that does not exist are skipped; the records after them still play.
TEST(Metafile, RecordsNamingNoObjectAreSkipped) {
    using namespace pl::metafile;
    // Colour 0x000000FF is red, low word first, followed by y and x.
    const std::vector<uint16_t> red_pixel = {7, 0, kSetPixel, 0x00FF, 0, 1, 1};
    struct Case {
        const char* what;
        std::vector<uint16_t> words;
    };
    const Case cases[] = {
        {"select of an empty slot", {4, 0, kSelectObject, 3}},
        {"select past the table", {4, 0, kSelectObject, 900}},
        {"delete of an empty slot", {4, 0, kDeleteObject, 0}},
        {"clip region of an empty slot", {4, 0, kSelectClipRegion, 2}},
        {"palette of an empty slot", {4, 0, kSelectPalette, 1}},
        {"select of a deleted pen",
         {8, 0, kCreatePenIndirect, 0, 1, 0, 0, 0, 4, 0, kDeleteObject, 0, 4, 0, kSelectObject, 0}},
        {"delete twice",
         {8, 0, kCreatePenIndirect, 0, 1, 0, 0, 0, 4, 0, kDeleteObject, 0, 4, 0, kDeleteObject, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto words = c.words;
        // The pixel record follows the odd one, so a red centre shows that the walk went on past
        // it.
        words.insert(words.end(), red_pixel.begin(), red_pixel.end());
        TestCanvas canvas(3, 3);
        const std::size_t objects = pl::LiveCount(pl::HandleKind::GdiObject);
        EXPECT_TRUE(PlayOn(canvas, words));
        EXPECT_EQ(canvas.Grid(), "...\n.r.\n...\n");
        EXPECT_EQ(pl::LiveCount(pl::HandleKind::GdiObject), objects);
    }
}

// Spaced text: each byte's advance from the record, its box filled with the background colour or
// clipping the text, as the same calls made directly draw.
TEST(Metafile, SpacedTextKeepsItsAdvancesAndBox) {
    using namespace pl::metafile;
    // The low byte is stored first, so the word 0x4241 reads as "AB" in the record.
    const uint16_t ab = 'A' | 'B' << 8;
    // A blue background for the box; the text itself is drawn transparent.
    const uint16_t blue[] = {5, 0, kSetBkColor, 0, 0x00FF, 4, 0, kSetBkMode, TRANSPARENT};
    struct Case {
        const char* what;
        std::vector<uint16_t> record;  // after the background colour record
        void (*direct)(HDC);
    };
    // The text starts at x = 3. An advance of 20 puts B at 23, and one of 9 puts it at 12; the
    // last byte's advance moves nothing that shows. Without advance words the font's own spacing
    // applies. When a box is present its four words come between the options and the text.
    const Case cases[] = {
        {"advances",
         {10, 0, kExtTextOut, 2, 3, 2, 0, ab, 20, 0},
         [](HDC dc) {
             TextOutA(dc, 3, 2, "A", 1);
             TextOutA(dc, 23, 2, "B", 1);
         }},
        {"no advances", {8, 0, kExtTextOut, 2, 3, 2, 0, ab}, [](HDC dc) { TextOutA(dc, 3, 2, "AB", 2); }},
        {"opaque box",
         {14, 0, kExtTextOut, 2, 3, 2, kEtoOpaque, 30, 1, 38, 12, ab, 9, 9},
         [](HDC dc) {
             const RECT box{30, 1, 38, 12};
             HBRUSH b = CreateSolidBrush(RGB(0, 0, 255));
             FillRect(dc, &box, b);
             DeleteObject(b);
             TextOutA(dc, 3, 2, "A", 1);
             TextOutA(dc, 12, 2, "B", 1);
         }},
        {"clipped box",
         {12, 0, kExtTextOut, 2, 3, 2, kEtoClipped, 0, 0, 7, 20, ab},
         [](HDC dc) {
             SaveDC(dc);
             IntersectClipRect(dc, 0, 0, 7, 20);
             TextOutA(dc, 3, 2, "AB", 2);
             RestoreDC(dc, -1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestCanvas direct(40, 16), played(40, 16);
        // The direct canvas gets by hand the state that the blue records set during playback.
        SetBkColor(direct.dc(), RGB(0, 0, 255));
        SetBkMode(direct.dc(), TRANSPARENT);
        c.direct(direct.dc());
        std::vector<uint16_t> words(std::begin(blue), std::end(blue));
        words.insert(words.end(), c.record.begin(), c.record.end());
        EXPECT_TRUE(PlayOn(played, words));
        EXPECT_EQ(played.Grid(), direct.Grid());
        // Guards against both canvases being blank.
        EXPECT_NE(direct.Grid().find_first_not_of(".\n"), std::string::npos);
    }
}

// A metafile cannot restore states it did not save: the caller's state and its own saves stay.
TEST(Metafile, RestoresOfStatesTheMetafileDidNotSaveLeaveTheCaller) {
    using namespace pl::metafile;
    // A save record has no parameters, just its size and function.
    const uint16_t save[] = {3, 0, kSaveDC};
    struct Case {
        const char* what;
        int saves;  // the metafile's own, before the restore
        // A negative number counts saves back from the present one; a positive number names a save
        // level.
        int16_t restore;
    };
    // The caller's save is level 1 and the playback's own is level 2, so the metafile's first save
    // is level 3. Every restore here reaches to level 2 or below, or further back than the
    // metafile has saved, and must be ignored.
    const Case cases[] = {
        {"one back, none saved", 0, -1},         {"two back, none saved", 0, -2},
        {"two back, one saved", 1, -2},          {"the caller's level", 0, 1},
        {"the caller's level, one saved", 1, 1}, {"the playback's own level", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestCanvas canvas(2, 2);
        HDC dc = canvas.dc();
        SetTextColor(dc, RGB(0, 0, 255));
        ASSERT_EQ(SaveDC(dc), 1);
        SetTextColor(dc, RGB(0, 255, 0));
        std::vector<uint16_t> words;
        for (int i = 0; i < c.saves; ++i) words.insert(words.end(), std::begin(save), std::end(save));
        // After the restore come a red text colour and a metric mapping. If the restore had popped
        // the playback's own save, these would stay on the caller's DC.
        words.insert(words.end(), {4, 0, kRestoreDC, uint16_t(c.restore), 5, 0, kSetTextColor, 0x00FF, 0, 4,
                                   0, kSetMapMode, MM_LOMETRIC});
        EXPECT_TRUE(PlayOn(canvas, words));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 255, 0));
        EXPECT_EQ(GetMapMode(dc), MM_TEXT);
        // Exactly one level must be left, the caller's: this restore succeeds and brings back
        // blue, and the next one fails.
        EXPECT_TRUE(RestoreDC(dc, -1));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 255));
        EXPECT_FALSE(RestoreDC(dc, -1));
    }
}

// Every binary raster code plays as drawn: a pen of 0xCC over 0xAA in each channel gives the code's
// truth table in the result's bits.
TEST(Metafile, EveryRop2CodePlays) {
    // Indexed by code - 1, as the codes run from 1 to 16. R2_COPYPEN is 13 and gives the pen's
    // 0xCC; R2_NOT is 6 and gives 0x55, the inverse of 0xAA.
    const uint8_t expected[16] = {0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                  0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    for (int code = R2_BLACK; code <= R2_WHITE; ++code) {
        SCOPED_TRACE(code);
        HDC mdc = CreateMetaFileA(nullptr);
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(0xCC, 0xCC, 0xCC));
        HGDIOBJ old = SelectObject(mdc, pen);
        SetROP2(mdc, code);
        MoveToEx(mdc, 0, 1, nullptr);
        // The line covers row 1 only, so row 0 must still show the grey that was there before.
        LineTo(mdc, 3, 1);
        SelectObject(mdc, old);
        DeleteObject(pen);
        HMETAFILE mf = CloseMetaFile(mdc);
        TestCanvas canvas(3, 2);
        const RECT all{0, 0, 3, 2};
        HBRUSH under = CreateSolidBrush(RGB(0xAA, 0xAA, 0xAA));
        FillRect(canvas.dc(), &all, under);
        DeleteObject(under);
        EXPECT_TRUE(PlayMetaFile(canvas.dc(), mf));
        const uint8_t e = expected[code - 1];
        EXPECT_EQ(GetPixel(canvas.dc(), 1, 1), RGB(e, e, e));
        EXPECT_EQ(GetPixel(canvas.dc(), 1, 0), RGB(0xAA, 0xAA, 0xAA));
        DeleteMetaFile(mf);
    }
}

// Pattern brushes are recorded as bottom-up DIBs, the row order other readers of metafiles take.
TEST(Metafile, PatternBrushesAreStoredBottomUp) {
    // Each row of the pattern has a different single bit set, so the order of the stored rows can
    // be read from the bytes.
    HMETAFILE mf = Record([](HDC dc) {
        const uint16_t rows[8] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80};
        HBITMAP pattern = CreateBitmap(8, 8, 1, 1, rows);
        HBRUSH brush = CreatePatternBrush(pattern);
        HGDIOBJ old = SelectObject(dc, brush);
        Rectangle(dc, 0, 0, 8, 8);
        SelectObject(dc, old);
        DeleteObject(brush);
        DeleteObject(pattern);
    });
    const auto bits = BitsOf(mf);
    DeleteMetaFile(mf);
    // Records start after the 18-byte header. Each begins with its size in words, four bytes, and
    // then its function number, so doubling the size gives the step to the next one.
    std::size_t at = 18;
    while (at + 6 <= bits.size() && pl::metafile::Word(&bits[at + 4]) != pl::metafile::kDibCreatePatternBrush)
        at += 2 * std::size_t(pl::metafile::DWord(&bits[at]));
    ASSERT_LT(at + 6 + 4 + 40 + 8 + 4, bits.size());
    const uint8_t* dib = &bits[at + 6 + 4];  // after the style and usage words
    BITMAPINFOHEADER h;
    // Copied out because the bytes inside the record need not be aligned for the struct.
    std::memcpy(&h, dib, sizeof h);
    // A positive height marks a DIB as bottom-up.
    EXPECT_EQ(h.biHeight, 8);
    // The first stored row is the pattern's bottom one.
    EXPECT_EQ(dib[48], 0x80);
    EXPECT_EQ(dib[48 + 4 * 7], 0x01);
}

TEST(Metafile, TheClipboardDeletesTheMetafileOfABlockItFrees) {
    HMETAFILE mf = Record(Scene);
    // Counted while the metafile is alive, so its release shows as one less.
    const std::size_t live = pl::LiveCount(pl::HandleKind::Metafile);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, sizeof(METAFILEPICT));
    auto* mp = static_cast<METAFILEPICT*>(GlobalLock(block));
    *mp = METAFILEPICT{MM_ANISOTROPIC, 100, 100, ZcWinHandleValue(mf)};
    GlobalUnlock(block);
    ASSERT_TRUE(OpenClipboard(nullptr));
    // On success the clipboard owns the block and the metafile named in it; the test frees
    // neither.
    ASSERT_EQ(SetClipboardData(CF_METAFILEPICT, block), block);
    // Emptying frees the block, and the metafile goes with it through the deleter the store
    // registered.
    EXPECT_TRUE(EmptyClipboard());
    CloseClipboard();
    EXPECT_EQ(pl::LiveCount(pl::HandleKind::Metafile), live - 1);
    // The handle is already dead, so a second delete must fail.
    EXPECT_FALSE(DeleteMetaFile(mf));
}

}  // namespace
