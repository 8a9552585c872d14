/*
 * Drives the drawing, picture, clipboard and print exports against real windows, DCs, files and
 * spooled pages. A test makes a chart with New, calls an export with its handle, and then looks at
 * pixels, handles or the chart's own state. The fixture counts live global memory and metafile
 * handles around each test, so a test must free what an export hands over. Checks that need an
 * outside program run only where that program is installed. Tests that change process-wide state,
 * such as the metafile resolution, the spool folder or the print script, put it back at their end.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "api/instances/chart_dll.h"
#include "api/instances/handle_table.h"
#include "api/instances/testing/memory_dc.h"
#include "framework/app/application_testhooks.h"
#include "graphics/drivers/gdi_resources.h"
#include "graphics/pictures/pict.h"
#include "graphics/pictures/picture_services.h"
#include "model/chart/chart.h"
#include "model/chart/testing/host_window.h"
#include "model/libraries/chart_ui_testhooks.h"
#include "model/parts/chart_item_selection.h"
#include "model/series/series.h"
#include "platform/gdi/gdi_testhooks.h"
#include "platform/testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zcchart.h"
#include "zcwin/dib.h"
#include "zcwin/metafile.h"

namespace {

// The backdrop colour that New gives its charts, and which the pixel tests look for where no bar
// covers it.
const ZcColor kGreen(0, 128, 0);

class PictureExports : public charttest::HostWindows {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }  // the process's cache, made once
    // Charts and clipboard contents left from before are cleared ahead of the counting, since
    // freeing them during the test would upset the comparison in TearDown.
    void SetUp() override {
        HostWindows::SetUp();
        ZcChHandleTable().RemoveAll();
        pl::testing::ResetClipboard();
        globals_ = pl::testing::LiveCount(pl::HandleKind::Global);
        metafiles_ = pl::testing::LiveCount(pl::HandleKind::Metafile);
    }
    // The charts and the clipboard may own handles themselves, so they are emptied before the
    // counts are compared. What then remains above the starting count was leaked by the test or by
    // the code under it.
    void TearDown() override {
        ZcChHandleTable().RemoveAll();
        pl::testing::ResetClipboard();
        EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Global), globals_);
        EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Metafile), metafiles_);
        HostWindows::TearDown();
    }
    ZcChHandle New(int width, int height) {
        ZcChHandle h = 0;
        // Kept in the fixture because some tests compare the chart with its window or expect the
        // window as a dialog's parent.
        host_ = MakeHost(width, height);
        EXPECT_EQ(ZcChNew(&h, host_), ZC_OK);
        // A filled backdrop, so that every picture shows the chart.
        ZcChart* chart = ChartOf(h);
        chart->Backdrop().Fill().SetStyle(ZcFillBrush);
        chart->Backdrop().Fill().Brush() = ZcBrush(kGreen);
        return h;
    }
    // A failed lookup is recorded but does not stop the test, and the result is then null.
    static ZcChart* ChartOf(ZcChHandle h) {
        ZcChart* chart = nullptr;
        EXPECT_EQ(ZcChLookupHandle(h, nullptr, &chart), ZC_OK);
        return chart;
    }
    static std::string Temp(const char* name) { return ::testing::TempDir() + name; }

    HWND host_ = nullptr;
    std::size_t globals_ = 0;
    std::size_t metafiles_ = 0;
};

TEST_F(PictureExports, DrawIntoAHostDcRestoresItsState) {
    const ZcChHandle h = New(200, 150);
    const RECT r{0, 0, 200, 150};
    // The mode is refused before the handle is looked up.
    EXPECT_EQ(ZcChDraw(0xDEAD, nullptr, 4, &r, 0, 0), ZC_E_RANGE);
    // The same stale handle with a valid mode gets as far as the lookup.
    EXPECT_EQ(ZcChDraw(0xDEAD, nullptr, 0, &r, 0, 0), ZC_E_NOCHART);

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 200, 150);
    HGDIOBJ old = SelectObject(dc, bitmap);
    // Starts black, so green at the end can come only from the chart.
    PatBlt(dc, 0, 0, 200, 150, BLACKNESS);
    // A mapping and a text colour that are not a DC's defaults: had the draw left its own MM_TEXT
    // or colour behind, the checks in the loop would see it.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetTextColor(dc, RGB(1, 2, 3));
    for (int32_t mode : {0, 1}) {
        EXPECT_EQ(ZcChDraw(h, dc, mode, &r, 0, 0), ZC_OK) << mode;
        EXPECT_EQ(GetMapMode(dc), MM_ANISOTROPIC) << mode;
        EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3)) << mode;
    }
    // GetPixel takes logical coordinates, so the mapping must be one unit to a pixel before the
    // position is read.
    SetMapMode(dc, MM_TEXT);
    // The chart's backdrop covered the black (the plot's bars fill the middle).
    EXPECT_EQ(GetPixel(dc, 2, 148), RGB(0, 128, 0));
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);

    // Into a metafile the mapping is the host's.
    HDC mdc = CreateMetaFileA(nullptr);
    EXPECT_EQ(ZcChDraw(h, mdc, 3, &r, 0, 0), ZC_OK);
    // CloseMetaFile ends the DC and gives a metafile handle, which must be deleted too or TearDown
    // counts it as leaked.
    DeleteMetaFile(CloseMetaFile(mdc));
}

TEST_F(PictureExports, DefaultBarChartDrawsItsBarsAndAxisLine) {
    const ZcChHandle h = New(640, 480);
    // One category, one series at the top of its scale: one tall bar in the middle of the plot.
    ASSERT_EQ(ZcChSetSize(h, 1, 1, 1, 1), ZC_OK);
    ASSERT_EQ(ZcChSetData(h, 1, 1, 100.0, 0), ZC_OK);
    const charttest::MemoryDc memory(640, 480);
    const HDC dc = memory.Get();
    const RECT r{0, 0, 640, 480};
    ASSERT_EQ(ZcChDraw(h, dc, 0, &r, 0, 0), ZC_OK);

    ZcColor first;
    // The bar is expected in the default colour of series 0, asked from the model rather than
    // written here as a number.
    ZcSeries::GetDefaultColor(0, first);
    const COLORREF bar = RGB(first.red, first.green, first.blue);
    // Three points in the middle column, x 320 of 640, at a quarter, half and three quarters of
    // the height.
    for (const POINT p : {POINT{320, 240}, POINT{320, 120}, POINT{320, 360}})
        EXPECT_EQ(GetPixel(dc, p.x, p.y), bar) << p.x << "," << p.y;
    // Below the bar's foot the category axis line crosses the column, in the axis pen's black.
    int32_t foot = 360;
    while (foot < 480 && GetPixel(dc, 320, foot) == bar) ++foot;
    // The walk down must end well above the bottom edge; otherwise the bar's foot was not found
    // and the search for the line means nothing.
    ASSERT_LT(foot, 470);
    bool line = false;
    // The line may fall a row to either side of the foot, so three rows are read at three columns,
    // and one black pixel among the nine is enough.
    for (int32_t y = foot - 1; y <= foot + 1; ++y)
        for (const int32_t x : {100, 320, 540}) line = line || GetPixel(dc, x, y) == RGB(0, 0, 0);
    EXPECT_TRUE(line) << "no axis line near row " << foot;
}

// Building a series' elements first gives it its automatic marker and forgets what its selections outlined.
TEST_F(PictureExports, LayoutAppliesAutomaticMarkersAndForgetsOutlines) {
    const ZcChHandle h = New(640, 480);
    ZcSeries* series = ChartOf(h)->GetSeries(2);
    ASSERT_NE(series, nullptr);
    series->autoMarker = -1;
    // Style 0 differs from the 3 expected later, so the automatic choice for the series at index 2
    // shows.
    series->marker.style = 0;
    ZcChartItemSelection* selection = series->GetSelection(0);
    ASSERT_NE(selection, nullptr);
    // The outline needs a point in it for its emptying to be visible.
    ASSERT_EQ(selection->outline.Append({1.0f, 1.0f}), ZC_OK);
    // Marks the layout as out of date, so that the call below has work to do.
    ChartOf(h)->layoutValid = 0;
    ASSERT_EQ(ZcChLayout(h), ZC_OK);
    EXPECT_EQ(series->marker.style, 3);
    EXPECT_FLOAT_EQ(series->marker.size, 240.0f);
    EXPECT_EQ(selection->outline.Count(), 0u);
}

TEST_F(PictureExports, MetafileAndBitmapGoToTheHost) {
    const ZcChHandle h = New(1000, 500);
    HMETAFILE metafile = nullptr;
    int32_t width = 0, height = 0;
    EXPECT_EQ(ZcChGetMetaFile(h, 0, &metafile, &width, &height), ZC_OK);
    // 1000 pixels at 96 to the inch are 1000 * 1440 / 96 = 15000 twips, and 500 are 7500.
    EXPECT_EQ(width, 15000);
    EXPECT_EQ(height, 7500);
    ASSERT_NE(metafile, nullptr);
    // With a null buffer the call returns the size it would need, so a result above 0 shows a
    // metafile with content.
    EXPECT_GT(GetMetaFileBitsEx(metafile, 0, nullptr), 0u);
    EXPECT_TRUE(DeleteMetaFile(metafile));
}

TEST_F(PictureExports, BitmapGoesToTheHost) {
    const ZcChHandle h = New(1000, 500);
    HGLOBAL dib = nullptr;
    EXPECT_EQ(ZcChGetBitmap(h, 0, &dib), ZC_OK);
    ASSERT_NE(dib, nullptr);
    // The memory starts with the bitmap's header, so size and depth can be read straight from the
    // locked block.
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(dib));
    EXPECT_EQ(header->biWidth, 1000);
    EXPECT_EQ(header->biHeight, 500);
    EXPECT_EQ(header->biBitCount, 24);
    GlobalUnlock(dib);
    // GlobalFree returns null on success. The handle belongs to the test by now, and TearDown
    // would count it if it stayed.
    EXPECT_EQ(GlobalFree(dib), nullptr);

    // A stale handle leaves the out words alone.
    HMETAFILE metafile = nullptr;
    // Sizes that no chart can have, so a write on the error path would show.
    int32_t width = -5, height = -5;
    EXPECT_EQ(ZcChGetMetaFile(0xDEAD, 0, &metafile, &width, &height), ZC_E_NOCHART);
    EXPECT_EQ(width, -5);
    EXPECT_EQ(ZcChGetBitmap(0xDEAD, 0, &dib), ZC_E_NOCHART);
}

TEST_F(PictureExports, PictureFilesAreReadByOtherPrograms) {
    const ZcChHandle h = New(240, 160);
    const std::string bmp = Temp("chart.bmp"), wmf = Temp("chart.wmf"), bare = Temp("bare.wmf");
    ASSERT_EQ(ZcChWritePictureToFile(h, bmp.c_str(), 1, 0), ZC_OK);
    ASSERT_EQ(ZcChWritePictureToFile(h, wmf.c_str(), 2, 0), ZC_OK);
    // Kind 4 is not 1 and is therefore written as a metafile; option 1 leaves out the placeable
    // header.
    ASSERT_EQ(ZcChWritePictureToFile(h, bare.c_str(), 4, 1), ZC_OK);
    EXPECT_EQ(ZcChWritePictureToFile(h, "/no/such/folder/x.bmp", 1, 0), ZC_E_CANNOTOPEN);

    // The placeable header, and without it (option 1) the metafile header first.
    auto firstWord = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        uint32_t word = 0;
        // Reads the first four bytes of the file in the machine's byte order; on a little-endian
        // machine that matches the order in which the file stores them.
        in.read(reinterpret_cast<char*>(&word), sizeof word);
        return word;
    };
    EXPECT_EQ(firstWord(wmf), 0x9AC6CDD7u);
    EXPECT_NE(firstWord(bare), 0x9AC6CDD7u);

    // Both import again through the picture reader.
    for (const std::string& path : {bmp, wmf, bare}) {
        ZcPict* pict = nullptr;
        EXPECT_EQ(ZcImportPictureFromFile(path.c_str(), pict), ZC_OK) << path;
        if (pict) pict->Release();
    }

    // Without the converter this part is passed over and the test still succeeds.
    if (std::ifstream("/usr/bin/wmf2svg")) {
        const std::string svg = Temp("chart.svg");
        EXPECT_EQ(std::system(("/usr/bin/wmf2svg -o '" + svg + "' '" + wmf + "' 2>/dev/null").c_str()), 0);
        std::ifstream in(svg);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(text.find("<svg"), std::string::npos);
        std::remove(svg.c_str());
    }
    // The bitmap file holds the window's pixels.
    const char* const convert = "/usr/bin/convert";
    if (std::ifstream(convert)) {
        ZcChart* chart = ChartOf(h);
        ASSERT_NE(chart, nullptr);
        // The window must have painted before its pixels are compared with the file's.
        UpdateWindow(host_);
        pl::testing::PumpMessages();
        const std::string text = Temp("chart.txt");
        // The converter lists the picture as text, one line for a pixel with its position and its
        // colour at 8 bits a channel.
        ASSERT_EQ(std::system((std::string(convert) + " '" + bmp + "' -depth 8 txt:'" + text + "'").c_str()),
                  0);
        std::ifstream in(text);
        std::string line;
        int checked = 0, same = 0;
        // The first line describes the picture and holds no pixel, so it is read and dropped.
        std::getline(in, line);
        while (std::getline(in, line)) {
            int x = 0, y = 0, red = 0, green = 0, blue = 0;
            if (std::sscanf(line.c_str(), "%d,%d: (%d,%d,%d", &x, &y, &red, &green, &blue) != 5) continue;
            // One pixel in seven, along diagonals, covers all rows and columns at less cost: of
            // 240 x 160 = 38400 pixels about 5500 are compared.
            if ((x + y) % 7 != 0) continue;
            ++checked;
            same += pl::testing::WindowPixel(host_, x, y) == RGB(red, green, blue);
        }
        // Guards the next check: if no line could be parsed, both counts would be 0 and would
        // agree.
        EXPECT_GT(checked, 1000);
        EXPECT_EQ(same, checked);
        std::remove(text.c_str());
    }
    for (const std::string& path : {bmp, wmf, bare}) std::remove(path.c_str());
}

TEST_F(PictureExports, MetafileResolutionIsTheHostsWithScreenFallback) {
    // The drawing resolution is shared by the whole process, so it is kept here and put back at
    // the end for the tests that follow.
    const ZcPoint kept = ZcMetafileResolution;
    POINT res{-1, -1};
    EXPECT_EQ(ZcChGetMetafileRes(&res), ZC_OK);
    // Holds only while nothing in this process has set a resolution before.
    EXPECT_EQ(res.x, 0);
    EXPECT_EQ(res.y, 0);
    const POINT set{0, 300};
    EXPECT_EQ(ZcChSetMetafileRes(&set), ZC_OK);
    EXPECT_EQ(ZcChGetMetafileRes(&res), ZC_OK);
    EXPECT_EQ(res.x, 0);
    EXPECT_EQ(res.y, 300);
    // The host's 0 is given back to it unchanged, but drawing gets the screen's value on that axis
    // and the host's 300 on the other.
    EXPECT_EQ(ZcMetafileResolution.x, ZcGetScreenResolution().x);
    EXPECT_EQ(ZcMetafileResolution.y, 300);
    ZcMetafileResolution = kept;
}

TEST_F(PictureExports, CopyPutsTheWholeChartAsAMetafile) {
    const ZcChHandle h = New(200, 100);
    EXPECT_EQ(ZcChEditCopy(h), ZC_OK);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_METAFILEPICT));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    // Nothing selected: paste does nothing.
    EXPECT_EQ(ZcChEditPaste(h), ZC_OK);
    // A clipboard that another window holds open refuses the copy; the picture is not kept.
    HWND other = MakeHost(10, 10);
    // The clipboard is opened for another window, so the chart cannot open it. TearDown's metafile
    // count then proves that the refused picture was freed.
    ASSERT_TRUE(OpenClipboard(other));
    EXPECT_EQ(ZcChEditCopy(h), ZC_E_DEVICE);
    CloseClipboard();
    EXPECT_EQ(ZcChEditCopy(0xDEAD), ZC_E_NOCHART);
}

TEST_F(PictureExports, PrintInformationAndChartTwips) {
    const ZcChHandle h = New(200, 100);
    ZcChPrintInformation info{};
    ASSERT_EQ(ZcChGetPrintInformation(h, &info), ZC_OK);
    EXPECT_EQ(info.sizeMode, 0);
    EXPECT_EQ(info.orientation, 1);
    EXPECT_EQ(info.centerHorizontally, -1);
    // Out-of-range modes become 0; margins make the round trip; the last words are copied.
    info.sizeMode = 3;
    info.orientation = -1;
    info.spare = 1234;
    ASSERT_EQ(ZcChSetPrintInformation(h, &info), ZC_OK);
    const ZcPrintInfo& stored = ChartOf(h)->PrintInfo();
    EXPECT_EQ(stored.sizeMode, 0);
    EXPECT_EQ(stored.orientation, 0);
    // 720 twips are half an inch, the default margin, which was read into info and stored again.
    EXPECT_EQ(stored.topMargin, 720);
    EXPECT_EQ(stored.spare, 1234);
    EXPECT_EQ(ZcChGetPrintInformation(0xDEAD, &info), ZC_E_NOCHART);

    // Fractions of .9 and .5 tell cutting from rounding: 7199.9 must give 7199, where rounding
    // would give 7200.
    ChartOf(h)->SetBounds(ZcRectF({0.0f, 0.0f}, {7199.9f, 1500.5f}));
    SIZE size{};
    EXPECT_EQ(ZcChGetChartTwips(h, &size), ZC_OK);
    EXPECT_EQ(size.cx, 7199);
    EXPECT_EQ(size.cy, 1500);
}

// The colour of a page pixel at a fraction of its width and height, through pdftoppm at 20 dpi; false
// when the tool is missing.
bool PagePixel(const std::string& pdf, double fx, double fy, int rgb[3]) {
    if (std::system("command -v pdftoppm > /dev/null 2>&1") != 0) return false;
    const std::string ppm = ::testing::TempDir() + "page";
    if (std::system(("pdftoppm -r 20 -singlefile '" + pdf + "' '" + ppm + "'").c_str()) != 0) return false;
    std::ifstream in(ppm + ".ppm", std::ios::binary);
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    // Exactly one white-space byte separates the header from the pixels; left in place it would
    // shift all the colour bytes by one.
    in.get();
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    std::remove((ppm + ".ppm").c_str());
    // Rows run from the top with three bytes to a pixel. A letter page at 20 dpi is 170 x 220, so
    // the middle, row 110 and column 85, starts at 3 * (110 * 170 + 85) = 56355.
    const std::size_t at =
        3 * (static_cast<std::size_t>(fy * height) * width + static_cast<std::size_t>(fx * width));
    // A file of another format or a point past the data gives false, the same answer as a missing
    // tool.
    if (magic != "P6" || at + 2 >= bytes.size()) return false;
    // char may be signed, and a green of 128 would then read as -128 without the cast.
    for (int i = 0; i < 3; ++i) rgb[i] = static_cast<unsigned char>(bytes[at + i]);
    return true;
}

// Records the chart's text length type at every notice the chart sends its dependents.
class LengthTypeWatch : public ZcObject {
  public:
    explicit LengthTypeWatch(ZcChart* chart) : chart_(chart) { EXPECT_EQ(Attach(chart), ZC_OK); }
    ~LengthTypeWatch() override { Detach(chart_); }
    void Update(ZcObject*, int32_t, ZcNoticeData) override { seen.push_back(chart_->textLengthType); }
    std::vector<int32_t> seen;

  private:
    ZcChart* chart_;
};

TEST_F(PictureExports, PrintedPageIsPlacedByThePrintRecord) {
    const ZcChHandle h = New(288, 216);  // 3 x 2.25 inches
    ZcChart* chart = ChartOf(h);
    chart->PrintInfo().sizeMode = 1;
    chart->PrintInfo().orientation = 0;
    {
        LengthTypeWatch watch(chart);
        ASSERT_EQ(ZcChPrint(h), ZC_OK);
        // A print that keeps the window's layout sends one notice, with the length type unchanged
        // at 0.
        EXPECT_EQ(watch.seen, std::vector<int32_t>{0});
    }
    const std::string pdf = pl::gdi::testing::LastSpoolFile();
    // Best fit of 3 x 2.25 inches in the 7.5 x 10 inch margin rectangle of a letter page scales by 2.5:
    // the chart reaches the left margin and is centred from 2.69 to 8.31 inches down.
    int left[3] = {}, above[3] = {}, margin[3] = {};
    // In inches the points are 0.6 across and 3.3 down, just inside the chart's left edge; 2.2
    // down, above the chart's top; and 0.26 across, within the left margin of half an inch.
    const bool checked = PagePixel(pdf, 0.07, 0.3, left) && PagePixel(pdf, 0.5, 0.2, above) &&
                         PagePixel(pdf, 0.03, 0.5, margin);
    std::remove(pdf.c_str());
    if (checked) {
        const int green[3] = {0, 128, 0}, white[3] = {255, 255, 255};
        for (int i = 0; i < 3; ++i) {
            // A small tolerance leaves room for the rounding of colours on the way through the
            // page file.
            EXPECT_NEAR(left[i], green[i], 3) << i;
            EXPECT_NEAR(above[i], white[i], 3) << i;
            EXPECT_NEAR(margin[i], white[i], 3) << i;
        }
    }

    // Laid out to the page: text length type 1 while printing, restored after.
    chart->PrintInfo().layOutToPage = 1;
    // Laying out to the page resizes the chart for the print, so the bounds are kept to check that
    // they come back.
    const ZcRectF bounds = chart->GetBounds();
    {
        LengthTypeWatch watch(chart);
        ASSERT_EQ(ZcChPrintCopies(h, 2), ZC_OK);
        // The first notice comes while the chart is laid out to the page, the second once it is
        // back. Two copies still give just these two.
        EXPECT_EQ(watch.seen, (std::vector<int32_t>{1, 0}));
    }
    EXPECT_EQ(chart->textLengthType, 0);
    EXPECT_EQ(chart->GetBounds().p2.x, bounds.p2.x);
    std::remove(pl::gdi::testing::LastSpoolFile().c_str());
    EXPECT_EQ(ZcChPrint(0xDEAD), ZC_E_NOCHART);
    zc::testing::ResetDefaultPrinter();
}

TEST_F(PictureExports, PrintSetupKeepsTheEditOnlyWithAPrintRequest) {
    // A spool folder of its own: what printed is seen by the files in it, whatever earlier tests spooled.
    std::string folder = ::testing::TempDir() + "zc_print_setup_XXXXXX";
    // mkdtemp writes the chosen name over the six X's, so it needs the string's own writable
    // buffer.
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const char* kept = std::getenv("ZC_SPOOL_DIR");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string before = kept ? kept : "";
    ::setenv("ZC_SPOOL_DIR", folder.c_str(), 1);
    auto spooled = [&] {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
        return files;
    };
    const ZcChHandle h = New(100, 80);
    ZcChart* chart = ChartOf(h);
    ZcChPrintInformation edited{};
    // The edit starts from the chart's current record, so sizeMode is the one value it changes.
    chart->PrintInfo().Get(edited);
    edited.sizeMode = 2;
    // The first three values are what the scripted dialog hands back; the last three are the
    // expected status, the stored sizeMode and whether a file is spooled. The cases share one
    // chart, so the one that keeps the edit must come last: after it sizeMode would no longer be
    // 0.
    struct Case {
        int32_t answer, result, request;
        int32_t status, sizeMode;
        bool prints;
    } cases[] = {
        {0, 2, 0, ZC_OK, 0, false},                // cancelled
        {0, 1, 0, ZC_OK, 0, false},                // OK without the print request
        {ZC_E_RANGE, 1, 1, ZC_E_RANGE, 0, false},  // the entry's error
        {0, 1, 1, ZC_OK, 2, true},                 // OK and print: the record is kept
    };
    for (const Case& c : cases) {
        // Clears the script along with its recorded calls, so the count of 1 below belongs to this
        // case.
        chartui::testing::PrintTab() = {};
        auto& script = chartui::testing::PrintTab();
        script.answer = c.answer;
        script.result = c.result;
        script.request = c.request;
        // The dialog edits the record in all the cases, also when it is cancelled, so a sizeMode
        // still at 0 shows that the edit was dropped.
        script.edit = true;
        script.edited = edited;
        // Files from earlier cases stay in the folder, so printing is seen as growth in their
        // number.
        const size_t filesBefore = spooled().size();
        EXPECT_EQ(ZcChPrintSetup(h), c.status);
        EXPECT_EQ(chart->PrintInfo().sizeMode, c.sizeMode);
        // Stops the test here when no call was recorded, since the checks below index the first
        // one.
        ASSERT_EQ(script.calls.size(), 1u);
        EXPECT_EQ(script.calls[0].chart, h);
        EXPECT_EQ(script.calls[0].parent, host_);
        EXPECT_EQ(script.calls[0].page, 0);
        // The dialog must open with the chart's own record, whose default orientation is 1.
        EXPECT_EQ(script.calls[0].record.orientation, 1);
        EXPECT_EQ(spooled().size() > filesBefore, c.prints);
    }
    std::filesystem::remove_all(folder);
    // A variable that was not set before is removed again rather than left empty, as the two can
    // mean different things to its reader.
    if (kept)
        ::setenv("ZC_SPOOL_DIR", before.c_str(), 1);
    else
        ::unsetenv("ZC_SPOOL_DIR");
    // The script is shared by the process and would otherwise answer the next test's dialog.
    chartui::testing::PrintTab() = {};
    zc::testing::ResetDefaultPrinter();
}

}  // namespace
