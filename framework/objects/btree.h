// The ordered container: a B+-tree of at most 10 entries per node, items in the leaves in ascending
// order of CompareItems (no two equal), leaves chained for walking.
#pragma once

#include "framework/objects/collection.h"
#include "support/constants.h"

class ZcBtreeNode;
class ZcBtreeLeaf;

class ZcBtree : public ZcCollection {
    ZC_DECLARE_CLASS(ZcBtree)

  public:
    // Splitting a full node has to leave each side with the 3 entries that Validate asks for:
    // leaves go 5 and 5, or 7 and 3 at the end of the chain, and index nodes 5 and 4 with one key
    // moved up.
    static constexpr int32_t kMaxEntries = 10;

    ZcBtree() = default;
    ZcBtree(const ZcBtree&) = delete;
    ZcBtree& operator=(const ZcBtree&) = delete;
    ~ZcBtree() override;

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    [[nodiscard]] int32_t Validate() override;

    // 1102 with the existing entry's position for an item comparing equal to one present.
    [[nodiscard]] int32_t Add(ZcObject* object, ZcPosition* pos) override;
    ZcPosition Find(const ZcObject* object) const override;
    ZcObject* GetAt(ZcPosition pos) const override;
    ZcObject* GetHead(ZcPosition* pos) const override;
    ZcObject* GetTail(ZcPosition* pos) const override;
    ZcObject* GetNext(ZcPosition* pos) const override;
    ZcObject* GetPrev(ZcPosition* pos) const override;
    [[nodiscard]] int32_t Remove(ZcObject* object, ZcObject** out) override;
    void RemoveAll() override;
    [[nodiscard]] int32_t RemoveAt(ZcPosition pos, ZcObject** out) override;
    [[nodiscard]] int32_t RemoveEqual(const ZcObject* object, ZcObject** out) override;

    [[nodiscard]] virtual int32_t CompareContents(const ZcBtree* other) const;  // 35
    // The leaf returned is where the object belongs, whether or not it is there. Null without a
    // root or an object. Positions taken before the call may be stale.
    virtual ZcBtreeLeaf* FindLeaf(const ZcObject* object);                      // 36: descends, rebalancing
    [[nodiscard]] virtual int32_t GetRootLevel() const;                         // 37
    // Searches and separators both rely on this order, so it must stay the same for items in the
    // tree; an item that changes its rank while stored may no longer be found.
    [[nodiscard]] virtual int32_t CompareItems(const ZcObject* a, const ZcObject* b) const;  // 38

    const ZcBtreeNode* GetRoot() const { return root_; }

  private:
    friend class ZcBtreeNode;
    [[nodiscard]] int32_t RemoveFromLeaf(ZcBtreeLeaf* leaf, const ZcObject* object, bool byIdentity,
                                         ZcObject** out);

    // Owned, and null until the first Add. Split and Merge replace it through a reference when the
    // tree gains or loses a level.
    ZcBtreeNode* root_ = nullptr;
};
