#include <ft2build.h>
#include <gtest/gtest.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/objects/new_guarded.h"
#include "framework/objects/new_guarded_testhooks.h"
#include "graphics/drivers/testing/recording_drivers.h"
#include "graphics/render/render_driver.h"
#include "graphics/text/tx_gdi2.h"
#include "platform/fonts/font_testhooks.h"
#include "platform/testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zc_status.h"
#include "zcwin/font.h"

namespace {

constexpr const char kFace[] = "Liberation Sans";
constexpr const char kFaceFile[] = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
// The font area's fixture face of two kerning characters no installed face has.
constexpr const char kKernedFile[] = ZC_TESTDATA_DIR "/../../platform/fonts/testdata/fonts/ZcTestKerned.ttf";

size_t LiveGdiObjects() {
    return pl::testing::LiveCount(pl::HandleKind::GdiObject);
}

// A memory DC for the length of a test, with a text driver bound to it.
class TxGdi2Test : public ::testing::Test {
  protected:
    void SetUp() override {
        screen_ = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
        dc_ = CreateCompatibleDC(screen_);
        ASSERT_NE(dc_, nullptr);
    }
    void TearDown() override {
        DeleteDC(dc_);
        DeleteDC(screen_);
        pl::testing::ResetUser();
        pl::testing::ClearDebugOutput();
    }
    static ZcFont Font(float points, int32_t style = 0, const char* face = kFace) {
        ZcFont f(face, 12, style, 0, ZcColor());
        f.SetSize(points);
        return f;
    }

    HDC screen_ = nullptr;
    HDC dc_ = nullptr;
};

// Design-unit advances of the face, read straight from the font file.
class FaceFile {
  public:
    FaceFile() {
        if (FT_Init_FreeType(&library_) == 0 && FT_New_Face(library_, kFaceFile, 0, &face_) != 0)
            face_ = nullptr;
    }
    ~FaceFile() {
        if (face_) FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    FT_Face get() const { return face_; }
    FT_Outline* Outline(char c) {
        if (FT_Load_Char(face_, c, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return nullptr;
        return &face_->glyph->outline;
    }

  private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace

TEST_F(TxGdi2Test, NothingIsLoadedBeforeBinding) {
    ZcTxGdi2 tx;
    EXPECT_EQ(tx.SetFont(Font(10)), ZC_OK);
    EXPECT_EQ(tx.MeasureText("Sales", 0), 0);
    EXPECT_EQ(tx.GetTextMetrics().height, 0);
    EXPECT_EQ(tx.GetOutlineScale(), 0.0f);
    EXPECT_EQ(tx.GetGlyphOutline('A'), nullptr);
    EXPECT_EQ(tx.GetKerning('A', 'V'), 0);
    EXPECT_EQ(tx.GetFont().GetFaceName(), nullptr);
}

TEST_F(TxGdi2Test, MeasuresInTwipsThroughDesignUnits) {
    ZcTxGdi2 tx;
    ASSERT_EQ(tx.SetHDC(dc_), ZC_OK);
    ASSERT_EQ(tx.SetFont(Font(10)), ZC_OK);
    // The face is realised at its 2048-unit em square; 'l' advances 455 units, 'e' 1139.
    EXPECT_FLOAT_EQ(tx.GetOutlineScale(), 200.0f / 2048.0f);
    const struct {
        float points;
        const char* text;
        int32_t twips;
    } cases[] = {
        {10, "l", 44},          // 44.43
        {10, "e", 111},         // 111.23
        {10, "ll", 88},         // the sum is scaled, not each character
        {24, "l", 106},         // 106.64
        {24, "e", 266},         // 266.95
        {10, "\xC3\xA9", 111},  // UTF-8 e acute is one character, as wide as e
        {10, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " " << c.text);
        ASSERT_EQ(tx.SetFont(Font(c.points)), ZC_OK);
        EXPECT_EQ(tx.MeasureText(c.text, 0), c.twips);
    }
    EXPECT_EQ(tx.MeasureText(nullptr, 0), 0);
    // The extent's height is the line height of the metrics.
    ASSERT_EQ(tx.SetFont(Font(10)), ZC_OK);
    const ZcTextMetrics& m = tx.GetTextMetrics();
    EXPECT_GT(m.ascent, 0);
    EXPECT_GT(m.descent, 0);
    EXPECT_EQ(m.height, static_cast<int32_t>((1854 + 434) * 200.0f / 2048.0f));
    EXPECT_EQ(tx.GetTextExtent("l", 0).y, m.height);
    EXPECT_EQ(tx.GetTextExtent("l", 0).x, 44);
    // Metrics outlive the binding; GDI is asked again only for characters not measured yet.
    EXPECT_EQ(tx.ReleaseHDC(), dc_);
    EXPECT_EQ(tx.MeasureText("l", 0), 44);
    // Without a context a character not measured yet answers the average width, which is not kept:
    // 'W' advances 1933 units once GDI can be asked.
    EXPECT_NE(tx.MeasureText("W", 0), 188);
    ASSERT_EQ(tx.SetHDC(dc_), ZC_OK);
    EXPECT_EQ(tx.MeasureText("W", 0), 188);
    tx.ReleaseHDC();
    tx.ReleaseResources();
    EXPECT_EQ(tx.MeasureText("l", 0), 0);
}

TEST_F(TxGdi2Test, KerningPairNarrowsAV) {
    FaceFile file;
    ASSERT_NE(file.get(), nullptr);
    FT_Vector fromFile{};
    ASSERT_EQ(FT_Get_Kerning(file.get(), FT_Get_Char_Index(file.get(), 'A'),
                             FT_Get_Char_Index(file.get(), 'V'), FT_KERNING_UNSCALED, &fromFile),
              0);
    ZcTxGdi2 tx;
    ASSERT_EQ(tx.SetHDC(dc_), ZC_OK);
    ASSERT_EQ(tx.SetFont(Font(100)), ZC_OK);
    const int32_t kern = tx.GetKerning('A', 'V');
    EXPECT_LT(kern, 0);
    EXPECT_EQ(kern, fromFile.x);
    EXPECT_EQ(tx.GetKerning('A', 0), 0);
    EXPECT_EQ(tx.GetKerning('l', 'l'), 0);
    const float scale = tx.GetOutlineScale();
    const int32_t a = tx.MeasureText("A", 0);
    const int32_t av = tx.MeasureText("AV", 0);
    const int32_t va = tx.MeasureText("VA", 0);
    // 'A' and 'V' both advance 1366 units.
    EXPECT_EQ(a, static_cast<int32_t>(1366 * scale));
    EXPECT_EQ(av, static_cast<int32_t>((2 * 1366 + kern) * scale));
    EXPECT_LT(av, 2 * a);
    EXPECT_LT(va, 2 * a);
    // Pairs whose two orders kern differently: each order is looked up on its own, as in the file.
    for (const char* pair : {"To", "oT", "LT", "TL"}) {
        SCOPED_TRACE(pair);
        FT_Vector amount{};
        ASSERT_EQ(FT_Get_Kerning(file.get(), FT_Get_Char_Index(file.get(), pair[0]),
                                 FT_Get_Char_Index(file.get(), pair[1]), FT_KERNING_UNSCALED, &amount),
                  0);
        EXPECT_EQ(tx.GetKerning(pair[0], pair[1]), amount.x);
    }
    EXPECT_EQ(tx.GetKerning('T', 'o'), -227);
    EXPECT_EQ(tx.GetKerning('o', 'T'), 0);
    EXPECT_LT(tx.MeasureText("To", 0), tx.MeasureText("oT", 0));
    tx.ReleaseHDC();
}

// The face a character lacking from the font is drawn from kerns it with the characters that face draws,
// never with those of another face; text drawn as outlines advances as it measures.
TEST_F(TxGdi2Test, EachFaceKernsTheCharactersItDraws) {
    ASSERT_TRUE(pl::fonts::testing::AddFontFile(kKernedFile, "ZcTest Kerned"));
    ZcTxGdi2 tx;
    ASSERT_EQ(tx.SetHDC(dc_), ZC_OK);
    ASSERT_EQ(tx.SetFont(Font(100)), ZC_OK);
    // Design units of the font's 2048: the fixture's 700 and 800 of 1000 advance 1434 and 1638 here.
    const auto width = [&](uint32_t ch) {
        ABC abc{};
        return GetCharABCWidthsA(dc_, ch, ch, &abc) ? abc.abcA + static_cast<int32_t>(abc.abcB) + abc.abcC
                                                    : 0;
    };
    if (width(0xE500) != 1434) GTEST_SKIP() << "another installed face draws U+E500";
    zc_test::RecordingDisplayDriver target;
    ZcRenderDriver outlines{&tx, &target};
    outlines.SetTextMeasureFlag(1);
    // Where the text's last glyph starts, twips.
    const auto lastGlyphX = [&](const char* text) {
        static_cast<void>(outlines.DrawText(text, {0, 0}, 0, 0));
        const std::vector<zc_test::DrawCall> calls = target.Take();
        float x = 1e9f;
        for (const ZcPointF& p : calls.back().blocks.at(0)) x = std::min(x, p.x);
        return x;
    };
    const struct {
        const char* text;
        uint32_t first, second;
        int32_t kerning;
    } cases[] = {
        {"AV", 'A', 'V', -152},                              // the font's own face
        {"\xEE\x94\x80\xEE\x94\x81", 0xE500, 0xE501, -246},  // the fallback face's -120
        {"\xEE\x94\x81\xEE\x94\x80", 0xE501, 0xE500, 0},     // a pair it does not list
        {"A\xEE\x94\x80", 'A', 0xE500, 0},                   // its A is not the A drawn
        {"\xEE\x94\x80\x41", 0xE500, 'A', 0},
    };
    const float scale = tx.GetOutlineScale();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tx.GetKerning(static_cast<int32_t>(c.first), static_cast<int32_t>(c.second)), c.kerning);
        const int32_t measured = tx.MeasureText(c.text, 0);
        EXPECT_EQ(measured, static_cast<int32_t>((width(c.first) + width(c.second) + c.kerning) * scale));
        const char* second = c.text + (c.first < 0x80 ? 1 : 3);
        EXPECT_NEAR(lastGlyphX(c.text) - lastGlyphX(second), measured - tx.MeasureText(second, 0), 1.0f);
    }
    EXPECT_EQ(tx.MeasureText("AV\xEE\x94\x80\xEE\x94\x81", 0),
              static_cast<int32_t>((2 * 1366 - 152 + 1434 + 1638 - 246) * scale));

    // With the fixture chosen, Latin letters it lacks come from a Latin face: they kern as it does.
    ASSERT_EQ(tx.SetFont(Font(100, 0, "ZcTest Kerned")), ZC_OK);
    EXPECT_EQ(tx.GetKerning('A', 0xE500), -80);
    EXPECT_EQ(tx.GetKerning('o', 'T'), ZcWinGetCharKerning(dc_, 'o', 'T'));
    EXPECT_EQ(tx.GetKerning('T', 'o'), ZcWinGetCharKerning(dc_, 'T', 'o'));
    EXPECT_EQ(tx.GetKerning('V', 'A'), 0);
    tx.ReleaseHDC();
    EXPECT_EQ(tx.GetKerning('A', 0xE500), -80);
    EXPECT_EQ(tx.GetKerning('T', 'o'), 0);  // GDI cannot be asked
}

TEST_F(TxGdi2Test, SizeChangeRescalesWithoutRealisingAgain) {
    ZcTxGdi2 tx;
    ASSERT_EQ(tx.SetHDC(dc_), ZC_OK);
    const size_t before = LiveGdiObjects();
    ASSERT_EQ(tx.SetFont(Font(10)), ZC_OK);
    EXPECT_EQ(LiveGdiObjects(), before + 1);
    HGDIOBJ realised = GetCurrentObject(dc_, OBJ_FONT);
    const int32_t height10 = tx.GetTextMetrics().height;

    ASSERT_EQ(tx.SetFont(Font(20)), ZC_OK);
    EXPECT_EQ(GetCurrentObject(dc_, OBJ_FONT), realised);
    EXPECT_EQ(LiveGdiObjects(), before + 1);
    EXPECT_NEAR(tx.GetTextMetrics().height, 2 * height10, 1);
    EXPECT_EQ(tx.GetFont().GetSize(), 20.0f);

    // A new style realises a new font and deletes the old one.
    ASSERT_EQ(tx.SetFont(Font(20, ZcFontBold)), ZC_OK);
    EXPECT_NE(GetCurrentObject(dc_, OBJ_FONT), realised);
    EXPECT_EQ(LiveGdiObjects(), before + 1);
    EXPECT_GT(tx.MeasureText("e", 0), 0);

    // A font without a face drops the font data and keeps the realised font.
    ZcFont faceless = Font(20);
    faceless.ReleaseFace();
    EXPECT_EQ(tx.SetFont(faceless), ZC_OK);
    EXPECT_EQ(tx.MeasureText("e", 0), 0);
    EXPECT_EQ(LiveGdiObjects(), before + 1);

    // Binding again selects the realised font; the destructor releases everything.
    tx.ReleaseHDC();
    ASSERT_EQ(tx.SetHDC(dc_), ZC_OK);
    EXPECT_NE(GetCurrentObject(dc_, OBJ_FONT), realised);
    tx.ReleaseHDC();
    tx.ReleaseResources();
    EXPECT_EQ(LiveGdiObjects(), before);
}

TEST_F(TxGdi2Test, FailedFontFallsBackToTheDefaultFace) {
    ZcTxGdi2 tx;
    ASSERT_EQ(tx.SetHDC(dc_), ZC_OK);
    // The outline metrics block cannot be had: the font is not loaded; the default face is.
    const ZcFont serif = Font(10, 0, "Liberation Serif");
    const ZcFont mono = Font(10, 0, "Liberation Mono");
    zc::testing::FailGuardedAllocation(1);
    EXPECT_EQ(tx.SetFont(serif), ZC_E_FONT);
    zc::testing::FailGuardedAllocation(0);
    EXPECT_EQ(tx.GetError(), ZC_E_FONT);
    ASSERT_NE(tx.GetFont().GetFaceName(), nullptr);
    EXPECT_EQ(tx.GetFont().CompareFace(ZcDefaultFont()), 0);
    EXPECT_GT(tx.MeasureText("e", 0), 0);

    // With 1502 already in the error word a failure is taken as the retry failing: no second retry.
    zc::testing::FailGuardedAllocation(1);
    EXPECT_EQ(tx.SetFont(mono), ZC_E_FONT);
    zc::testing::FailGuardedAllocation(0);
    EXPECT_EQ(tx.MeasureText("e", 0), 0);
    EXPECT_EQ(tx.GetFont().GetFaceName(), nullptr);
    tx.ReleaseHDC();
}

TEST_F(TxGdi2Test, GlyphOutlinesMatchTheFontFile) {
    FaceFile file;
    ASSERT_NE(file.get(), nullptr);
    ZcTxGdi2 tx;
    ASSERT_EQ(tx.SetHDC(dc_), ZC_OK);
    ASSERT_EQ(tx.SetFont(Font(10)), ZC_OK);

    for (char c : {'I', 'O', 'e'}) {
        SCOPED_TRACE(c);
        FT_Outline* ft = file.Outline(c);
        ASSERT_NE(ft, nullptr);
        ZcGlyphOutline* outline = tx.GetGlyphOutline(c);
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->contourCount, ft->n_contours);
        const FT_Glyph_Metrics& gm = file.get()->glyph->metrics;
        EXPECT_EQ(outline->blackBoxWidth, gm.width);
        EXPECT_EQ(outline->leftBearing, gm.horiBearingX);
        EXPECT_EQ(outline->leftBearing + outline->blackBoxWidth + outline->rightBearing, gm.horiAdvance);
        for (int32_t i = 0; i < outline->contourCount; ++i) {
            ZcGlyphContour& contour = outline->GetContour(i);
            EXPECT_GT(contour.curveCount, 0);
            // Every point lies inside the glyph's box, and the x offset moves them all.
            const ZcPointF start = contour.GetStartPoint(0.0f);
            EXPECT_EQ(contour.GetStartPoint(100.0f).x, start.x + 100.0f);
            for (int32_t j = 0; j < contour.curveCount; ++j) {
                ZcGlyphCurve& curve = contour.GetCurve(j);
                EXPECT_TRUE(curve.GetType() == ZcGlyphCurveLine || curve.GetType() == ZcGlyphCurveSpline);
                for (int32_t k = 0; k < curve.pointCount; ++k) {
                    const ZcPointF p = curve.GetPoint(0.0f, k);
                    EXPECT_GE(p.x, gm.horiBearingX - 1);
                    EXPECT_LE(p.x, gm.horiBearingX + gm.width + 1);
                }
            }
        }
    }

    // 'I' is one rectangle: a start point and straight lines, the first point the font file's first.
    FT_Outline* ft = file.Outline('I');
    ZcGlyphOutline* outline = tx.GetGlyphOutline('I');
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->contourCount, 1);
    ZcGlyphContour& contour = outline->GetContour(0);
    const ZcPointF start = contour.GetStartPoint(0.0f);
    EXPECT_EQ(start.x, static_cast<float>(ft->points[0].x));
    EXPECT_EQ(start.y, static_cast<float>(ft->points[0].y));
    ASSERT_EQ(contour.curveCount, 1);
    ZcGlyphCurve& lines = contour.GetCurve(0);
    EXPECT_EQ(lines.GetType(), ZcGlyphCurveLine);
    ASSERT_GE(lines.pointCount, 3);
    EXPECT_EQ(lines.GetPoint(0.0f, 0).x, static_cast<float>(ft->points[1].x));
    EXPECT_EQ(lines.GetPoint(0.0f, 0).y, static_cast<float>(ft->points[1].y));
    // Out of range indices answer empty readers.
    EXPECT_EQ(outline->GetContour(1).curveCount, 0);
    EXPECT_EQ(contour.GetCurve(5).pointCount, 0);

    // The space has no outline: it advances by its width alone.
    outline = tx.GetGlyphOutline(' ');
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->contourCount, 0);
    EXPECT_EQ(outline->leftBearing, 0);
    EXPECT_EQ(outline->rightBearing, 0);
    EXPECT_EQ(outline->blackBoxWidth, 569);
    tx.ReleaseHDC();
    EXPECT_EQ(tx.GetGlyphOutline('I'), nullptr);
}

TEST_F(TxGdi2Test, BindingErrors) {
    ZcTxGdi2 tx;
    HDC other = CreateCompatibleDC(screen_);
    ASSERT_EQ(tx.SetHDC(dc_), ZC_OK);
    EXPECT_EQ(tx.SetHDC(other), ZC_E_FACILITY);
    EXPECT_TRUE(pl::testing::DebugOutputContains("ZcTxGdi2::SetHDC called when hdc != NULL"));
    // The first binding stays.
    EXPECT_EQ(tx.SetFont(Font(10)), ZC_OK);
    EXPECT_EQ(GetCurrentObject(other, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(tx.ReleaseHDC(), dc_);
    EXPECT_EQ(tx.ReleaseHDC(), nullptr);
    EXPECT_TRUE(pl::testing::DebugOutputContains("ZcTxGdi2::ReleaseHDC called when hdc == NULL"));

    // A context bound over a bound one: the message box, then the first is released.
    ZcDC first(dc_), second(other);
    EXPECT_EQ(tx.SetDc(&first), ZC_OK);
    EXPECT_EQ(tx.SetDc(&second), ZC_OK);
    EXPECT_EQ(tx.ReleaseDc(), &second);
    EXPECT_EQ(tx.ReleaseDc(), nullptr);
    const auto& boxes = pl::testing::MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "ZcTxGdi2::SetDc called with non-null cdc");
    EXPECT_EQ(boxes[1].text, "ZcTxGdi2::ReleaseDc called with null cdc");
    EXPECT_EQ(boxes[0].caption, "ZcChart Error");
    EXPECT_NE(boxes[0].type & 0x1000u, 0u);

    EXPECT_EQ(tx.SetDc(nullptr), ZC_E_DEVICE);
    EXPECT_EQ(tx.GetError(), ZC_E_DEVICE);
    EXPECT_EQ(tx.SetHDC(nullptr), ZC_E_DEVICE);
    EXPECT_EQ(tx.SetHDC(other), ZC_OK);  // the failed handle was forgotten
    tx.ReleaseHDC();
    DeleteDC(other);
}
