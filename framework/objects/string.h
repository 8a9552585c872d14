// The engine's counted text. Empty strings share one static empty text; a string made over a literal
// borrows it (capacity -1) and takes an owned copy before any change. Owned buffers are exactly as large
// as asked (at most 65534 characters).
#pragma once

#include <cstdint>

#include "framework/objects/value.h"

class ZcString : public ZcValue {
    ZC_DECLARE_CLASS(ZcString)

  public:
    static constexpr int32_t kMaxLength = 65534;

    ZcString() = default;
    explicit ZcString(const char* literal);  // borrows the literal
    ZcString(const ZcString& other);         // copies the characters
    ZcString& operator=(const ZcString& other);
    ~ZcString() override;

    [[nodiscard]] int32_t GetLength() const { return length_; }
    // Bytes of the owned buffer; 0 on the shared empty text, -1 on a borrowed literal.
    [[nodiscard]] int32_t GetCapacity() const { return capacity_; }
    const char* CStr() const { return text_; }
    bool IsEmpty() const { return length_ == 0; }

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;

    // ZcValue
    const void* GetData() const override { return text_; }
    [[nodiscard]] int32_t GetDataSize() const override { return capacity_; }
    [[nodiscard]] int32_t GetNumber(double& number) const override;
    [[nodiscard]] int32_t ToString(ZcString& text) const override;
    [[nodiscard]] int32_t GetText(char* buffer, int32_t& size) const override;
    [[nodiscard]] int32_t IsText() const override { return -1; }
    [[nodiscard]] virtual int32_t CompareValue(const ZcString* other) const;  // 27

    void AttachLiteral(const char* literal);
    void Empty();
    [[nodiscard]] int32_t Reserve(int32_t length, bool keep);
    [[nodiscard]] int32_t Assign(const char* text, int32_t n);
    [[nodiscard]] int32_t Assign(const char* text);
    [[nodiscard]] int32_t Assign(const ZcString& other);
    // An allocation failure leaves the string unchanged and is not reported.
    void Append(const char* text, int32_t n);
    void Append(const char* text);
    void Append(const ZcString& other);
    void Append(char c);
    [[nodiscard]] int32_t InsertChar(char c, int32_t index);
    void Delete(int32_t index, int32_t count);
    [[nodiscard]] int32_t Truncate(int32_t n);
    [[nodiscard]] int32_t FreeExtra();
    void TrimRight();
    void MakeLower();
    void MakeUpper();
    void MakeReverse();

    [[nodiscard]] int32_t FindChar(char c, int32_t start) const;
    [[nodiscard]] int32_t ReverseFind(char c) const;
    // New strings (one reference for the caller) or null.
    ZcString* Left(int32_t n) const;
    ZcString* Right(int32_t n) const;
    ZcString* Mid(int32_t start, int32_t count) const;

    [[nodiscard]] int32_t Compare(const char* text) const;         // lstrcmpA order
    [[nodiscard]] int32_t CompareNoCase(const char* text) const;   // lstrcmpiA order
    [[nodiscard]] int32_t CompareOrdinal(const char* text) const;  // unsigned bytes
    [[nodiscard]] int32_t IsEqual(const char* text) const;         // 1 or 0

    // The string resource, or "(%d)Can't load string" and 1112.
    // Defined with the application, which owns the module the text comes from.
    [[nodiscard]] int32_t LoadString(int32_t id, int32_t maxLength);

  private:
    bool Owns() const { return capacity_ > 0; }
    // Gives a borrowed literal an owned copy before it is changed in place.
    [[nodiscard]] int32_t MakeOwned();
    void FreeBuffer();

    int32_t length_ = 0;
    int32_t capacity_ = 0;
    char* text_ = const_cast<char*>(kSharedEmpty);

    static constexpr const char kSharedEmpty[1] = {'\0'};
};
