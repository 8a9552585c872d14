/*
 * Checks which of several drawn primitives ZcPickDriver ends up holding and what it hands to the
 * tag object. The fixture sets a 12 by 12 pick rectangle centred on (50, 0), so expected distances
 * can be read off the coordinates. A test then tags a record, draws something and either inspects
 * GetHit or calls Winner, which takes the hit. Taking it clears the tag and the pick mode, so a
 * test with several rounds calls SetPickRect and sets the tag again before drawing.
 */
#include "graphics/drivers/pick_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/attributes/brush.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/null_text_driver.h"
#include "graphics/drivers/part_tag_object.h"
#include "graphics/geometry/arc.h"
#include "graphics/geometry/point_list.h"

namespace {

// Identities are the record's address; every call is logged.
class LogTag : public ZcTagObject {
  public:
    int32_t MakeIdentity(void* record, void** identity) override {
        // A non-zero result refuses the record and leaves *identity unwritten. As failOn starts
        // out null, a null record would be refused too; the tests tag with real addresses.
        if (failOn == record) return 1;
        *identity = record;
        return 0;
    }
    void ReleaseIdentity(void* identity) override { released.push_back(identity); }
    void DeliverIdentity(void* identity) override { delivered.push_back(identity); }

    void* failOn = nullptr;
    std::vector<void*> released, delivered;
};

class PickDriverTest : public ::testing::Test {
  protected:
    // The centre is ((44 + 56) / 2, (-6 + 6) / 2) = (50, 0), and each side lies 6 units from it.
    void SetUp() override { pick.SetPickRect(1, {{44, -6}, {56, 6}}); }

    // Sets the tag before each line, so that two lines drawn in a row compete under different
    // records. The draw result is dropped because the tests judge by the held hit.
    void Line(int* record, ZcPointF a, ZcPointF b) {
        pick.SetPartTag(&tag, record);
        static_cast<void>(pick.DrawLine(a, b, solid));
    }
    void Fill(int* record, ZcRectF r) {
        pick.SetPartTag(&tag, record);
        static_cast<void>(pick.DrawRectangle(r, ZcBrush(ZcColor(1, 2, 3)), ZcDefaultPen));
    }
    // Takes the held hit and returns the record delivered for it, or null when there was none. The
    // log is emptied first so that at(0) belongs to this call; at(0) throws if a hit is reported
    // but nothing was delivered.
    void* Winner() {
        tag.delivered.clear();
        return pick.TakeHit() ? tag.delivered.at(0) : nullptr;
    }

    // Declared before pick and so destroyed after it: a hit still held when the driver goes away
    // refers to a living tag object.
    LogTag tag;
    ZcPickDriver pick{&ZcTheNullTextDriver(), nullptr};
    ZcPen solid{ZcColor()};
    int a = 1, b = 2;
};

TEST(PickDistance, SegmentsAndPoints) {
    const ZcPointF p{13, 150};
    // The point lies beyond the end (10, 100), so the distance is to that end: sqrt(3 * 3 + 50 *
    // 50) = 50.0899, not the 3 units to the endless line.
    EXPECT_NEAR(ZcPointToSegmentDistance(p, {10, 0}, {10, 100}), 50.0899f, 1e-3);
    EXPECT_FLOAT_EQ(ZcPointToSegmentDistance({13, 50}, {10, 0}, {10, 100}), 3.0f);
    EXPECT_FLOAT_EQ(ZcPointToSegmentDistance({50, 1}, {0, 5}, {100, 5}), 4.0f);
    // Both ends coincide, so there is no direction to project on and the distance is to the point
    // itself: sqrt(9 + 16) = 5.
    EXPECT_FLOAT_EQ(ZcPointToSegmentDistance({3, 4}, {0, 0}, {0, 0}), 5.0f);
    // The nearest point of the diagonal is (1, 1), giving sqrt(2).
    EXPECT_NEAR(ZcPointToSegmentDistance({0, 2}, {-10, -10}, {10, 10}), 1.41421f, 1e-4);
}

TEST_F(PickDriverTest, LineDistanceAroundTheSixUnitSquare) {
    struct Case {
        float y;
        bool hit;
    } cases[] = {{5.0f, true}, {6.0f, true}, {6.5f, false}, {-6.0f, true}};
    // The limit of 6 is inclusive. The 6.5 case follows a hit at 6, so it also needs SetPickRect
    // to drop the hit held from the round before.
    for (const Case& c : cases) {
        pick.SetPickRect(1, {{44, -6}, {56, 6}});
        Line(&a, {0, c.y}, {100, c.y});
        const ZcHitRecord h = pick.GetHit();
        EXPECT_EQ(h.tagObject != nullptr, c.hit) << c.y;
        if (c.hit) {
            EXPECT_FLOAT_EQ(h.distance, std::fabs(c.y));
            EXPECT_EQ(h.exact, 0);
        }
    }
}

// Three rounds: 6 does not displace 5, 5 displaces 6, and an equal 4 displaces 4. A later line
// therefore wins when its distance is not greater than the held one.
TEST_F(PickDriverTest, NearerLineWinsAndTiesGoToTheLater) {
    Line(&a, {0, 5}, {100, 5});
    Line(&b, {0, 6}, {100, 6});
    EXPECT_EQ(Winner(), &a);
    pick.SetPickRect(1, {{44, -6}, {56, 6}});
    Line(&a, {0, 6}, {100, 6});
    Line(&b, {0, -5}, {100, -5});
    EXPECT_EQ(Winner(), &b);
    pick.SetPickRect(1, {{44, -6}, {56, 6}});
    Line(&a, {0, 4}, {100, 4});
    Line(&b, {0, -4}, {100, -4});
    EXPECT_EQ(Winner(), &b);
}

// The order of drawing matters: a containment hit replaces a held line at distance 3, yet a line
// drawn after the fill replaces it even at the limit distance of 6.
TEST_F(PickDriverTest, ExactBeatsHeldLinesAndALaterLineBeatsAFill) {
    Line(&a, {0, 3}, {100, 3});
    Fill(&b, {{40, -10}, {60, 10}});
    EXPECT_TRUE(pick.GetHit().exact);
    EXPECT_EQ(Winner(), &b);

    pick.SetPickRect(1, {{44, -6}, {56, 6}});
    Fill(&a, {{40, -10}, {60, 10}});
    Line(&b, {0, 6}, {100, 6});
    EXPECT_EQ(Winner(), &b);
    // The replaced hit's identity was released through its tag object.
    EXPECT_NE(std::find(tag.released.begin(), tag.released.end(), &a), tag.released.end());
}

TEST_F(PickDriverTest, EachSideOfAnUnfilledRectangleIsALine) {
    // The pick point (50, 0) lies near one side only; the last case is the outline's closing edge.
    const struct {
        ZcRectF r;
        float distance;
    } cases[] = {
        {{{0, -50}, {100, 3}}, 3.0f},     // y2: the second edge
        {{{-100, -50}, {47, 50}}, 3.0f},  // x2: the third edge
        {{{52, -50}, {200, 50}}, 2.0f},   // x1: the first edge
        {{{0, -4}, {100, 50}}, 4.0f},     // y1: the closing edge, from the last corner back to the first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        pick.SetPickRect(1, {{44, -6}, {56, 6}});
        // Winner cleared the tag at the end of the previous round; without a new one the rectangle
        // would not be tested.
        pick.SetPartTag(&tag, &a);
        static_cast<void>(pick.DrawRectangle(c.r, ZcDefaultBrush, solid));
        // In the first and last case the pick point is inside the rectangle, so a zero here shows
        // that an unfilled shape is not hit by containment.
        EXPECT_EQ(pick.GetHit().exact, 0);
        EXPECT_FLOAT_EQ(pick.GetHit().distance, c.distance);
        EXPECT_EQ(Winner(), &a);
    }
}

TEST_F(PickDriverTest, FilledPolygonIsHitByContainmentOnly) {
    ZcPointFList tri;
    EXPECT_EQ(tri.Append({52, -10}), ZC_OK);
    EXPECT_EQ(tri.Append({52, 10}), ZC_OK);
    EXPECT_EQ(tri.Append({70, 0}), ZC_OK);
    pick.SetPartTag(&tag, &a);
    // The edge passes 2 units away, the point is outside.
    static_cast<void>(pick.DrawPolygon(tri, ZcBrush(ZcColor()), solid));
    EXPECT_EQ(pick.GetHit().tagObject, nullptr);
    static_cast<void>(pick.DrawPolyline(tri, solid));  // the same edge as a line is hit
    EXPECT_FLOAT_EQ(pick.GetHit().distance, 2.0f);
}

TEST_F(PickDriverTest, EllipseArcAndPictureAreTested) {
    pick.SetPartTag(&tag, &a);
    static_cast<void>(pick.DrawEllipse(ZcEllipseF({50, 0}, {20, 10}), ZcBrush(ZcColor()), ZcDefaultPen));
    EXPECT_TRUE(pick.GetHit().exact);
    // Drops the held hit but keeps the tag, so the arc is tested under the same record without
    // another SetPartTag.
    pick.SetPickRect(1, {{44, -6}, {56, 6}});
    static_cast<void>(pick.DrawArc(ZcArcF(ZcEllipseF({50, 4}, {10, 10}), 180.0f, 180.0f), ZcArcOpen,
                                   ZcDefaultBrush, solid));
    ASSERT_NE(pick.GetHit().tagObject, nullptr);
    // The circle around (50, 4) with radius 10 comes nearest at (50, -6), 6 units from the pick
    // point. The other half would be no closer than its ends, about 10.8 away.
    EXPECT_NEAR(pick.GetHit().distance, 6.0f, 0.2f);
    pick.SetPickRect(1, {{44, -6}, {56, 6}});
    // The picture is null, so the hit can only come from the target rectangle, which contains (50,
    // 0).
    static_cast<void>(pick.DrawPicture(nullptr, 1, ZcRect({48, -2}, {52, 2})));
    EXPECT_TRUE(pick.GetHit().exact);
}

TEST_F(PickDriverTest, GatedByTagAndClip) {
    static_cast<void>(pick.DrawRectangle({{0, -100}, {100, 100}}, ZcBrush(ZcColor()), solid));
    EXPECT_EQ(pick.GetHit().tagObject, nullptr);  // no tag set

    pick.SetPartTag(&tag, &a);
    ASSERT_EQ(pick.PushClipRect({{0, 20}, {100, 40}}), 0);
    static_cast<void>(pick.DrawRectangle({{0, -100}, {100, 100}}, ZcBrush(ZcColor()), solid));
    EXPECT_EQ(pick.GetHit().tagObject, nullptr);
    // A clip touching the pick rectangle at an edge counts as overlapping.
    pick.PopClip();
    ASSERT_EQ(pick.PushClipRect({{56, 0}, {100, 40}}), 0);
    // Together the two clips leave x from 56 to 70 and y from 0 to 40, which still touches the
    // pick rectangle at x = 56.
    ASSERT_EQ(pick.PushClipRect({{0, -40}, {70, 40}}), 0);
    static_cast<void>(pick.DrawRectangle({{0, -100}, {100, 100}}, ZcBrush(ZcColor()), solid));
    EXPECT_NE(pick.GetHit().tagObject, nullptr);
    pick.PopClip();
    pick.PopClip();
    // One pop more than there were pushes: it must leave the count at 0 instead of taking it to
    // -1.
    pick.PopClip();
    EXPECT_EQ(pick.GetClipCount(), 0);
}

// Corners may come in either order, for clips and figures alike. Compared as given, 60 <= 50 <= 40
// would fail although the point is inside.
TEST_F(PickDriverTest, RectanglesWithSwappedCornersAreHit) {
    ASSERT_EQ(pick.PushClipRect({{100, 40}, {0, -40}}), 0);
    Fill(&a, {{60, 10}, {40, -10}});
    EXPECT_TRUE(pick.GetHit().exact);
}

TEST_F(PickDriverTest, DrawingOffsetMovesTheFigure) {
    pick.MoveOffset({100, 0});
    Fill(&a, {{-60, -10}, {-40, 10}});
    EXPECT_TRUE(pick.GetHit().exact);
    // The offset outlives SetPickRect: the line below runs from x = 0 to 100 once moved, 5 units
    // from the pick point.
    pick.SetPickRect(1, {{44, -6}, {56, 6}});
    Line(&b, {-100, 5}, {0, 5});
    EXPECT_FLOAT_EQ(pick.GetHit().distance, 5.0f);
}

TEST_F(PickDriverTest, TakeHitDeliversAndClearsTagsAndMode) {
    // With nothing held the result is 0, but the pick mode set by SetUp is cleared all the same.
    EXPECT_EQ(pick.TakeHit(), 0);
    EXPECT_EQ(pick.GetPickMode(), 0);
    pick.SetPartTag(&tag, &a);
    EXPECT_EQ(pick.TakeHit(), 0);
    static_cast<void>(
        pick.DrawRectangle({{40, -10}, {60, 10}}, ZcBrush(ZcColor()), ZcDefaultPen));  // tag cleared
    EXPECT_EQ(pick.GetHit().tagObject, nullptr);

    pick.SetPickRect(1, {{44, -6}, {56, 6}});
    EXPECT_EQ(pick.GetPickRect().p1.x, 44);
    EXPECT_EQ(pick.GetPickPoint().x, 50);
    Fill(&a, {{40, -10}, {60, 10}});
    EXPECT_EQ(Winner(), &a);
    EXPECT_EQ(pick.GetPickMode(), 0);
    EXPECT_EQ(pick.GetHit().tagObject, nullptr);
}

// The fill displaces the held line before its own identity fails. The line's identity is released
// and not restored, so nothing is held afterwards.
TEST_F(PickDriverTest, FailedIdentityLeavesNoHit) {
    Line(&a, {0, 5}, {100, 5});
    tag.failOn = &b;
    Fill(&b, {{40, -10}, {60, 10}});
    EXPECT_EQ(pick.GetHit().tagObject, nullptr);
    EXPECT_EQ(tag.released.back(), &a);
}

TEST_F(PickDriverTest, TextCellIsAFilledRectangle) {
    // The null text driver measures nothing: the cell is a point at the anchor.
    pick.SetPartTag(&tag, &a);
    // A cell without extent has no interior, so containment has to count the border for this to be
    // a hit.
    static_cast<void>(pick.DrawText("x", {50, 0}, 0, 0));
    EXPECT_TRUE(pick.GetHit().exact);
}

struct Selection : ZcPartSelection {
    void UpdateBounds() override { ++updates; }
    int updates = 0;
};
struct Record : ZcPickTagRecord {
    void BindSelection() override { selection = target; }
    Selection* target = nullptr;
};

TEST_F(PickDriverTest, PartTagObjectDeliversTheBoundSelection) {
    Selection s;
    Record r;
    r.target = &s;
    pick.SetPartTag(&ZcThePartTagObject(), &r);
    static_cast<void>(pick.DrawRectangle({{40, -10}, {60, 10}}, ZcBrush(ZcColor()), ZcDefaultPen));
    // The identity is the selection that BindSelection stored, not the record passed as the tag.
    EXPECT_EQ(pick.GetHit().identity, &s);
    // Taking the hit also empties the driver before s and r, which are locals, end ahead of the
    // fixture's pick.
    EXPECT_EQ(pick.TakeHit(), 1);
    EXPECT_EQ(s.updates, 1);
}

}  // namespace
