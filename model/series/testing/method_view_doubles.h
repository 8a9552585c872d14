// Test doubles of the model as the chart methods see it: a data grid of optional numbers, linear axes
// with a painter, series that record their labels and tags, and a plot.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/geometry/transform3d.h"
#include "model/series/chart_method.h"
#include "model/series/method_views.h"

namespace zc_test {

// Serves rows as they stand, so rows may differ in length and a test can leave holes. The point
// count is the number of rows, whatever they contain.
class FakeData : public ZcMethodData {
  public:
    // rows[point][column]; an empty optional is a missing cell.
    std::vector<std::vector<std::optional<double>>> rows;

    int32_t GetPointCount() const override { return static_cast<int32_t>(rows.size()); }
    // Returns -1 when the cell exists and 0 otherwise. A missing cell, a short row or an index out
    // of range leaves value untouched, so a caller has to check the result before reading it.
    int32_t GetCell(int32_t point, int32_t column, double& value) const override {
        if (point < 0 || point >= GetPointCount() || column < 0) return 0;
        const auto& row = rows[static_cast<size_t>(point)];
        if (static_cast<size_t>(column) >= row.size() || !row[static_cast<size_t>(column)]) return 0;
        value = *row[static_cast<size_t>(column)];
        return -1;
    }
};

// A painter position of category i is i * unit; a value maps linearly from the scale minimum.
class FakeAxis : public ZcMethodAxis {
  public:
    // The length follows from the arguments: a unit of 50 and 4 categories give 200. Changing
    // unitWidth or categoryCount later does not update it.
    FakeAxis(int32_t axisId, int32_t dir, float unit, int32_t categories) {
        id = axisId;
        direction = dir;
        unitWidth = unit;
        categoryCount = categories;
        length = unit * static_cast<float>(categories);
    }

    int32_t HasPainter() const override { return painter ? -1 : 0; }
    float CategoryToPosition(int32_t index) const override { return unitWidth * static_cast<float>(index); }
    // With the defaults 25 maps to 250; with a minimum of 20 it maps to 50. There is no clamp, so
    // 110 lands at 1100, past the maximum.
    float ValueToPosition(double value) const override {
        return static_cast<float>((value - minimum) * scale);
    }
    int32_t GetScaleKind() const override { return scaleKind; }
    void GetScaleRange(double& lo, double& hi) const override {
        lo = minimum;
        hi = maximum;
    }
    void AddValue(int32_t, int32_t, double value) override { added.push_back(value); }
    void DrawLineAndTicks(ZcDisplayDriver&) override {
        if (log) log->push_back(name);
    }

    bool painter = true;
    int32_t scaleKind = 0;
    double minimum = 0.0;
    double maximum = 100.0;
    double scale = 10.0;
    std::vector<double> added;
    // Not owned, and null turns logging off. Sharing one vector between axes and a plot records
    // the order in which they were drawn.
    std::vector<std::string>* log = nullptr;
    std::string name;
};

struct LabelDraw {
    int32_t point;
    ZcPoint topLeft;
    ZcPoint anchor;
};

class FakeSeries : public ZcMethodSeries {
  public:
    int32_t GetPointLabelLocation(int32_t n) const override { return labelLocation; }
    int32_t GetPointLabelDistance(int32_t n) const override { return labelDistance; }
    ZcPointF MeasurePointLabel(ZcGraphicsDriver&, int32_t) override { return labelExtent; }
    // Keeps the point, the top left corner and the anchor in call order; the remaining arguments
    // are dropped.
    void DrawPointLabel(ZcGraphicsDriver&, int32_t n, int32_t, const ZcPoint& topLeft, const ZcPoint&,
                        const ZcPoint& anchor, const ZcRectF&) override {
        labels.push_back({n, topLeft, anchor});
    }
    ZcPicture* GetPointPicture(int32_t) const override { return picture; }
    void TagDataPoint(ZcGraphicsDriver&, ZcObject*, int32_t) override { ++dataTags; }
    // Counts the call and keeps the view for the test to inspect. The null result means no
    // selection is handed back.
    ZcPartSelection* BindSeriesSelection(const ZcTransform3D& view) override {
        ++binds;
        boundView = view;
        return nullptr;
    }

    int32_t dataTags = 0;
    int32_t binds = 0;
    ZcTransform3D boundView;
    int32_t labelLocation = 0;
    int32_t labelDistance = 0;
    ZcPointF labelExtent{40.0f, 20.0f};
    std::vector<LabelDraw> labels;
    ZcPicture* picture = nullptr;
};

class FakePlot : public ZcMethodPlot {
  public:
    int32_t Is3D() const override { return is3d ? -1 : 0; }
    // By default the depth is the point's own z, which makes expected values easy to write;
    // clearing fixedDepth brings back the real computation of the base class.
    float GetPointDepth(ZcDisplayDriver& driver, const ZcPoint3D& p) const override {
        return fixedDepth ? p.z : ZcMethodPlot::GetPointDepth(driver, p);
    }
    void DrawPlotArea(ZcDisplayDriver&, ZcMethodChart&) override {
        if (log) log->push_back("base");
    }

    bool is3d = false;
    bool fixedDepth = true;  // the depth of a point is its z
    std::vector<std::string>* log = nullptr;
};

}  // namespace zc_test
