/*
 * Pushes and pops at the head of the inherited list, so the last item pushed is the first one
 * popped. Only Push looks at maxDepth_: a limit of 0 refuses every push, a negative one refuses
 * none. Storing nests class levels: Write puts the class header and calls WriteBody, which stores
 * the list level before the depth, and Read with ReadBody takes them back in the same order.
 */
#include "framework/objects/stack_p.h"
#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcStack, 1, &ZcMakeDefault<ZcStack>, &ZcList::ClassInfo)

int32_t ZcStack::Push(ZcObject* object, ZcPosition* pos) {
    if (maxDepth_ >= 0 && count_ >= maxDepth_) return ZcError(ZC_E_FULL);
    return AddHead(object, pos);
}

int32_t ZcStack::Pop(ZcObject** out) {
    if (out) *out = nullptr;
    ZcPosition head = nullptr;
    if (!GetHead(&head)) return ZcError(ZC_E_FULL);
    return RemoveAt(head, out);
}

int32_t ZcStack::Copy(const ZcStack& other) {
    if (&other == this) return ZC_OK;
    maxDepth_ = other.maxDepth_;
    RemoveAll();
    // AppendList bypasses the depth check in Push. After a failure the stack is empty but has
    // already taken over the other's limit.
    const int32_t status = AppendList(const_cast<ZcStack*>(&other));
    if (status != ZC_OK) RemoveAll();
    return status;
}

int32_t ZcStack::CompareContents(const ZcStack* other) const {
    return ZcList::CompareContents(other);
}

int32_t ZcStack::Compare(const ZcObject* other) const {
    if (!other) return 1;
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    return byClass != 0 ? byClass : CompareContents(static_cast<const ZcStack*>(other));
}

ZcObject* ZcStack::Clone() const {
    auto* copy = new (std::nothrow) ZcStack;
    if (copy && copy->Copy(*this) != ZC_OK) {
        copy->Release();
        return nullptr;
    }
    return copy;
}

// Stored form: the ZcList level through its Write, then 2 bytes maximum depth.
int32_t ZcStack::WriteBody(ZcArchive& ar) {
    const int32_t status = ZcList::Write(ar);
    if (status != ZC_OK) return status;
    ar.WriteInt16(maxDepth_);
    return ar.CheckStream();
}

int32_t ZcStack::ReadBody(ZcArchive& ar, int32_t) {
    const int32_t status = ZcList::Read(ar);
    if (status != ZC_OK) return status;
    ar.ReadInt16(maxDepth_);
    return ar.CheckStream();
}

int32_t ZcStack::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcStack::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
