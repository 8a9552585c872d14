// Graphics branch of the driver tree (slots 12-36): resolution, device mapping, the drawing offset,
// clipping and the integer drawing operations, and the part tags that only a picking driver reads.
#pragma once

#include "graphics/drivers/driver.h"
#include "graphics/geometry/rect.h"

struct ZcBrush;
struct ZcPen;
struct ZcEllipseF;
class ZcPict;

// What a picking driver needs of the object that names the part being drawn (its own slot order).
class ZcTagObject {
  public:
    virtual ~ZcTagObject() = default;
    // 1: turns the tag record into an identity that outlives it; 0 on success.
    [[nodiscard]] virtual int32_t MakeIdentity(void* record, void** identity) = 0;
    virtual void ReleaseIdentity(void* identity) = 0;  // 2: an identity that is dropped
    virtual void DeliverIdentity(void* identity) = 0;  // 3: the identity of the winning hit
};

class ZcGraphicsDriver : public ZcDriver {
  public:
    virtual ZcGraphicsDriver* GetDirectDriver();      // 12: this driver
    virtual ZcPoint GetResolution();                  // 13: device units per inch; twips by default
    [[nodiscard]] virtual int32_t IsYDown();          // 14: -1 when y grows downward
    virtual ZcPoint ToDevicePoint(const ZcPoint& p);  // 15: unchanged
    virtual ZcRect ToDeviceRect(const ZcRect& r);     // 16: both corners through 15, normalised
    virtual ZcPoint GetOffset();                      // 17
    virtual void MoveOffset(const ZcPoint& delta);    // 18
    virtual void ResetOffset();                       // 19
    virtual ZcPoint GetDrawingResolution();           // 20: slot 13
    virtual void SetDrawingResolution(const ZcPoint& resolution);  // 21: nothing

    // 22: a status (0, ZC_E_DEVICE, ZC_E_NOMEMORY), not a drawn flag.
    [[nodiscard]] virtual int32_t PushClipRectInt(const ZcRect& r) = 0;
    virtual void PopClip() = 0;  // 23: undoes the last successful push
    // 24-29 answer non-zero when they drew or had nothing to draw, 0 when the device refused.
    [[nodiscard]] virtual int32_t DrawLineInt(const ZcPoint& from, const ZcPoint& to, const ZcPen& pen) = 0;
    [[nodiscard]] virtual int32_t DrawRectangleInt(const ZcRect& r, const ZcBrush& brush,
                                                   const ZcPen& pen) = 0;
    [[nodiscard]] virtual int32_t DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush,
                                              const ZcPen& pen) = 0;
    // 27, 28: the angle is in whole degrees, counter-clockwise about the anchor.
    [[nodiscard]] virtual int32_t DrawStringInt(const ZcString& text, const ZcPoint& at, int32_t align,
                                                int32_t angle);
    [[nodiscard]] virtual int32_t DrawTextInt(const char* text, const ZcPoint& at, int32_t align,
                                              int32_t angle) = 0;
    [[nodiscard]] virtual int32_t DrawPicture(ZcPict* picture, int32_t option,
                                              const ZcRect& target) = 0;  // 29

    virtual ZcRect GetPickRect();    // 30: empty
    virtual ZcPoint GetPickPoint();  // 31: (0, 0)
    // 32-35: drawing drivers ignore tags.
    virtual void SetTag(ZcTagObject* object, void* record);
    virtual void SetPartTag(ZcTagObject* object, void* record);
    virtual void SetPartObject(ZcTagObject* object);
    virtual void ClearPartTag();
    [[nodiscard]] virtual int32_t GetPickMode();  // 36: 0 for every drawing driver

  private:
    ZcPoint offset_;
};
