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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ZcPictBMP p;
        ASSERT_EQ(p.ImportFile(Fixture(c.file).c_str()), ZC_OK);
        EXPECT_EQ(p.GetSize().x, c.w);
        EXPECT_EQ(p.GetSize().y, c.h);
        EXPECT_EQ(uint32_t{p.FileHeader().bfOffBits}, 54 + 4 * ZcDibColorCount(p.InfoHeader()));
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

    struct Case {
        const char* file;
        int32_t status;
    };
    const Case faults[] = {{"version200.wmf", ZC_E_UNKNOWNCLASS},
                           {"truncated.wmf", ZC_E_UNKNOWNCLASS},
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
