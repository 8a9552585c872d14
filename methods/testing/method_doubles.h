// Test doubles of the methods' chart and driver: a chart over an element tree with its index, and a 3D
// render driver that records its solids and answers the facing test as told; with the model's doubles.
#pragma once

#include <vector>

#include "framework/objects/btree.h"
#include "graphics/render/render_driver.h"
#include "methods/elements/element_index.h"
#include "model/series/testing/method_view_doubles.h"

namespace zc_test {

class FakeChart : public ZcMethodChart {
  public:
    FakeChart() {
        elements = &tree;
        elementIndex = &index;
    }
    ~FakeChart() override { Reset(); }
    void Reset() {
        index.Clear();
        tree.RemoveAll();
    }
    // Every element in tree order, as T.
    template <class T>
    std::vector<const T*> Elements() {
        std::vector<const T*> out;
        ZcPosition pos = nullptr;
        for (ZcObject* o = tree.GetHead(&pos); o; o = tree.GetNext(&pos))
            out.push_back(static_cast<const T*>(o));
        return out;
    }

    ZcBtree tree;
    ZcElementIndex index;
};

// A 3D render driver whose box and wedge solids are recorded and whose facing test answers `facing`.
class RecordingRender : public ZcRenderDriver {
  public:
    RecordingRender() : ZcRenderDriver(&text, &target) {}

    int32_t DrawBox(const ZcBox3D& box, const ZcBrush&, const ZcPen&) override {
        boxes.push_back(box);
        return 1;
    }
    int32_t DrawWedge(const ZcArcF& arc, float depth, const ZcBrush&, const ZcPen&, float ratio, int32_t step,
                      int32_t startFace, int32_t endFace, int32_t edges) override {
        wedges.push_back({arc, depth, ratio, step, edges});
        return 1;
    }
    int32_t ShadeTriangle(const ZcPoint3D&, const ZcPoint3D&, const ZcPoint3D&, int32_t, int32_t) override {
        return facing;
    }

    struct Wedge {
        ZcArcF arc;
        float depth;
        float ratio;
        int32_t step;
        int32_t edges;
    };
    FakeTextDriver text;
    RecordingDisplayDriver target;
    std::vector<ZcBox3D> boxes;
    std::vector<Wedge> wedges;
    int32_t facing = -1;
};

}  // namespace zc_test
