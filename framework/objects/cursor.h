// ZcCursor: a mouse cursor the application object made, standard or from the engine's resources.
// The handle is shared by the system: destroying the object leaves the cursor alone.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "support/constants.h"
#include "zcwin/windef.h"

enum ZcCursorCode : int32_t {
    ZcCursorResource = 0,  // loaded from the module's resources
    ZcCursorArrow = 1,
    ZcCursorCross = 2,
    ZcCursorIBeam = 3,
    ZcCursorSize = 4,
    ZcCursorSizeNESW = 5,
    ZcCursorSizeNS = 6,
    ZcCursorSizeNWSE = 7,
    ZcCursorSizeWE = 8,
    ZcCursorUpArrow = 9,
    ZcCursorWait = 10,
};

class ZcCursor : public ZcObject {
    ZC_DECLARE_CLASS(ZcCursor)

  public:
    ZcCursor() = default;
    ZcCursor(const ZcCursor&) = delete;
    ZcCursor& operator=(const ZcCursor&) = delete;

    ZcObject* NewInstance() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcFalse; }

    // -1 when the handle is valid.
    [[nodiscard]] int32_t IsLoaded() const { return loaded_; }
    [[nodiscard]] int32_t GetCode() const { return code_; }
    HCURSOR GetHandle() const { return handle_; }

  private:
    friend class ZcApplication;
    int32_t loaded_ = 0;
    int32_t code_ = ZcCursorResource;
    HCURSOR handle_ = nullptr;
};
