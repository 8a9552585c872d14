#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "graphics/window/selection.h"
#include "interaction/mouse/chart_select_manager.h"
#include "interaction/selections/section_selections_p.h"
#include "interaction/selections/testing/chart_mouse_fixture.h"
#include "model/libraries/chart_ui_dll.h"

namespace selectiontest {
namespace {

TEST_F(ChartMouse, APressSelectsThePartUnderTheMouseAfterItsSelectEvent) {
    struct Case {
        const char* what;
        ZcPoint at;
        int32_t part;
        int32_t event;
    };
    const Case cases[] = {
        {"title", Centre(*chart_->GetTitle()), ZcPartTitle, 2},
        {"legend", Centre(*chart_->GetLegend()), ZcPartLegend, 4},
        {"plot", PlotMargin(), ZcPartPlot, 5},
        {"chart margin", {kWidth / 2, kHeight - 4}, ZcPartChart, 1},
    };
    for (const Case& c : cases) {
        Log() = {};
        Click(c.at);
        EXPECT_EQ(SelectedPart(), c.part) << c.what;
        ASSERT_FALSE(PartEvents().empty()) << c.what;
        EXPECT_EQ(PartEvents().front(), c.event) << c.what;
        EXPECT_EQ(Log().events.front().words, (std::vector<int32_t>{MK_LBUTTON, 0})) << c.what;
    }
    // Escape clears the selection; a host that cancels the select event leaves nothing selected.
    // Selections of one part compare equal; of two parts never.
    ZcSelection* legend = chart_->GetLegend()->GetSelection();
    ZcObject* copy = legend->Clone();
    EXPECT_EQ(legend->IsEqual(copy), 1);
    EXPECT_EQ(legend->IsEqual(chart_->GetFootnote()->GetSelection()), 0);
    copy->Release();
    Key(VK_ESCAPE);
    EXPECT_EQ(SelectedPart(), -1);
    Log() = {};
    Log().cancel = 2;
    Click(Centre(*chart_->GetTitle()));
    EXPECT_EQ(PartEvents(), std::vector<int32_t>{2});
    EXPECT_EQ(SelectedPart(), -1);
}

TEST_F(ChartMouse, DraggingTheTitleStoresItsNewPlaceInTwips) {
    const ZcRectF before = chart_->GetTitle()->GetStoredLocation().rect;
    const ZcPoint at = Centre(*chart_->GetTitle());
    // Released where it was pressed: nothing moves and nothing is announced.
    Click(at);
    EXPECT_EQ(chart_->GetTitle()->GetStoredLocation().type, ZcLocationTop);
    EXPECT_EQ(Notices(), 0);
    EXPECT_EQ(chart_->GetMouseManager(), ZcTheChSelectManager());

    Press(at);
    MoveTo({at.x + 10, at.y + 10});
    MoveTo({at.x + 30, at.y + 20});
    Release();
    // 96 dots per inch: 15 twips a unit, and chart twips grow upward.
    const ZcLocation& moved = chart_->GetTitle()->GetStoredLocation();
    EXPECT_EQ(moved.type, ZcLocationCustom);
    EXPECT_FLOAT_EQ(moved.rect.p1.x, before.p1.x + 450);
    EXPECT_FLOAT_EQ(moved.rect.p2.y, before.p2.y - 300);
    EXPECT_GT(Notices(), 0);
    EXPECT_EQ(chart_->GetMouseManager(), ZcTheChSelectManager());
    EXPECT_EQ(SelectedPart(), ZcPartTitle);
}

TEST_F(ChartMouse, DraggingTheLegendsCornerResizesItsTwipsRectangle) {
    const ZcRectF before = chart_->GetLegend()->GetStoredLocation().rect;
    const ZcRect screen = Screen(*chart_->GetLegend());
    // Released where it was pressed: the rectangle and its place stay, nothing is announced.
    Click(screen.p2);
    EXPECT_EQ(chart_->GetLegend()->GetStoredLocation().type, ZcLocationRight);
    EXPECT_EQ(Notices(), 0);
    Press(screen.p2);  // the bottom-right handle
    MoveTo({screen.p2.x + 5, screen.p2.y + 5});
    MoveTo({screen.p2.x + 10, screen.p2.y + 6});
    Release();
    const ZcLocation& after = chart_->GetLegend()->GetStoredLocation();
    EXPECT_EQ(after.type, ZcLocationCustom);
    EXPECT_FLOAT_EQ(after.rect.p2.x, before.p2.x + 150);
    EXPECT_FLOAT_EQ(after.rect.p1.y, before.p1.y - 90);  // the bottom edge went down
    EXPECT_FLOAT_EQ(after.rect.p1.x, before.p1.x);
    EXPECT_FLOAT_EQ(after.rect.p2.y, before.p2.y);
}

TEST_F(ChartMouse, TheSettingsGateSelectionTrackingAndDialogs) {
    const ZcPoint title = Centre(*chart_->GetTitle());
    const ZcPoint legend = Centre(*chart_->GetLegend());
    // Without selections a press takes only the part already selected, and fires its event again.
    chart_->allowSelections = 0;
    Click(title);
    EXPECT_EQ(SelectedPart(), -1);
    EXPECT_TRUE(PartEvents().empty());
    chart_->allowSelections = -1;
    Click(title);
    chart_->allowSelections = 0;
    Log() = {};
    Click(legend);
    EXPECT_EQ(SelectedPart(), ZcPartTitle);
    Click(title);
    EXPECT_EQ(PartEvents(), std::vector<int32_t>{2});
    Key(VK_ESCAPE);  // kept: without selections Escape does not clear
    EXPECT_EQ(SelectedPart(), ZcPartTitle);
    chart_->allowSelections = -1;

    // Without user changes: selected but not moved, no dialog, the normal cursor on a handle.
    chart_->allowUserChanges = 0;
    const ZcRectF before = chart_->GetLegend()->GetStoredLocation().rect;
    Log() = {};
    Press(legend);
    MoveTo({legend.x - 40, legend.y});
    Release();
    EXPECT_EQ(SelectedPart(), ZcPartLegend);
    EXPECT_FLOAT_EQ(chart_->GetLegend()->GetStoredLocation().rect.p1.x, before.p1.x);
    EXPECT_EQ(chart_->GetSelection()->OnDoubleClick(), ZC_E_STATE);
    EXPECT_EQ(PartEvents(), std::vector<int32_t>{4});
    EXPECT_TRUE(chartui::testing::Entries().calls.empty());
    chart_->GetSelection()->SetHitCode(ZcHandleBottomRight);
    EXPECT_EQ(chart_->GetSelection()->GetHandleCursor(), chart_->GetCurrentCursor());
    chart_->allowUserChanges = -1;
    EXPECT_NE(chart_->GetSelection()->GetHandleCursor(), chart_->GetCurrentCursor());

    // Without dynamic rotation a Control press on the plot selects it and nothing more.
    chart_->allowDynamicRotation = 0;
    Log() = {};
    pl::testing::PressKey(VK_CONTROL);
    Press(PlotMargin());
    EXPECT_EQ(chart_->GetMouseManager(), ZcTheChSelectManager());
    Release();
    pl::testing::ReleaseKey(VK_CONTROL);
    EXPECT_EQ(SelectedPart(), ZcPartPlot);
    EXPECT_EQ(PartEvents(), std::vector<int32_t>{5});
    EXPECT_EQ(Log().events.back().words[0], MK_LBUTTON | MK_CONTROL);
}

TEST_F(ChartMouse, ADoubleClickFiresTheFormatEventAndOpensThePartsDialogEntry) {
    const ZcPoint title = Centre(*chart_->GetTitle());
    Click(title);
    PressAtOnce(title);  // within the double-click time and rectangle
    Release();
    EXPECT_EQ(PartEvents(), (std::vector<int32_t>{2, 14}));
    const auto& calls = chartui::testing::Entries().calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].position, ChartUiDLL::kTitleTab);
    EXPECT_EQ(calls[0].parent, hwnd_);
    EXPECT_EQ(calls[0].args, std::vector<int32_t>{174});  // the title's "Text" page from the pick
    // The host cancels the format event: no dialog, answer 0.
    Log().cancel = 14;
    EXPECT_EQ(chart_->GetSelection()->OnDoubleClick(), ZC_OK);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ChartMouse, FeedbackDrawnTwiceLeavesTheWindowAsItWas) {
    Click(Centre(*chart_->GetLegend()));
    ZcSelection* sel = chart_->GetSelection();
    ASSERT_NE(sel, nullptr);
    sel->HideFeedback();
    const std::vector<unsigned char> before = Pixels();
    sel->ShowFeedback();
    EXPECT_EQ(sel->feedbackShown, -1);
    EXPECT_EQ(static_cast<ZcChItemSelection*>(sel)->outline.Count(), 8u);
    EXPECT_NE(Pixels(), before);
    sel->ShowFeedback();
    EXPECT_EQ(Pixels(), before);
    // A hidden part shows none.
    chart_->GetLegend()->Location().visible = 0;
    sel->ShowFeedback();
    EXPECT_EQ(Pixels(), before);
}

TEST_F(ChartMouse, BoundsHitTestsTakeTheFirstHandleWithinThreeUnits) {
    auto* sel = static_cast<ZcChItemSelection*>(chart_->GetTitle()->GetSelection()->Clone());
    ASSERT_NE(sel, nullptr);
    ZcLocation& at = chart_->GetTitle()->Location();
    struct Case {
        ZcRect rect;  // device units
        ZcPoint point;
        int32_t answer, code;
    };
    const Case cases[] = {
        {{{100, 100}, {200, 150}}, {103, 97}, 1, ZcHandleTopLeft},  // 3 away on both axes
        {{{100, 100}, {200, 150}}, {104, 100}, 1, ZcHandleNone},    // 4 away: a move inside
        {{{100, 100}, {200, 150}}, {96, 125}, 0, ZcHandleNone},     // 4 left of the left middle
        {{{100, 100}, {200, 150}}, {150, 153}, 1, ZcHandleBottom},  // below the bottom middle
        {{{100, 100}, {200, 150}}, {202, 125}, 1, ZcHandleRight},
        {{{100, 100}, {104, 104}}, {102, 102}, 1, ZcHandleTopLeft},      // overlapping: the first
        {{{100, 100}, {104, 104}}, {104, 106}, 1, ZcHandleBottomRight},  // the left corners are 4 away
    };
    const float top = chart_->GetBounds().p2.y;
    for (const Case& c : cases) {
        // Window units to twips at 96 dots per inch, y turned.
        at.rect = ZcRectF({c.rect.p1.x * 15.0f, top - c.rect.p2.y * 15.0f},
                          {c.rect.p2.x * 15.0f, top - c.rect.p1.y * 15.0f});
        EXPECT_EQ(sel->HitTestBounds(c.point), c.answer) << c.point.x << "," << c.point.y;
        EXPECT_EQ(sel->GetHitCode(), c.code) << c.point.x << "," << c.point.y;
    }
    sel->Release();
}

TEST_F(ChartMouse, PasteTakesTheClipboardPictureIntoThePartsBackdrop) {
    ZcPict* pict = nullptr;
    ASSERT_EQ(chart_->RenderPicture(&pict, ZcWindowPictureBitmap, 0), ZC_OK);
    ASSERT_EQ(chart_->CopyToClipboard(&pict), ZC_OK);
    Click(Centre(*chart_->GetLegend()));
    int32_t done = 0;
    EXPECT_EQ(chart_->GetSelection()->Paste(&done), ZC_OK);
    EXPECT_EQ(done, -1);
    EXPECT_NE(chart_->GetLegend()->Backdrop().Fill().Picture().GetPict(), nullptr);
    EXPECT_EQ(chart_->Backdrop().Fill().Picture().GetPict(), nullptr);
    // The whole chart's selection pastes into the chart's own backdrop.
    Click({kWidth / 2, kHeight - 4});
    ASSERT_EQ(SelectedPart(), ZcPartChart);
    EXPECT_EQ(chart_->GetSelection()->Paste(&done), ZC_OK);
    EXPECT_NE(chart_->Backdrop().Fill().Picture().GetPict(), nullptr);
    // An empty clipboard: its status, the backdrop untouched, the flag not written.
    pl::testing::ResetClipboard();
    done = 7;
    EXPECT_NE(chart_->GetSelection()->Paste(&done), ZC_OK);
    EXPECT_EQ(done, 7);
}

// The bounds of the pixels of one colour in the window, or an empty rectangle at (-1, -1).
ZcRect BoundsOf(const std::vector<unsigned char>& pixels, int32_t width, int32_t height, uint8_t r, uint8_t g,
                uint8_t b) {
    ZcRect box({width, height}, {-1, -1});
    const size_t stride = pixels.size() / size_t(height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const unsigned char* p = &pixels[size_t(y) * stride + size_t(x) * 4];
            if (p[2] != r || p[1] != g || p[0] != b) continue;
            box.p1 = {std::min(box.p1.x, x), std::min(box.p1.y, y)};
            box.p2 = {std::max(box.p2.x, x), std::max(box.p2.y, y)};
        }
    if (box.p2.x < 0) box = ZcRect({-1, -1}, {-1, -1});
    return box;
}

TEST_F(ChartMouse, APastedChartPictureIsDrawnCentredInThePartsBackdrop) {
    struct Case {
        int32_t kind;
        bool plot;  // else the whole chart
    };
    for (const Case c : {Case{ZcWindowPictureBitmap, true}, Case{ZcWindowPictureMetafile, true},
                         Case{ZcWindowPictureBitmap, false}, Case{ZcWindowPictureMetafile, false}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.plot ? " on the plot" : " on the chart"));
        // The chart on a page of a colour it draws nowhere else: its picture has that colour from edge to
        // edge.
        chart_->Backdrop().Fill().SetStyle(ZcFillBrush);
        chart_->Backdrop().Fill().Brush() = ZcBrush(ZcColor(12, 34, 56));
        ZcPict* pict = nullptr;
        ASSERT_EQ(chart_->RenderPicture(&pict, c.kind, 0), ZC_OK);
        ASSERT_EQ(chart_->CopyToClipboard(&pict), ZC_OK);
        chart_->Backdrop().Fill().SetStyle(ZcFillNone);
        Click(c.plot ? PlotMargin() : ZcPoint{kWidth / 2, kHeight - 4});
        ASSERT_EQ(SelectedPart(), c.plot ? ZcPartPlot : ZcPartChart);
        const ZcRect plot = Screen(*chart_->GetPlot());
        int32_t done = 0;
        ASSERT_EQ(chart_->GetSelection()->Paste(&done), ZC_OK);
        Paint();
        // The plot keeps its place and size.
        const ZcRect after = Screen(*chart_->GetPlot());
        EXPECT_EQ(std::vector<int32_t>({after.p1.x, after.p1.y, after.p2.x, after.p2.y}),
                  std::vector<int32_t>({plot.p1.x, plot.p1.y, plot.p2.x, plot.p2.y}));
        const ZcRect page = BoundsOf(Pixels(), kWidth, kHeight, 12, 34, 56);
        ASSERT_GE(page.p1.x, 0);
        const ZcRect part = c.plot ? Screen(*chart_->GetPlot()) : ZcRect({0, 0}, {kWidth - 1, kHeight - 1});
        // Centred both ways and spanning the part across or down (a bitmap at its size, clipped by the part;
        // a chart metafile fitted with its proportions, its page's last rows a pixel or two short when
        // shrunk).
        EXPECT_LE(std::abs((page.p1.x - part.p1.x) - (part.p2.x - page.p2.x)), 3)
            << page.p1.x << " " << page.p2.x << " in " << part.p1.x << " " << part.p2.x;
        EXPECT_LE(std::abs((page.p1.y - part.p1.y) - (part.p2.y - page.p2.y)), 3)
            << page.p1.y << " " << page.p2.y << " in " << part.p1.y << " " << part.p2.y;
        EXPECT_TRUE(page.p1.x - part.p1.x <= 2 || page.p1.y - part.p1.y <= 2)
            << page.p1.x << "," << page.p1.y << " in " << part.p1.x << "," << part.p1.y;
        static_cast<void>(chart_->SetSelection(nullptr));
    }
}

TEST_F(ChartMouse, APlotWithoutDataIsPickedAndTheMouseOverItKeepsTheSelection) {
    ASSERT_EQ(chart_->GetDataGrid()->SetDimensions(1, 1, 0, 0), ZC_OK);
    Paint();
    Click(Centre(*chart_->GetTitle()));
    ASSERT_EQ(SelectedPart(), ZcPartTitle);
    MoveTo(Centre(*chart_->GetPlot()));
    EXPECT_EQ(SelectedPart(), ZcPartTitle);
    Click(Centre(*chart_->GetPlot()));
    EXPECT_EQ(SelectedPart(), ZcPartPlot);
}

TEST_F(ChartMouse, ASelectionWhosePartGoesIsDroppedFirst) {
    Click(Centre(*chart_->GetTitle()));
    chart_->allowUserChanges = 0;
    Click(Centre(*chart_->GetLegend()));  // pressed and current, never tracked
    ASSERT_EQ(SelectedPart(), ZcPartLegend);
    ASSERT_NE(chart_->GetPressedSelection(), nullptr);
    // The sections go (as before a copy or a load): nothing may reach them through the selections.
    chart_->ReleaseParts();
    EXPECT_EQ(chart_->GetSelection(), nullptr);
    EXPECT_EQ(chart_->GetPressedSelection(), nullptr);
    ASSERT_EQ(chart_->CreateSections(), ZC_OK);
    Key(VK_ESCAPE);
}

}  // namespace
}  // namespace selectiontest
