#include "zcwin/dib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/dib/dib_encode.h"
#include "platform/gdi/test_canvas.h"
#include "support/dib_layout.h"

namespace {

using pl::gdi::testing::TestCanvas;

// Four pure colours in 2 x 2 blocks: every bit count's standard table holds them exactly.
std::vector<uint32_t> Quadrants(int w, int h) {
    std::vector<uint32_t> px(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[std::size_t(y) * w + x] =
                (y < h / 2) ? (x < w / 2 ? 0xFF0000 : 0x0000FF) : (x < w / 2 ? 0x000000 : 0xFFFFFF);
    return px;
}

const BITMAPINFO* Info(const std::vector<uint8_t>& dib) {
    return reinterpret_cast<const BITMAPINFO*>(dib.data());
}
const uint8_t* Bits(const std::vector<uint8_t>& dib) {
    ZcDibLayout l;
    EXPECT_TRUE(ZcParseDib(dib.data(), dib.size(), true, l));
    return dib.data() + l.bits_offset;
}

// Turns a bottom-up packed DIB into the same image stored top-down.
std::vector<uint8_t> TopDown(std::vector<uint8_t> dib) {
    ZcDibLayout l;
    EXPECT_TRUE(ZcParseDib(dib.data(), dib.size(), true, l));
    std::vector<uint8_t> flipped(dib);
    for (int32_t y = 0; y < l.height; ++y)
        std::memcpy(&flipped[l.bits_offset + std::size_t(y) * l.stride],
                    &dib[l.bits_offset + std::size_t(l.height - 1 - y) * l.stride], l.stride);
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(flipped.data());
    h->biHeight = -h->biHeight;
    return flipped;
}

std::string Draw(const std::vector<uint8_t>& dib, int w, int h, int dw, int dh, int x = 0) {
    TestCanvas c(8, 8);
    EXPECT_EQ(StretchDIBits(c.dc(), x, 0, dw, dh, 0, 0, w, h, Bits(dib), Info(dib), DIB_RGB_COLORS, SRCCOPY),
              h);
    return c.Grid();
}

const char* const kQuadrants4 =
    "rrbb....\n"
    "rrbb....\n"
    "##......\n"
    "##......\n"
    "........\n........\n........\n........\n";

TEST(Dib, EveryBitCountBothRowOrdersDrawsTheSamePixels) {
    const auto px = Quadrants(4, 4);
    for (int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        const auto dib = pl::dib::PackDib(bits, 4, 4, px.data());
        // One bit has only black and white: red and blue fall to black.
        const std::string expected =
            bits == 1 ? "####....\n####....\n##......\n##......\n........\n........\n........\n........\n"
                      : kQuadrants4;
        EXPECT_EQ(Draw(dib, 4, 4, 4, 4), expected);
        EXPECT_EQ(Draw(TopDown(dib), 4, 4, 4, 4), expected);
    }
}

TEST(Dib, StretchesAndMirrors) {
    const auto px = Quadrants(2, 2);
    const auto dib = pl::dib::PackDib(24, 2, 2, px.data());
    EXPECT_EQ(Draw(dib, 2, 2, 4, 4), kQuadrants4);
    // A negative width mirrors: drawn leftward from x = 4.
    EXPECT_EQ(Draw(dib, 2, 2, -4, 4, 4),
              "bbrr....\nbbrr....\n..##....\n..##....\n........\n........\n........\n........\n");
}

// A 4 x h run-length DIB of the colours white, red, blue, white whose size field counts `counted` of
// the data bytes (the rest lies past its end).
std::vector<uint8_t> RunLengthDib(uint32_t compression, int32_t h, const std::vector<uint8_t>& data,
                                  std::size_t counted) {
    const uint32_t colors[4] = {0xFFFFFF, 0xFF0000, 0x0000FF, 0xFFFFFF};
    std::vector<uint8_t> dib(40 + 16 + data.size());
    const BITMAPINFOHEADER head{
        40, 4, h, 1, uint16_t(compression == BI_RLE8 ? 8 : 4), compression, uint32_t(counted), 0, 0, 4, 0};
    std::memcpy(dib.data(), &head, 40);
    std::memcpy(&dib[40], colors, sizeof colors);
    std::copy(data.begin(), data.end(), dib.begin() + 56);
    return dib;
}

std::string DrawRunLength(const std::vector<uint8_t>& dib, int32_t h) {
    TestCanvas canvas(4, h);
    EXPECT_EQ(
        StretchDIBits(canvas.dc(), 0, 0, 4, h, 0, 0, 4, h, Bits(dib), Info(dib), DIB_RGB_COLORS, SRCCOPY), h);
    return canvas.Grid();
}

// Run-length images: a run, an absolute run, end of line, a delta and end of bitmap.
TEST(Dib, RunLengthFormsExpand) {
    struct Case {
        uint32_t compression;
        uint16_t bits;
        std::vector<uint8_t> data;
    };
    const Case cases[] = {
        // Bottom row: 2 x red, then 2 absolute: blue, white. Then a delta of one row up, 1 px right: red.
        {BI_RLE8, 8, {2, 1, 0, 3, 2, 3, 1, 0, 0, 0, 0, 2, 1, 1, 1, 1, 0, 1}},
        {BI_RLE4, 4, {2, 0x11, 0, 3, 0x23, 0x10, 0, 0, 0, 2, 1, 1, 1, 0x11, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compression);
        // The fifth pixel of the bottom row is dropped; the delta skips the middle row, which stays index 0.
        EXPECT_EQ(DrawRunLength(RunLengthDib(c.compression, 3, c.data, c.data.size()), 3),
                  ".r..\n....\nrrb.\n");
    }
}

// The data's end, by the size field, cuts the last run short: the pixels it has are drawn, and bytes
// lying past the end (here a run of red) are never read as pixels or commands.
TEST(Dib, RunLengthRunsCutShortKeepWhatIsThere) {
    struct Case {
        const char* what;
        uint32_t compression;
        std::vector<uint8_t> data;
        std::size_t counted;
        const char* grid;
    };
    const Case cases[] = {
        {"absolute run of 4, 2 bytes there", BI_RLE8, {0, 4, 2, 1, 1, 1, 4, 1}, 4, "br..\n"},
        {"absolute run of 4, no byte there", BI_RLE8, {1, 2, 0, 4, 1, 1, 4, 1}, 4, "b...\n"},
        {"4-bit absolute run of 4, 1 byte there", BI_RLE4, {0, 4, 0x21, 0x11, 4, 0x11}, 3, "br..\n"},
        {"4-bit absolute run of 3, odd byte there", BI_RLE4, {0, 3, 0x12, 0x11, 4, 0x11}, 3, "rb..\n"},
        {"run without its value", BI_RLE8, {2, 2, 2, 4, 1}, 3, "bb..\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(DrawRunLength(RunLengthDib(c.compression, 1, c.data, c.counted), 1), c.grid);
    }
}

// Only the rows a stretch samples are expanded: a picture that declares 2309 x 24616 pixels in a few
// bytes draws its top and bottom rows as any other picture.
TEST(Dib, RunLengthRowsFarApartDraw) {
    // Red along the bottom row, deltas up to the top row, blue along it.
    std::vector<uint8_t> runs = {4, 1, 0, 0};
    for (int32_t left = 24615 - 1; left > 0; left -= 255)
        runs.insert(runs.end(), {0, 2, 0, uint8_t(std::min(left, 255))});
    runs.insert(runs.end(), {4, 2, 0, 1});
    auto dib = RunLengthDib(BI_RLE8, 1, runs, runs.size());
    auto* h = reinterpret_cast<BITMAPINFOHEADER*>(dib.data());
    h->biWidth = 2309, h->biHeight = 24616;
    ZcDibLayout l;
    ASSERT_TRUE(ZcParseDib(dib.data(), dib.size(), true, l));
    // Single source pixels, each stretched to one target pixel: (column, row from the bottom).
    const POINT sources[] = {{0, 24615}, {0, 0}, {0, 1}, {3, 24615}, {2, 0}, {4, 0}, {2308, 24615}};
    TestCanvas canvas(7, 1);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(StretchDIBits(canvas.dc(), i, 0, 1, 1, sources[i].x, sources[i].y, 1, 1, Bits(dib),
                                Info(dib), DIB_RGB_COLORS, SRCCOPY),
                  1);
    EXPECT_EQ(canvas.Grid(), "br.br..\n");
    // A block of the top two rows, every column of them.
    TestCanvas wide(8, 2);
    StretchDIBits(wide.dc(), 0, 0, 8, 2, 0, 24614, 8, 2, Bits(dib), Info(dib), DIB_RGB_COLORS, SRCCOPY);
    EXPECT_EQ(wide.Grid(), "bbbb....\n........\n");
}

std::vector<uint8_t> BitFieldsDib(uint32_t red, uint32_t green, uint32_t blue) {
    std::vector<uint8_t> dib(40 + 12 + 4);
    const BITMAPINFOHEADER h{40, 2, 1, 1, 16, BI_BITFIELDS, 4, 0, 0, 0, 0};
    std::memcpy(dib.data(), &h, 40);
    const uint32_t masks[3] = {red, green, blue};
    std::memcpy(&dib[40], masks, 12);
    const uint16_t px[2] = {0xF800, 0x07E0};
    std::memcpy(&dib[52], px, 4);
    return dib;
}

TEST(Dib, BitFieldsSixteenBitsDecode) {
    const auto dib = BitFieldsDib(0xF800, 0x07E0, 0x001F);  // 5-6-5
    TestCanvas canvas(2, 1);
    ASSERT_EQ(
        StretchDIBits(canvas.dc(), 0, 0, 2, 1, 0, 0, 2, 1, &dib[52], Info(dib), DIB_RGB_COLORS, SRCCOPY), 1);
    EXPECT_EQ(canvas.Grid(), "rg\n");
}

// Masks must be runs of bits that no two channels share; one channel may be empty.
TEST(Dib, BitFieldMasksMustBeSeparateRuns) {
    struct Case {
        uint32_t red, green, blue;
        bool valid;
    };
    const Case cases[] = {
        {0x7C00, 0x03E0, 0x001F, true},   {0xF800, 0x07E0, 0, true},
        {0xFFFF0000, 0xFF00, 0xFF, true}, {0xF800, 0x0FE0, 0x001F, false},  // red and green share bit 11
        {0xF800, 0x07E0, 0x07E0, false},                                    // green and blue the same
        {0xF000, 0x07E0, 0x001F, true},   {0xF100, 0x07E0, 0x001F, false},  // a gap in red
        {0x0000, 0x0000, 0x0005, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.red << " " << c.green << " " << c.blue);
        const auto dib = BitFieldsDib(c.red, c.green, c.blue);
        ZcDibLayout l;
        EXPECT_EQ(ZcParseDib(dib.data(), dib.size(), true, l), c.valid);
        TestCanvas canvas(2, 1);
        EXPECT_EQ(StretchDIBits(canvas.dc(), 0, 0, 2, 1, 0, 0, 2, 1, &dib[52], Info(dib), DIB_RGB_COLORS,
                                SRCCOPY) != 0,
                  c.valid);
    }
}

TEST(Dib, DamagedHeadersAreRefused) {
    const auto px = Quadrants(4, 4);
    const auto good = pl::dib::PackDib(8, 4, 4, px.data());
    struct Case {
        const char* what;
        void (*damage)(BITMAPINFOHEADER&);
    };
    const Case cases[] = {
        {"core header size", [](BITMAPINFOHEADER& h) { h.biSize = 12; }},
        {"two planes", [](BITMAPINFOHEADER& h) { h.biPlanes = 2; }},
        {"bit count 7", [](BITMAPINFOHEADER& h) { h.biBitCount = 7; }},
        {"zero width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }},
        {"negative width", [](BITMAPINFOHEADER& h) { h.biWidth = -4; }},
        {"zero height", [](BITMAPINFOHEADER& h) { h.biHeight = 0; }},
        {"huge side", [](BITMAPINFOHEADER& h) { h.biWidth = 40000; }},
        {"too many pixels", [](BITMAPINFOHEADER& h) { h.biWidth = 30000, h.biHeight = 30000; }},
        {"bits beyond data", [](BITMAPINFOHEADER& h) { h.biHeight = 5; }},
        {"table beyond 256", [](BITMAPINFOHEADER& h) { h.biClrUsed = 300; }},
        {"run length of 4 on 8 bits", [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE4; }},
        {"run length top-down", [](BITMAPINFOHEADER& h) { h.biCompression = BI_RLE8, h.biHeight = -4; }},
        {"bit fields on 8 bits", [](BITMAPINFOHEADER& h) { h.biCompression = BI_BITFIELDS; }},
        {"unknown compression", [](BITMAPINFOHEADER& h) { h.biCompression = 4; }},
    };
    ZcDibLayout l;
    ASSERT_TRUE(ZcParseDib(good.data(), good.size(), true, l));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto dib = good;
        c.damage(*reinterpret_cast<BITMAPINFOHEADER*>(dib.data()));
        EXPECT_FALSE(ZcParseDib(dib.data(), dib.size(), true, l));
    }
    EXPECT_FALSE(ZcParseDib(good.data(), 39, false, l));
    EXPECT_FALSE(ZcParseDib(good.data(), good.size() - 1, true, l));
}

TEST(Dib, GetDIBitsReadsABitmapBack) {
    TestCanvas canvas(5, 3);
    const auto px = Quadrants(4, 2);
    const auto dib = pl::dib::PackDib(24, 4, 2, px.data());
    StretchDIBits(canvas.dc(), 0, 0, 4, 2, 0, 0, 4, 2, Bits(dib), Info(dib), DIB_RGB_COLORS, SRCCOPY);
    HBITMAP bm = static_cast<HBITMAP>(GetCurrentObject(canvas.dc(), OBJ_BITMAP));
    for (int bits : {1, 4, 8, 24, 32}) {
        SCOPED_TRACE(bits);
        std::vector<uint8_t> out(40 + 4 * 256);
        auto* info = reinterpret_cast<BITMAPINFO*>(out.data());
        info->bmiHeader = BITMAPINFOHEADER{40, 5, 3, 1, uint16_t(bits), BI_RGB, 0, 0, 0, 0, 0};
        ASSERT_TRUE(GetDIBits(canvas.dc(), bm, 0, 3, nullptr, info, DIB_RGB_COLORS));
        EXPECT_EQ(info->bmiHeader.biSizeImage, ZcDibRowBytes(bits, 5) * 3);
        const std::size_t table = bits <= 8 ? 4u << bits : 0;
        out.resize(40 + table + info->bmiHeader.biSizeImage);
        info = reinterpret_cast<BITMAPINFO*>(out.data());
        ASSERT_EQ(GetDIBits(canvas.dc(), bm, 0, 3, out.data() + 40 + table, info, DIB_RGB_COLORS), 3);
        TestCanvas copy(5, 3);
        PatBlt(copy.dc(), 0, 0, 5, 3, BLACKNESS);
        StretchDIBits(copy.dc(), 0, 0, 5, 3, 0, 0, 5, 3, out.data() + 40 + table, info, DIB_RGB_COLORS,
                      SRCCOPY);
        EXPECT_EQ(copy.Grid(), bits == 1 ? "####.\n##...\n.....\n" : canvas.Grid());
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = 40;
    ASSERT_TRUE(GetDIBits(canvas.dc(), bm, 0, 3, nullptr, &info, DIB_RGB_COLORS));
    EXPECT_EQ(info.bmiHeader.biWidth, 5);
    EXPECT_EQ(info.bmiHeader.biBitCount, 32);
    EXPECT_EQ(GetDIBits(canvas.dc(), nullptr, 0, 3, nullptr, &info, DIB_RGB_COLORS), 0);
}

}  // namespace
