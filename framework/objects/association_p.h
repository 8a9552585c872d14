// A key/value pair of counted references, ordered and compared by its key.
#pragma once

#include "framework/objects/object.h"
#include "support/constants.h"

class ZcAssociation : public ZcObject {
    ZC_DECLARE_CLASS(ZcAssociation)

  public:
    ZcAssociation() = default;
    ZcAssociation(ZcObject* key, ZcObject* value) : key_(ZcAddRef(key)), value_(ZcAddRef(value)) {}
    ZcAssociation(const ZcAssociation&) = delete;
    ZcAssociation& operator=(const ZcAssociation&) = delete;
    ~ZcAssociation() override;

    ZcObject* GetKey() const { return key_; }
    ZcObject* GetValue() const { return value_; }
    void SetKey(ZcObject* key) { ZcReplaceRef(key_, key); }
    void SetValue(ZcObject* value) { ZcReplaceRef(value_, value); }

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;  // by key; the values do not count
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;  // shares key and value
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }

    [[nodiscard]] virtual int32_t CompareKeys(const ZcAssociation* other) const;  // 17: a null key first

  private:
    ZcObject* key_ = nullptr;
    ZcObject* value_ = nullptr;
};
