#include "formatting/pickers/attr_groups.h"

#include <gtest/gtest.h>

#include <memory>

#include "formatting/pickers/bitmap_picker_p.h"
#include "formatting/pickers/color_picker.h"
#include "formatting/pickers/line_width_picker_p.h"
#include "formatting/pickers/pattern_picker_p.h"
#include "formatting/pickers/testing/picker_page_p.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/menu_testhooks.h"

namespace {

using namespace pickertest;

class AttrGroupTest : public PageTest {
  protected:
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    // Opens the page with the group created and exchanged as a page does.
    void OpenWith(ZcColorAttrGroup* group) {
        page_.init = [group] { group->Create(); };
        page_.exchange = [group](CDataExchange* dx) { group->Exchange(dx); };
        Open();
    }
};

const ZcChPen kPen{4, 1, 2, {10, 20, 30, 0}, 30, 7.5f};

// Width in whole points (30 twips show as 1 point and come back as 30 until a width is picked, then as the
// picked points), the style row, the join and cap indices and the colour go through the controls;
// StorePen writes only what has a control.
TEST_F(AttrGroupTest, TheLineGroupExchangesThePenThroughItsControls) {
    ZcLineAttrGroup group(&page_, kColor, kWidth, kStyle, kJoin, kCap, 1);
    group.LoadPen(kPen);
    OpenWith(&group);
    EXPECT_EQ(group.widthPicker()->GetWidth(), 1);
    EXPECT_EQ(group.stylePicker()->GetCurSel(), 4);
    EXPECT_EQ(pl::testing::ChosenItem(page_.m_hWnd, kJoin), 1);
    EXPECT_EQ(pl::testing::ChosenItem(page_.m_hWnd, kCap), 2);
    EXPECT_EQ(group.colorPicker()->color.green, 20);
    ASSERT_TRUE(page_.UpdateData(TRUE));
    EXPECT_EQ(group.pen().width, 30);
    ASSERT_TRUE(page_.UpdateData(FALSE));
    ASSERT_TRUE(page_.UpdateData(TRUE));
    EXPECT_EQ(group.pen().width, 30);
    pl::testing::ChooseItem(page_.m_hWnd, kWidth, 1);  // the 1-point row, the width it already shows
    group.colorPicker()->SelectColor(ZcChColor{1, 2, 3, 0});
    pl::testing::ChooseItem(page_.m_hWnd, kJoin, 2);
    ASSERT_TRUE(page_.UpdateData(TRUE));
    ZcChPen stored{9, 9, 9, {9, 9, 9, 9}, 99, 99};
    group.StorePen(stored);
    EXPECT_EQ(stored.style, 4);
    EXPECT_EQ(stored.join, 2);
    EXPECT_EQ(stored.cap, 2);
    EXPECT_EQ(stored.color.red, 1);
    EXPECT_EQ(stored.width, 20);
    EXPECT_EQ(stored.miterLimit, 99);  // never written
}

TEST_F(AttrGroupTest, StorePenWritesOnlyThePartsWithControls) {
    struct Case {
        int color, width, style, join, cap;
        ZcChPen expected;
    };
    const ZcChPen before{9, 9, 9, {9, 9, 9, 9}, 99, 99};
    const Case cases[] = {
        {kColor, 0, 0, 0, 0, {9, 9, 9, {10, 20, 30, 0}, 99, 99}},
        {0, kWidth, kStyle, 0, 0, {4, 9, 9, {9, 9, 9, 9}, 30, 99}},
        {0, 0, 0, kJoin, kCap, {9, 1, 2, {9, 9, 9, 9}, 99, 99}},
    };
    for (const Case& c : cases) {
        ZcLineAttrGroup group(nullptr, c.color, c.width, c.style, c.join, c.cap, 1);
        group.LoadPen(kPen);
        ZcChPen stored = before;
        group.StorePen(stored);
        EXPECT_EQ(stored.style, c.expected.style);
        EXPECT_EQ(stored.join, c.expected.join);
        EXPECT_EQ(stored.cap, c.expected.cap);
        EXPECT_EQ(stored.color.red, c.expected.color.red);
        EXPECT_EQ(stored.color.fourth, c.expected.color.fourth);
        EXPECT_EQ(stored.width, c.expected.width);
        EXPECT_EQ(stored.miterLimit, 99);
    }
}

// The colour, width, join and cap controls follow the style: off for no line, on again for a line unless
// the style control itself is off. The samples take the pen's colour.
TEST_F(AttrGroupTest, TheLineGroupEnablesItsControlsFromTheStyle) {
    ZcLineAttrGroup group(&page_, kColor, kWidth, kStyle, kJoin, kCap, 1);
    group.LoadPen(kPen);
    OpenWith(&group);
    struct Step {
        int styleRow;
        bool styleEnabled;
        bool dependents;
        int32_t none;
    };
    const Step steps[] = {{0, true, false, -1}, {1, true, true, 0}, {1, false, false, 0}, {3, true, true, 0}};
    for (const Step& s : steps) {
        EnableWindow(Item(kStyle), s.styleEnabled);
        group.stylePicker()->SetCurSel(s.styleRow);
        group.UpdateControls();
        EXPECT_EQ(group.IsNone(), s.none) << s.styleRow;
        for (int id : {kColor, kWidth, kJoin, kCap})
            EXPECT_EQ(Enabled(id), s.dependents) << id << " " << s.styleRow;
        EXPECT_EQ(Enabled(kStyle), s.styleEnabled);
    }
    EXPECT_EQ(group.widthPicker()->lineColor.blue, 30);
    EXPECT_EQ(group.stylePicker()->lineColor.green, 20);

    // Only no line and solid on a none-or-solid group; a dashed pen keeps its style through it.
    ZcLineAttrGroup onOff(&page_, 0, 0, kFill, 0, 0, 1);
    onOff.noneOrSolid = -1;
    onOff.Create();
    EXPECT_EQ(onOff.stylePicker()->GetCount(), 2);
    onOff.LoadPen(kPen);
    CDataExchange load(&page_, FALSE), save(&page_, TRUE);
    onOff.Exchange(&load);
    onOff.Exchange(&save);
    EXPECT_EQ(onOff.pen().style, 4);
}

// The fill group: colours and pattern through the pickers; no fill turns both colour controls off.
TEST_F(AttrGroupTest, TheFillGroupExchangesAndEnablesFromThePattern) {
    ZcFillAttrGroup group(&page_, kFill, kPattern, kPatternColor, 1);
    group.LoadBrush(ZcChBrush{2, {255, 0, 0, 0}, {0, 0, 255, 0}, 17});
    OpenWith(&group);
    EXPECT_EQ(group.patternPicker()->pattern, 19);
    EXPECT_EQ(group.colorPicker()->color.red, 255);
    EXPECT_EQ(group.patternColorPicker()->color.blue, 255);
    EXPECT_EQ(group.patternColorPicker()->showAutomatic, 0);
    group.UpdateControls();
    EXPECT_TRUE(Enabled(kFill));
    EXPECT_TRUE(Enabled(kPatternColor));
    EXPECT_EQ(group.patternPicker()->fillColor.red, 255);
    EXPECT_EQ(group.patternPicker()->patternColor.blue, 255);

    group.patternPicker()->SelectPattern(0);
    ASSERT_TRUE(page_.UpdateData(TRUE));
    group.UpdateControls();
    EXPECT_EQ(group.IsNone(), -1);
    EXPECT_FALSE(Enabled(kFill));
    EXPECT_FALSE(Enabled(kPatternColor));
    group.patternPicker()->SelectPattern(22);
    ASSERT_TRUE(page_.UpdateData(TRUE));
    group.UpdateControls();
    EXPECT_TRUE(Enabled(kFill));
    ZcChBrush stored{1, {9, 9, 9, 0}, {9, 9, 9, 0}, 9};
    group.StoreBrush(stored);
    EXPECT_EQ(stored.style, 3);
    EXPECT_EQ(stored.pattern, 2);
    EXPECT_EQ(stored.fillColor.red, 255);

    // Without a pattern control the brush's style and pattern are never written.
    ZcFillAttrGroup colours(nullptr, kFill, 0, kPatternColor, 1);
    colours.LoadBrush(ZcChBrush{2, {1, 1, 1, 0}, {2, 2, 2, 0}, 5});
    ZcChBrush kept{3, {9, 9, 9, 0}, {9, 9, 9, 0}, 4};
    colours.StoreBrush(kept);
    EXPECT_EQ(kept.style, 3);
    EXPECT_EQ(kept.pattern, 4);
    EXPECT_EQ(kept.fillColor.red, 1);
    EXPECT_EQ(kept.patternColor.red, 2);
}

// The groups in a modal page as a user drives it: the grid's choice, a list choice, then OK.
TEST_F(AttrGroupTest, AModalPageTakesTheChoicesMadeInItsPickers) {
    ZcLineAttrGroup line(&page_, kColor, kWidth, kStyle, kJoin, kCap, 1);
    ZcFillAttrGroup fill(&page_, kFill, kPattern, kPatternColor, 1);
    line.LoadPen(kPen);
    page_.init = [&] {
        line.Create();
        fill.Create();
    };
    page_.exchange = [&](CDataExchange* dx) {
        line.Exchange(dx);
        fill.Exchange(dx);
    };
    int menus = 0;
    pl::testing::SetMenuScript([&](HMENU, const pl::testing::TrackedMenu&) {
        return pl::testing::MenuChoice{++menus == 1 ? 1029u : 2021u};  // red, then a hatch
    });
    pl::testing::Steps steps;
    steps.Then([](HWND d) { pl::testing::ClickControl(d, kColor); })
        .Then([](HWND d) { pl::testing::ClickControl(d, kPattern); })
        .Then([](HWND d) { pl::testing::ChooseItem(d, kStyle, 2); })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDOK); })
        .Install();
    EXPECT_EQ(page_.DoModal(), IDOK);
    pl::testing::SetMenuScript(nullptr);
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(line.pen().color.red, 255);
    EXPECT_EQ(line.pen().style, 2);
    EXPECT_EQ(fill.brush().style, 3);
    EXPECT_EQ(fill.brush().pattern, 1);
}

// A colour group on a control the template lacks has no picker and keeps its colour.
TEST_F(AttrGroupTest, AColourGroupWithoutItsControlKeepsItsColour) {
    ZcColorAttrGroup missing(&page_, 999, 1);
    ZcColorAttrGroup present(&page_, kColor, 0);
    Open();
    missing.Create();
    present.Create();
    EXPECT_EQ(missing.colorPicker(), nullptr);
    ASSERT_NE(present.colorPicker(), nullptr);
    missing.SetColorAndControl(ZcChColor{5, 6, 7, 0});
    ZcChColor out{};
    missing.GetColor(&out);
    EXPECT_EQ(out.green, 6);
    present.SetColorAndControl(ZcChColor{5, 6, 7, 255});
    present.GetControlColor(&out);
    EXPECT_EQ(out.fourth, 255);
    CDataExchange save(&page_, TRUE);
    present.colorPicker()->color = ZcChColor{1, 1, 1, 0};
    present.Exchange(&save);
    present.GetColor(&out);
    EXPECT_EQ(out.red, 1);
}

}  // namespace
