/*
 * Saves small object graphs to bytes, compares them with streams built by hand, then loads them
 * back and checks classes, values, reference counts and error codes. The stored classes write
 * their own fields first and the parent level after them, and read in that same order. Their live
 * counters rise in constructors and fall in destructors, so an unexpected number at the end of a
 * test shows a leaked or doubly released object. GetRefCount gives the references beyond the
 * first: 0 means one owner, and a Release at 0 destroys the object. Later tests replace the memory
 * stream with a host callback and with a real file.
 */
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstring>
#include <new>
#include <vector>

#include "framework/objects/file_archive.h"
#include "framework/objects/object.h"
#include "framework/objects/testing/archive_test_support.h"
#include "framework/streams/callback_stream.h"

// Small stored classes of this test only: a leaf with one field (schema 2, so older and newer
// schemas can be shown), a kind of it with a level of its own, and a node holding two references.
class ArcLeaf : public ZcObject {
    ZC_DECLARE_CLASS(ArcLeaf)
  public:
    ArcLeaf() { ++live; }
    // Counts like the default constructor does, so objects made by a test and objects made by the
    // loader are balanced by the one destructor.
    explicit ArcLeaf(int32_t v) : value(v) { ++live; }
    ~ArcLeaf() override { --live; }
    // Value first, then the ZcObject level with its own class header. ReadBody must keep this
    // order, since nothing in the stream names a field.
    int32_t WriteBody(ZcArchive& ar) override {
        ar.Write4(value);
        ZcObject::Write(ar);
        return ar.CheckStream();
    }
    // Keeps the schema found in the stream, which may be lower than the class's own 2, so a test
    // can check what the reader was told.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override {
        seenSchema = schema;
        ar.Read4(value);
        ZcObject::Read(ar);
        return ar.CheckStream();
    }
    // The body call is qualified on purpose. When an ArcKid stores its parent level through
    // ArcLeaf::Write, a virtual call would land in ArcKid::WriteBody again and recurse without
    // end.
    int32_t Write(ZcArchive& ar) override {
        if (ar.WriteClass(&ArcLeaf::ClassInfo) != ZC_OK) return ar.GetError();
        return ArcLeaf::WriteBody(ar);
    }
    // Mirrors Write: the class header of this level is checked first, and a failure there returns
    // before the body is touched. The qualified ReadBody avoids the same recursion.
    int32_t Read(ZcArchive& ar) override {
        const ZcClassInfo* cls = &ArcLeaf::ClassInfo;
        int32_t schema = 0;
        if (ar.ReadClass(cls, schema, true) != ZC_OK) return ar.GetError();
        return ArcLeaf::ReadBody(ar, schema);
    }
    static inline int live = 0;
    int32_t value = 0;
    // Stays -1 until ReadBody has run, a value none of the stored schemas here has.
    int32_t seenSchema = -1;
};
ZC_IMPLEMENT_CLASS(ArcLeaf, 2, ZcMakeDefault<ArcLeaf>, &ZcObject::ClassInfo)

class ArcKid : public ArcLeaf {
    ZC_DECLARE_CLASS(ArcKid)
  public:
    // The int32 field goes out as 2 bytes, so just -32768 to 32767 survive a round trip. The
    // parent part goes through ArcLeaf::Write, not WriteBody, because the parent level needs its
    // own header.
    int32_t WriteBody(ZcArchive& ar) override {
        ar.WriteInt16(extra);
        ArcLeaf::Write(ar);
        return ar.CheckStream();
    }
    int32_t ReadBody(ZcArchive& ar, int32_t) override {
        ar.ReadInt16(extra);
        ArcLeaf::Read(ar);
        return ar.CheckStream();
    }
    int32_t extra = 0;
};
ZC_IMPLEMENT_CLASS(ArcKid, 1, ZcMakeDefault<ArcKid>, &ArcLeaf::ClassInfo)

class ArcNode : public ZcObject {
    ZC_DECLARE_CLASS(ArcNode)
  public:
    ArcNode() { ++live; }
    // Gives back both references before counting down. A node destroyed half-read has null in the
    // member not reached yet, so what was already loaded is released and nothing else.
    ~ArcNode() override {
        ZcReleaseAndNull(a);
        ZcReleaseAndNull(b);
        --live;
    }
    int32_t WriteBody(ZcArchive& ar) override {
        ar.WriteObject(a);
        ar.WriteObject(b);
        ZcObject::Write(ar);
        return ar.CheckStream();
    }
    // Drops the old member before reading the new one, so reading into a used node does not leak.
    // The reference ReadObject returns belongs to the node from then on.
    int32_t ReadBody(ZcArchive& ar, int32_t) override {
        ZcReleaseAndNull(a);
        a = ar.ReadObject(nullptr, &ZcObject::ClassInfo);
        ZcReleaseAndNull(b);
        b = ar.ReadObject(nullptr, &ZcObject::ClassInfo);
        ZcObject::Read(ar);
        return ar.CheckStream();
    }
    // The node takes references of its own; the caller keeps the ones it had and must still
    // release them. Nulls empty the members, which tests use to let go of stack objects.
    void Set(ZcObject* x, ZcObject* y) {
        ZcReplaceRef(a, x);
        ZcReplaceRef(b, y);
    }
    static inline int live = 0;
    ZcObject* a = nullptr;
    ZcObject* b = nullptr;
};
ZC_IMPLEMENT_CLASS(ArcNode, 1, ZcMakeDefault<ArcNode>, &ZcObject::ClassInfo)

using namespace zc::testing;

namespace {

// Descriptor that is never registered.
class ArcUnregistered : public ZcObject {
  public:
    static const ZcClassInfo ClassInfo;
    const ZcClassInfo* GetClass() const override { return &ClassInfo; }
};
// The list of parents ends with a null entry.
const ZcClassInfo* const kUnregisteredParents[] = {&ZcObject::ClassInfo, nullptr};
const ZcClassInfo ArcUnregistered::ClassInfo{"ArcUnregistered", 1, kUnregisteredParents, nullptr};

}  // namespace

TEST(Archive, NullReferenceIsFourBytesFF) {
    // A null reference is the id -1 in 4 bytes, with no class header or body after it.
    EXPECT_EQ(Save(nullptr), (ByteList{0xFF, 0xFF, 0xFF, 0xFF}));
    int32_t status = -1;
    // Null is also what a failed load returns, so only the status tells the two apart; it starts
    // at -1 to prove that Load sets it.
    EXPECT_EQ(Load({0xFF, 0xFF, 0xFF, 0xFF}, &ZcObject::ClassInfo, &status), nullptr);
    EXPECT_EQ(status, ZC_OK);
}

TEST(Archive, SharedObjectIsStoredOnceAndClassHeadersOnce) {
    ArcLeaf* shared = new ArcLeaf(7);
    ArcLeaf* other = new ArcLeaf(8);
    ArcNode* inner = new ArcNode;
    // Shared is reachable through inner and directly from root. By first appearance root becomes
    // id 0, inner 1, shared 2 and other 3.
    inner->Set(shared, other);
    ArcNode* root = new ArcNode;
    root->Set(inner, shared);
    int32_t status = -1;
    const ByteList bytes = Save(root, &status);
    ASSERT_EQ(status, ZC_OK);
    // Ids by first appearance; tags by first header; ZcObject levels after each body.
    const ByteList expected = Builder{}
                                  .I32(0)
                                  .Class(0, "ArcNode", 1)
                                  .I32(1)
                                  .I32(0)  // inner, known class
                                  .I32(2)
                                  .Class(1, "ArcLeaf", 2)
                                  .I32(7)
                                  .Class(2, "ZcObject", 1)
                                  .I32(3)
                                  .I32(1)
                                  .I32(8)
                                  .I32(2)  // other: tags alone
                                  .I32(2)  // inner's ZcObject level
                                  .I32(2)  // shared again: its id
                                  .I32(2)  // root's ZcObject level
                                  .bytes;
    EXPECT_EQ(bytes, expected);

    ZcObject* loaded = Load(bytes, &ArcNode::ClassInfo, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(loaded, nullptr);
    auto* r = static_cast<ArcNode*>(loaded);
    auto* i = static_cast<ArcNode*>(r->a);
    ASSERT_EQ(i->GetClass(), &ArcNode::ClassInfo);
    EXPECT_EQ(i->a, r->b);  // one object, reachable twice
    // Two owners, inner and root, give a count of 1.
    EXPECT_EQ(i->a->GetRefCount(), 1);
    EXPECT_EQ(static_cast<ArcLeaf*>(i->a)->value, 7);
    EXPECT_EQ(static_cast<ArcLeaf*>(i->b)->value, 8);
    EXPECT_EQ(static_cast<ArcLeaf*>(i->a)->seenSchema, 2);
    EXPECT_EQ(loaded->GetRefCount(), 0);  // the maps gave theirs back
    // Releasing the loaded root takes its whole graph with it. The originals need four calls
    // because the test still holds its own reference to each of them.
    loaded->Release();
    root->Release();
    inner->Release();
    shared->Release();
    other->Release();
    EXPECT_EQ(ArcLeaf::live, 0);
    EXPECT_EQ(ArcNode::live, 0);
}

TEST(Archive, SecondReadOfAnObjectAddsOneReference) {
    ArcLeaf leaf(3);
    int32_t status = -1;
    // The last argument writes the same object twice into one archive. The second time adds just
    // its id, the closing I32(0) in the expected bytes.
    const ByteList bytes = Save(&leaf, &status, 2);
    ASSERT_EQ(status, ZC_OK);
    EXPECT_EQ(bytes, Builder{}.I32(0).Class(0, "ArcLeaf", 2).I32(3).Class(1, "ZcObject", 1).I32(0).bytes);

    ZcMemoryStream in(bytes.data(), bytes.size());
    ZcDataArchive rd(&in);
    ZcArchive r(&rd, false);
    ZcObject* first = r.ReadObject(nullptr, &ArcLeaf::ClassInfo);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetRefCount(), 1);  // caller + map
    // The id is already in the load map, so no new object is made: the same pointer comes back
    // with one more reference, held by the caller.
    ZcObject* second = r.ReadObject(nullptr, &ZcObject::ClassInfo);
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->GetRefCount(), 2);
    // Drops the map's reference and leaves the two the caller got from its two reads, hence a
    // count of 1 and two Release calls.
    r.ClearMaps();
    EXPECT_EQ(first->GetRefCount(), 1);
    second->Release();
    first->Release();
    EXPECT_EQ(ArcLeaf::live, 1);  // the stack leaf alone
}

TEST(Archive, LevelByLevelReadsADerivedClassAndItsParentLevel) {
    ArcKid kid;
    kid.value = 11;
    // A negative value shows that the 2 stored bytes are sign-extended when read back into the
    // int32 field.
    kid.extra = -3;
    int32_t status = -1;
    // Three levels give three headers with tags 0, 1 and 2, most derived class first, each
    // followed by that level's own fields.
    const ByteList bytes = Save(&kid, &status);
    ASSERT_EQ(status, ZC_OK);
    EXPECT_EQ(bytes, Builder{}
                         .I32(0)
                         .Class(0, "ArcKid", 1)
                         .I16(-3)
                         .Class(1, "ArcLeaf", 2)
                         .I32(11)
                         .Class(2, "ZcObject", 1)
                         .bytes);
    // Asked for a kind of ArcLeaf, the exact class comes back.
    ZcObject* loaded = Load(bytes, &ArcLeaf::ClassInfo, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_EQ(loaded->GetClass(), &ArcKid::ClassInfo);
    EXPECT_EQ(static_cast<ArcKid*>(loaded)->extra, -3);
    EXPECT_EQ(static_cast<ArcKid*>(loaded)->value, 11);
    loaded->Release();
}

TEST(Archive, ClassAndReferenceFaultsSetTheStickyErrorAndReleaseWhatWasMade) {
    // A valid stream that two cases reuse: one asks for an unrelated class, the other cuts off the
    // last 2 bytes. That cut falls in the ZcObject level, after the value 7 has been read.
    const ByteList leaf7 = Builder{}.I32(0).Class(0, "ArcLeaf", 2).I32(7).Class(1, "ZcObject", 1).bytes;
    // One stream with the class asked for and the status it must end in. In the last case the
    // bytes stop where the node's second id should be, so its first member is already attached and
    // has to be released along with the node.
    struct Case {
        const char* what;
        ByteList bytes;
        const ZcClassInfo* expected;
        int32_t status;
    } cases[] = {
        {"unregistered name", Builder{}.I32(0).Class(0, "NoSuchClass", 1).I32(7).bytes, &ZcObject::ClassInfo,
         ZC_E_UNKNOWNCLASS},
        {"newer schema", Builder{}.I32(0).Class(0, "ArcLeaf", 3).I32(7).Class(1, "ZcObject", 1).bytes,
         &ArcLeaf::ClassInfo, ZC_E_NEWERSCHEMA},
        {"not a kind of the expected class", leaf7, &ArcNode::ClassInfo, ZC_E_WRONGCLASS},
        {"parent level names another class",
         Builder{}.I32(0).Class(0, "ArcKid", 1).I16(0).Class(1, "ArcNode", 1).bytes, &ZcObject::ClassInfo,
         ZC_E_WRONGCLASS},
        {"name without its zero", Builder{}.I32(0).I32(0).I16(3).I32(0x63724141).bytes, &ZcObject::ClassInfo,
         ZC_E_UNKNOWNCLASS},
        {"name of length 0", Builder{}.I32(0).I32(0).I16(0).I16(1).bytes, &ZcObject::ClassInfo,
         ZC_E_UNKNOWNCLASS},
        {"earlier object of the wrong class",
         Builder{}
             .I32(0)
             .Class(0, "ArcNode", 1)
             .I32(1)
             .Class(1, "ArcLeaf", 2)
             .I32(1)
             .Class(2, "ZcObject", 1)
             .I32(1)
             .I32(2)
             .bytes,
         &ArcNode::ClassInfo, ZC_OK},  // a node's members may be any object: accepted
        {"truncated body", ByteList(leaf7.begin(), leaf7.end() - 2), &ArcLeaf::ClassInfo, ZC_E_FILE},
        {"node whose second member is cut off",
         Builder{}
             .I32(0)
             .Class(0, "ArcNode", 1)
             .I32(1)
             .Class(1, "ArcLeaf", 2)
             .I32(5)
             .Class(2, "ZcObject", 1)
             .bytes,
         &ArcNode::ClassInfo, ZC_E_FILE},
    };
    for (const auto& c : cases) {
        int32_t status = -1;
        ZcObject* obj = Load(c.bytes, c.expected, &status);
        EXPECT_EQ(status, c.status) << c.what;
        // An object comes back exactly when the status is ZC_OK; on failure the caller has nothing
        // to release.
        EXPECT_EQ(obj != nullptr, c.status == ZC_OK) << c.what;
        if (obj) obj->Release();
        // Checked after each case, so a leak is reported against the stream that caused it.
        EXPECT_EQ(ArcLeaf::live, 0) << c.what;
        EXPECT_EQ(ArcNode::live, 0) << c.what;
    }
}

TEST(Archive, OlderSchemaReadsAndTheReaderSeesIt) {
    int32_t status = -1;
    // The stream says schema 1 while the class is registered with 2. Older is accepted; the table
    // above shows that 3 is refused.
    ZcObject* obj = Load(Builder{}.I32(0).Class(0, "ArcLeaf", 1).I32(9).Class(1, "ZcObject", 1).bytes,
                         &ArcLeaf::ClassInfo, &status);
    ASSERT_EQ(status, ZC_OK);
    EXPECT_EQ(static_cast<ArcLeaf*>(obj)->seenSchema, 1);
    EXPECT_EQ(static_cast<ArcLeaf*>(obj)->value, 9);
    obj->Release();
}

TEST(Archive, ReadingInPlaceMeetsNullOrEarlierReference) {
    // The root filled in place keeps what it had when the stored reference is null.
    ArcLeaf target(42);
    for (const ByteList& bytes : {ByteList{0xFF, 0xFF, 0xFF, 0xFF}}) {
        ZcMemoryStream in(bytes.data(), bytes.size());
        ZcDataArchive data(&in);
        ZcArchive ar(&data, false);
        // Without a target a null reference loads as null with ZC_OK. With one there is nothing to
        // fill it from, so the same bytes are an error.
        EXPECT_EQ(ar.ReadRoot(&target, &ArcLeaf::ClassInfo), nullptr);
        EXPECT_EQ(ar.GetResult(), ZC_E_BADREFERENCE);
    }
    // An in-place read must be of exactly that class.
    {
        ArcKid kid;
        // An ArcKid is a kind of ArcLeaf and would be accepted if the archive made the object
        // itself. An existing ArcLeaf cannot become an ArcKid, so here the class must match
        // exactly.
        const ByteList bytes = Save(&kid);
        ZcMemoryStream in(bytes.data(), bytes.size());
        ZcDataArchive data(&in);
        ZcArchive ar(&data, false);
        EXPECT_EQ(ar.ReadRoot(&target, &ArcLeaf::ClassInfo), nullptr);
        EXPECT_EQ(ar.GetResult(), ZC_E_WRONGCLASS);
    }
    // The same id twice: the second read into a given object is refused.
    {
        ArcLeaf leaf(5);
        const ByteList bytes = Save(&leaf, nullptr, 2);
        ZcMemoryStream in(bytes.data(), bytes.size());
        ZcDataArchive rd(&in);
        ZcArchive r(&rd, false);
        ArcLeaf a, b;
        EXPECT_EQ(r.ReadObject(&a, &ArcLeaf::ClassInfo), &a);
        EXPECT_EQ(a.value, 5);
        // The second id 0 names the object already read into a, and its body is not in the stream
        // again, so b cannot be filled.
        EXPECT_EQ(r.ReadObject(&b, &ArcLeaf::ClassInfo), nullptr);
        EXPECT_EQ(r.GetResult(), ZC_E_BADREFERENCE);
        EXPECT_EQ(a.GetRefCount(), 0);  // the failure emptied the maps
    }
    // An object read in place (it may be a member of another) is never handed out again as a
    // reference that could outlive it.
    {
        ArcLeaf leaf(6);
        const ByteList bytes = Save(&leaf, nullptr, 2);
        ZcMemoryStream in(bytes.data(), bytes.size());
        ZcDataArchive rd(&in);
        ZcArchive r(&rd, false);
        ArcLeaf member;
        EXPECT_EQ(r.ReadObject(&member, &ArcLeaf::ClassInfo), &member);
        EXPECT_EQ(r.ReadObject(nullptr, &ArcLeaf::ClassInfo), nullptr);
        EXPECT_EQ(r.GetResult(), ZC_E_BADREFERENCE);
        // Member is declared after the archive and so destroyed before it; a reference still in
        // the map would point to a dead object.
        EXPECT_EQ(member.GetRefCount(), 0);
    }
    // Neither refused read reached the target's fields or left a reference on it.
    EXPECT_EQ(target.value, 42);
    EXPECT_EQ(target.GetRefCount(), 0);
}

TEST(Archive, StickyErrorSkipsEveryLaterStep) {
    // Readable numbers follow the unknown class, so a later read would succeed if the error did
    // not hold it back.
    const ByteList bytes = Builder{}.I32(0).Class(0, "NoSuchClass", 1).I32(1234).I32(-1).bytes;
    ZcMemoryStream in(bytes.data(), bytes.size());
    ZcDataArchive data(&in);
    ZcArchive ar(&data, false);
    EXPECT_EQ(ar.ReadObject(nullptr, &ZcObject::ClassInfo), nullptr);
    EXPECT_EQ(ar.GetError(), ZC_E_UNKNOWNCLASS);
    const size_t position = in.GetPosition();
    int32_t v = 99;
    ar.Read4(v);
    // A read after an error stores 0 instead of leaving the 99, so callers never work with an
    // uninitialised value.
    EXPECT_EQ(v, 0);
    EXPECT_EQ(ar.ReadObject(nullptr, &ZcObject::ClassInfo), nullptr);
    const ZcClassInfo* cls = &ZcObject::ClassInfo;
    int32_t schema = 0;
    EXPECT_EQ(ar.ReadClass(cls, schema, false), ZC_E_UNKNOWNCLASS);
    EXPECT_EQ(in.GetPosition(), position);  // nothing more consumed
    // The first error wins: a later SetError changes nothing and returns the one already kept.
    EXPECT_EQ(ar.SetError(ZC_E_NOMEMORY), ZC_E_UNKNOWNCLASS);
}

TEST(Archive, WrongDirectionAndUnregisteredClassOnWrite) {
    ZcMemoryStream out;
    // All three archives share this stream, so the size checked at the end covers them together.
    ZcDataArchive data(&out);
    {
        ZcArchive loading(&data, false);
        ArcLeaf leaf;
        loading.WriteObject(&leaf);
        EXPECT_EQ(loading.GetError(), ZC_E_STATE);
    }
    {
        ZcArchive storing(&data, true);
        EXPECT_EQ(storing.ReadObject(nullptr, &ZcObject::ClassInfo), nullptr);
        EXPECT_EQ(storing.GetError(), ZC_E_STATE);
    }
    {
        ZcArchive storing(&data, true);
        ArcUnregistered stray;
        storing.WriteObject(&stray);
        // The id goes out before the class is looked at, which is why 4 bytes remain from this
        // attempt while the two calls in the wrong direction wrote none.
        EXPECT_EQ(storing.GetError(), ZC_E_RANGE);
    }
    EXPECT_EQ(out.GetSize(), 4u);  // only the stray object's id
}

TEST(Archive, CyclesAreWrittenOnceAndRefusedOnLoadWithoutALeak) {
    ArcNode* node = new ArcNode;
    // The node is its own first member. Its id is assigned before its body is written, so the
    // inner reference finds id 0 and writing stops there instead of recursing.
    node->Set(node, nullptr);
    int32_t status = -1;
    const ByteList bytes = Save(node, &status);
    ASSERT_EQ(status, ZC_OK);
    EXPECT_EQ(bytes, Builder{}.I32(0).Class(0, "ArcNode", 1).I32(0).I32(-1).Class(1, "ZcObject", 1).bytes);
    // The reference to itself must go first; otherwise the Release below would leave one owner,
    // the node, and it would never be destroyed.
    node->Set(nullptr, nullptr);
    node->Release();

    ZcObject* loaded = Load(bytes, &ArcNode::ClassInfo, &status);
    EXPECT_EQ(loaded, nullptr);
    // Id 0 turns up again while object 0 is still being read. Accepting it would build a node that
    // holds itself and can never be freed by reference counting.
    EXPECT_EQ(status, ZC_E_BADREFERENCE);
    EXPECT_EQ(ArcNode::live, 0);
}

TEST(Archive, DeepNestingIsRefusedNotOverflowed) {
    Builder b;
    const int depth = ZcArchive::kMaxDepth + 10;
    b.I32(0).Class(0, "ArcNode", 1);
    // Each pair is a new id and the known class tag 0, read as the first member of the node before
    // it, so every step nests one level deeper. The stream ends without any second member, yet the
    // status must be ZC_E_RANGE and not ZC_E_FILE, which proves that the depth limit stopped it.
    for (int i = 1; i < depth; ++i) b.I32(i).I32(0);
    int32_t status = -1;
    EXPECT_EQ(Load(b.bytes, &ArcNode::ClassInfo, &status), nullptr);
    EXPECT_EQ(status, ZC_E_RANGE);
    EXPECT_EQ(ArcNode::live, 0);
}

TEST(Archive, SaveMapKeysTheFullAddress) {
    // Two objects whose addresses agree in their low 32 bits.
    const size_t page = 4096;
    // The addresses differ by 0x100000000, which is 2 to the power 32, and both have zero in the
    // low half. A map keyed by 32 bits would take the second object for the first and store just
    // its id.
    void* lo = ::mmap(reinterpret_cast<void*>(uintptr_t{0x7e1000000000}), page, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    void* hi = ::mmap(reinterpret_cast<void*>(uintptr_t{0x7e1100000000}), page, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    // A kernel that does not know MAP_FIXED_NOREPLACE may treat the address as a hint and map
    // elsewhere, so the distance is checked as well as the result. Whatever was mapped is returned
    // before skipping.
    if (lo == MAP_FAILED || hi == MAP_FAILED ||
        (reinterpret_cast<uintptr_t>(lo) ^ reinterpret_cast<uintptr_t>(hi)) != uintptr_t{0x100000000}) {
        if (lo != MAP_FAILED) ::munmap(lo, page);
        if (hi != MAP_FAILED) ::munmap(hi, page);
        GTEST_SKIP() << "address space not available";
    }
    // Built in the mapped pages, not on the heap, so these objects must never reach a last
    // Release; they are destroyed by hand below.
    auto* a = new (lo) ArcLeaf(1);
    auto* b = new (hi) ArcLeaf(2);
    ArcNode node;
    node.Set(a, b);
    int32_t status = -1;
    const ByteList bytes = Save(&node, &status);
    ZcObject* loaded = Load(bytes, &ArcNode::ClassInfo, &status);
    ASSERT_EQ(status, ZC_OK);
    auto* n = static_cast<ArcNode*>(loaded);
    ASSERT_NE(n->a, n->b);
    EXPECT_EQ(static_cast<ArcLeaf*>(n->b)->value, 2);
    loaded->Release();
    // The node lets go while the objects still exist. Its own destructor runs at the end of the
    // test, after the pages are gone.
    node.Set(nullptr, nullptr);
    a->~ArcLeaf();
    b->~ArcLeaf();
    ::munmap(lo, page);
    ::munmap(hi, page);
}

TEST(Archive, CountsAreCheckedAgainstTheBytesLeft) {
    // The count is a 2-byte number followed by items of at least 4 bytes. A count of 3 needs 12
    // bytes: with 12 left it passes, with 11 it is ZC_E_FILE. 0x7FFF is a valid count of 32767,
    // but no bytes follow it.
    struct Case {
        ByteList bytes;
        int32_t count;
        int32_t status;
    } cases[] = {
        {{3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3, ZC_OK},
        {{3, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 0, ZC_E_FILE},
        {{0x40, 0x9C}, 0, ZC_E_RANGE},  // 40000 reads as -25536
        {{0xFF, 0x7F}, 0, ZC_E_FILE},
    };
    for (const auto& c : cases) {
        ZcMemoryStream in(c.bytes.data(), c.bytes.size());
        ZcDataArchive data(&in);
        ZcArchive ar(&data, false);
        // Starts at a value no case expects, so the 0 after a failure must have been stored by
        // ReadCount.
        int32_t n = -7;
        EXPECT_EQ(ar.ReadCount(n, 4), c.status);
        EXPECT_EQ(n, c.count);
    }
}

TEST(Archive, ReadStringOnTheArchiveFailsOnAMalformedText) {
    // Length 2, then two characters and no closing zero. All the promised bytes are there, so the
    // error is ZC_E_RANGE and not ZC_E_FILE.
    const ByteList bytes = {2, 0, 'a', 'b'};
    ZcMemoryStream in(bytes.data(), bytes.size());
    ZcDataArchive data(&in);
    ZcArchive ar(&data, false);
    std::unique_ptr<char[]> text;
    ar.ReadString(text);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(ar.GetError(), ZC_E_RANGE);
}

namespace {
// The host's side of the callback stream: a block of bytes and how far it has been read. At never
// exceeds size.
struct Cursor {
    const uint8_t* data;
    size_t size;
    size_t at;
};
// Set before each load, because the callback gets a 32-bit number and no pointer through which it
// could find its cursor.
Cursor* g_cursor = nullptr;
// Delivers all the bytes asked for or none. Since at never exceeds size the subtraction cannot
// wrap, and the 3 is an arbitrary nonzero answer the test expects to find again in GetLastAnswer.
int32_t CursorRead(uint32_t, void* buffer, uint32_t count) {
    if (count > g_cursor->size - g_cursor->at) return 3;
    std::memcpy(buffer, g_cursor->data + g_cursor->at, count);
    g_cursor->at += count;
    return 0;
}
}  // namespace

TEST(Archive, HostReadFailureFailsTheLoadWith1106) {
    ArcNode node;
    ArcLeaf leaf(4);
    node.Set(&leaf, &leaf);
    const ByteList bytes = Save(&node);
    // The whole stream, then one byte short, then 5 bytes, which end inside the class tag after
    // the 4-byte id, then nothing at all.
    for (size_t cut : {bytes.size(), bytes.size() - 1, size_t{5}, size_t{0}}) {
        Cursor cursor{bytes.data(), cut, 0};
        g_cursor = &cursor;
        ZcCallbackStream in(CursorRead, 0);
        ZcDataArchive data(&in);
        ZcArchive ar(&data, false);
        ZcObject* obj = ar.ReadRoot(nullptr, &ArcNode::ClassInfo);
        EXPECT_EQ(ar.GetResult(), cut == bytes.size() ? ZC_OK : ZC_E_HOSTIO) << cut;
        EXPECT_EQ(in.GetLastAnswer(), cut == bytes.size() ? 0 : 3);
        if (obj) obj->Release();
    }
    g_cursor = nullptr;
    // Leaf is declared after node and destroyed first, so the node must drop its two references
    // while leaf still exists.
    node.Set(nullptr, nullptr);
    EXPECT_EQ(ArcLeaf::live, 1);  // the stack leaf alone
}

TEST(FileArchive, RoundTripAndAFailedSaveKeepsThePreviousFile) {
    // The process id keeps test runs that share the temporary directory from using the same file.
    const std::string path = testing::TempDir() + "zc_file_archive_" + std::to_string(::getpid()) + ".zcc";
    ArcLeaf leaf(21);
    {
        ZcFileArchive ar(path.c_str(), true);
        ar.WriteObject(&leaf);
        EXPECT_EQ(ar.Close(), ZC_OK);
    }
    {
        // A save that fails part-way (a class that cannot be stored) leaves the file as it was.
        ArcNode node;
        ArcUnregistered stray;
        node.Set(&leaf, &stray);
        ZcFileArchive ar(path.c_str(), true);
        ar.WriteObject(&node);
        // Leaf is stored before the stray is refused, so the save fails with part of its output
        // already produced. The value 21 read below shows that none of it replaced the file.
        EXPECT_EQ(ar.Close(), ZC_E_RANGE);
        node.Set(nullptr, nullptr);
    }
    {
        ZcFileArchive ar(path.c_str(), false);
        ZcObject* obj = ar.ReadRoot(nullptr, &ArcLeaf::ClassInfo);
        // The loaded object has its own reference and outlives the closed archive.
        EXPECT_EQ(ar.Close(), ZC_OK);
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(static_cast<ArcLeaf*>(obj)->value, 21);
        obj->Release();
    }
    {
        // Loading in place.
        ArcLeaf target;
        ZcFileArchive ar(path.c_str(), false);
        EXPECT_EQ(ar.ReadRoot(&target, &ArcLeaf::ClassInfo), &target);
        EXPECT_EQ(ar.GetResult(), ZC_OK);
        EXPECT_EQ(target.value, 21);
    }
    {
        // A save the caller never closes is kept when it is healthy.
        ArcLeaf other(22);
        ZcFileArchive ar(path.c_str(), true);
        // No Close follows: the archive's destructor has to finish the save, and the next block
        // finds 22 in the file.
        ar.WriteObject(&other);
    }
    {
        ArcLeaf target;
        ZcFileArchive ar(path.c_str(), false);
        ar.ReadRoot(&target, &ArcLeaf::ClassInfo);
        EXPECT_EQ(target.value, 22);
    }
    ::unlink(path.c_str());
    // The constructor cannot return a status, so a file that does not open shows up in the later
    // calls: ReadRoot gives null and Close gives the error.
    ZcFileArchive missing(path.c_str(), false);
    EXPECT_EQ(missing.ReadRoot(nullptr, &ArcLeaf::ClassInfo), nullptr);
    EXPECT_EQ(missing.Close(), ZC_E_CANNOTOPEN);
}
