// A counted double value with its number of decimals (-1: the general form).
#pragma once

#include "framework/objects/value.h"

class ZcDouble : public ZcValue {
    ZC_DECLARE_CLASS(ZcDouble)

  public:
    ZcDouble() = default;
    explicit ZcDouble(double value, int32_t decimals = -1) : value_(value), decimals_(decimals) {}
    ZcDouble& operator=(const ZcDouble&) = delete;

    double GetValue() const { return value_; }
    void SetValue(double value) { value_ = value; }
    [[nodiscard]] int32_t GetDecimals() const { return decimals_; }
    void SetDecimals(int32_t decimals) { decimals_ = decimals; }
    // The number at the start of the text into the value: -1 when it scanned, else 0.
    [[nodiscard]] int32_t SetFromText(const char* text);

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;  // the value only; decimals -1

    const void* GetData() const override { return &value_; }
    [[nodiscard]] int32_t GetDataSize() const override { return 8; }
    [[nodiscard]] int32_t GetNumber(double& number) const override;
    [[nodiscard]] int32_t ToString(ZcString& text) const override;
    // 1103 and size -1 when the text does not fit.
    [[nodiscard]] int32_t GetText(char* buffer, int32_t& size) const override;
    [[nodiscard]] int32_t IsReal() const override { return -1; }
    [[nodiscard]] int32_t IsNumber() const override { return -1; }
    [[nodiscard]] virtual int32_t CompareValue(const ZcDouble* other) const;  // 27

  private:
    double value_ = 0.0;
    int32_t decimals_ = -1;
};
