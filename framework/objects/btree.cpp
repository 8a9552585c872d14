/*
 * Keeps items in ascending order in the leaves of a tree whose index nodes hold separator keys
 * that steer each descent. Add and FindLeaf reshape the nodes they pass on the way down, Add to
 * make room and FindLeaf to keep nodes filled, so that neither has to repair the tree after the
 * leaf changes. Lookups and walks leave the nodes alone. A position is the address of a leaf
 * entry, so an Add or a removal may make it stale, even one that fails. The removal methods get
 * their leaf from FindLeaf and leave the unlinking to RemoveFromLeaf.
 */
#include "framework/objects/btree.h"

#include "framework/objects/btree_node_p.h"
#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcBtree, 1, &ZcMakeDefault<ZcBtree>, &ZcCollection::ClassInfo)

namespace {
// Far deeper than any tree of at most 2^31 items with 4 children per index node.
constexpr int32_t kMaxDepth = 40;

ZcBtreeEntry* ToEntry(ZcPosition pos) {
    return reinterpret_cast<ZcBtreeEntry*>(pos);
}
ZcPosition ToPos(const ZcBtreeEntry* entry) {
    return reinterpret_cast<ZcPosition>(const_cast<ZcBtreeEntry*>(entry));
}

// One step of a descent: the node, its parent and the parent's children beside it.
struct Step {
    ZcBtreeNode* node;
    ZcBtreeIndexNode* parent;
    ZcBtreeNode* left;
    ZcBtreeNode* right;
};

// Picks the child for x and its neighbours under the same parent. The first child gets no left one
// and the last no right one, even where the leaf chain goes on, because Shift and Merge work on
// the one separator that two siblings share.
Step ChildStep(const ZcBtree& tree, ZcBtreeIndexNode* parent, const ZcObject* x) {
    const int32_t i = parent->Descend(tree, x);
    return {parent->children[i], parent, i > 0 ? parent->children[i - 1] : nullptr,
            i < parent->count ? parent->children[i + 1] : nullptr};
}

ZcBtreeLeaf* EdgeLeaf(const ZcBtreeNode* node, bool first) {
    while (node && !node->IsLeaf()) {
        const auto* index = static_cast<const ZcBtreeIndexNode*>(node);
        node = index->children[first ? 0 : index->count];
    }
    return const_cast<ZcBtreeLeaf*>(static_cast<const ZcBtreeLeaf*>(node));
}
}  // namespace

ZcBtree::~ZcBtree() {
    RemoveAll();
}

int32_t ZcBtree::CompareItems(const ZcObject* a, const ZcObject* b) const {
    return a->Compare(b);
}

int32_t ZcBtree::GetRootLevel() const {
    // An empty tree and a root that is itself a leaf both give 0; the first index node above the
    // leaves is made with level 1.
    return root_ ? root_->GetLevel() : 0;
}

// Top-down insertion: a full node on the way passes entries to a neighbour or splits, and the descent
// restarts at its parent, so that the leaf reached always has room.
int32_t ZcBtree::Add(ZcObject* object, ZcPosition* pos) {
    if (!object) return ZcError(ZC_E_RANGE);
    if (!root_) {
        root_ = new (std::nothrow) ZcBtreeLeaf;
        if (!root_) return ZcError(ZC_E_NOMEMORY);
    }
    Step path[kMaxDepth];
    int32_t depth = 0;
    path[0] = {root_, nullptr, nullptr, nullptr};
    for (;;) {
        const Step& s = path[depth];
        ZcBtreeNode* node = s.node;
        // A neighbour with at most 8 entries makes the halved gap at least 1; with 9 the division
        // would give 0 and nothing would move. A left neighbour with 6 gives -(10 - 6) / 2 = -2:
        // two entries go left and both nodes end at 8.
        if (node->count == kMaxEntries) {
            if (s.left && s.left->count <= kMaxEntries - 2)
                s.left->Shift(-(kMaxEntries - s.left->count) / 2, s.parent, node);
            else if (s.right && s.right->count <= kMaxEntries - 2)
                node->Shift((kMaxEntries - s.right->count) / 2, s.parent, s.right);
            // Still full means that no neighbour had room, and the root has none to ask. The
            // parent can take one more key, since the descent goes past a node only when it is not
            // full.
            if (node->count == kMaxEntries) {
                const int32_t status = node->Split(root_, s.parent);
                if (status != ZC_OK) return status;
            }
            // The object's place may now be in the other node, and a split gave the parent one
            // more key, which may fill it. So the parent is examined again; after a root split the
            // descent starts from the new root_.
            if (depth == 0)
                path[0] = {root_, nullptr, nullptr, nullptr};
            else
                --depth;
            continue;
        }
        if (node->IsLeaf()) break;
        if (depth + 1 >= kMaxDepth) return ZcError(ZC_E_INTEGRITY);
        path[depth + 1] = ChildStep(*this, static_cast<ZcBtreeIndexNode*>(node), object);
        ++depth;
    }
    auto* leaf = static_cast<ZcBtreeLeaf*>(path[depth].node);
    bool found = false;
    const int32_t at = leaf->Search(*this, object, found);
    // The caller gets the place of the equal item already there, and no reference is taken on
    // object. Splits made on the way down stay.
    if (found) {
        if (pos) *pos = ToPos(&leaf->entries[at]);
        return ZcError(ZC_E_NOTFOUND);
    }
    if (leaf->count >= kMaxEntries) return ZcError(ZC_E_NOTFOUND);
    for (int32_t i = leaf->count; i > at; --i) leaf->entries[i] = leaf->entries[i - 1];
    leaf->entries[at] = {ZcAddRef(object), leaf};
    ++leaf->count;
    ++count_;
    if (pos) *pos = ToPos(&leaf->entries[at]);
    return ZC_OK;
}

// Top-down rebalancing descent for removal: a node below 6 entries on the way merges with or borrows
// from a neighbour first, so that taking one entry out of the leaf never needs to walk back up.
ZcBtreeLeaf* ZcBtree::FindLeaf(const ZcObject* object) {
    if (!root_ || !object) return nullptr;
    Step s{root_, nullptr, nullptr, nullptr};
    // A turn goes down one level or changes nodes and chooses again. The limit of 64 * 40 = 2560
    // turns ends the loop on a damaged tree.
    for (int32_t guard = 0; guard < 64 * kMaxDepth; ++guard) {
        ZcBtreeNode* node = s.node;
        if (node != root_ && node->count < 6) {
            bool changed = false;
            // The limit of 9 leaves room for the separator that an index merge pulls down: 4 and 5
            // keys plus that one make 10.
            if (s.right && node->count + s.right->count <= kMaxEntries - 1) {
                changed = node->Merge(root_, s.parent, s.right) == ZC_OK;
            } else if (s.left && s.left->count + node->count <= kMaxEntries - 1) {
                changed = s.left->Merge(root_, s.parent, node) == ZC_OK;
                node = s.left;
            } else {
                ZcBtreeNode* giver =
                    s.right && (!s.left || s.right->count >= s.left->count) ? s.right : s.left;
                // With the giver at 9 and this node at 4, n is 5 / 2 = 2 and they end at 7 and 6.
                // A node of 5 beside one of 5 or 6 stays as it is, too full to merge and too even
                // to share; taking one entry out leaves 4, above the minimum of 3 in Validate.
                if (giver && giver->count > node->count + 1) {
                    const int32_t n = (giver->count - node->count) / 2;
                    if (giver == s.right)
                        node->Shift(-n, s.parent, s.right);
                    else
                        s.left->Shift(n, s.parent, node);
                    changed = true;
                }
            }
            // A borrow moves the separator, so the child is chosen again. If the merge emptied the
            // root, s.parent has been deleted, and the test of root_ keeps it from being read.
            if (changed) {
                // A merge that emptied the root made the merged node the root.
                s = root_ == node ? Step{root_, nullptr, nullptr, nullptr}
                                  : ChildStep(*this, s.parent, object);
                continue;
            }
        }
        if (node->IsLeaf()) return static_cast<ZcBtreeLeaf*>(node);
        s = ChildStep(*this, static_cast<ZcBtreeIndexNode*>(node), object);
    }
    return nullptr;
}

ZcPosition ZcBtree::Find(const ZcObject* object) const {
    if (!root_ || !object) return nullptr;
    const ZcBtreeNode* node = root_;
    while (!node->IsLeaf()) {
        const auto* index = static_cast<const ZcBtreeIndexNode*>(node);
        node = index->children[index->Descend(*this, object)];
    }
    const auto* leaf = static_cast<const ZcBtreeLeaf*>(node);
    bool found = false;
    const int32_t at = leaf->Search(*this, object, found);
    return found ? ToPos(&leaf->entries[at]) : nullptr;
}

int32_t ZcBtree::RemoveFromLeaf(ZcBtreeLeaf* leaf, const ZcObject* object, bool byIdentity, ZcObject** out) {
    if (out) *out = nullptr;
    if (!leaf) return ZcError(ZC_E_NOTFOUND);
    int32_t at = -1;
    // Identity means this very object: Remove with an equal but different object reports not
    // found, where RemoveEqual takes the stored one. One leaf is enough to search, because equal
    // items steer the descent the same way.
    if (byIdentity) {
        for (int32_t i = 0; i < leaf->count && at < 0; ++i)
            if (leaf->entries[i].item == object) at = i;
    } else {
        bool found = false;
        const int32_t i = leaf->Search(*this, object, found);
        if (found) at = i;
    }
    if (at < 0) return ZcError(ZC_E_NOTFOUND);
    // An index node may still hold this item as a separator. That key goes on steering descents
    // correctly and has its own reference, so the item can outlive its removal from the leaf.
    ZcObject* item = leaf->entries[at].item;
    for (int32_t i = at; i + 1 < leaf->count; ++i) leaf->entries[i] = leaf->entries[i + 1];
    leaf->entries[--leaf->count] = {};
    --count_;
    HandOut(item, out);
    return ZC_OK;
}

int32_t ZcBtree::Remove(ZcObject* object, ZcObject** out) {
    return RemoveFromLeaf(FindLeaf(object), object, true, out);
}

int32_t ZcBtree::RemoveEqual(const ZcObject* object, ZcObject** out) {
    return RemoveFromLeaf(FindLeaf(object), object, false, out);
}

int32_t ZcBtree::RemoveAt(ZcPosition pos, ZcObject** out) {
    if (out) *out = nullptr;
    if (!root_) return ZcError(ZC_E_NOTFOUND);
    if (!pos || !ToEntry(pos)->item) return ZcError(ZC_E_RANGE);
    // The item is read from the entry before the descent starts, as that may move entries and
    // leave pos on another item.
    return Remove(ToEntry(pos)->item, out);
}

void ZcBtree::RemoveAll() {
    ZcBtreeNode* root = root_;
    root_ = nullptr;
    count_ = 0;
    delete root;  // releases items and keys once the tree is consistent again
}

ZcObject* ZcBtree::GetAt(ZcPosition pos) const {
    return pos && root_ ? ToEntry(pos)->item : nullptr;
}

ZcObject* ZcBtree::GetHead(ZcPosition* pos) const {
    const ZcBtreeLeaf* leaf = EdgeLeaf(root_, true);
    // Removing the last item leaves an empty root leaf in place, hence the test of count.
    const ZcBtreeEntry* entry = leaf && leaf->count > 0 ? &leaf->entries[0] : nullptr;
    if (pos) *pos = entry ? ToPos(entry) : nullptr;
    return entry ? entry->item : nullptr;
}

ZcObject* ZcBtree::GetTail(ZcPosition* pos) const {
    const ZcBtreeLeaf* leaf = EdgeLeaf(root_, false);
    const ZcBtreeEntry* entry = leaf && leaf->count > 0 ? &leaf->entries[leaf->count - 1] : nullptr;
    if (pos) *pos = entry ? ToPos(entry) : nullptr;
    return entry ? entry->item : nullptr;
}

ZcObject* ZcBtree::GetNext(ZcPosition* pos) const {
    if (!pos || !*pos) return nullptr;
    const ZcBtreeEntry* entry = ToEntry(*pos);
    const ZcBtreeLeaf* leaf = entry->leaf;
    // The index is measured from the array of the leaf that the entry names, so moving an entry to
    // another leaf must rewrite that pointer, as TakeEntries does.
    const int32_t at = static_cast<int32_t>(entry - leaf->entries);
    if (at + 1 < leaf->count)
        entry = &leaf->entries[at + 1];
    else
        entry = leaf->next && leaf->next->count > 0 ? &leaf->next->entries[0] : nullptr;
    *pos = entry ? ToPos(entry) : nullptr;
    return entry ? entry->item : nullptr;
}

ZcObject* ZcBtree::GetPrev(ZcPosition* pos) const {
    if (!pos || !*pos) return nullptr;
    const ZcBtreeEntry* entry = ToEntry(*pos);
    const ZcBtreeLeaf* leaf = entry->leaf;
    const int32_t at = static_cast<int32_t>(entry - leaf->entries);
    if (at > 0)
        entry = &leaf->entries[at - 1];
    else
        entry = leaf->prev && leaf->prev->count > 0 ? &leaf->prev->entries[leaf->prev->count - 1] : nullptr;
    *pos = entry ? ToPos(entry) : nullptr;
    return entry ? entry->item : nullptr;
}

int32_t ZcBtree::Validate() {
    if (!root_) return count_ == 0 ? ZC_OK : ZC_E_INTEGRITY;
    if (root_->Validate(*this, nullptr, nullptr, root_) != ZC_OK) return ZcError(ZC_E_INTEGRITY);
    // The leaf chain holds exactly the counted items.
    int32_t items = 0;
    const ZcBtreeLeaf* first = EdgeLeaf(root_, true);
    if (first->prev) return ZcError(ZC_E_INTEGRITY);
    // Splits and merges relink the chain separately from the child pointers, so a leaf dropped
    // from the chain shows up as a wrong total.
    for (const ZcBtreeLeaf* leaf = first; leaf; leaf = leaf->next) items += leaf->count;
    return items == count_ ? ZC_OK : ZC_E_INTEGRITY;
}

int32_t ZcBtree::CompareContents(const ZcBtree* other) const {
    if (!other) return 1;
    ZcPosition a = nullptr;
    ZcPosition b = nullptr;
    for (ZcObject *x = GetHead(&a), *y = other->GetHead(&b); x && y;
         x = GetNext(&a), y = other->GetNext(&b)) {
        const int32_t r = CompareItems(x, y);
        if (r != 0) return r;
    }
    return count_ != other->count_ ? -1 : 0;
}

int32_t ZcBtree::Compare(const ZcObject* other) const {
    if (!other) return 1;
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    return byClass != 0 ? byClass : CompareContents(static_cast<const ZcBtree*>(other));
}

int32_t ZcBtree::IsEqual(const ZcObject* other) const {
    if (!other || GetClass()->Compare(other->GetClass()) != 0) return 0;
    const auto* tree = static_cast<const ZcBtree*>(other);
    // Equal counts make both walks end together. With the default CompareItems, trees of
    // ZcAssociation items are equal when their keys are, whatever the values.
    if (tree->count_ != count_) return 0;
    ZcPosition a = nullptr;
    ZcPosition b = nullptr;
    for (ZcObject *x = GetHead(&a), *y = tree->GetHead(&b); x && y; x = GetNext(&a), y = tree->GetNext(&b))
        if (CompareItems(x, y) != 0) return 0;
    return 1;
}

ZcObject* ZcBtree::Clone() const {
    auto* copy = static_cast<ZcBtree*>(NewInstance());  // the exact class: a map clones to a map
    if (!copy) return nullptr;
    ZcPosition pos = nullptr;
    // The items are shared, since Add takes a reference to each. If one cannot be added, the
    // partly filled copy is released and the caller gets null.
    for (ZcObject* item = GetHead(&pos); item; item = GetNext(&pos)) {
        if (copy->Add(item, nullptr) != ZC_OK) {
            copy->Release();
            return nullptr;
        }
    }
    return copy;
}

// Stored form: the ZcCollection level, then the items in ascending order as object references.
int32_t ZcBtree::WriteBody(ZcArchive& ar) {
    int32_t status = ZcCollection::Write(ar);
    ZcPosition pos = nullptr;
    for (ZcObject* item = GetHead(&pos); item && status == ZC_OK; item = GetNext(&pos)) {
        ar.WriteObject(item);
        status = ar.GetError();
    }
    return ZcEndLevel(ar, status);
}

// A duplicate item read back is 1102, a null reference 1101.
int32_t ZcBtree::ReadBody(ZcArchive& ar, int32_t) {
    return ReadAddedItems(ar);
}

int32_t ZcBtree::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcBtree::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
