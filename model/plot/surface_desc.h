// ZcSurfaceDesc: every setting of the surface and contour charts: the surface's fill and wireframe, how
// surface, base and projection show, the smoothing steps, whether the contour values come from a second
// half of the data grid, and the contour levels with their band and line attributes. One lives in every
// plot and is stored with it; the level tables are working state rebuilt before each use.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/objects/array.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "model/axis/axis.h"
#include "model/plot/contour_line_item.h"

class ZcDataGrid;

enum ZcSurfaceStyle : int32_t {
    ZcSurfaceWireframe = 0,
    ZcSurfaceBands = 1,
    ZcSurfaceLines = 2,
    ZcSurfaceSolid = 3,
    ZcSurfaceSolidLines = 4,
};
enum ZcContourColorMode : int32_t { ZcContourAutomatic = 0, ZcContourGradient = 1, ZcContourManual = 2 };

// What the level operations read of a chart: the plot's value axis and the data grid (either may be none).
struct ZcSurfaceChart {
    ZcAxis* valueAxis = nullptr;
    const ZcDataGrid* grid = nullptr;
};

// A cell range of the data grid: first and last row, first and last column.
struct ZcCellRange {
    int32_t firstRow = 0;
    int32_t firstColumn = 0;
    int32_t lastRow = 0;
    int32_t lastColumn = 0;
};

// Makes the value-axis painter of the own contour axis. The painters sit above the model, so they install
// it when the library loads; without one the own axis has no painter.
struct ZcContourAxisPainterMaker {
    ZcAxisPainter* (*make)() = nullptr;  // the caller's reference, none when out of memory
};
ZcContourAxisPainterMaker& ZcTheContourAxisPainterMaker();

// The device position of a value along an axis: its painter's mapping times the mapping sign plus the
// axis's offset, clamped to -32000..32000; 0 without an axis, a painter or a length.
float ZcAxisDevicePosition(const ZcAxis* axis, double value);

class ZcSurfaceDesc : public ZcObject {
    ZC_DECLARE_CLASS(ZcSurfaceDesc)

  public:
    static constexpr int32_t kGradientBands = 37;
    static constexpr float kContourAxisLength = 720.0f;
    static constexpr int32_t kChangeContours = 13;
    static constexpr int32_t kChangeSmoothing = 12;
    // The most sub-steps one cell is smoothed into, whatever a file holds.
    static constexpr int32_t kMaxSmoothingSteps = 32;

    ZcSurfaceDesc();
    ZcSurfaceDesc(const ZcSurfaceDesc&) = delete;
    ZcSurfaceDesc& operator=(const ZcSurfaceDesc&) = delete;
    ~ZcSurfaceDesc() override;

    // ZcObject: any two descriptions compare equal.
    int32_t ReadBody(ZcArchive& ar, int32_t schema) override;
    int32_t WriteBody(ZcArchive& ar) override;
    int32_t Read(ZcArchive& ar) override;
    int32_t Write(ZcArchive& ar) override;
    [[nodiscard]] int32_t IsEqual(const ZcObject* other) const override;
    [[nodiscard]] int32_t Compare(const ZcObject* other) const override;
    ZcObject* Clone() const override;
    [[nodiscard]] int32_t IsStorable() const override { return kZcTrue; }
    ZcObject* NewInstance() const override;
    [[nodiscard]] virtual int32_t CompareMembers(const ZcObject* other) const { return 0; }

    // The new-chart settings (end items red and yellow, levels emptied), then the axis choice and the
    // automatic levels without a chart.
    void SetDefaults(ZcAxis* valueAxis);
    // Display settings and smoothing, then the contouring; the own axis and the tables stay.
    [[nodiscard]] int32_t CopyFrom(const ZcSurfaceDesc& other);
    // Colour mode, automatic flag, end items, the chosen axis (a shared plot axis, else the own one) and the
    // levels by reference.
    [[nodiscard]] int32_t CopyContouring(const ZcSurfaceDesc& other);
    // A value-axis painter with a linear (or, for a log scale, logarithmic) interval for the own axis;
    // 1100 when either cannot be made (the axis keeps a painter without interval in the second case).
    [[nodiscard]] int32_t CreateContourAxisPainter();

    // Levels and colours.
    ZcAxis* SelectContourAxis(ZcAxis* valueAxis);
    ZcAxis* GetChosenAxis() const { return chosen_; }
    // The elevation and contour cell ranges of the grid (none: both (0, 0)-(0, 0)).
    void GetDataRanges(const ZcDataGrid* grid, ZcCellRange& elevation, ZcCellRange& contour) const;
    // Raw values of the contour half, widened from 0.0 and 1.0.
    void GetContourDataRange(const ZcDataGrid* grid, double& minimum, double& maximum) const;
    // The levels from the contour axis's ticks; chart none: the axis chosen last. 1104 without an axis.
    [[nodiscard]] int32_t ComputeAutomaticLevels(const ZcSurfaceChart* chart);
    void ApplyAutomaticColors();
    // The band and line tables; 2000 for no levels, 1100 when a table cannot be had.
    [[nodiscard]] int32_t BuildLevelTables();
    // Axis choice, automatic levels, colours and tables; answers the levels' code only.
    [[nodiscard]] int32_t PrepareContours(const ZcSurfaceChart& chart);
    [[nodiscard]] int32_t SetContourOptions(const ZcSurfaceChart* chart, int32_t mode, int32_t automatic);
    [[nodiscard]] int32_t AddContourItem(ZcCLineItem* item);
    [[nodiscard]] int32_t SetContourItem(int32_t& index, ZcCLineItem* item);
    [[nodiscard]] int32_t RemoveContourItem(int32_t index);
    ZcCLineItem* GetContourItem(int32_t index);
    [[nodiscard]] int32_t MoveItemToOrder(int32_t index);
    [[nodiscard]] int32_t GetItemCount() const { return levels_.GetSize(); }
    // The device position of a value along the chosen axis, clamped to -32000..32000.
    float LevelPosition(double value) const;

    // Tells the description's dependents (the plot) what changed.
    void Changed(int32_t code = kChangeContours);

    // The smoothing steps as used: negative counts as 0, at most kMaxSmoothingSteps.
    [[nodiscard]] int32_t UsedRowSteps() const;
    [[nodiscard]] int32_t UsedColumnSteps() const;

    const std::vector<ZcCBandItem*>& GetBandTable() const { return bands_; }
    const std::vector<ZcCLineItem*>& GetLineTable() const { return lines_; }
    ZcArray& Levels() { return levels_; }
    ZcAxis& OwnAxis() { return ownAxis_; }
    ZcCLineItem& FirstEnd() { return firstEnd_; }
    ZcCLineItem& LastEnd() { return lastEnd_; }
    const ZcCLineItem& FirstEnd() const { return firstEnd_; }
    const ZcCLineItem& LastEnd() const { return lastEnd_; }

    ZcBrush surfaceBrush{ZcColor(255, 255, 255)};
    ZcPen wireframePen{ZcColor(0, 0, 0)};
    int32_t baseOption = 0;
    int32_t contourDisplay = 0;
    int32_t projectionOption = 0;
    int32_t surfaceStyle = ZcSurfaceSolid;
    int32_t rowWireframe = 1;
    int32_t columnWireframe = 1;
    int32_t rowSteps = 0;
    int32_t columnSteps = 0;
    int32_t separateContourData = 0;
    int32_t colorMode = ZcContourGradient;
    int32_t automaticValues = kZcTrue;

  private:
    void ReleaseTables();
    void DropForeignLevels();
    void TrimLevels();
    [[nodiscard]] int32_t BuildGradientBands();
    // The own axis maps its whole scale onto the nominal length.
    void FitOwnAxis();
    void StoreTickLevel(int32_t index, double value);

    ZcAxis ownAxis_;
    ZcArray levels_;            // ZcCLineItem in ascending value order
    ZcAxis* chosen_ = nullptr;  // plain: the plot's value axis or the own axis
    ZcCLineItem firstEnd_;
    ZcCLineItem lastEnd_;
    std::vector<ZcCBandItem*> bands_;  // one reference each
    std::vector<ZcCLineItem*> lines_;  // one reference each
};
