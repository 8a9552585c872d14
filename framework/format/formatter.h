// One compiled section of a number format code: its kind, condition, colour, scale, the compiled
// steps and the digit placeholders of its three parts; plus the class-wide word tables the syntax uses.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/format/digit_set.h"
#include "framework/objects/object.h"
#include "support/le_words.h"

class ZcString;
class ZcValue;

enum ZcFormatKind : int32_t {
    kZcFormatGeneral = 0,
    kZcFormatNumber = 1,
    kZcFormatCurrency = 2,
    kZcFormatDate = 3,
    kZcFormatTime = 4,
    kZcFormatTime12 = 5,
    kZcFormatPercent = 6,
    kZcFormatFraction = 7,
    kZcFormatScientific = 8,
    kZcFormatText = 9,
    kZcFormatEmpty = 10,
};

enum ZcFormatCondition : int32_t {
    kZcCondLessEqual = 0,
    kZcCondGreaterEqual = 1,
    kZcCondNotEqual = 2,
    kZcCondLess = 3,
    kZcCondEqual = 4,
    kZcCondGreater = 5,
    kZcCondAutomatic = 6,
    kZcCondNone = 7,
};

// Step codes of the compiled form: one code byte, then its operands.
namespace ZcFormatStep {
inline constexpr char kGeneral = 'A';
inline constexpr char kZeroDigit = 'B';      // + part '0'..'2'
inline constexpr char kOptionalDigit = 'C';  // + part
inline constexpr char kBlankDigit = 'D';     // + part
inline constexpr char kDecimalPoint = 'E';
inline constexpr char kCurrency = 'F';
inline constexpr char kExponent = 'G';  // + letter + '+' or '-'
inline constexpr char kPercent = 'H';
inline constexpr char kFractionBar = 'I';
inline constexpr char kDateToken = 'J';  // 'J' + token index 0-11
inline constexpr char kTimeToken = 'V';  // 'V' + token index 0-9
inline constexpr char kLiteralChar = '`';
inline constexpr char kLiteralText = 'a';  // + 4-byte little-endian length + the characters
inline constexpr char kText = 'b';
inline constexpr char kFill = 'c';  // + character
inline constexpr char kSkip = 'd';  // + character
inline constexpr char kEnd = 'e';
}  // namespace ZcFormatStep

// Elapsed-time unit value meaning "none" (the end step's code).
inline constexpr int32_t kZcNoElapsedUnit = 101;

// Colour a section chooses: red, green, blue and a fourth byte carried along. The graphics layer's
// colour converts to and from it field by field (this layer cannot see that class).
struct ZcFormatColor {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;
    uint8_t flags = 0;
};

class ZcFormatter : public ZcObject {
    ZC_DECLARE_CLASS(ZcFormatter)

  public:
    static constexpr int32_t kDateTokenCount = 12;
    static constexpr int32_t kTimeTokenCount = 10;
    static constexpr int32_t kColorNameCount = 9;  // the last one is "Color"
    static constexpr int32_t kColorSetting = 8;    // colour choice of a "Color" setting
    static constexpr int32_t kNoColor = 9;

    ZcFormatter() { Reset(); }

    void Reset();
    [[nodiscard]] int32_t Assign(const ZcFormatter& other);

    // Compiles the section at *pos up to the next ';' or the end; *pos is left on that ';' or end, or
    // where the error was found. 0 or 1101.
    [[nodiscard]] int32_t ParseSection(const char** pos);
    // -1 when the value's number passes the condition (automatic and none pass everything), else 0.
    [[nodiscard]] int32_t MatchesCondition(const ZcValue* value) const;
    [[nodiscard]] int32_t MatchesNumber(double number) const;
    // Renders the value; the fill outputs are set only when the section has a fill.
    [[nodiscard]] int32_t FormatValue(const ZcValue* value, ZcString* out, ZcFormatColor* colour,
                                      char* fillChar, int32_t* fillPos) const;
    [[nodiscard]] int32_t FormatValue(const ZcValue* value, std::string& out, ZcFormatColor* colour,
                                      char* fillChar, int32_t* fillPos) const;
    // The section written back as code text.
    [[nodiscard]] int32_t GetCode(ZcString* out) const;
    void AppendCode(std::string& out) const;

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;
    // Slot 17: sections have no order.
    [[nodiscard]] virtual int32_t CompareContents(const ZcFormatter& other) const;

    // Class-wide tables, empty until InitTables fills them once (after the regional settings load).
    static void InitTables();
    static std::array<std::string, kDateTokenCount>& DateTokens();
    static std::array<std::string, kTimeTokenCount>& TimeTokens();
    static std::array<std::string, kColorNameCount>& ColorNames();
    static std::string& GeneralText();
    static std::string& ColorText();
    static std::array<std::string, 8>& DayHalfTexts();  // AM PM A P am pm a p
    static std::array<std::string, 4>& CurrencyCodes();
    static const char* ConditionText(int32_t condition);  // null for automatic and none

    [[nodiscard]] int32_t GetKind() const { return kind_; }
    [[nodiscard]] int32_t GetElapsedUnit() const { return elapsedUnit_; }
    [[nodiscard]] int32_t GetCondition() const { return condition_; }
    double GetConditionValue() const { return conditionValue_; }
    void SetCondition(int32_t condition, double value) {
        condition_ = condition;
        conditionValue_ = value;
    }
    void SetKind(int32_t kind) { kind_ = kind; }
    [[nodiscard]] int32_t HasFill() const { return fill_; }
    [[nodiscard]] int32_t GetColorChoice() const { return colorChoice_; }
    const ZcFormatColor& GetColor() const { return color_; }
    [[nodiscard]] int32_t GetColorNumber() const { return colorNumber_; }
    [[nodiscard]] int32_t GetScale() const { return scale_; }
    const std::string& GetSteps() const { return steps_; }
    const ZcDigitSet& GetDigits(int32_t part) const { return digits_[part]; }

  private:
    class Parser;
    class Renderer;

    int32_t kind_;
    int32_t elapsedUnit_;
    int32_t condition_;
    double conditionValue_;
    int32_t fill_;
    int32_t colorChoice_;
    ZcFormatColor color_;
    int32_t colorNumber_;
    int32_t scale_;
    std::string steps_;  // compiled steps ending with the end step; empty when never compiled
    ZcDigitSet digits_[3];
};

// Reads the 4-byte length of a literal-text step at p.
inline uint32_t ZcFormatTextLength(const char* p) {
    return ZcReadLe32(reinterpret_cast<const uint8_t*>(p));
}

// Bytes that follow the code byte of the step at p.
inline std::size_t ZcFormatStepOperandSize(const char* p) {
    namespace S = ZcFormatStep;
    switch (*p) {
        case S::kZeroDigit:
        case S::kOptionalDigit:
        case S::kBlankDigit:
        case S::kLiteralChar:
        case S::kFill:
        case S::kSkip:
            return 1;
        case S::kExponent:
            return 2;
        case S::kLiteralText:
            return 4 + ZcFormatTextLength(p + 1);
        default:
            return 0;
    }
}
