/*
 * Exercises the picture services against the clipboard, fixture files and in-memory canvases. The
 * tests import a picture, send it through one of the services and compare bytes, pixels or status
 * codes with what went in. Since copying releases the picture and nulls the pointer, whatever is
 * compared later is saved beforehand. The clipboard is state shared by the tests, so the fixture
 * resets it after each of them. Failure cases also check what became of the caller's pointer: null
 * after a copy, unchanged after a paste or an import.
 */
#include "graphics/pictures/picture_services.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/pictures/pict_bmp.h"
#include "graphics/pictures/pict_wmf.h"
#include "platform/gdi/test_canvas.h"
#include "platform/user/user_testhooks.h"
#include "zcwin/user.h"

namespace {

using pl::gdi::testing::TestCanvas;

std::string Fixture(const char* name) {
    return std::string(ZC_TESTDATA_DIR "/testdata/pictures/") + name;
}

// Copies the whole block as GlobalSize reports it, so two results are equal only when sizes and
// contents both agree.
std::vector<uint8_t> BlockBytes(HGLOBAL h) {
    const auto* p = static_cast<const uint8_t*>(GlobalLock(h));
    std::vector<uint8_t> out(p, p + GlobalSize(h));
    GlobalUnlock(h);
    return out;
}

// Metafile handles differ between copies, so equality is judged on the bits. GetBits hands over a
// block that the caller frees; a failure gives an empty vector.
std::vector<uint8_t> MetafileBytes(const ZcPictWMF& p) {
    HGLOBAL bits = nullptr;
    if (p.GetBits(bits) != ZC_OK) return {};
    auto out = BlockBytes(bits);
    GlobalFree(bits);
    return out;
}

class PictureServices : public ::testing::Test {
  protected:
    // Data left behind would break a later test that expects an empty clipboard, such as the first
    // paste in PasteFailuresKeepTheCallersPicture.
    void TearDown() override { pl::testing::ResetClipboard(); }
    CWnd window;  // no window handle: the clipboard is opened for no particular window
};

TEST_F(PictureServices, CopyThenPasteGivesEqualData) {
    ZcPict* bmp = nullptr;
    ASSERT_EQ(ZcImportPictureFromFile(Fixture("indexed8.bmp").c_str(), bmp), ZC_OK);
    // Taken before the copy, which releases the picture and leaves the pointer null.
    const auto dib = BlockBytes(bmp->GetData());
    ASSERT_EQ(ZcCopyPictureToClipboard(&window, bmp, -1), ZC_OK);
    EXPECT_EQ(bmp, nullptr);
    ZcPict* pasted = nullptr;
    ASSERT_EQ(ZcPastePictureFromClipboard(&window, pasted), ZC_OK);
    ASSERT_EQ(pasted->GetKind(), ZcPictKindBitmap);
    EXPECT_EQ(BlockBytes(pasted->GetData()), dib);

    ZcPict* wmf = nullptr;
    ASSERT_EQ(ZcImportPictureFromFile(Fixture("placeable.wmf").c_str(), wmf), ZC_OK);
    const auto bits = MetafileBytes(*static_cast<ZcPictWMF*>(wmf));
    // Copied by value because the structure belongs to the picture, which is gone after the next
    // call.
    const METAFILEPICT record = *static_cast<METAFILEPICT*>(wmf->GetData());
    ASSERT_EQ(ZcCopyPictureToClipboard(&window, wmf, -1), ZC_OK);
    EXPECT_EQ(wmf, nullptr);
    // Emptied first: only the metafile is left, and the paste replaces the caller's old picture.
    ASSERT_EQ(ZcPastePictureFromClipboard(&window, pasted), ZC_OK);
    // A DIB left from the first half would be tried first and give a bitmap, so this kind also
    // proves that the copy emptied the clipboard.
    ASSERT_EQ(pasted->GetKind(), ZcPictKindMetafile);
    const auto* q = static_cast<ZcPictWMF*>(pasted);
    EXPECT_EQ(MetafileBytes(*q), bits);
    EXPECT_EQ(q->Pict().mm, record.mm);
    EXPECT_EQ(q->Pict().xExt, record.xExt);
    EXPECT_NE(q->Pict().hMF, record.hMF);  // a copy: the clipboard keeps its own
    pasted->Release();
}

TEST_F(PictureServices, CopyFailuresAreAnsweredAndNothingLeaks) {
    ZcPict* pict = nullptr;
    ASSERT_EQ(ZcImportPictureFromFile(Fixture("rgb24.bmp").c_str(), pict), ZC_OK);
    // The clipboard is already open, so the copy fails before it can empty or set anything, yet it
    // must still release the picture.
    ASSERT_TRUE(OpenClipboard(nullptr));  // held open elsewhere
    EXPECT_EQ(ZcCopyPictureToClipboard(&window, pict, -1), ZC_E_NOTFOUND);
    EXPECT_EQ(pict, nullptr);
    CloseClipboard();
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));

    // A metafile picture without a metafile puts nothing.
    ZcPict* empty = new ZcPictWMF();
    // The missing hMF is noticed before any block is allocated, hence 1100 and no CF_METAFILEPICT
    // entry.
    EXPECT_EQ(ZcCopyPictureToClipboard(&window, empty, 0), ZC_E_NOMEMORY);
    EXPECT_EQ(empty, nullptr);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_METAFILEPICT));
    ZcPict* none = nullptr;
    // A null picture is accepted: it answers 1101 and there is nothing to release.
    EXPECT_EQ(ZcCopyPictureToClipboard(&window, none, 0), ZC_E_RANGE);
}

TEST_F(PictureServices, PasteFailuresKeepTheCallersPicture) {
    ZcPict* keep = nullptr;
    ASSERT_EQ(ZcImportPictureFromFile(Fixture("rgb24.bmp").c_str(), keep), ZC_OK);
    // Kept to compare by identity: after each failed paste the pointer must still be this very
    // object.
    ZcPict* const before = keep;
    EXPECT_EQ(ZcPastePictureFromClipboard(&window, keep), ZC_E_NOTFOUND);  // nothing there

    struct Case {
        UINT format;
        std::vector<uint8_t> bytes;
        int32_t status;
    };
    std::vector<uint8_t> huge(40, 0);
    // A bare header promising 30000 rows of 90000 bytes. That is 2,700,000,000 bytes, more than a
    // signed 32-bit size can hold, in a block of 40 bytes.
    const BITMAPINFOHEADER h{40, 30000, 30000, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    std::memcpy(huge.data(), &h, sizeof h);
    const Case cases[] = {
        {CF_DIB, std::vector<uint8_t>(12, 0x28), ZC_E_UNKNOWNCLASS},  // shorter than a header
        {CF_DIB, huge, ZC_E_UNKNOWNCLASS},                            // sizes the block does not hold
        {CF_METAFILEPICT, std::vector<uint8_t>(8, 0), ZC_E_UNKNOWNCLASS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, c.bytes.size());
        std::memcpy(GlobalLock(block), c.bytes.data(), c.bytes.size());
        GlobalUnlock(block);
        ASSERT_TRUE(OpenClipboard(nullptr));
        // Leaves this case's format as the only one, so the status comes from the intended reader.
        EmptyClipboard();
        // On success the clipboard owns the block, so the test does not free it.
        ASSERT_TRUE(SetClipboardData(c.format, block));
        CloseClipboard();
        EXPECT_EQ(ZcPastePictureFromClipboard(&window, keep), c.status);
        EXPECT_EQ(keep, before);
    }
    // The last case's data are still there, so this failure comes from opening and not from a
    // missing format.
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(ZcPastePictureFromClipboard(&window, keep), ZC_E_NOTFOUND);  // cannot be opened
    CloseClipboard();
    keep->Release();
}

TEST_F(PictureServices, BitmapToDibDrawsTheSamePixels) {
    TestCanvas canvas(5, 3);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // Right and bottom are exclusive: columns 1 to 3 of rows 0 and 1 turn red. With the single
    // blue pixel at the lower left, a flipped, mirrored or channel-swapped DIB would show.
    RECT r{1, 0, 4, 2};
    FillRect(canvas.dc(), &r, red);
    SetPixel(canvas.dc(), 0, 2, RGB(0, 0, 255));
    DeleteObject(red);
    HDC dc = canvas.dc();
    HBITMAP bm = static_cast<HBITMAP>(GetCurrentObject(dc, OBJ_BITMAP));
    HGLOBAL dib = ZcBitmapToDib(dc, bm);
    ASSERT_NE(dib, nullptr);
    const auto* info = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
    EXPECT_EQ(info->biBitCount, 24);
    EXPECT_EQ(info->biWidth, 5);
    // At 24 bits there is no colour table. Five pixels take 15 bytes, padded to 16, so three rows
    // make 48 and the block 88 bytes.
    EXPECT_EQ(GlobalSize(dib), 40 + info->biSizeImage);
    GlobalUnlock(dib);
    ZcPictBMP pict(dib);
    TestCanvas copy(5, 3);
    // The target's corners are inclusive: 0 to 4 by 0 to 2 covers the whole 5 by 3 canvas, so
    // stretching changes no pixel.
    ASSERT_EQ(ZcDrawPicture(copy.dc(), {96, 96}, &pict, ZcPlaceStretch, {{0, 0}, {4, 2}}), ZC_OK);
    EXPECT_EQ(copy.Grid(), canvas.Grid());

    // A monochrome bitmap gives a one-bit DIB with its two-entry table.
    HBITMAP mono = CreateBitmap(9, 2, 1, 1, nullptr);
    HGLOBAL one = ZcBitmapToDib(dc, mono);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(static_cast<const BITMAPINFOHEADER*>(GlobalLock(one))->biBitCount, 1);
    // Header 40, two table entries of 4 bytes, and two rows of 9 one-bit pixels, each padded to 4
    // bytes.
    EXPECT_EQ(GlobalSize(one), 40u + 8u + 8u);
    GlobalUnlock(one);
    GlobalFree(one);
    DeleteObject(mono);
    // GetObjectA fills no BITMAP for a null handle, so no block is made.
    EXPECT_EQ(ZcBitmapToDib(dc, nullptr), nullptr);
}

TEST_F(PictureServices, ImportTriesTheBitmapThenTheMetafile) {
    struct Case {
        const char* file;
        int32_t status, kind;
    };
    // A file that neither reader accepts gives 1107, the metafile reader's answer. The missing
    // file shows that any other failure of the bitmap reader is returned as it is.
    const Case cases[] = {
        {"rgb24.bmp", ZC_OK, ZcPictKindBitmap},   {"placeable.wmf", ZC_OK, ZcPictKindMetafile},
        {"nokey.wmf", ZC_OK, ZcPictKindMetafile}, {"version200.wmf", ZC_E_UNKNOWNCLASS, 0},
        {"short.bmp", ZC_E_UNKNOWNCLASS, 0},      {"missing.bmp", ZC_E_CANNOTOPEN, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ZcPict* pict = nullptr;
        // Each case starts with a picture already held, so that both replacing it and keeping it
        // can be seen.
        ASSERT_EQ(ZcImportPictureFromFile(Fixture("mono1.bmp").c_str(), pict), ZC_OK);
        ZcPict* const before = pict;
        EXPECT_EQ(ZcImportPictureFromFile(Fixture(c.file).c_str(), pict), c.status);
        if (c.status == ZC_OK)
            EXPECT_EQ(pict->GetKind(), c.kind);
        else
            EXPECT_EQ(pict, before);
        pict->Release();
    }
}

TEST_F(PictureServices, DrawingDispatchesByKind) {
    ZcPict* pict = nullptr;
    ASSERT_EQ(ZcImportPictureFromFile(Fixture("rgb24.bmp").c_str(), pict), ZC_OK);
    TestCanvas canvas(5, 3);
    EXPECT_EQ(ZcDrawPicture(canvas.dc(), {96, 96}, pict, ZcPlaceNatural, {{0, 0}, {4, 2}}), ZC_OK);
    // The grid is the whole canvas, so this checks the placement and the untouched pixels as well
    // as the colours.
    EXPECT_EQ(canvas.Grid(), "rgb.#\n#.bgr\n..##r\n");
    EXPECT_EQ(ZcDrawPicture(canvas.dc(), {96, 96}, nullptr, 0, {{0, 0}, {4, 2}}), ZC_E_RANGE);
    // A DC that cannot save its state: nothing is drawn.
    EXPECT_EQ(ZcDrawPicture(nullptr, {96, 96}, pict, 0, {{0, 0}, {4, 2}}), ZC_E_DEVICE);
    pict->Release();
}

// Drawing pictures into a metafile and playing it back draws what drawing them directly draws.
void DrawPictures(HDC dc) {
    ZcPict* bmp = nullptr;
    ZcPict* wmf = nullptr;
    EXPECT_EQ(ZcImportPictureFromFile(Fixture("indexed8.bmp").c_str(), bmp), ZC_OK);
    EXPECT_EQ(ZcImportPictureFromFile(Fixture("placeable.wmf").c_str(), wmf), ZC_OK);
    // The three targets lie in separate bands of the 40 by 40 canvas, rows 2 to 21, 24 to 29 and
    // 30 to 39, so no picture hides a fault in another.
    EXPECT_EQ(ZcDrawPicture(dc, {96, 96}, bmp, ZcPlaceFit, {{2, 2}, {31, 21}}), ZC_OK);
    EXPECT_EQ(ZcDrawPicture(dc, {96, 96}, bmp, ZcPlaceTile, {{0, 24}, {39, 29}}), ZC_OK);
    EXPECT_EQ(ZcDrawPicture(dc, {96, 96}, wmf, ZcPlaceStretch, {{0, 30}, {39, 39}}), ZC_OK);
    bmp->Release();
    wmf->Release();
}

TEST_F(PictureServices, RecordedPicturesPlayBackPixelForPixel) {
    TestCanvas direct(40, 40), played(40, 40);
    DrawPictures(direct.dc());
    HDC mdc = CreateMetaFileA(nullptr);
    DrawPictures(mdc);
    // Closing uses up the recording DC and gives a metafile handle that must be deleted
    // separately. The pictures are already released by now, so playback depends on what was
    // recorded.
    HMETAFILE mf = CloseMetaFile(mdc);
    ASSERT_TRUE(PlayMetaFile(played.dc(), mf));
    EXPECT_EQ(played.Bytes(), direct.Bytes());
    DeleteMetaFile(mf);
}

// A metafile written here is read by an independent reader.
TEST_F(PictureServices, WrittenMetafilesAreReadByAnotherProgram) {
    const char* const tool = "/usr/bin/wmf2svg";
    // The tool is optional on a build machine; without it the test is skipped, not failed.
    if (!std::ifstream(tool)) GTEST_SKIP() << "no independent metafile reader installed";
    HDC mdc = CreateMetaFileA(nullptr);
    SetWindowOrgEx(mdc, 0, 0, nullptr);
    SetWindowExtEx(mdc, 200, 100, nullptr);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(mdc, red);
    Rectangle(mdc, 10, 10, 90, 90);
    const POINT tri[] = {{120, 90}, {160, 10}, {200, 90}};
    Polygon(mdc, tri, 3);
    // The old brush goes back first, because a brush must not be deleted while it is selected.
    SelectObject(mdc, old);
    DeleteObject(red);
    ZcPictWMF pict(CloseMetaFile(mdc), ZcRect{{0, 0}, {200, 100}});
    const std::string wmf = ::testing::TempDir() + "written.wmf", svg = ::testing::TempDir() + "written.svg";
    ASSERT_EQ(pict.ExportFile(wmf.c_str(), ZcPictKindMetafile, 0), ZC_OK);
    // The quotes keep a temporary path with spaces in one piece.
    const std::string command = std::string(tool) + " -o '" + svg + "' '" + wmf + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(svg);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    // Only the presence of both shapes and the fill is checked, since the exact layout of the SVG
    // is up to the tool.
    EXPECT_NE(text.find("<rect"), std::string::npos) << text;
    EXPECT_NE(text.find("<polygon"), std::string::npos) << text;
    EXPECT_NE(text.find("fill:red"), std::string::npos) << text;
    std::remove(wmf.c_str());
    std::remove(svg.c_str());
}

}  // namespace
