/*
 * Drives the two select-axis dialogs on a fixture chart, with scripted steps playing the user.
 * DoModalSelect blocks while its dialog is up, so a test installs its steps first and checks the
 * results once the call returns. What a step sees inside the dialog travels out through captured
 * locals. The tests cover the lines offered, the preset, cancelling, the range of the label index
 * and the drawn look.
 */
#include "formatting/pages/axes/select_axis_dlg.h"

#include <gtest/gtest.h>

#include "api/instances/testing/chart_fixture.h"
#include "formatting/pages/page_list.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "platform/user/dialog_steps_testing.h"

namespace {

using pl::testing::Steps;

class SelectAxisTest : public charttest::ChartFixture {
  protected:
    void TearDown() override {
        pl::testing::SetDialogScript({});
        ChartFixture::TearDown();
    }
};

TEST_F(SelectAxisTest, TheAxesEachChartTypeHas) {
    const struct {
        int32_t type;
        int lines;
    } cases[] = {{0, 4}, {10, 2}, {22, 2}, {12, 3}, {1, 3}, {16, 2}, {14, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ASSERT_EQ(ZcChSetChartType(h, c.type), ZC_OK);
        // The -1 survives when the step never runs, which is how the one-axis case shows that
        // nobody was asked.
        int lines = -1, shown = -1;
        Steps steps;
        steps.Then([&](HWND d) {
            lines = ZcPageList(d, ZcChSelectAxisDlg::kIdList).Count();
            shown = pl::testing::ChosenItem(d, ZcChSelectAxisDlg::kIdList);
            pl::testing::ChooseItem(d, ZcChSelectAxisDlg::kIdList, lines - 1);
            pl::testing::ClickControl(d, IDOK);
        });
        steps.Install();
        ZcChSelectAxisDlg dialog(nullptr, h);
        int32_t axis = 1;
        EXPECT_EQ(dialog.DoModalSelect(axis), ZC_OK);
        if (c.lines == 1) {
            EXPECT_EQ(lines, -1);  // answered without asking
            EXPECT_EQ(axis, 0);
        } else {
            EXPECT_EQ(lines, c.lines);
            EXPECT_EQ(shown, 1);
            EXPECT_EQ(axis, c.lines - 1);
        }
        // The one-axis case leaves its step unused, so the script is emptied before another dialog
        // can pick it up.
        pl::testing::SetDialogScript({});
    }
}

TEST_F(SelectAxisTest, CancelLeavesTheChoiceAlone) {
    Steps steps;
    // One script serves both dialogs: the first step cancels the axis dialog, the second the label
    // dialog.
    steps.Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); }).Then([](HWND d) {
        pl::testing::ClickControl(d, IDCANCEL);
    });
    steps.Install();
    int32_t axis = 2, level = 1;
    ZcChSelectAxisDlg axisDialog(nullptr, h);
    EXPECT_EQ(axisDialog.DoModalSelect(axis), ZC_E_CANCELLED);
    ZcChSelectAxisLabelDlg labelDialog(nullptr, h);
    EXPECT_EQ(labelDialog.DoModalSelect(axis, level), ZC_E_CANCELLED);
    EXPECT_EQ(axis, 2);
    EXPECT_EQ(level, 1);
}

// The label index must name one of the chosen axis's label levels; a double click accepts as Select does.
TEST_F(SelectAxisTest, LabelIndexOutsideTheLevelsKeepsTheDialogOpen) {
    // Three levels make 3 the highest index accepted: the 4 typed first is refused, and the 3
    // typed later comes back as the 0-based level 2.
    ASSERT_EQ(ZcChSetRowLabelCount(h, 3), ZC_OK);
    int32_t levels = 0;
    ASSERT_EQ(ZcChGetAxisLabelLevelCount(h, 0, 0, &levels), ZC_OK);
    ASSERT_EQ(levels, 3);
    bool stillOpen = false;
    Steps steps;
    steps
        .Then([](HWND d) {
            pl::testing::SetControlText(d, ZcChSelectAxisLabelDlg::kIdLevel, "4");
            pl::testing::ChooseItem(d, ZcChSelectAxisLabelDlg::kIdList, 0);
            // Sends the notification a list box gives on a double click. The handler runs
            // UpdateData(TRUE), which fails on the 4, so EndDialog is not reached.
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(ZcChSelectAxisLabelDlg::kIdList, LBN_DBLCLK),
                         reinterpret_cast<LPARAM>(GetDlgItem(d, ZcChSelectAxisLabelDlg::kIdList)));
        })
        .Repeat([&](HWND d) {
            // The range message is a message box of its own: answer it, then come back to the dialog.
            if (pl::testing::DialogTemplateId(d) != ZcChSelectAxisLabelDlg::kTemplateId) {
                PostMessageA(d, WM_COMMAND, IDOK, 0);
                return true;
            }
            return false;
        })
        .Then([&](HWND d) {
            stillOpen = IsWindowVisible(d) != FALSE;
            pl::testing::SetControlText(d, ZcChSelectAxisLabelDlg::kIdLevel, "3");
            pl::testing::ClickControl(d, IDOK);
        });
    steps.Install();
    ZcChSelectAxisLabelDlg dialog(nullptr, h);
    // With -1 for both there is no preset, and the level edit starts from the dialog's own index
    // 1.
    int32_t axis = -1, level = -1;
    EXPECT_EQ(dialog.DoModalSelect(axis, level), ZC_OK);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(axis, 0);
    EXPECT_EQ(level, 2);
}

TEST_F(SelectAxisTest, Pictures) {
    // A comparison that never ran leaves -1 here, which the lower bound below turns into a
    // failure.
    int32_t axisDiffering = -1, labelDiffering = -1;
    Steps steps;
    zc::testing::ComparePicture(steps, "select_axis_dialog.png", &axisDiffering);
    zc::testing::ComparePicture(steps, "select_axis_label_dialog.png", &labelDiffering);
    steps.Install();
    int32_t axis = 1, level = 0;
    ZcChSelectAxisDlg axisDialog(nullptr, h);
    (void)axisDialog.DoModalSelect(axis);
    ZcChSelectAxisLabelDlg labelDialog(nullptr, h);
    (void)labelDialog.DoModalSelect(axis, level);
    for (int32_t d : {axisDiffering, labelDiffering}) {
        EXPECT_GE(d, 0);
        EXPECT_LE(d, zc::testing::kPictureTolerance);
    }
}

}  // namespace
