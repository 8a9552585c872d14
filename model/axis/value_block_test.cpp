/*
 * Checks value blocks and the axis scale block built on them: lazy formatting, the code's colour,
 * filling to a width, cloning, one code per format kind, and storing. Blocks are measured or
 * painted against a recording driver, so widths come from a set character width and not from a
 * real font. Setting a value or code only marks the text stale, so tests go through Shown, Measure
 * or Paint before they look at the text. Helpers release their own references once the block has
 * taken the object.
 */
#include "model/axis/value_block.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/app/intl.h"
#include "framework/format/testing/format_tables.h"
#include "framework/format/text_format.h"
#include "framework/objects/double.h"
#include "graphics/drivers/testing/fill_recorder.h"
#include "graphics/geometry/testing/store_and_load.h"
#include "model/axis/axis_scale_block.h"
#include "zcchart/zc_status.h"

namespace {

using zc_test::FillRecorder;

// Remembers the font colour of the last SetFont, i.e. the colour the text is drawn in.
struct ColourRecorder : FillRecorder {
    ZcColor drawn;
    int32_t SetFont(const ZcFont& font) override {
        drawn = font.GetColor();
        // Passed on so that the base recorder still does its part for the font.
        return FillRecorder::SetFont(font);
    }
};

class ValueBlockTest : public ::testing::Test {
  protected:
    // Loaded once for the suite, before any test parses a code or formats a value.
    static void SetUpTestSuite() { ZcLoadFormatTablesForTest(); }

    // The caller owns the returned reference and must release it, as SetCode does.
    static ZcString* Code(const char* text) {
        auto* s = new ZcString();
        EXPECT_EQ(s->Assign(text), ZC_OK);
        return s;
    }
    // Sets the code, keeping no reference of the test's own.
    static int32_t SetCode(ZcValueBlock& block, const char* text) {
        // A null text passes a null code, which is different from the empty code that "" makes.
        ZcString* code = text ? Code(text) : nullptr;
        const int32_t status = block.SetFormatCode(code, nullptr);
        if (code) code->Release();
        return status;
    }
    static void SetNumber(ZcValueBlock& block, double v, int32_t decimals = -1) {
        auto* value = new ZcDouble(v, decimals);
        block.SetValue(value);
        value->Release();
    }
    // Measures first, since that is what brings the text up to date; GetText alone could return
    // the text from before the last change.
    static std::string Shown(ZcValueBlock& block) {
        FillRecorder d;
        EXPECT_EQ(block.Measure(d), ZC_OK);
        return block.GetText() ? block.GetText()->CStr() : "";
    }
    static std::string CodeOf(const ZcValueBlock& block) {
        // The marker keeps a block without a code apart from one whose code is empty.
        return block.GetFormatCode() ? block.GetFormatCode()->CStr() : "(none)";
    }
};

TEST_F(ValueBlockTest, FormatsItsValueLazily) {
    ZcValueBlock block;
    EXPECT_EQ(Shown(block), "");  // no value: an empty text
    SetNumber(block, 2.5);
    EXPECT_EQ(Shown(block), "2.5");  // no format: the value's own text form
    ASSERT_EQ(SetCode(block, "0.00"), ZC_OK);
    // The new code has only cleared the flag; the text is made by the Shown call that follows,
    // after which the flag is -1, the value of kZcTrue.
    EXPECT_EQ(block.IsTextValid(), 0);
    EXPECT_EQ(Shown(block), "2.50");
    EXPECT_EQ(block.IsTextValid(), -1);
    SetNumber(block, 7);
    EXPECT_EQ(Shown(block), "7.00");
    EXPECT_NE(SetCode(block, "0.0\"unclosed"), ZC_OK);  // a refused code keeps the one in force
    EXPECT_EQ(Shown(block), "7.00");
}

TEST_F(ValueBlockTest, CodeColourIsUsedForDrawingOnly) {
    ZcValueBlock block;
    block.Font().SetColor(ZcColor(0, 128, 0));
    SetNumber(block, 3);
    ASSERT_EQ(SetCode(block, "[Red]0"), ZC_OK);
    ColourRecorder d;
    // No Measure is needed before this: the changes above left the layout invalid, so Paint
    // measures and formats by itself.
    ASSERT_EQ(block.Paint(d), ZC_OK);
    EXPECT_EQ(d.Only("text").size(), 1u);
    EXPECT_EQ(d.drawn, ZcColor(255, 0, 0));
    EXPECT_EQ(block.Font().GetColor(), ZcColor(0, 128, 0));

    ASSERT_EQ(SetCode(block, "0"), ZC_OK);  // a code without colour: the font's
    ColourRecorder plain;
    ASSERT_EQ(block.Paint(plain), ZC_OK);
    EXPECT_EQ(plain.drawn, ZcColor(0, 128, 0));
}

TEST_F(ValueBlockTest, FillCharacterFillsAFixedWidth) {
    struct Case {
        int32_t charWidth, width, autoSize;
        size_t minLength, maxLength;
    };
    // For characters 7 wide, "$42" is 21 wide and the first fill makes it 28. The next estimate is
    // 1972 / 7 - 1 = 280 fills, giving 1988; two single fills then give 1995 and 2002. That is 3 +
    // 1 + 280 + 2 = 286 characters.
    const Case cases[] = {
        {10, 2000, 0, 200, 200},  // "$" + fill + "42" until at least 2000 wide
        {7, 2000, 0, 286, 286},   // 2000 / 7 rounded up
        {10, 20, 0, 3, 3},        // already wider: no fill
        {0, 2000, 0, 3, 5},       // a character 0 wide would never fill the block
        {10, 2000, -1, 3, 3},     // a block sized to its text is not filled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charWidth);
        ZcValueBlock block;
        SetNumber(block, 42);
        // The star makes the next character, "-", the fill, and its place lies between the "$" and
        // the digits.
        ASSERT_EQ(SetCode(block, "$*-0"), ZC_OK);
        block.SetAutoSize(c.autoSize);
        block.Rect() = {{0, 0}, {c.width, 300}};
        FillRecorder d;
        d.charWidth = c.charWidth;
        ASSERT_EQ(block.Measure(d), ZC_OK);
        const std::string text = block.GetText()->CStr();
        // The bounds differ only for the zero-wide case, where the text may hold a fill or two
        // that were tried before filling stopped.
        EXPECT_GE(text.size(), c.minLength);
        EXPECT_LE(text.size(), c.maxLength);
        EXPECT_EQ(text.front(), '$');
        // Together with the check of the first character, this shows that the fills went into the
        // middle and not to either end.
        EXPECT_EQ(text.substr(text.size() - 2), "42");
    }
}

TEST_F(ValueBlockTest, CloneHasItsOwnFormat) {
    ZcValueBlock block;
    SetNumber(block, 1.5);
    ASSERT_EQ(SetCode(block, "0.00"), ZC_OK);
    EXPECT_EQ(Shown(block), "1.50");
    auto* copy = static_cast<ZcValueBlock*>(block.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetValue(), block.GetValue());  // the value is shared
    EXPECT_NE(copy->GetFormat(), block.GetFormat());
    ASSERT_NE(copy->GetFormattedText(), nullptr);
    EXPECT_STREQ(copy->GetFormattedText()->CStr(), "1.50");
    // Changing the copy's code must leave the original alone; the last two checks look at its code
    // and at its text.
    ASSERT_EQ(SetCode(*copy, "0.0"), ZC_OK);
    EXPECT_EQ(Shown(*copy), "1.5");
    EXPECT_EQ(CodeOf(block), "0.00");
    EXPECT_EQ(Shown(block), "1.50");
    copy->Release();
}

TEST_F(ValueBlockTest, FormatKindKeepsOneCodePerKind) {
    ZcAxisScaleBlock block;
    EXPECT_EQ(block.GetFormatKind(), ZcAxisScaleBlock::kNoKind);
    block.SetFormatKind(1);
    ASSERT_EQ(SetCode(block, "0.00"), ZC_OK);
    block.SetFormatKind(2);  // logarithmic shares the linear code
    EXPECT_EQ(block.GetFormatKind(), 1);
    EXPECT_EQ(CodeOf(block), "0.00");
    // Kind 4 starts without a code of its own, and setting one here must not disturb the "0.00"
    // kept for kind 1.
    block.SetFormatKind(4);
    EXPECT_EQ(CodeOf(block), "(none)");
    ASSERT_EQ(SetCode(block, "mm/dd"), ZC_OK);
    block.SetFormatKind(1);
    EXPECT_EQ(CodeOf(block), "0.00");
    block.SetFormatKind(4);
    EXPECT_EQ(CodeOf(block), "mm/dd");

    // An empty code drops the format: the value shows in its own text form.
    SetNumber(block, 0.25);
    ASSERT_EQ(SetCode(block, ""), ZC_OK);
    EXPECT_EQ(block.GetFormat(), nullptr);
    EXPECT_EQ(Shown(block), "0.25");
}

TEST_F(ValueBlockTest, PercentKindGetsTheLocalisedCode) {
    const char oldDecimal = ZcIntl::DecimalSep;
    // Set before the kind is chosen, because the code that kind 3 receives is built with the
    // separator in force: "0,0%" here.
    ZcIntl::DecimalSep = ',';
    ZcAxisScaleBlock block;
    block.SetFormatKind(3);
    EXPECT_EQ(CodeOf(block), "0,0%");
    ZcAxisScaleBlock coded;  // a block that has a code keeps it
    coded.SetFormatKind(3);
    ASSERT_EQ(SetCode(coded, "0%"), ZC_OK);
    // Leaves kind 3 and returns, to show that the code set by hand comes back and is not replaced
    // by the localised one.
    coded.SetFormatKind(1);
    coded.SetFormatKind(3);
    EXPECT_EQ(CodeOf(coded), "0%");
    ZcIntl::DecimalSep = oldDecimal;
}

TEST_F(ValueBlockTest, StoredAndReadBack) {
    ZcAxisScaleBlock block;
    block.SetFormatKind(1);
    ASSERT_EQ(SetCode(block, "0.00"), ZC_OK);
    // Gives a second kind its own code, so the archive has to carry a kept code for kind 1 as well
    // as the one in force.
    block.SetFormatKind(4);
    ASSERT_EQ(SetCode(block, "mm/dd"), ZC_OK);
    block.Set3DText(-1);
    SetNumber(block, 12.5);
    EXPECT_EQ(Shown(block), "01/12");  // day 12 of the serial calendar
    // Starts at a failing value, so the check below passes only if StoreAndLoad reports success.
    int32_t status = -1;
    ZcAxisScaleBlock* read = zc_test::StoreAndLoad(block, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetFormatKind(), 4);
    EXPECT_EQ(read->Get3DText(), -1);
    EXPECT_EQ(CodeOf(*read), "mm/dd");
    EXPECT_EQ(read->GetText(), read->GetFormattedText());  // the text block shows the formatted text
    ASSERT_NE(read->GetKeptCode(1), nullptr);
    EXPECT_STREQ(read->GetKeptCode(1)->CStr(), "0.00");
    double v = 0;
    ASSERT_NE(read->GetValue(), nullptr);
    EXPECT_EQ(read->GetValue()->GetNumber(v), ZC_OK);
    EXPECT_EQ(v, 12.5);
    // Switching the block just read proves that its kept code works: 12.5 shows as "12.50" and no
    // longer as a date. It also sets up the comparison below, where 4 - 1 gives 3.
    read->SetFormatKind(1);
    EXPECT_EQ(Shown(*read), "12.50");
    EXPECT_EQ(block.Compare(read), 3);  // the difference of the kinds 4 and 1
    read->Release();
}

}  // namespace
