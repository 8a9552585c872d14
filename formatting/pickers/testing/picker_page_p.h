// For tests of the pickers and groups: a page template holding every control a group puts a picker on
// (owner-drawn drop-down lists, the join and cap lists with their texts), shown modeless, and pictures
// of its controls and of the grids they open, compared with the golden images in testdata/ (run the
// tests with ZC_UPDATE_GOLDEN=1 to write them anew, then look at every one before committing it).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphics/drivers/gdi_resources.h"
#include "interaction/dialogs/tab_dlg.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_test_fixture.h"
#include "platform/user/window_picture_testing.h"

namespace pickertest {

constexpr UINT kPageTemplate = 9801;
enum : int {
    kColor = 201,
    kWidth,
    kStyle,
    kJoin,
    kCap,
    kFill,
    kPattern,
    kPatternColor,
};

inline void AddPageTemplate() {
    using pl::user::DialogItem;
    pl::user::DialogTemplate t{kPageTemplate,
                               WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_SETFONT,
                               "Page",
                               RECT{0, 0, 220, 120},
                               "MS Sans Serif",
                               8,
                               {}};
    const DWORD picker = WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED;
    const auto add = [&](int id, DWORD style, RECT box, std::vector<std::string> entries = {}) {
        t.items.push_back(DialogItem{id, "combobox", style, "", box, std::move(entries)});
    };
    add(kColor, picker, {6, 6, 66, 90});
    add(kWidth, picker, {6, 26, 96, 110});
    add(kStyle, picker, {6, 46, 96, 118});
    add(kJoin, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, {110, 6, 170, 60},
        {"Mitered", "Round", "Beveled"});
    add(kCap, WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, {110, 26, 170, 80}, {"Butt", "Round", "Square"});
    add(kFill, picker, {110, 46, 170, 118});
    add(kPattern, picker, {110, 66, 170, 118});
    add(kPatternColor, picker, {110, 86, 170, 118});
    t.items.push_back(DialogItem{
        IDOK, "button", WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, "OK", RECT{176, 6, 214, 20}, {}});
    pl::testing::AddDialogTemplate(t);
}

// A page without a manager: it initialises its controls as a page of a tab dialog would, and has no
// tabs to paint or frame to move.
class PickerPage : public CTabDlg {
  public:
    PickerPage() : CTabDlg(nullptr, kPageTemplate) {
        MapMessage(WM_PAINT, [this](WPARAM, LPARAM) -> LRESULT {
            PAINTSTRUCT ps;
            if (BeginPaint(m_hWnd, &ps)) EndPaint(m_hWnd, &ps);
            return 0;
        });
        MapMessage(WM_MOVE, [](WPARAM, LPARAM) -> LRESULT { return 0; });
    }
    BOOL OnInitDialog() override {
        if (init) init();
        return CDialog::OnInitDialog();
    }
    void DoDataExchange(CDataExchange* dx) override {
        if (exchange) exchange(dx);
    }
    std::function<void()> init;
    std::function<void(CDataExchange*)> exchange;
};

// The commands the page was told (WM_COMMAND id and code), in order, once the posted ones arrive.
class PageTest : public usertest::UserTest {
  protected:
    // The pattern samples draw with the process's shared pattern bitmaps: made once, before any test.
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    void SetUp() override {
        UserTest::SetUp();
        AddPageTemplate();
    }
    void TearDown() override {
        if (page_.m_hWnd) page_.DestroyWindow();
        UserTest::TearDown();
    }
    void Open() {
        ASSERT_TRUE(page_.Create(kPageTemplate));
        page_.MapMessage(WM_COMMAND, [this](WPARAM w, LPARAM) {
            told_.push_back({LOWORD(w), HIWORD(w)});
            return 0;
        });
    }
    std::vector<std::pair<int, int>> Told() {
        pl::testing::PumpMessages();
        return told_;
    }
    HWND Item(int id) const { return GetDlgItem(page_.m_hWnd, id); }
    // The golden image's place: testdata/NAME.png beside the tests.
    static std::string Golden(const std::string& name) {
        return std::string(ZC_TESTDATA_DIR) + "/testdata/" + name + ".png";
    }
    // The control (or any window) against its golden image; a few pixels may differ.
    static void ExpectLooksLike(HWND hwnd, const std::string& name) {
        pl::testing::PumpMessages();
        UpdateWindow(hwnd);
        cairo_surface_t* picture = pl::testing::ComposeWindow(hwnd);
        EXPECT_LE(pl::testing::DifferFromGolden(picture, Golden(name)), 4) << name;
        cairo_surface_destroy(picture);
    }

    PickerPage page_;
    std::vector<std::pair<int, int>> told_;
};

}  // namespace pickertest
