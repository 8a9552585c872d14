// Root of the engine's own class tree: class descriptor, reference count, dependents and subjects,
// and the virtual operations through which the archive stores and restores an object.
#pragma once

#include <cstdint>
#include <new>

#include "framework/objects/class_registry.h"
#include "framework/objects/new_guarded.h"

class ZcArchive;
class ZcList;

// The data word of a change notice: a number, or the address of a record that lives during the notice
// (the grid's change record), so it is pointer-sized.
using ZcNoticeData = intptr_t;

class ZcObject {
  public:
    static const ZcClassInfo ClassInfo;

    ZcObject() = default;
    ZcObject(const ZcObject&) : ZcObject() {}  // a copy starts with its own count and no links
    ZcObject& operator=(const ZcObject&) { return *this; }

    // Virtual operations in slot order; derived classes add theirs after Validate.
    virtual ~ZcObject();                                                     // 0
    virtual int32_t ReadBody(ZcArchive& ar, int32_t schema);                 // 1
    virtual int32_t WriteBody(ZcArchive& ar);                                // 2
    virtual int32_t Read(ZcArchive& ar);                                     // 3
    virtual int32_t Write(ZcArchive& ar);                                    // 4
    [[nodiscard]] virtual int32_t IsEqual(const ZcObject* other) const;      // 5: 1 or 0
    [[nodiscard]] virtual int32_t Compare(const ZcObject* other) const;      // 6: -1, 0, 1
    virtual ZcObject* Clone() const;                                         // 7
    virtual ZcObject* DeepClone() const;                                     // 8
    [[nodiscard]] virtual int32_t CloneMembers();                            // 9
    [[nodiscard]] virtual int32_t IsStorable() const;                        // 10: -1 or 0
    virtual int32_t ReadRoot(ZcArchive& ar);                                 // 11
    virtual ZcObject* NewInstance() const;                                   // 12
    virtual const ZcClassInfo* GetKindClass() const;                         // 13
    virtual const ZcClassInfo* GetClass() const;                             // 14
    virtual void Update(ZcObject* sender, int32_t code, ZcNoticeData data);  // 15
    [[nodiscard]] virtual int32_t Validate();                                // 16

    // Reference counting: the count is the number of references beyond the creator's.
    void AddRef() { ++refCount_; }
    void Release();
    [[nodiscard]] int32_t GetRefCount() const { return refCount_; }

    // Dependents: this object observes the subject; links hold no counted references.
    [[nodiscard]] int32_t Attach(ZcObject* subject);
    // Detaching from a subject not attached to does nothing, so its answer may be dropped.
    int32_t Detach(ZcObject* subject);
    void NotifyDependents(int32_t code, ZcNoticeData data);

    [[nodiscard]] int32_t LinkDependent(ZcObject* dependent);
    [[nodiscard]] int32_t LinkSubject(ZcObject* subject);
    [[nodiscard]] int32_t UnlinkDependent(ZcObject* dependent);
    [[nodiscard]] int32_t UnlinkSubject(ZcObject* subject);

    // Null until the first link is made.
    ZcList* GetDependents() const { return dependents_; }
    ZcList* GetSubjects() const { return subjects_; }

    const char* GetClassName() const { return GetClass()->name; }
    [[nodiscard]] int32_t IsKindOf(const ZcClassInfo* base) const { return GetClass()->IsKindOf(base); }

  private:
    [[nodiscard]] static int32_t Link(ZcList*& list, ZcObject* object);
    [[nodiscard]] static int32_t Unlink(ZcList* list, ZcObject* object);
    static void DropList(ZcList*& list);

    int32_t refCount_ = 0;
    ZcList* dependents_ = nullptr;
    ZcList* subjects_ = nullptr;
};

// Default factory of a registered class: a new instance with count 0, or null.
template <class T>
ZcObject* ZcMakeDefault() {
    return new (std::nothrow) T();
}

// Inside a class body: the class's descriptor and its GetClass answer.
#define ZC_DECLARE_CLASS(Cls)                      \
  public:                                          \
    static const ZcClassInfo ClassInfo;            \
    const ZcClassInfo* GetClass() const override { \
        return &Cls::ClassInfo;                    \
    }

// In the class's .cpp: defines the descriptor (name, schema, factory or nullptr, direct parents'
// descriptors) and registers it while the library loads.
#define ZC_IMPLEMENT_CLASS(Cls, schema, factory, ...)                                  \
    namespace {                                                                        \
    constinit const ZcClassInfo* const Cls##ParentsOf[] = {__VA_ARGS__, nullptr};      \
    }                                                                                  \
    constinit const ZcClassInfo Cls::ClassInfo{#Cls, schema, Cls##ParentsOf, factory}; \
    namespace {                                                                        \
    const ZcClassRegistration Cls##RegistrationOf(&Cls::ClassInfo);                    \
    }

// Adds one reference to a non-null object and answers it.
template <class T>
T* ZcAddRef(T* object) {
    if (object) object->AddRef();
    return object;
}

// Releases a held reference and clears the holder.
template <class T>
void ZcReleaseAndNull(T*& object) {
    if (object) {
        T* old = object;
        object = nullptr;
        old->Release();
    }
}

// Setter rule: take the new reference before releasing the old one.
template <class T>
void ZcReplaceRef(T*& holder, T* object) {
    if (object) object->AddRef();
    T* old = holder;
    holder = object;
    if (old) old->Release();
}
