// ZcDynamicLinkLibrary: a library loaded at run time behind a wrapper object, one shared instance per
// wrapper class, loaded on first use and kept while anybody holds a reference.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "zcwin/kernel.h"

class ZcDynamicLinkLibrary : public ZcObject {
    ZC_DECLARE_CLASS(ZcDynamicLinkLibrary)

  public:
    ZcDynamicLinkLibrary() = default;
    // Unloads the module and empties the holder the instance was shared through.
    ~ZcDynamicLinkLibrary() override;
    ZcDynamicLinkLibrary(const ZcDynamicLinkLibrary&) = delete;
    ZcDynamicLinkLibrary& operator=(const ZcDynamicLinkLibrary&) = delete;

    // Wrappers are neither compared nor copied.
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override { return 0; }
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override { return 0; }
    ZcObject* Clone() const override { return nullptr; }
    ZcObject* DeepClone() const override { return nullptr; }

    // The library name to load ("NAME.DLL").
    virtual const char* GetModuleName() const = 0;
    // -1 when every entry the wrapper needs is in the loaded module, else 0.
    [[nodiscard]] virtual int32_t ResolveEntries() = 0;

    // The holder's instance with one more reference, or a new one made through the class's factory
    // (the creator's reference goes to the caller); none when it cannot be made.
    static ZcDynamicLinkLibrary* Acquire(ZcDynamicLinkLibrary*& holder, const ZcClassInfo& cls);
    // 0 when loaded (at once when it already is); 1111 without the library, 1000 when it lacks an entry.
    [[nodiscard]] int32_t Load();
    HMODULE GetModule() const { return module_; }

  protected:
    // The named entry as a function of type F, or none.
    template <class F>
    F Find(const char* name) const {
        FARPROC entry = module_ ? GetProcAddress(module_, name) : nullptr;
        return reinterpret_cast<F>(reinterpret_cast<void (*)()>(entry));
    }

  private:
    HMODULE module_ = nullptr;
    ZcDynamicLinkLibrary** holder_ = nullptr;
};

// The spreadsheet library behind the spreadsheet link. Every call answers 1 when its entry is missing.
class LedgerlineDLL : public ZcDynamicLinkLibrary {
    ZC_DECLARE_CLASS(LedgerlineDLL)

  public:
    using LinkNewProc = int32_t (*)(const char* first, const char* second, HWND window, uint32_t message,
                                    int32_t* id);
    using LinkGetDataProc = int32_t (*)(int32_t id, void* request, void* answer);
    using LinkDeleteProc = int32_t (*)(int32_t id);

    static ZcDynamicLinkLibrary*& Holder();
    // The shared instance, as Acquire answers it.
    static LedgerlineDLL* AcquireShared();

    const char* GetModuleName() const override { return "PQRSSDLL.DLL"; }
    [[nodiscard]] int32_t ResolveEntries() override;

    [[nodiscard]] int32_t SSLinkNew(const char* first, const char* second, HWND window, uint32_t message,
                                    int32_t* id) const;
    [[nodiscard]] int32_t SSLinkGetData(int32_t id, void* request, void* answer) const;
    [[nodiscard]] int32_t SSLinkDelete(int32_t id) const;

  private:
    LinkNewProc linkNew_ = nullptr;
    LinkGetDataProc linkGetData_ = nullptr;
    LinkDeleteProc linkDelete_ = nullptr;
};
