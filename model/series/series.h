// ZcSeries: one data series of a chart: the settings with which one series of the data source is drawn
// under every chart type (series types, pens, fill, picture, marker, labels and legend text, statistic
// and guide lines, smoothing, bar shape, hi-lo colours), its position and place in a stack, the
// per-point override records and the chart method of its type.
#pragma once

#include <cstdint>
#include <functional>

#include "framework/format/text_format.h"
#include "framework/objects/array.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/decorations/point_attributes.h"
#include "graphics/geometry/point.h"
#include "graphics/geometry/point_list.h"
#include "graphics/geometry/rect.h"
#include "graphics/text/text_block.h"
#include "model/series/chart_type_entry.h"
#include "model/series/series_label.h"
#include "support/constants.h"

class ZcChartDataSource;
class ZcChartItemSelection;
class ZcChartMethod;
class ZcDisplayDriver;
class ZcMethodSeries;
class ZcPickTagRecord;
class ZcPicture;
class ZcSeriesPoint;
class ZcSeriesPointElement;
class ZcSeriesPointLabel;
class ZcString;
class ZcWindow;

// Change codes a series sends to its dependents (the plot and the legend).
enum ZcSeriesChange : int32_t {
    ZcSeriesChangeAppearance = 0,
    ZcSeriesChangeExcluded = 1,
    ZcSeriesChangeNames = 2,
    ZcSeriesChangeSecondaryAxis = 3,
    ZcSeriesChangePosition = 5,
    ZcSeriesChangeSmoothing = 6,
    ZcSeriesChangePointLabels = 7,
};

class ZcMethodData;
class ZcMethodPlot;

// What the chart method needs to write the value part of a point label.
struct ZcPointLabelValue {
    ZcMethodPlot* plot = nullptr;
    ZcMethodSeries* series = nullptr;  // the series as the method reads it
    const ZcMethodData* data = nullptr;
    double value = 0.0;
};

class ZcSeries : public ZcObject {
    ZC_DECLARE_CLASS(ZcSeries)

  public:
    static constexpr int32_t kChartTypes = kZcChartTypeCount;
    static constexpr int32_t kStatLines = 5;
    static constexpr uint8_t kAutomatic = 1;  // fourth colour byte: follow the series colour
    static constexpr int32_t kSeriesNameId = 5484;
    static constexpr int32_t kPointNameId = 5485;
    static constexpr int32_t kPercentFormatId = 8099;

    ZcSeries();
    ~ZcSeries() override;
    ZcSeries(const ZcSeries&) = delete;
    ZcSeries& operator=(const ZcSeries&) = delete;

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
    // A text block the series depends on changed: the names changed.
    void Update(ZcObject* sender, int32_t code, ZcNoticeData data) override;

    // 17: the plain difference of position, then stack order, then series number.
    [[nodiscard]] virtual int32_t CompareTo(const ZcSeries& other) const;

    // The chart (its owner window) and the 0-based number; makes the four part selections.
    [[nodiscard]] int32_t Attach(ZcWindow* chart, int32_t number);
    using ZcObject::Attach;
    [[nodiscard]] int32_t SetDefaults();
    [[nodiscard]] int32_t SetNamesFromData(const ZcChartDataSource& source);
    // -1 asks every chart type for its default.
    void SetSeriesType(int32_t requested);
    void UpdateMethod(int32_t chartType);
    void ResetLabelOffsets();
    // The settings and the point records; not the method, the stack record or the selections.
    [[nodiscard]] int32_t CopyFrom(const ZcSeries& other);

    // Red, green and blue of colour number n (the series number, or a contour level).
    static void GetDefaultColor(int32_t n, ZcColor& color);
    // Leading blanks dropped; an empty text becomes the string `id` formatted with number + 1.
    static void ApplyDefaultName(ZcString& text, int32_t id, int32_t number);
    // New strings (null when out of memory): the legend text and a point's data label, named by default.
    ZcString* GetSeriesName() const;
    ZcString* GetPointName(const ZcChartDataSource& source, int32_t point) const;

    // The series type under a chart type; -1 outside 0-26.
    [[nodiscard]] int32_t GetSeriesType(int32_t chartType) const;
    ZcChartMethod* GetMethod() const { return method_; }
    // Without a method: one value per point, never stacked, never on the secondary axis.
    [[nodiscard]] int32_t GetValuesPerPoint() const;
    [[nodiscard]] int32_t CanStack() const;
    [[nodiscard]] int32_t UsesSecondaryAxis() const;

    // Per-point overrides: point n 0-based; a negative n addresses the series itself. Getters answer the
    // point's override, else the series default; setters send change 0 (the offset 2) on success.
    const ZcBrush& GetPointFill(int32_t n) const;
    const ZcPen& GetPointPen(int32_t n) const;
    const ZcPointAttributes& GetPointMarker(int32_t n) const;
    ZcPicture* GetPointPicture(int32_t n) const;
    [[nodiscard]] int32_t GetPointMarkersAndLines(int32_t n) const;
    float GetPointOffset(int32_t n) const;
    [[nodiscard]] int32_t SetPointFill(int32_t n, const ZcBrush& brush);
    [[nodiscard]] int32_t SetPointPen(int32_t n, const ZcPen& pen);
    [[nodiscard]] int32_t SetPointMarker(int32_t n, const ZcPointAttributes& marker);
    [[nodiscard]] int32_t SetPointPicture(int32_t n, ZcPicture* picture);
    [[nodiscard]] int32_t SetPointMarkersAndLines(int32_t n, int32_t shown);
    [[nodiscard]] int32_t SetPointOffset(int32_t n, float offset);
    void ResetCustomPoint(int32_t n);
    // 1104 for a negative n; 1100 when out of memory.
    [[nodiscard]] int32_t GetOrCreatePoint(int32_t n, ZcSeriesPoint** out);
    [[nodiscard]] int32_t GetOrCreatePointElement(int32_t n, ZcSeriesPointElement** out);
    // The record at n, or null.
    ZcSeriesPoint* GetPoint(int32_t n) const;
    ZcArray& Points() { return points_; }

    // Point labels: point n 0-based; a negative n addresses the series defaults. Getters answer the
    // point's own label settings, else the defaults; setters send change 7 on success, make the record
    // and the point's own label for n >= 0 and keep the points without one in step for n < 0.
    ZcSeriesLabel& GetPointLabel(int32_t n);
    [[nodiscard]] int32_t GetPointLabelLocation(int32_t n) const;
    [[nodiscard]] int32_t GetPointLabelFlags(int32_t n) const;
    void GetPointLabelOptions(int32_t n, int32_t& customText, int32_t& contents) const;
    const ZcTextFormat& GetPointLabelValueFormat(int32_t n) const;
    const ZcTextFormat& GetPointLabelPercentFormat(int32_t n) const;
    const ZcFont& GetPointLabelFont(int32_t n);
    const ZcTextLayout& GetPointLabelTextLayout(int32_t n);
    ZcBackdrop* GetPointLabelBackdrop(int32_t n) const;
    ZcPoint GetPointLabelOffset(int32_t n) const;
    // The record's label text, or none without a record.
    ZcString* GetPointLabelText(int32_t n) const;
    [[nodiscard]] int32_t SetPointLabelLocation(int32_t n, int32_t location);
    [[nodiscard]] int32_t SetPointLabelOptions(int32_t n, int32_t customText, int32_t contents);
    [[nodiscard]] int32_t SetPointLabelFlags(int32_t n, int32_t lineStyle);
    [[nodiscard]] int32_t SetPointLabelValueFormat(int32_t n, const ZcTextFormat& format);
    [[nodiscard]] int32_t SetPointLabelPercentFormat(int32_t n, const ZcTextFormat& format);
    [[nodiscard]] int32_t SetPointLabelFont(int32_t n, const ZcFont& font);
    [[nodiscard]] int32_t SetPointLabelTextLayout(int32_t n, const ZcTextLayout& layout);
    [[nodiscard]] int32_t SetPointLabelBackdrop(int32_t n, ZcBackdrop* backdrop);
    // The point's own text, never rebuilt until the custom-text flag is cleared; 1104 for n < 0.
    [[nodiscard]] int32_t SetPointLabel(int32_t n, ZcString* text);
    [[nodiscard]] int32_t SetPointLabelOffset(int32_t n, int32_t x, int32_t y);
    // The series label's offset from its anchor (twips): placed anew at the next layout.
    void SetLabelOffset(const ZcPoint& offset);
    // The label placed from (x, y) plus its offset; 1104 for n < 0.
    [[nodiscard]] int32_t PlacePointLabel(int32_t n, int32_t x, int32_t y);
    // The point's own label (made from the defaults when missing); 1104 for n < 0, 1100 out of memory.
    [[nodiscard]] int32_t GetOrCreatePointLabel(int32_t n, ZcSeriesPointLabel** out);
    // Every point's own label offset back to (0, 0).
    void ResetPointLabelOffsets();
    // Drops the point's own label (every point's for n < 0).
    void ResetCustomPointLabel(int32_t n);
    // Every record without its own label takes the default label's backdrop, font and layout.
    void SyncPointLabels();
    // Appends the label outlines of point n (every point for n < 0) whose label location is not 0.
    void AddPointLabelOutlines(int32_t n, ZcPointFList& path);
    // Rebuilds the label text of point n from the content bits unless the text is the point's own.
    // `valueText` is the value part as given (none: an empty value part).
    [[nodiscard]] int32_t BuildPointLabelText(const ZcChartDataSource* source, int32_t n,
                                              const ZcString* valueText, double percentage,
                                              int32_t textLengthType);
    // The same with the value part made by the chart method from `value`; a coloured format section of
    // the value or the percent colours the text.
    [[nodiscard]] int32_t BuildPointLabelText(const ZcChartDataSource* source, const ZcPointLabelValue& value,
                                              int32_t n, double percentage, int32_t textLengthType);

    ZcWindow* GetChart() const { return chart_; }
    [[nodiscard]] int32_t GetNumber() const { return number_; }
    ZcPicture* GetPicture() const { return picture_; }
    ZcChartItemSelection* GetSelection(int32_t which) const { return selections_[which]; }
    ZcSeriesLabel& SeriesLabel() { return seriesLabel_; }
    ZcTextBlock& LegendText() { return legendText_; }
    ZcSeriesLabel& DefaultPointLabel() { return defaultPointLabel_; }
    ZcTextFormat& ValueFormat() { return valueFormat_; }
    ZcTextFormat& PercentFormat() { return percentFormat_; }

    // Drawing services. The automatic marker: style (number + 1) mod 16 in the series colour, 240 twips.
    void ApplyAutomaticMarker();
    // Empties the outline points each of the four selections keeps of what it outlines.
    void ClearPointOutlines();
    // The pen of one statistic line (flag 1, 2, 4, 8 or 16), shared by the five: an automatic colour is
    // fixed to the series colour at its first use, a negative width becomes the line pen's (at most 30).
    const ZcPen& GetStatLinePen(int32_t flag);

    // The legend entry through the chart method, `view` being this series as the method reads it: the
    // legend text takes the legend's font, no inner spacing and the chart's text-length type; the key's
    // size and the text's extent. 1104 without a method.
    [[nodiscard]] int32_t MeasureLegendEntry(ZcDisplayDriver& driver, ZcMethodSeries& view,
                                             const ZcFont& font, int32_t textLengthType, ZcPointF& symbol,
                                             ZcPointF& text);
    // The key drawn by the method (tagged as this series), then a copy of the legend text without its
    // backdrop in the text rectangle, tagged with `textTag` when given. Nothing without a method.
    void DrawLegendSymbol(ZcDisplayDriver& driver, ZcMethodSeries& view, const ZcRectF& key,
                          const ZcRectF& text, const ZcFont& font, int32_t textLengthType,
                          ZcPickTagRecord* textTag);

    // The series colour is the line pen's.
    const ZcColor& GetColor() const { return linePen.color; }

    int32_t seriesTypes[kChartTypes];
    ZcPen linePen;
    ZcPen edgePen;
    ZcBrush fill;
    int32_t guideLines[3] = {0, 0, 0};  // towards X, Y and Z
    ZcPen guidePen;
    int32_t showLines = 0;
    int32_t smoothingType = 0;
    int32_t smoothingFactor = 0;
    int32_t statLines = 0;
    int32_t statStyles[kStatLines] = {};
    ZcPen statPen;
    int32_t excluded = 0;
    int32_t hidden = 0;
    int32_t clusterIndex = 0;
    int32_t clusteredGroup = 0;
    int32_t position = 0;
    int32_t stackOrder = 0;
    int32_t labelLocation = 0;
    int32_t labelLineStyle = 0;
    uint32_t reservedWord = 0;
    ZcPoint labelOffset;
    ZcPoint secondPoint;
    int32_t defaultLabelLocation = 0;
    int32_t defaultLabelContents = 0;
    int32_t defaultLabelLineStyle = 0;
    int32_t secondaryAxis = 0;
    int32_t autoMarker = 0;
    ZcPointAttributes marker;
    int32_t shadow = 0;
    int32_t barSides = 0;
    float barTopRatio = 0.0f;
    ZcColor hiLoUp;
    ZcColor hiLoDown;
    int32_t drawFlags = 0;
    ZcObject* stack = nullptr;  // the stack group's running totals, shared

  private:
    // The value part of a label (none: empty), written into the scratch text or given; the colour comes
    // in as the font's and may be changed.
    using ValueMaker = std::function<const ZcString*(ZcString& scratch, ZcFormatColor& colour)>;
    [[nodiscard]] int32_t BuildLabelText(const ZcChartDataSource* source, int32_t n, double percentage,
                                         int32_t textLengthType, const ValueMaker& makeValue);
    // Every automatic colour (fourth byte non-zero) takes the series colour's red, green and blue.
    void FollowSeriesColor();
    [[nodiscard]] int32_t SetNameTexts(ZcString& composite);
    [[nodiscard]] int32_t CopyObjects(const ZcSeries& other);
    void CopyFields(const ZcSeries& other);
    void ReadFields(ZcArchive& ar);
    // Reads a stored list of `kept` int16 words: the first `kept` are stored, the rest dropped.
    static void ReadList(ZcArchive& ar, int32_t* values, int32_t kept);
    void ReadSeriesTypes(ZcArchive& ar);
    void Notify(int32_t code) { NotifyDependents(code, 0); }

    ZcPicture* picture_ = nullptr;
    ZcArray points_;  // ZcSeriesPoint by point index
    ZcSeriesLabel seriesLabel_;
    ZcTextBlock legendText_;
    ZcSeriesLabel defaultPointLabel_;
    ZcTextFormat valueFormat_;
    ZcTextFormat percentFormat_;
    ZcChartMethod* method_ = nullptr;
    ZcWindow* chart_ = nullptr;  // not counted: the chart owns its series
    int32_t number_ = 0;
    // Data point, data-point label, series, series label.
    ZcChartItemSelection* selections_[4] = {};
};
