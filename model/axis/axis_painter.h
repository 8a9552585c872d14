// ZcAxisPainter: the drawing strategy an axis holds. This base owns the axis's scale interval, reports its
// scale kind and label levels, and carries out the rules of taking over an axis from a previous painter;
// the painters of each chart type derive from it and add the drawing.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "support/constants.h"

class ZcAxis;
class ZcChartDataSource;
class ZcScaleInterval;

class ZcAxisPainter : public ZcObject {
    ZC_DECLARE_CLASS(ZcAxisPainter)

  public:
    // Scale kinds: 0 category, else the interval's kind (1 linear, 2 logarithmic, 3 percent, 4 date).
    static constexpr int32_t kCategory = 0;

    ZcAxisPainter() = default;
    ZcAxisPainter(const ZcAxisPainter&) = delete;
    ZcAxisPainter& operator=(const ZcAxisPainter&) = delete;
    ~ZcAxisPainter() override;

    // ZcObject
    int32_t IsEqual(const ZcObject* other) const override;
    int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;  // with a clone of the interval
    ZcObject* NewInstance() const override;

    virtual int32_t CompareTo(const ZcAxisPainter& other) const;  // 0
    virtual int32_t AcceptsInterval(int32_t kind) const { return kZcTrue; }
    // The string id of the axis's default name; 1101 for an axis id outside 0-3.
    virtual int32_t GetTypeNameId(int32_t axisId, int32_t& id) const { return GetAxisNameId(axisId, id); }
    virtual int32_t GetScaleKind() const { return 1; }
    virtual int32_t GetDefaultTickStyle() const { return 1; }
    virtual int32_t GetLabelLevelCount(const ZcAxis& axis, const ZcChartDataSource* source) const {
        return 1;
    }
    // Takes over the axis from the previous painter (or none): label formats follow a change of scale
    // kind, and a fixed scale goes into the interval.
    virtual void Attach(ZcAxis& axis, ZcAxisPainter* previous);

    static int32_t GetAxisNameId(int32_t axisId, int32_t& id);

    ZcScaleInterval* GetInterval() const { return interval_; }
    // Kept (shared) only when the painter accepts the interval's kind; otherwise the painter keeps its own.
    void SetInterval(ZcScaleInterval* interval);

  private:
    ZcScaleInterval* interval_ = nullptr;
};
