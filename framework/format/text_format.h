// The format a label carries: a format-code text and its parsed group. Without a code of its own it
// formats with the shared default "General".
#pragma once

#include <cstdint>

#include "framework/format/format_group.h"
#include "support/constants.h"

class ZcString;

class ZcTextFormat : public ZcObject {
    ZC_DECLARE_CLASS(ZcTextFormat)

  public:
    ZcTextFormat() = default;
    ~ZcTextFormat() override;
    ZcTextFormat(const ZcTextFormat&) = delete;
    ZcTextFormat& operator=(const ZcTextFormat&) = delete;

    // Parses the code; on success the format shares it. A refused code leaves the format as it was.
    // A null code returns the format to the default.
    [[nodiscard]] int32_t SetFormat(ZcString* code, int32_t* position);
    // Shares the other's code text, parses it and copies the spare word.
    [[nodiscard]] int32_t Assign(const ZcTextFormat& other);
    [[nodiscard]] int32_t Format(const ZcValue* value, ZcString* out, ZcFormatColor* colour, char* fillChar,
                                 int32_t* fillPos) const;
    [[nodiscard]] int32_t Format(const ZcValue* value, std::string& out, ZcFormatColor* colour,
                                 char* fillChar, int32_t* fillPos) const;

    ZcString* GetCode() const { return code_; }
    const ZcFormatGroup& GetGroup() const { return code_ ? group_ : DefaultGroup(); }
    [[nodiscard]] int32_t GetSpare() const { return spare_; }
    void SetSpare(int32_t spare) { spare_ = spare; }

    // Reloads the default code from the string table and parses it into the default group.
    static void LoadDefault();
    static ZcString& DefaultCode();
    static ZcFormatGroup& DefaultGroup();

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;
    // Slot 17: text formats have no order.
    [[nodiscard]] virtual int32_t CompareContents(const ZcTextFormat& other) const;

  private:
    ZcString* code_ = nullptr;  // counted; null for the default
    ZcFormatGroup group_;
    int32_t spare_ = 0;
};
