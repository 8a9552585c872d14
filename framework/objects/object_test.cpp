/*
 * Exercises reference counting, observer links, cloning, class descriptors, the class registry and
 * guarded allocation. The link tests use a watcher that records its notices, can run an action
 * from inside one and counts its destruction, so they can attach, detach or destroy objects in
 * mid-notice and check who was reached. Injected allocation failures drive the error paths; the
 * countdown is global, so a failure left armed would hit a later test.
 */
#include "framework/objects/object.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/objects/integer.h"
#include "framework/objects/list.h"
#include "framework/objects/new_guarded_testhooks.h"
#include "framework/objects/string.h"
#include "platform/testhooks.h"
#include "zcchart/zc_status.h"

namespace {

// An observer that records its notices and can act from inside one.
class Watcher : public ZcObject {
  public:
    struct Notice {
        ZcObject* sender;
        int32_t code;
        ZcNoticeData data;
    };
    // The counter belongs to the test and has to outlive the watcher; null means that destruction
    // is not counted.
    explicit Watcher(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~Watcher() override {
        if (destroyed_) ++*destroyed_;
    }
    void Update(ZcObject* sender, int32_t code, ZcNoticeData data) override {
        notices.push_back({sender, code, data});
        // The notice is recorded first, since the action may destroy this watcher; no member is
        // touched after the call.
        if (onUpdate) onUpdate();
    }
    std::vector<Notice> notices;
    std::function<void()> onUpdate;

  private:
    int* destroyed_;
};

// Its Clone succeeds and its CloneMembers fails, which sends DeepClone down the path that must
// discard the finished copy.
class Failing : public ZcObject {
  public:
    ZcObject* Clone() const override { return new Failing; }
    int32_t CloneMembers() override { return ZC_E_NOCLONE; }
};

}  // namespace

TEST(Object, CountStartsAtZeroAndTheLastReleaseDestroys) {
    int destroyed = 0;
    auto* w = new Watcher(&destroyed);
    EXPECT_EQ(w->GetRefCount(), 0);
    w->AddRef();
    w->Release();
    EXPECT_EQ(destroyed, 0);
    w->Release();
    EXPECT_EQ(destroyed, 1);
}

TEST(Object, DestroyingAReferencedObjectWritesADiagnostic) {
    auto* w = new Watcher;
    // Raises the count to 1, so the direct delete meets a non-zero count in the destructor.
    w->AddRef();
    pl::testing::ClearDebugOutput();
    delete w;
    EXPECT_EQ(pl::testing::DebugOutput().size(), 1u);
}

TEST(Object, NoticesReachDependentsInAttachOrderUntilDetached) {
    ZcObject subject;
    Watcher b, c;
    ASSERT_EQ(b.Attach(&subject), ZC_OK);
    ASSERT_EQ(c.Attach(&subject), ZC_OK);
    std::vector<Watcher*> order;
    b.onUpdate = [&] { order.push_back(&b); };
    c.onUpdate = [&] { order.push_back(&c); };
    subject.NotifyDependents(1, 0);
    ASSERT_EQ(b.notices.size(), 1u);
    EXPECT_EQ(b.notices[0].sender, &subject);
    EXPECT_EQ(b.notices[0].code, 1);
    EXPECT_EQ(b.notices[0].data, 0);
    EXPECT_EQ(order, (std::vector<Watcher*>{&b, &c}));
    // The links hold no counted references.
    EXPECT_EQ(subject.GetRefCount(), 0);
    EXPECT_EQ(b.GetRefCount(), 0);

    EXPECT_EQ(b.Detach(&subject), ZC_OK);
    EXPECT_EQ(b.Detach(&subject), ZC_E_NOTFOUND);
    subject.NotifyDependents(2, 7);
    EXPECT_EQ(b.notices.size(), 1u);
    EXPECT_EQ(c.notices.size(), 2u);
    EXPECT_EQ(c.Detach(&b), ZC_E_NOTFOUND);  // b has no dependents list
    c.Detach(&subject);
}

TEST(Object, DependentAttachedDuringANoticeIsReachedInTheSamePass) {
    ZcObject subject;
    Watcher b, late;
    EXPECT_EQ(b.Attach(&subject), ZC_OK);
    b.onUpdate = [&] {
        // Attaches once only: after that, late has a subjects list, so a repeated notice would not
        // link it again.
        if (late.notices.empty() && late.GetSubjects() == nullptr) {
            EXPECT_EQ(late.Attach(&subject), ZC_OK);
        }
    };
    subject.NotifyDependents(5, 0);
    // The link was appended behind b while the walk stood on b, so the same walk goes on to it.
    EXPECT_EQ(late.notices.size(), 1u);
    b.Detach(&subject);
    late.Detach(&subject);
}

TEST(Object, DestroyedObjectsAreUnlinkedOnBothSides) {
    int destroyed = 0;
    auto* subject = new ZcObject;
    auto* other = new ZcObject;
    auto* dependent = new Watcher(&destroyed);
    Watcher survivor;
    // The dependent has two subjects and one subject has two dependents, so both destructor loops
    // have links to undo.
    EXPECT_EQ(dependent->Attach(subject), ZC_OK);
    EXPECT_EQ(dependent->Attach(other), ZC_OK);
    EXPECT_EQ(survivor.Attach(subject), ZC_OK);

    dependent->Release();  // gone from the dependents lists of both subjects
    EXPECT_EQ(subject->GetDependents()->GetCount(), 1);
    // The list stays allocated when its last entry goes, so the count is 0 and the pointer is not
    // null.
    EXPECT_EQ(other->GetDependents()->GetCount(), 0);
    subject->NotifyDependents(1, 0);
    EXPECT_EQ(survivor.notices.size(), 1u);

    subject->Release();  // gone from the survivor's subjects list
    EXPECT_EQ(survivor.GetSubjects()->GetCount(), 0);
    EXPECT_EQ(survivor.Detach(other), ZC_E_NOTFOUND);
    other->Release();
    EXPECT_EQ(destroyed, 1);
}

// Destruction from inside a notice: the walk must skip what was removed and touch nothing freed.
TEST(Object, DestroyWhileNotifying) {
    struct Case {
        const char* name;
        int victim;  // 0: the notified dependent itself, 1: the next dependent, 2: the subject
        // Notices expected per watcher, in attach order; destroying the next one gives 1, 0, 1.
        std::vector<int> expectNotified;
    };
    const Case cases[] = {
        {"self", 0, {1, 1, 1}},
        {"next dependent", 1, {1, 0, 1}},
        {"subject", 2, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0;
        ZcObject* subject = new ZcObject;
        Watcher* w[3] = {new Watcher(&destroyed), new Watcher(&destroyed), new Watcher(&destroyed)};
        for (Watcher* x : w) EXPECT_EQ(x->Attach(subject), ZC_OK);
        std::vector<int> counts = {0, 0, 0};
        // The index is captured by value because the loop variable is gone when the notice runs.
        for (int i = 1; i < 3; ++i) w[i]->onUpdate = [&counts, i] { ++counts[i]; };
        w[0]->onUpdate = [&counts, &w, &subject, victim = c.victim] {
            // Everything is read before the release: the release may destroy this closure.
            ++counts[0];
            // The chosen holder is set to null before the release, so the checks and clean-up
            // below skip the destroyed object.
            ZcObject** target = victim == 2 ? &subject : reinterpret_cast<ZcObject**>(&w[victim]);
            ZcObject* dying = *target;
            *target = nullptr;
            dying->Release();
        };
        subject->NotifyDependents(3, 0);
        EXPECT_EQ(counts, c.expectNotified);
        // The subject is a plain object and does not count, so its destruction leaves the counter
        // at 0.
        EXPECT_EQ(destroyed, c.victim == 2 ? 0 : 1);
        if (subject) {
            EXPECT_EQ(subject->GetDependents()->GetCount(), 2);
            subject->Release();
        }
        for (Watcher* x : w) {
            if (!x) continue;
            // Holds in each case: the subject is gone by now, either in the notice or just above,
            // and took its entries along.
            EXPECT_EQ(x->GetSubjects()->GetCount(), 0);
            x->Release();
        }
    }
}

TEST(Object, AttachUndoesItsFirstStepWhenTheSecondFails) {
    ZcObject subject;
    Watcher dependent;
    // Both lists are made on first use; fail the node of the second list.
    zc::testing::FailGuardedAllocation(2);
    // The first step goes to the subject's list and succeeds, the second to the dependent's list
    // and fails, so Attach has to unlink the subject's side again.
    EXPECT_EQ(dependent.Attach(&subject), ZC_E_NOMEMORY);
    zc::testing::FailGuardedAllocation(0);
    ASSERT_NE(subject.GetDependents(), nullptr);
    EXPECT_EQ(subject.GetDependents()->GetCount(), 0);
    subject.NotifyDependents(1, 0);
    EXPECT_TRUE(dependent.notices.empty());
}

TEST(Object, DeepCloneFailingMembersLeavesNoCopy) {
    Failing f;
    EXPECT_EQ(f.DeepClone(), nullptr);  // the copy made by Clone is destroyed (the leak check sees it)
    ZcInteger i(4);
    ZcObject* copy = i.DeepClone();
    ASSERT_NE(copy, nullptr);
    // The integer must compare by value here; the copy is another object, so the identity test of
    // the root class would answer 0.
    EXPECT_EQ(copy->IsEqual(&i), 1);
    copy->Release();
}

TEST(ClassInfo, KindOfFollowsTheParents) {
    EXPECT_EQ(ZcString::ClassInfo.IsKindOf(&ZcString::ClassInfo), -1);
    EXPECT_EQ(ZcString::ClassInfo.IsKindOf(&ZcValue::ClassInfo), -1);
    EXPECT_EQ(ZcString::ClassInfo.IsKindOf(&ZcObject::ClassInfo), -1);
    EXPECT_EQ(ZcList::ClassInfo.IsKindOf(&ZcObject::ClassInfo), -1);
    EXPECT_EQ(ZcString::ClassInfo.IsKindOf(&ZcInteger::ClassInfo), 0);
    EXPECT_EQ(ZcValue::ClassInfo.IsKindOf(&ZcString::ClassInfo), 0);
    EXPECT_EQ(ZcString::ClassInfo.IsKindOf(nullptr), 0);
    EXPECT_EQ(ZcString::ClassInfo.Compare(&ZcInteger::ClassInfo), 1);  // "ZcS" after "ZcI"
    EXPECT_EQ(ZcString::ClassInfo.Compare(&ZcString::ClassInfo), 0);
}

TEST(ClassRegistry, MakesRegisteredClassesByName) {
    const int32_t index = ZcClassRegistry::IndexOfName("ZcString");
    ASSERT_GE(index, 0);
    const ZcClassInfo* info = ZcClassRegistry::GetAt(index);
    EXPECT_EQ(info, &ZcString::ClassInfo);
    EXPECT_EQ(ZcClassRegistry::IndexOf(info), index);
    ZcObject* made = info->factory();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetClass(), &ZcString::ClassInfo);
    EXPECT_EQ(made->GetRefCount(), 0);
    made->Release();

    EXPECT_EQ(ZcClassRegistry::IndexOfName("zcstring"), -1);  // case-sensitive
    EXPECT_EQ(ZcClassRegistry::FindByName("NoSuchClass"), nullptr);
    EXPECT_EQ(ZcClassRegistry::FindByName("ZcObject"), &ZcObject::ClassInfo);
    EXPECT_EQ(ZcObject::ClassInfo.factory, nullptr);
    // Indexes run from 0 to count - 1; one past the end and -1 answer null.
    EXPECT_EQ(ZcClassRegistry::GetAt(ZcClassRegistry::GetCount()), nullptr);
    EXPECT_EQ(ZcClassRegistry::GetAt(-1), nullptr);
}

TEST(ClassRegistry, GrowsFrom150By10AndKeepsItsEntries) {
    ZcClassTable table;
    // Room for the 150 initial entries, 10 from one growth and one more to force the next growth.
    std::vector<ZcClassInfo> infos(161);
    for (ZcClassInfo& info : infos) info = {"X", 1, nullptr, nullptr};
    for (int i = 0; i < 150; ++i) ASSERT_EQ(table.Register(&infos[i]), ZC_OK);
    EXPECT_EQ(table.GetCapacity(), 150);
    ASSERT_EQ(table.Register(&infos[150]), ZC_OK);
    EXPECT_EQ(table.GetCapacity(), 160);
    for (int i = 0; i <= 150; ++i) EXPECT_EQ(table.GetAt(i), &infos[i]);
    // A failed growth keeps the old table and refuses the descriptor.
    for (int i = 151; i < 160; ++i) EXPECT_EQ(table.Register(&infos[i]), ZC_OK);
    // At 160 entries of 160 the next Register has to grow, and that allocation is the one made to
    // fail.
    zc::testing::FailGuardedAllocation(1);
    EXPECT_EQ(table.Register(&infos[160]), ZC_E_NOMEMORY);
    EXPECT_EQ(table.GetCount(), 160);
    EXPECT_EQ(table.GetAt(159), &infos[159]);
    EXPECT_EQ(table.IndexOf(&infos[160]), -1);
}

TEST(NewGuarded, RefusesMoreThan65535Bytes) {
    void* block = ZcNewGuarded(65535);
    EXPECT_NE(block, nullptr);
    ZcFreeGuarded(block);
    EXPECT_EQ(ZcNewGuarded(65536), nullptr);
    EXPECT_EQ(ZcNewGuardedSlots(kZcMaxSlots + 1), nullptr);
    // With 8-byte pointers this is 16383 * 8 = 131064 bytes, above the guarded limit; the slot
    // function checks the number of slots, not the bytes.
    void** slots = ZcNewGuardedSlots(kZcMaxSlots);
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(slots[kZcMaxSlots - 1], nullptr);
    ZcFreeGuarded(slots);
}
