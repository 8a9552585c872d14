/*
 * Exercises the GDI wrappers and the engine's resources through the user-layer fixture. The first
 * test adds a small bitmap resource, loads it, blits it onto a colour canvas, fills with a brush
 * made from it and then reads a font's description back. The second loads resources the engine
 * already has and compares sizes, item ids and texts.
 */
#include "platform/mfc/gdi_objects.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/user/dialog_template.h"
#include "platform/user/user_test_fixture.h"

using usertest::UserTest;

// A bitmap resource comes out with its ink in the text colour and the rest in the background colour; a
// pattern brush keeps its pattern once the bitmap is gone.
TEST_F(UserTest, BitmapsFromResourcesAndTheBrushesMadeOfThem) {
    // Row 0 has ink at x = 0, 1 and 8, row 1 at x = 1 only. The height is 3 but two rows are
    // given, and the third is expected to be blank.
    pl::testing::AddBitmapResource(9601, 10, 3, {"##......#.", ".#"});
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(9601));
    BITMAP info{};
    ASSERT_EQ(strip.GetBitmap(&info), static_cast<int>(sizeof info));
    EXPECT_EQ(info.bmWidth, 10);
    EXPECT_EQ(info.bmHeight, 3);
    EXPECT_EQ(info.bmBitsPixel, 1);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(9602));
    EXPECT_EQ(missing.GetBitmap(&info), 0);
    // The resource belongs to the engine's module, so a lookup with a null module must not find
    // it.
    EXPECT_EQ(LoadBitmapA(nullptr, MAKEINTRESOURCEA(9601)), nullptr);

    HDC screen = GetDC(nullptr);
    HDC target = CreateCompatibleDC(screen);
    HDC source = CreateCompatibleDC(screen);
    HBITMAP canvas = CreateCompatibleBitmap(screen, 10, 3);
    HGDIOBJ oldTarget = SelectObject(target, canvas);
    HGDIOBJ oldSource = SelectObject(source, strip);
    // A blit from a one-bit bitmap to a colour one takes its two colours from the target context,
    // so ink is expected in red and the rest in blue.
    SetTextColor(target, RGB(255, 0, 0));
    SetBkColor(target, RGB(0, 0, 255));
    ASSERT_TRUE(BitBlt(target, 0, 0, 10, 3, source, 0, 0, SRCCOPY));
    struct Pixel {
        int x, y;
        COLORREF colour;
    };
    const Pixel pixels[] = {{0, 0, RGB(255, 0, 0)}, {1, 0, RGB(255, 0, 0)}, {2, 0, RGB(0, 0, 255)},
                            {8, 0, RGB(255, 0, 0)}, {0, 1, RGB(0, 0, 255)}, {1, 1, RGB(255, 0, 0)},
                            {5, 2, RGB(0, 0, 255)}};
    for (const Pixel& p : pixels) EXPECT_EQ(GetPixel(target, p.x, p.y), p.colour) << p.x << "," << p.y;

    CBrush pattern, hatch;
    ASSERT_TRUE(pattern.CreatePatternBrush(&strip));
    EXPECT_TRUE(hatch.CreateHatchBrush(HS_CROSS, RGB(0, 128, 0)));
    // The wrapper is empty after its failed load, so there is no bitmap to make a brush from.
    EXPECT_FALSE(CBrush().CreatePatternBrush(&missing));
    // A bitmap should not be deleted while a device context has it selected, so the old one goes
    // back first.
    SelectObject(source, oldSource);
    strip.DeleteObject();
    // Different colours from the blit show that the brush stores only the pattern and takes its
    // colours from the context at fill time.
    SetTextColor(target, RGB(0, 0, 0));
    SetBkColor(target, RGB(255, 255, 255));
    const RECT all{0, 0, 10, 3};
    ASSERT_TRUE(FillRect(target, &all, pattern));
    EXPECT_EQ(GetPixel(target, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(target, 2, 0), RGB(255, 255, 255));

    SelectObject(target, oldTarget);
    DeleteObject(canvas);
    DeleteDC(source);
    DeleteDC(target);
    ReleaseDC(nullptr, screen);

    LOGFONTA lf{};
    // A negative height asks for the character height rather than the cell height; the sign must
    // survive the round trip.
    lf.lfHeight = -13;
    lf.lfWeight = FW_BOLD;
    CFont font;
    ASSERT_TRUE(font.CreateFontIndirect(&lf));
    LOGFONTA back{};
    EXPECT_EQ(font.GetLogFont(&back), static_cast<int>(sizeof back));
    EXPECT_EQ(back.lfHeight, -13);
    EXPECT_EQ(back.lfWeight, FW_BOLD);
    EXPECT_EQ(CFont().GetLogFont(&back), 0);
}

// The formatting pickers' strips (nine and eleven rows of 13 pixels), the pen-width dialog and the texts.
TEST_F(UserTest, ThePickerStripsAndTheirTexts) {
    struct Strip {
        UINT id;
        int height;
    };
    for (const Strip& s : {Strip{104, 117}, Strip{105, 143}}) {
        CBitmap strip;
        ASSERT_TRUE(strip.LoadBitmap(s.id)) << s.id;
        BITMAP info{};
        ASSERT_EQ(strip.GetBitmap(&info), static_cast<int>(sizeof info));
        EXPECT_EQ(info.bmWidth, 90);
        EXPECT_EQ(info.bmHeight, s.height);
    }
    const pl::user::DialogTemplate* pen =
        pl::user::FindDialogTemplate(pl::EngineModule(), MAKEINTRESOURCEA(106));
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->caption, "Pen Width");
    std::vector<int> ids;
    for (const auto& item : pen->items) ids.push_back(item.id);
    // The whole vector is compared in template order, so a reordered item fails just as a missing
    // one does.
    EXPECT_EQ(ids, (std::vector<int>{-1, 1003, IDOK, IDCANCEL}));
    struct Text {
        UINT id;
        const char* text;
    };
    for (const Text& t :
         {Text{2001, "Automatic"}, Text{2002, "Custom..."}, Text{2003, "None"}, Text{2004, "%d points"},
          Text{2005, "1"}, Text{3104, "Valid range is from %s to %s"},
          Text{3107, "Maximum must be greater than minimum."}}) {
        char buffer[64] = {};
        // LoadStringA returns the number of characters copied, 0 for an unknown id.
        EXPECT_GT(LoadStringA(pl::EngineModule(), t.id, buffer, sizeof buffer), 0) << t.id;
        EXPECT_STREQ(buffer, t.text);
    }
}
