/*
 * Checks the conversion between a chart font record and the font dialog's fields, and then the
 * page at work. Most tests build the page with no manager and no window, where GetFontRecord
 * converts m_lf as it stands, so they can write m_lf themselves in place of a user's choice. The
 * last test opens the page in a hosted dialog and follows an edit from the controls through Apply
 * and OK to the record the manager takes.
 */
#include "formatting/pages/format/font_tab_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "formatting/pages/testing/page_host_testing.h"
#include "formatting/pickers/color_picker.h"
#include "graphics/drivers/gdi_resources.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/user_test_fixture.h"

namespace {

class FontTabDlgTest : public usertest::UserTest {
  protected:
    // The screen's resolution comes with the process's pattern bitmaps, made once.
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
    void TearDown() override {
        // Clears any steps a test left behind, so that they do not run in the next test's dialog.
        pl::testing::SetDialogScript({});
        UserTest::TearDown();
    }
};

constexpr int32_t kBoldStyle = 1;
// What the managers pass: screen fonts, TrueType only, effects, the template.
constexpr DWORD kManagerFlags = 0x40111;

ZcChFont Font(const std::string& face, float size, int32_t style, int32_t effects) {
    ZcChFont font{};
    // Copies at most one byte less than the field; the zeroed record supplies the terminator.
    std::memcpy(font.faceName, face.data(), std::min(face.size(), sizeof font.faceName - 1));
    font.size = size;
    font.style = style;
    font.effects = effects;
    font.red = 10;
    font.green = 20;
    font.blue = 30;
    return font;
}

TEST_F(FontTabDlgTest, HeightsBothWays) {
    const int32_t dpi = CFontTabDlg::Dpi();
    const struct {
        float size;
        LONG answered;  // the height the dialog answers
        float read;
    } cases[] = {
        {12, -MulDiv(12, dpi, 72), 12},
        {12, 0, 12},  // nothing answered: the loaded height read back
        {10.5f, 0, 11},
        {72, -MulDiv(72, dpi, 72), 72},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        CFontTabDlg page(nullptr, 0, Font("Liberation Sans", c.size, 0, 0), 0, nullptr, CF_SCREENFONTS,
                         nullptr);
        // The height depends on the resolution, so the exact 16 is checked at 96 dpi alone: (12 *
        // 96 - 48) / 72 + 1 = 16.33, cut to 16.
        if (dpi == 96 && c.size == 12) {
            EXPECT_EQ(page.m_lf.lfHeight, 16);
        }
        // A zero leaves the positive height the constructor computed. For 10.5 points at 96 dpi
        // that is 14, read back as (48 + 1008) / 96 = 11.
        if (c.answered) page.m_lf.lfHeight = c.answered;
        ZcChFont out{};
        page.GetFontRecord(&out);
        EXPECT_FLOAT_EQ(out.size, c.read);
    }
}

TEST_F(FontTabDlgTest, StyleEffectsAndColourRoundTrip) {
    // Style 3 is bold (1) with italic (2); the effects are underline (512) with strike-out (256),
    // together the 768 expected below.
    const ZcChFont in = Font("Liberation Serif", 10, 3, 512 | 256);
    CFontTabDlg page(nullptr, 0, in, 0, nullptr, CF_SCREENFONTS, nullptr);
    EXPECT_EQ(page.m_lf.lfWeight, FW_BOLD);
    EXPECT_EQ(page.m_lf.lfItalic, 1);
    EXPECT_NE(page.m_cf.Flags & CF_INITTOLOGFONTSTRUCT, 0u);
    ZcChFont out{};
    page.GetFontRecord(&out);
    EXPECT_STREQ(out.faceName, in.faceName);
    EXPECT_EQ(out.style, 3);
    EXPECT_EQ(out.effects, 768);
    EXPECT_EQ(out.red, 10);
    EXPECT_EQ(out.green, 20);
    EXPECT_EQ(out.blue, 30);
}

// The dialog holds 31 characters of a face; the record 47.
TEST_F(FontTabDlgTest, ALongFaceStaysWholeUnlessAnotherIsChosen) {
    // 40 characters fit the record but not the dialog's field, so the two hold different lengths
    // of the same name.
    const std::string longFace(40, 'f');
    CFontTabDlg page(nullptr, 0, Font(longFace, 10, 0, 0), 0, nullptr, CF_SCREENFONTS, nullptr);
    EXPECT_EQ(std::strlen(page.m_lf.lfFaceName), 31u);
    ZcChFont out{};
    page.GetFontRecord(&out);
    EXPECT_EQ(std::string(out.faceName), longFace);
    // The name no longer matches the first 31 characters of the loaded face, so it replaces the
    // long one, and nothing of the 40 characters already in `out` may remain behind it.
    std::strcpy(page.m_lf.lfFaceName, "Liberation Mono");
    page.GetFontRecord(&out);
    EXPECT_STREQ(out.faceName, "Liberation Mono");
}

// As a tab page: it opens on the record with the picker in the colour list, draws the sample in the
// picker's colour, hands the edits to the manager on Apply and OK, and shows the help topics.
TEST_F(FontTabDlgTest, HostedPageEditsTheRecord) {
    const ZcChFont in = Font("Liberation Serif", 12, kBoldStyle, 0);
    ZcChFont taken{};
    zc::testing::PageHost host(
        CFontTabDlg::kTemplateId,
        [&](CTabDlgMgr* m) { return new CFontTabDlg(m, 0, in, 0, nullptr, kManagerFlags, nullptr); }, 168);
    // Runs each time the manager takes the page, so `taken` ends with what OK handed over, after
    // Apply.
    host.onTake = [&](CTabDlg* page) { static_cast<CFontTabDlg*>(page)->GetFontRecord(&taken); };
    std::string face, size;
    bool pickerBound = false;
    int red = 0;
    pl::testing::Steps steps;
    steps
        .Then([&](HWND d) {
            face = pl::testing::ControlText(d, cmb1);
            size = pl::testing::ControlText(d, cmb3);
            // FromHandlePermanent answers just for windows with an attached object, so a plain
            // combo box that was not subclassed gives null.
            auto* picker = dynamic_cast<CColorPicker*>(CWnd::FromHandlePermanent(GetDlgItem(d, cmb4)));
            pickerBound = picker != nullptr;
            if (picker) picker->SelectColor(ZcChColor{255, 0, 0, 0});
            // Turns underline on, which appears as effects 512 in the record.
            pl::testing::ClickControl(d, chx2);
        })
        .Then([&](HWND d) {
            const HWND sample = GetDlgItem(d, stc6);
            // Forces the pending paint now, so that the pixels read below show the red text.
            UpdateWindow(sample);
            RECT r{};
            GetClientRect(sample, &r);
            // Counts pixels of exactly pure red. Smoothed edges have other shades and the glyphs
            // depend on the font, so the check asks for more than 20 and not for a fixed number.
            for (int y = 0; y < r.bottom; ++y)
                for (int x = 0; x < r.right; ++x)
                    red += pl::testing::WindowPixel(sample, x, y) == RGB(255, 0, 0);
            // Apply leaves the dialog open, so the help and OK steps still have a page to act on.
            pl::testing::ClickControl(d, psh3);
        })
        .Then([](HWND d) { pl::testing::ClickControl(d, pshHelp); })
        .Then([](HWND d) { pl::testing::ClickControl(d, IDOK); })
        .Install();
    EXPECT_EQ(host.DoModal(), IDOK);
    EXPECT_EQ(face, "Liberation Serif");
    EXPECT_EQ(size, "12");
    EXPECT_TRUE(pickerBound);
    EXPECT_GT(red, 20);
    EXPECT_EQ(host.taken, 2);  // Apply, then OK
    EXPECT_EQ(host.applied, 2);
    EXPECT_STREQ(taken.faceName, "Liberation Serif");
    EXPECT_FLOAT_EQ(taken.size, 12);
    // Bold came with the record and was not touched, so it must survive the edits to colour and
    // underline.
    EXPECT_EQ(taken.style, kBoldStyle);
    EXPECT_EQ(taken.effects, 512);
    EXPECT_EQ(taken.red, 255);
    EXPECT_EQ(taken.green, 0);
    EXPECT_EQ(pl::testing::HelpCalls().size(), 2u);
}

}  // namespace
