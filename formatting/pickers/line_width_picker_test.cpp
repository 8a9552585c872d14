/*
 * Tests the line width and line style pickers on a dialog page, through their rows, their drawn
 * pictures and the pen-width dialog. The fixture binds both pickers in the page's `init` and then
 * opens the page. One test sets widths directly and compares the field and the dropped list with
 * stored pictures; the other chooses rows as a user would and answers the modal dialogs with steps
 * installed beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formatting/pickers/line_width_picker_p.h"
#include "formatting/pickers/pen_width_dlg_p.h"
#include "formatting/pickers/testing/picker_page_p.h"
#include "framework/app/units.h"
#include "platform/user/dialog_steps_testing.h"

namespace {

using pickertest::kStyle;
using pickertest::kWidth;

class LinePickerTest : public pickertest::PageTest {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        ASSERT_EQ(ZcUnits::Initialize(), 0);
        page_.init = [this] {
            width_ = std::make_unique<CLineWidthPicker>(&page_);
            // A failed ASSERT_ leaves only this lambda, not SetUp.
            ASSERT_TRUE(width_->SubclassDlgItem(kWidth, &page_));
            width_->FillList();
            style_ = std::make_unique<CLineStylePicker>();
            ASSERT_TRUE(style_->SubclassDlgItem(kStyle, &page_));
            style_->FillList();
        };
        Open();
    }
    // The dropped list of a picker as a picture (its window lies under the list's rectangle).
    void ExpectListLooksLike(CComboBox& picker, const std::string& name) {
        picker.ShowDropDown(TRUE);
        RECT r{};
        picker.SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&r));
        const HWND list = WindowFromPoint(POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        // Had the list not opened under that point, the hit could be the combo box itself, and the
        // wrong window would be compared.
        ASSERT_NE(list, picker.m_hWnd);
        ExpectLooksLike(list, name);
        picker.ShowDropDown(FALSE);
    }
    std::unique_ptr<CLineWidthPicker> width_;
    std::unique_ptr<CLineStylePicker> style_;
};

// The listed widths have rows of their own; any other width takes the custom row and shows its number.
TEST_F(LinePickerTest, WidthsAndTheirRows) {
    struct Case {
        int32_t points;
        int row;
    };
    // 7, 9 and 30 are not listed and share row 10, yet GetWidth still returns the exact number.
    const Case cases[] = {{0, 0}, {1, 1}, {6, 6}, {7, 10}, {8, 7}, {10, 8}, {12, 9}, {9, 10}, {30, 10}};
    for (const Case& c : cases) {
        width_->SetWidth(c.points);
        EXPECT_EQ(width_->GetCurSel(), c.row) << c.points;
        EXPECT_EQ(width_->GetWidth(), c.points);
    }
    EXPECT_EQ(width_->GetCount(), 11);
    EXPECT_EQ(width_->rowHeight, 13);
    EXPECT_EQ(style_->GetCount(), 9);
    // The count and row height come from the constructor, so a picker without a window will do.
    EXPECT_EQ(CLineOnOffPicker().itemCount, 2);
    EXPECT_EQ(CLineOnOffPicker().rowHeight, 13);
    // An unlisted width, so the field draws text in place of a bitmap row.
    width_->SetWidth(7);
    ExpectLooksLike(width_->m_hWnd, "width_picker_custom");
    width_->lineColor = ZcChColor{0, 0, 192, 0};
    width_->SetWidth(4);
    ExpectListLooksLike(*width_, "width_list");
    style_->lineColor = ZcChColor{192, 0, 0, 0};
    style_->SetCurSel(4);
    ExpectLooksLike(style_->m_hWnd, "style_picker");
    ExpectListLooksLike(*style_, "style_list");

    // None or solid: the first two rows of the styles.
    CLineOnOffPicker onOff;
    // Bound to another item because `style_` already holds kStyle.
    ASSERT_TRUE(onOff.SubclassDlgItem(pickertest::kFill, &page_));
    onOff.FillList();
    ExpectListLooksLike(onOff, "on_off_list");
}

// Choosing a row sets its width; the custom row asks the pen-width dialog, which refuses a width beyond
// 24 points with the range and keeps whole points; cancelling it keeps the width and its row.
TEST_F(LinePickerTest, TheCustomRowAsksForAWidth) {
    using pl::testing::ChooseItem;
    // Row 7 is 8 points, the width the dialog then starts with.
    ChooseItem(page_.m_hWnd, kWidth, 7);
    EXPECT_EQ(width_->GetWidth(), 8);
    const size_t boxes = pl::testing::MessageBoxes().size();
    std::vector<std::string> shown;
    UINT templateId = 0;
    // Four steps serve three dialogs: the refused 24.5 leaves the first one open, so the second
    // step types into that same dialog. The third step cancels the second dialog and the fourth
    // completes the last.
    pl::testing::Steps steps;
    steps
        .Then([&](HWND d) {
            templateId = pl::testing::DialogTemplateId(d);
            cairo_surface_t* picture = pl::testing::ComposeFramed(d);
            EXPECT_LE(pl::testing::DifferFromGolden(picture, Golden("pen_width_dialog")), 4);
            cairo_surface_destroy(picture);
            shown.push_back(pl::testing::ControlText(d, ZcChPenWidthDlg::kWidthEdit));
            pl::testing::SetControlText(d, ZcChPenWidthDlg::kWidthEdit, "24.5");
            pl::testing::ClickControl(d, IDOK);
        })
        .Then([&](HWND d) {
            pl::testing::SetControlText(d, ZcChPenWidthDlg::kWidthEdit, "7.5");
            pl::testing::ClickControl(d, IDOK);
        })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); })
        .Then([&](HWND d) {
            pl::testing::SetControlText(d, ZcChPenWidthDlg::kWidthEdit, "10");
            pl::testing::ClickControl(d, IDOK);
        });
    // Installed first because the dialog is modal: ChooseItem returns only after the steps have
    // closed it.
    steps.Install();
    ChooseItem(page_.m_hWnd, kWidth, 10);
    EXPECT_EQ(templateId, ZcChPenWidthDlg::kTemplate);
    EXPECT_EQ(shown, (std::vector<std::string>{"8pt"}));
    ASSERT_EQ(pl::testing::MessageBoxes().size(), boxes + 1);
    EXPECT_EQ(pl::testing::MessageBoxes().back().text, "Valid range is from 0pt to 24pt");
    // The typed 7.5 lost its fraction; 7 is not listed, so the custom row stays selected.
    EXPECT_EQ(width_->GetWidth(), 7);
    EXPECT_EQ(width_->GetCurSel(), 10);
    ChooseItem(page_.m_hWnd, kWidth, 0);
    ChooseItem(page_.m_hWnd, kWidth, 10);  // cancelled
    EXPECT_EQ(width_->GetWidth(), 0);
    // The selection is back on the hairline's row, not left on the custom row that was clicked.
    EXPECT_EQ(width_->GetCurSel(), 0);
    // The custom row is now selected already, and choosing it again must still open the dialog.
    width_->SetWidth(7);
    ChooseItem(page_.m_hWnd, kWidth, 10);  // 10 points: a listed row
    EXPECT_EQ(width_->GetWidth(), 10);
    EXPECT_EQ(width_->GetCurSel(), 8);
    EXPECT_FALSE(width_->GetDroppedState());
}

}  // namespace
