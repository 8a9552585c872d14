/*
 * Checks what a concrete driver inherits from the base classes when it overrides little more than
 * the abstract operations. Small fakes take the place of a device: one records the points,
 * rectangles and anchors that reach its float operations, one gives fixed text answers and
 * remembers the last string, and one derived from that negates coordinates. Each test builds its
 * own drivers, calls inherited entry points on them and then compares the answers or the recorded
 * calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/objects/string.h"
#include "graphics/attributes/brush.h"
#include "graphics/attributes/font.h"
#include "graphics/attributes/pen.h"
#include "graphics/drivers/gdi_display_driver.h"
#include "graphics/drivers/null_text_driver.h"
#include "graphics/geometry/point_list.h"

namespace {

// A GDI display driver that keeps only what reaches its abstract operations.
class RecordingDriver : public ZcGdiDisplayDriver {
  public:
    struct Poly {
        // Copied, because the list behind DrawPoly may be gone once the call returns.
        std::vector<ZcPointF> points;
        // Kept as an address so that a test can tell the default brush from the caller's own. It
        // must not be followed after that brush is gone.
        const ZcBrush* brush;
        int32_t closed;
    };
    std::vector<Poly> polys;
    std::vector<ZcRectF> clips;
    std::vector<ZcPointF> texts;

    int32_t PushClipRect(const ZcRectF& r) override {
        clips.push_back(r);
        // Clip pushes answer 0 for success, whereas the drawing operations answer 0 for failure
        // and something else otherwise; hence the EXPECT_NE checks on the drawing calls.
        return 0;
    }
    void PopClip() override {}
    int32_t DrawEllipse(const ZcEllipseF&, const ZcBrush&, const ZcPen&) override { return -1; }
    int32_t DrawPicture(ZcPict*, int32_t, const ZcRect&) override { return -1; }
    int32_t DrawRectangle(const ZcRectF& r, const ZcBrush&, const ZcPen&) override {
        // Rectangles share the list with the clips, so a test tells them apart by call order.
        clips.push_back(r);
        return -1;
    }
    int32_t DrawText(const char*, const ZcPointF& anchor, int32_t, int32_t) override {
        texts.push_back(anchor);
        return -1;
    }
    int32_t DrawArc(const ZcArcF&, int32_t, const ZcBrush&, const ZcPen&) override { return -1; }
    int32_t DrawPoly(const ZcPointFList& points, const ZcBrush& brush, const ZcPen&,
                     int32_t closed) override {
        // Copies the first block only; further blocks of a chained list, reached through Next,
        // would not be recorded.
        polys.push_back({{points.Points(), points.Points() + points.Count()}, &brush, closed});
        return -1;
    }
    int32_t SetDrawMode(int32_t) override { return 0; }
    int32_t DrawFocusRect(const ZcRect&) override { return -1; }
};

// Used only through the base class's defaults.
class BareGraphicsDriver : public ZcGraphicsDriver {
  public:
    const ZcFont& GetFont() override { return ZcDefaultFont(); }
    int32_t SetFont(const ZcFont&) override { return 0; }
    const ZcTextMetrics& GetTextMetrics() override { return metrics; }
    // The same width whatever the text, so a 7 in a result shows that it came from here.
    int32_t MeasureText(const char* text, int32_t) override { return 7; }
    int32_t PushClipRectInt(const ZcRect&) override { return 0; }
    void PopClip() override {}
    int32_t DrawLineInt(const ZcPoint&, const ZcPoint&, const ZcPen&) override { return -1; }
    int32_t DrawRectangleInt(const ZcRect&, const ZcBrush&, const ZcPen&) override { return -1; }
    int32_t DrawEllipse(const ZcEllipseF&, const ZcBrush&, const ZcPen&) override { return -1; }
    int32_t DrawTextInt(const char* text, const ZcPoint&, int32_t, int32_t) override {
        // Keeps the pointer and not the characters, so the caller's string must still be alive
        // when a test reads it.
        lastText = text;
        return -1;
    }
    int32_t DrawPicture(ZcPict*, int32_t, const ZcRect&) override { return -1; }
    ZcTextMetrics metrics{10, 9, 3, 13, 1};
    const char* lastText = nullptr;
};

// A device mapping that swaps the axes' directions, to see ToDeviceRect normalise.
class MirroringDriver : public BareGraphicsDriver {
  public:
    // Negating both axes turns the smaller corner into the larger one, so a rectangle mapped
    // corner by corner comes out reversed.
    ZcPoint ToDevicePoint(const ZcPoint& p) override { return {-p.x, -p.y}; }
};

}  // namespace

TEST(DriverTree, GdiDisplayDriverMeasuresNothingThroughTheNullTextDriver) {
    RecordingDriver d;
    ZcString text("Sales");
    // No text driver was set, so the default one is in place, and the zeros below are its regular
    // answers rather than errors.
    EXPECT_EQ(d.GetTextDriver(), ZcDefaultTextDriver());
    EXPECT_EQ(d.MeasureString(text, 0), 0);
    EXPECT_EQ(d.MeasureText("Sales", 0), 0);
    EXPECT_EQ(d.GetStringSize(text).x, 0);
    EXPECT_EQ(d.GetStringSize(text).y, 0);
    EXPECT_EQ(d.GetTextSize("Sales").x, 0);
    EXPECT_EQ(d.GetGlyphOutline('A'), nullptr);
    EXPECT_EQ(d.GetKerning('A', 'V'), 0);
    EXPECT_EQ(d.GetOutlineScale(), 0.0f);
    EXPECT_EQ(d.GetUnderlineMetrics().x, 0);
    EXPECT_EQ(d.SetFont(ZcDefaultFont()), 0);
    EXPECT_EQ(d.GetTextMetrics().height, 0);
    // The null driver's answers are long-lived objects, the same on every call.
    EXPECT_EQ(&d.GetFont(), &ZcTheNullTextDriver().GetFont());
    EXPECT_EQ(&d.GetStrikeoutMetrics(), &ZcTheNullTextDriver().GetStrikeoutMetrics());
    EXPECT_EQ(d.GetFont().GetSize(), 12.0f);
    // Yes is -1 and no is 0 in these answers; the bare driver in the next test answers 0.
    EXPECT_EQ(d.IsYDown(), -1);
    EXPECT_EQ(d.GetDrawMode(), ZcDrawCopy);
    EXPECT_EQ(d.QueryPair(1, 2), -1);
}

TEST(DriverTree, BaseResolutionIsTwipsAndExtentsUseTheLineHeight) {
    BareGraphicsDriver d;
    EXPECT_EQ(d.GetResolution().x, 1440);
    EXPECT_EQ(d.GetResolution().y, 1440);
    EXPECT_EQ(d.GetDrawingResolution().x, 1440);
    // The base class ignores this request, so the y read next is still 1440 and not 96.
    d.SetDrawingResolution({96, 96});
    EXPECT_EQ(d.GetDrawingResolution().y, 1440);
    EXPECT_EQ(d.IsYDown(), 0);
    EXPECT_EQ(d.GetDirectDriver(), &d);
    EXPECT_EQ(d.Query(), 0);

    // The width is the fake's MeasureText answer and the height comes from its text metrics, which
    // hold 13.
    ZcPoint e = d.GetTextExtent("abc", 0);
    EXPECT_EQ(e.x, 7);
    EXPECT_EQ(e.y, 13);
    ZcString s("abc");
    EXPECT_EQ(d.GetStringExtent(s, 0).y, 13);
    EXPECT_EQ(d.MeasureString(s, 0), 7);
    // The fake keeps a pointer into the string's characters, so s has to stay in scope until the
    // comparison below.
    EXPECT_EQ(d.DrawStringInt(s, {1, 2}, 0, 0), -1);
    EXPECT_STREQ(d.lastText, "abc");
}

TEST(DriverTree, ErrorWordKeepsTheLastCode) {
    BareGraphicsDriver d;
    EXPECT_EQ(d.GetError(), 0);
    d.SetError(1500);
    // Releasing resources must leave the error alone; it goes away when SetError(0) is called.
    d.ReleaseResources();
    EXPECT_EQ(d.GetError(), 1500);
    d.SetError(0);
    EXPECT_EQ(d.GetError(), 0);
}

TEST(DriverTree, DeviceRectIsNormalisedAfterMapping) {
    BareGraphicsDriver plain;
    // The bare driver maps points to themselves, so just the reordering shows: (30,40) and (10,20)
    // come back as (10,20) and (30,40).
    ZcRect r = plain.ToDeviceRect({{30, 40}, {10, 20}});
    EXPECT_EQ(r.p1.x, 10);
    EXPECT_EQ(r.p1.y, 20);
    EXPECT_EQ(r.p2.x, 30);
    EXPECT_EQ(r.p2.y, 40);

    MirroringDriver mirror;
    // The corners map to (-10,-20) and (-30,-40), and only then are they put in order. Ordering
    // before the mapping would leave p1 greater than p2.
    r = mirror.ToDeviceRect({{10, 20}, {30, 40}});
    EXPECT_EQ(r.p1.x, -30);
    EXPECT_EQ(r.p1.y, -40);
    EXPECT_EQ(r.p2.x, -10);
    EXPECT_EQ(r.p2.y, -20);
}

TEST(DriverTree, OffsetAddsAndResets) {
    BareGraphicsDriver d;
    d.MoveOffset({10, 5});
    d.MoveOffset({10, 5});
    EXPECT_EQ(d.GetOffset().x, 20);
    EXPECT_EQ(d.GetOffset().y, 10);
    d.ResetOffset();
    EXPECT_EQ(d.GetOffset().x, 0);
    EXPECT_EQ(d.GetOffset().y, 0);
    // A wild offset saturates rather than wrapping.
    d.MoveOffset({INT32_MAX, INT32_MIN});
    // The reset put the offset at zero, so the first move lands exactly on the limits and this one
    // would overflow on both axes.
    d.MoveOffset({1, -1});
    EXPECT_EQ(d.GetOffset().x, INT32_MAX);
    EXPECT_EQ(d.GetOffset().y, INT32_MIN);
}

TEST(DriverTree, TagsChangeNothingOnADrawingDriver) {
    struct NoTag : ZcTagObject {
        int32_t MakeIdentity(void*, void**) override { return 1; }
        void ReleaseIdentity(void*) override {}
        void DeliverIdentity(void*) override {}
    } tag;
    BareGraphicsDriver d;
    int record = 0;
    d.SetTag(&tag, &record);
    d.SetPartTag(&tag, &record);
    d.SetPartObject(&tag);
    // Read once with a part tag set and once after it is cleared: 0 both times shows that tags do
    // not switch picking on.
    EXPECT_EQ(d.GetPickMode(), 0);
    d.ClearPartTag();
    EXPECT_EQ(d.GetPickMode(), 0);
    ZcRect pick = d.GetPickRect();
    // The OR of the four coordinates is 0 only if each of them is 0.
    EXPECT_EQ(pick.p1.x | pick.p1.y | pick.p2.x | pick.p2.y, 0);
    EXPECT_EQ(d.GetPickPoint().x, 0);
}

TEST(DriverTree, DefaultLinesAndPolygonsGoThroughDrawPoly) {
    RecordingDriver d;
    ZcPen pen(ZcColor(1, 2, 3));
    ZcBrush brush(ZcColor(9, 9, 9));
    ZcPointFList list;
    EXPECT_EQ(list.Append({0, 0}), ZC_OK);
    EXPECT_EQ(list.Append({5, 0}), ZC_OK);
    EXPECT_EQ(list.Append({5, 5}), ZC_OK);

    EXPECT_NE(d.DrawLine({1.5f, 2.5f}, {3.5f, 4.5f}, pen), 0);
    EXPECT_NE(d.DrawLineInt({1, 2}, {3, 4}, pen), 0);
    EXPECT_NE(d.DrawPolyline(list, pen), 0);
    EXPECT_NE(d.DrawPolygon(list, brush, pen), 0);
    // Stops the test here on a wrong count, since the loop below indexes four entries.
    ASSERT_EQ(d.polys.size(), 4u);
    // Expected in call order: two lines as open two-point lists, the open polyline with its three
    // points, and the polygon, which alone brings the caller's brush and the closed flag -1.
    const struct {
        size_t count;
        const ZcBrush* brush;
        int32_t closed;
    } want[] = {{2, &ZcDefaultBrush, 0}, {2, &ZcDefaultBrush, 0}, {3, &ZcDefaultBrush, 0}, {3, &brush, -1}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d.polys[i].points.size(), want[i].count);
        EXPECT_EQ(d.polys[i].brush, want[i].brush);
        EXPECT_EQ(d.polys[i].closed, want[i].closed);
    }
    // Float ends arrive with their fraction, and the integer end (3,4) arrives as the float 4.0.
    EXPECT_EQ(d.polys[0].points[1].x, 3.5f);
    EXPECT_EQ(d.polys[1].points[1].y, 4.0f);

    // The integer rectangle and text operations reach the float ones unchanged.
    EXPECT_EQ(d.PushClipRectInt({{-3, 4}, {7, 8}}), 0);
    EXPECT_NE(d.DrawRectangleInt({{1, 2}, {3, 4}}, brush, pen), 0);
    ASSERT_EQ(d.clips.size(), 2u);
    EXPECT_EQ(d.clips[0].p1.x, -3.0f);
    EXPECT_EQ(d.clips[1].p2.y, 4.0f);
    ZcString s("x");
    EXPECT_NE(d.DrawStringInt(s, {6, 7}, 0, 90), 0);
    EXPECT_NE(d.DrawTextInt("x", {8, 9}, 0, 0), 0);
    ASSERT_EQ(d.texts.size(), 2u);
    EXPECT_EQ(d.texts[0].x, 6.0f);
    EXPECT_EQ(d.texts[1].y, 9.0f);
}
