// A list used from its head, with an optional maximum depth (-1: none).
#pragma once

#include "framework/objects/list.h"

// Adds last-in, first-out access and a depth limit to ZcList, and stores that limit after the
// list's own data.
class ZcStack : public ZcList {
    ZC_DECLARE_CLASS(ZcStack)

  public:
    ZcStack() = default;
    explicit ZcStack(int32_t maxDepth) : maxDepth_(maxDepth) {}

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    const ZcClassInfo* GetKindClass() const override { return &ZcList::ClassInfo; }

    using ZcList::CompareContents;
    // The limit takes no part, so stacks with equal items match even when their depths differ.
    [[nodiscard]] virtual int32_t CompareContents(const ZcStack* other) const;  // 40

    [[nodiscard]] int32_t Push(ZcObject* object, ZcPosition* pos);
    [[nodiscard]] int32_t Pop(ZcObject** out);
    [[nodiscard]] int32_t Copy(const ZcStack& other);

    [[nodiscard]] int32_t GetMaxDepth() const { return maxDepth_; }
    // A limit below the present count drops nothing; it only makes Push fail until enough items
    // are popped.
    void SetMaxDepth(int32_t maxDepth) { maxDepth_ = maxDepth; }

  private:
    int32_t maxDepth_ = -1;
};
