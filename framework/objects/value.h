// A counted object holding one datum that it can give as a number or as text.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "support/constants.h"

class ZcString;

class ZcValue : public ZcObject {
    ZC_DECLARE_CLASS(ZcValue)

  public:
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }

    virtual const void* GetData() const = 0;                            // 17: address of the datum
    [[nodiscard]] virtual int32_t GetDataSize() const = 0;              // 18: its size in bytes
    [[nodiscard]] virtual int32_t GetNumber(double& number) const = 0;  // 19
    [[nodiscard]] virtual int32_t ToString(ZcString& text) const = 0;   // 20
    // 21: the text into buffer[size]; on return size holds the number of characters written.
    [[nodiscard]] virtual int32_t GetText(char* buffer, int32_t& size) const = 0;
    [[nodiscard]] virtual int32_t IsDate() const { return 0; }     // 22
    [[nodiscard]] virtual int32_t IsReal() const { return 0; }     // 23
    [[nodiscard]] virtual int32_t IsInteger() const { return 0; }  // 24
    [[nodiscard]] virtual int32_t IsNumber() const { return 0; }   // 25
    [[nodiscard]] virtual int32_t IsText() const { return 0; }     // 26

  protected:
    // Class-name order first, then the same-class compare.
    template <class T>
    [[nodiscard]] int32_t CompareSameClass(const ZcObject* other,
                                           int32_t (T::*compare)(const T*) const) const {
        if (!other) return 1;
        const int32_t byClass = GetClass()->Compare(other->GetClass());
        if (byClass != 0) return byClass;
        return (static_cast<const T*>(this)->*compare)(static_cast<const T*>(other));
    }
    bool IsSameClass(const ZcObject* other) const {
        return other && GetClass()->Compare(other->GetClass()) == 0;
    }
};

// Prints a number into buffer[size] for ZcInteger and ZcDouble: 1103 and size -1 when it does not fit
// (the buffer then holds a cut, terminated text); else 0 and size the number of characters.
[[nodiscard]] int32_t ZcPrintNumberText(char* buffer, int32_t& size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
