// The stored forms of the framework's value and container classes, end to end through the archive.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/objects/array.h"
#include "framework/objects/association_p.h"
#include "framework/objects/btree.h"
#include "framework/objects/double.h"
#include "framework/objects/integer.h"
#include "framework/objects/list.h"
#include "framework/objects/map_p.h"
#include "framework/objects/object.h"
#include "framework/objects/stack_p.h"
#include "framework/objects/string.h"
#include "framework/objects/testing/archive_test_support.h"

using namespace zc::testing;

namespace {

// Saves, loads and saves again: the copy equals the original and stores the same bytes.
void ExpectRoundTrip(const ZcObject* original, const char* what) {
    int32_t status = -1;
    const ByteList first = Save(original, &status);
    // A fatal assertion leaves only this helper, so a caller that loops over cases still goes on
    // to the next one; the label in what tells which case failed.
    ASSERT_EQ(status, ZC_OK) << what;
    // Asking for the root class lets one helper load every kind of object; the exact class is
    // checked separately below.
    ZcObject* copy = Load(first, &ZcObject::ClassInfo, &status);
    ASSERT_EQ(status, ZC_OK) << what;
    ASSERT_NE(copy, nullptr) << what;
    EXPECT_EQ(copy->GetClass(), original->GetClass()) << what;
    // Classes without an equality of their own (an object is not even equal to itself) are judged by
    // their stored bytes alone.
    if (original->IsEqual(original) == 1) {
        EXPECT_EQ(copy->IsEqual(original), 1) << what;
    }
    // The second save catches state that equality ignores, such as the depth limit of a stack,
    // which its comparison leaves out.
    EXPECT_EQ(Save(copy), first) << what;
    // A loaded object must come back with no extra reference counted, so that the single Release
    // below is enough to let it go.
    EXPECT_EQ(copy->GetRefCount(), 0) << what;
    copy->Release();
}

}  // namespace

// Pins the exact bytes. An empty text stores only its 16-bit length of 0, without a terminating
// zero; "ab" stores length 2, the two characters and a zero. In both, the class tags count up from
// 0 in the order the levels are written.
TEST(StoredForms, StringBytes) {
    ZcString empty;
    ZcString ab;
    EXPECT_EQ(ab.Assign("ab"), ZC_OK);
    // Text level, then the headers of the ZcValue and ZcObject levels.
    EXPECT_EQ(
        Save(&empty),
        Builder{}.I32(0).Class(0, "ZcString", 1).I16(0).Class(1, "ZcValue", 1).Class(2, "ZcObject", 1).bytes);
    EXPECT_EQ(Save(&ab), Builder{}
                             .I32(0)
                             .Class(0, "ZcString", 1)
                             .Raw({2, 0, 'a', 'b', 0})
                             .Class(1, "ZcValue", 1)
                             .Class(2, "ZcObject", 1)
                             .bytes);
}

TEST(StoredForms, ValuesAndListsRoundTrip) {
    ZcString text;
    EXPECT_EQ(text.Assign("label text"), ZC_OK);
    // Built from a literal, this string borrows its text instead of owning a buffer, so saving has
    // to work for that state too.
    ZcString literal("borrowed");
    ZcInteger negative(-5);
    ZcDouble fixed(2.5, 2);
    ZcList list;
    ZcList inner;
    EXPECT_EQ(inner.Add(&text, nullptr), ZC_OK);
    EXPECT_EQ(list.Add(&negative, nullptr), ZC_OK);
    EXPECT_EQ(list.Add(&fixed, nullptr), ZC_OK);
    EXPECT_EQ(list.Add(&inner, nullptr), ZC_OK);
    // The same object is also held by the inner list, so the stream meets it by two paths.
    EXPECT_EQ(list.Add(&text, nullptr), ZC_OK);  // shared: stored once
    const struct {
        const ZcObject* object;
        const char* what;
    } cases[] = {{&text, "string"},      {&literal, "borrowed literal"},
                 {&negative, "integer"}, {&fixed, "double"},
                 {&inner, "list"},       {&list, "nested list"}};
    for (const auto& c : cases) ExpectRoundTrip(c.object, c.what);
    // The items are locals. As inner is declared last it is destroyed first, so list must let go
    // of it before the test ends.
    list.RemoveAll();
    inner.RemoveAll();
}

// Walks the class registry, so a newly registered storable class is covered without a change here.
// Classes without a factory, or whose factory gives no object, are passed over.
TEST(StoredForms, EveryStorableClassRoundTripsItsDefaultInstance) {
    for (int32_t i = 0; i < ZcClassRegistry::GetCount(); ++i) {
        const ZcClassInfo* cls = ZcClassRegistry::GetAt(i);
        ZcObject* object = cls->factory ? cls->factory() : nullptr;
        if (!object) continue;
        if (object->IsStorable()) ExpectRoundTrip(object, cls->name);
        object->Release();
    }
}

TEST(StoredForms, MalformedStringsFailWithoutReadingPastTheData) {
    // Completes a stored string with its two parent headers, so that the damaged text is the only
    // thing wrong in the stream. The third case leaves them out, because its data has to end
    // early.
    const auto headers = [](Builder b) { return b.Class(1, "ZcValue", 1).Class(2, "ZcObject", 1).bytes; };
    struct Case {
        const char* what;
        ByteList bytes;
        int32_t status;
    } cases[] = {
        {"negative length", headers(Builder{}.I32(0).Class(0, "ZcString", 1).I16(-2).Raw({'a', 0})),
         ZC_E_RANGE},
        {"no terminating zero", headers(Builder{}.I32(0).Class(0, "ZcString", 1).Raw({2, 0, 'a', 'b', 'c'})),
         ZC_E_RANGE},
        {"length beyond the data", Builder{}.I32(0).Class(0, "ZcString", 1).Raw({0xFF, 0x7F, 'a', 0}).bytes,
         ZC_E_FILE},
    };
    // The three cases stop ZcString::ReadBody at different steps: -2 is refused as a count, the
    // 'c' stands where the zero belongs, and 0x7FFF asks for 32768 bytes with the zero while only
    // two are left.
    for (const auto& c : cases) {
        int32_t status = -1;
        ZcObject* obj = Load(c.bytes, &ZcString::ClassInfo, &status);
        EXPECT_EQ(obj, nullptr) << c.what;
        EXPECT_EQ(status, c.status) << c.what;
        // In place: the target keeps a valid, terminated text.
        ZcString target;
        EXPECT_EQ(target.Assign("keep"), ZC_OK);
        // The first and third case fail before the string is touched, so "keep" survives. The
        // second has already read its bytes and leaves "ab" with length 2; the check below accepts
        // either.
        Load(c.bytes, &ZcString::ClassInfo, &status, &target);
        EXPECT_EQ(status, c.status) << c.what;
        EXPECT_EQ(std::strlen(target.CStr()), static_cast<size_t>(target.GetLength())) << c.what;
    }
}

TEST(StoredForms, ListCountLargerThanTheDataAllocatesNothing) {
    // A list that claims 32767 items but holds one.
    ZcInteger one(1);
    ZcList list;
    EXPECT_EQ(list.Add(&one, nullptr), ZC_OK);
    ByteList bytes = Save(&list);
    list.RemoveAll();
    // id, ZcList header (4 + 2 + 7 + 2), then the ZcCollection tag and name: the count follows.
    const size_t countAt = 4 + 4 + 2 + 7 + 2 + 4 + 2 + 13 + 2;
    // The offsets add up to 40, so bytes 40 and 41 hold the count. In each header the name is
    // counted with its zero: 7 for ZcList, 13 for ZcCollection.
    ASSERT_GT(bytes.size(), countAt + 2);
    // The low byte comes first: 0xFF, 0x7F reads as 0x7FFF, which is 32767.
    bytes[countAt] = 0xFF;
    bytes[countAt + 1] = 0x7F;
    int32_t status = -1;
    EXPECT_EQ(Load(bytes, &ZcList::ClassInfo, &status), nullptr);
    EXPECT_EQ(status, ZC_E_FILE);
    // Now 0x8000, which is -32768 as a signed 16-bit number. It is refused as out of range,
    // whereas the oversized count above is reported as data running out.
    bytes[countAt] = 0x00;
    bytes[countAt + 1] = 0x80;  // negative
    EXPECT_EQ(Load(bytes, &ZcList::ClassInfo, &status), nullptr);
    EXPECT_EQ(status, ZC_E_RANGE);
}

TEST(StoredForms, EveryPrefixOfAValidStreamFailsCleanly) {
    ZcString text;
    EXPECT_EQ(text.Assign("shared"), ZC_OK);
    ZcDouble number(0.125);
    ZcList inner;
    EXPECT_EQ(inner.Add(&text, nullptr), ZC_OK);
    EXPECT_EQ(inner.Add(&number, nullptr), ZC_OK);
    ZcList outer;
    EXPECT_EQ(outer.Add(&inner, nullptr), ZC_OK);
    // Since text was already stored inside inner, the prefixes also cut through a reference to a
    // known object.
    EXPECT_EQ(outer.Add(&text, nullptr), ZC_OK);
    const ByteList full = Save(&outer);
    outer.RemoveAll();
    inner.RemoveAll();
    // Cuts the stream after every possible byte, from nothing at all up to one byte short.
    for (size_t n = 0; n < full.size(); ++n) {
        int32_t status = -1;
        ZcObject* obj = Load(ByteList(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)),
                             &ZcObject::ClassInfo, &status);
        EXPECT_EQ(obj, nullptr) << n;
        EXPECT_EQ(status, ZC_E_FILE) << n;
        // In place too: the list read into is left valid and holds only whole items.
        ZcList target;
        // Only some failure is required here, not a particular status. Emptying the target
        // afterwards shows that the items it did take are intact enough to be released.
        Load(ByteList(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n)), &ZcList::ClassInfo,
             &status, &target);
        EXPECT_NE(status, ZC_OK) << n;
        target.RemoveAll();
    }
    // The control: the uncut bytes must load, or the failures above would prove nothing.
    int32_t status = -1;
    ZcObject* whole = Load(full, &ZcObject::ClassInfo, &status);
    EXPECT_EQ(status, ZC_OK);
    if (whole) whole->Release();
}

// Shows how repeated classes shrink. The first integer writes full headers for ZcInteger and
// ZcValue, while the second names both by tag and so takes five 32-bit numbers in all.
TEST(StoredForms, ArrayOfTwoNewObjectsByteForByte) {
    ZcInteger first(7);
    ZcInteger second(-1);
    ZcArray array;
    EXPECT_EQ(array.SetAtIndex(0, &first), ZC_OK);
    EXPECT_EQ(array.SetAtIndex(1, &second), ZC_OK);
    int32_t status = -1;
    const ByteList bytes = Save(&array, &status);
    ASSERT_EQ(status, ZC_OK);
    // Object ids and class tags are numbered separately, each from 0. The array is object 0 and
    // the integers are 1 and 2, while the tags run from 0 for ZcArray to 4 for ZcValue.
    EXPECT_EQ(bytes, Builder{}
                         .I32(0)
                         .Class(0, "ZcArray", 1)
                         .I16(2)  // id, header, size
                         .Class(1, "ZcCollection", 1)
                         .I16(2)                   // parent level: header, count
                         .Class(2, "ZcObject", 1)  // its parent level
                         .I32(1)
                         .Class(3, "ZcInteger", 1)
                         .I32(7)  // slot 0: new object
                         .Class(4, "ZcValue", 1)
                         .I32(2)  // known ZcObject tag alone
                         .I32(2)
                         .I32(3)
                         .I32(-1)
                         .I32(4)
                         .I32(2)  // slot 1: tags alone
                         .bytes);
    EXPECT_EQ(array.SetSize(0), ZC_OK);
}

TEST(StoredForms, ContainersRoundTrip) {
    ZcString key1, key2, text;
    EXPECT_EQ(key1.Assign("k1"), ZC_OK);
    EXPECT_EQ(key2.Assign("k2"), ZC_OK);
    EXPECT_EQ(text.Assign("t"), ZC_OK);
    ZcInteger one(1);
    ZcDouble half(0.5);

    ZcArray holes;  // empty slots and a shared item
    // Setting slots 1, 3 and 4 leaves 0 and 2 empty, and slots 1 and 4 share one object.
    EXPECT_EQ(holes.SetAtIndex(1, &one), ZC_OK);
    EXPECT_EQ(holes.SetAtIndex(3, &text), ZC_OK);
    EXPECT_EQ(holes.SetAtIndex(4, &one), ZC_OK);
    ZcStack stack(5);
    EXPECT_EQ(stack.Push(&one, nullptr), ZC_OK);
    EXPECT_EQ(stack.Push(&text, nullptr), ZC_OK);
    ZcMap map;
    // The keys go in as k2, k1, null, the reverse of the order expected when the copy is walked
    // below.
    EXPECT_EQ(map.SetAt(&key2, &half, nullptr), ZC_OK);
    EXPECT_EQ(map.SetAt(&key1, &holes, nullptr), ZC_OK);
    EXPECT_EQ(map.SetAt(nullptr, &text, nullptr), ZC_OK);  // a null key orders first
    ZcAssociation pair(nullptr, &one);
    ZcBtree tree;
    std::vector<ZcInteger*> numbers;
    for (int v = 0; v < 40; ++v) {
        // As 17 and 40 have no common factor, this yields each value from 0 to 39 once, but out of
        // order: 0, 17, 34, 11, 28 and so on. The tree gets no duplicates.
        numbers.push_back(new ZcInteger((v * 17) % 40));
        EXPECT_EQ(tree.Add(numbers.back(), nullptr), ZC_OK);
    }
    const struct {
        const ZcObject* object;
        const char* what;
    } cases[] = {{&holes, "array with holes"},
                 {&stack, "stack"},
                 {&map, "map"},
                 {&pair, "association"},
                 {&tree, "b-tree"}};
    for (const auto& c : cases) ExpectRoundTrip(c.object, c.what);

    // A stack keeps its depth; a map its keys and values in order.
    int32_t status = -1;
    // Loading by a parent class has to accept the derived object and still build a ZcStack, which
    // the cast below relies on.
    ZcObject* copy = Load(Save(&stack), &ZcList::ClassInfo, &status);
    ASSERT_EQ(status, ZC_OK);
    EXPECT_EQ(static_cast<ZcStack*>(copy)->GetMaxDepth(), 5);
    copy->Release();
    copy = Load(Save(&map), &ZcBtree::ClassInfo, &status);
    ASSERT_EQ(status, ZC_OK);
    ZcPosition pos = nullptr;
    const char* keys[] = {nullptr, "k1", "k2"};
    int i = 0;
    for (ZcObject* item = static_cast<ZcMap*>(copy)->GetHead(&pos); item;
         item = static_cast<ZcMap*>(copy)->GetNext(&pos), ++i) {
        auto* a = static_cast<ZcAssociation*>(item);
        // Guards the index into keys in case the copy holds too many items; the count after the
        // loop catches too few.
        ASSERT_LT(i, 3);
        if (!keys[i]) {
            EXPECT_EQ(a->GetKey(), nullptr);
        } else {
            EXPECT_STREQ(static_cast<ZcString*>(a->GetKey())->CStr(), keys[i]);
        }
    }
    EXPECT_EQ(i, 3);
    // The copy holds keys of its own, so finding one through the original key2 shows that lookup
    // goes by value and not by address.
    EXPECT_EQ(static_cast<ZcMap*>(copy)->Lookup(&key2)->IsEqual(&half), 1);
    copy->Release();

    // The numbers were made with new, so the test gives up its own hold on each; the tree keeps
    // its hold until RemoveAll.
    for (ZcInteger* n : numbers) n->Release();
    tree.RemoveAll();
    map.RemoveAll();
    stack.RemoveAll();
    EXPECT_EQ(holes.SetSize(0), ZC_OK);
}

TEST(StoredForms, ContainerContentsThatContradictTheirForm) {
    ZcInteger one(1);
    ZcString text;
    // Build the stored forms, then change them: stored counts that disagree, duplicates, wrong items.
    ZcArray array;
    EXPECT_EQ(array.SetAtIndex(0, &one), ZC_OK);
    EXPECT_EQ(array.SetAtIndex(1, &text), ZC_OK);
    ByteList arrayBytes = Save(&array);
    // The collection count follows the array's header, size and the ZcCollection header.
    const size_t countAt = 4 + (4 + 2 + 8 + 2) + 2 + (4 + 2 + 13 + 2);
    // The offset comes to 4 + 16 + 2 + 21 = 43. This check stops the test if the layout has moved,
    // before a wrong byte is changed.
    ASSERT_EQ(arrayBytes[countAt], 2);
    // The array's own size field still says 2, so the two levels now disagree.
    arrayBytes[countAt] = 1;

    ZcBtree tree;
    EXPECT_EQ(tree.Add(&one, nullptr), ZC_OK);
    ZcInteger two(2);
    EXPECT_EQ(tree.Add(&two, nullptr), ZC_OK);
    ByteList treeBytes = Save(&tree);
    // Second item stored as 1 again: a duplicate on reading.
    const size_t valueAt = treeBytes.size() - 4 - 4 - 4;
    // An integer whose classes are already known ends with its value and two 4-byte tags, so the
    // value starts 12 bytes before the end.
    ASSERT_EQ(treeBytes[valueAt], 2);
    treeBytes[valueAt] = 1;

    // A well-formed stream in which only the item's class is wrong: a bare integer where the map
    // needs an association. That way the class check is what fails, not the parsing.
    const ByteList mapOfInteger = Builder{}
                                      .I32(0)
                                      .Class(0, "ZcMap", 1)
                                      .Class(1, "ZcBtree", 1)
                                      .Class(2, "ZcCollection", 1)
                                      .I16(1)
                                      .Class(3, "ZcObject", 1)
                                      .I32(1)
                                      .Class(4, "ZcInteger", 1)
                                      .I32(1)
                                      .Class(5, "ZcValue", 1)
                                      .I32(3)
                                      .bytes;
    const struct {
        const char* what;
        ByteList bytes;
        const ZcClassInfo* cls;
        int32_t status;
    } cases[] = {
        {"array count disagrees", arrayBytes, &ZcArray::ClassInfo, ZC_E_RANGE},
        {"b-tree duplicate", treeBytes, &ZcBtree::ClassInfo, ZC_E_NOTFOUND},
        {"map item that is not a pair", mapOfInteger, &ZcMap::ClassInfo, ZC_E_WRONGCLASS},
    };
    for (const auto& c : cases) {
        int32_t status = -1;
        ZcObject* obj = Load(c.bytes, c.cls, &status);
        EXPECT_EQ(obj, nullptr) << c.what;
        EXPECT_EQ(status, c.status) << c.what;
    }
    tree.RemoveAll();
    EXPECT_EQ(array.SetSize(0), ZC_OK);
}
