/*
 * Runs picks end to end: a point of the plot space is projected with the view's full transform, a
 * small pick rectangle is centred on the result, and primitives are drawn under a part tag.
 * TakeHit then passes the record of the hit part to the tag object, where the test reads it. The
 * recording screen must receive no drawing calls throughout.
 */
#include "graphics/render/pick_render_driver.h"

#include <gtest/gtest.h>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/testing/echo_tag.h"
#include "graphics/drivers/testing/recording_drivers.h"

namespace {

struct PickScene {
    zc_test::FakeTextDriver text;
    zc_test::RecordingDisplayDriver screen;
    ZcPickRenderDriver driver{&text, &screen};
    zc_test::EchoTag tag;
    int boxPart = 1, backPart = 2;

    PickScene() {
        ZcBox3D box({0, 0, 0}, {100, 100, 100}), outer;
        static_cast<void>(
            driver.SetView(ZcViewParams3D(), ZcRectF({0, 0}, {5000, 5000}), 10, nullptr, box, outer));
    }
    // Picks at the projected image of a point of the plot space.
    void* PickAt(const ZcPoint3D& p) {
        const ZcPoint3D q = driver.GetView()->FullTransform().TransformPoint(p);
        driver.GetPickDriver().SetPickRect(1, {{q.x - 6, q.y - 6}, {q.x + 6, q.y + 6}});
        // The backdrop is drawn before the box, and the order matters: both cover a point on the
        // box, and the later one has to win. The backdrop is large enough to be hit wherever the
        // box is missed.
        driver.SetPartTag(&tag, &backPart);
        static_cast<void>(
            driver.DrawRectangle({{-100000, -100000}, {100000, 100000}}, ZcBrush(ZcColor()), ZcDefaultPen));
        driver.SetPartTag(&tag, &boxPart);
        static_cast<void>(driver.DrawBox(ZcBox3D({10, 10, 10}, {60, 80, 40}), ZcBrush(ZcColor(200, 0, 0)),
                                         ZcPen(ZcColor())));
        driver.ClearPartTag();
        // Cleared so that a pick without a hit reads as null and not as the part delivered by the
        // pick before.
        tag.delivered = nullptr;
        static_cast<void>(driver.GetPickDriver().TakeHit());
        return tag.delivered;
    }
};

TEST(PickRenderDriver, PicksAProjectedBox) {
    PickScene s;
    EXPECT_EQ(s.PickAt({35, 45, 25}), &s.boxPart);
    EXPECT_EQ(s.PickAt({-50, -50, 0}), &s.backPart);
    EXPECT_TRUE(s.screen.calls.empty());  // the screen only answers resolution and y direction
}

TEST(PickRenderDriver, TagsAndPicturesGoToThePickDriver) {
    PickScene s;
    s.driver.GetPickDriver().SetPickRect(1, {{0, 0}, {12, 12}});
    EXPECT_EQ(s.driver.GetPickMode(), 1);
    EXPECT_EQ(s.driver.GetPickRect().p2.x, 12);
    static_cast<void>(s.driver.Leave3D(0));
    s.driver.SetPartTag(&s.tag, &s.boxPart);
    EXPECT_EQ(s.driver.GetPickDriver().GetTagObject(), &s.tag);
    // A null picture will do, because a pick uses only the target rectangle.
    static_cast<void>(s.driver.DrawPicture(nullptr, 1, ZcRect({-10, -10}, {10, 10})));
    EXPECT_EQ(s.driver.GetPickDriver().TakeHit(), 1);
    EXPECT_EQ(s.tag.delivered, &s.boxPart);
}

TEST(PickRenderDriver, TextIsPickedByItsCellInDesignUnits) {
    PickScene s;
    s.text.width = 200;  // with the outline scale 2: a cell 100 wide, 30 above and 10 below the baseline
    s.text.metrics.ascent = 60;
    s.text.metrics.descent = 20;
    s.text.scale = 2.0f;
    const struct {
        ZcPoint3D at;
        bool hit;
    } cases[] = {
        {{50, 5, 0}, true},   {{90, 25, 0}, true},   {{50, -5, 0}, true},  {{150, 5, 0}, false},
        {{50, 45, 0}, false}, {{50, -15, 0}, false}, {{-20, 5, 0}, false},
    };
    // The misses lie just beyond each side of the cell in turn: right of the width, above the
    // ascent, below the descent and left of the start. The pick rectangle is 12 units wide, so the
    // points keep some distance from the edges.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at.x);
        SCOPED_TRACE(c.at.y);
        const ZcPoint3D q = s.driver.GetView()->FullTransform().TransformPoint(c.at);
        s.driver.GetPickDriver().SetPickRect(1, {{q.x - 6, q.y - 6}, {q.x + 6, q.y + 6}});
        s.driver.SetPartTag(&s.tag, &s.boxPart);
        EXPECT_EQ(s.driver.DrawString3D("Ab"), -1);
        s.driver.ClearPartTag();
        s.tag.delivered = nullptr;
        EXPECT_EQ(s.driver.GetPickDriver().TakeHit(), c.hit ? 1 : 0);
        EXPECT_EQ(s.tag.delivered, c.hit ? &s.boxPart : nullptr);
    }
    // Without a tag object nothing is tested.
    const ZcPoint3D q = s.driver.GetView()->FullTransform().TransformPoint({50, 5, 0});
    s.driver.GetPickDriver().SetPickRect(1, {{q.x - 6, q.y - 6}, {q.x + 6, q.y + 6}});
    // The part tag was cleared at the end of the loop, so the string returns -1 before any cell is
    // built.
    EXPECT_EQ(s.driver.DrawString3D("Ab"), -1);
    EXPECT_EQ(s.driver.GetPickDriver().TakeHit(), 0);
    EXPECT_TRUE(s.screen.calls.empty());
}

}  // namespace
