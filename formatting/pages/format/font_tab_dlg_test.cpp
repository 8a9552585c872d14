#include "formatting/pages/format/font_tab_dlg.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "graphics/drivers/gdi_resources.h"
#include "platform/user/user_test_fixture.h"

namespace {

class FontTabDlgTest : public usertest::UserTest {
  protected:
    // The screen's resolution comes with the process's pattern bitmaps, made once.
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }
};

ZcChFont Font(const std::string& face, float size, int32_t style, int32_t effects) {
    ZcChFont font{};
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
        if (dpi == 96 && c.size == 12) {
            EXPECT_EQ(page.m_lf.lfHeight, 16);
        }
        if (c.answered) page.m_lf.lfHeight = c.answered;
        ZcChFont out{};
        page.GetFontRecord(&out);
        EXPECT_FLOAT_EQ(out.size, c.read);
    }
}

TEST_F(FontTabDlgTest, StyleEffectsAndColourRoundTrip) {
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
    const std::string longFace(40, 'f');
    CFontTabDlg page(nullptr, 0, Font(longFace, 10, 0, 0), 0, nullptr, CF_SCREENFONTS, nullptr);
    EXPECT_EQ(std::strlen(page.m_lf.lfFaceName), 31u);
    ZcChFont out{};
    page.GetFontRecord(&out);
    EXPECT_EQ(std::string(out.faceName), longFace);
    std::strcpy(page.m_lf.lfFaceName, "Liberation Mono");
    page.GetFontRecord(&out);
    EXPECT_STREQ(out.faceName, "Liberation Mono");
}

}  // namespace
