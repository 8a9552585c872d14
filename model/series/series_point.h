// ZcSeriesPoint: the override record of one data point: its label block, explosion offset and label
// anchor, and the point's own appearance (ZcSeriesPointElement) and label settings, each made on demand.
// ZcSeriesPointElement: the point's fill, edge pen, picture and marker.
#pragma once

#include <cstdint>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/decorations/point_attributes.h"
#include "graphics/geometry/point.h"
#include "model/series/series_label.h"
#include "support/constants.h"

class ZcPicture;

class ZcSeriesPointElement : public ZcObject {
    ZC_DECLARE_CLASS(ZcSeriesPointElement)

  public:
    ZcSeriesPointElement() = default;
    ~ZcSeriesPointElement() override;
    ZcSeriesPointElement(const ZcSeriesPointElement&) = delete;
    ZcSeriesPointElement& operator=(const ZcSeriesPointElement&) = delete;

    // Clones the other's picture (1114 when that fails, nothing changed), then copies the rest.
    [[nodiscard]] int32_t CopyFrom(const ZcSeriesPointElement& other);

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;  // 1 for any element
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;  // class order, else 0
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    [[nodiscard]] virtual int32_t CompareMembers(const ZcSeriesPointElement&) const { return 0; }  // 17

    ZcPicture* GetPicture() const { return picture_; }
    // Shares it.
    void SetPicture(ZcPicture* picture);
    // Takes the creator's reference of a new picture.
    void AdoptPicture(ZcPicture* picture);

    ZcBrush fill;
    ZcPen pen;
    ZcPointAttributes marker;  // its show flag is the point's markers flag

  private:
    ZcPicture* picture_ = nullptr;
};

class ZcSeriesPoint : public ZcObject {
    ZC_DECLARE_CLASS(ZcSeriesPoint)

  public:
    ZcSeriesPoint() = default;
    ~ZcSeriesPoint() override;
    ZcSeriesPoint(const ZcSeriesPoint&) = delete;
    ZcSeriesPoint& operator=(const ZcSeriesPoint&) = delete;

    // Clones the other's element and label first (1114, nothing changed), then copies the label block,
    // takes the clones and copies offset and anchor.
    [[nodiscard]] int32_t CopyFrom(const ZcSeriesPoint& other);

    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;  // 1 for any record
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;  // class order, else 0
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;

    [[nodiscard]] virtual int32_t CompareMembers(const ZcSeriesPoint&) const { return 0; }  // 17

    ZcSeriesLabel& LabelBlock() { return labelBlock_; }
    ZcSeriesPointElement* GetElement() const { return element_; }
    // Takes the creator's reference; the old element is released.
    void SetElement(ZcSeriesPointElement* element);
    // The point's own label settings (owned), or null.
    ZcObject* GetLabel() const { return label_; }
    void SetLabel(ZcObject* label);

    float offset = 0.0f;
    ZcPoint anchor;

  private:
    ZcSeriesLabel labelBlock_;
    ZcSeriesPointElement* element_ = nullptr;
    ZcObject* label_ = nullptr;
};
