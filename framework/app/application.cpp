/*
 * Gives the engine its module, text resources, cursors and default-printer data through a single
 * shared object. ZcTheApplication makes that object on first use, and the module handle and the
 * printer data are fetched only when first needed. Cursors made here pass to the caller, while the
 * printer blocks stay with the application until FreePrinterBlocks. The string functions at the
 * end simply forward to the shared object.
 */
#include "framework/app/application.h"

#include <cstdio>

#include "framework/app/application_testhooks.h"
#include "framework/objects/string.h"
#include "zcchart/zc_status.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

ZC_IMPLEMENT_CLASS(ZcApplication, 1, &ZcMakeDefault<ZcApplication>, &ZcObject::ClassInfo)

namespace {
// The Windows id of each ZcCursorCode 1-10.
constexpr uint16_t kSystemCursorIds[] = {32512, 32515, 32513, 32640, 32643,
                                         32645, 32642, 32644, 32516, 32514};
}  // namespace

ZcApplication::ZcApplication() {
    // Touch the global-memory table now, so that it is made before this object and so outlives it:
    // the destructor frees the printer blocks.
    GlobalFlags(nullptr);
    printDialog_.lStructSize = PRINTDLGA_PACKED_SIZE;
    printDialog_.nCopies = 1;
    // Truth is -1 here; SetCursor does nothing while this is 0.
    valid_ = -1;
}

ZcApplication::~ZcApplication() {
    FreePrinterBlocks();
}

ZcObject* ZcApplication::NewInstance() const {
    // Null when memory runs out, since the nothrow form of new is used.
    return new (std::nothrow) ZcApplication();
}

ZcApplication& ZcTheApplication() {
    static ZcApplication application;
    return application;
}

HINSTANCE ZcApplication::GetModule() {
    if (!module_) module_ = GetModuleHandleA(nullptr);
    return module_;
}

int32_t ZcApplication::LoadString(ZcString& target, int32_t id, int32_t maxLength) {
    HINSTANCE module = GetModule();
    if (!module) return ZC_OK;
    // maxLength counts the terminating null, so 4 turns "January" into "Jan", and less than 1
    // leaves no room even for the null.
    if (maxLength < 1) return ZC_E_NOMEMORY;  // no buffer of that size
    char* buffer = static_cast<char*>(ZcNewGuarded(static_cast<std::size_t>(maxLength)));
    if (!buffer) return ZC_E_NOMEMORY;
    int32_t status = ZC_OK;
    if (LoadStringA(module, static_cast<UINT>(id), buffer, maxLength) == 0) {
        // The substitute text is cut to the same length: id 9999 with maxLength 4 gives "(99". It
        // still goes into target, so the caller has something to show along with the error status.
        std::snprintf(buffer, static_cast<std::size_t>(maxLength), "(%d)Can't load string", id);
        status = ZC_E_NORESOURCE;
    }
    ZcWaive(target.Assign(buffer), "a text short of memory stays empty");
    ZcFreeGuarded(buffer);
    return status;
}

ZcCursor* ZcApplication::NewLoadedCursor(HINSTANCE module, LPCSTR name, int32_t code) {
    auto* cursor = new (std::nothrow) ZcCursor();
    if (!cursor) return nullptr;
    // With a null module the name is taken as a system cursor's id; otherwise it names a resource
    // of that module.
    cursor->handle_ = LoadCursorA(module, name);
    if (!cursor->handle_) {
        // The half-made object is dropped, so callers get either a loaded cursor or null.
        delete cursor;
        return nullptr;
    }
    cursor->loaded_ = -1;
    cursor->code_ = code;
    return cursor;
}

ZcCursor* ZcApplication::LoadCursor(const char* name) {
    HINSTANCE module = GetModule();
    if (!module) return nullptr;
    return NewLoadedCursor(module, name, ZcCursorResource);
}

ZcCursor* ZcApplication::CreateSystemCursor(int32_t code) {
    // The range check guards the table lookup below, where code 1 reads entry 0 and code 10 the
    // last of the ten entries.
    if (!GetModule() || code < ZcCursorArrow || code > ZcCursorWait) return nullptr;
    return NewLoadedCursor(nullptr, MAKEINTRESOURCEA(kSystemCursorIds[code - 1]), code);
}

int32_t ZcApplication::SetCursor(const ZcCursor* cursor) {
    // An object that is not valid reports success without looking at the cursor.
    if (!valid_) return ZC_OK;
    if (!cursor || !cursor->IsLoaded()) return ZC_E_STATE;
    ::SetCursor(cursor->GetHandle());
    return ZC_OK;
}

PRINTDLGA* ZcApplication::GetDefaultPrinter() {
    // hDevNames marks an answered query. The caller gets a pointer to the member itself, so the
    // handles in it remain the application's and must not be freed outside.
    if (printDialog_.hDevNames) return &printDialog_;
    printDialog_.Flags = PD_RETURNDEFAULT;
    PrintDlgA(&printDialog_);  // without a default printer the next call asks again
    return &printDialog_;
}

void ZcApplication::FreePrinterBlocks() {
    if (printDialog_.hDevMode) GlobalFree(printDialog_.hDevMode);
    if (printDialog_.hDevNames) GlobalFree(printDialog_.hDevNames);
    // Cleared so that they are not freed twice and so that GetDefaultPrinter asks again;
    // PD_RETURNDEFAULT also requires both handles to be null.
    printDialog_.hDevMode = nullptr;
    printDialog_.hDevNames = nullptr;
}

int32_t ZcApplication::UnsupportedA(int32_t) {
    return ZC_E_UNSUPPORTED;
}
int32_t ZcApplication::UnsupportedB(int32_t) {
    return ZC_E_UNSUPPORTED;
}

// ZcString's resource loading lives here, with the module it loads from, so strings sit below the
// application.
int32_t ZcString::LoadString(int32_t id, int32_t maxLength) {
    return ZcTheApplication().LoadString(*this, id, maxLength);
}

int32_t ZcLoadString(ZcString& target, int32_t id, int32_t maxLength) {
    return ZcTheApplication().LoadString(target, id, maxLength);
}

// Lets the test hook below reach the private FreePrinterBlocks through the friend declaration.
class ZcApplicationTestAccess {
  public:
    static void FreePrinterBlocks(ZcApplication& app) { app.FreePrinterBlocks(); }
};

namespace zc::testing {
void ResetDefaultPrinter() {
    ZcApplicationTestAccess::FreePrinterBlocks(ZcTheApplication());
}
}  // namespace zc::testing
