/*
 * Drives the rotate manager by direct calls on a plain window and checks the angles, the order of
 * the feedback calls and the state after the release. A fake selection serves as both the
 * selection and the rotation target and logs what it is asked to draw. The manager is a shared
 * instance, so every fixture calls Begin to replace the values left by the one before.
 */
#include "interaction/mouse/rotate_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/window/selection.h"
#include "graphics/window/window.h"
#include "interaction/mouse/chart_select_manager.h"

namespace {

// A selection that records the trial views it is asked to draw.
class Turnable : public ZcSelection, public ZcRotationTarget {
  public:
    int32_t IsEqual(const ZcObject* other) const override { return other == this ? 1 : 0; }
    int32_t Compare(const ZcObject*) const override { return 0; }
    void DrawRotationFeedback(float rotation, float elevation, float) override {
        // Cut to whole degrees, so that the log can be compared as plain text.
        log.push_back("draw " + std::to_string(int(rotation)) + "," + std::to_string(int(elevation)));
    }
    void EraseRotationFeedback(float) override { log.push_back("erase"); }
    void ApplyRotation(float rotation, float offset, float elevation) override {
        applied = {rotation + offset, elevation};
        // Hands the mouse back as the interface asks, so the manager's own fallback in OnLButtonUp
        // is not needed here.
        static_cast<void>(GetOwner()->SetMouseManager(ZcTheChSelectManager()));
    }
    std::vector<std::string> log;
    std::pair<float, float> applied{-1, -1};
};

// Starts a drag on construction and detaches the window on destruction. The creation reference to
// the selection stays with the fixture, so a test can still read the log after the release has
// cleared the pressed selection.
struct Drag {
    ZcWindow window;
    Turnable* sel = new Turnable;
    ZcChRotateManager& rotator = *ZcTheChRotateManager();

    // A rotation box of the given size pressed at (100, 100).
    Drag(int32_t width, int32_t height, int32_t rotation, int32_t elevation, int32_t max, int32_t invert) {
        sel->SetOwner(&window);
        sel->pressPoint = {100, 100};
        sel->startRect = ZcRect({0, 0}, {width, height});
        window.SetPressedSelection(sel);  // the test keeps its own reference too
        EXPECT_EQ(window.SetMouseManager(&rotator), ZC_OK);
        // The lower limit is fixed at 0 and the offset at 0.5; the same object is passed in both
        // roles.
        rotator.Begin(*sel, *sel, rotation, 0.5f, elevation, 0, max, invert);
    }
    ~Drag() {
        // The window lets go of the manager and the selection before the fixture gives up its own
        // reference.
        EXPECT_EQ(window.SetMouseManager(nullptr), ZC_OK);
        window.SetPressedSelection(nullptr);
        sel->Release();
    }
    void Move(int32_t x, int32_t y) { rotator.OnMouseMove(&window, 0, {x, y}); }
};

TEST(RotateManager, TurnsByTheRangeAcrossTheBoxAndRaisesByNinetyDownIt) {
    struct Case {
        const char* what;
        int32_t max, invert, toX, toY;
        int32_t rotation, elevation;
    };
    // Box 200 x 100, start rotation 40, elevation 30.
    const Case cases[] = {
        {"free: the whole width is a full turn", -1, 0, 300, 100, 400, 30},
        {"limited: the whole width is 90 degrees", 89, 0, 200, 100, 85, 30},
        {"limited: never past 89", 89, 0, 500, 100, 89, 30},
        {"limited: never below 0", 89, 0, -300, 100, 0, 30},
        {"inverted: to the right turns back", 89, -1, 200, 100, 0, 30},
        {"up by the whole height: elevation 0", -1, 0, 100, 0, 40, 0},
        {"down by more than the height: 90 at most", -1, 0, 100, 300, 40, 90},
    };
    // Worked from the press at (100, 100): 200 to the right gives 40 + 360 * 200 / 200 = 400. With
    // limits, 100 to the right gives 40 + 90 * 100 / 200 = 85, and inverted 40 - 45 = -5, held at
    // 0. Moving up by 100 gives 30 - 90 = -60, held at 0.
    for (const Case& c : cases) {
        Drag d(200, 100, 40, 30, c.max, c.invert);
        d.Move(c.toX, c.toY);
        EXPECT_EQ(d.rotator.GetRotation(), c.rotation) << c.what;
        EXPECT_EQ(d.rotator.GetElevation(), c.elevation) << c.what;
    }
}

TEST(RotateManager, SmallMovesAddUpAndTheReleaseAppliesTheLastTrial) {
    // A width of 360 with a free turn makes one pixel worth exactly one degree.
    Drag d(360, 90, 10, 30, -1, 0);
    EXPECT_EQ(d.sel->log, (std::vector<std::string>{"draw 10,30"}));
    // Below one degree per step: nothing changes until the distance from the last change adds up.
    d.Move(100, 100);
    d.Move(100, 100);
    EXPECT_EQ(d.rotator.GetRotation(), 10);
    d.rotator.OnMouseMove(&d.window, 0, {101, 100});
    EXPECT_EQ(d.rotator.GetRotation(), 11);
    // A single erase and draw pair shows that the two moves before caused no redraw.
    EXPECT_EQ(d.sel->log, (std::vector<std::string>{"draw 10,30", "erase", "draw 11,30"}));
    d.rotator.OnLButtonUp(&d.window, 0, {101, 100});
    EXPECT_EQ(d.sel->log.back(), "erase");
    // The trial rotation of 11 plus the offset of 0.5.
    EXPECT_FLOAT_EQ(d.sel->applied.first, 11.5f);
    EXPECT_FLOAT_EQ(d.sel->applied.second, 30.0f);
    EXPECT_EQ(d.window.GetPressedSelection(), nullptr);
    EXPECT_EQ(d.window.GetMouseManager(), ZcTheChSelectManager());
}

TEST(RotateManager, ABoxWithNoWidthOrHeightIgnoresTheDrag) {
    // Either size would be a divisor in the angle calculation, so each is tried as 0 on its own.
    for (const auto& size : {std::pair{0, 100}, std::pair{200, 0}}) {
        Drag d(size.first, size.second, 40, 30, -1, 0);
        d.Move(300, 300);
        EXPECT_EQ(d.rotator.GetRotation(), 40);
        EXPECT_EQ(d.rotator.GetElevation(), 30);
        // The one entry is the drawing made by Begin.
        EXPECT_EQ(d.sel->log.size(), 1u);
    }
}

}  // namespace
