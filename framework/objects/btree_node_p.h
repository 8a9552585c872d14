// The nodes of ZcBtree: index nodes hold separator keys, leaves hold the items. Internal to the tree.
#pragma once

#include <cstdint>
#include <new>

#include "framework/objects/btree.h"

class ZcBtreeIndexNode;

class ZcBtreeNode {
  public:
    static constexpr int32_t kMax = ZcBtree::kMaxEntries;

    // Nodes come from the guarded allocator, so that a failed node shows as 1100.
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
        return ZcNewGuarded(bytes);
    }
    static void operator delete(void* block) noexcept { ZcFreeGuarded(block); }

    ZcBtreeNode() = default;
    ZcBtreeNode(const ZcBtreeNode&) = delete;
    ZcBtreeNode& operator=(const ZcBtreeNode&) = delete;

    virtual ~ZcBtreeNode() = default;  // 0
    [[nodiscard]] virtual int32_t Validate(const ZcBtree& tree, const ZcObject* low, const ZcObject* high,
                                           const ZcBtreeNode* root) const = 0;  // 1
    [[nodiscard]] virtual int32_t GetLevel() const = 0;                         // 2
    [[nodiscard]] virtual int32_t IsLeaf() const = 0;                           // 3
    // Merges the right neighbour into this node (1000 when there is none or it does not fit).
    [[nodiscard]] virtual int32_t Merge(ZcBtreeNode*& root, ZcBtreeIndexNode* parent,
                                        ZcBtreeNode* right) = 0;  // 4
    // On the left of two adjacent children: n > 0 moves n entries to the right node, n < 0 takes -n.
    virtual void Shift(int32_t n, ZcBtreeIndexNode* parent, ZcBtreeNode* right) = 0;        // 5
    [[nodiscard]] virtual int32_t Split(ZcBtreeNode*& root, ZcBtreeIndexNode* parent) = 0;  // 6

    int32_t count = 0;
};

class ZcBtreeIndexNode : public ZcBtreeNode {
  public:
    explicit ZcBtreeIndexNode(int32_t level) : level(level) {}
    ~ZcBtreeIndexNode() override;

    [[nodiscard]] int32_t Validate(const ZcBtree& tree, const ZcObject* low, const ZcObject* high,
                                   const ZcBtreeNode* root) const override;
    [[nodiscard]] int32_t GetLevel() const override { return level; }
    [[nodiscard]] int32_t IsLeaf() const override { return 0; }
    [[nodiscard]] int32_t Merge(ZcBtreeNode*& root, ZcBtreeIndexNode* parent, ZcBtreeNode* right) override;
    void Shift(int32_t n, ZcBtreeIndexNode* parent, ZcBtreeNode* right) override;
    [[nodiscard]] int32_t Split(ZcBtreeNode*& root, ZcBtreeIndexNode* parent) override;

    // The child to descend to for x: the number of keys not greater than x.
    [[nodiscard]] int32_t Descend(const ZcBtree& tree, const ZcObject* x) const;
    [[nodiscard]] int32_t ChildIndex(const ZcBtreeNode* child) const;
    // The key at index `at` and the child after it; later keys and children move up.
    void InsertChild(int32_t at, ZcObject* key, ZcBtreeNode* child);
    // Drops key `at` (its reference passes to the caller) and the child after it.
    ZcObject* RemoveChild(int32_t at);

    int32_t level;
    ZcObject* keys[kMax] = {};
    ZcBtreeNode* children[kMax + 1] = {};
};

struct ZcBtreeEntry {
    ZcObject* item;
    ZcBtreeLeaf* leaf;  // the leaf holding the entry, so that a position leads back to it
};

class ZcBtreeLeaf : public ZcBtreeNode {
  public:
    ~ZcBtreeLeaf() override;

    [[nodiscard]] int32_t Validate(const ZcBtree& tree, const ZcObject* low, const ZcObject* high,
                                   const ZcBtreeNode* root) const override;
    [[nodiscard]] int32_t GetLevel() const override { return 0; }
    [[nodiscard]] int32_t IsLeaf() const override { return -1; }
    [[nodiscard]] int32_t Merge(ZcBtreeNode*& root, ZcBtreeIndexNode* parent, ZcBtreeNode* right) override;
    void Shift(int32_t n, ZcBtreeIndexNode* parent, ZcBtreeNode* right) override;
    [[nodiscard]] int32_t Split(ZcBtreeNode*& root, ZcBtreeIndexNode* parent) override;

    // The index of the entry equal to x (found true), or of the first entry greater than x.
    [[nodiscard]] int32_t Search(const ZcBtree& tree, const ZcObject* x, bool& found) const;
    // Places entries [from, from + n) of `source` at `at` here (room must have been made).
    void TakeEntries(int32_t at, const ZcBtreeLeaf& source, int32_t from, int32_t n);

    ZcBtreeEntry entries[kMax] = {};
    ZcBtreeLeaf* next = nullptr;
    ZcBtreeLeaf* prev = nullptr;
};
