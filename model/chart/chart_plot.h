// ZcChartPlot: the plot section: the four axes, the 3D view of the plot, base and walls, the lights, the
// pie, doughnut, polar and bubble settings, and the plot painter of the current chart type, to which it
// hands layout and drawing. Without a painter every operation that needs one does nothing or answers
// its default.
#pragma once

#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/render/light3.h"
#include "graphics/render/view3d.h"
#include "model/axis/axis_id.h"
#include "model/chart/chart_section.h"
#include "support/constants.h"

class ZcAxis;
class ZcChartPlotPainter;

class ZcChartPlot : public ZcChartSection {
    ZC_DECLARE_CLASS(ZcChartPlot)

  public:
    static constexpr int32_t kAxisCount = 4;

    ZcChartPlot() = default;
    ~ZcChartPlot() override;

    ZcObject* NewInstance() const override;
    ZcObject* Clone() const override;
    ZcChartItemSelection* CreateSelection() override;
    int32_t SetToDefaults() override;

    virtual int32_t AllowsSeriesInRows() const;

    // The section part, the lights and the plain fields (projection and view included).
    int32_t CopyFrom(const ZcChartPlot& other);
    // Into [0, 360), then into [0, the painter's largest angle).
    float NormalizeRotation(float angle) const;
    // The axis of an id 0-3, or none.
    ZcAxis* GetAxis(int32_t id) const;
    ZcChartPlotPainter* GetPainter() const { return painter_; }

    ZcViewParams3D& View() { return view_; }
    const ZcViewParams3D& View() const { return view_; }
    ZcLight3& Lights() { return lights_; }

    float ratio1 = 1.0f;
    float ratio2 = 1.0f;
    float gap1 = 0.5f;
    float gap2 = 1.0f;
    float gap3 = 1.0f;
    float baseThickness = 360.0f;
    ZcBrush baseBrush{ZcColor(255, 255, 255)};
    ZcPen basePen{ZcColor(0, 0, 0)};
    float wallThickness = 0.0f;
    ZcBrush wallBrush;
    ZcPen wallPen{ZcColor(0, 0, 0)};
    int32_t projection = 0;
    int32_t uniformAxes = kZcTrue;
    int32_t clockwise = kZcTrue;
    float startingAngle = 90.0f;
    int32_t subPlotLabelPosition = 1;
    int32_t sortCode = 0;
    float pieRatio = 0.33f;
    float pieValue2 = 1.0f;
    int32_t weighting1 = 1;
    int32_t weighting2 = 1;
    float doughnutRatio = 0.67f;
    int32_t doughnutWord = 4;
    int32_t angleUnit = 0;
    float scaleAngle = 90.0f;
    float bubbleRatio = 0.1f;
    int32_t xValueColumn = -1;

  private:
    void SetFieldDefaults();

    ZcViewParams3D view_;
    ZcLight3 lights_;
    ZcAxis* axes_[kAxisCount] = {};
    ZcChartPlotPainter* painter_ = nullptr;
};
