// A whole format code: up to four sections separated by ';', with the default conditions that pick
// the section for a value.
#pragma once

#include <cstdint>
#include <string>

#include "framework/format/formatter.h"

class ZcFormatGroup : public ZcObject {
    ZC_DECLARE_CLASS(ZcFormatGroup)

  public:
    static constexpr int32_t kSections = 4;

    ZcFormatGroup() = default;

    // Parses the code (null resets and sets the position -1); *position receives the characters
    // consumed when parsing stopped. 0 or 1101.
    [[nodiscard]] int32_t SetCode(const ZcString* code, int32_t* position);
    [[nodiscard]] int32_t SetCode(const char* code, int32_t* position);
    [[nodiscard]] int32_t Format(const ZcValue* value, ZcString* out, ZcFormatColor* colour, char* fillChar,
                                 int32_t* fillPos) const;
    [[nodiscard]] int32_t Format(const ZcValue* value, std::string& out, ZcFormatColor* colour,
                                 char* fillChar, int32_t* fillPos) const;
    [[nodiscard]] int32_t GetCode(ZcString* out) const;
    void Reset();
    [[nodiscard]] int32_t Assign(const ZcFormatGroup& other);

    const ZcFormatter& GetSection(int32_t i) const { return sections_[i]; }

    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    ZcObject* NewInstance() const override;
    // Slot 17: the first non-zero section comparison, so 0.
    [[nodiscard]] virtual int32_t CompareContents(const ZcFormatGroup& other) const;

  private:
    const ZcFormatter* Choose(const ZcValue* value) const;
    template <class Out>
    [[nodiscard]] int32_t FormatInto(const ZcValue* value, Out& out, ZcFormatColor* colour, char* fillChar,
                                     int32_t* fillPos) const;
    void SetDefaultConditions();
    void AddGeneralFallback();

    ZcFormatter sections_[kSections];
};
