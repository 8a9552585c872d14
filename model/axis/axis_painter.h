// ZcAxisPainter: the drawing strategy an axis holds. This base owns the axis's scale interval, walks its
// ticks, draws the axis line, tick marks and grid lines in the axis's plane, draws the axis at once or
// files it for the paint pass, publishes the scale to the axis and carries out the rules of taking over an
// axis from a previous painter; the painters of each chart type derive from it.
#pragma once

#include <cstdint>

#include "framework/objects/object.h"
#include "graphics/geometry/point3d.h"
#include "graphics/geometry/point_list.h"
#include "model/axis/axis_tick.h"
#include "support/constants.h"

class ZcAxis;
class ZcAxisPlace;
class ZcChartDataSource;
struct ZcPen;
class ZcRenderDriverBase;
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
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;  // with a clone of the interval
    ZcObject* NewInstance() const override;

    // The callback of a tick walk.
    using TickOperation = void (ZcAxisPainter::*)(ZcAxisTick& tick);

    [[nodiscard]] virtual int32_t CompareTo(const ZcAxisPainter& other) const;  // 0
    virtual void DrawAxisLine(ZcRenderDriverBase& driver, ZcAxis& axis);
    virtual void DrawGridLine(ZcAxisTick& tick);
    virtual void DrawTickLabel(ZcAxisTick& tick) {}
    virtual void DrawTickMark(ZcAxisTick& tick);
    // Draws line, ticks and labels at once when the axis files its parts one by one, else files the
    // whole axis as one element.
    virtual void DrawAxis(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source);
    [[nodiscard]] virtual int32_t AcceptsInterval(int32_t kind) const { return kZcTrue; }
    virtual void AddValue(int32_t series, int32_t point, double value);
    virtual void BeginScaling(const ZcChartDataSource* source);
    virtual void DrawLineAndTicks(ZcRenderDriverBase& driver, ZcAxis& axis);
    virtual void DrawGridLines(ZcRenderDriverBase& driver, ZcAxis& axis);
    virtual void DrawLabels(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source) {}
    // The string id of the axis's default name; 1101 for an axis id outside 0-3.
    [[nodiscard]] virtual int32_t GetTypeNameId(int32_t axisId, int32_t& id) const {
        return GetAxisNameId(axisId, id);
    }
    [[nodiscard]] virtual int32_t GetScaleKind() const { return 1; }
    [[nodiscard]] virtual int32_t GetDefaultTickStyle() const { return 1; }
    [[nodiscard]] virtual int32_t GetLabelLevelCount(const ZcAxis& axis,
                                                     const ZcChartDataSource* source) const {
        return 1;
    }
    // The two device points of every grid position (origin side first).
    virtual void GetGridPoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out);
    // The handles of the grid lines (in the grid's transform): the ends of every grid line.
    virtual void GetGridHandlePoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out) {
        GetGridPoints(driver, axis, out);
    }
    // Origin, far end and middle of the axis in device points.
    virtual void GetOutlinePoints(ZcRenderDriverBase& driver, ZcAxis& axis, ZcPointFList& out);
    virtual float ValueToPosition(const ZcAxis& axis, double value) const;
    virtual float CategoryToPosition(const ZcAxis& axis, double category) const;
    [[nodiscard]] virtual int32_t ShowsTitle() const { return kZcTrue; }
    // Takes over the axis from the previous painter (or none): label formats follow a change of scale
    // kind, and a fixed scale goes into the interval.
    virtual void Attach(ZcAxis& axis, ZcAxisPainter* previous);
    // -1: line and labels lie on the plot-box edge; 0: where the axis crosses its partner.
    [[nodiscard]] virtual int32_t UsesPlotEdge() const { return kZcTrue; }
    // Publishes the interval's scale to an automatic axis.
    virtual void CommitScale(ZcRenderDriverBase& driver, ZcAxis& axis, ZcChartDataSource* source,
                             ZcAxisPlace& place);
    virtual void ResetScale(ZcRenderDriverBase* driver, ZcAxis& axis);
    virtual void SetMinorCount(int32_t count);
    // 1004 here: the axis keeps its settings.
    [[nodiscard]] virtual int32_t SetUpScale(ZcRenderDriverBase& driver, ZcAxis& axis,
                                             ZcChartDataSource* source, ZcAxisPlace& place,
                                             int32_t firstCount, int32_t secondCount);
    // Non-zero when a label extent grew; 0 here.
    [[nodiscard]] virtual int32_t LayoutLabels(ZcRenderDriverBase& driver, ZcAxis& axis,
                                               ZcChartDataSource* source, ZcAxisPlace& place, int32_t grow) {
        return 0;
    }

    // Calls the operation for every tick (every minor tick too with the minor flag) in the caller's
    // record or one of its own; nothing without an interval.
    void ForEachTick(ZcRenderDriverBase& driver, ZcAxis& axis, TickOperation operation, int32_t minor,
                     ZcAxisTick* record = nullptr);

    [[nodiscard]] static int32_t GetAxisNameId(int32_t axisId, int32_t& id);
    // The data value at (point, series) through the interval; 0.0 and 0 without one.
    [[nodiscard]] int32_t GetDataValue(int32_t series, int32_t point, const ZcChartDataSource* source,
                                       double& value, double* second) const;

    ZcScaleInterval* GetInterval() const { return interval_; }
    // Kept (shared) only when the painter accepts the interval's kind; otherwise the painter keeps its own.
    void SetInterval(ZcScaleInterval* interval);

  protected:
    // The interval's scale into the axis, counts clamped to the setters' range, one scale notice.
    void PublishScale(ZcAxis& axis);
    // The segment in the axis plane as a 3D line with the pen, or projected flat for a wide or dashed pen
    // so that it keeps its device width and dashes.
    static void DrawGridSegment(ZcRenderDriverBase& driver, const ZcPoint3D& a, const ZcPoint3D& b,
                                const ZcPen& pen);

  private:
    ZcScaleInterval* interval_ = nullptr;
};
