// ZcTextBlock: the text block's lines: splitting (with word wrap), placing and drawing them.
#include <algorithm>
#include <cstring>
#include <new>

#include "framework/objects/string.h"
#include "graphics/drivers/graphics_driver.h"
#include "graphics/text/text_block.h"
#include "support/sat_math.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"

namespace {
constexpr char kCR = '\r';
constexpr char kLF = '\n';

bool IsBreak(char c) {
    return c == '\0' || c == kCR || c == kLF;
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
}  // namespace

int64_t ZcCountCharacters(const char* text) {
    int64_t n = 0;
    for (const char* p = text; *p; p = CharNextA(p)) ++n;
    return n;
}

int32_t ZcTextBlock::LineBuffer::Prepare(int32_t textLength) {
    if (textLength < static_cast<int32_t>(sizeof stack_)) {
        data_ = stack_;
        return ZC_OK;
    }
    heap_.reset(new (std::nothrow) char[static_cast<size_t>(textLength) + 1]);
    data_ = heap_ ? heap_.get() : stack_;
    return heap_ ? ZC_OK : ZC_E_NOMEMORY;
}

const char* ZcTextBlock::NextLine(const char* text, int32_t& pos, LineBuffer& buffer,
                                  ZcGraphicsDriver& driver) {
    if (text[pos] == '\0') return nullptr;
    char* line = buffer.Data();
    const bool wrapping = Wrapping();
    const int64_t room = layout_.orientation == ZcTextHorizontal
                             ? static_cast<int64_t>(textRect_.p2.x) - textRect_.p1.x
                             : static_cast<int64_t>(textRect_.p2.y) - textRect_.p1.y;
    int32_t n = 0;
    int32_t breakAt = -1;  // length of the line before the last blank that fitted
    int32_t breakPos = 0;  // that blank's place in the text
    // Wrapping grows the line a word at a time and measures the whole line each time, as it will be
    // drawn; the first word that overflows goes back to the next line, unless it is the line's only word,
    // which then stands alone however long it is.
    for (;;) {
        while (!IsBreak(text[pos]) && !(wrapping && IsBlank(text[pos]))) line[n++] = text[pos++];
        line[n] = '\0';
        if (text[pos] == kCR && text[pos + 1] == kLF) ++pos;  // CR LF is one break
        if (!wrapping) break;
        const int64_t size =
            layout_.orientation == ZcTextStacked
                ? ZcCountCharacters(line) * static_cast<int64_t>(driver.GetTextMetrics().height)
                : driver.MeasureText(line, textLength_);
        if (size > room) {
            if (breakAt >= 0) {
                line[breakAt] = '\0';
                pos = breakPos;
            }
            break;
        }
        if (!IsBlank(text[pos])) break;
        breakAt = n;
        breakPos = pos;
        line[n++] = text[pos++];
    }
    if (text[pos] != '\0') ++pos;
    return line;
}

void ZcTextBlock::PlaceLine(ZcGraphicsDriver& driver, int32_t offset, ZcPoint& at, int32_t& align,
                            int32_t& angle) const {
    // In 64 bits: stored rectangles and sizes may lie anywhere in the int32 range.
    const int64_t x1 = textRect_.p1.x, y1 = textRect_.p1.y, x2 = textRect_.p2.x, y2 = textRect_.p2.y;
    const int64_t cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const int64_t height = textSize_.y;
    const int64_t h2 = height / 2;
    int64_t x = 0, y = 0;
    // The rectangle is in the driver's units; which of its y edges is the top depends on whether the
    // driver's y runs down (device) or up (chart twips), and turned text swaps the roles of x and y.
    const bool yDown = driver.IsYDown() != 0;
    const int32_t h = layout_.horizontal, v = layout_.vertical;
    align = h == ZcTextHCentre ? 1 : (h == ZcTextRight ? 2 : 0);
    switch (layout_.orientation) {
        case ZcTextUp:
            angle = 90;
            x = (v == ZcTextVCentre ? cx + h2 : (v == ZcTextBottom ? x2 : x1 + height)) - offset;
            y = h == ZcTextHCentre ? cy : (h == ZcTextRight ? (yDown ? y1 : y2) : (yDown ? y2 : y1));
            break;
        case ZcTextDown:
            angle = -90;
            x = (v == ZcTextVCentre ? cx - h2 : (v == ZcTextBottom ? x1 : x2 - height)) + offset;
            y = h == ZcTextHCentre ? cy : (h == ZcTextRight ? (yDown ? y2 : y1) : (yDown ? y1 : y2));
            break;
        default: {
            angle = 0;
            x = h == ZcTextHCentre ? cx : (h == ZcTextRight ? x2 : x1);
            int64_t base;
            if (yDown) {
                base = v == ZcTextVCentre ? cy + h2 : (v == ZcTextBottom ? y2 : y1 + height);
            } else {
                base = v == ZcTextVCentre ? cy - h2 : (v == ZcTextBottom ? y1 : y2 - height);
            }
            y = base + offset;
            break;
        }
    }
    at = {ZcSat32(x), ZcSat32(y)};
}

int32_t ZcTextBlock::Draw(ZcGraphicsDriver& driver) {
    if (!HasText()) return ZC_OK;
    LineBuffer buffer;
    if (buffer.Prepare(text_->GetLength()) != ZC_OK) return ZC_E_NOMEMORY;
    if (const int32_t status = driver.SetFont(font_); status != ZC_OK) return status;
    return layout_.orientation == ZcTextStacked ? DrawStacked(driver, buffer) : DrawLines(driver, buffer);
}

int32_t ZcTextBlock::DrawLines(ZcGraphicsDriver& driver, LineBuffer& buffer) {
    const ZcTextMetrics m = driver.GetTextMetrics();
    // The offset runs across the lines from the block's far side: each next line stands a line height plus
    // the font's line gap further on, whatever the orientation (PlaceLine turns it).
    int64_t offset = static_cast<int64_t>(textSize_.y) - m.typoAscent - m.descent;
    int32_t pos = 0;
    while (const char* line = NextLine(text_->CStr(), pos, buffer, driver)) {
        ZcPoint at;
        int32_t align = 0, angle = 0;
        PlaceLine(driver, ZcSat32(offset), at, align, angle);
        if (!driver.DrawTextInt(line, at, align, angle)) return ZC_E_DEVICE;
        offset -= static_cast<int64_t>(m.height) + m.lineGap;
    }
    return ZC_OK;
}

// Upright letters one under another, each line a column.
int32_t ZcTextBlock::DrawStacked(ZcGraphicsDriver& driver, LineBuffer& buffer) {
    const int64_t letter = driver.GetTextMetrics().height;
    const double m = driver.MeasureText("M", textLength_);
    const int64_t column = ZcTruncToInt32(m * 1.5);
    const int64_t halfColumn = ZcTruncToInt32(m * 1.5 * 0.5);
    const char* text = text_->CStr();
    int64_t n = 0;
    for (int32_t pos = 0; NextLine(text, pos, buffer, driver);) ++n;
    const int64_t x1 = textRect_.p1.x, y1 = textRect_.p1.y, x2 = textRect_.p2.x, y2 = textRect_.p2.y;
    int64_t x = x1;
    if (layout_.horizontal == ZcTextHCentre)
        x = x1 + (x2 - n * column - x1) / 2 + halfColumn;
    else if (layout_.horizontal == ZcTextRight)
        x = x2 + (1 - n) * column;
    int32_t status = ZC_OK;
    int32_t pos = 0;
    while (status == ZC_OK) {
        const char* line = NextLine(text, pos, buffer, driver);
        if (!line) break;
        const int64_t height = ZcCountCharacters(line) * letter;
        int64_t y = y2 - letter;
        if (layout_.vertical == ZcTextVCentre)
            y = y2 + (y1 - y2 + height) / 2 - letter;
        else if (layout_.vertical == ZcTextBottom)
            y = y1 - letter + height;
        for (const char* p = line; *p;) {
            const char* next = CharNextA(p);
            char one[8] = {};
            std::memcpy(one, p, std::min<size_t>(static_cast<size_t>(next - p), sizeof one - 1));
            if (!driver.DrawTextInt(one, {ZcSat32(x), ZcSat32(y)}, 1, 0)) status = ZC_E_DEVICE;
            y -= letter;
            p = next;
        }
        x += column;
    }
    return status;
}
