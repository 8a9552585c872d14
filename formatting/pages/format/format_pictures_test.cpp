// The Format Code page as it is drawn, against a picture a person has looked at.
#include <gtest/gtest.h>

#include "formatting/pages/format/format_code_tab_dlg.h"
#include "formatting/pages/testing/page_picture_testing.h"
#include "platform/user/user_test_fixture.h"

namespace {

class FormatPicturesTest : public usertest::UserTest {
  protected:
    void TearDown() override {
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

}  // namespace
