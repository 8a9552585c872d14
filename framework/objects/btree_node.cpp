/*
 * Does the work inside the nodes: searching, splitting, merging, shifting entries between siblings
 * and checking the result. Index nodes hold separator keys and one more child than keys; leaves
 * hold the items and are chained both ways. Split, Merge and Shift get the parent from the caller
 * because each changes a separator there, and for Merge and Shift the right node must be the child
 * directly after this one. A separator holds its own counted reference: leaf operations add or
 * release it, while index operations just move it between nodes.
 */
#include <algorithm>
#include <cstring>

#include "framework/objects/btree_node_p.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

namespace {
// After a merge: a root left without keys gives way to its only child, the merged node.
void CollapseEmptyRoot(ZcBtreeNode*& root, ZcBtreeIndexNode* parent, ZcBtreeNode* merged) {
    if (parent != root || parent->count != 0) return;
    root = merged;
    // The destructor deletes children[0] even with count 0, and that is the node which has just
    // become the root.
    parent->children[0] = nullptr;
    delete parent;
}
}  // namespace

// ---- index nodes -------------------------------------------------------------------------------

ZcBtreeIndexNode::~ZcBtreeIndexNode() {
    for (int32_t i = 0; i < count; ++i)
        if (keys[i]) keys[i]->Release();
    for (int32_t i = 0; i <= count; ++i) delete children[i];
}

// Returns how many keys are not greater than x, which is the child to take. With keys 10, 20, 30,
// 40 and x = 20, mid 2 lowers hi to 2, then the linear part passes 10 and 20 and returns 2. An
// equal key leads right because a separator starts out as the first item of the leaf on its right.
int32_t ZcBtreeIndexNode::Descend(const ZcBtree& tree, const ZcObject* x) const {
    // Binary search while more than two candidates remain, then linear.
    int32_t lo = 0;
    int32_t hi = count;  // the answer lies in [lo, hi]
    while (hi - lo > 2) {
        const int32_t mid = (lo + hi) / 2;
        if (tree.CompareItems(x, keys[mid]) >= 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    while (lo < hi && tree.CompareItems(x, keys[lo]) >= 0) ++lo;
    return lo;
}

// Callers use the result directly as a subscript, so the parent they pass has to hold the node.
int32_t ZcBtreeIndexNode::ChildIndex(const ZcBtreeNode* child) const {
    for (int32_t i = 0; i <= count; ++i)
        if (children[i] == child) return i;
    return -1;
}

// Puts the child to the right of its key: with 3 keys and at = 1, keys 1 and 2 and children 2 and
// 3 move up by one. The key's reference is taken over, and the caller must have checked that there
// is room.
void ZcBtreeIndexNode::InsertChild(int32_t at, ZcObject* key, ZcBtreeNode* child) {
    std::memmove(keys + at + 1, keys + at, sizeof(keys[0]) * (count - at));
    std::memmove(children + at + 2, children + at + 1, sizeof(children[0]) * (count - at));
    keys[at] = key;
    children[at + 1] = child;
    ++count;
}

// Takes out a key and the child to its right without deleting that child. The key's reference
// passes to the caller: a leaf merge releases it, an index merge keeps the key.
ZcObject* ZcBtreeIndexNode::RemoveChild(int32_t at) {
    ZcObject* key = keys[at];
    std::memmove(keys + at, keys + at + 1, sizeof(keys[0]) * (count - at - 1));
    std::memmove(children + at + 1, children + at + 2, sizeof(children[0]) * (count - at - 1));
    --count;
    keys[count] = nullptr;
    children[count + 1] = nullptr;
    return key;
}

int32_t ZcBtreeIndexNode::Split(ZcBtreeNode*& root, ZcBtreeIndexNode* parent) {
    if (count < 2 || (parent && parent->count >= kMax)) return ZcError(ZC_E_INTEGRITY);
    auto* sibling = new (std::nothrow) ZcBtreeIndexNode(level);
    if (!sibling) return ZcError(ZC_E_NOMEMORY);
    // Both allocations come before the first change to a node in use, so a failure leaves the tree
    // as it was. Growing at the top keeps the leaves at one depth.
    if (!parent) {
        parent = new (std::nothrow) ZcBtreeIndexNode(level + 1);
        if (!parent) {
            delete sibling;
            return ZcError(ZC_E_NOMEMORY);
        }
        parent->children[0] = this;
        root = parent;
    }
    // Of 10 keys, m is 5: keys 0 to 4 stay, key 5 moves up, and keys 6 to 9 go to the sibling with
    // children 6 to 10. The separator leaves this node, so no reference is added.
    const int32_t m = std::min(std::max(count / 2, 4), count - 1);
    const int32_t kept = count - m;
    ZcObject* separator = keys[kept];
    sibling->count = m - 1;
    for (int32_t i = 0; i < m - 1; ++i) sibling->keys[i] = keys[kept + 1 + i];
    for (int32_t i = 0; i < m; ++i) sibling->children[i] = children[kept + 1 + i];
    for (int32_t i = kept; i < count; ++i) keys[i] = nullptr;
    for (int32_t i = kept + 1; i <= count; ++i) children[i] = nullptr;
    count = kept;
    parent->InsertChild(parent->ChildIndex(this), separator, sibling);
    return ZC_OK;
}

int32_t ZcBtreeIndexNode::Merge(ZcBtreeNode*& root, ZcBtreeIndexNode* parent, ZcBtreeNode* right) {
    if (!right || !parent || right->IsLeaf()) return ZcError(ZC_E_FACILITY);
    auto* r = static_cast<ZcBtreeIndexNode*>(right);
    if (count + r->count >= kMax) return ZcError(ZC_E_FACILITY);
    const int32_t at = parent->ChildIndex(this);
    keys[count] = parent->RemoveChild(at);  // the separator comes down between the two key lists
    for (int32_t i = 0; i < r->count; ++i) keys[count + 1 + i] = r->keys[i];
    for (int32_t i = 0; i <= r->count; ++i) children[count + 1 + i] = r->children[i];
    count += r->count + 1;
    // r must give up its contents first, or its destructor would release keys and delete children
    // that now belong here.
    r->count = 0;
    r->children[0] = nullptr;
    delete r;
    CollapseEmptyRoot(root, parent, this);
    return ZC_OK;
}

// A positive n moves keys to the right node, a negative n brings them here. With 10, 20 here, 30
// in the parent and 40 on the right, n = 1 leaves 10 here, 20 in the parent and 30, 40 on the
// right; the last child here goes along. A giver keeps at least one key.
void ZcBtreeIndexNode::Shift(int32_t n, ZcBtreeIndexNode* parent, ZcBtreeNode* right) {
    auto* r = static_cast<ZcBtreeIndexNode*>(right);
    const int32_t at = parent->ChildIndex(this);
    // One rotation through the parent per key: its separator comes down, the giver's key goes up.
    for (; n > 0 && count > 1 && r->count < kMax; --n) {
        std::memmove(r->keys + 1, r->keys, sizeof(keys[0]) * r->count);
        std::memmove(r->children + 1, r->children, sizeof(children[0]) * (r->count + 1));
        r->keys[0] = parent->keys[at];
        r->children[0] = children[count];
        ++r->count;
        parent->keys[at] = keys[count - 1];
        keys[count - 1] = nullptr;
        children[count] = nullptr;
        --count;
    }
    for (; n < 0 && r->count > 1 && count < kMax; ++n) {
        keys[count] = parent->keys[at];
        children[count + 1] = r->children[0];
        ++count;
        parent->keys[at] = r->keys[0];
        std::memmove(r->keys, r->keys + 1, sizeof(keys[0]) * (r->count - 1));
        std::memmove(r->children, r->children + 1, sizeof(children[0]) * r->count);
        --r->count;
        r->keys[r->count] = nullptr;
        r->children[r->count + 1] = nullptr;
    }
}

int32_t ZcBtreeIndexNode::Validate(const ZcBtree& tree, const ZcObject* low, const ZcObject* high,
                                   const ZcBtreeNode* root) const {
    if (count > kMax || count < (this == root ? 1 : 3)) return ZcError(ZC_E_INTEGRITY);
    if (low && tree.CompareItems(low, keys[0]) >= 0) return ZcError(ZC_E_INTEGRITY);
    if (high && tree.CompareItems(high, keys[count - 1]) <= 0) return ZcError(ZC_E_INTEGRITY);
    for (int32_t i = 0; i < count; ++i) {
        if (!keys[i]) return ZcError(ZC_E_INTEGRITY);
        if (i > 0 && tree.CompareItems(keys[i - 1], keys[i]) >= 0) return ZcError(ZC_E_INTEGRITY);
    }
    for (int32_t i = 0; i <= count; ++i) {
        const ZcBtreeNode* child = children[i];
        if (!child || child->GetLevel() != level - 1)
            return ZcError(ZC_E_INTEGRITY);  // all leaves on one depth
        // A child is bounded by the separators on either side of it, and the outermost children
        // inherit this node's own bounds, so a misplaced item is noticed at whatever depth it
        // lies.
        const int32_t status =
            child->Validate(tree, i == 0 ? low : keys[i - 1], i == count ? high : keys[i], root);
        if (status != ZC_OK) return status;
    }
    return ZC_OK;
}

// ---- leaves ------------------------------------------------------------------------------------

ZcBtreeLeaf::~ZcBtreeLeaf() {
    for (int32_t i = 0; i < count; ++i) entries[i].item->Release();
}

// Returns the place of x, or where it would go. In 10, 20, 30, 40, 50 with x = 35, mid 2 moves lo
// to 3 and the linear part stops at 40, giving 3 with found false; for x = 60 the result is count.
int32_t ZcBtreeLeaf::Search(const ZcBtree& tree, const ZcObject* x, bool& found) const {
    found = false;
    int32_t lo = 0;
    int32_t hi = count;  // the first entry not less than x lies in [lo, hi]
    while (hi - lo > 2) {
        const int32_t mid = (lo + hi) / 2;
        const int32_t r = tree.CompareItems(x, entries[mid].item);
        if (r == 0) {
            found = true;
            return mid;
        }
        if (r > 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (; lo < hi; ++lo) {
        const int32_t r = tree.CompareItems(x, entries[lo].item);
        if (r == 0) found = true;
        if (r <= 0) break;
    }
    return lo;
}

// Gives each entry this leaf as its owner, which a memory copy would not do. Reference counts,
// entry counts and the source are left alone, so the caller must drop the moved entries from the
// source.
void ZcBtreeLeaf::TakeEntries(int32_t at, const ZcBtreeLeaf& source, int32_t from, int32_t n) {
    for (int32_t i = 0; i < n; ++i) entries[at + i] = {source.entries[from + i].item, this};
}

int32_t ZcBtreeLeaf::Split(ZcBtreeNode*& root, ZcBtreeIndexNode* parent) {
    if (count < 2 || (parent && parent->count >= kMax)) return ZcError(ZC_E_INTEGRITY);
    auto* sibling = new (std::nothrow) ZcBtreeLeaf;
    if (!sibling) return ZcError(ZC_E_NOMEMORY);
    if (!parent) {
        parent = new (std::nothrow) ZcBtreeIndexNode(1);
        if (!parent) {
            delete sibling;
            return ZcError(ZC_E_NOMEMORY);
        }
        parent->children[0] = this;
        root = parent;
    }
    // The last leaf keeps more, so that ascending insertions leave fuller leaves behind.
    const int32_t m = std::max(next ? count / 2 : count / 3, 2);
    sibling->TakeEntries(0, *this, count - m, m);
    sibling->count = m;
    for (int32_t i = count - m; i < count; ++i) entries[i] = {};
    count -= m;
    sibling->next = next;
    sibling->prev = this;
    if (next) next->prev = sibling;
    next = sibling;
    // The item stays in the sibling as well, so the key needs a reference of its own.
    ZcObject* separator = ZcAddRef(sibling->entries[0].item);
    parent->InsertChild(parent->ChildIndex(this), separator, sibling);
    return ZC_OK;
}

int32_t ZcBtreeLeaf::Merge(ZcBtreeNode*& root, ZcBtreeIndexNode* parent, ZcBtreeNode* right) {
    if (!right || !parent || !right->IsLeaf()) return ZcError(ZC_E_FACILITY);
    auto* r = static_cast<ZcBtreeLeaf*>(right);
    // No separator comes down between leaves, so together they may fill this one exactly, unlike
    // index nodes.
    if (count + r->count > kMax) return ZcError(ZC_E_FACILITY);
    TakeEntries(count, *r, 0, r->count);
    count += r->count;
    r->count = 0;
    next = r->next;
    if (next) next->prev = this;
    ZcObject* separator = parent->RemoveChild(parent->ChildIndex(this));
    if (separator) separator->Release();
    delete r;
    CollapseEmptyRoot(root, parent, this);
    return ZC_OK;
}

// Positive n moves entries right, negative n left, limited by what the giver has and the receiver
// can take. With 10 here and 6 on the right, n = 2 puts entries 8 and 9 at the front of the right
// leaf, and both hold 8.
void ZcBtreeLeaf::Shift(int32_t n, ZcBtreeIndexNode* parent, ZcBtreeNode* right) {
    auto* r = static_cast<ZcBtreeLeaf*>(right);
    if (n > 0) {
        n = std::min({n, count, kMax - r->count});
        std::memmove(r->entries + n, r->entries, sizeof(entries[0]) * r->count);
        r->TakeEntries(0, *this, count - n, n);
        r->count += n;
        for (int32_t i = count - n; i < count; ++i) entries[i] = {};
        count -= n;
    } else if (n < 0) {
        n = std::min({-n, r->count, kMax - count});
        TakeEntries(count, *r, 0, n);
        count += n;
        std::memmove(r->entries, r->entries + n, sizeof(entries[0]) * (r->count - n));
        r->count -= n;
        for (int32_t i = r->count; i < r->count + n; ++i) r->entries[i] = {};
    }
    // The separator must follow the new border, or Descend would look for the moved items in the
    // wrong leaf.
    if (r->count > 0) ZcReplaceRef(parent->keys[parent->ChildIndex(this)], r->entries[0].item);
}

int32_t ZcBtreeLeaf::Validate(const ZcBtree& tree, const ZcObject* low, const ZcObject* high,
                              const ZcBtreeNode* root) const {
    if (count > kMax || (this != root && count < 3)) return ZcError(ZC_E_INTEGRITY);
    if (count == 0) return ZC_OK;
    // The range includes low but not high, matching Descend: between separators 20 and 30 a leaf
    // may hold 20 but not 30.
    if (low && tree.CompareItems(low, entries[0].item) > 0) return ZcError(ZC_E_INTEGRITY);
    if (high && tree.CompareItems(high, entries[count - 1].item) <= 0) return ZcError(ZC_E_INTEGRITY);
    for (int32_t i = 0; i < count; ++i) {
        if (!entries[i].item || entries[i].leaf != this) return ZcError(ZC_E_INTEGRITY);
        if (i > 0 && tree.CompareItems(entries[i - 1].item, entries[i].item) >= 0)
            return ZcError(ZC_E_INTEGRITY);
    }
    if ((next && next->prev != this) || (prev && prev->next != this)) return ZcError(ZC_E_INTEGRITY);
    return ZC_OK;
}
