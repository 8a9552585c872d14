#include <gtest/gtest.h>

#include <vector>

#include "framework/objects/double.h"
#include "framework/objects/string.h"
#include "methods/elements/axis_element_p.h"
#include "methods/testing/method_doubles.h"
#include "model/axis/axis_scale_block.h"
#include "model/series/method_views.h"

namespace {

// A label block that records the orientation it is painted with.
class RecordedBlock : public ZcAxisScaleBlock {
  public:
    int32_t Paint(ZcGraphicsDriver&) override {
        orientations.push_back(Layout().orientation);
        return 0;
    }
    std::vector<int32_t> orientations;
};

class LabelAxis : public ZcMethodAxis {
  public:
    ZcTextBlock* GetLabelBlock(int32_t level) const override { return level == 0 ? block : nullptr; }
    ZcTextBlock* block = nullptr;
};

// 3D text lies level in its plane whatever its turn, unless its letters are stacked; the block gets its
// turn and its own value back after the drawing.
TEST(AxisLabelElement, ThreeDTextIsDrawnLevelAndGetsItsTurnBack) {
    struct Case {
        int32_t text3D, orientation, drawn;
    } cases[] = {{-1, ZcTextDown, ZcTextHorizontal},
                 {-1, ZcTextUp, ZcTextHorizontal},
                 {-1, ZcTextStacked, ZcTextStacked},
                 {0, ZcTextDown, ZcTextDown}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        auto* block = new RecordedBlock;
        block->Set3DText(c.text3D);
        block->Layout().orientation = c.orientation;
        auto* own = new ZcDouble(2.5, 1);
        block->SetValue(own);
        LabelAxis axis;
        axis.block = block;
        auto* text = new ZcString("label");
        auto* element = new ZcAxisLabelElement(&axis, text, 0, {10.0f, 20.0f, 0.0f}, 0, 1, 1.0f);
        text->Release();
        zc_test::RecordingRender driver;
        element->Draw(driver, ZcRectF());
        ASSERT_EQ(block->orientations.size(), 1u);
        EXPECT_EQ(block->orientations[0], c.drawn);
        EXPECT_EQ(block->Layout().orientation, c.orientation);
        EXPECT_EQ(block->GetValue(), own);  // the value itself, not a text made of it
        own->Release();
        element->Release();
        block->Release();
    }
}

}  // namespace
