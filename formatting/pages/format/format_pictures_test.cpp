// The Format Code and Font pages as they are drawn, against pictures a person has looked at.
#include <gtest/gtest.h>

#include <cstring>

#include "formatting/pages/format/font_tab_dlg.h"
#include "formatting/pages/format/format_code_tab_dlg.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "graphics/drivers/gdi_resources.h"
#include "platform/fonts/font_testhooks.h"
#include "platform/user/user_test_fixture.h"

namespace {

class FormatPicturesTest : public usertest::UserTest {
  protected:
    // The Font page reads the screen's resolution, which comes with the process's pattern bitmaps.
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    // The face list shows the standard faces only, whatever else the machine has installed.
    void SetUp() override {
        UserTest::SetUp();
        pl::fonts::testing::ListOnlyFamilies({"Liberation Mono", "Liberation Sans", "Liberation Serif"});
    }
    void TearDown() override {
        pl::fonts::testing::ListOnlyFamilies({});
        pl::testing::SetDialogScript({});
        UserTest::TearDown();
    }
};

TEST_F(FormatPicturesTest, FormatCodePage) {
    const int32_t differing = zc::testing::PageDiffersFromGolden(
        CFormatCodeTabDlg::kTemplateId,
        [](CTabDlgMgr* m) { return new CFormatCodeTabDlg(m, CFormatCodeTabDlg::kTemplateId, "0.00%"); },
        "format_code_page.png");
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, zc::testing::kPictureTolerance);
}

// A bold 12-point face in dark red, as the text dialogs open it.
TEST_F(FormatPicturesTest, FontPage) {
    ZcChFont font{};
    std::strcpy(font.faceName, "Liberation Serif");
    font.size = 12;
    font.style = 1;
    font.red = 128;
    const int32_t differing = zc::testing::PageDiffersFromGolden(
        CFontTabDlg::kTemplateId,
        [font](CTabDlgMgr* m) { return new CFontTabDlg(m, 0, font, 0, nullptr, 0x40111, nullptr); },
        "font_page.png", 168);
    EXPECT_GE(differing, 0);
    EXPECT_LE(differing, zc::testing::kPictureTolerance);
}

}  // namespace
