// A counted 32-bit integer value.
#pragma once

#include "framework/objects/value.h"

class ZcInteger : public ZcValue {
    ZC_DECLARE_CLASS(ZcInteger)

  public:
    ZcInteger() = default;
    explicit ZcInteger(int32_t value) : value_(value) {}
    // The base copy has to be named here; a written copy constructor that left it out would
    // default-construct the ZcValue part.
    ZcInteger(const ZcInteger& other) : ZcValue(other), value_(other.value_) {}
    // Assignment is deleted, so an existing object changes its number through SetValue or a read.
    ZcInteger& operator=(const ZcInteger&) = delete;

    [[nodiscard]] int32_t GetValue() const { return value_; }
    void SetValue(int32_t value) { value_ = value; }

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;

    // Points into this object, so it is good only while the object lives, and it shows later
    // SetValue changes.
    const void* GetData() const override { return &value_; }
    [[nodiscard]] int32_t GetDataSize() const override { return 4; }
    [[nodiscard]] int32_t GetNumber(double& number) const override;
    [[nodiscard]] int32_t ToString(ZcString& text) const override;
    // 1103 and size -1 when the text does not fit.
    [[nodiscard]] int32_t GetText(char* buffer, int32_t& size) const override;
    // Yes is -1 here but 1 in IsEqual, so test such answers against zero.
    [[nodiscard]] int32_t IsInteger() const override { return -1; }
    [[nodiscard]] int32_t IsNumber() const override { return -1; }
    [[nodiscard]] virtual int32_t CompareValue(const ZcInteger* other) const;  // 27

  private:
    int32_t value_ = 0;
};
