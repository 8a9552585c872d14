/*
 * Checks ZcArray, ZcList, ZcStack and ZcIterator with integers owned by a shared fixture. Each
 * test creates its items through Item, puts them into containers local to the test body and
 * compares walks, counts and status codes. When the body ends the containers are destroyed first,
 * then the fixture confirms that no item has a reference left and frees it. A test that takes an
 * item out, or clones a container, must release what it received or that final check fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/objects/array.h"
#include "framework/objects/integer.h"
#include "framework/objects/iterator_p.h"
#include "framework/objects/list.h"
#include "framework/objects/new_guarded_testhooks.h"
#include "framework/objects/stack_p.h"
#include "platform/testhooks.h"
#include "zcchart/zc_status.h"

namespace {

// Items owned by the fixture; containers add their own references.
class Items : public ::testing::Test {
  protected:
    ~Items() override {
        for (ZcInteger* i : items_) {
            EXPECT_EQ(i->GetRefCount(), 0) << "a container kept a reference to " << i->GetValue();
            i->Release();
        }
    }
    // The fixture keeps the creator's reference, so callers may pass the result straight to a
    // container without releasing it.
    ZcInteger* Item(int32_t v) {
        items_.push_back(new ZcInteger(v));
        return items_.back();
    }
    // The values met walking with an iterator, 0 for a null step.
    static std::vector<int32_t> Walk(ZcCollection* c, bool forward, int steps) {
        std::vector<int32_t> seen;
        ZcIterator it(c);
        for (int i = 0; i < steps; ++i) {
            ZcObject* o = forward ? it.Next() : it.Prev();
            seen.push_back(o ? static_cast<ZcInteger*>(o)->GetValue() : 0);
        }
        return seen;
    }
    std::vector<ZcInteger*> items_;
};

using ArrayTest = Items;
using ListTest = Items;

}  // namespace

// Slots 0 and 2 are filled, giving size 3 but count 2. The next Add lands in the gap at 1, and
// with no gap left the one after it extends the array to slot 3.
TEST_F(ArrayTest, AddFillsTheLowestEmptySlotThenAppends) {
    ZcArray a;
    ZcInteger *x = Item(1), *y = Item(2), *z = Item(3);
    EXPECT_EQ(a.SetAtIndex(0, x), ZC_OK);
    EXPECT_EQ(a.SetAtIndex(2, z), ZC_OK);
    ASSERT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a.GetCount(), 2);
    ZcPosition pos = nullptr;
    ASSERT_EQ(a.Add(y, &pos), ZC_OK);
    EXPECT_EQ(a.IndexOf(pos), 1);
    ASSERT_EQ(a.Add(Item(4), &pos), ZC_OK);
    EXPECT_EQ(a.IndexOf(pos), 3);
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a.GetCount(), 4);
    EXPECT_EQ(x->GetRefCount(), 1);
    EXPECT_EQ(a.Add(nullptr, nullptr), ZC_E_RANGE);
}

TEST_F(ArrayTest, InsertAndRemoveByIndexMoveTheSlots) {
    ZcArray a;
    ZcInteger *x = Item(1), *y = Item(2), *z = Item(3);
    EXPECT_EQ(a.InsertAtIndex(0, x, nullptr), ZC_OK);
    EXPECT_EQ(a.InsertAtIndex(5, z, nullptr), ZC_OK);  // beyond the end: size index + 1, the gap empty
    EXPECT_EQ(a.GetSize(), 6);
    EXPECT_EQ(a.GetCount(), 2);
    for (int i = 1; i < 5; ++i) EXPECT_EQ(a.GetAtIndex(i), nullptr);
    EXPECT_EQ(a.InsertAtIndex(1, y, nullptr), ZC_OK);  // inside: the later slots move up
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a.GetAtIndex(1), y);
    EXPECT_EQ(a.GetAtIndex(6), z);
    EXPECT_EQ(a.InsertAtIndex(-1, x, nullptr), ZC_E_RANGE);

    ZcObject* out = nullptr;
    // The later slots move down by one and the last becomes empty: y goes to 0, z to 5, and the
    // size stays 7. Only Compact, further down, closes the gaps and cuts the size to 2.
    ASSERT_EQ(a.RemoveAtIndex(0, &out), ZC_OK);  // handed out, not released
    EXPECT_EQ(out, x);
    EXPECT_EQ(x->GetRefCount(), 1);
    // Drops the reference the array handed over; the fixture still has its own.
    x->Release();
    EXPECT_EQ(a.GetAtIndex(0), y);
    EXPECT_EQ(a.GetAtIndex(6), nullptr);
    EXPECT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a.GetCount(), 2);
    // The size is still 7, so 7 is the first index out of range, and a refusal sets `out` to null.
    EXPECT_EQ(a.RemoveAtIndex(7, &out), ZC_E_RANGE);
    EXPECT_EQ(out, nullptr);

    a.Compact();
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a.GetAtIndex(1), z);
}

// The limit is 16383 slots, tested from both sides. Shrinking releases the items cut off, and a
// refused size leaves the array as it was.
TEST_F(ArrayTest, SetSizeKeepsReleasesAndRespectsTheSlotLimit) {
    ZcArray a;
    ZcInteger *x = Item(1), *y = Item(2);
    EXPECT_EQ(a.Add(x, nullptr), ZC_OK);
    EXPECT_EQ(a.Add(y, nullptr), ZC_OK);
    ASSERT_EQ(a.SetSize(1), ZC_OK);
    EXPECT_EQ(y->GetRefCount(), 0);
    EXPECT_EQ(a.GetAtIndex(0), x);
    EXPECT_EQ(a.GetCount(), 1);
    EXPECT_EQ(a.SetSize(-1), ZC_E_RANGE);
    EXPECT_EQ(a.SetSize(16384), ZC_E_NOMEMORY);
    EXPECT_EQ(a.GetSize(), 1);  // unchanged
    EXPECT_EQ(a.SetSize(16383), ZC_OK);
    // Inserting at the front would push the last slot to 16384, so it is refused although nearly
    // all slots are empty.
    EXPECT_EQ(a.InsertAtIndex(0, y, nullptr), ZC_E_NOMEMORY);
    EXPECT_EQ(a.GetAtIndex(0), x);
    zc::testing::FailGuardedAllocation(1);
    // Shrinking needs an allocation too, so it can fail, and the old size then stands.
    EXPECT_EQ(a.SetSize(5), ZC_E_NOMEMORY);
    EXPECT_EQ(a.GetSize(), 16383);
}

TEST_F(ArrayTest, WalksStopAtTheFirstEmptySlotAndStartOver) {
    ZcArray a;
    EXPECT_EQ(a.SetAtIndex(0, Item(1)), ZC_OK);
    EXPECT_EQ(a.SetAtIndex(1, Item(2)), ZC_OK);
    EXPECT_EQ(a.SetAtIndex(3, Item(4)), ZC_OK);
    // Slot 2 is empty, so the third step answers null and the fourth is back at the head; the 4 in
    // slot 3 is not reached.
    EXPECT_EQ(Walk(&a, true, 4), (std::vector<int32_t>{1, 2, 0, 1}));
    ZcArray b;
    EXPECT_EQ(b.Add(Item(1), nullptr), ZC_OK);
    EXPECT_EQ(b.Add(Item(2), nullptr), ZC_OK);
    EXPECT_EQ(Walk(&b, false, 4), (std::vector<int32_t>{2, 1, 0, 2}));
    ZcPosition pos = nullptr;
    EXPECT_EQ(b.GetNext(&pos), nullptr);  // position 0 is outside the slots
    ZcArray empty;
    EXPECT_EQ(empty.GetHead(&pos), nullptr);
    EXPECT_EQ(pos, nullptr);
    EXPECT_EQ(empty.RemoveAt(pos, nullptr), ZC_E_NOTFOUND);
}

// Equality goes by the items' values, so arrays holding different objects of value 2 are equal.
// Clone shares the items, while DeepClone makes new ones with equal values.
TEST_F(ArrayTest, CompareEqualityAndClones) {
    ZcInteger *x = Item(1), *y = Item(2);
    ZcArray one, two;
    EXPECT_EQ(one.Add(x, nullptr), ZC_OK);
    EXPECT_EQ(two.Add(x, nullptr), ZC_OK);
    EXPECT_EQ(two.Add(y, nullptr), ZC_OK);
    EXPECT_EQ(one.CompareContents(&two), -1);
    EXPECT_EQ(two.CompareContents(&one), 1);
    EXPECT_EQ(one.IsEqual(&two), 0);
    EXPECT_EQ(one.SetAtIndex(1, Item(2)), ZC_OK);  // equal, not the same object
    EXPECT_EQ(one.IsEqual(&two), 1);
    EXPECT_EQ(one.Compare(&two), 0);
    EXPECT_EQ(one.SetAtIndex(1, nullptr), ZC_OK);
    EXPECT_EQ(one.CompareContents(&two), 1);  // an empty slot orders after a filled one

    auto* shallow = static_cast<ZcArray*>(two.Clone());
    ASSERT_NE(shallow, nullptr);
    EXPECT_EQ(shallow->GetAtIndex(0), x);
    auto* deep = static_cast<ZcArray*>(two.DeepClone());
    ASSERT_NE(deep, nullptr);
    EXPECT_NE(deep->GetAtIndex(0), x);
    EXPECT_EQ(deep->IsEqual(&two), 1);
    shallow->Release();
    deep->Release();
    EXPECT_EQ(two.Contains(y), 1);
    // Contains looks for the very object and misses a new 2, while Find compares values and meets
    // the stored one.
    EXPECT_EQ(two.Contains(Item(2)), 0);
    EXPECT_NE(two.Find(Item(2)), nullptr);
}

TEST_F(ListTest, HeadTailAndRemovalKeepTheLinksRight) {
    ZcList l;
    ZcInteger *a = Item(1), *b = Item(2), *c = Item(3);
    ZcPosition pa = nullptr, pb = nullptr, pc = nullptr;
    ASSERT_EQ(l.AddHead(b, &pb), ZC_OK);
    ZcPosition p = nullptr;
    EXPECT_EQ(l.GetHead(&p), b);
    EXPECT_EQ(l.GetTail(&p), b);
    // With b in place, a goes before it and c after it, so the walks must give 1, 2, 3 and the
    // reverse; a wrong link in either direction shows in one of them.
    EXPECT_EQ(l.InsertBefore(pb, a, &pa), ZC_OK);
    EXPECT_EQ(l.InsertAfter(pb, c, &pc), ZC_OK);
    EXPECT_EQ(Walk(&l, true, 4), (std::vector<int32_t>{1, 2, 3, 0}));
    EXPECT_EQ(Walk(&l, false, 4), (std::vector<int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(l.ComparePositions(pa, pc), -1);
    EXPECT_EQ(l.InsertAfter(nullptr, a, nullptr), ZC_E_NOTFOUND);

    ZcObject* out = nullptr;
    ASSERT_EQ(l.RemoveAt(pc, &out), ZC_OK);
    EXPECT_EQ(out, c);
    out->Release();
    EXPECT_EQ(l.GetTail(&p), b);
    EXPECT_EQ(l.Remove(c, &out), ZC_E_NOTFOUND);
    EXPECT_EQ(l.Remove(nullptr, &out), ZC_E_NOTFOUND);
    EXPECT_EQ(l.Add(nullptr, nullptr), ZC_E_RANGE);

    ZcList other;
    EXPECT_EQ(other.Add(Item(8), nullptr), ZC_OK);
    EXPECT_EQ(other.Add(Item(9), nullptr), ZC_OK);
    // The other list's order is kept in front: 8, 9, then 1, 2.
    EXPECT_EQ(l.AddHeadAll(&other), ZC_OK);
    EXPECT_EQ(Walk(&l, true, 5), (std::vector<int32_t>{8, 9, 1, 2, 0}));
    EXPECT_EQ(l.AppendList(&l), ZC_OK);  // ends: only the items there when it started
    EXPECT_EQ(l.GetCount(), 8);
    EXPECT_NE(l.FindFrom(Item(9), nullptr), nullptr);
    // The self-append stored a second reference to the same object, so a is counted twice.
    EXPECT_EQ(l.CountOf(a), 2);
    // Removes one 8 and one 9, although each is in the list twice, so 8 items become 6.
    EXPECT_EQ(l.RemoveAllOf(&other), ZC_OK);
    EXPECT_EQ(l.GetCount(), 6);
}

TEST_F(ListTest, AFailedNodeLeavesTheListUnchanged) {
    ZcList l;
    EXPECT_EQ(l.Add(Item(1), nullptr), ZC_OK);
    zc::testing::FailGuardedAllocation(1);
    EXPECT_EQ(l.Add(Item(2), nullptr), ZC_E_NOMEMORY);
    EXPECT_EQ(l.GetCount(), 1);
    // The single item followed by a null step shows that no half-linked node was left behind.
    EXPECT_EQ(Walk(&l, true, 2), (std::vector<int32_t>{1, 0}));
}

TEST_F(ListTest, StackPushesAndPopsAtTheHeadWithinItsDepth) {
    ZcStack s(2);
    EXPECT_EQ(s.GetKindClass(), &ZcList::ClassInfo);
    ZcObject* out = nullptr;
    // ZC_E_FULL answers both a pop from an empty stack and a push beyond the depth of 2.
    EXPECT_EQ(s.Pop(&out), ZC_E_FULL);
    ASSERT_EQ(s.Push(Item(1), nullptr), ZC_OK);
    ASSERT_EQ(s.Push(Item(2), nullptr), ZC_OK);
    EXPECT_EQ(s.Push(Item(3), nullptr), ZC_E_FULL);
    ZcStack copy;
    // Copy brings the depth limit along with the items, replacing the one the default constructor
    // set.
    EXPECT_EQ(copy.Copy(s), ZC_OK);
    EXPECT_EQ(copy.GetMaxDepth(), 2);
    EXPECT_EQ(copy.Compare(&s), 0);
    ASSERT_EQ(s.Pop(&out), ZC_OK);
    EXPECT_EQ(static_cast<ZcInteger*>(out)->GetValue(), 2);
    out->Release();
    // The original has lost its top item, so the copy with two items orders after it.
    EXPECT_EQ(copy.Compare(&s), 1);
}

TEST_F(ListTest, IteratorCopiesShareTheCollectionAndPosition) {
    ZcList l;
    EXPECT_EQ(l.Add(Item(1), nullptr), ZC_OK);
    EXPECT_EQ(l.Add(Item(2), nullptr), ZC_OK);
    ZcIterator it(&l);
    // The iterator holds a reference to its collection, and the clone below adds a second.
    EXPECT_EQ(l.GetRefCount(), 1);
    it.Next();
    auto* copy = static_cast<ZcIterator*>(it.Clone());
    EXPECT_EQ(l.GetRefCount(), 2);
    EXPECT_EQ(copy->IsEqual(&it), 1);
    // Only the copy moves on to the second item; `it` stays at the first, so the copy's position
    // compares as later.
    EXPECT_EQ(copy->Next(), l.GetAt(l.FindItem(items_[1])));
    EXPECT_EQ(copy->ComparePosition(&it), 1);
    // A negative step answers null and leaves the position at the first item, which is why the
    // next call reaches the second.
    EXPECT_EQ(it.Next(-1), nullptr);
    EXPECT_EQ(it.Next(0), items_[1]);  // 0 counts as 1
    copy->Release();
    it.SetCollection(nullptr);
    EXPECT_EQ(l.GetRefCount(), 0);
}
