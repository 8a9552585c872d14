/*
 * Runs ZcBitmap through the cycle of a window's paint and reads the window's pixels back to see
 * what arrived. The fixture holds a 40 by 30 popup and a driver bound to its context. Paint makes
 * a memory driver for the call, renders only when the bitmap is missing and counts those renders.
 * The later tests call the create, select, draw and deselect steps directly, to pin down their
 * status codes and the rectangle that is copied.
 */
#include "graphics/window/bitmap.h"

#include <gtest/gtest.h>

#include "graphics/drivers/ds_gdi2.h"
#include "platform/user/user_test_fixture.h"
#include "zcchart/zc_status.h"

namespace {

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A window and a display driver bound to its context, as a chart window has during a paint.
class BitmapTest : public usertest::UserTest {
  protected:
    void SetUp() override {
        UserTest::SetUp();
        hwnd_ = Make(usertest::kPlain, WS_POPUP | WS_VISIBLE, RECT{0, 0, kWidth, kHeight});
        ASSERT_NE(hwnd_, nullptr);
        dc_ = GetDC(hwnd_);
        ASSERT_EQ(window_.SetHDC(dc_, ZcDcWindow), ZC_OK);
    }
    void TearDown() override {
        // The driver borrows dc_, so it lets go before the context is given back to the window.
        window_.ReleaseHDC();
        ReleaseDC(hwnd_, dc_);
        UserTest::TearDown();
    }
    void Fill(HDC dc, RECT r, COLORREF color) {
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(dc, &r, brush);
        DeleteObject(brush);
    }
    // One paint in draw mode 1: render into the bitmap when there is none, then copy it to the window.
    int32_t Paint(ZcBitmap& bitmap, int* renders) {
        ZcDsGdi2* memory = ZcBitmap::CreateDriver(window_);
        if (!memory) return ZC_E_NOMEMORY;
        int32_t status = ZC_OK;
        if (!bitmap.GetBitmap()) {
            // The steps are chained through status: each runs only if the one before succeeded, so
            // a render is counted only for a bitmap that was really selected.
            status = bitmap.CreateBitmap(window_, ZcPoint(kWidth, kHeight));
            if (status == ZC_OK) status = bitmap.SelectBitmap(*memory);
            if (status == ZC_OK) {
                // The pixels of a new bitmap are undefined, so white covers the whole of it before
                // the red block goes in.
                static_cast<void>(memory->DrawRectangle(ZcRectF({0, 0}, {float(kWidth), float(kHeight)}),
                                                        ZcBrush(ZcColor(255, 255, 255)), ZcDefaultPen));
                // The right and bottom edges are exclusive: red covers x 5 to 14 and y 5 to 9.
                Fill(memory->GetHDC(), RECT{5, 5, 15, 10}, kRed);
                ++*renders;
            }
        } else {
            status = bitmap.SelectBitmap(*memory);
        }
        if (status == ZC_OK) {
            status = bitmap.Draw(window_, ZcRect({0, 0}, {kWidth, kHeight}), *memory, ZcPoint(0, 0));
            // Deselecting belongs in this branch, since without a selection it answers
            // ZC_E_DEVICE. It must also come before DestroyDriver, so that the bitmap is free for
            // the next paint's context.
            EXPECT_EQ(bitmap.DeselectBitmap(*memory), ZC_OK);
        }
        ZcBitmap::DestroyDriver(memory);
        return status;
    }
    HWND hwnd_ = nullptr;
    HDC dc_ = nullptr;
    ZcDsGdi2 window_;
};

TEST_F(BitmapTest, EveryPaintCopiesTheBitmapRenderedOnce) {
    ZcBitmap bitmap;
    int renders = 0;
    ASSERT_EQ(Paint(bitmap, &renders), ZC_OK);
    // (6, 6) lies inside the red block, (20, 20) in the white around it.
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 6, 6), kRed);
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 20, 20), kWhite);

    // Whatever covered the window, the next paint brings the picture back without rendering again.
    Fill(dc_, RECT{0, 0, kWidth, kHeight}, kGreen);
    ASSERT_EQ(Paint(bitmap, &renders), ZC_OK);
    // The window was all green and nothing was rendered since, so the red below can only come from
    // the kept bitmap.
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 6, 6), kRed);
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, kWidth - 1, kHeight - 1), kWhite);
    EXPECT_FALSE(bitmap.IsSelected());

    // Dropping the bitmap renders the picture again at the next paint.
    bitmap.DeleteBitmap();
    EXPECT_EQ(bitmap.GetBitmap(), nullptr);
    ASSERT_EQ(Paint(bitmap, &renders), ZC_OK);
    EXPECT_EQ(renders, 2);
}

TEST_F(BitmapTest, DrawReadsTheSecondCornerAsWidthAndHeight) {
    ZcBitmap bitmap;
    int renders = 0;
    ASSERT_EQ(Paint(bitmap, &renders), ZC_OK);
    Fill(dc_, RECT{0, 0, kWidth, kHeight}, kGreen);
    ZcDsGdi2* memory = ZcBitmap::CreateDriver(window_);
    ASSERT_NE(memory, nullptr);
    ASSERT_EQ(bitmap.SelectBitmap(*memory), ZC_OK);
    // The source block starts at (6, 5) and is red throughout. At 4 by 3 it lands on x 8 to 11 and
    // y 6 to 8, so the checks below take its first and last pixel, then one just past the right,
    // bottom and left edges.
    EXPECT_EQ(bitmap.Draw(window_, ZcRect({8, 6}, {4, 3}), *memory, ZcPoint(6, 5)), ZC_OK);
    EXPECT_EQ(bitmap.DeselectBitmap(*memory), ZC_OK);
    ZcBitmap::DestroyDriver(memory);
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 8, 6), kRed);
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 11, 8), kRed);
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 12, 8), kGreen);
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 11, 9), kGreen);
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 7, 6), kGreen);
}

TEST_F(BitmapTest, SelectionStatesAndRecreation) {
    ZcBitmap bitmap;
    ZcDsGdi2* memory = ZcBitmap::CreateDriver(window_);
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(bitmap.SelectBitmap(*memory), ZC_E_DEVICE);  // no bitmap
    EXPECT_EQ(bitmap.DeselectBitmap(*memory), ZC_E_DEVICE);

    ASSERT_EQ(bitmap.CreateBitmap(window_, ZcPoint(8, 8)), ZC_OK);
    EXPECT_EQ(bitmap.DeselectBitmap(*memory), ZC_E_DEVICE);  // not selected: nothing changes
    EXPECT_FALSE(bitmap.IsSelected());
    ASSERT_EQ(bitmap.SelectBitmap(*memory), ZC_OK);
    EXPECT_EQ(bitmap.SelectBitmap(*memory), ZC_E_DEVICE);  // the first selection stays in force
    EXPECT_TRUE(bitmap.IsSelected());
    EXPECT_EQ(GetCurrentObject(memory->GetHDC(), OBJ_BITMAP), bitmap.GetBitmap());
    EXPECT_EQ(bitmap.DeselectBitmap(*memory), ZC_OK);
    EXPECT_NE(GetCurrentObject(memory->GetHDC(), OBJ_BITMAP), bitmap.GetBitmap());

    // A new bitmap replaces the old one, which is deleted; a failed one leaves none.
    HBITMAP old = bitmap.GetBitmap();
    ASSERT_EQ(bitmap.CreateBitmap(window_, ZcPoint(16, 4)), ZC_OK);
    // The old bitmap was deselected above, which GDI needs before it can delete one; a type of 0
    // means the handle is dead.
    EXPECT_EQ(GetObjectType(old), 0u);
    // The negative width makes the creation fail after the old bitmap has already been deleted,
    // which is why no bitmap remains.
    EXPECT_EQ(bitmap.CreateBitmap(window_, ZcPoint(-1, 4)), ZC_E_NOMEMORY);
    EXPECT_EQ(bitmap.GetBitmap(), nullptr);
    bitmap.DeleteBitmap();  // nothing to delete
    ZcBitmap::DestroyDriver(memory);
    ZcBitmap::DestroyDriver(nullptr);
}

TEST_F(BitmapTest, RegisteredAndNeverStored) {
    const ZcClassInfo* info = ZcClassRegistry::FindByName("ZcBitmap");
    ASSERT_NE(info, nullptr);
    // The schema is the 1 given to ZC_IMPLEMENT_CLASS; the class is registered by name even though
    // its objects answer 0 to IsStorable.
    EXPECT_EQ(info->schema, 1);
    ZcObject* made = ZcBitmap().NewInstance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetClass(), &ZcBitmap::ClassInfo);
    EXPECT_EQ(made->IsStorable(), 0);
    made->Release();
}

}  // namespace
