// ZcAxis: one axis of a chart's plot (X, Y, second Y or Z). It holds every user setting of the axis (scale
// kind and limits, divisions, crossing, pens, ticks, title, label blocks, polar angles) with their clamps
// and change notices, stores them in the chart file, and holds the painter that draws it.
#pragma once

#include <cstdint>

#include "framework/objects/array.h"
#include "framework/objects/object.h"
#include "graphics/attributes/pen.h"
#include "graphics/geometry/point_list.h"
#include "graphics/text/text_block.h"
#include "model/axis/axis_geometry.h"
#include "model/axis/axis_id.h"
#include "model/axis/axis_pick.h"
#include "support/constants.h"

class ZcAxisPainter;
class ZcAxisPlace;
class ZcGraphicsDriver;
class ZcPickTagRecord;
class ZcRenderDriverBase;
class ZcAxisScaleBlock;
class ZcChart;
class ZcChartDataSource;
class ZcChartItemSelection;
class ZcWindow;

enum ZcAxisScaleType : int32_t { ZcAxisScaleLinear = 0, ZcAxisScaleLog = 1, ZcAxisScalePercent = 2 };
// Change codes an axis notifies its dependents with.
enum ZcAxisChange : int32_t { ZcAxisChangeAppearance = 0, ZcAxisChangeLayout = 1, ZcAxisChangeScale = 2 };

class ZcAxis : public ZcObject {
    ZC_DECLARE_CLASS(ZcAxis)

  public:
    static constexpr int32_t kMaxDivisions = 4000;
    static constexpr int32_t kMaxDateCount = 250;
    static constexpr int32_t kMinLogBase = 2;
    static constexpr int32_t kMaxLogBase = 100;
    static constexpr int32_t kMaxPercentBasis = 5;
    static constexpr float kMaxTickLength = 1440.0f;  // twips
    static constexpr int32_t kLabelGap = 100;         // twips around a new label block

    ZcAxis();
    ZcAxis(const ZcAxis&) = delete;
    ZcAxis& operator=(const ZcAxis&) = delete;
    ~ZcAxis() override;

    using ZcObject::Attach;
    // Given its id by the owner; becomes a dependent of its title.
    void Attach(ZcChart* chart, int32_t axisId);
    // Makes the axis's three part selections (owned by the chart window, standing for the plot) and the
    // records that tag its line, grid, labels and title with them.
    void MakeSelections(ZcWindow* owner, ZcObject* plot);
    ZcChartItemSelection* GetSelection(int32_t kind) const;
    // The record of a drawn part's pick code (183 line, 159 grid, 1543 labels, 174 title), or none.
    ZcPickTagRecord* GetPartTag(int32_t code);
    void SetToDefaults();
    // Shares the painter (or none) after it has taken over from the previous one.
    void SetPainter(ZcAxisPainter* painter);
    ZcAxisPainter* GetPainter() const { return painter_; }

    // The label block of a level, made on demand; none without a source or beyond the painter's levels.
    ZcAxisScaleBlock* GetLabelBlock(const ZcChartDataSource* source, int32_t level);
    // Puts the block at the level (the array shares it) with the painter's format kind; none on failure.
    ZcAxisScaleBlock* SetLabelBlock(int32_t level, ZcAxisScaleBlock* block);
    // The block stored at the level, or none (nothing is made).
    ZcAxisScaleBlock* GetStoredLabelBlock(int32_t level) const;
    ZcArray& GetLabelBlocks() { return labels_; }
    ZcTextBlock& GetTitle() { return title_; }

    // The axis's display name; 1101 for an axis id outside 0-3.
    [[nodiscard]] int32_t GetTypeName(ZcString& out) const;
    // The data value at (point, series) as the painter reads it; 0.0 and 0 without a painter.
    [[nodiscard]] int32_t MapValue(const ZcChartDataSource* source, int32_t point, int32_t series,
                                   double& value, double* second) const;
    // The painter's interval searches a nice scale of count divisions; 1 without one.
    [[nodiscard]] int32_t SetDivisions(int32_t count);

    // The setting contract: each setter clamps as its range says and notifies its change code.
    void SetHidden(int32_t hidden);
    void SetScaleType(int32_t type);  // 0-2, others ignored
    void SetLogBase(int32_t base);
    void SetPercentBasis(int32_t basis);
    // Automatic on notifies a scale change; off drops the painter so the next layout takes the fixed values.
    void SetAutoScale(int32_t automatic);
    // 1101 for a value that is not finite.
    [[nodiscard]] int32_t SetMinimum(double value);
    [[nodiscard]] int32_t SetMaximum(double value);
    void SetMajorDivisions(int32_t count);
    void SetMinorDivisions(int32_t count);
    void SetCategoryCounts(int32_t first, int32_t second);
    void SetOnTick(int32_t onTick);
    void SetDateMajor(int32_t unit, int32_t count);
    void SetDateMinor(int32_t unit, int32_t count);
    void SetDateThird(int32_t unit, int32_t count);
    void SetSkipWeekends(int32_t skip);
    // The value is 1-based when the crossing axis is a category axis; 1101 for a value that is not finite.
    [[nodiscard]] int32_t SetCrossing(int32_t automatic, double value);
    // The crossing value as given, the fixed flag untouched; 1101 for a value that is not finite.
    [[nodiscard]] int32_t SetCrossingValue(double value);
    void SetCrossingEdge(int32_t edge);
    void SetTickLength(float points);
    void SetTickStyle(int32_t style);
    void SetAxisPen(const ZcPen& pen);
    void SetMajorGridPen(const ZcPen& pen);
    void SetMinorGridPen(const ZcPen& pen);
    void SetTitleVisible(int32_t visible);
    [[nodiscard]] int32_t SetTitleText(const char* text);  // 1100 when the text cannot be made
    void SetLabelAutoLayout(int32_t flag);

    [[nodiscard]] int32_t GetAxisId() const { return axisId_; }
    [[nodiscard]] int32_t GetHidden() const { return hidden_; }
    [[nodiscard]] int32_t GetTitleHidden() const { return titleHidden_; }
    [[nodiscard]] int32_t GetScaleType() const { return scaleType_; }
    [[nodiscard]] int32_t GetPercentBasis() const { return percentBasis_; }
    [[nodiscard]] int32_t GetFixedScale() const { return fixedScale_; }
    [[nodiscard]] int32_t GetNoData() const { return noData_; }
    void SetNoData(int32_t mark) { noData_ = mark; }
    double GetMinimum() const { return minimum_; }
    double GetMaximum() const { return maximum_; }
    [[nodiscard]] int32_t GetMajorDivisions() const { return majorDivisions_; }
    [[nodiscard]] int32_t GetMinorDivisions() const { return minorDivisions_; }
    [[nodiscard]] int32_t GetCategoryFirst() const { return categoryFirst_; }
    [[nodiscard]] int32_t GetCategorySecond() const { return categorySecond_; }
    [[nodiscard]] int32_t GetLogBase() const { return logBase_; }
    [[nodiscard]] int32_t GetDateMajorUnit() const { return dateMajorUnit_; }
    [[nodiscard]] int32_t GetDateMajorCount() const { return dateMajorCount_; }
    [[nodiscard]] int32_t GetDateMinorUnit() const { return dateMinorUnit_; }
    [[nodiscard]] int32_t GetDateMinorCount() const { return dateMinorCount_; }
    [[nodiscard]] int32_t GetDateThirdUnit() const { return dateThirdUnit_; }
    [[nodiscard]] int32_t GetDateThirdCount() const { return dateThirdCount_; }
    [[nodiscard]] int32_t GetOnTick() const { return onTick_; }
    [[nodiscard]] int32_t GetOnTickMark() const { return onTickMark_; }
    void SetOnTickMark(int32_t mark) { onTickMark_ = mark; }
    [[nodiscard]] int32_t GetCrossingFixed() const { return crossingFixed_; }
    double GetCrossingValue() const { return crossingValue_; }
    [[nodiscard]] int32_t GetCrossingEdge() const { return crossingEdge_; }
    const ZcPen& GetAxisPen() const { return axisPen_; }
    const ZcPen& GetMajorGridPen() const { return majorGridPen_; }
    const ZcPen& GetMinorGridPen() const { return minorGridPen_; }
    [[nodiscard]] int32_t GetTickStyle() const { return tickStyle_; }
    float GetTickLength() const { return tickLength_; }
    float GetTickReach() const { return tickReach_; }
    void SetTickReach(float reach) { tickReach_ = reach; }
    [[nodiscard]] int32_t GetLabelAutoLayout() const { return labelAutoLayout_; }
    [[nodiscard]] int32_t GetAngleUnit() const { return angleUnit_; }
    void SetAngleUnit(int32_t unit) { angleUnit_ = unit; }
    float GetRadiusAngle() const { return radiusAngle_; }
    void SetRadiusAngle(float degrees) { radiusAngle_ = degrees; }
    [[nodiscard]] int32_t GetClockwise() const { return clockwise_; }
    void SetClockwise(int32_t clockwise) { clockwise_ = clockwise; }
    float GetStartingAngle() const { return startingAngle_; }
    void SetStartingAngle(float degrees) { startingAngle_ = degrees; }
    [[nodiscard]] int32_t GetSkipWeekends() const { return skipWeekends_; }
    [[nodiscard]] int32_t GetDirection() const { return direction_; }
    void SetDirection(int32_t direction) { direction_ = direction; }
    [[nodiscard]] int32_t GetIncludeZero() const { return includeZero_; }
    void SetIncludeZero(int32_t flag) { includeZero_ = flag; }

    // Plain links that the plot sets; the plot outlives both targets.
    ZcAxis* GetSharedScaleAxis() const { return sharedScale_; }
    void SetSharedScaleAxis(ZcAxis* axis) { sharedScale_ = axis; }
    ZcAxis* GetCrossingAxis() const { return crossingAxis_; }
    void SetCrossingAxis(ZcAxis* axis) { crossingAxis_ = axis; }

    // Layout: set up from the plot's edge, measured in extent passes, then laid out.
    // The element sink stays as the plot painter set it.
    [[nodiscard]] int32_t SetupFromPlot(ZcRenderDriverBase& driver, ZcChartDataSource* source,
                                        ZcAxisPlace& place, int32_t firstCount, int32_t secondCount);
    // Non-zero when a label extent grew.
    [[nodiscard]] int32_t ComputeExtent(ZcRenderDriverBase& driver, ZcChartDataSource* source,
                                        ZcAxisPlace& place, int32_t grow);
    void Layout(ZcRenderDriverBase& driver, ZcChartDataSource* source, ZcAxisPlace& place);
    // The label extent the painter measured, less what the crossing leaves; the place gets the room.
    [[nodiscard]] int32_t SetLength(ZcAxisPlace& place, float extent);
    int32_t ResetLabelBlocks(ZcChartDataSource* source);  // -1 always: a flag, not a status
    // For an axis drawn outside a plot painter.
    void InitTransforms(float originCoordinate, float length);
    void ResetScaleRange();
    [[nodiscard]] int32_t ShareScaleFrom(ZcAxis& other);  // -1 when shared
    // The painter's scale on an automatic axis: one scale notice.
    void TakeScale(double minimum, double maximum, int32_t major, int32_t minor);

    // Drawing: nothing for a hidden axis (the grid excepted), one never laid out or without a painter.
    void DrawLineAndTicks(ZcRenderDriverBase& driver);
    void DrawLabels(ZcRenderDriverBase& driver, ZcChartDataSource* source);
    void DrawGridLines(ZcRenderDriverBase& driver);
    void DrawTitle(ZcRenderDriverBase& driver);
    void DrawLine(ZcRenderDriverBase& driver, const ZcPointF& p1, const ZcPointF& p2);
    void PlaceLabelBlock(ZcRenderDriverBase& driver, ZcAxisScaleBlock& block, int32_t level, int32_t flag);
    // Tells the label hook of the tests about a label of this axis drawn by a painter of its own.
    void NoteLabelDrawn(ZcRenderDriverBase& driver, const ZcAxisScaleBlock& block, int32_t level) const;
    // The painter's outline points in each drawing pass; the title's corners in device points.
    void DrawSelectionFeedback(ZcRenderDriverBase& driver, ZcPointFList& out);
    // The painter's grid handles in the grid's transform (also for a hidden axis, whose grid is drawn).
    void GetGridHandlePoints(ZcRenderDriverBase& driver, ZcPointFList& out);
    void GetTitleBounds(ZcRenderDriverBase& driver, ZcPointFList& out);
    // Tags what is drawn next as the part when the axis has its record; nothing is tagged without one.
    // Each tag is ended with the driver's ClearPartTag.
    static bool TagPart(ZcGraphicsDriver& driver, ZcPickTagRecord* record);
    float GetCrossingPosition() const;
    void MoveToCrossing();
    [[nodiscard]] int32_t ComputeDepthGrid(ZcRenderDriverBase& driver) const;
    void SetCoordinate(float value, ZcPoint3D& p) const;
    ZcAxisGeometry& Geometry() { return geometry_; }
    const ZcAxisGeometry& Geometry() const { return geometry_; }

    // ZcObject
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;
    // A label block's change is a layout change of the axis.
    void Update(ZcObject* sender, int32_t code, ZcNoticeData data) override;

    [[nodiscard]] virtual int32_t CompareTo(const ZcAxis& other) const;  // 17: 0
    // Every setting of the other axis, as a clone takes them; the painter, selections, links, geometry and
    // marks stay this axis's own.
    [[nodiscard]] int32_t CopyFrom(const ZcAxis& other);

  private:
    void Notify(int32_t code) { NotifyDependents(code, 0); }
    void ListenToTitle();
    [[nodiscard]] int32_t CopySettings(ZcAxis& copy) const;
    void ReadScale(ZcArchive& ar, int32_t schema);
    // Brings settings read from a file into the setters' ranges.
    void ClampSettings();
    bool CrossesCategories() const;
    // The edge pass and the crossing pass of line-and-ticks and labels.
    bool DrawsOnEdge() const;
    bool DrawsAtCrossing() const;
    template <class Draw>
    void DrawInPasses(ZcRenderDriverBase& driver, Draw draw);
    [[nodiscard]] int32_t TitleShown() const;

    int32_t axisId_ = 0;
    int32_t hidden_ = 0;
    int32_t titleHidden_ = kZcTrue;
    int32_t scaleType_ = ZcAxisScaleLinear;
    int32_t percentBasis_ = 4;
    int32_t fixedScale_ = 0;
    int32_t noData_ = kZcTrue;
    double minimum_ = 0.0;
    double maximum_ = 0.0;
    int32_t majorDivisions_ = 1;
    int32_t minorDivisions_ = 1;
    int32_t categoryFirst_ = 1;
    int32_t categorySecond_ = 1;
    int32_t logBase_ = 10;
    int32_t dateMajorUnit_ = 0;
    int32_t dateMajorCount_ = 1;
    int32_t dateMinorUnit_ = 0;
    int32_t dateMinorCount_ = 1;
    int32_t dateThirdUnit_ = 0;
    int32_t dateThirdCount_ = 1;
    int32_t onTick_ = 0;
    int32_t onTickMark_ = 0;
    int32_t crossingFixed_ = 0;
    double crossingValue_ = 0.0;
    int32_t crossingEdge_ = -1;
    ZcPen axisPen_;
    int32_t tickStyle_ = 1;
    float tickLength_ = 120.0f;
    float tickReach_ = 0.0f;
    ZcPen majorGridPen_;
    ZcPen minorGridPen_;
    ZcTextBlock title_;
    ZcArray labels_;  // ZcAxisScaleBlock per label level
    int32_t labelAutoLayout_ = 0;
    int32_t angleUnit_ = 0;
    float radiusAngle_ = 0.0f;
    int32_t clockwise_ = kZcTrue;
    float startingAngle_ = 0.0f;
    int32_t skipWeekends_ = 0;
    ZcAxis* sharedScale_ = nullptr;
    ZcAxis* crossingAxis_ = nullptr;
    ZcAxisPainter* painter_ = nullptr;
    int32_t direction_ = 0;
    int32_t includeZero_ = 0;
    ZcAxisGeometry geometry_;
    ZcChartItemSelection* selections_[3] = {};
    ZcAxisPickRecord records_[4];  // line, grid, labels, title
};
