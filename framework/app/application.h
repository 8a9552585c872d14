// ZcApplication: the engine's one application object. Strings and cursors come from the engine's
// module through it, the mouse cursor is set through it, and it asks once for the default printer.
#pragma once

#include <cstdint>

#include "framework/objects/cursor.h"
#include "framework/objects/object.h"
#include "support/constants.h"
#include "zcwin/print.h"

class ZcString;

class ZcApplication : public ZcObject {
    ZC_DECLARE_CLASS(ZcApplication)

  public:
    ZcApplication();
    ~ZcApplication() override;
    ZcApplication(const ZcApplication&) = delete;
    ZcApplication& operator=(const ZcApplication&) = delete;

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }

    // Slots 17-20. The caller owns a cursor made here; null when it cannot be loaded.
    virtual ZcCursor* LoadCursor(const char* name);
    virtual ZcCursor* CreateSystemCursor(int32_t code);
    // The resource text (at most maxLength - 1 characters) into target; when it is missing,
    // "(%d)Can't load string" with the id and 1112. Without a module 0 and target unchanged.
    [[nodiscard]] virtual int32_t LoadString(ZcString& target, int32_t id, int32_t maxLength);
    virtual void Reserved() {}

    // 1104 for a null cursor or one that is not loaded.
    [[nodiscard]] int32_t SetCursor(const ZcCursor* cursor);
    // The print-dialog block; the system is asked for the default printer until it has answered one.
    PRINTDLGA* GetDefaultPrinter();

    [[nodiscard]] int32_t UnsupportedA(int32_t argument);
    [[nodiscard]] int32_t UnsupportedB(int32_t argument);

    [[nodiscard]] int32_t IsValid() const { return valid_; }
    HINSTANCE GetModule();

  private:
    // A cursor holding the loaded system or module cursor; null when it cannot be loaded.
    static ZcCursor* NewLoadedCursor(HINSTANCE module, LPCSTR name, int32_t code);
    void FreePrinterBlocks();
    friend class ZcApplicationTestAccess;  // application_testhooks.h

    int32_t valid_ = 0;
    HINSTANCE module_ = nullptr;
    PRINTDLGA printDialog_{};
};

// The global application object, made on first use and destroyed at exit.
ZcApplication& ZcTheApplication();

// ZcTheApplication().LoadString.
[[nodiscard]] int32_t ZcLoadString(ZcString& target, int32_t id, int32_t maxLength);
