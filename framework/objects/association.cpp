/*
 * Holds counted references to a key and a value and lets the key alone decide order and equality.
 * Both tests settle the class first, so the cast to ZcAssociation is reached only when the classes
 * compare equal. The two body methods must keep one order: key, value, then the ZcObject level.
 */
#include "framework/objects/association_p.h"
#include "framework/objects/stored_level.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcAssociation, 1, &ZcMakeDefault<ZcAssociation>, &ZcObject::ClassInfo)

ZcAssociation::~ZcAssociation() {
    ZcReleaseAndNull(key_);
    ZcReleaseAndNull(value_);
}

int32_t ZcAssociation::CompareKeys(const ZcAssociation* other) const {
    const ZcObject* a = key_;
    const ZcObject* b = other ? other->key_ : nullptr;
    // A null other counts like a null key, and null sorts first: key against null is 1, null
    // against key is -1, null against null is 0.
    if (!a || !b) return a ? 1 : (b ? -1 : 0);
    return a->Compare(b);
}

int32_t ZcAssociation::Compare(const ZcObject* other) const {
    if (!other) return 1;
    const int32_t byClass = GetClass()->Compare(other->GetClass());
    return byClass != 0 ? byClass : CompareKeys(static_cast<const ZcAssociation*>(other));
}

int32_t ZcAssociation::IsEqual(const ZcObject* other) const {
    if (!other || GetClass()->Compare(other->GetClass()) != 0) return 0;
    const ZcObject* key = static_cast<const ZcAssociation*>(other)->key_;
    if (!key_ || !key) return !key_ && !key ? 1 : 0;
    // Folds the key's answer to 1 or 0, so a negative result also means unequal.
    return key_->IsEqual(key) > 0 ? 1 : 0;
}

ZcObject* ZcAssociation::Clone() const {
    return new (std::nothrow) ZcAssociation(key_, value_);
}

// Stored form: the key and the value as object references, then the ZcObject level.
int32_t ZcAssociation::WriteBody(ZcArchive& ar) {
    ar.WriteObject(key_);
    ar.WriteObject(value_);
    if (ar.GetError() != ZC_OK) return ar.GetError();
    return ZcEndLevel(ar, ZcObject::Write(ar));
}

int32_t ZcAssociation::ReadBody(ZcArchive& ar, int32_t) {
    ZcReadMember(ar, key_);
    if (ar.GetError() == ZC_OK) ZcReadMember(ar, value_);
    if (ar.GetError() != ZC_OK) return ar.GetError();
    return ZcEndLevel(ar, ZcObject::Read(ar));
}

int32_t ZcAssociation::Write(ZcArchive& ar) {
    return ZcWriteLevel(ar, *this);
}

int32_t ZcAssociation::Read(ZcArchive& ar) {
    return ZcReadLevel(ar, *this);
}
