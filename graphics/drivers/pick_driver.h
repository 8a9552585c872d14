// ZcPickDriver: draws nothing; each primitive drawn under a tag is tested against the pick rectangle
// (filled areas by containment of its centre, lines and outlines by their distance to it) and the best
// hit is held until TakeHit hands it to its tag object.
#pragma once

#include "graphics/drivers/display_driver.h"

struct ZcHitRecord {
    static constexpr float kNoDistance = 65536.0f;

    ZcTagObject* tagObject = nullptr;  // null while no hit is held
    void* identity = nullptr;
    int32_t exact = 0;  // non-zero for a containment hit
    float distance = kNoDistance;

    void Reset();
    void Set(ZcTagObject* object, void* record, int32_t isExact, float dist);
};

float ZcPointToPointDistance(const ZcPointF& a, const ZcPointF& b);
float ZcPointToSegmentDistance(const ZcPointF& p, const ZcPointF& a, const ZcPointF& b);

class ZcPickDriver : public ZcDisplayDriver {
  public:
    // Neither driver is owned; the reference driver answers the resolution and the y direction.
    ZcPickDriver(ZcTextDriver* textDriver, ZcGraphicsDriver* reference);
    ~ZcPickDriver() override;

    void SetPickRect(int32_t mode, const ZcRectF& rect);
    // 1 when a hit was delivered; the tags and the pick mode are cleared either way.
    [[nodiscard]] int32_t TakeHit();
    void OfferHit(ZcTagObject* object, void* record, int32_t exact, float distance);

    const ZcHitRecord& GetHit() const { return hit_; }
    ZcTagObject* GetTagObject() const { return tagObject_; }
    void* GetTagRecord() const { return tagRecord_; }
    const ZcRectF& GetPickRectF() const { return pickRect_; }
    [[nodiscard]] int32_t GetClipCount() const { return clipCount_; }

    ZcPoint GetResolution() override;
    [[nodiscard]] int32_t IsYDown() override;
    void PopClip() override;
    [[nodiscard]] int32_t DrawEllipse(const ZcEllipseF& e, const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPicture(ZcPict* picture, int32_t option, const ZcRect& target) override;
    ZcRect GetPickRect() override;
    ZcPoint GetPickPoint() override;
    void SetTag(ZcTagObject* object, void* record) override;
    void SetPartTag(ZcTagObject* object, void* record) override;
    void SetPartObject(ZcTagObject* object) override;
    void ClearPartTag() override;
    [[nodiscard]] int32_t GetPickMode() override { return pickMode_; }

    [[nodiscard]] int32_t PushClipRect(const ZcRectF& r) override;
    [[nodiscard]] int32_t DrawRectangle(const ZcRectF& r, const ZcBrush& brush, const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawText(const char* text, const ZcPointF& anchor, int32_t align,
                                   int32_t angle) override;
    [[nodiscard]] int32_t DrawArc(const ZcArcF& arc, int32_t kind, const ZcBrush& brush,
                                  const ZcPen& pen) override;
    [[nodiscard]] int32_t DrawPoly(const ZcPointFList& points, const ZcBrush& brush, const ZcPen& pen,
                                   int32_t closed) override;

  private:
    // Whether a primitive is tested at all: a tag is set and the pick rectangle meets the clip.
    bool Gate() const;
    ZcRectF Moved(const ZcRectF& r);
    void FreeClips();

    ZcGraphicsDriver* reference_;
    ZcTagObject* tagObject_ = nullptr;
    void* tagRecord_ = nullptr;
    int32_t pickMode_ = 0;
    ZcHitRecord hit_;
    ZcRectF pickRect_;
    ZcPointF pickPoint_;
    int32_t clipCount_ = 0;
    ZcRectF* clips_ = nullptr;
};
