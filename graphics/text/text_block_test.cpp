/*
 * Checks ZcTextBlock by measuring and painting it on a FillRecorder, a fake driver that logs each
 * drawing call as a string and counts measurements. A Block holds the text; a test then sets
 * layout, auto size and rectangle, calls Measure or Paint, and compares sizes, rectangles or
 * logged calls with numbers worked out from the recorder's fixed metrics. The setup has to come
 * before measuring, because Measure fills caches that Paint then draws from. The last two tests
 * follow those caches through storing, loading and cloning.
 */
#include "graphics/text/text_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/objects/string.h"
#include "graphics/decorations/backdrop.h"
#include "graphics/drivers/testing/fill_recorder.h"
#include "graphics/geometry/testing/store_and_load.h"
#include "zcchart/zc_status.h"

namespace {

using zc_test::FillRecorder;
using Lines = std::vector<std::string>;

// Metrics of the recorder: ascent 80, typographic ascent 70, descent 20, height 100, line gap 10; every
// character 10 wide.
struct Block {
    ZcTextBlock block;
    // The string starts with one reference held here. SetText has to give the block a reference of
    // its own, since the tests read the text long after this Release.
    explicit Block(const char* text) {
        auto* s = new ZcString();
        EXPECT_EQ(s->Assign(text), ZC_OK);
        block.SetText(s);
        s->Release();
    }
};

// A new backdrop of the frame style, shared by the block.
ZcBackdrop* GiveBackdrop(ZcTextBlock& block, int32_t frameStyle) {
    auto* backdrop = new ZcBackdrop();
    backdrop->Frame().style = frameStyle;
    block.SetBackdrop(backdrop);
    backdrop->Release();
    return backdrop;
}

// Collects the lines that NextLine yields from a measured block. NextLine moves pos forward itself
// and ends the loop with null; an empty line comes back as an empty string and so does not stop
// it. Each line is copied into a string at once, because the buffer dies with this function.
Lines Split(const char* text, int32_t wrap, int32_t autoSize, int32_t width) {
    FillRecorder d;
    Block b(text);
    b.block.Layout().wrap = wrap;
    b.block.SetAutoSize(autoSize);
    b.block.Rect() = {{0, 0}, {width, 1000}};
    EXPECT_EQ(b.block.Measure(d), ZC_OK);
    ZcTextBlock::LineBuffer buffer;
    EXPECT_EQ(buffer.Prepare(b.block.GetText()->GetLength()), ZC_OK);
    Lines out;
    int32_t pos = 0;
    while (const char* line = b.block.NextLine(b.block.GetText()->CStr(), pos, buffer, d))
        out.push_back(line);
    return out;
}

TEST(TextBlockLines, BreaksAndWrapping) {
    struct Case {
        const char* text;
        int32_t wrap, autoSize, width;
        Lines want;
    };
    // Auto size -1 lets the block grow, 0 keeps the given width. At 10 per character "aa bb" is 50
    // wide, so it fits 50 and 55 but breaks at 49. A break at the very end of the text opens no
    // further empty line, and CR LF counts as one break. Wrapping also breaks at a tab; of two
    // spaces only the one at the break is dropped, which is why "bb " keeps its other space.
    const Case cases[] = {
        {"ab\r\ncd", 0, -1, 0, {"ab", "cd"}},
        {"ab\n", 0, -1, 0, {"ab"}},
        {"ab\n\ncd", 0, -1, 0, {"ab", "", "cd"}},
        {"ab\rcd\r", 0, -1, 0, {"ab", "cd"}},
        {"aa bb", 0, 0, 5, {"aa bb"}},                  // no wrap: one line whatever its width
        {"hello world", 1, 0, 25, {"hello", "world"}},  // a word wider than the rectangle stands alone
        {"aa bb cc", 1, 0, 55, {"aa bb", "cc"}},
        {"aa bb cc", 1, 0, 50, {"aa bb", "cc"}},  // a line exactly as long as the room fits
        {"aa bb cc", 1, 0, 49, {"aa", "bb", "cc"}},
        {"aa\tbb  cc", 1, 0, 40, {"aa", "bb ", "cc"}},
        {"aa bb\r\ncc dd", 1, 0, 55, {"aa bb", "cc dd"}},
        {"aa bb cc", 1, -1, 25, {"aa bb cc"}},  // wrap is ignored while the block grows
    };
    for (const Case& c : cases) EXPECT_EQ(Split(c.text, c.wrap, c.autoSize, c.width), c.want) << c.text;
    // A text of 128 characters or more takes its line buffer from the heap.
    const std::string longText = std::string(200, 'x') + "\n" + std::string(150, 'y');
    const Lines longLines = Split(longText.c_str(), 0, -1, 0);
    // Fatal on a wrong count, since the next line indexes the second element.
    ASSERT_EQ(longLines.size(), 2u);
    EXPECT_EQ(longLines[1], std::string(150, 'y'));
}

TEST(TextBlockMeasure, SizesOfHorizontalAndStackedText) {
    struct Case {
        const char* text;
        int32_t orientation;
        ZcPoint size;
        ZcPoint extent;
    };
    // Horizontal width is that of the longest line, 3 x 10 = 30. A stacked block gives every line
    // a column 15 wide and takes its height from the longest line, 3 letters x 100 = 300. The
    // two-byte letter in the third case counts once, hence 200 and not 300.
    const Case cases[] = {
        {"ab\ncde", ZcTextHorizontal, {30, 220}, {30, 220}},  // (80 + 10) x 1 + 20 x 3 + 70
        {"ab\ncde", ZcTextStacked, {30, 300}, {30, 300}},     // 1.5 x "M" x 2 lines, 3 letters
        {"a\xc3\xa9", ZcTextStacked, {15, 200}, {15, 200}},   // letters, not bytes
        {"ab\ncde", ZcTextUp, {30, 220}, {220, 30}},          // turned: the rectangle swaps the size
        {"", ZcTextHorizontal, {0, 0}, {0, 0}},
    };
    for (const Case& c : cases) {
        FillRecorder d;
        Block b(c.text);
        b.block.Layout().orientation = c.orientation;
        // Auto size is left on, so the far corner is a result and not an input: it may lie before
        // the near corner, as here, and the text still starts at x 1000.
        b.block.Rect() = {{1000, 2000}, {0, 0}};
        ASSERT_EQ(b.block.Measure(d), ZC_OK) << c.text;
        EXPECT_EQ(b.block.GetTextSize().x, c.size.x) << c.text;
        EXPECT_EQ(b.block.GetTextSize().y, c.size.y) << c.text;
        EXPECT_EQ(b.block.GetExtent().x, c.extent.x) << c.text;
        EXPECT_EQ(b.block.GetExtent().y, c.extent.y) << c.text;
        EXPECT_EQ(b.block.GetTextRect().p1.x, 1000);
    }
}

// A block moved to another rectangle is placed anew there; wrapped text breaks again at the new width.
TEST(TextBlockMeasure, MovedBlockIsPlacedAtItsNewRectangle) {
    struct Case {
        int32_t wrap, autoSize;
        ZcRect moved;
        ZcPoint size;
    };
    const Case cases[] = {
        {0, -1, {{300, 400}, {300, 400}}, {80, 110}},  // grows from the new corner
        {0, 0, {{300, 400}, {349, 1400}}, {80, 110}},
        {1, 0, {{300, 400}, {349, 1400}}, {20, 330}},  // "aa bb cc" at 49 wide: three lines
    };
    for (const Case& c : cases) {
        FillRecorder d;
        Block b("aa bb cc");
        b.block.Layout().wrap = c.wrap;
        b.block.SetAutoSize(c.autoSize);
        // At 80 wide the eight characters fit on one line even with wrap on, so the three lines of
        // the last case can only come from breaking the text again after the move.
        b.block.Rect() = {{0, 0}, {80, 1000}};
        ASSERT_EQ(b.block.Measure(d), ZC_OK);
        b.block.Rect() = c.moved;
        // The first Measure left the block placed. Without this call the second one could keep the
        // old placement, since placing is worked out from the rectangle only when it is due.
        b.block.InvalidatePlacement();
        ASSERT_EQ(b.block.Measure(d), ZC_OK);
        EXPECT_EQ(b.block.GetTextRect().p1.x, 300) << c.wrap << c.autoSize;
        EXPECT_EQ(b.block.GetTextRect().p1.y, 400) << c.wrap << c.autoSize;
        EXPECT_EQ(b.block.GetTextSize().x, c.size.x) << c.wrap << c.autoSize;
        EXPECT_EQ(b.block.GetTextSize().y, c.size.y) << c.wrap << c.autoSize;
    }
}

TEST(TextBlockMeasure, VisibleBackdropAddsItsRoomAndTheMargin) {
    FillRecorder d;
    d.resolution = {1440, 1440};  // one device unit per twip: a 20-twip frame takes 20
    Block b("ab\ncde");
    b.block.Rect() = {{1000, 2000}, {0, 0}};
    ZcBackdrop* backdrop = GiveBackdrop(b.block, ZcFrameNone);
    // An invisible backdrop gives no margin.
    ASSERT_EQ(b.block.Measure(d), ZC_OK);
    EXPECT_EQ(b.block.GetTextRect().p1.x, 1000);
    EXPECT_EQ(b.block.GetRect().p2.y, 2220);

    backdrop->Frame().style = ZcFrameSingle;
    // The frame was changed through the backdrop's own pointer, behind the block's back, so the
    // block must be told before it measures again.
    b.block.Invalidate();
    ASSERT_EQ(b.block.Measure(d), ZC_OK);
    // Each side now takes 120: 20 for the frame and 100 for the margin. Across: 1000 + 120 = 1120,
    // plus 30 of text = 1150, plus 120 = 1270. Down: 2120 + 220 = 2340, plus 120 = 2460.
    EXPECT_EQ(b.block.GetTextRect().p1.x, 1120);
    EXPECT_EQ(b.block.GetTextRect().p1.y, 2120);
    EXPECT_EQ(b.block.GetTextRect().p2.x, 1150);
    EXPECT_EQ(b.block.GetTextRect().p2.y, 2340);
    EXPECT_EQ(b.block.GetRect().p2.x, 1270);
    EXPECT_EQ(b.block.GetRect().p2.y, 2460);

    // Painting a placed block measures nothing again: the frame, then the lines.
    d.calls.clear();
    // Both logs are reset after measuring, so what follows counts the work of Paint alone.
    d.measureCalls = 0;
    ASSERT_EQ(b.block.Paint(d), ZC_OK);
    EXPECT_EQ(d.measureCalls, 0);
    // Four frame sides and two text lines. The first side runs from 1000 to 1019 because the
    // recorded right edge is inclusive, 20 units in all; the first line of text is therefore call
    // 4.
    ASSERT_EQ(d.calls.size(), 6u);
    EXPECT_EQ(d.calls[0], "rect 1000 2000 1019 2460 #000000");
    EXPECT_EQ(d.calls[4].substr(0, 5), "text ");

    // An empty text places the block with the insets alone and draws only the backdrop.
    auto* empty = new ZcString();
    b.block.SetText(empty);
    empty->Release();
    d.calls.clear();
    ASSERT_EQ(b.block.Paint(d), ZC_OK);
    // No Measure is called after SetText: Paint has to notice the new text and place the block
    // itself. 240 is the inset of 120 on both sides with no text between.
    EXPECT_EQ(b.block.GetExtent().x, 240);
    EXPECT_EQ(d.Only("text").size(), 0u);
    EXPECT_EQ(d.Only("rect").size(), 4u);
}

// The same font failure surfaces under two codes. Draw hands on the driver's ZC_E_FONT, while
// Measure turns it into ZC_E_DEVICE; Paint on an unplaced block measures first and so returns
// Measure's code. Nothing may be drawn in either case.
TEST(TextBlockMeasure, FontFailureLeavesTheBlockUnplaced) {
    FillRecorder d;
    d.setFontStatus = ZC_E_FONT;
    Block b("ab");
    EXPECT_EQ(b.block.Measure(d), ZC_E_DEVICE);
    EXPECT_EQ(b.block.IsMeasured(), 0);
    EXPECT_EQ(b.block.IsLayoutValid(), 0);
    EXPECT_EQ(b.block.Draw(d), ZC_E_FONT);
    EXPECT_EQ(b.block.Paint(d), ZC_E_DEVICE);
    EXPECT_TRUE(d.calls.empty());
}

TEST(TextBlockDraw, LinePlacementOnDevicesGrowingEitherWay) {
    // One line "ab" in (0, 0)-(1000, 500): text height 110, offset 110 - 70 - 20 = 20, centre (500, 250).
    struct Case {
        int32_t orientation, horizontal, vertical;
        bool yDown;
        const char* want;
    };
    // In a call, a is the alignment and r the angle. The recorder numbers alignments differently
    // from the layout: right is 1 here but a2 there, centre is 2 here but a1. With y growing
    // upwards the baseline is at 500 - 110 + 20 = 410 for top, 0 + 20 = 20 for bottom and 250 - 55
    // + 20 = 215 for centre. Turned text applies the same offset along x: 110 - 20 = 90 running up
    // from the left edge, 1000 - 110 + 20 = 910 running down from the right. Horizontal values 3
    // and 4 give the same as 0.
    const Case cases[] = {
        {0, 0, 0, false, "text 0,410 a0 r0 ab"},     {0, 1, 1, false, "text 1000,20 a2 r0 ab"},
        {0, 2, 2, false, "text 500,215 a1 r0 ab"},   {0, 0, 0, true, "text 0,130 a0 r0 ab"},
        {0, 1, 1, true, "text 1000,520 a2 r0 ab"},   {0, 2, 2, true, "text 500,325 a1 r0 ab"},
        {0, 3, 0, false, "text 0,410 a0 r0 ab"},     {0, 4, 0, true, "text 0,130 a0 r0 ab"},
        {2, 0, 0, false, "text 90,0 a0 r90 ab"},     {2, 0, 0, true, "text 90,500 a0 r90 ab"},
        {2, 1, 1, true, "text 980,0 a2 r90 ab"},     {2, 2, 2, false, "text 535,250 a1 r90 ab"},
        {3, 0, 0, false, "text 910,500 a0 r-90 ab"}, {3, 0, 0, true, "text 910,0 a0 r-90 ab"},
        {3, 1, 1, false, "text 20,0 a2 r-90 ab"},    {3, 2, 2, true, "text 465,250 a1 r-90 ab"},
    };
    for (const Case& c : cases) {
        FillRecorder d;
        d.yDown = c.yDown;
        Block b("ab");
        // The constructor takes the two alignments first and the orientation third, while the
        // table rows lead with the orientation.
        b.block.Layout() = ZcTextLayout(c.horizontal, c.vertical, c.orientation, 0);
        // Alignment shows only while the rectangle keeps its 1000 x 500; a growing block would fit
        // itself to the text.
        b.block.SetAutoSize(0);
        b.block.Rect() = {{0, 0}, {1000, 500}};
        ASSERT_EQ(b.block.Paint(d), ZC_OK);
        ASSERT_EQ(d.calls.size(), 1u);
        EXPECT_EQ(d.calls[0], c.want)
            << c.orientation << " " << c.horizontal << " " << c.vertical << " " << c.yDown;
    }
}

TEST(TextBlockDraw, LinesStepByHeightAndGapAndAFailureEndsTheDrawing) {
    FillRecorder d;
    d.yDown = false;
    Block b("ab\ncd\nef");
    b.block.Layout() = ZcTextLayout(0, 0, 0, 0);
    b.block.SetAutoSize(0);
    b.block.Rect() = {{0, 0}, {1000, 500}};
    ASSERT_EQ(b.block.Paint(d), ZC_OK);
    // Height 330, first offset 240, base 170.
    EXPECT_EQ(d.calls, (Lines{"text 0,410 a0 r0 ab", "text 0,300 a0 r0 cd", "text 0,190 a0 r0 ef"}));
    d.calls.clear();
    // Calls count from 0, so the first line succeeds and the second fails. The failing call is
    // logged too, which makes two, and "ef" is not attempted.
    d.failFrom = 1;
    EXPECT_EQ(b.block.Draw(d), ZC_E_DEVICE);
    EXPECT_EQ(d.calls.size(), 2u);
}

TEST(TextBlockDraw, StackedLettersInColumns) {
    struct Case {
        int32_t horizontal, vertical;
        Lines want;
    };
    // Letter height 100, column 15, half column 7; columns "ab" and "cde" in (0, 0)-(1000, 500).
    const Case cases[] = {
        {0,
         0,
         {"text 0,400 a1 r0 a", "text 0,300 a1 r0 b", "text 15,400 a1 r0 c", "text 15,300 a1 r0 d",
          "text 15,200 a1 r0 e"}},
        {1,
         1,
         {"text 985,100 a1 r0 a", "text 985,0 a1 r0 b", "text 1000,200 a1 r0 c", "text 1000,100 a1 r0 d",
          "text 1000,0 a1 r0 e"}},
        {2,
         2,
         {"text 492,250 a1 r0 a", "text 492,150 a1 r0 b", "text 507,300 a1 r0 c", "text 507,200 a1 r0 d",
          "text 507,100 a1 r0 e"}},
    };
    for (const Case& c : cases) {
        FillRecorder d;
        Block b("ab\ncde");
        b.block.Layout() = ZcTextLayout(c.horizontal, c.vertical, ZcTextStacked, 0);
        b.block.SetAutoSize(0);
        b.block.Rect() = {{0, 0}, {1000, 500}};
        ASSERT_EQ(b.block.Paint(d), ZC_OK);
        EXPECT_EQ(d.calls, c.want) << c.horizontal;
    }
    // A failing letter finishes its column and ends the drawing.
    FillRecorder d;
    d.failFrom = 0;
    Block b("ab\ncde");
    b.block.Layout().orientation = ZcTextStacked;
    EXPECT_EQ(b.block.Paint(d), ZC_E_DEVICE);
    // The letter "a" fails, "b" is still sent, and the column "cde" is not begun.
    EXPECT_EQ(d.calls.size(), 2u);
}

TEST(TextBlockStore, CachesTravelAndSchemaOneHasNoTextLength) {
    FillRecorder d;
    Block b("ab\ncde");
    GiveBackdrop(b.block, ZcFrameSingle);
    b.block.Layout() = ZcTextLayout(1, 0, 2, 0);
    b.block.Rect() = {{10, 20}, {0, 0}};
    // The value has two different bytes so that its stored form, 34 12, can be searched for in the
    // archive further down.
    b.block.SetTextLength(0x1234);
    ASSERT_EQ(b.block.Measure(d), ZC_OK);

    int32_t status = -1;
    ZcTextBlock* read = zc_test::StoreAndLoad(b.block, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetAutoSize(), -1);
    EXPECT_EQ(read->IsLayoutValid(), -1);
    EXPECT_NE(read->IsMeasured(), 0);
    EXPECT_EQ(read->GetTextLength(), 0x1234);
    EXPECT_EQ(read->Layout().orientation, 2);
    EXPECT_EQ(read->GetRect().p2.x, b.block.GetRect().p2.x);
    EXPECT_EQ(read->GetTextRect().p2.y, b.block.GetTextRect().p2.y);
    // The text size is kept as it was before turning, so it is 220 high although this block runs
    // upwards.
    EXPECT_EQ(read->GetTextSize().y, 220);
    ASSERT_NE(read->GetBackdrop(), nullptr);
    EXPECT_EQ(read->GetBackdrop()->Frame().style, 1);
    EXPECT_STREQ(read->GetText()->CStr(), "ab\ncde");
    d.measureCalls = 0;
    EXPECT_EQ(read->Paint(d), ZC_OK);
    EXPECT_EQ(d.measureCalls, 0);  // drawn from the stored caches
    read->Release();

    // The same bytes as schema 1: the class header says 1 and the text-length word is absent.
    zc_test::WriteArchive w;
    w.ar.WriteObject(&b.block);
    std::vector<uint8_t> bytes = w.Bytes();
    // The class name, a zero byte and the schema as a 16-bit word with the low byte first. The
    // name takes 11 bytes, so the schema's low byte is at index 12, where 2 is turned into 1.
    const uint8_t header[] = {'Z', 'c', 'T', 'e', 'x', 't', 'B', 'l', 'o', 'c', 'k', 0, 2, 0};
    auto at = std::search(bytes.begin(), bytes.end(), std::begin(header), std::end(header));
    ASSERT_NE(at, bytes.end());
    at[12] = 1;
    const uint8_t word[] = {0x34, 0x12};
    // Searched from the back, because the same two bytes could also turn up earlier by chance. The
    // word must be cut out and not zeroed: a schema 1 reader does not expect it and would take
    // later bytes out of step.
    auto last = std::find_end(bytes.begin(), bytes.end(), std::begin(word), std::end(word));
    ASSERT_NE(last, bytes.end());
    bytes.erase(last, last + 2);
    zc_test::ReadArchive r(bytes);
    auto* old = static_cast<ZcTextBlock*>(r.ar.ReadRoot(nullptr, &ZcTextBlock::ClassInfo));
    ASSERT_EQ(r.ar.GetResult(), ZC_OK);
    ASSERT_NE(old, nullptr);
    // With no word in the archive the length is 0, and the text rectangle below shows that the
    // other fields still came through in step.
    EXPECT_EQ(old->GetTextLength(), 0);
    EXPECT_EQ(old->GetTextRect().p2.y, b.block.GetTextRect().p2.y);
    old->Release();
}

TEST(TextBlockCopy, AssignCopiesAllButTheTextLength) {
    FillRecorder d;
    Block b("ab");
    GiveBackdrop(b.block, ZcFrameTriple);
    b.block.SetMargin(7);
    b.block.SetTextLength(3);
    ASSERT_EQ(b.block.Measure(d), ZC_OK);
    auto* copy = static_cast<ZcTextBlock*>(b.block.Clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->GetBackdrop(), nullptr);
    // Text and backdrop are copied as objects of their own, so changing the copy's frame or text
    // leaves the source alone.
    EXPECT_NE(copy->GetBackdrop(), b.block.GetBackdrop());
    EXPECT_EQ(copy->GetBackdrop()->Frame().style, ZcFrameTriple);
    ASSERT_NE(copy->GetText(), nullptr);
    EXPECT_NE(copy->GetText(), b.block.GetText());
    EXPECT_STREQ(copy->GetText()->CStr(), "ab");
    EXPECT_EQ(copy->GetMargin(), 7);
    EXPECT_EQ(copy->GetTextLength(), 0);
    EXPECT_EQ(copy->IsLayoutValid(), -1);
    EXPECT_EQ(copy->GetRect().p2.x, b.block.GetRect().p2.x);
    // The two questions are answered separately: Compare finds no difference, yet IsEqual does not
    // report the copy as equal.
    EXPECT_EQ(copy->IsEqual(&b.block), 0);
    EXPECT_EQ(copy->Compare(&b.block), 0);
    copy->Release();
}

}  // namespace
