// The caret and the selection of edits, placed by the mouse and moved by the keys.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "platform/user/user_test_fixture.h"
#include "zcwin/controls.h"
#include "zcwin/font.h"

namespace {

using pl::testing::ClickClient;
using pl::testing::MoveMouse;
using pl::testing::PressKey;
using pl::testing::PressMouse;
using pl::testing::PumpMessages;
using pl::testing::ReleaseKey;
using pl::testing::ReleaseMouse;

// A bordered edit: a pixel of window border, then its sunken two and a pixel of margin.
constexpr int kInset = 3;  // from the client area's edge to the text

class EditTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        parent_ = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, {50, 50, 450, 350});
        ASSERT_TRUE(parent_);
        HDC dc = GetDC(parent_);
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        TEXTMETRICA tm{};
        GetTextMetricsA(dc, &tm);
        lineHeight_ = tm.tmHeight;
        SelectObject(dc, old);
        ReleaseDC(parent_, dc);
    }
    HWND Edit(DWORD style, const char* text, int width, int lines) {
        edit_ = CreateWindowExA(0, "edit", text, WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10, width,
                                lines * lineHeight_ + 2 * kInset + 2, parent_, nullptr, nullptr, nullptr);
        SetFocus(edit_);
        return edit_;
    }
    // The client x of the caret before `pos` on a line that starts with `line`.
    int X(const std::string& line, int pos) const {
        HDC dc = GetDC(parent_);
        HGDIOBJ old = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
        SIZE size{};
        if (pos > 0) GetTextExtentPoint32A(dc, line.data(), pos, &size);
        SelectObject(dc, old);
        ReleaseDC(parent_, dc);
        return kInset + size.cx;
    }
    int Y(int row) const { return kInset + row * lineHeight_ + lineHeight_ / 2; }
    std::pair<DWORD, DWORD> Selection() const {
        DWORD from = 0, to = 0;
        SendMessageA(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        return {from, to};
    }
    void Click(int x, int y, bool shift = false) {
        if (shift) PressKey(VK_SHIFT);
        ClickClient(edit_, x, y);
        if (shift) ReleaseKey(VK_SHIFT);
        PumpMessages();
    }
    static void Keys(std::initializer_list<int> keys, int held = 0) {
        if (held) PressKey(held);
        for (int vk : keys) {
            PressKey(vk);
            ReleaseKey(vk);
        }
        if (held) ReleaseKey(held);
        PumpMessages();
    }

    HWND parent_ = nullptr;
    HWND edit_ = nullptr;
    int lineHeight_ = 13;
};

TEST_F(EditTest, TheMousePlacesTheCaretAndSelects) {
    const std::string text = "alpha beta gamma";
    Edit(0, text.c_str(), 300, 1);
    using Sel = std::pair<DWORD, DWORD>;
    Click(X(text, 6) + 1, Y(0));
    EXPECT_EQ(Selection(), (Sel{6, 6}));
    Click(X(text, 10), Y(0), true);  // shift holds the anchor
    EXPECT_EQ(Selection(), (Sel{6, 10}));
    Click(300 - 5, Y(0));  // past the text: its end
    EXPECT_EQ(Selection(), (Sel{16, 16}));
    // A drag from the end back to the second character.
    POINT from{X(text, 16), Y(0)}, to{X(text, 1), Y(0)};
    ClientToScreen(edit_, &from);
    ClientToScreen(edit_, &to);
    MoveMouse(from);
    PressMouse(pl::testing::MouseButton::Left);
    MoveMouse(to);
    ReleaseMouse(pl::testing::MouseButton::Left);
    PumpMessages();
    EXPECT_EQ(Selection(), (Sel{1, 16}));
    Keys({VK_RIGHT});  // collapses to the selection's end
    EXPECT_EQ(Selection(), (Sel{16, 16}));
    // A double click selects the word under it; the space between words is a word of its own.
    Click(X(text, 8), Y(0));
    Click(X(text, 8), Y(0));
    EXPECT_EQ(Selection(), (Sel{6, 10}));
    // The keys: shift extends from the anchor, Home and End go to the ends of a single line.
    Keys({VK_RIGHT, VK_RIGHT}, VK_SHIFT);
    EXPECT_EQ(Selection(), (Sel{6, 12}));
    Keys({VK_LEFT});
    EXPECT_EQ(Selection(), (Sel{6, 6}));
    Keys({VK_HOME}, VK_SHIFT);
    EXPECT_EQ(Selection(), (Sel{0, 6}));
    SendMessageA(edit_, EM_SETSEL, 11, 5);  // reversed: answered in order
    EXPECT_EQ(Selection(), (Sel{5, 11}));
    SendMessageA(edit_, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("-"));
    char buffer[64];
    GetWindowTextA(edit_, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "alpha-gamma");
    EXPECT_EQ(Selection(), (Sel{6, 6}));
}

// A single line longer than its box scrolls sideways to keep the caret in view.
TEST_F(EditTest, ASingleLineScrollsSidewaysToTheCaret) {
    using Sel = std::pair<DWORD, DWORD>;
    const std::string text = "abcdefghijklmnopqrstuvwxyz";
    Edit(ES_AUTOHSCROLL, "", X(text, 5) + kInset + 2, 1);
    for (char c : text) SendMessageA(edit_, WM_CHAR, static_cast<unsigned char>(c), 0);
    Click(kInset, Y(0));
    const DWORD first = Selection().first;
    EXPECT_GT(first, 15u);  // the start shown is far along
    EXPECT_LT(first, 26u);
    Keys({VK_HOME});
    pl::testing::AdvanceClock(1000);  // no double click
    Click(kInset, Y(0));
    EXPECT_EQ(Selection(), (Sel{0, 0}));
    DestroyWindow(edit_);
}

TEST_F(EditTest, MultilineEditsMoveByLinesAndPagesAndScrollToTheCaret) {
    using Sel = std::pair<DWORD, DWORD>;
    // Lines start at 0, 9 and 16.
    Edit(ES_MULTILINE, "abc def\r\nabcde\r\nabcd", 200, 3);
    Click(X("abcde", 3), Y(1));
    EXPECT_EQ(Selection(), (Sel{12, 12}));
    Keys({VK_DOWN});
    EXPECT_EQ(Selection(), (Sel{19, 19}));
    Keys({VK_UP, VK_UP});
    EXPECT_EQ(Selection(), (Sel{3, 3}));
    Keys({VK_END});
    EXPECT_EQ(Selection(), (Sel{7, 7}));
    Keys({VK_RIGHT});  // over the line end at once
    EXPECT_EQ(Selection(), (Sel{9, 9}));
    Keys({VK_LEFT, VK_HOME});
    EXPECT_EQ(Selection(), (Sel{0, 0}));
    Keys({VK_NEXT}, VK_SHIFT);
    EXPECT_EQ(Selection(), (Sel{0, 16}));
    Keys({VK_END}, VK_CONTROL);  // the end of the text
    EXPECT_EQ(Selection(), (Sel{20, 20}));
    DestroyWindow(edit_);

    // Ten lines, three shown: the end of the text scrolls the last three into view.
    std::string many;
    for (int i = 0; i < 10; ++i) many += std::to_string(i) + (i < 9 ? "\r\n" : "");
    Edit(ES_MULTILINE, many.c_str(), 200, 3);
    SendMessageA(edit_, EM_SETSEL, static_cast<WPARAM>(many.size()), static_cast<LPARAM>(many.size()));
    Click(kInset, Y(0));
    EXPECT_EQ(Selection(), (Sel{21, 21}));  // the start of line 7
    Keys({VK_PRIOR});
    pl::testing::AdvanceClock(1000);  // no double click
    Click(kInset, Y(0));
    EXPECT_EQ(Selection(), (Sel{12, 12}));  // a page up: line 4 at the top
    DestroyWindow(edit_);
}

TEST_F(EditTest, MultilineEditsWrapAtSpacesAndPlaceTheCaretOnTheWrappedLine) {
    using Sel = std::pair<DWORD, DWORD>;
    const std::string text = "aaa bbb ccc";
    Edit(ES_MULTILINE, text.c_str(), X(text, 7) + kInset + 6, 3);  // "aaa bbb" fits, "ccc" wraps
    Click(kInset + 1, Y(1));
    EXPECT_EQ(Selection(), (Sel{8, 8}));
    Keys({VK_END});
    EXPECT_EQ(Selection(), (Sel{11, 11}));
    Keys({VK_UP, VK_HOME});
    EXPECT_EQ(Selection(), (Sel{0, 0}));
    Keys({VK_END});  // before the space the line breaks at
    EXPECT_EQ(Selection(), (Sel{7, 7}));
    // Wrapped lines count as lines; paragraphs, an empty last one included, too.
    const std::pair<const char*, LRESULT> counts[] = {
        {"aaa bbb ccc", 2}, {"aaa bbb ccc\r\nddd", 3}, {"aaa\r\n", 2}, {"", 1}};
    for (const auto& [shown, lines] : counts) {
        SetWindowTextA(edit_, shown);
        EXPECT_EQ(SendMessageA(edit_, EM_GETLINECOUNT, 0, 0), lines) << shown;
    }
    DestroyWindow(edit_);
}

// The combo box's own edit field places its caret and selection as an edit does, and draws them.
TEST_F(EditTest, AComboBoxEditFieldTakesTheMouseAndDrawsItsSelection) {
    constexpr int kFieldLeft = 4;  // sunken border and margin
    const std::string text = "alpha beta";
    using Sel = std::pair<DWORD, DWORD>;
    for (const DWORD kind : {DWORD{CBS_DROPDOWN}, DWORD{CBS_SIMPLE}}) {
        edit_ = CreateWindowExA(0, "combobox", text.c_str(), WS_CHILD | WS_VISIBLE | kind, 10, 10, 200, 100,
                                parent_, nullptr, nullptr, nullptr);
        ASSERT_TRUE(edit_);
        SetFocus(edit_);
        const auto selection = [&] {
            DWORD from = 0, to = 0;
            SendMessageA(edit_, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&from),
                         reinterpret_cast<LPARAM>(&to));
            return Sel{from, to};
        };
        const auto x = [&](int pos) { return X(text, pos) - kInset + kFieldLeft; };
        const auto highlighted = [&] {
            UpdateWindow(edit_);
            int n = 0;
            for (int px = 0; px < 200; ++px)
                n += pl::testing::WindowPixel(edit_, px, 8) == GetSysColor(COLOR_HIGHLIGHT);
            return n;
        };
        const int y = 8;
        Click(x(3), y);
        EXPECT_EQ(selection(), (Sel{3, 3})) << kind;
        EXPECT_EQ(highlighted(), 0) << kind;
        Click(x(8), y, true);
        EXPECT_EQ(selection(), (Sel{3, 8})) << kind;
        EXPECT_GT(highlighted(), 0) << kind;
        POINT from{x(1), y}, to{x(5), y};
        ClientToScreen(edit_, &from);
        ClientToScreen(edit_, &to);
        MoveMouse(from);
        PressMouse(pl::testing::MouseButton::Left);
        MoveMouse(to);
        ReleaseMouse(pl::testing::MouseButton::Left);
        PumpMessages();
        EXPECT_EQ(selection(), (Sel{1, 5})) << kind;
        Click(x(8), y);
        Click(x(8), y);
        EXPECT_EQ(selection(), (Sel{6, 10})) << kind;
        DestroyWindow(edit_);
    }
}

}  // namespace
