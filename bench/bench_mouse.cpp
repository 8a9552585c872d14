// One mouse move while a part is dragged over a 1920 x 1080 chart window: the drag manager erases the
// old frame and draws the new one in the inverting mode, against repainting the window from its
// off-screen copy and drawing the frame over it, which is what a drag without inverting feedback costs.
#include <benchmark/benchmark.h>

#include "graphics/drivers/ds_gdi2.h"
#include "graphics/window/drag_manager.h"
#include "graphics/window/selection.h"
#include "graphics/window/window.h"
#include "zcwin/gdi.h"
#include "zcwin/user.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr const char* kClass = "ZcBenchMouse";

// A part whose move frame is its rectangle, drawn with the feedback pen.
class FrameSelection : public ZcSelection {
  public:
    explicit FrameSelection(ZcDsGdi2* driver) : driver_(driver) {}
    int32_t IsEqual(const ZcObject* other) const override { return other == this ? 1 : 0; }
    int32_t Compare(const ZcObject*) const override { return 0; }
    void DrawMoveFeedback(const ZcRect& r, const ZcPoint& offset) override {
        ZcWaive(driver_->SetDrawMode(ZcDrawInvert), "a benchmark scene is drawn as far as it goes");
        ZcWaive(driver_->DrawRectangle(r.ToRectF(), ZcDefaultBrush, GetFeedbackPen()),
                "a benchmark scene is drawn as far as it goes");
        ZcWaive(driver_->SetDrawMode(ZcDrawCopy), "a benchmark scene is drawn as far as it goes");
        ZcSelection::DrawMoveFeedback(r, offset);
    }

  private:
    ZcDsGdi2* driver_;
};

LRESULT CALLBACK Proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return DefWindowProcA(h, m, w, l);
}

// A chart-sized window with a display driver bound to it and something drawn on it.
struct Scene {
    Scene() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.lpszClassName = kClass;
        RegisterClassA(&wc);
        hwnd = CreateWindowExA(0, kClass, "bench", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr,
                               nullptr, nullptr, nullptr);
        window = new ZcWindow();
        ZcWaive(window->AttachHwnd(hwnd), "a benchmark scene is drawn as far as it goes");
        dc = GetDC(hwnd);
        ZcWaive(driver.SetHDC(dc, ZcDcWindow), "a benchmark scene is drawn as far as it goes");
        for (int x = 0; x < kWidth; x += 40) {
            RECT r{x, 0, x + 20, kHeight};
            HBRUSH b = CreateSolidBrush(RGB(x % 256, 128, 255 - x % 256));
            FillRect(dc, &r, b);
            DeleteObject(b);
        }
    }
    ~Scene() {
        window->SetPressedSelection(nullptr);
        driver.ReleaseHDC();
        ReleaseDC(hwnd, dc);
        window->Release();
        DestroyWindow(hwnd);
        UnregisterClassA(kClass, nullptr);
    }
    HWND hwnd = nullptr;
    HDC dc = nullptr;
    ZcWindow* window = nullptr;
    ZcDsGdi2 driver;
};

// The mouse swings to and fro across the window with the part in tow.
ZcPoint NextPoint(int64_t i) {
    const int step = static_cast<int>(i % 400);
    const int x = step < 200 ? 500 + step * 4 : 500 + (400 - step) * 4;
    return ZcPoint(x, 400 + step % 7);
}

void BM_DragMove_Ours(benchmark::State& state) {
    Scene scene;
    auto* sel = new FrameSelection(&scene.driver);
    sel->SetOwner(scene.window);
    sel->currentRect = ZcRect({300, 200}, {1100, 700});
    sel->startRect = sel->previousRect = sel->currentRect;
    sel->pressPoint = sel->previousPoint = sel->currentPoint = ZcPoint(500, 400);
    scene.window->SetPressedSelection(sel);
    sel->Release();
    ZcDragManager* drag = ZcTheDragManager();
    int64_t i = 0;
    for (auto _ : state) drag->OnMouseMove(scene.window, MK_LBUTTON, NextPoint(++i));
    drag->OnLButtonUp(scene.window, 0, NextPoint(i));
}
BENCHMARK(BM_DragMove_Ours);

void BM_DragMove_Baseline(benchmark::State& state) {
    Scene scene;
    HDC memory = CreateCompatibleDC(scene.dc);
    HBITMAP copy = CreateCompatibleBitmap(scene.dc, kWidth, kHeight);
    HGDIOBJ old = SelectObject(memory, copy);
    BitBlt(memory, 0, 0, kWidth, kHeight, scene.dc, 0, 0, SRCCOPY);
    ZcRect frame({300, 200}, {1100, 700});
    ZcPoint last(500, 400);
    int64_t i = 0;
    for (auto _ : state) {
        const ZcPoint p = NextPoint(++i);
        frame.p1 += p - last;
        frame.p2 += p - last;
        last = p;
        BitBlt(scene.dc, 0, 0, kWidth, kHeight, memory, 0, 0, SRCCOPY);
        ZcWaive(scene.driver.DrawRectangle(frame.ToRectF(), ZcDefaultBrush, ZcSelection::GetFeedbackPen()),
                "a benchmark scene is drawn as far as it goes");
    }
    SelectObject(memory, old);
    DeleteObject(copy);
    DeleteDC(memory);
}
BENCHMARK(BM_DragMove_Baseline);

}  // namespace
