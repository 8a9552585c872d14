// Test doubles of the surface code: a height grid from a table, and a render driver that records the
// filled polygons, 3D lines (with their pick records) and polylines and answers the facing test as told.
#pragma once

#include <utility>
#include <vector>

#include "graphics/attributes/brush.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/render/render_driver.h"
#include "methods/surfaces/bicubic_data_p.h"

namespace zc_test {

class TableGrid : public ZcBiCubicData {
  public:
    TableGrid(int32_t rows, int32_t columns, std::vector<float> values) : values_(std::move(values)) {
        rows_ = rows;
        columns_ = columns;
    }
    float GetValue(int32_t row, int32_t column) const override {
        return values_[static_cast<size_t>(row * columns_ + column)];
    }
    int32_t IsEqual(const ZcObject* other) const override { return other == this ? 1 : 0; }
    int32_t Compare(const ZcObject* other) const override { return other == this ? 0 : 1; }
    ZcObject* NewInstance() const override { return nullptr; }

  private:
    std::vector<float> values_;
};

class SurfaceRender : public ZcRenderDriver {
  public:
    SurfaceRender() : ZcRenderDriver(&text, &target) {}

    struct Fill {
        ZcColor color;
        std::vector<ZcPoint3D> points;
    };
    struct Line {
        ZcPoint3D a;
        ZcPoint3D b;
        ZcColor color;
        void* tag;  // the pick record the line was drawn under
    };
    int32_t DrawPolygon3D(const ZcPoint3DList& points, const ZcBrush& brush, const ZcPen&, int32_t,
                          ZcPointFList&) override {
        Fill f{brush.fillColor, {}};
        for (uint32_t i = 0; i < points.Count(); ++i) f.points.push_back(points[i]);
        fills.push_back(f);
        return 1;
    }
    int32_t DrawLine3D(const ZcPoint3D& a, const ZcPoint3D& b, const ZcPen& pen) override {
        lines.push_back({a, b, pen.color, tag});
        return 1;
    }
    void SetPartTag(ZcTagObject*, void* record) override { tag = record; }
    void ClearPartTag() override { tag = nullptr; }
    int32_t DrawPolyline3D(const ZcPoint3DList& points, const ZcPen&) override {
        polylines.push_back(points.Count());
        return 1;
    }
    int32_t ShadeTriangle(const ZcPoint3D&, const ZcPoint3D&, const ZcPoint3D&, int32_t, int32_t) override {
        return facing;
    }
    void Clear() {
        fills.clear();
        lines.clear();
        polylines.clear();
    }

    FakeTextDriver text;
    RecordingDisplayDriver target;
    std::vector<Fill> fills;
    std::vector<Line> lines;
    std::vector<uint32_t> polylines;  // point counts
    int32_t facing = 1;
    void* tag = nullptr;
};

}  // namespace zc_test
