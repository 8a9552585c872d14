/*
 * Checks the index mapping, the control's look and the grid. The mapping test works on plain brush
 * records, while the picker tests run a real control on a test page. That page records the
 * commands it receives, so a selection is checked both by the stored pattern and by the
 * notifications told to the parent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "formatting/pickers/pattern_fill_p.h"
#include "formatting/pickers/pattern_picker_p.h"
#include "formatting/pickers/testing/picker_page_p.h"
#include "platform/user/menu_testhooks.h"

namespace {

using pickertest::kPattern;

// Every index to its brush and back; the colours are never touched.
TEST(PatternFill, IndicesAndBrushRecordsMapBothWays) {
    for (int32_t index = 0; index < kZcFillChoices; ++index) {
        SCOPED_TRACE(index);
        // Style 9 and pattern 7 are values the mapping never gives for the first indices, so a
        // write or its absence shows.
        ZcChBrush brush{9, {1, 2, 3, 0}, {4, 5, 6, 0}, 7};
        PatternIndexToBrush(index, brush);
        // Index 13 becomes style 2 with pattern 11, and index 24 style 3 with pattern 4. Indices 0
        // and 1 change only the style, so the pattern stays 7.
        const int32_t style = index < 2 ? index : index < 20 ? 2 : 3;
        const int32_t pattern = index < 2 ? 7 : index < 20 ? index - 2 : index - 20;
        EXPECT_EQ(brush.style, style);
        EXPECT_EQ(brush.pattern, pattern);
        EXPECT_EQ(brush.fillColor.red, 1);
        EXPECT_EQ(brush.patternColor.blue, 6);
        EXPECT_EQ(BrushToPatternIndex(brush), index);
    }
    ZcChBrush brush{2, {}, {}, 17};
    EXPECT_EQ(BrushToPatternIndex(brush), 19);
    brush.style = 7;
    EXPECT_EQ(BrushToPatternIndex(brush), 0);
    PatternIndexToBrush(26, brush);  // no such index: the brush stays
    PatternIndexToBrush(-1, brush);
    EXPECT_EQ(brush.style, 7);
    EXPECT_EQ(brush.pattern, 17);
}

class PatternPickerTest : public pickertest::PageTest {
  protected:
    void SetUp() override {
        PageTest::SetUp();
        // Must be set before Open, because creating the page runs init from OnInitDialog, where
        // the combo box already exists and can be subclassed.
        page_.init = [this] {
            picker_ = std::make_unique<CPatternPicker>();
            ASSERT_TRUE(picker_->SubclassDlgItem(kPattern, &page_));
        };
        Open();
        // Writing the colours does not repaint the control; the next SelectPattern does.
        picker_->fillColor = ZcChColor{255, 255, 0, 0};
        picker_->patternColor = ZcChColor{0, 0, 160, 0};
    }
    COLORREF Pixel(int x, int y) {
        pl::testing::PumpMessages();
        UpdateWindow(picker_->m_hWnd);
        return pl::testing::WindowPixel(picker_->m_hWnd, x, y);
    }
    // Outlives its window: TearDown destroys the page while this object still exists.
    std::unique_ptr<CPatternPicker> picker_;
};

// None is button face with its text; solid the fill colour; a pattern and a hatch mix both colours.
TEST_F(PatternPickerTest, TheControlShowsThePatternInItsColours) {
    RECT c{};
    picker_->GetClientRect(&c);
    const int x = 12, y = c.bottom / 2;
    picker_->SelectPattern(0);
    EXPECT_EQ(Pixel(x, y), GetSysColor(COLOR_BTNFACE));
    ExpectLooksLike(picker_->m_hWnd, "pattern_picker_none");
    picker_->SelectPattern(1);
    EXPECT_EQ(Pixel(x, y), RGB(255, 255, 0));
    picker_->SelectPattern(19);
    ExpectLooksLike(picker_->m_hWnd, "pattern_picker_bitmap");
    picker_->SelectPattern(24);
    ExpectLooksLike(picker_->m_hWnd, "pattern_picker_hatch");
    picker_->SelectPattern(26);  // refused
    EXPECT_EQ(picker_->pattern, 24);
    int changes = 0;
    for (const auto& [id, code] : Told()) changes += id == kPattern && code == CBN_SELCHANGE;
    // The accepted selections 0, 1, 19 and 24 each post one change; the refused 26 posts none.
    EXPECT_EQ(changes, 4);
}

// The grid: six columns of "None"/solid, a separator, three patterns, a separator and a hatch; made from
// the picker's colours at each press and gone once it closed.
TEST_F(PatternPickerTest, TheGridOffersTheTwentySixFills) {
    std::vector<pl::testing::TrackedMenu> seen;
    pl::testing::SetMenuScript([&](HMENU, const pl::testing::TrackedMenu& tracked) {
        seen.push_back(tracked);
        ExpectLooksLike(tracked.window, "pattern_grid");
        // 2013 is kFirstId + 13, hence the pattern 13 expected below.
        return pl::testing::MenuChoice{2013};
    });
    RECT c{}, r{};
    picker_->GetClientRect(&c);
    picker_->GetWindowRect(&r);
    pl::testing::ClickClient(picker_->m_hWnd, c.right / 2, c.bottom / 2);
    pl::testing::PumpMessages();
    pl::testing::SetMenuScript(nullptr);
    ASSERT_EQ(seen.size(), 1u);
    std::vector<UINT> ids;
    for (const auto& item : seen[0].items)
        if (item.depth == 0) ids.push_back(item.flags & MF_SEPARATOR ? 0 : item.id);
    // Six columns of seven entries each: the top button, a separator, three patterns, a separator
    // and a hatch.
    ASSERT_EQ(ids.size(), 42u);
    // Column 5 starts its patterns at 2000 + 2 + 3 * 5 = 2017 and ends with hatch 2000 + 20 + 5 =
    // 2025.
    const std::vector<UINT> lastColumn{2001, 0, 2017, 2018, 2019, 0, 2025};
    EXPECT_EQ(std::vector<UINT>(ids.end() - 7, ids.end()), lastColumn);
    // The grid opens directly below the control, in screen coordinates.
    EXPECT_EQ(seen[0].at.y, r.bottom);
    EXPECT_EQ(picker_->pattern, 13);
    EXPECT_EQ(picker_->IsGridOpen(), 0);
}

}  // namespace
