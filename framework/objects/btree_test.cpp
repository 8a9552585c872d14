/*
 * Fills ZcBtree and ZcMap with small objects and checks node layout, status codes, walk order and
 * reference counts. The randomised and sorted runs call Validate after each change, while the
 * first test reads the nodes directly through the internal header. AddInt leaves the tree as sole
 * owner, so an item handed out by a removal has to be released by the test. The last test sends a
 * map through an archive and compares what comes back.
 */
#include "framework/objects/btree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "framework/objects/archive.h"
#include "framework/objects/btree_node_p.h"
#include "framework/objects/integer.h"
#include "framework/objects/iterator_p.h"
#include "framework/objects/map_p.h"
#include "framework/objects/new_guarded.h"
#include "framework/objects/new_guarded_testhooks.h"
#include "framework/objects/string.h"
#include "framework/streams/data_archive.h"
#include "framework/streams/memory_stream.h"
#include "zcchart/zc_status.h"

namespace {

// The caller gets the creator's reference, which GetRefCount does not include: a new integer
// answers 0, and 1 once a container holds it.
ZcInteger* Int(int32_t v) {
    return new ZcInteger(v);
}

// Adds a new integer; the tree holds the only reference afterwards.
int32_t AddInt(ZcBtree& tree, int32_t v) {
    ZcInteger* i = Int(v);
    // A duplicate is refused without taking a reference, so the release below then destroys the
    // new integer; after a successful Add the tree's own reference keeps it alive.
    const int32_t status = tree.Add(i, nullptr);
    i->Release();  // the creator's reference
    return status;
}

// The first step of a new iterator answers the head going forward and the tail going back, and a
// null step ends the loop. The cast requires a collection that holds nothing but ZcInteger items.
std::vector<int32_t> Walk(ZcCollection& c, bool forward) {
    std::vector<int32_t> seen;
    ZcIterator it(&c);
    while (ZcObject* o = forward ? it.Next() : it.Prev())
        seen.push_back(static_cast<ZcInteger*>(o)->GetValue());
    return seen;
}

}  // namespace

// Values 1 to 10 fill the root leaf and the eleventh splits it: 1 to 7 stay left, 8 to 11 go
// right. The separator is 8, the smallest value on the right, because Descend counts the keys not
// greater than the searched value, so a search for 8 must enter the second leaf.
TEST(Btree, AscendingElevenSplitsTheLastLeafSevenToFour) {
    ZcBtree tree;
    for (int32_t v = 1; v <= 11; ++v) ASSERT_EQ(AddInt(tree, v), ZC_OK);
    ASSERT_EQ(tree.Validate(), ZC_OK);
    ASSERT_EQ(tree.GetRootLevel(), 1);
    // The cast holds only because the level was asserted to be 1 above; a level 0 root is a leaf
    // and has no keys or children.
    const auto* root = static_cast<const ZcBtreeIndexNode*>(tree.GetRoot());
    EXPECT_EQ(root->count, 1);
    EXPECT_EQ(static_cast<ZcInteger*>(root->keys[0])->GetValue(), 8);
    EXPECT_EQ(root->children[0]->count, 7);
    EXPECT_EQ(root->children[1]->count, 4);
}

// The probe equals the stored 3 but is another object, which separates the calls that compare by
// value (Find, Add, RemoveEqual) from Remove, which wants the very object.
TEST(Btree, DuplicateAnswers1102WithTheExistingPosition) {
    ZcBtree tree;
    for (int32_t v : {5, 3, 9}) AddInt(tree, v);
    ZcInteger probe(3);
    const ZcPosition existing = tree.Find(&probe);
    ASSERT_NE(existing, nullptr);
    ZcPosition pos = nullptr;
    EXPECT_EQ(tree.Add(&probe, &pos), ZC_E_NOTFOUND);
    EXPECT_EQ(pos, existing);
    EXPECT_EQ(tree.GetCount(), 3);
    // A refused Add must not keep a reference, since the probe lives on the stack.
    EXPECT_EQ(probe.GetRefCount(), 0);
    EXPECT_EQ(tree.Add(nullptr, nullptr), ZC_E_RANGE);
    ZcObject* out = nullptr;
    EXPECT_EQ(tree.Remove(&probe, &out), ZC_E_NOTFOUND);  // equal, but not that very object
    EXPECT_EQ(tree.RemoveEqual(&probe, &out), ZC_OK);
    ASSERT_NE(out, nullptr);
    out->Release();
    EXPECT_EQ(tree.RemoveAt(nullptr, &out), ZC_E_RANGE);
}

// Inserting and removing in random order keeps every invariant at every step and the order of a
// reference set; removing everything leaves an empty leaf as the root.
TEST(Btree, RandomisedInsertAndRemoveAgainstAReferenceSet) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        // 1000 draws from 1500 possible keys repeat some values, so both the accepting and the
        // refusing path of Add run.
        std::uniform_int_distribution<int32_t> key(0, 1499);
        ZcBtree tree;
        std::set<int32_t> reference;
        for (int step = 0; step < 1000; ++step) {
            const int32_t v = key(rng);
            EXPECT_EQ(AddInt(tree, v), reference.insert(v).second ? ZC_OK : ZC_E_NOTFOUND);
            ASSERT_EQ(tree.Validate(), ZC_OK) << "after adding " << v;
        }
        EXPECT_EQ(Walk(tree, true), std::vector<int32_t>(reference.begin(), reference.end()));
        EXPECT_EQ(Walk(tree, false), std::vector<int32_t>(reference.rbegin(), reference.rend()));
        // A leaf takes 10 entries and an index node 11 children, so a level 1 root reaches at most
        // 110 items; the several hundred distinct keys here need a further level.
        EXPECT_GE(tree.GetRootLevel(), 2);

        // Copied because the loop erases from the set, and shuffled with the same generator so
        // that a seed repeats the same removals.
        std::vector<int32_t> order(reference.begin(), reference.end());
        std::shuffle(order.begin(), order.end(), rng);
        for (size_t i = 0; i < order.size(); ++i) {
            ZcInteger probe(order[i]);
            ZcObject* out = nullptr;
            // Every other removal goes by identity, through the position.
            const int32_t status =
                i % 2 ? tree.RemoveEqual(&probe, &out) : tree.RemoveAt(tree.Find(&probe), &out);
            ASSERT_EQ(status, ZC_OK) << "removing " << order[i];
            out->Release();
            reference.erase(order[i]);
            ASSERT_EQ(tree.Validate(), ZC_OK) << "after removing " << order[i];
            ASSERT_EQ(tree.GetCount(), static_cast<int32_t>(reference.size()));
            // The full walk runs at i = 0, 97, 194 and so on, as it costs time linear in the
            // remaining items.
            if (i % 97 == 0) {
                EXPECT_EQ(Walk(tree, true), std::vector<int32_t>(reference.begin(), reference.end()));
            }
        }
        ASSERT_NE(tree.GetRoot(), nullptr);
        EXPECT_TRUE(tree.GetRoot()->IsLeaf());
        EXPECT_EQ(tree.GetRoot()->count, 0);
        ZcPosition pos = nullptr;
        EXPECT_EQ(tree.GetHead(&pos), nullptr);
        EXPECT_EQ(pos, nullptr);
    }
}

// Ascending values enter at the tail and, removed in the same order, leave from the head. With
// direction -1 the values 0, -1, -2 enter at the head and leave from the tail, so splits and
// merges are driven from both edges of the tree.
TEST(Btree, SortedRunsInBothDirectionsStayValid) {
    for (int direction : {1, -1}) {
        ZcBtree tree;
        for (int32_t i = 0; i < 1000; ++i) {
            ASSERT_EQ(AddInt(tree, direction * i), ZC_OK);
            ASSERT_EQ(tree.Validate(), ZC_OK);
        }
        for (int32_t i = 0; i < 1000; ++i) {
            ZcInteger probe(direction * i);
            ZcObject* out = nullptr;
            ASSERT_EQ(tree.RemoveEqual(&probe, &out), ZC_OK);
            out->Release();
            ASSERT_EQ(tree.Validate(), ZC_OK);
        }
    }
}

TEST(Btree, AFailedSplitLeavesTheTreeValid) {
    ZcBtree tree;
    for (int32_t v = 0; v < 10; ++v) AddInt(tree, v);
    // Armed only once the leaf holds its 10 entries, so that the failing allocation is the node
    // needed by the split.
    zc::testing::FailGuardedAllocation(1);
    EXPECT_EQ(AddInt(tree, 10), ZC_E_NOMEMORY);
    EXPECT_EQ(tree.Validate(), ZC_OK);
    EXPECT_EQ(tree.GetCount(), 10);
    // The same value goes in on the second try, which shows that the failure left no trace of it
    // in the tree.
    EXPECT_EQ(AddInt(tree, 10), ZC_OK);
    EXPECT_EQ(tree.Validate(), ZC_OK);
}

TEST(Btree, ClonesShareItemsAndCompareEqual) {
    ZcBtree tree;
    for (int32_t v = 0; v < 30; ++v) AddInt(tree, v);
    auto* copy = static_cast<ZcBtree*>(tree.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->IsEqual(&tree), 1);
    EXPECT_EQ(copy->Compare(&tree), 0);
    // Both trees answer the same pointer, so the clone refers to the original's items instead of
    // copying them.
    EXPECT_EQ(copy->GetAt(copy->Find(tree.GetHead(nullptr))), tree.GetHead(nullptr));
    AddInt(*copy, 99);
    EXPECT_EQ(copy->IsEqual(&tree), 0);
    // The copy now holds the extra 99, and -1 means that it orders before the original.
    EXPECT_EQ(copy->CompareContents(&tree), -1);
    copy->Release();
}

// Keys match by value, so a separate probe of 1 finds what was stored under k1. The map is
// declared before the strings and keys and is therefore destroyed after them, which is why it has
// to be emptied before the test ends.
TEST(Map, SetAtLookupAndRemoveByKey) {
    ZcMap map;
    ZcString one("one"), two("two"), other("x");
    ZcInteger k1(1), k2(2), k3(3);
    ASSERT_EQ(map.SetAt(&k2, &two, nullptr), ZC_OK);
    ASSERT_EQ(map.SetAt(&k1, &one, nullptr), ZC_OK);
    EXPECT_EQ(map.SetAt(&k1, &other, nullptr), ZC_E_NOTFOUND);  // the old value stays
    ZcInteger probe(1);
    EXPECT_EQ(map.Lookup(&probe), &one);
    EXPECT_EQ(map.Lookup(&k3), nullptr);
    EXPECT_EQ(other.GetRefCount(), 0);
    EXPECT_EQ(one.GetRefCount(), 1);

    ASSERT_EQ(map.SetAt(nullptr, &other, nullptr), ZC_OK);  // a null key orders first
    auto* head = static_cast<ZcAssociation*>(map.GetHead(nullptr));
    EXPECT_EQ(head->GetKey(), nullptr);
    EXPECT_EQ(map.Lookup(nullptr), &other);
    EXPECT_EQ(map.Validate(), ZC_OK);

    ZcAssociation* removed = nullptr;
    // The association comes out with the map's reference, and it still refers to its value until
    // it is released.
    ASSERT_EQ(map.RemoveKey(&probe, &removed), ZC_OK);
    EXPECT_EQ(removed->GetValue(), &one);
    removed->Release();
    EXPECT_EQ(map.RemoveKey(&probe, &removed), ZC_E_NOTFOUND);
    EXPECT_EQ(map.Add(&k3, nullptr), ZC_E_WRONGCLASS);  // only associations
    map.RemoveAll();
    EXPECT_EQ(one.GetRefCount(), 0);
    EXPECT_EQ(k2.GetRefCount(), 0);
}

// The keys go in as 30, 10, 20 and must come back as 10, 20, 30. The written map is released
// before reading starts, so the pairs compared at the end come from the stored bytes alone.
TEST(Map, StoredMapReadsBackInTheSameOrder) {
    ZcMemoryStream out;
    {
        auto* map = new ZcMap;
        for (int32_t v : {30, 10, 20}) {
            ZcInteger* key = Int(v);
            ZcString* value = new ZcString("v");
            // Makes the value follow from the key: 30 / 10 is 3, so key 30 gets "v3".
            value->Append(static_cast<char>('0' + v / 10));
            EXPECT_EQ(map->SetAt(key, value, nullptr), ZC_OK);
            key->Release();
            value->Release();
        }
        ZcDataArchive data(&out);
        ZcArchive ar(&data, true);
        ar.WriteObject(map);
        ASSERT_EQ(ar.GetResult(), ZC_OK);
        map->Release();
    }
    ZcMemoryStream in(out.GetData(), out.GetSize());
    ZcDataArchive data(&in);
    ZcArchive ar(&data, false);
    ZcObject* read = ar.ReadObject(nullptr, &ZcMap::ClassInfo);
    ASSERT_EQ(ar.GetResult(), ZC_OK);
    ASSERT_NE(read, nullptr);
    ar.ClearMaps();
    auto* map = static_cast<ZcMap*>(read);
    EXPECT_EQ(map->GetClass(), &ZcMap::ClassInfo);
    std::vector<std::string> pairs;
    ZcPosition pos = nullptr;
    for (ZcObject* o = map->GetHead(&pos); o; o = map->GetNext(&pos)) {
        auto* a = static_cast<ZcAssociation*>(o);
        pairs.push_back(std::to_string(static_cast<ZcInteger*>(a->GetKey())->GetValue()) + "=" +
                        static_cast<ZcString*>(a->GetValue())->CStr());
    }
    EXPECT_EQ(pairs, (std::vector<std::string>{"10=v1", "20=v2", "30=v3"}));
    EXPECT_EQ(map->Validate(), ZC_OK);
    map->Release();
}
