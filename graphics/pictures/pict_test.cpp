#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/objects/testing/archive_test_support.h"
#include "framework/streams/callback_stream.h"
#include "framework/streams/data_archive.h"
#include "graphics/pictures/pict_bmp.h"
#include "graphics/pictures/pict_wmf.h"
#include "graphics/pictures/picture_services.h"
#include "platform/dib/dib_testhooks.h"
#include "platform/gdi/test_canvas.h"
#include "platform/kernel/global_memory_testhooks.h"
#include "support/dib_layout.h"

namespace {

using pl::gdi::testing::TestCanvas;

std::string Fixture(const char* name) {
    return std::string(ZC_TESTDATA_DIR "/testdata/pictures/") + name;
}

std::vector<uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string TempPath(const char* name) {
    return ::testing::TempDir() + name;
}

// A bitmap picture of w x h pixels of the given colours (top-down), or a solid one.
HGLOBAL DibBlock(int w, int h, const std::vector<uint32_t>& px, int bits = 24) {
    const auto dib = pl::dib::testing::PackDib(bits, w, h, px.data());
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, dib.size());
    std::memcpy(GlobalLock(block), dib.data(), dib.size());
    GlobalUnlock(block);
    return block;
}

std::vector<uint8_t> DibBytes(const ZcPictBMP& p) {
    HGLOBAL h = const_cast<ZcPictBMP&>(p).GetData();
    if (!h) return {};
    const auto* b = static_cast<const uint8_t*>(GlobalLock(h));
    std::vector<uint8_t> out(b, b + GlobalSize(h));
    GlobalUnlock(h);
    return out;
}

std::string DrawGrid(ZcPict& pict, int w, int h, int mode, ZcRect target, ZcPoint res = {96, 96}) {
    TestCanvas c(w, h);
    int32_t status = pict.GetKind() == ZcPictKindBitmap
                         ? static_cast<ZcPictBMP&>(pict).Draw(c.dc(), res, mode, target)
                         : static_cast<ZcPictWMF&>(pict).Draw(c.dc(), res, mode, target);
    EXPECT_EQ(status, ZC_OK);
    return c.Grid();
}

TEST(Pict, PlacementOfTheSingleCopyModes) {
    ZcPictBMP wide(DibBlock(100, 50, std::vector<uint32_t>(5000)));
    struct Case {
        int mode;
        ZcRect target, expected;
    };
    const Case cases[] = {
        {ZcPlaceNatural, {{0, 0}, {99, 99}}, {{0, 24}, {100, 74}}},
        {ZcPlaceFit, {{0, 0}, {99, 99}}, {{0, 24}, {99, 73}}},
        {ZcPlaceStretch, {{10, 10}, {19, 29}}, {{10, 10}, {19, 29}}},
        {ZcPlaceTile, {{0, 0}, {99, 99}}, {{0, 24}, {99, 73}}},
        {ZcPlaceCover, {{0, 0}, {99, 99}}, {{-50, 0}, {149, 99}}},
        {ZcPlaceFit, {{0, 0}, {99, 19}}, {{29, 0}, {68, 19}}},
        {ZcPlaceCover, {{0, 0}, {99, 19}}, {{0, -15}, {99, 34}}},
        {ZcPlaceFit, {{0, 0}, {199, 99}}, {{0, 0}, {199, 99}}},  // equal products: full width
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        ZcRect r;
        wide.PlaceIn(r, {300, 300}, c.mode, c.target);
        EXPECT_EQ(r.p1.x, c.expected.p1.x);
        EXPECT_EQ(r.p1.y, c.expected.p1.y);
        EXPECT_EQ(r.p2.x, c.expected.p2.x);
        EXPECT_EQ(r.p2.y, c.expected.p2.y);
    }
    // A picture without size divides by nothing: the target comes back.
    ZcPictWMF empty;
    ZcRect r;
    empty.PlaceIn(r, {96, 96}, ZcPlaceFit, {{1, 2}, {30, 40}});
    EXPECT_EQ(r.p2.x, 30);
    EXPECT_EQ(r.p1.y, 2);
}

TEST(Pict, MetafileDeviceSizeFollowsItsMappingMode) {
    struct Case {
        int32_t mm, ext;
        int32_t expected;
    };
    const Case cases[] = {{MM_LOMETRIC, 254, 96},   {MM_HIMETRIC, 2540, 96}, {MM_LOENGLISH, 100, 96},
                          {MM_HIENGLISH, 1000, 96}, {MM_TWIPS, 1440, 96},    {MM_TWIPS, -1440, 96},
                          {MM_ISOTROPIC, 700, 700}, {MM_TEXT, 33, 33}};
    for (const Case& c : cases) {
        ZcPictWMF p;
        METAFILEPICT mp{c.mm, c.ext, c.ext, 0};
        ASSERT_EQ(p.SetFromPict(&mp), ZC_OK);
        EXPECT_EQ(p.GetDeviceSize({96, 96}).x, c.expected) << c.mm;
    }
}

// 2 x 2 quadrants: red, blue over black, white.
ZcPictBMP* Quadrants() {
    return new ZcPictBMP(DibBlock(2, 2, {0xFF0000, 0x0000FF, 0x000000, 0xFFFFFF}));
}

TEST(Pict, BitmapDrawsUnderEveryMode) {
    ZcPictBMP* p = Quadrants();
    // Stretched into (2, 1)-(5, 4): 4 x 4 pixels.
    EXPECT_EQ(DrawGrid(*p, 8, 6, ZcPlaceStretch, {{2, 1}, {5, 4}}),
              "........\n..rrbb..\n..rrbb..\n..##....\n..##....\n........\n");
    // Natural size whatever the resolution.
    EXPECT_EQ(DrawGrid(*p, 6, 4, ZcPlaceNatural, {{0, 0}, {5, 3}}, {300, 300}),
              ".rb...\n.#....\n......\n......\n");
    // Tiles: one pixel size at 96 dpi, three at 300 dpi; none starts on the last column or row, the
    // last one is clipped to the target.
    EXPECT_EQ(DrawGrid(*p, 6, 3, ZcPlaceTile, {{0, 0}, {4, 1}}), "rbrb..\n#.#...\n......\n");
    EXPECT_EQ(DrawGrid(*p, 8, 7, ZcPlaceTile, {{0, 0}, {7, 5}}, {300, 300}),
              "rrrbbbrr\nrrrbbbrr\nrrrbbbrr\n###...##\n###...##\n###...##\n........\n");
    // Copies along x at full height, and stacked up from the bottom at full width: each copy is one
    // pixel larger than the step (its second corner inclusive), so later copies cover earlier ones.
    EXPECT_EQ(DrawGrid(*p, 6, 3, ZcPlaceAcross, {{0, 0}, {3, 1}}), "rrrb..\n###...\n......\n");
    EXPECT_EQ(DrawGrid(*p, 3, 5, ZcPlaceStacked, {{0, 0}, {1, 3}}), "rb.\n#..\n#..\n#..\n...\n");
    p->Release();
}

TEST(Pict, DegenerateCopiesDrawNothingAndEnd) {
    ZcPictBMP* p = Quadrants();
    const std::string blank = "....\n....\n";
    // A target of zero height gives copies of zero width; a resolution far below 50 dpi zero tiles.
    EXPECT_EQ(DrawGrid(*p, 4, 2, ZcPlaceAcross, {{0, 0}, {3, 0}}), blank);
    EXPECT_EQ(DrawGrid(*p, 4, 2, ZcPlaceStacked, {{0, 0}, {0, 1}}), blank);
    EXPECT_EQ(DrawGrid(*p, 4, 2, ZcPlaceTile, {{0, 0}, {3, 1}}, {-100, -100}), blank);
    p->Release();
    ZcPictBMP empty;
    for (int mode = 0; mode <= 6; ++mode) EXPECT_EQ(DrawGrid(empty, 4, 2, mode, {{0, 0}, {3, 1}}), blank);
    ZcPictWMF none;
    for (int mode = 0; mode <= 6; ++mode) EXPECT_EQ(DrawGrid(none, 4, 2, mode, {{0, 0}, {3, 1}}), blank);
}

const char* const kFixtureGrid = "rgb.#\n#.bgr\n..##r\n";

TEST(Pict, BitmapFilesLoadAndDraw) {
    struct Case {
        const char* file;
        int32_t w, h;
        const char* grid;
    };
    const Case cases[] = {
        {"rgb24.bmp", 5, 3, kFixtureGrid},
        {"indexed8.bmp", 5, 3, kFixtureGrid},
        {"mono1.bmp", 9, 3, "#.#.#.#.#\n...###...\n####.....\n"},
        {"gap24.bmp", 5, 3, kFixtureGrid},  // bits after a gap: moved up on reading
        {"im_rgb24.bmp", 5, 3, kFixtureGrid},
        {"im_palette4.bmp", 5, 3, kFixtureGrid},
        {"im_rle8.bmp", 5, 3, kFixtureGrid},
        {"im_argb32.bmp", 5, 3, kFixtureGrid},  // 124-byte header, alpha mask
        {"im_palette_v5.bmp", 5, 3, kFixtureGrid},
        {"im_core24.bmp", 5, 3, kFixtureGrid},  // 12-byte header
        {"im_mono1.bmp", 9, 3, "#.#.#.#.#\n...###...\n####.....\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ZcPictBMP p;
        ASSERT_EQ(p.ImportFile(Fixture(c.file).c_str()), ZC_OK);
        EXPECT_EQ(p.GetSize().x, c.w);
        EXPECT_EQ(p.GetSize().y, c.h);
        // The colour masks of a fields form follow the 40-byte header.
        const uint32_t masks = p.InfoHeader().biCompression == BI_BITFIELDS ? 12 : 0;
        EXPECT_EQ(uint32_t{p.FileHeader().bfOffBits}, 54 + masks + 4 * ZcDibColorCount(p.InfoHeader()));
        EXPECT_EQ(DrawGrid(p, c.w, c.h, ZcPlaceStretch, {{0, 0}, {c.w - 1, c.h - 1}}), c.grid);
    }
}

TEST(Pict, BitmapFormatFaultsLeaveAnEmptyPicture) {
    struct Case {
        const char* file;
        int32_t status;
    };
    const Case cases[] = {{"not_bm.bmp", ZC_E_UNKNOWNCLASS},    {"long_header.bmp", ZC_E_UNKNOWNCLASS},
                          {"short.bmp", ZC_E_UNKNOWNCLASS},     {"oversized.bmp", ZC_E_UNKNOWNCLASS},
                          {"placeable.wmf", ZC_E_UNKNOWNCLASS}, {"missing.bmp", ZC_E_CANNOTOPEN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ZcPictBMP p;
        ASSERT_EQ(p.ImportFile(Fixture("rgb24.bmp").c_str()), ZC_OK);
        EXPECT_EQ(p.ImportFile(Fixture(c.file).c_str()), c.status);
        EXPECT_EQ(p.GetData(), nullptr);
        EXPECT_EQ(p.GetSize().x, 0);
        EXPECT_EQ(p.ExportFile(TempPath("empty.bmp").c_str(), 0, 0), ZC_E_NOMEMORY);
    }
}

// A header form other programs write, for a 2 x 2 picture: red, blue over black, white.
struct HeaderForm {
    const char* what;
    uint32_t header;  // 12: the core header
    uint16_t bits;
    uint32_t compression;
    bool top_down = false;
    uint32_t colors = 0;    // table entries written (indexed forms)
    uint32_t trailing = 0;  // bytes after the bits (a colour profile)
    uint32_t red_mask = 0, blue_mask = 0;
};

void Put(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

// The DIB of the form (no file header); `bits_at` receives where its bits start.
std::vector<uint8_t> FormDib(const HeaderForm& f, std::size_t& bits_at) {
    const uint32_t rgb[4] = {0xFF0000, 0x0000FF, 0x000000, 0xFFFFFF};  // top row first
    const bool fields = f.compression == BI_BITFIELDS;
    const uint32_t masks[3] = {f.red_mask, !fields ? 0u : f.bits == 16 ? 0x07E0u : 0xFF00u, f.blue_mask};
    std::vector<uint8_t> d;
    Put(d, f.header, 4);
    if (f.header == 12) {
        Put(d, 2, 2), Put(d, 2, 2), Put(d, 1, 2), Put(d, f.bits, 2);
    } else {
        Put(d, 2, 4), Put(d, f.top_down ? uint32_t(-2) : 2u, 4), Put(d, 1, 2), Put(d, f.bits, 2);
        Put(d, f.compression, 4), Put(d, 0, 4), Put(d, 2835, 4), Put(d, 2835, 4), Put(d, f.colors, 4),
            Put(d, 0, 4);
        if (fields || f.header > 40)
            for (uint32_t m : masks) Put(d, m, 4);
        d.resize(std::max<std::size_t>(d.size(), f.header), 0);
    }
    for (uint32_t i = 0; i < f.colors; ++i) Put(d, rgb[i], f.header == 12 ? 3 : 4);
    bits_at = d.size();
    const std::size_t stride = (f.bits * 2 + 31) / 32 * 4;
    for (int row = 0; row < 2; ++row) {
        const int y = f.top_down ? row : 1 - row;
        const std::size_t start = d.size();
        for (int x = 0; x < 2; ++x) {
            const uint32_t c = rgb[2 * y + x];
            const uint32_t r = c >> 16, g = c >> 8 & 0xFF, b = c & 0xFF;
            if (f.bits == 8) Put(d, uint32_t(2 * y + x), 1);
            if (f.bits == 24) Put(d, b | g << 8 | r << 16, 3);
            if (f.bits == 16) Put(d, (r >> 3) << 11 | (g >> 2) << 5 | b >> 3, 2);
            if (f.bits == 32) {
                uint32_t v = 0;
                for (int k = 0; k < 3; ++k) {
                    const uint32_t m = masks[k], level = k == 0 ? r : k == 1 ? g : b;
                    if (m) v |= (level << __builtin_ctz(m)) & m;
                }
                Put(d, v, 4);
            }
        }
        d.resize(start + stride, 0);
    }
    d.resize(d.size() + f.trailing, 0x77);
    return d;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<uint8_t> FormFile(const HeaderForm& f) {
    std::size_t bits_at = 0;
    const auto dib = FormDib(f, bits_at);
    std::vector<uint8_t> file = {'B', 'M'};
    Put(file, 14 + dib.size(), 4), Put(file, 0, 4), Put(file, 14 + bits_at, 4);
    file.insert(file.end(), dib.begin(), dib.end());
    return file;
}

// The form through each road: a file imported, and the DIB pasted in a block.
int32_t ImportForm(const HeaderForm& f, ZcPictBMP& pict) {
    const std::string path = TempPath("form.bmp");
    WriteFile(path, FormFile(f));
    const int32_t status = pict.ImportFile(path.c_str());
    std::remove(path.c_str());
    return status;
}

int32_t PasteForm(const HeaderForm& f, ZcPictBMP& pict) {
    std::size_t bits_at = 0;
    const auto dib = FormDib(f, bits_at);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, dib.size());
    std::memcpy(GlobalLock(block), dib.data(), dib.size());
    GlobalUnlock(block);
    const int32_t status = pict.SetFromGlobal(block);
    GlobalFree(block);
    return status;
}

// Files and pasted blocks of every header form the decoder reads become the same picture, kept (and so
// stored) with the 40-byte header.
TEST(Pict, BitmapHeaderFormsOfOtherProgramsLoad) {
    const HeaderForm forms[] = {
        {"core, 24 bits", 12, 24, BI_RGB},
        {"core, 8 bits, table cut at the bits", 12, 8, BI_RGB, false, 4},
        {"52 bytes, 5-6-5 fields", 52, 16, BI_BITFIELDS, false, 0, 0, 0xF800, 0x001F},
        {"56 bytes, 32-bit fields in another order", 56, 32, BI_BITFIELDS, false, 0, 0, 0xFF, 0xFF0000},
        {"108 bytes, 24 bits", 108, 24, BI_RGB},
        {"124 bytes, 8 bits, a profile after the bits", 124, 8, BI_RGB, false, 4, 64},
        {"124 bytes, top-down 32-bit fields", 124, 32, BI_BITFIELDS, true, 0, 0, 0xFF0000, 0xFF},
        {"40 bytes, 32-bit fields", 40, 32, BI_BITFIELDS, false, 0, 0, 0xFF000000, 0xFF0000},
    };
    for (const HeaderForm& f : forms) {
        SCOPED_TRACE(f.what);
        ZcPictBMP file;
        ASSERT_EQ(ImportForm(f, file), ZC_OK);
        EXPECT_EQ(uint32_t{file.InfoHeader().biSize}, 40u);
        EXPECT_EQ(file.GetSize().y, 2);
        EXPECT_EQ(DrawGrid(file, 2, 2, ZcPlaceStretch, {{0, 0}, {1, 1}}), "rb\n#.\n");
        // The clipboard's road: the same DIB in a block (a core table is whole there: nothing says where
        // the bits start).
        if (f.header == 12 && f.colors) continue;
        ZcPictBMP pasted;
        EXPECT_EQ(PasteForm(f, pasted), ZC_OK);
        EXPECT_EQ(DibBytes(pasted), DibBytes(file));
        // Stored and read back as the 40-byte form.
        int32_t status = -1;
        const auto stored = zc::testing::Save(&pasted, &status);
        ASSERT_EQ(status, ZC_OK);
        ZcObject* back = zc::testing::Load(stored, &ZcPict::ClassInfo, &status);
        ASSERT_EQ(status, ZC_OK);
        EXPECT_EQ(DibBytes(*static_cast<ZcPictBMP*>(back)), DibBytes(file));
        back->Release();
    }
    // Header sizes the decoder does not read, and colour masks that share bits, are refused both ways.
    const HeaderForm refused[] = {
        {"64 bytes", 64, 24, BI_RGB},
        {"108 bytes, masks sharing bits", 108, 32, BI_BITFIELDS, false, 0, 0, 0xFFFF00, 0xFF},
        {"124 bytes, masks with a gap", 124, 32, BI_BITFIELDS, false, 0, 0, 0xFF0F0000, 0xFF},
    };
    for (const HeaderForm& f : refused) {
        SCOPED_TRACE(f.what);
        ZcPictBMP file, pasted;
        EXPECT_EQ(ImportForm(f, file), ZC_E_UNKNOWNCLASS);
        EXPECT_EQ(PasteForm(f, pasted), ZC_E_UNKNOWNCLASS);
        EXPECT_EQ(pasted.GetData(), nullptr);
    }
}

TEST(Pict, BitmapFilesRoundTripAndKeepBytesPastTheirSize) {
    for (const char* name : {"rgb24.bmp", "indexed8.bmp", "mono1.bmp"}) {
        SCOPED_TRACE(name);
        ZcPictBMP p;
        ASSERT_EQ(p.ImportFile(Fixture(name).c_str()), ZC_OK);
        const std::string out = TempPath("copy.bmp");
        ASSERT_EQ(p.ExportFile(out.c_str(), 0, 0), ZC_OK);
        EXPECT_EQ(FileBytes(out), FileBytes(Fixture(name)));
        std::remove(out.c_str());
    }
    // A file longer than its own size field is read with the file's length.
    auto bytes = FileBytes(Fixture("rgb24.bmp"));
    bytes.insert(bytes.end(), 10, 0x5A);
    const std::string longer = TempPath("longer.bmp");
    std::ofstream(longer, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    ZcPictBMP p;
    ASSERT_EQ(p.ImportFile(longer.c_str()), ZC_OK);
    EXPECT_EQ(GlobalSize(p.GetData()), bytes.size() - 14);
    EXPECT_EQ(uint32_t{p.FileHeader().bfSize}, bytes.size());
    std::remove(longer.c_str());
}

TEST(Pict, BitmapStoredFormIsTheFileBytes) {
    ZcPictBMP p;
    ASSERT_EQ(p.ImportFile(Fixture("indexed8.bmp").c_str()), ZC_OK);
    int32_t status = -1;
    const auto stored = zc::testing::Save(&p, &status);
    ASSERT_EQ(status, ZC_OK);
    const auto file = FileBytes(Fixture("indexed8.bmp"));
    EXPECT_NE(std::search(stored.begin(), stored.end(), file.begin(), file.end()), stored.end());
    ZcObject* back = zc::testing::Load(stored, &ZcPict::ClassInfo, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetClass(), &ZcPictBMP::ClassInfo);
    EXPECT_EQ(DibBytes(*static_cast<ZcPictBMP*>(back)), DibBytes(p));
    EXPECT_EQ(back->IsEqual(&p), 1);
    ZcObject* clone = back->Clone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(DibBytes(*static_cast<ZcPictBMP*>(clone)), DibBytes(p));
    clone->Release();
    back->Release();
    // An empty picture cannot be stored; a stored DIB cut short is not read.
    ZcPictBMP empty;
    zc::testing::Save(&empty, &status);
    EXPECT_EQ(status, ZC_E_NOMEMORY);
    auto cut = stored;
    cut.resize(cut.size() - 20);
    ZcObject* none = zc::testing::Load(cut, &ZcPict::ClassInfo, &status);
    EXPECT_NE(status, ZC_OK);
    if (none) none->Release();
}

TEST(Pict, MetafileFilesReadTheirFrames) {
    ZcPictWMF p;
    ASSERT_EQ(p.ImportFile(Fixture("placeable.wmf").c_str()), ZC_OK);
    EXPECT_NE(p.HeaderFlag(), 0);
    EXPECT_EQ(p.Pict().mm, MM_ISOTROPIC);
    EXPECT_EQ(p.GetSize().x, 200);  // left -100, right 100
    EXPECT_EQ(p.GetSize().y, 100);
    EXPECT_NE(p.Pict().hMF, 0u);
    // The red square fills the left half (less the right column a null pen leaves out), the blue
    // triangle stands in the right.
    const std::string drawn = DrawGrid(p, 10, 5, ZcPlaceStretch, {{0, 0}, {9, 4}});
    EXPECT_EQ(drawn.substr(0, 5), "rrrr.");
    EXPECT_NE(drawn.find('b'), std::string::npos);

    ZcPictWMF bare;
    ASSERT_EQ(bare.ImportFile(Fixture("nokey.wmf").c_str()), ZC_OK);
    EXPECT_EQ(bare.HeaderFlag(), 0);
    EXPECT_EQ(bare.Pict().mm, MM_ANISOTROPIC);
    EXPECT_EQ(bare.GetSize().x, 1);
    EXPECT_EQ(bare.GetSize().y, 1);
    // Without a frame it is stretched under every mode: its own window records set the window.
    for (int mode = 0; mode <= 6; ++mode)
        EXPECT_EQ(DrawGrid(bare, 10, 5, mode, {{0, 0}, {9, 4}}), drawn) << mode;
    // A header counting 4000 words more than the file holds is read with what the file holds.
    ZcPictWMF counted_long;
    ASSERT_EQ(counted_long.ImportFile(Fixture("truncated.wmf").c_str()), ZC_OK);
    EXPECT_EQ(DrawGrid(counted_long, 10, 5, ZcPlaceStretch, {{0, 0}, {9, 4}}), drawn);

    struct Case {
        const char* file;
        int32_t status;
    };
    const Case faults[] = {{"version200.wmf", ZC_E_UNKNOWNCLASS},
                           {"rgb24.bmp", ZC_E_UNKNOWNCLASS},
                           {"short.bmp", ZC_E_UNKNOWNCLASS},
                           {"missing.wmf", ZC_E_CANNOTOPEN}};
    for (const Case& c : faults) {
        SCOPED_TRACE(c.file);
        ZcPictWMF q;
        ASSERT_EQ(q.ImportFile(Fixture("placeable.wmf").c_str()), ZC_OK);
        EXPECT_EQ(q.ImportFile(Fixture(c.file).c_str()), c.status);
        EXPECT_EQ(q.Pict().hMF, 0u);
        EXPECT_EQ(q.HeaderFlag(), 0);
        EXPECT_EQ(q.ExportFile(TempPath("none.wmf").c_str(), 0, 0), ZC_E_NOMEMORY);
    }
}

// A ".wmf" file of the records: a placeable header with the frame (left, top, right, bottom), then the
// metafile, whose size word counts `extra` words more than it holds.
std::vector<uint8_t> WmfFile(const std::vector<int16_t>& frame, std::vector<uint16_t> records,
                             uint32_t extra) {
    std::vector<uint8_t> out;
    Put(out, ZcPlaceableKey, 4), Put(out, 0, 2);
    for (int16_t v : frame) Put(out, uint16_t(v), 2);
    Put(out, 1440, 2), Put(out, 0, 4);
    uint16_t sum = 0;
    for (std::size_t i = 0; i < out.size(); i += 2) sum ^= uint16_t(out[i] | out[i + 1] << 8);
    Put(out, sum, 2);
    records.insert(records.end(), {3, 0, 0});
    const uint32_t words = 9 + uint32_t(records.size());
    for (uint32_t w : {1u, 9u, 0x0300u}) Put(out, w, 2);
    Put(out, words + extra, 4), Put(out, 1, 2), Put(out, 7, 4), Put(out, 0, 2);
    for (uint16_t w : records) Put(out, w, 2);
    return out;
}

// A red 20 x 10 box in a window of that size.
const std::vector<uint16_t> kRedBox = {5, 0, 0x020C, 10, 20,             // SetWindowExt
                                       7, 0, 0x02FC, 0,  0x00FF, 0, 0,   // CreateBrushIndirect: red
                                       4, 0, 0x012D, 0,                  // SelectObject
                                       7, 0, 0x041B, 10, 20,     0, 0};  // Rectangle
const char* const kRedBoxGrid = "########\n#rrrrrr#\n#rrrrrr#\n########\n";

TEST(Pict, MetafileFilesOfOtherWritersLoad) {
    struct Case {
        const char* what;
        std::vector<int16_t> frame;
        uint32_t extra;
        int32_t w, h;
    };
    const Case cases[] = {
        {"size word counting the placeable header", {0, 0, 40, 20}, 11, 40, 20},
        {"size word far beyond the file", {0, 0, 40, 20}, 4000, 40, 20},
        {"empty frame: the window's extent", {5, 5, 5, 5}, 0, 20, 10},
        {"flat frame: the window's extent", {0, 3, 40, 3}, 0, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = TempPath("other.wmf");
        WriteFile(path, WmfFile(c.frame, kRedBox, c.extra));
        ZcPictWMF p;
        ASSERT_EQ(p.ImportFile(path.c_str()), ZC_OK);
        std::remove(path.c_str());
        EXPECT_EQ(p.GetSize().x, c.w);
        EXPECT_EQ(p.GetSize().y, c.h);
        EXPECT_EQ(DrawGrid(p, 8, 4, ZcPlaceStretch, {{0, 0}, {7, 3}}), kRedBoxGrid);
        // Stored and read back: the bits' own size word now counts what they hold.
        int32_t status = -1;
        const auto stored = zc::testing::Save(&p, &status);
        ASSERT_EQ(status, ZC_OK);
        ZcObject* back = zc::testing::Load(stored, &ZcPict::ClassInfo, &status);
        ASSERT_EQ(status, ZC_OK);
        EXPECT_EQ(static_cast<ZcPict*>(back)->GetSize().x, c.w);
        back->Release();
    }
}

// A metafile whose playback stops at a damaged record keeps what played and answers the failure, through
// the picture and through the picture services.
TEST(Pict, MetafileDamagedRecordIsAnsweredAfterWhatPlayed) {
    auto records = kRedBox;
    records.insert(records.end(), {6, 0, 0x0324, 500, 1, 2});  // a polygon counting more than it holds
    const std::string path = TempPath("damaged.wmf");
    WriteFile(path, WmfFile({0, 0, 40, 20}, records, 0));
    ZcPictWMF p;
    ASSERT_EQ(p.ImportFile(path.c_str()), ZC_OK);
    std::remove(path.c_str());
    for (int mode : {ZcPlaceStretch, ZcPlaceAcross}) {
        SCOPED_TRACE(mode);
        TestCanvas c(8, 4);
        EXPECT_EQ(p.Draw(c.dc(), {96, 96}, mode, {{0, 0}, {7, 3}}), ZC_E_UNKNOWNCLASS);
        EXPECT_NE(c.Grid().find('r'), std::string::npos);
    }
    TestCanvas c(8, 4);
    EXPECT_EQ(ZcDrawPicture(c.dc(), {96, 96}, &p, ZcPlaceFit, {{0, 0}, {7, 3}}), ZC_E_UNKNOWNCLASS);
    EXPECT_EQ(c.Grid(), kRedBoxGrid);
}

TEST(Pict, MetafileWritesWithAndWithoutItsHeader) {
    ZcPictWMF p;
    ASSERT_EQ(p.ImportFile(Fixture("placeable.wmf").c_str()), ZC_OK);
    const std::string out = TempPath("out.wmf");
    ASSERT_EQ(p.ExportFile(out.c_str(), 4, 0), ZC_OK);
    EXPECT_EQ(FileBytes(out), FileBytes(Fixture("placeable.wmf")));
    ASSERT_EQ(p.ExportFile(out.c_str(), 4, 1), ZC_OK);
    EXPECT_EQ(FileBytes(out), FileBytes(Fixture("nokey.wmf")));
    EXPECT_NE(p.HeaderFlag(), 0);
    std::remove(out.c_str());
}

TEST(Pict, MetafileStoredFormRoundTrips) {
    for (const char* name : {"placeable.wmf", "nokey.wmf"}) {
        SCOPED_TRACE(name);
        ZcPictWMF p;
        ASSERT_EQ(p.ImportFile(Fixture(name).c_str()), ZC_OK);
        int32_t status = -1;
        const auto stored = zc::testing::Save(&p, &status);
        ASSERT_EQ(status, ZC_OK);
        ZcObject* back = zc::testing::Load(stored, &ZcPict::ClassInfo, &status);
        ASSERT_EQ(status, ZC_OK);
        auto* q = static_cast<ZcPictWMF*>(back);
        EXPECT_EQ(q->Pict().mm, p.Pict().mm);
        EXPECT_EQ(q->Pict().xExt, p.Pict().xExt);
        EXPECT_EQ(q->Pict().yExt, p.Pict().yExt);
        EXPECT_EQ(q->HeaderFlag() != 0, p.HeaderFlag() != 0);
        EXPECT_EQ(
            std::memcmp(q->PlaceableHeader(), p.PlaceableHeader(), p.HeaderFlag() ? ZcPlaceableSize : 0), 0);
        HGLOBAL a = nullptr, b = nullptr;
        ASSERT_EQ(p.GetBits(a), ZC_OK);
        ASSERT_EQ(q->GetBits(b), ZC_OK);
        ASSERT_EQ(GlobalSize(a), GlobalSize(b));
        EXPECT_EQ(std::memcmp(GlobalLock(a), GlobalLock(b), GlobalSize(a)), 0);
        GlobalUnlock(a), GlobalUnlock(b), GlobalFree(a), GlobalFree(b);
        back->Release();
        if (p.HeaderFlag()) {
            // The header flag set but the key missing: not this format.
            auto bad = stored;
            const uint8_t key[4] = {0xD7, 0xCD, 0xC6, 0x9A};
            auto at = std::search(bad.begin(), bad.end(), key, key + 4);
            ASSERT_NE(at, bad.end());
            *at = 0;
            ZcObject* none = zc::testing::Load(bad, &ZcPict::ClassInfo, &status);
            EXPECT_EQ(status, ZC_E_UNKNOWNCLASS);
            if (none) none->Release();
        }
    }
    ZcPictWMF empty;
    int32_t status = -1;
    zc::testing::Save(&empty, &status);
    EXPECT_EQ(status, ZC_E_NOMEMORY);
}

// The stored bytes a host function hands out; a read past their end answers non-zero.
std::vector<uint8_t>& HostBytes() {
    static std::vector<uint8_t> bytes;
    return bytes;
}
size_t& HostAt() {
    static size_t at = 0;
    return at;
}
int32_t ReadFromHost(uint32_t, void* buffer, uint32_t count) {
    if (count > HostBytes().size() - HostAt()) return 1;
    std::memcpy(buffer, HostBytes().data() + HostAt(), count);
    HostAt() += count;
    return 0;
}

// A picture read back through a host function, which cannot say how many bytes are left.
ZcObject* LoadThroughHost(const std::vector<uint8_t>& bytes, int32_t* status) {
    HostBytes() = bytes;
    HostAt() = 0;
    ZcCallbackStream in(&ReadFromHost, 0);
    ZcDataArchive data(&in);
    ZcArchive ar(&data, false);
    ZcObject* obj = ar.ReadRoot(nullptr, &ZcPict::ClassInfo);
    *status = ar.GetResult();
    return obj;
}

// Replaces the first 4-byte little-endian `from` in bytes by `to`.
void ReplaceWord(std::vector<uint8_t>& bytes, uint32_t from, uint32_t to) {
    uint8_t f[4], t[4];
    std::memcpy(f, &from, 4);
    std::memcpy(t, &to, 4);
    auto at = std::search(bytes.begin(), bytes.end(), f, f + 4);
    ASSERT_NE(at, bytes.end());
    std::copy(t, t + 4, at);
}

TEST(Pict, HostStreamsAllocateOnlyWhatArrives) {
    // A bitmap bigger than the first room read back whole; then both kinds with a stored byte count far
    // beyond the data: the read fails without a block anywhere near that count.
    std::vector<uint32_t> px(300 * 200);
    for (size_t i = 0; i < px.size(); ++i) px[i] = uint32_t(i * 2654435761u) & 0xFFFFFF;
    ZcPictBMP bitmap(DibBlock(300, 200, px));
    int32_t status = -1;
    auto stored = zc::testing::Save(&bitmap, &status);
    ASSERT_EQ(status, ZC_OK);
    ZcObject* back = LoadThroughHost(stored, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(DibBytes(*static_cast<ZcPictBMP*>(back)), DibBytes(bitmap));
    back->Release();
    ReplaceWord(stored, uint32_t(DibBytes(bitmap).size() + 14), 0x0FFFFFF0);

    ZcPictWMF metafile;
    ASSERT_EQ(metafile.ImportFile(Fixture("placeable.wmf").c_str()), ZC_OK);
    HGLOBAL bits = nullptr;
    ASSERT_EQ(metafile.GetBits(bits), ZC_OK);
    const uint32_t count = uint32_t(GlobalSize(bits));
    GlobalFree(bits);
    auto storedWmf = zc::testing::Save(&metafile, &status);
    ASSERT_EQ(status, ZC_OK);
    ReplaceWord(storedWmf, count, 0x7FFFFFF0);

    for (const auto* bytes : {&stored, &storedWmf}) {
        pl::testing::TakeLargestGlobalBlock();
        ZcObject* none = LoadThroughHost(*bytes, &status);
        EXPECT_EQ(status, ZC_E_HOSTIO);
        EXPECT_LT(pl::testing::TakeLargestGlobalBlock(), 4u << 20);
        if (none) none->Release();
    }
}

TEST(Pict, PlaceableHeaderMadeHere) {
    HDC mdc = CreateMetaFileA(nullptr);
    Rectangle(mdc, 0, 0, 10, 10);
    ZcPictWMF p(CloseMetaFile(mdc), ZcRect{{-100, 5}, {100, 55}});
    EXPECT_EQ(p.HeaderFlag(), -1);
    EXPECT_EQ(p.Pict().mm, MM_ISOTROPIC);
    EXPECT_EQ(p.Pict().xExt, 200);
    EXPECT_EQ(p.Pict().yExt, 50);
    const uint8_t* h = p.PlaceableHeader();
    const uint8_t expected[20] = {0xD7, 0xCD, 0xC6, 0x9A, 0,    0, 0x9C, 0xFF, 5, 0,
                                  100,  0,    55,   0,    0xE8, 3, 0,    0,    0, 0};
    EXPECT_EQ(std::memcmp(h, expected, 20), 0);
    uint16_t sum = 0;
    for (int i = 0; i < 10; ++i) sum ^= uint16_t(h[2 * i] | h[2 * i + 1] << 8);
    EXPECT_EQ(h[20] | h[21] << 8, sum);
    ZcPictWMF copy;
    ASSERT_EQ(copy.CopyFrom(p), ZC_OK);
    EXPECT_NE(copy.Pict().hMF, p.Pict().hMF);
    EXPECT_EQ(std::memcmp(copy.PlaceableHeader(), h, ZcPlaceableSize), 0);
    EXPECT_EQ(copy.IsEqual(&p), 1);
    ZcPictBMP* other = Quadrants();
    EXPECT_EQ(copy.IsEqual(other), 0);
    other->Release();
}

}  // namespace
