/*
 * Shares one wrapper object per holder pointer and binds a module's named entries to typed
 * function pointers. Acquire makes the object or adds a reference, but loads nothing; Load has to
 * succeed before the SSLink calls can reach the module. The destructor undoes both steps.
 */
#include "model/libraries/dynamic_link_library.h"

#include "support/constants.h"
#include "support/error.h"
#include "zcchart/zc_status.h"

ZC_IMPLEMENT_CLASS(ZcDynamicLinkLibrary, 1, nullptr, &ZcObject::ClassInfo)
ZC_IMPLEMENT_CLASS(LedgerlineDLL, 1, &ZcMakeDefault<LedgerlineDLL>, &ZcDynamicLinkLibrary::ClassInfo)

ZcDynamicLinkLibrary::~ZcDynamicLinkLibrary() {
    // The holder owns no reference, so unless it is emptied here the next Acquire would call
    // AddRef on a destroyed object.
    if (holder_ && *holder_ == this) *holder_ = nullptr;
    if (module_) FreeLibrary(module_);
}

ZcDynamicLinkLibrary* ZcDynamicLinkLibrary::Acquire(ZcDynamicLinkLibrary*& holder, const ZcClassInfo& cls) {
    if (holder) {
        holder->AddRef();
        return holder;
    }
    if (!cls.factory || !cls.IsKindOf(&ZcDynamicLinkLibrary::ClassInfo)) return nullptr;
    auto* made = static_cast<ZcDynamicLinkLibrary*>(cls.factory());
    if (!made) return nullptr;
    made->holder_ = &holder;
    holder = made;
    return made;
}

int32_t ZcDynamicLinkLibrary::Load() {
    if (module_) return ZC_OK;
    module_ = LoadLibraryA(GetModuleName());
    if (!module_) return ZcError(ZC_E_CANNOTOPEN);
    // Entries found before the missing one keep their pointers after FreeLibrary; the GetModule
    // test in the SSLink methods stops calls through them.
    if (ResolveEntries() == 0) {
        FreeLibrary(module_);
        module_ = nullptr;
        return ZcError(ZC_E_FACILITY);
    }
    return ZC_OK;
}

ZcDynamicLinkLibrary*& LedgerlineDLL::Holder() {
    static ZcDynamicLinkLibrary* holder = nullptr;
    return holder;
}

LedgerlineDLL* LedgerlineDLL::AcquireShared() {
    return static_cast<LedgerlineDLL*>(Acquire(Holder(), LedgerlineDLL::ClassInfo));
}

int32_t LedgerlineDLL::ResolveEntries() {
    if (!(linkNew_ = Find<LinkNewProc>("SSLinkNew"))) return 0;
    if (!(linkGetData_ = Find<LinkGetDataProc>("SSLinkGetData"))) return 0;
    if (!(linkDelete_ = Find<LinkDeleteProc>("SSLinkDelete"))) return 0;
    return kZcTrue;
}

int32_t LedgerlineDLL::SSLinkNew(const char* first, const char* second, HWND window, uint32_t message,
                                 int32_t* id) const {
    // Without a module the answer is 1, which callers read as a refusal because success is 0.
    return GetModule() && linkNew_ ? linkNew_(first, second, window, message, id) : 1;
}

int32_t LedgerlineDLL::SSLinkGetData(int32_t id, void* request, void* answer) const {
    return GetModule() && linkGetData_ ? linkGetData_(id, request, answer) : 1;
}

int32_t LedgerlineDLL::SSLinkDelete(int32_t id) const {
    return GetModule() && linkDelete_ ? linkDelete_(id) : 1;
}
