/*
 * Implements the base of the object tree: lifetime by reference count, default answers for the
 * virtual operations, and observer links. A link is recorded on both sides, in the subject's
 * dependents list and the observer's subjects list, and neither entry counts as a reference.
 * Attach and Detach keep the two lists in step, notices travel from a subject along its
 * dependents, and the destructor removes the object from the lists of its partners before freeing
 * its own.
 */
#include "framework/objects/object.h"

#include "framework/objects/list.h"
#include "framework/objects/stored_level.h"
#include "support/error.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"

constinit const ZcClassInfo ZcObject::ClassInfo{"ZcObject", 1, nullptr, nullptr};
namespace {
const ZcClassRegistration ZcObjectRegistration(&ZcObject::ClassInfo);
}

ZcObject::~ZcObject() {
    // A count other than 0 means that counted references are outstanding, as when delete is called
    // directly instead of Release.
    if (refCount_ != 0) OutputDebugStringA("");
    refCount_ = -1;
    // Gone from both sides of every link, so no later notice reaches this object.
    if (dependents_) {
        ZcPosition pos = nullptr;
        // Each call edits the dependent's own subjects list, not the list walked here, so the walk
        // stays valid.
        for (ZcObject* d = dependents_->GetHead(&pos); d; d = dependents_->GetNext(&pos))
            ZcWaive(d->UnlinkSubject(this), "unlinking what is not linked does nothing");
        DropList(dependents_);
    }
    if (subjects_) {
        ZcPosition pos = nullptr;
        for (ZcObject* s = subjects_->GetHead(&pos); s; s = subjects_->GetNext(&pos))
            ZcWaive(s->UnlinkDependent(this), "unlinking what is not linked does nothing");
        DropList(subjects_);
    }
}

// Empties a link list without releasing its entries (the links hold no references), then frees it.
void ZcObject::DropList(ZcList*& list) {
    ZcList* l = list;
    list = nullptr;
    ZcPosition head = nullptr;
    while (l->GetHead(&head)) {
        ZcObject* entry = nullptr;
        ZcWaive(l->RemoveAt(head, &entry), "the head just found is there to remove");
    }
    l->Release();
}

void ZcObject::Release() {
    // The creator's reference is not counted, so after one AddRef it takes two Release calls: 1 to
    // 0, then destruction.
    if (refCount_ > 0) {
        --refCount_;
    } else if (refCount_ == 0) {
        delete this;
    } else {
        OutputDebugStringA("");
    }
}

int32_t ZcObject::IsEqual(const ZcObject* other) const {
    return other == this ? 1 : 0;
}

int32_t ZcObject::Compare(const ZcObject* other) const {
    if (!other) return 1;
    return GetClass()->Compare(other->GetClass());
}

ZcObject* ZcObject::Clone() const {
    return nullptr;
}

ZcObject* ZcObject::DeepClone() const {
    ZcObject* copy = Clone();
    // CloneMembers runs on the copy, and a copy that is only partly deepened is released instead
    // of being returned.
    if (copy && copy->CloneMembers() != ZC_OK) {
        copy->Release();
        return nullptr;
    }
    return copy;
}

int32_t ZcObject::CloneMembers() {
    return ZC_OK;
}
int32_t ZcObject::IsStorable() const {
    return 0;
}

ZcObject* ZcObject::NewInstance() const {
    const ZcClassInfo* info = GetClass();
    return info->factory ? info->factory() : nullptr;
}

const ZcClassInfo* ZcObject::GetKindClass() const {
    return GetClass();
}
const ZcClassInfo* ZcObject::GetClass() const {
    return &ZcObject::ClassInfo;
}
void ZcObject::Update(ZcObject*, int32_t, ZcNoticeData) {}
int32_t ZcObject::Validate() {
    return ZC_OK;
}

int32_t ZcObject::Attach(ZcObject* subject) {
    if (!subject) return ZC_E_RANGE;
    int32_t status = subject->LinkDependent(this);
    if (status != ZC_OK) return status;
    status = LinkSubject(subject);
    // Without this the subject would go on notifying an object that has no record of it and could
    // not unlink itself when destroyed.
    if (status != ZC_OK) ZcWaive(subject->UnlinkDependent(this), "undoing a link only unlinks");
    return status;
}

int32_t ZcObject::Detach(ZcObject* subject) {
    if (!subject) return ZC_E_RANGE;
    // The subject's side goes first; when it holds no such link, its status is answered and this
    // object's list stays untouched.
    const int32_t status = subject->UnlinkDependent(this);
    if (status != ZC_OK) return status;
    return UnlinkSubject(subject);
}

void ZcObject::NotifyDependents(int32_t code, ZcNoticeData data) {
    if (!dependents_) return;
    // The walk keeps the list alive and skips entries unlinked meanwhile: a dependent, or this object
    // itself, may be destroyed from inside an Update.
    ZcList::Walk walk(dependents_);
    while (ZcObject* dependent = walk.Next()) dependent->Update(this, code, data);
}

int32_t ZcObject::Link(ZcList*& list, ZcObject* object) {
    if (!list) {
        list = new (std::nothrow) ZcList;
        if (!list) return ZC_E_NOMEMORY;
    }
    const int32_t status = list->Add(object, nullptr);
    // For an object with count 0 the list's add raises it to 1 and this lowers it to 0 again; it
    // is not destroyed.
    if (status == ZC_OK) object->Release();  // the link keeps no counted reference
    return status;
}

int32_t ZcObject::Unlink(ZcList* list, ZcObject* object) {
    if (!list) return ZC_E_NOTFOUND;
    ZcObject* entry = nullptr;
    return list->Remove(object, &entry);  // the entry held no reference: nothing to release
}

int32_t ZcObject::LinkDependent(ZcObject* dependent) {
    return Link(dependents_, dependent);
}
int32_t ZcObject::LinkSubject(ZcObject* subject) {
    return Link(subjects_, subject);
}
int32_t ZcObject::UnlinkDependent(ZcObject* dependent) {
    return Unlink(dependents_, dependent);
}
int32_t ZcObject::UnlinkSubject(ZcObject* subject) {
    return Unlink(subjects_, subject);
}

// The root level stores only its class header.
int32_t ZcObject::ReadBody(ZcArchive& ar, int32_t) {
    return ar.CheckStream();
}
int32_t ZcObject::WriteBody(ZcArchive& ar) {
    return ar.CheckStream();
}

int32_t ZcObject::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}

int32_t ZcObject::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcObject::ReadRoot(ZcArchive& ar) {
    ar.ReadRoot(this, GetClass());  // the outcome stays in the archive's sticky error
    return ZC_OK;
}
