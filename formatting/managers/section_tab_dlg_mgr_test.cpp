/*
 * Drives the legend, title and footnote dialogs against a real chart. Settings are made through
 * the chart's exports, then a dialog is run under a script or a manager is loaded and stored
 * directly, and the chart is read again. Together the tests cover an unedited OK, the units held
 * between Load and Store, and the opening page of a hidden section.
 */
#include <gtest/gtest.h>

#include <functional>

#include "formatting/managers/dialog_entries_p.h"
#include "formatting/managers/section_tab_dlg_mgr_p.h"
#include "formatting/managers/testing/chart_dialog_testing_p.h"
#include "formatting/managers/title_tab_dlg_mgr_p.h"
#include "formatting/pages/text/location_tab_dlg.h"

namespace {

class SectionDialogsTest : public zc::testing::ChartDialogTest {
  protected:
};

using Entry = int32_t (*)(HWND, uint32_t, int32_t);

TEST_F(SectionDialogsTest, OkAfterEveryPageKeepsEverySetting) {
    // The title's custom location is the case meant to bring these four values back unchanged; the
    // other two sections use numbered positions.
    float rect[4] = {0.5f, 0.25f, 2.5f, 0.75f};
    ASSERT_EQ(ZcChSetTitleLocation(h, -1, ZcChLocationTabDlg::kCustom, rect), ZC_OK);
    ASSERT_EQ(ZcChSetFootnoteLocation(h, -1, 1, rect), ZC_OK);
    // Last: a text makes its section visible with the flag 1.
    ASSERT_EQ(ZcChSetTitle(h, "Quarterly results"), ZC_OK);
    ASSERT_EQ(ZcChSetFootnote(h, "Source: the ledger"), ZC_OK);
    ASSERT_EQ(ZcChSetLegendLocation(h, -1, 3, rect), ZC_OK);
    ZcChTextLayout layout{2, 1, 0, -1};
    ASSERT_EQ(ZcChSetTitleTextLayout(h, &layout), ZC_OK);
    // The backdrop is read before it is changed, so the fields not set here keep the chart's own
    // values.
    ZcChBackdrop backdrop{};
    ASSERT_EQ(ZcChGetLegendBackdrop(h, &backdrop), ZC_OK);
    backdrop.frame.style = 1;
    backdrop.frame.width = 2;
    backdrop.shadow.style = 1;
    backdrop.shadow.offsetX = backdrop.shadow.offsetY = 3;
    ASSERT_EQ(ZcChSetLegendBackdrop(h, &backdrop), ZC_OK);
    zc::testing::UseListedFaces(h);
    ASSERT_EQ(ZcChLayout(h), ZC_OK);
    const struct {
        const char* what;
        Entry entry;
    } cases[] = {
        {"legend", UiChLegendTabDlgMgr}, {"title", UiChTitleTabDlgMgr}, {"footnote", UiChFootnoteTabDlgMgr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Three is the legend's number of pages; the title and footnote have a text page as well.
        EXPECT_GE(zc::testing::ExpectOkKeepsEverySetting(h, [&] { return c.entry(nullptr, h, 0); }), 3);
    }
}

// The manager holds twips: a 2-point frame is 40 twips, and goes back as 2 points.
TEST_F(SectionDialogsTest, BackdropLengthsAreHeldInTwips) {
    ZcChBackdrop backdrop{};
    ASSERT_EQ(ZcChGetTitleBackdrop(h, &backdrop), ZC_OK);
    backdrop.frame.style = 1;
    backdrop.frame.width = 2;
    ASSERT_EQ(ZcChSetTitleBackdrop(h, &backdrop), ZC_OK);
    // No dialog is shown here: Load and Store run on their own, so only the unit conversion can
    // change the width.
    ZcChTitleTabDlgMgr manager(nullptr, h, 0);
    ASSERT_EQ(manager.Load(), ZC_OK);
    EXPECT_FLOAT_EQ(manager.backdrop().frame.width, 40.0f);
    (void)manager.Store();
    ASSERT_EQ(ZcChGetTitleBackdrop(h, &backdrop), ZC_OK);
    EXPECT_FLOAT_EQ(backdrop.frame.width, 2.0f);
}

// A hidden legend opens on its Location page, where the other tabs follow the Visible check.
TEST_F(SectionDialogsTest, AHiddenSectionOpensOnItsLocation) {
    float rect[4] = {};
    ASSERT_EQ(ZcChSetLegendLocation(h, 0, 3, rect), ZC_OK);
    // Despite its name, backdropHidden records whether the Backdrop tab is enabled while the
    // legend is hidden, so it must be false.
    UINT first = 0;
    bool backdropHidden = false, backdropShown = false;
    pl::testing::Steps steps;
    steps.Then([&](HWND d) {
        first = pl::testing::DialogTemplateId(d);
        backdropHidden = zc::testing::TabEnabled(d, 0);
        pl::testing::ClickControl(d, ZcChLocationTabDlg::kIdVisible);
    });
    // The tab is looked at again in a separate step, after the click on Visible has been handled.
    steps.Then([&](HWND d) {
        backdropShown = zc::testing::TabEnabled(d, 0);
        pl::testing::ClickControl(d, IDOK);
    });
    zc::testing::RunScripted(steps, [&] { (void)UiChLegendTabDlgMgr(nullptr, h, 0); });
    EXPECT_EQ(first, ZcChLocationTabDlg::kTemplateId);
    EXPECT_FALSE(backdropHidden);
    EXPECT_TRUE(backdropShown);
    int32_t visible = 0, type = 0;
    ASSERT_EQ(ZcChGetLegendLocation(h, &visible, &type, rect), ZC_OK);
    // Any nonzero value counts as visible, so the check does not depend on whether the flag is 1
    // or -1.
    EXPECT_NE(visible, 0);
}

}  // namespace
