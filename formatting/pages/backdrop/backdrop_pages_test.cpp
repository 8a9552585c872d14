/*
 * Runs the backdrop and plot location pages inside a test host and checks what they show, refuse
 * and hand back. A test builds a record, queues steps that act on the page, and runs the host
 * until a step closes it. On acceptance the host's onTake callback copies the page's values out,
 * and `taken` tells whether that happened. Refusals are recognised by the text of the last message
 * box.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/pages/backdrop/backdrop_tab_dlg.h"
#include "formatting/pages/backdrop/plot_location_tab_dlg.h"
#include "formatting/pages/testing/page_host_testing.h"
#include "formatting/pickers/color_picker.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"
#include "zcchart/zcchart_picture.h"

namespace {

using pl::testing::Steps;
using zc::testing::PageHost;
using B = ZcChBackdropTabDlg;

// Relative to the test's folder, so that the name fits the picture record.
std::string Fixture(const char* name) {
    return std::string("../../graphics/pictures/testdata/pictures/") + name;
}

class BackdropPageTest : public usertest::UserTest {
  protected:
    // The script goes first, so that no step is left over when the fixture is torn down.
    void TearDown() override {
        pl::testing::SetDialogScript({});
        UserTest::TearDown();
    }
    // Runs the page over `in` with the steps, ended by `end`; `out` gets what the manager took.
    static int Run(ZcChBackdrop& in, ZcChBackdrop* out, Steps& steps, int end = IDOK) {
        PageHost host(B::kTemplateId, [&](CTabDlgMgr* m) { return new B(m, &in); });
        host.onTake = [&](CTabDlg* page) {
            if (out) static_cast<B*>(page)->GetBackdrop(out);
        };
        // The closing click is queued after the caller's own steps, so a test lists only what
        // happens before it. Tests of a refusal pass IDCANCEL, because the page is still open
        // after their own click on OK.
        steps.Then([end](HWND p) { pl::testing::ClickControl(p, end); });
        steps.Install();
        host.DoModal();
        return host.taken;
    }
    static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
    static std::string LastMessage() {
        const auto& boxes = pl::testing::MessageBoxes();
        // No message gives an empty string, so a comparison fails with a readable difference
        // instead of reading past an empty list.
        return boxes.empty() ? std::string() : boxes.back().text;
    }
};

// The width of 2000 twips is cut to 1440, shown as 72pt. The page has a single shadow offset, so
// the larger of 50 and 120 is taken, shown as 6pt (120 / 20) and written back to both directions.
// The shadow style 3 comes back as 1, since the page knows only on and off.
TEST_F(BackdropPageTest, LoadsClampedAndStoresBothOffsetsAndTheGradientColours) {
    ZcChBackdrop in{};
    in.shadow.style = 3;
    in.shadow.offsetX = 50;
    in.shadow.offsetY = 120;
    in.frame.style = 1;
    in.frame.width = 2000;
    // The colour is blue only, so one component is enough to see that it came through the page.
    in.frame.color = ZcChColor{0, 0, 255, 0};
    in.fill.style = 2;
    in.fill.gradient.style = 3;
    in.fill.gradient.firstColor = ZcChColor{255, 0, 0, 0};
    in.fill.gradient.secondColor = ZcChColor{0, 255, 0, 0};
    ZcChBackdrop out{};
    std::string width, offset;
    Steps steps;
    steps.Then([&](HWND p) {
        width = pl::testing::ControlText(p, B::kIdFrameWidth);
        offset = pl::testing::ControlText(p, B::kIdShadowOffset);
    });
    ASSERT_EQ(Run(in, &out, steps), 1);
    EXPECT_EQ(width, "72pt");
    EXPECT_EQ(offset, "6pt");
    // The unary plus passes a copy: the record is packed, and EXPECT_EQ takes its arguments by
    // reference.
    EXPECT_EQ(+out.shadow.style, 1);
    EXPECT_FLOAT_EQ(out.shadow.offsetX, 120);
    EXPECT_FLOAT_EQ(out.shadow.offsetY, 120);
    EXPECT_FLOAT_EQ(out.frame.width, 1440);
    EXPECT_EQ(+out.frame.color.blue, 255);
    EXPECT_EQ(+out.fill.style, 2);
    EXPECT_EQ(+out.fill.gradient.style, 3);
    EXPECT_EQ(+out.fill.gradient.firstColor.red, 255);
    EXPECT_EQ(+out.fill.gradient.secondColor.green, 255);
}

// The 80 is typed without a unit and counts as points, 8 above the limit of 72. The page stays
// open after OK, so the closing IDCANCEL still finds it and nothing is taken.
TEST_F(BackdropPageTest, AFrameWiderThanAnInchIsRefused) {
    ZcChBackdrop in{};
    // The width is range-checked only for a frame style above 0; with style 0 the 80 would pass.
    in.frame.style = 1;
    Steps steps;
    steps.Then([](HWND p) { pl::testing::SetControlText(p, B::kIdFrameWidth, "80"); }).Then([](HWND p) {
        pl::testing::ClickControl(p, IDOK);
    });
    EXPECT_EQ(Run(in, nullptr, steps, IDCANCEL), 0);
    EXPECT_EQ(LastMessage(), "Valid range is from 0pt to 72pt");
}

TEST_F(BackdropPageTest, OnlyABitmapCanBeTiled) {
    // Kind 3 is a bitmap and kind 4 a metafile. Best fit is read as well, to show that the other
    // layouts stay open to both.
    for (int32_t kind : {3, 4}) {
        SCOPED_TRACE(kind);
        ZcChBackdrop in{};
        in.fill.picture.kind = kind;
        std::strcpy(in.fill.picture.name, "chosen");
        bool tiled = false, fitted = false;
        Steps steps;
        steps.Then([&](HWND p) {
            tiled = Enabled(p, B::kIdTiled);
            fitted = Enabled(p, B::kIdBestFit);
        });
        Run(in, nullptr, steps, IDCANCEL);
        EXPECT_EQ(tiled, kind == 3);
        EXPECT_TRUE(fitted);
    }
}

// A picture that does not read keeps the page open on OK with its message; a name longer than the
// record holds is refused the same way and leaves the record as it was.
TEST_F(BackdropPageTest, PicturesThatDoNotReadKeepThePageOpen) {
    const struct {
        std::string name;
        const char* message;
    } cases[] = {
        {"no such picture.bmp", "Unable to open file."},
        {Fixture("not_bm.bmp"), "Invalid picture format."},
        {"/tmp/" + std::string(70, 'p') + ".bmp", "Unable to open file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZcChBackdrop in{};
        in.fill.picture.kind = 3;
        // A recognisable old name, so that an untouched record can be told from one that was
        // overwritten.
        std::strcpy(in.fill.picture.name, "kept");
        Steps steps;
        steps.Then([&](HWND p) { pl::testing::SetControlText(p, B::kIdFile, c.name); }).Then([](HWND p) {
            pl::testing::ClickControl(p, IDOK);
        });
        EXPECT_EQ(Run(in, nullptr, steps, IDCANCEL), 0);
        EXPECT_EQ(LastMessage(), c.message);
        // The last case has a name of 79 characters, and only a name too long for the record is
        // checked for leaving it alone. For the two shorter names the test says nothing about the
        // record.
        if (c.name.size() >= sizeof in.fill.picture.name) {
            EXPECT_STREQ(in.fill.picture.name, "kept");
            EXPECT_EQ(in.fill.picture.kind, 3);
        }
    }
}

TEST_F(BackdropPageTest, AReadPictureIsStoredWithItsLayout) {
    ZcChBackdrop in{};
    ZcChBackdrop out{};
    bool tiled = false;
    Steps steps;
    steps.Then([](HWND p) { pl::testing::SetControlText(p, B::kIdFile, Fixture("placeable.wmf")); })
        .Then([&](HWND p) {
            // Read one step after the file name was set, when the page has dealt with the new
            // picture.
            tiled = Enabled(p, B::kIdTiled);
            pl::testing::ClickControl(p, B::kIdStretch);
        });
    // Stops the test here when the page was not accepted, since `out` would then hold no picture
    // to look at or release.
    ASSERT_EQ(Run(in, &out, steps), 1);
    EXPECT_FALSE(tiled);
    EXPECT_EQ(+out.fill.picture.kind, 4);
    // The layout is the position of the radio in the order actual size, best fit, stretch, which
    // makes stretch 2.
    EXPECT_EQ(+out.fill.picture.option, 2);
    EXPECT_EQ(+out.fill.picture.embedded, 0);
    EXPECT_EQ(std::string(out.fill.picture.name), Fixture("placeable.wmf"));
    (void)ZkChReleasePicture(&out.fill.picture);
}

class PlotLocationPageTest : public charttest::ChartFixture {
  protected:
    void TearDown() override {
        pl::testing::SetDialogScript({});
        ChartFixture::TearDown();
    }
    static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
};

// The first click on the custom box opens the edits and puts the focus in the top edit; the second
// closes them again. The top of 20 is out of range and brings up a message, yet OK is accepted
// afterwards with custom off and all four coordinates as they were passed in.
TEST_F(PlotLocationPageTest, CustomLocationGatesTheEditsAndTheirRanges) {
    using L = ZcChPlotLocationTabDlg;
    ZcChRectF taken{};
    // No result of the page looks like -5, so the later check for 0 proves that GetLocation wrote
    // it.
    int32_t custom = -5;
    // Both start as the opposite of what is expected, so a step that never ran fails the test.
    bool before = true, after = false;
    HWND focus = nullptr, top = nullptr;
    PageHost host(L::kTemplateId, [&](CTabDlgMgr* m) {
        // A top far below the chart's 200 pixels.
        return new L(m, h, ZcChRectF{1, 20, 4, 21}, 0);
    });
    host.onTake = [&](CTabDlg* page) { static_cast<L*>(page)->GetLocation(&taken, &custom); };
    Steps steps;
    steps
        .Then([&](HWND p) {
            before = Enabled(p, L::kIdTop);
            pl::testing::ClickControl(p, L::kIdCustom);
        })
        .Then([&](HWND p) {
            after = Enabled(p, L::kIdTop);
            focus = ::GetFocus();
            top = ::GetDlgItem(p, L::kIdTop);
            pl::testing::ClickControl(p, L::kIdCustom);
        })
        .Then([](HWND p) { pl::testing::ClickControl(p, IDOK); });
    steps.Install();
    host.DoModal();
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    EXPECT_EQ(focus, top);
    ASSERT_FALSE(pl::testing::MessageBoxes().empty());
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the upper limit open.
    EXPECT_EQ(pl::testing::MessageBoxes().back().text.rfind("Valid range is from 0", 0), 0u);
    EXPECT_EQ(custom, 0);
    EXPECT_FLOAT_EQ(taken.x1, 1);
    EXPECT_FLOAT_EQ(taken.y1, 20);
    EXPECT_FLOAT_EQ(taken.x2, 4);
    EXPECT_FLOAT_EQ(taken.y2, 21);
}

}  // namespace
