#include "formatting/pickers/color_picker.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "formatting/pickers/testing/picker_page_p.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/menu_testhooks.h"
#include "zcwin/commdlg.h"

namespace {

using pickertest::kColor;

// The palette by row, as the grid shows it: cell id 1015 + column + 7 x row.
constexpr int kPalette[63][3] = {
    {128, 5, 5},     {128, 80, 0},    {10, 128, 10},   {10, 100, 100},  {0, 0, 112},     {128, 0, 128},
    {0, 0, 0},       {192, 0, 0},     {192, 192, 50},  {0, 192, 0},     {64, 192, 192},  {0, 0, 202},
    {192, 64, 192},  {64, 64, 64},    {255, 0, 0},     {255, 255, 0},   {0, 255, 0},     {0, 255, 255},
    {0, 0, 255},     {255, 0, 255},   {96, 96, 96},    {255, 64, 64},   {255, 255, 64},  {72, 255, 72},
    {64, 255, 255},  {72, 72, 255},   {255, 64, 255},  {128, 128, 128}, {255, 128, 128}, {255, 255, 192},
    {138, 255, 138}, {192, 255, 255}, {128, 128, 255}, {255, 128, 255}, {176, 176, 176}, {255, 160, 160},
    {255, 160, 50},  {180, 255, 180}, {225, 252, 252}, {180, 180, 255}, {221, 156, 179}, {210, 210, 210},
    {255, 35, 170},  {255, 128, 0},   {220, 245, 220}, {160, 224, 224}, {192, 192, 255}, {160, 98, 122},
    {255, 255, 255}, {226, 25, 136},  {222, 105, 0},   {208, 195, 10},  {0, 160, 240},   {140, 70, 255},
    {128, 32, 96},   {172, 135, 80},  {182, 32, 96},   {142, 94, 66},   {160, 150, 0},   {0, 128, 192},
    {106, 53, 206},  {96, 0, 128},    {235, 222, 160},
};

class ColorPickerTest : public pickertest::PageTest {
  protected:
    // A picker on the colour control, with or without the "Automatic" row.
    void OpenWith(int32_t showAutomatic) {
        page_.init = [this, showAutomatic] {
            picker_ = std::make_unique<CColorPicker>(&page_, CColorPicker::kCustomTemplate, nullptr, nullptr,
                                                     showAutomatic);
            ASSERT_TRUE(picker_->SubclassDlgItem(kColor, &page_));
        };
        Open();
    }
    void Command(UINT id) { picker_->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    int Changes() {
        int n = 0;
        for (const auto& [id, code] : Told()) n += id == kColor && code == CBN_SELCHANGE;
        return n;
    }
    // A press on the control, answered by the grid's script.
    void Press() {
        RECT c{};
        picker_->GetClientRect(&c);
        pl::testing::ClickClient(picker_->m_hWnd, c.right / 2, c.bottom / 2);
        pl::testing::PumpMessages();
    }
    static bool Same(const ZcChColor& c, int r, int g, int b, int fourth) {
        return c.red == r && c.green == g && c.blue == b && c.fourth == fourth;
    }

    std::unique_ptr<CColorPicker> picker_;
};

TEST_F(ColorPickerTest, EveryCellOfTheGridGivesItsColour) {
    OpenWith(1);
    for (UINT cell = 0; cell < 63; ++cell) {
        Command(1015 + cell);
        EXPECT_TRUE(Same(picker_->color, kPalette[cell][0], kPalette[cell][1], kPalette[cell][2], 0)) << cell;
    }
    EXPECT_EQ(Changes(), 63);
}

// "Automatic" keeps the colour's words and marks it; the control then shows the text.
TEST_F(ColorPickerTest, AutomaticKeepsTheColourAndShowsItsText) {
    OpenWith(1);
    Command(1015 + 14);  // red
    ExpectLooksLike(picker_->m_hWnd, "color_picker_red");
    Command(1003);  // any column of the row
    EXPECT_TRUE(Same(picker_->color, 255, 0, 0, 255));
    EXPECT_EQ(picker_->automaticText, "Automatic");
    ExpectLooksLike(picker_->m_hWnd, "color_picker_automatic");
    EXPECT_EQ(Changes(), 2);
}

// A press tracks the grid below the control (above it near the bottom of the screen); the choice is the
// colour, and the combo box's own list is never left open. A double click does nothing; Alt+Down opens
// the grid as a press does.
TEST_F(ColorPickerTest, ThePressOpensTheGridWhereItFits) {
    OpenWith(1);
    std::vector<pl::testing::TrackedMenu> seen;
    bool listDropped = true;
    pl::testing::SetMenuScript([&](HMENU, const pl::testing::TrackedMenu& tracked) {
        seen.push_back(tracked);
        listDropped = picker_->GetDroppedState() != FALSE;
        if (seen.size() == 1) ExpectLooksLike(tracked.window, "color_grid_automatic");
        return pl::testing::MenuChoice{seen.size() == 1 ? 1029u : 0u};
    });
    Press();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(listDropped);
    EXPECT_EQ(seen[0].items.size(), 77u);
    RECT r{};
    picker_->GetWindowRect(&r);
    EXPECT_EQ(seen[0].at.x, r.left);
    EXPECT_EQ(seen[0].at.y, r.bottom);
    EXPECT_EQ(seen[0].owner, picker_->m_hWnd);
    EXPECT_TRUE(Same(picker_->color, 255, 0, 0, 0));
    EXPECT_EQ(picker_->IsGridOpen(), 0);
    EXPECT_FALSE(picker_->GetDroppedState());
    EXPECT_EQ(Changes(), 1);

    picker_->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(4, 4));
    pl::testing::PumpMessages();
    EXPECT_EQ(seen.size(), 1u);
    picker_->SendMessage(WM_SYSKEYDOWN, VK_DOWN, 1 << 29);
    pl::testing::PumpMessages();
    EXPECT_EQ(seen.size(), 2u);  // dismissed: nothing changes
    EXPECT_EQ(Changes(), 1);

    // Near the bottom of the screen the grid opens above the control.
    RECT page{};
    page_.GetWindowRect(&page);
    const int bottom = GetSystemMetrics(SM_CYSCREEN);
    ::MoveWindow(page_.m_hWnd, page.left, bottom - 60, page.right - page.left, page.bottom - page.top, TRUE);
    picker_->GetWindowRect(&r);
    Press();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].at.y, r.top - 179);
    pl::testing::SetMenuScript(nullptr);
}

TEST_F(ColorPickerTest, WithoutAutomaticTheGridHasTenRows) {
    OpenWith(0);
    std::vector<pl::testing::TrackedMenu> seen;
    pl::testing::SetMenuScript([&](HMENU, const pl::testing::TrackedMenu& tracked) {
        seen.push_back(tracked);
        ExpectLooksLike(tracked.window, "color_grid");
        return pl::testing::MenuChoice{1010};  // "Custom...", cancelled
    });
    pl::testing::Steps steps;
    steps.Then([](HWND d) { pl::testing::ClickControl(d, IDCANCEL); }).Install();
    RECT page{};
    page_.GetWindowRect(&page);
    ::MoveWindow(page_.m_hWnd, page.left, GetSystemMetrics(SM_CYSCREEN) - 60, page.right - page.left,
                 page.bottom - page.top, TRUE);
    RECT r{};
    picker_->GetWindowRect(&r);
    const ZcChColor before = picker_->color;
    Press();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].items.size(), 70u);
    EXPECT_EQ(seen[0].at.y, r.top - 157);
    EXPECT_TRUE(Same(picker_->color, before.red, before.green, before.blue, before.fourth));
    EXPECT_EQ(Changes(), 0);  // cancelled: nobody is told
    pl::testing::SetMenuScript(nullptr);
}

// The custom colour dialog runs on template 200, half as wide plus 8 pixels, from the current colour;
// its colour is chosen on OK, and the next opening starts from it.
TEST_F(ColorPickerTest, TheCustomColourDialogStartsFromTheColourShown) {
    OpenWith(1);
    Command(1015 + 2);  // (10, 128, 10)
    std::vector<std::string> reds;
    UINT templateId = 0;
    int width = 0, expectedWidth = 0;
    pl::testing::Steps steps;
    steps
        .Then([&](HWND d) {
            templateId = pl::testing::DialogTemplateId(d);
            RECT r{}, client{}, units{0, 0, 300, 174};
            GetWindowRect(d, &r);
            GetClientRect(d, &client);
            MapDialogRect(d, &units);
            width = r.right - r.left;
            const int frame = width - client.right;
            expectedWidth = (units.right + frame) / 2 + 8;
            reds.push_back(pl::testing::ControlText(d, COLOR_RED));
            pl::testing::SetControlText(d, COLOR_RED, "");
            pl::testing::TypeText(d, COLOR_RED, "200");
        })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDOK); })
        .Then([&](HWND d) {
            reds.push_back(pl::testing::ControlText(d, COLOR_RED));
            pl::testing::ClickControl(d, IDCANCEL);
        })
        .Install();
    Command(1008);
    EXPECT_TRUE(Same(picker_->color, 200, 128, 10, 0));
    Command(1014);
    EXPECT_TRUE(Same(picker_->color, 200, 128, 10, 0));
    EXPECT_EQ(reds, (std::vector<std::string>{"10", "200"}));
    EXPECT_EQ(templateId, 200u);
    EXPECT_EQ(width, expectedWidth);
    EXPECT_EQ(Changes(), 2);  // the palette cell and the custom colour; the cancel told nothing
}

}  // namespace
