// ZcTextBlock: a text with a font, a layout, an optional backdrop and a placement rectangle. It measures
// its lines through a driver, places itself (growing from its first corner, or wrapping inside a fixed
// rectangle), keeps the result in its caches (stored with it) and draws backdrop and lines.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/objects/object.h"
#include "graphics/attributes/font.h"
#include "graphics/geometry/rect.h"
#include "graphics/text/text_layout.h"
#include "support/constants.h"

class ZcBackdrop;
class ZcGraphicsDriver;
class ZcString;

class ZcTextBlock : public ZcObject {
    ZC_DECLARE_CLASS(ZcTextBlock)

  public:
    static constexpr int32_t kDefaultMargin = 100;

    // The copy of one line: on the stack for short texts, else as long as the text.
    class LineBuffer {
      public:
        // ZC_E_NOMEMORY when a long text's buffer cannot be had.
        [[nodiscard]] int32_t Prepare(int32_t textLength);
        char* Data() { return data_; }

      private:
        char stack_[128];
        std::unique_ptr<char[]> heap_;
        char* data_ = stack_;
    };

    ZcTextBlock() = default;
    ZcTextBlock(const ZcTextBlock&) = delete;
    ZcTextBlock& operator=(const ZcTextBlock&) = delete;
    ~ZcTextBlock() override;

    // Everything but the text-length word; 1100 when a backdrop or text cannot be made.
    [[nodiscard]] int32_t Assign(const ZcTextBlock& other);
    ZcPoint GetExtent() const { return rect_.p2 - rect_.p1; }

    // The next line from pos (moved past its break), or null at the end of the text.
    const char* NextLine(const char* text, int32_t& pos, LineBuffer& buffer, ZcGraphicsDriver& driver);
    // Where a line of orientation 0, 2 or 3 is drawn, offset from the block's first line.
    void PlaceLine(ZcGraphicsDriver& driver, int32_t offset, ZcPoint& at, int32_t& align,
                   int32_t& angle) const;

    // Owners change these directly and then clear the caches (Invalidate).
    ZcTextLayout& Layout() { return layout_; }
    const ZcTextLayout& GetLayout() const { return layout_; }
    ZcFont& Font() { return font_; }
    ZcRect& Rect() { return rect_; }
    const ZcRect& GetRect() const { return rect_; }
    const ZcRect& GetTextRect() const { return textRect_; }
    ZcPoint GetTextSize() const { return textSize_; }
    ZcString* GetText() const { return text_; }
    ZcBackdrop* GetBackdrop() const { return backdrop_; }
    void SetBackdrop(ZcBackdrop* backdrop);  // shares it
    [[nodiscard]] int32_t GetAutoSize() const { return autoSize_; }
    void SetAutoSize(int32_t autoSize) { autoSize_ = autoSize; }
    [[nodiscard]] int32_t GetMargin() const { return margin_; }
    void SetMargin(int32_t margin) { margin_ = margin; }
    [[nodiscard]] int32_t GetTextLength() const { return textLength_; }
    void SetTextLength(int32_t length) { textLength_ = length; }
    [[nodiscard]] int32_t IsMeasured() const { return measured_; }
    [[nodiscard]] int32_t IsLayoutValid() const { return layoutValid_; }
    void Invalidate() { measured_ = layoutValid_ = 0; }
    // The rectangle moved: the lines are placed anew, the text keeps its measure unless it wraps to the
    // rectangle's width.
    void InvalidatePlacement() {
        if (Wrapping()) measured_ = 0;
        layoutValid_ = 0;
    }

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;  // 0: contents are not compared
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    [[nodiscard]] virtual int32_t CompareTo(const ZcTextBlock& other) const;  // 17: 0
    [[nodiscard]] virtual int32_t Draw(ZcGraphicsDriver& driver);             // 18: the lines
    [[nodiscard]] virtual int32_t Paint(ZcGraphicsDriver& driver);            // 19: placed, backdrop, lines
    [[nodiscard]] virtual int32_t Measure(ZcGraphicsDriver& driver);          // 20: measures and places
    virtual void SetText(ZcString* text);  // 21: shares it, clears the caches

  private:
    bool HasText() const;
    bool Wrapping() const { return layout_.wrap != 0 && autoSize_ == 0; }
    // The backdrop's room plus the margin, or nothing when no backdrop would show.
    ZcRect Insets(ZcGraphicsDriver& driver) const;
    void FitTextRect(const ZcRect& insets);
    [[nodiscard]] int32_t MeasureLines(ZcGraphicsDriver& driver);
    [[nodiscard]] int32_t DrawStacked(ZcGraphicsDriver& driver, LineBuffer& buffer);
    [[nodiscard]] int32_t DrawLines(ZcGraphicsDriver& driver, LineBuffer& buffer);

    ZcTextLayout layout_;
    int32_t autoSize_ = -1;
    ZcBackdrop* backdrop_ = nullptr;
    ZcFont font_;
    int32_t layoutValid_ = 0;
    int32_t margin_ = kDefaultMargin;
    ZcRect rect_;
    int32_t measured_ = 0;
    ZcString* text_ = nullptr;
    ZcPoint textSize_;
    ZcRect textRect_;
    int32_t textLength_ = 0;
};

// Characters (not bytes) of a zero-terminated text in the engine's code page.
int64_t ZcCountCharacters(const char* text);
