// ZcValueBlock: a text block whose text is made from a value. It holds the value and an optional format
// code; whenever it is measured after a change it formats the value into its text, takes the colour the
// code names and repeats the code's fill character until the text fills a fixed-width block.
#pragma once

#include <cstdint>
#include <new>

#include "framework/objects/string.h"
#include "graphics/attributes/color.h"
#include "graphics/text/text_block.h"
#include "support/constants.h"

class ZcTextFormat;
class ZcValue;

class ZcValueBlock : public ZcTextBlock {
    ZC_DECLARE_CLASS(ZcValueBlock)

  public:
    ZcValueBlock() = default;
    ~ZcValueBlock() override;

    // Shares the value (or none) and formats again at the next measure.
    void SetValue(ZcValue* value);
    ZcValue* GetValue() const { return value_; }
    ZcTextFormat* GetFormat() const { return format_; }
    // The code of the block's format, or null without one.
    ZcString* GetFormatCode() const;
    // The text of the last formatting (null only without memory).
    const ZcString* GetFormattedText() const { return formatted_; }
    const ZcColor& GetTextColor() const { return textColor_; }
    [[nodiscard]] int32_t IsTextValid() const { return textValid_; }

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    // ZcTextBlock
    [[nodiscard]] int32_t Paint(ZcGraphicsDriver& driver) override;
    [[nodiscard]] int32_t Measure(ZcGraphicsDriver& driver) override;
    void SetText(ZcString* text) override { SetValue(text); }

    using ZcTextBlock::CompareTo;
    [[nodiscard]] virtual int32_t CompareTo(const ZcValueBlock& other) const;  // 0
    // Makes the format when there is none (1100 without memory) and gives it the code; the parser's
    // answer and error position come back.
    [[nodiscard]] virtual int32_t SetFormatCode(ZcString* code, int32_t* errorPosition);

  protected:
    // Copies this block's own part into a new block of the same class; 1100 when something cannot be made.
    [[nodiscard]] int32_t CopyInto(ZcValueBlock& copy) const;
    // Drops the format: the value then shows in its own text form.
    void ReleaseFormat();
    void Changed();

  private:
    [[nodiscard]] int32_t FormatValue(ZcGraphicsDriver& driver);
    bool HaveFormatted();
    void ShowFormatted();
    void FillWidth(ZcGraphicsDriver& driver);

    ZcValue* value_ = nullptr;
    ZcTextFormat* format_ = nullptr;
    int32_t textValid_ = 0;
    // Counted, not embedded: the text block shares it, and so may other objects a file names it in.
    ZcString* formatted_ = new (std::nothrow) ZcString();
    uint8_t fillChar_ = 0;
    int32_t fillPos_ = 0;
    ZcColor textColor_;
};
