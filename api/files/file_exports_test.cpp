/*
 * Checks that a chart written by the file, blob and host-stream exports reads back the same, and
 * that damaged or foreign input answers a status and leaves a known state. Most tests go through
 * Saved and LoadBytes, which pass a chart's bytes through one global buffer by way of the host
 * callbacks, so a test can cut, patch or pad them between writing and reading. A table of setter
 * and getter pairs supplies the settings that are compared between charts. The byte offsets used
 * for patching follow the archive's header layout and have to change together with it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "api/instances/testing/chart_fixture.h"
#include "model/chart/chart_text.h"
#include "model/link/testing/test_sheet.h"
#include "model/series/series.h"

namespace {

using Bytes = std::vector<uint8_t>;

int32_t WINAPI Collect(uint32_t data, void* buffer, uint32_t count);
int32_t WINAPI Feed(uint32_t data, void* buffer, uint32_t count);
// Moves no bytes and answers non-zero, which the stream treats as a failure of the host; the user
// data and buffer are ignored.
int32_t WINAPI AnswerFive(uint32_t, void*, uint32_t) {
    return 5;
}

// The host side of the stream tests: user data 1 names this buffer.
Bytes hostBytes;
// Read position of Feed in hostBytes. LoadBytes sets both together, which keeps the cursor from
// passing the end, as Feed's unsigned subtraction requires.
size_t hostCursor = 0;

int32_t WINAPI Collect(uint32_t, void* buffer, uint32_t count) {
    const auto* b = static_cast<const uint8_t*>(buffer);
    hostBytes.insert(hostBytes.end(), b, b + count);
    return 0;
}
int32_t WINAPI Feed(uint32_t, void* buffer, uint32_t count) {
    // A request for more than is left is refused whole, with nothing copied and the cursor left in
    // place. With 12 bytes held and 10 read, a request for 4 answers 7.
    if (hostBytes.size() - hostCursor < count) return 7;
    std::memcpy(buffer, hostBytes.data() + hostCursor, count);
    hostCursor += count;
    return 0;
}

class FileExportTest : public charttest::ChartFixture {
  protected:
    void SetUp() override {
        ChartFixture::SetUp();
        ASSERT_EQ(ZcChNew(&other, MakeHost(200, 100)), ZC_OK);
        hostBytes.clear();
        hostCursor = 0;
    }
    // Starts from an empty buffer and returns a copy, so later saves and loads do not change bytes
    // a test has kept.
    Bytes Saved(ZcChHandle chart) {
        hostBytes.clear();
        EXPECT_EQ(ZcChWriteByUserFunction(chart, 1, Collect, nullptr), ZC_OK);
        return hostBytes;
    }
    // Replaces the buffer and rewinds it before the load, and returns the load's status unchecked
    // because many callers expect a failure.
    int32_t LoadBytes(ZcChHandle chart, const Bytes& bytes) {
        hostBytes = bytes;
        hostCursor = 0;
        return ZcChReadByUserFunction(chart, 1, Feed, nullptr);
    }
    // Where the chart-type word lies: it is followed by the text-length and draw-mode words and the window
    // level's class header (tag, counted name).
    static size_t ChartTypeOffset(const Bytes& bytes) {
        static const char name[] = "ZcWindow";
        // sizeof counts the terminating zero, so the match is on nine bytes and a longer name that
        // merely starts the same is passed over.
        auto at = std::search(bytes.begin(), bytes.end(), name, name + sizeof name);
        EXPECT_NE(at, bytes.end());
        // Steps back from the name over its count (2), the tag (4) and three 16-bit words (6). A
        // name found at 100 puts the type word at 88, the text length at 90 and the draw mode at
        // 92.
        return static_cast<size_t>(at - bytes.begin()) - 2 - 4 - 6;
    }
    ZcChHandle other = 0;
};

// Every export pair the round trip compares: a setter with a sample and a getter that reads it back.
struct Sample {
    const char* name;
    void (*set)(ZcChHandle);
    std::string (*get)(ZcChHandle);
};

std::string Words(std::initializer_list<int32_t> values) {
    std::string out;
    for (int32_t v : values) out += std::to_string(v) + " ";
    return out;
}

// The getters' answers are compared between two charts or between two moments of one chart, never
// with literals, so a sample value can be changed here alone. A new entry needs lambdas without
// captures, since the fields are plain function pointers.
const Sample kSamples[] = {
    {"settings",
     [](ZcChHandle h) {
         ZcChSetAllowDynamicRotation(h, 0);
         ZcChSetAllowSelections(h, 0);
         ZcChSetAllowSeriesSelection(h, 0);
         ZcChSetAllowUserChanges(h, 0);
         ZcChSetRepaint(h, 0);
         ZcChSetTextLengthType(h, 1);
         ZcChSetDrawMode(h, 1);
         ZcChSetDataSeriesInRows(h, 1);
     },
     [](ZcChHandle h) {
         int32_t v[8] = {};
         ZcChGetAllowDynamicRotation(h, &v[0]);
         ZcChGetAllowSelections(h, &v[1]);
         ZcChGetAllowSeriesSelection(h, &v[2]);
         ZcChGetAllowUserChanges(h, &v[3]);
         ZcChGetRepaint(h, &v[4]);
         ZcChGetTextLengthType(h, &v[5]);
         ZcChGetDrawMode(h, &v[6]);
         ZcChGetDataSeriesInRows(h, &v[7]);
         return Words({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
     }},
    {"chart type", [](ZcChHandle h) { ZcChSetChartType(h, 5); },
     [](ZcChHandle h) {
         int32_t t = -1;
         ZcChGetChartType(h, &t);
         return Words({t});
     }},
    {"data",
     [](ZcChHandle h) {
         ZcChSetSize(h, 1, 1, 3, 2);
         ZcChSetData(h, 2, 2, 42.5, 0);
         ZcChSetRowLabel(h, 1, 1, "first");
     },
     [](ZcChHandle h) {
         double v = 0;
         int32_t isNull = 0, rows = 0;
         char label[16] = "";
         ZcChGetData(h, 2, 2, &v, &isNull);
         ZcChGetRowCount(h, &rows);
         ZcChGetRowLabel(h, 1, 1, label, sizeof label);
         return std::to_string(v) + label + Words({rows});
     }},
    {"title and footnote",
     [](ZcChHandle h) {
         ZcChSetTitle(h, "Sales");
         ZcChSetFootnote(h, "2026");
         ZcChTextLayout layout{1, 0, 2, 1};
         ZcChSetTitleTextLayout(h, &layout);
     },
     [](ZcChHandle h) {
         char title[16] = "", foot[16] = "";
         ZcChTextLayout l{};
         ZcChGetTitle(h, title, sizeof title);
         ZcChGetFootnote(h, foot, sizeof foot);
         ZcChGetTitleTextLayout(h, &l);
         return std::string(title) + "/" + foot + Words({l.horizontal, l.vertical, l.orientation, l.wrap});
     }},
    {"series",
     [](ZcChHandle h) {
         ZcChSetSeriesBarAttributes(h, 1, 6, 40.0f);
         ZcChSetSeriesSmoothing(h, 2, 1, 9);
         ZcChSetSeriesPosition(h, 2, 0, -1, 3, 2);
         ZcChSetSeriesStatLines(h, 1, 12);
     },
     [](ZcChHandle h) {
         int32_t sides = 0, type = 0, factor = 0, ex = 0, hid = 0, ord = 0, st = 0, stat = 0;
         float ratio = 0;
         ZcChGetSeriesBarAttributes(h, 1, &sides, &ratio);
         ZcChGetSeriesSmoothing(h, 2, &type, &factor);
         ZcChGetSeriesPosition(h, 2, &ex, &hid, &ord, &st);
         ZcChGetSeriesStatLines(h, 1, &stat);
         return Words({sides, static_cast<int32_t>(ratio), type, factor, hid, ord, st, stat});
     }},
    {"points",
     [](ZcChHandle h) {
         ZcChBrush fill{};
         ZcChPen pen{};
         ZcChMarker marker{};
         // The current pen and marker are read first and handed back unchanged, so that only the
         // fill colour differs.
         ZcChGetPointAttributes(h, 1, 2, &fill, &pen, &marker);
         fill.fillColor = ZcChColor{10, 20, 30, 0};
         ZcChSetPointAttributes(h, 1, 2, &fill, &pen, &marker);
         ZcChSetPointOffset(h, 1, 3, 4.0f);
     },
     [](ZcChHandle h) {
         ZcChBrush fill{};
         float offset = 0;
         ZcChGetPointAttributes(h, 1, 2, &fill, nullptr, nullptr);
         ZcChGetPointOffset(h, 1, 3, &offset);
         return Words({fill.fillColor.red, fill.fillColor.green, static_cast<int32_t>(offset)});
     }},
    {"point labels",
     [](ZcChHandle h) {
         ZcChSetPointLabelAttributes(h, 1, 0, 2, 0, 5, 1);
         ZcChSetPointLabel(h, 2, 3, "Peak");
         ZcChSetPointLabelFormatStrings(h, 2, 3, "0.00", "0%");
         float offset[2] = {0.5f, 0.25f};
         ZcChSetPointLabelOffset(h, 2, 3, offset);
     },
     [](ZcChHandle h) {
         char text[16] = "", value[16] = "", percent[16] = "";
         int32_t location = 0, custom = 0, contents = 0, line = 0;
         float offset[2] = {};
         ZcChGetPointLabel(h, 2, 3, text, sizeof text);
         ZcChGetPointLabelFormatStrings(h, 2, 3, value, sizeof value, percent, sizeof percent);
         ZcChGetPointLabelAttributes(h, 1, 4, &location, &custom, &contents, &line);
         ZcChGetPointLabelOffset(h, 2, 3, offset);
         return std::string(text) + value + percent + Words({location, contents, line}) +
                std::to_string(offset[0]);
     }},
    {"spreadsheet link", [](ZcChHandle h) { ZcChSetSsLinkProperties(h, "Book1", "A1:C3", 0); },
     [](ZcChHandle h) {
         char first[16] = "", second[16] = "";
         int32_t mode = -1, linked = -1;
         ZcChGetSsLinkProperties(h, first, sizeof first, second, sizeof second, &mode, &linked);
         return std::string(first) + "/" + second + Words({mode, linked});
     }},
};

TEST_F(FileExportTest, ABlobReadIntoAnotherChartGivesEverySettingBackAndHoldsTheFileBytes) {
    for (const Sample& s : kSamples) s.set(h);
    HGLOBAL blob = nullptr;
    ASSERT_EQ(ZcChWriteToBlob(h, &blob), ZC_OK);
    ASSERT_NE(blob, nullptr);
    ASSERT_EQ(ZcChReadFromBlob(other, blob), ZC_OK);
    for (const Sample& s : kSamples) EXPECT_EQ(s.get(other), s.get(h)) << s.name;

    const auto* bytes = static_cast<const uint8_t*>(GlobalLock(blob));
    uint32_t n = 0;
    std::memcpy(&n, bytes, 4);
    // The block holds the four-byte count and the stream and nothing more; n is read as a
    // little-endian word, the order in which the export stores it.
    EXPECT_EQ(GlobalSize(blob), n + 4u);
    const Bytes fromBlob(bytes + 4, bytes + 4 + n);
    GlobalUnlock(blob);
    GlobalFree(blob);

    const std::string path = ::testing::TempDir() + "zc_file_export.zcc";
    ASSERT_EQ(ZcChWriteToFile(h, path.c_str()), ZC_OK);
    std::ifstream in(path, std::ios::binary);
    const Bytes fromFile((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(fromBlob, fromFile);
    // File, blob and host function must give the same bytes, so a chart written one way can be
    // read another.
    EXPECT_EQ(fromBlob, Saved(h));
    EXPECT_EQ(ZcChReadFromFile(other, path.c_str()), ZC_OK);
    for (const Sample& s : kSamples) EXPECT_EQ(s.get(other), s.get(h)) << s.name;
    std::remove(path.c_str());
}

TEST_F(FileExportTest, TheFiveChartFlagsEachComeBackWithTheirOwnValue) {
    using Set = int32_t(WINAPI*)(ZcChHandle, int32_t);
    using Get = int32_t(WINAPI*)(ZcChHandle, int32_t*);
    const struct {
        Set set;
        Get get;
    } flags[] = {
        {ZcChSetAllowDynamicRotation, ZcChGetAllowDynamicRotation},
        {ZcChSetAllowUserChanges, ZcChGetAllowUserChanges},
        {ZcChSetRepaint, ZcChGetRepaint},
        {ZcChSetAllowSelections, ZcChGetAllowSelections},
        {ZcChSetAllowSeriesSelection, ZcChGetAllowSeriesSelection},
    };
    // One flag on and the others off, for each flag in turn: a flag read into its neighbour shows.
    for (size_t on = 0; on < std::size(flags); ++on) {
        for (size_t i = 0; i < std::size(flags); ++i) ASSERT_EQ(flags[i].set(h, i == on ? -1 : 0), ZC_OK);
        ASSERT_EQ(LoadBytes(other, Saved(h)), ZC_OK);
        for (size_t i = 0; i < std::size(flags); ++i) {
            int32_t v = 5;
            ASSERT_EQ(flags[i].get(other, &v), ZC_OK);
            EXPECT_EQ(v, i == on ? -1 : 0) << "flag " << i << " with flag " << on << " on";
        }
    }
}

TEST_F(FileExportTest, AStoredLinkIsLinkedAgainAndWithoutTheLibraryStaysStoredUnconnected) {
    zc::testing::TestSheet sheet;
    ASSERT_TRUE(sheet.Open());
    ASSERT_EQ(ZcChSetSsLinkProperties(h, "Book1", "A1:C3", 1), ZC_OK);
    ZcChSetTitle(h, "Linked");
    const Bytes bytes = Saved(h);
    ASSERT_EQ(LoadBytes(other, bytes), ZC_OK);
    // One link belongs to h and one to other, which connected while loading.
    EXPECT_EQ(sheet.links(), 2);
    int32_t mode = 0, linked = 0;
    char first[16], second[16];
    ASSERT_EQ(ZcChGetSsLinkProperties(other, first, 16, second, 16, &mode, &linked), ZC_OK);
    EXPECT_STREQ(second, "A1:C3");
    EXPECT_EQ(linked, -1);
    // Once no link holds the library it unloads; the same file then cannot link: the load answers so, the
    // chart keeps all it read, and the link stays stored, unconnected, and is written back as read.
    ZcChDelete(h);
    // h took its link with it, so clearing the one in other brings the count from 1 to 0.
    ASSERT_EQ(ZcChSetSsLinkProperties(other, "", "", 0), ZC_OK);
    EXPECT_EQ(sheet.links(), 0);
    ZcChDelete(other);
    sheet.Close();
    ZcChHandle same = 0;  // a window of the saved chart's size: the chart takes its window's size
    ASSERT_EQ(ZcChNew(&same, MakeHost(300, 200)), ZC_OK);
    EXPECT_EQ(LoadBytes(same, bytes), ZC_E_FACILITY);
    char title[16] = "";
    ZcChGetTitle(same, title, sizeof title);
    EXPECT_STREQ(title, "Linked");
    EXPECT_EQ(ZcChGetSsLinkProperties(same, first, 16, second, 16, &mode, &linked), ZC_OK);
    EXPECT_STREQ(first, "Book1");
    EXPECT_STREQ(second, "A1:C3");
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(linked, 0);
    EXPECT_EQ(Saved(same), bytes);
}

TEST_F(FileExportTest, HostFunctionsAndBadSourcesAnswerTheirCodes) {
    int32_t last = -1;
    // The stream's failure becomes the status, while the host's own answer, 5, comes out through
    // last.
    EXPECT_EQ(ZcChWriteByUserFunction(h, 0, AnswerFive, &last), ZC_E_HOSTIO);
    EXPECT_EQ(last, 5);
    last = -1;
    EXPECT_EQ(ZcChReadByUserFunction(h, 0, AnswerFive, &last), ZC_E_HOSTIO);
    EXPECT_EQ(last, 5);
    // The handle is looked up first, so the host function is not called. This counts on other's
    // handle not being h + 1.
    EXPECT_EQ(ZcChWriteByUserFunction(h + 1, 0, AnswerFive, &last), ZC_E_NOCHART);
    EXPECT_EQ(ZcChReadFromFile(h, "/nonexistent/dir/chart.zcc"), ZC_E_CANNOTOPEN);

    // Blobs: null, foreign and too short blocks, and a count past the block's end.
    EXPECT_EQ(ZcChReadFromBlob(h, nullptr), ZC_E_RANGE);
    EXPECT_EQ(ZcChReadFromBlob(h, reinterpret_cast<HGLOBAL>(0x12345)), ZC_E_RANGE);
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, 8);
    auto* b = static_cast<uint8_t*>(GlobalLock(block));
    // The count says 5, but the 8-byte block has only 4 bytes after it, so nothing is loaded.
    const uint8_t header[8] = {5, 0, 0, 0, 1, 2, 3, 4};
    std::memcpy(b, header, 8);
    GlobalUnlock(block);
    EXPECT_EQ(ZcChReadFromBlob(h, block), ZC_E_RANGE);
    GlobalFree(block);
    // Starts non-null to show that the export clears the output before it looks up the handle.
    HGLOBAL out = reinterpret_cast<HGLOBAL>(1);
    EXPECT_EQ(ZcChWriteToBlob(h + 1, &out), ZC_E_NOCHART);
    EXPECT_EQ(out, nullptr);
}

// id (4), tag (4), counted "ZcChart" (2 + 8), schema (2): the chart's body starts after them.
constexpr size_t kBodyStart = 20;

TEST_F(FileExportTest, EveryPrefixFailsAndOnlyOneReachingTheBodyLeavesTheDefaultChart) {
    ZcChSetChartType(h, 4);
    ZcChSetTitle(h, "kept?");
    const Bytes saved = Saved(h);
    // 77 must survive all rounds: unlike the type and title, the cell is the same after either
    // kind of failure.
    ASSERT_EQ(ZcChSetData(other, 1, 1, 77.0, 0), ZC_OK);
    ASSERT_EQ(ZcChSetTitle(other, "before"), ZC_OK);
    for (size_t n = 0; n < saved.size(); ++n) {
        // Set anew in each round, because a failure inside the body puts the default type back.
        ZcChSetChartType(other, 9);
        const Bytes prefix(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(n));
        ASSERT_NE(LoadBytes(other, prefix), ZC_OK) << n;
        // From byte 20 on, the header is complete and the load has begun on the chart itself, so a
        // failure ends in the default type and title. With 19 bytes the schema word is cut and the
        // chart is not touched.
        const bool body = n >= kBodyStart;
        int32_t type = -1;
        double v = 0;
        int32_t isNull = 0;
        ZcChGetChartType(other, &type);
        ASSERT_EQ(type, body ? ZcChartBar2D : 9) << n;
        ASSERT_EQ(ZcChGetData(other, 1, 1, &v, &isNull), ZC_OK) << n;
        ASSERT_EQ(v, 77.0) << n;
        char title[16] = "";
        ASSERT_EQ(ZcChGetTitle(other, title, sizeof title), ZC_OK) << n;
        ASSERT_STREQ(title, body ? "Chart Title" : "before") << n;
        if (body) {
            ASSERT_EQ(ZcChSetTitle(other, "before"), ZC_OK);
        }
    }
    EXPECT_EQ(LoadBytes(other, saved), ZC_OK);
}

TEST_F(FileExportTest, AFileFailingInItsHeadLeavesEverySettingAsItWas) {
    // The samples go into other and not into h, so that a setting taken from the file would show
    // as a change.
    for (const Sample& s : kSamples) s.set(other);
    std::vector<std::string> before;
    for (const Sample& s : kSamples) before.push_back(s.get(other));
    const Bytes saved = Saved(h);
    // Id (4), tag (4) and name count (2) put the name at 10. The patches below rely on this, so it
    // is checked first.
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(&saved[10])), "ZcChart");
    // Overwrites bytes without changing the length; the replacement names also have seven letters,
    // so the stored name count still fits.
    auto with = [&](size_t at, const char* bytes, size_t n) {
        Bytes b = saved;
        std::copy(bytes, bytes + n, b.begin() + static_cast<std::ptrdiff_t>(at));
        return b;
    };
    const struct {
        const char* name;
        Bytes bytes;
        int32_t status;
    } cases[] = {
        {"empty", {}, ZC_E_HOSTIO},  // the host's function answers that it has no more bytes
        {"cut in the class name", Bytes(saved.begin(), saved.begin() + 12), ZC_E_HOSTIO},
        {"unknown class", with(10, "ZcChert", 7), ZC_E_UNKNOWNCLASS},
        {"another class", with(10, "ZcArray", 7), ZC_E_WRONGCLASS},
        {"newer schema", with(18, "\x07\x00", 2), ZC_E_NEWERSCHEMA},
    };
    // The cases run on one chart one after another and each is compared with the same snapshot, so
    // a change made by any of them shows up at once.
    for (const auto& c : cases) {
        EXPECT_EQ(LoadBytes(other, c.bytes), c.status) << c.name;
        for (size_t i = 0; i < std::size(kSamples); ++i)
            EXPECT_EQ(kSamples[i].get(other), before[i]) << c.name << ": " << kSamples[i].name;
    }
}

TEST_F(FileExportTest, AStoredTypeOutsideTheTableKeepsTheFormerTypeAndItsPainter) {
    Bytes saved = Saved(h);
    const size_t at = ChartTypeOffset(saved);
    // 27 is one past the last chart type, 26. The word is stored low byte first, so both bytes are
    // written.
    saved[at] = 27;
    saved[at + 1] = 0;
    ZcChSetChartType(other, 7);
    EXPECT_EQ(LoadBytes(other, saved), ZC_OK);
    int32_t type = -1;
    EXPECT_EQ(ZcChGetChartType(other, &type), ZC_OK);
    EXPECT_EQ(type, 7);
    EXPECT_EQ(ZcChSetChartType(other, 2), ZC_OK);
    EXPECT_EQ(ZcChGetChartType(other, &type), ZC_OK);
    EXPECT_EQ(type, 2);
}

TEST_F(FileExportTest, ASchemaOneFileKeepsTheFlagsItLacksAndZeroesTheWords) {
    // Built from a chart without a grid, whose body starts right after the header with a null grid
    // reference: the series-in-rows word sits at a known place. Schema 1 lacks it, the five flags, the
    // text-length word and the draw-mode word.
    ZcChSetDataSeriesInRows(h, 1);
    ZcChSetTextLengthType(h, 1);
    ZcChSetDrawMode(h, 1);
    ZcChart* source = nullptr;
    ASSERT_EQ(ZcChLookupHandle(h, nullptr, &source), ZC_OK);
    source->SetDataGrid(nullptr);
    Bytes bytes = Saved(h);
    // id (4), tag (4), counted "ZcChart" (2 + 8), schema (2), grid reference (4).
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(&bytes[10])), "ZcChart");
    bytes[18] = 1;
    bytes[19] = 0;
    const size_t type = ChartTypeOffset(bytes);
    // The cuts go from the back to the front so that the offsets still to be used stay valid. This
    // one takes the text-length and draw-mode words, the 4 bytes after the type; the next takes
    // the five flags, the 10 bytes before it; the last takes the series-in-rows word, at 24 after
    // the 20-byte header and the 4-byte grid reference.
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(type) + 2,
                bytes.begin() + static_cast<std::ptrdiff_t>(type) + 6);
    bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(type) - 10,
                bytes.begin() + static_cast<std::ptrdiff_t>(type));
    bytes.erase(bytes.begin() + 24, bytes.begin() + 26);

    // The file holds neither value, so finding 5 and 6 afterwards proves that the flags were kept.
    // The two words below start at 1 to show that the load sets them to 0.
    ZcChSetAllowUserChanges(other, 5);
    ZcChSetRepaint(other, 6);
    ZcChSetDrawMode(other, 1);
    ZcChSetTextLengthType(other, 1);
    ASSERT_EQ(LoadBytes(other, bytes), ZC_OK);
    int32_t v[5] = {};
    ZcChGetAllowUserChanges(other, &v[0]);
    ZcChGetRepaint(other, &v[1]);
    ZcChGetDrawMode(other, &v[2]);
    ZcChGetTextLengthType(other, &v[3]);
    ZcChart* target = nullptr;
    ASSERT_EQ(ZcChLookupHandle(other, nullptr, &target), ZC_OK);
    EXPECT_EQ(Words({v[0], v[1], v[2], v[3], target->seriesInRows}), Words({5, 6, 0, 0, 0}));
}

TEST_F(FileExportTest, EveryChartTypeReadsBackToTheSameBytesAndDraws) {
    // One chart with a setting in each section; each type is saved, read into another chart, saved again.
    ZcChSetTitle(h, "Sales by quarter");
    ZcChSetFootnote(h, "source: ledger");
    float legend[4] = {0.7f, 0.1f, 0.95f, 0.5f};
    ASSERT_EQ(ZcChSetLegendLocation(h, 1, 1, legend), ZC_OK);
    ASSERT_EQ(ZcChSetPointLabelAttributes(h, 1, 0, 2, 0, 5, 1), ZC_OK);
    ASSERT_EQ(ZcChSetPointLabel(h, 2, 3, "Peak"), ZC_OK);
    // The last argument marks the cell as empty, so every type also saves and draws a missing
    // value.
    ASSERT_EQ(ZcChSetData(h, 2, 2, 0.0, 1), ZC_OK);
    // A window of the same size: the chart takes its window's size on reading.
    ZcChHandle same = 0;
    ASSERT_EQ(ZcChNew(&same, MakeHost(300, 200)), ZC_OK);
    for (int32_t type = 0; type <= 26; ++type) {
        SCOPED_TRACE(type);
        ASSERT_EQ(ZcChSetChartType(h, type), ZC_OK);
        const Bytes saved = Saved(h);
        ASSERT_EQ(LoadBytes(same, saved), ZC_OK);
        const Bytes again = Saved(same);
        // The four-iterator form stops at the end of the shorter sequence, so the message stays
        // valid when the lengths differ.
        const auto diff = std::mismatch(again.begin(), again.end(), saved.begin(), saved.end());
        EXPECT_EQ(again, saved) << "first difference at " << (diff.first - again.begin()) << " of "
                                << saved.size();
        // UpdateWindow paints at once, so each type is drawn from what was read. The picture is
        // not compared; the step shows only that painting runs through.
        InvalidateRect(ZcChGetHWND(same), nullptr, FALSE);
        UpdateWindow(ZcChGetHWND(same));
    }
}

TEST_F(FileExportTest, BytesPastTheChartAndOtherByteOrdersAnswerAStatus) {
    ZcChSetTitle(h, "kept");
    const Bytes saved = Saved(h);
    Bytes padded = saved;
    // Reading ends with the root object, so bytes after it must neither fail the load nor reach
    // the chart.
    padded.insert(padded.end(), 64, 0xEE);
    ASSERT_EQ(LoadBytes(other, saved), ZC_OK);
    // The reference is what other itself writes, not the bytes from h, because other sits in a
    // window of another size and takes that size on.
    const Bytes read = Saved(other);
    EXPECT_EQ(LoadBytes(other, padded), ZC_OK);
    EXPECT_EQ(Saved(other), read);
    // Each 16- and 32-bit word of the archive header as another byte order would write it.
    for (size_t width : {2u, 4u}) {
        Bytes swapped = saved;
        // The swap covers the 20 header bytes, name included: ten words of 2 bytes, then in the
        // second round five of 4. Each round starts from an undamaged copy, and just some failing
        // status is asked for.
        for (size_t at = 0; at + width <= 20; at += width)
            std::reverse(swapped.begin() + at, swapped.begin() + at + width);
        EXPECT_NE(LoadBytes(other, swapped), ZC_OK) << width;
    }
}

}  // namespace
