// From the chart window to the chart: a format command chosen with the right button opens its dialog,
// whose edit reaches the chart's settings and its next paint.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "formatting/managers/dialog_entries_p.h"
#include "formatting/managers/testing/chart_dialog_testing_p.h"
#include "formatting/pages/text/chart_options_tab_dlg.h"
#include "model/chart/format_menu.h"
#include "platform/user/menu_testhooks.h"
#include "platform/user/user_testhooks.h"

namespace {

class FormatCommandTest : public zc::testing::ChartDialogTest {
  protected:
    void SetUp() override {
        ChartDialogTest::SetUp();
        ZcInstallDialogEntries();
    }
    void TearDown() override {
        pl::testing::ResetUser();
        ChartDialogTest::TearDown();
    }
    static std::vector<uint8_t> Painted(ZcChHandle chart) {
        HGLOBAL dib = nullptr;
        if (ZcChGetBitmap(chart, 0, &dib) != ZC_OK || !dib) return {};
        std::vector<uint8_t> bytes(GlobalSize(dib));
        if (const void* p = GlobalLock(dib)) {
            std::memcpy(bytes.data(), p, bytes.size());
            GlobalUnlock(dib);
        }
        GlobalFree(dib);
        return bytes;
    }
    static int32_t LegendVisible(ZcChHandle chart) {
        int32_t visible = 0, type = 0;
        float rect[4];
        EXPECT_EQ(ZcChGetLegendLocation(chart, &visible, &type, rect), ZC_OK);
        return visible;
    }
};

TEST_F(FormatCommandTest, FormatChartFromTheMenuShowsTheLegend) {
    ASSERT_EQ(LegendVisible(h), 0);
    HGLOBAL saved = nullptr;
    ASSERT_EQ(ZcChWriteToBlob(h, &saved), ZC_OK);
    const auto before = Painted(h);
    ASSERT_FALSE(before.empty());

    UINT shown = 0;
    pl::testing::Steps steps;
    steps
        .Then([&](HWND d) {
            shown = pl::testing::DialogTemplateId(d);
            // The menu took the press; the user lets the button go before working in the dialog.
            pl::testing::ReleaseMouse(pl::testing::MouseButton::Right);
        })
        .Then([](HWND d) { pl::testing::PressTab(d, 9000, pl::testing::Press::Mouse); })  // Options
        .Then([](HWND d) { pl::testing::ClickControl(d, ZcChChartOptionsTabDlg::kIdLegend); })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDOK); });
    steps.Install();
    pl::testing::QueueMenuChoice(ZcCmdFormatGeneral, true);
    pl::testing::AdvanceClock(GetDoubleClickTime() + 50);
    pl::testing::MoveMouse(POINT{150, 100});
    pl::testing::PressMouse(pl::testing::MouseButton::Right);
    pl::testing::PumpMessages();
    pl::testing::SetDialogScript({});
    EXPECT_EQ(shown, 163u);  // Format Chart opens on its Backdrop page
    EXPECT_NE(LegendVisible(h), 0);

    // The same edit through the exports on a chart read from the old settings paints the same picture,
    // and not the old one. It is made now, so that its window does not cover the chart's.
    ZcChHandle twin = 0;
    ASSERT_EQ(ZcChNew(&twin, MakeHost(300, 200)), ZC_OK);
    ASSERT_EQ(ZcChReadFromBlob(twin, saved), ZC_OK);
    GlobalFree(saved);
    int32_t visible = 0, type = 0;
    float rect[4];
    ASSERT_EQ(ZcChGetLegendLocation(twin, &visible, &type, rect), ZC_OK);
    ASSERT_EQ(ZcChSetLegendLocation(twin, -1, type, rect), ZC_OK);
    const auto after = Painted(h);
    EXPECT_NE(after, before);
    EXPECT_TRUE(after == Painted(twin));
}

}  // namespace
