#include "graphics/window/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/application.h"
#include "framework/app/application_testhooks.h"
#include "framework/objects/string.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/pictures/pict_wmf.h"
#include "graphics/pictures/picture_services.h"
#include "graphics/text/tx_gdi2.h"
#include "graphics/window/mouse_manager.h"
#include "graphics/window/select_manager.h"
#include "graphics/window/selection.h"
#include "graphics/window/window_mapper_p.h"
#include "platform/gdi/gdi_testhooks.h"
#include "platform/gdi/test_canvas.h"
#include "platform/mfc/wnd.h"
#include "platform/testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zc_status.h"
#include "zcwin/gdi.h"
#include "zcwin/kernel.h"
#include "zcwin/print.h"
#include "zcwin/user.h"

namespace {

// One list for all the doubles; SetUp empties it, and a test clears it again before a step whose
// events it compares.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Writes an event with its point, such as "ldown -3,5".
std::string At(const char* what, const ZcPoint& p) {
    return std::string(what) + " " + std::to_string(p.x) + "," + std::to_string(p.y);
}

// Logs the events the window hands on.
class LoggingManager : public ZcMouseManager {
  public:
    void Activate() override { Events().push_back("activate"); }
    void Deactivate() override { Events().push_back("deactivate"); }
    void OnLButtonDown(ZcWindow*, int32_t flags, const ZcPoint& p) override {
        Events().push_back(At("ldown", p));
    }
    void OnLButtonUp(ZcWindow*, int32_t, const ZcPoint& p) override { Events().push_back(At("lup", p)); }
    void OnLButtonDblClk(ZcWindow*, int32_t, const ZcPoint& p) override { Events().push_back(At("ldbl", p)); }
    void OnRButtonDown(ZcWindow*, int32_t, const ZcPoint& p) override { Events().push_back(At("rdown", p)); }
    void OnRButtonUp(ZcWindow*, int32_t, const ZcPoint& p) override { Events().push_back(At("rup", p)); }
    void OnRButtonDblClk(ZcWindow*, int32_t, const ZcPoint& p) override { Events().push_back(At("rdbl", p)); }
    void OnMButtonDown(ZcWindow*, int32_t, const ZcPoint& p) override { Events().push_back(At("mdown", p)); }
    // Moves log their flags as well, which shows that wParam arrives unchanged: MK_LBUTTON appears
    // as "flags 1".
    void OnMouseMove(ZcWindow*, int32_t flags, const ZcPoint& p) override {
        Events().push_back(At("move", p) + " flags " + std::to_string(flags));
    }
    void OnModifierKeyDown(ZcWindow*, int32_t key) override {
        Events().push_back("mod down " + std::to_string(key));
    }
    void OnModifierKeyUp(ZcWindow*, int32_t key) override {
        Events().push_back("mod up " + std::to_string(key));
    }
};

class LoggingSelection : public ZcSelection {
  public:
    int32_t IsEqual(const ZcObject* other) const override { return other == this ? 1 : 0; }
    int32_t Compare(const ZcObject* other) const override { return other == this ? 0 : 1; }
    void ShowFeedback() override { Events().push_back("show"); }
    void HideFeedback() override { Events().push_back("hide"); }
    // Answers an error on purpose, so a test can see that SetSelection passes the status on and
    // still installs the new selection.
    int32_t Deselect() override {
        Events().push_back("deselect");
        return ZC_E_STATE;
    }
    // Points with x below 10 are hits. The answer is -1, so a window that tested for 1 would miss
    // them.
    int32_t HitTest(const ZcPoint& p) override { return p.x < 10 ? -1 : 0; }
};

// A window whose drawing is a test's: it records the keys and characters it gets as well.
class TestWindow : public ZcWindow {
  public:
    std::function<int32_t(TestWindow&)> draw;
    // Logs before calling the base, so a key stands ahead of what it causes, as in "key 27",
    // "hide", "deselect". The base call is needed for Escape and the modifier keys to work.
    void OnKey(int32_t key) override {
        Events().push_back("key " + std::to_string(key));
        ZcWindow::OnKey(key);
    }
    void OnCharacter(int32_t ch) override { Events().push_back("char " + std::to_string(ch)); }
    int32_t Draw(const ZcRect& r) override { return draw ? draw(*this) : ZcWindow::Draw(r); }
};

constexpr const char* kClass = "ZcTestWindowMap";

// The map's procedure refuses messages of windows it does not know, creation among them: windows are
// made with the default procedure and handed to the map's once they are bound.
LRESULT CALLBACK BoundProc(HWND h, UINT m, WPARAM w, LPARAM l) {
    return ZcWindow::FromHandle(h) ? ZcWindowProc(h, m, w, l) : DefWindowProcA(h, m, w, l);
}

// Gives each test a registered window class, a visible window and a TestWindow bound to it, and
// checks in TearDown that everything can be taken down again.
class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Windows and classes left by an earlier test would disturb the registration and the
        // counts, so the user layer starts empty.
        pl::testing::ResetUser();
        pl::testing::ClearDebugOutput();
        Events().clear();
        WNDCLASSA wc{};
        // Windows sends double-click messages just to classes with this style.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = BoundProc;
        wc.lpszClassName = kClass;
        ASSERT_NE(RegisterClassA(&wc), 0);
        hwnd_ = Make();
        ASSERT_NE(hwnd_, nullptr);
        // Bound after creation; until then BoundProc gives the window's messages to the default
        // procedure.
        ASSERT_EQ(window_.AttachHwnd(hwnd_), ZC_OK);
    }
    void TearDown() override {
        // A test must take out a manager of its own before it returns: locals of the test body are
        // gone by now, and this call would deactivate a dead object. A LoggingSelection must be
        // out as well, since its Deselect error would fail the next check.
        EXPECT_EQ(window_.SetMouseManager(nullptr), ZC_OK);
        EXPECT_EQ(window_.SetSelection(nullptr), ZC_OK);
        // Once the window is out of the map, the messages sent by DestroyWindow go to the default
        // procedure instead of a window that is being taken apart.
        window_.UnmapHwnd();
        window_.DetachHwnd();
        for (HWND h : made_) DestroyWindow(h);
        // A class cannot be unregistered while a window of it exists, so this also shows that
        // made_ held every window.
        EXPECT_TRUE(UnregisterClassA(kClass, nullptr));
        pl::testing::ResetUser();
    }
    // Makes a 40 x 30 window and notes it for TearDown. With no border or caption the client area
    // has the same size, which the sync and picture tests rely on.
    HWND Make() {
        HWND h =
            CreateWindowExA(0, kClass, "chart", WS_VISIBLE, 0, 0, 40, 30, nullptr, nullptr, nullptr, nullptr);
        made_.push_back(h);
        return h;
    }
    static bool Said(const char* text) { return pl::testing::DebugOutputContains(text); }

    HWND hwnd_ = nullptr;
    TestWindow window_;
    std::vector<HWND> made_;
};

TEST(WindowMapper, HandlesCompareThreeWayWithoutOverflow) {
    struct Case {
        uintptr_t a, b;
        int32_t expected;
    } cases[] = {
        {1, 2, -1},
        {2, 1, 1},
        {7, 7, 0},
        // A signed 32-bit difference of these overflows and would order them the wrong way round.
        {0x00000001u, 0x90000000u, -1},
        {0x90000000u, 0x00000001u, 1},
        {0x7FFFFFFFu, 0xFFFFFFFFu, -1},
    };
    for (const Case& c : cases) {
        // The window pointers are null because they play no part in the order.
        const ZcWindowMapper a(reinterpret_cast<HWND>(c.a), nullptr), b(reinterpret_cast<HWND>(c.b), nullptr);
        EXPECT_EQ(a.CompareHandles(b), c.expected) << c.a << " " << c.b;
        // Both entries have the same class, so Compare gets past its class step and must agree
        // with CompareHandles.
        EXPECT_EQ(a.Compare(&b), c.expected);
        EXPECT_EQ(a.IsEqual(&b), c.expected == 0 ? 1 : 0);
    }
}

TEST_F(WindowTest, TheMapFindsWindowsAndASecondAttachDropsTheFirstBinding) {
    EXPECT_EQ(ZcWindow::FromHandle(hwnd_), &window_);
    EXPECT_EQ(window_.GetWnd()->GetSafeHwnd(), hwnd_);
    EXPECT_EQ(GetClassLongA(hwnd_, GCL_HCURSOR), 0u);
    // A second window shows that rebinding the first leaves other entries alone. Its destructor
    // unmaps it at the end of the test, before TearDown destroys its handle.
    TestWindow other;
    HWND second = Make();
    ASSERT_EQ(other.AttachHwnd(second), ZC_OK);
    EXPECT_EQ(ZcWindow::FromHandle(second), &other);

    HWND third = Make();
    // Binding to a new handle must remove the old one from the window map and from the permanent
    // CWnd map.
    ASSERT_EQ(window_.AttachHwnd(third), ZC_OK);
    EXPECT_EQ(ZcWindow::FromHandle(hwnd_), nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd_), nullptr);
    EXPECT_EQ(ZcWindow::FromHandle(third), &window_);
    EXPECT_EQ(ZcWindow::FromHandle(second), &other);

    // Messages to a window that is not in the map are dropped with a diagnostic.
    EXPECT_EQ(ZcWindowProc(hwnd_, WM_NCCREATE, 0, 0), 0);
    EXPECT_TRUE(Said("missing window"));
    // hwnd_ follows the binding; the earlier handles stay in made_ and are destroyed from there.
    hwnd_ = third;
}

TEST_F(WindowTest, KeysAndMouseThroughTheWindowProcedure) {
    LoggingManager manager;
    EXPECT_EQ(window_.SetMouseManager(&manager), ZC_OK);
    // Packs a point as Windows does, 16 bits for each coordinate. The casts keep the sign bits
    // inside their own half: -3 becomes 0xFFFD and does not spill into y.
    auto point = [](int x, int y) { return LPARAM((uint16_t(int16_t(y)) << 16) | uint16_t(int16_t(x))); };
    // For key messages lParam is the repeat count: 3 gives three events and 0 gives none. F1 and
    // the letter A stop at the key filter, while the letter sent as a character passes. Releasing
    // Home logs no modifier event, since just Shift and Control reach the manager.
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        std::vector<std::string> events;
    } cases[] = {
        {WM_KEYDOWN, VK_LEFT, 3, {"key 37", "key 37", "key 37"}},
        {WM_KEYDOWN, VK_F1, 1, {}},
        {WM_KEYDOWN, 'A', 1, {}},
        {WM_KEYDOWN, VK_RETURN, 0, {}},
        {WM_KEYDOWN, VK_SHIFT, 1, {"key 16", "mod down 16"}},
        {WM_KEYUP, VK_SHIFT, 1, {"key 16", "mod down 16", "mod up 16"}},
        {WM_KEYUP, VK_HOME, 2, {"key 36", "key 36"}},
        {WM_CHAR, '\n', 1, {"key 224"}},
        {WM_CHAR, '\t', 2, {"key 9", "key 9"}},
        {WM_CHAR, 'a', 1, {"char 97"}},
        {WM_MBUTTONDOWN, 0, point(1, 1), {}},
        {WM_LBUTTONDOWN, MK_LBUTTON, point(-3, 5), {"ldown -3,5"}},
        {WM_MOUSEMOVE, MK_LBUTTON, point(4, -2), {"move 4,-2 flags 1"}},
        {WM_LBUTTONUP, 0, point(4, 6), {"lup 4,6"}},
        {WM_LBUTTONDBLCLK, 0, point(1, 2), {"ldbl 1,2"}},
        {WM_RBUTTONDOWN, MK_RBUTTON, point(7, 8), {"rdown 7,8"}},
        {WM_RBUTTONUP, 0, point(7, 8), {"rup 7,8"}},
        {WM_RBUTTONDBLCLK, 0, point(7, 8), {"rdbl 7,8"}},
    };
    for (const Case& c : cases) {
        Events().clear();
        // SendMessageA returns after the procedure has run, so the events are complete at once.
        // Messages handled here answer 0.
        EXPECT_EQ(SendMessageA(hwnd_, c.message, c.wParam, c.lParam), 0);
        EXPECT_EQ(Events(), c.events) << "message " << c.message << " key " << c.wParam;
    }
    // A press takes the capture and the focus, a release gives the capture back.
    SendMessageA(hwnd_, WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(GetCapture(), hwnd_);
    // The window answers -1 for true, in the manner of HitTest.
    EXPECT_EQ(window_.HasCapture(), -1);
    EXPECT_EQ(GetFocus(), hwnd_);
    SendMessageA(hwnd_, WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    // Without a manager nothing is passed on.
    EXPECT_EQ(window_.SetMouseManager(nullptr), ZC_OK);
    Events().clear();
    SendMessageA(hwnd_, WM_MOUSEMOVE, 0, 0);
    EXPECT_TRUE(Events().empty());
}

TEST_F(WindowTest, ManagersAndSelectionsChange) {
    LoggingManager a, b;
    EXPECT_EQ(window_.SetMouseManager(&a), ZC_OK);
    EXPECT_EQ(window_.SetMouseManager(&a), ZC_OK);
    EXPECT_EQ(window_.SetMouseManager(&b), ZC_OK);
    // The second "activate" comes from setting the same manager again. "deactivate" appears when b
    // takes over from a, and before b is activated.
    EXPECT_EQ(Events(), (std::vector<std::string>{"activate", "activate", "deactivate", "activate"}));
    // Takes b out while it still exists.
    EXPECT_EQ(window_.SetMouseManager(nullptr), ZC_OK);

    Events().clear();
    auto* s = new LoggingSelection;
    EXPECT_EQ(window_.SetSelection(s), ZC_OK);
    s->Release();  // the window holds the only reference now
    // Setting the current selection again keeps it alive through the change.
    EXPECT_EQ(window_.SetSelection(s), ZC_E_STATE);
    EXPECT_EQ(window_.GetSelection(), s);
    // The count starts at 0 for a single owner, so 0 does not mean that the object is free.
    EXPECT_EQ(s->GetRefCount(), 0);  // the window's one reference
    EXPECT_EQ(window_.GetSelectionAt({3, 3}), s);
    EXPECT_EQ(window_.GetSelectionAt({30, 3}), nullptr);
    // The first "show" is from the first call; the other three are from setting the same selection
    // again.
    EXPECT_EQ(Events(), (std::vector<std::string>{"show", "hide", "deselect", "show"}));
    // Escape drops the selection.
    Events().clear();
    // The Deselect error is waived in OnKey, so the message still ends normally and the selection
    // is gone.
    SendMessageA(hwnd_, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_EQ(window_.GetSelection(), nullptr);
    EXPECT_EQ(Events(), (std::vector<std::string>{"key 27", "hide", "deselect"}));
}

TEST_F(WindowTest, ShowAndEnableAnswerZeroWhateverThePreviousState) {
    // Each state is set twice in a row. ShowWindow and EnableWindow return the previous state, and
    // this order would expose it if it leaked into the status.
    for (int32_t flag : {1, 1, 0, 0, 1}) {
        EXPECT_EQ(window_.Show(flag), ZC_OK);
        EXPECT_EQ(IsWindowVisible(hwnd_) != 0, flag != 0);
        EXPECT_EQ(window_.Enable(flag), ZC_OK);
        EXPECT_EQ(IsWindowEnabled(hwnd_) != 0, flag != 0);
    }
    ZcWindow unbound;
    // Without a handle Show still succeeds while Enable reports the missing device.
    EXPECT_EQ(unbound.Show(1), ZC_OK);
    EXPECT_EQ(unbound.Enable(1), ZC_E_DEVICE);
    EXPECT_EQ(unbound.Create(), ZC_E_UNSUPPORTED);
    EXPECT_TRUE(Said("window create\n"));
}

TEST_F(WindowTest, SyncTakesTheClientSizeResolutionAndCursors) {
    EXPECT_EQ(window_.GetDefaultMouseManager(), ZcTheSelectManager());
    EXPECT_EQ(window_.SyncWithHwnd(), ZC_OK);
    // The size comes from the client area of the window built in Make.
    EXPECT_EQ(window_.GetSize().x, 40);
    EXPECT_EQ(window_.GetSize().y, 30);
    EXPECT_EQ(window_.GetResolution().x, 96);
    ASSERT_NE(window_.GetCursor(1), nullptr);
    // The current cursor is the very object at index 1, not a copy. Index 10 is filled as well,
    // and 11 answers null.
    EXPECT_EQ(window_.GetCurrentCursor(), window_.GetCursor(1));
    EXPECT_NE(window_.GetCursor(10), nullptr);
    EXPECT_EQ(window_.GetCursor(11), nullptr);
}

// The paint road: the first display driver attached inside a paint draws on the paint DC.
TEST_F(WindowTest, APaintLendsItsDcToTheFirstDisplayDriver) {
    ZcDsGdi2 driver;
    HDC drawnOn = nullptr;
    // Runs inside WM_PAINT. The driver borrows the paint DC: GetPaintDc is null while it is lent
    // and returns it after the detach, whereas GetCurrentPaintDc names it throughout.
    window_.draw = [&](TestWindow& w) {
        EXPECT_EQ(w.AttachDisplayDriver(&driver), ZC_OK);
        drawnOn = driver.GetHDC();
        EXPECT_EQ(drawnOn, w.GetCurrentPaintDc());
        EXPECT_EQ(w.GetPaintDc(), nullptr);
        static_cast<void>(
            driver.DrawRectangle(ZcRectF({2, 2}, {5, 5}), ZcBrush(ZcColor(0, 0, 255)), ZcDefaultPen));
        w.DetachDisplayDriver(&driver);
        EXPECT_EQ(w.GetPaintDc(), drawnOn);
        return ZC_OK;
    };
    InvalidateRect(hwnd_, nullptr, TRUE);
    // The invalid area makes a paint message due, and pumping delivers it; the check below proves
    // that the draw function really ran.
    pl::testing::PumpMessages();
    EXPECT_NE(drawnOn, nullptr);
    // The rectangle from 2,2 to 5,5 covers pixel 3,3 and leaves 6,6 in the background colour.
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 3, 3), RGB(0, 0, 255));
    EXPECT_EQ(pl::testing::WindowPixel(hwnd_, 6, 6), RGB(255, 255, 255));
    // No text at all means that the paint succeeded and that the lent DC came back in time.
    EXPECT_EQ(pl::testing::DebugOutput().size(), 0u);
    EXPECT_EQ(window_.GetCurrentPaintDc(), nullptr);
    // A second detach finds the driver unbound.
    window_.DetachDisplayDriver(&driver);
    EXPECT_TRUE(Said("detach display driver called with null hdc\n"));

    // Outside a paint the driver gets a DC of its own.
    ASSERT_EQ(window_.AttachDisplayDriver(&driver), ZC_OK);
    EXPECT_NE(driver.GetHDC(), nullptr);
    // The driver already holds a DC, so a second attach is refused and the first one stays in
    // force.
    EXPECT_EQ(window_.AttachDisplayDriver(&driver), ZC_E_FACILITY);
    EXPECT_TRUE(Said("attach display driver FAILED\n"));
    window_.DetachDisplayDriver(&driver);
    // Debug text piles up from SetUp on, so this covers all detaches so far in the test.
    EXPECT_FALSE(Said("detach display driver FAILED\n"));
}

TEST_F(WindowTest, TextDriversTakeADcOfTheirOwn) {
    ZcTxGdi2 driver;
    // Follows the rules of a display driver outside a paint: one DC at a time, and a detach
    // without one is reported.
    ASSERT_EQ(window_.AttachTextDriver(&driver), ZC_OK);
    EXPECT_EQ(window_.AttachTextDriver(&driver), ZC_E_FACILITY);
    EXPECT_TRUE(Said("attach text driver FAILED\n"));
    window_.DetachTextDriver(&driver);
    EXPECT_FALSE(Said("detach text driver FAILED\n"));
    window_.DetachTextDriver(&driver);
    EXPECT_TRUE(Said("detach text driver called with null hdc\n"));
}

TEST_F(WindowTest, ADriverKeptPastThePaintIsReported) {
    ZcDsGdi2 driver;
    // The draw function attaches and does not detach, so the paint ends with its DC still lent
    // out.
    window_.draw = [&](TestWindow& w) { return w.AttachDisplayDriver(&driver); };
    InvalidateRect(hwnd_, nullptr, TRUE);
    pl::testing::PumpMessages();
    EXPECT_TRUE(Said("paintHDC not released"));
    // The draw itself answered ZC_OK, so the forgotten detach is the sole complaint.
    EXPECT_FALSE(Said("Paint failed\n"));
    EXPECT_EQ(window_.GetPaintDc(), nullptr);
    EXPECT_EQ(window_.GetCurrentPaintDc(), nullptr);
    // The window has already forgotten this DC, so the driver is made to let go of it directly.
    driver.ReleaseHDC();

    // A failing draw is reported and the paint still ends.
    window_.draw = [](TestWindow&) { return ZC_E_DEVICE; };
    InvalidateRect(hwnd_, nullptr, TRUE);
    pl::testing::PumpMessages();
    EXPECT_TRUE(Said("Paint failed\n"));
    // No update area is left, which shows that EndPaint ran in spite of the error.
    EXPECT_FALSE(GetUpdateRect(hwnd_, nullptr, FALSE));
}

TEST_F(WindowTest, FocusChangesNotifyAndRequestUpdates) {
    window_.OnSetFocus();
    EXPECT_EQ(window_.HasFocus(), -1);
    // Clears the update area first, so that a pending update can come from the next OnSetFocus
    // alone.
    ValidateRect(hwnd_, nullptr);
    window_.OnSetFocus();
    EXPECT_EQ(window_.IsUpdatePending(), -1);
    window_.OnKillFocus();
    EXPECT_EQ(window_.HasFocus(), 0);
    // Losing the focus leaves no update pending, although one was pending just before.
    EXPECT_EQ(window_.IsUpdatePending(), 0);
}

// pdfinfo's page count and page size in points, or false when the tool is missing.
bool PdfPages(const std::string& path, int* pages, double* width, double* height) {
    // The shell answers 0 when it finds the tool; any other status counts as missing.
    if (std::system("command -v pdfinfo > /dev/null 2>&1") != 0) return false;
    FILE* out = popen(("pdfinfo '" + path + "' 2>/dev/null").c_str(), "r");
    if (!out) return false;
    char line[512];
    // Both patterns are tried on each line. One that does not match leaves its targets untouched,
    // so the caller sets them to 0 first and a missing entry shows up as 0.
    while (std::fgets(line, sizeof line, out)) {
        std::sscanf(line, "Pages: %d", pages);
        std::sscanf(line, "Page size: %lf x %lf", width, height);
    }
    pclose(out);
    return true;
}

TEST_F(WindowTest, OnePrintedPageInAPdfOfThePrintersPageSize) {
    // Orientation 1 is landscape, so the page must then be wider than it is high, and with 0 it
    // must not be.
    for (int32_t orientation : {0, 1}) {
        ZcDsGdi2 driver;
        ZcPoint resolution, page, physical;
        ASSERT_EQ(window_.AttachPrintDriver(&driver, orientation, &resolution, &page, &physical, 1), ZC_OK);
        EXPECT_EQ(driver.GetMode(), ZcDcPrinter);
        EXPECT_EQ(driver.GetResolution().x, resolution.x);
        EXPECT_GT(page.x, 0);
        EXPECT_EQ(orientation == 1, physical.x > physical.y);
        static_cast<void>(
            driver.DrawRectangle(ZcRectF({100, 100}, {400, 300}), ZcBrush(ZcColor(0, 128, 0)), ZcDefaultPen));
        // The detach finishes the document, so the spool file can be read after it.
        ASSERT_EQ(window_.DetachPrintDriver(&driver), ZC_OK);
        EXPECT_EQ(driver.GetHDC(), nullptr);
        const std::string pdf = pl::gdi::testing::LastSpoolFile();
        int pages = 0;
        double width = 0, height = 0;
        const bool checked = PdfPages(pdf, &pages, &width, &height);
        // Removed before the checks, so a failed check leaves no file behind.
        std::remove(pdf.c_str());
        if (!checked) {
            // The skip returns from the test here and would miss the reset at the end.
            zc::testing::ResetDefaultPrinter();
            GTEST_SKIP() << "pdfinfo is not installed";
        }
        EXPECT_EQ(pages, 1);
        // Twips to points: 1440 twips and 72 points make an inch, hence the 20. A width of 12240
        // twips is 612 points; one point of difference is allowed for rounding.
        EXPECT_NEAR(width, physical.x / 20.0, 1.0);
        EXPECT_NEAR(height, physical.y / 20.0, 1.0);
    }
    EXPECT_FALSE(Said("print driver FAILED"));
    zc::testing::ResetDefaultPrinter();  // the application keeps the printer's blocks otherwise
}

TEST_F(WindowTest, AFailedPrintAttachLeavesNoPrinterDcBehind) {
    const char* old = std::getenv("ZC_SPOOL_DIR");
    // Copied, because the pointer from getenv may no longer hold after setenv.
    const std::string kept = old ? old : "";
    setenv("ZC_SPOOL_DIR", "/nonexistent/spool", 1);
    // Counted before the attach, so the check below finds a printer DC that the failing call
    // forgot to delete.
    const std::size_t dcs = pl::testing::LiveCount(pl::HandleKind::Dc);
    ZcDsGdi2 driver;
    ZcPoint resolution, page, physical;
    EXPECT_EQ(window_.AttachPrintDriver(&driver, 0, &resolution, &page, &physical, 1), ZC_E_DEVICE);
    EXPECT_TRUE(Said("attach print driver FAILED\n"));
    EXPECT_EQ(driver.GetHDC(), nullptr);
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Dc), dcs);
    // An unset variable is put back as unset, which is not the same as an empty one.
    if (old)
        setenv("ZC_SPOOL_DIR", kept.c_str(), 1);
    else
        unsetenv("ZC_SPOOL_DIR");
    zc::testing::ResetDefaultPrinter();
}

TEST_F(WindowTest, DetachingAPrintDriverThatHoldsNoPageFails) {
    ZcDsGdi2 driver;
    EXPECT_EQ(window_.DetachPrintDriver(&driver), ZC_E_DEVICE);
    EXPECT_TRUE(Said("detach print driver FAILED\n"));
    // Compares with zero, not with an earlier count, so it also needs a start with no DC alive.
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Dc), 0u);
}

std::vector<uint8_t> BlockBytes(HGLOBAL h) {
    const auto* p = static_cast<const uint8_t*>(GlobalLock(h));
    std::vector<uint8_t> out(p, p + GlobalSize(h));
    GlobalUnlock(h);
    return out;
}

// Takes the handle by reference, so the printer structure points to the new block once the old one
// is freed. A movable block has to be locked before it can be written.
void ReplaceBlock(HGLOBAL& h, const std::vector<uint8_t>& bytes) {
    GlobalFree(h);
    h = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(h), bytes.data(), bytes.size());
    GlobalUnlock(h);
}

TEST(PrinterDc, ShortCallerBlocksAreNeitherReadNorWrittenPastTheirEnd) {
    PRINTDLGA* pd = ZcTheApplication().GetDefaultPrinter();
    ASSERT_NE(pd->hDevNames, nullptr);
    // Saved because the mode cases below need a printer that can be opened again.
    const std::vector<uint8_t> names = BlockBytes(pd->hDevNames);
    ReplaceBlock(pd->hDevNames, {8, 0, 8});  // too short for its three offsets
    EXPECT_EQ(ZcWindow::CreatePrinterDC(&ZcTheApplication(), 1, 3), nullptr);
    ReplaceBlock(pd->hDevNames, names);

    // Mode blocks of a given size claiming a record size; orientation and copies are asked for.
    const struct {
        size_t size;
        WORD claimed;
        bool orientationSet, copiesSet, landscape;
    } cases[] = {
        {40, 40, false, false, false},  // not even the fixed part: neither written nor read
        {46, 46, true, false, true},    // the orientation fits, the copies do not
        {60, 156, true, true, false},   // claims more than it holds: written, not handed on
        {sizeof(DEVMODEA), sizeof(DEVMODEA), true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::vector<uint8_t> mode(c.size, 0);
        DEVMODEA full{};
        full.dmSize = c.claimed;
        full.dmFields = DM_ORIENTATION | DM_COPIES;
        // Copies no more than the block holds, so a short block is a true cut-off record whose
        // dmSize still says what the case claims.
        std::memcpy(mode.data(), &full, std::min(c.size, sizeof full));
        ReplaceBlock(pd->hDevMode, mode);
        HDC dc = ZcWindow::CreatePrinterDC(&ZcTheApplication(), 1, 3);
        ASSERT_NE(dc, nullptr);
        // The shape of the page tells whether the mode block reached the driver: landscape was
        // asked for each time, but shows just when the block was handed on.
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES) > GetDeviceCaps(dc, VERTRES), c.landscape);
        DeleteDC(dc);
        const std::vector<uint8_t> after = BlockBytes(pd->hDevMode);
        // The caller's block must keep its size; fields that do not fit are skipped, not made room
        // for.
        ASSERT_EQ(after.size(), c.size);
        DEVMODEA seen{};
        // seen starts as zeros, so a field beyond the end of the block reads as 0, as it does when
        // it was not written.
        std::memcpy(&seen, after.data(), std::min(c.size, sizeof seen));
        EXPECT_EQ(seen.dmOrientation, c.orientationSet ? DMORIENT_LANDSCAPE : 0);
        EXPECT_EQ(seen.dmCopies, c.copiesSet ? 3 : 0);
    }
    zc::testing::ResetDefaultPrinter();
}

// The picture stretched over a canvas of its window's size, as letters.
std::string Shown(ZcPict* picture, int w, int h) {
    pl::gdi::testing::TestCanvas canvas(w, h);
    // Stretching to the whole canvas makes a column of the grid a fixed share of the picture's
    // width, whatever its own units are.
    EXPECT_EQ(ZcDrawPicture(canvas.dc(), {96, 96}, picture, ZcPlaceStretch, ZcRect({0, 0}, {w, h})), ZC_OK);
    return canvas.Grid();
}

TEST_F(WindowTest, PicturesOfTheWindowAsBitmapAndMetafile) {
    EXPECT_EQ(window_.SyncWithHwnd(), ZC_OK);  // 40 x 30
    ZcDsGdi2 driver;
    ZcPict* picture = nullptr;
    // Kinds 5 and 0 are neither bitmap nor metafile, so both calls refuse before they touch the
    // driver.
    EXPECT_EQ(window_.BeginPicture(&driver, ZcRect({0, 0}, {9, 9}), 5, nullptr), ZC_E_UNSUPPORTED);
    EXPECT_EQ(window_.EndPicture(&driver, ZcRect({0, 0}, {9, 9}), 0, &picture), ZC_E_UNSUPPORTED);

    // A bitmap has the window's size whatever the rectangle, on white.
    ASSERT_EQ(window_.BeginPicture(&driver, ZcRect({0, 0}, {9, 9}), ZcWindowPictureBitmapAlso, nullptr),
              ZC_OK);
    // The second corner belongs to the rectangle: 0 to 19 fills 20 columns, half of the 40.
    static_cast<void>(
        driver.DrawRectangle(ZcRectF({0, 0}, {19, 29}), ZcBrush(ZcColor(255, 0, 0)), ZcDefaultPen));
    ASSERT_EQ(window_.EndPicture(&driver, ZcRect({0, 0}, {9, 9}), ZcWindowPictureBitmapAlso, &picture),
              ZC_OK);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetKind(), ZcPictKindBitmap);
    EXPECT_EQ(picture->GetSize().x, 40);
    EXPECT_EQ(picture->GetSize().y, 30);
    const std::string grid = Shown(picture, 40, 30);
    // The first row is 40 letters and a line break, hence 41 characters: 20 red, then 20 of the
    // white background.
    EXPECT_EQ(grid.substr(0, 41), std::string(20, 'r') + std::string(20, '.') + "\n");
    ZcReleaseAndNull(picture);

    // A metafile spans the rectangle (twips) at the metafile resolution and carries the description.
    ZcString description("sales chart");
    // 1440 x 720 twips are 1 x 0.5 inch, so the metafile's extent is 1000 x 500 units.
    const ZcRect frame({0, 0}, {1440, 720});
    ASSERT_EQ(window_.BeginPicture(&driver, frame, ZcWindowPictureMetafileAlso, &description), ZC_OK);
    EXPECT_EQ(driver.GetResolution().x, 1000);
    // Covers 500 of 1000 units across and the full 500 down, so the left half of the picture is
    // blue.
    static_cast<void>(
        driver.DrawRectangle(ZcRectF({0, 0}, {499, 499}), ZcBrush(ZcColor(0, 0, 255)), ZcDefaultPen));
    ASSERT_EQ(window_.EndPicture(&driver, frame, ZcWindowPictureMetafileAlso, &picture), ZC_OK);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->GetKind(), ZcPictKindMetafile);
    auto* wmf = static_cast<ZcPictWMF*>(picture);
    HGLOBAL bits = nullptr;
    ASSERT_EQ(wmf->GetBits(bits), ZC_OK);
    const auto* bytes = static_cast<const char*>(GlobalLock(bits));
    // Built with an explicit length, because metafile data contains zero bytes that would end a
    // plain string early.
    EXPECT_NE(std::string(bytes, GlobalSize(bits)).find("sales chart"), std::string::npos);
    GlobalUnlock(bits);
    GlobalFree(bits);
    // The canvas keeps the metafile's 2 to 1 shape; 500 of 1000 units across are 20 of its 40
    // columns.
    const std::string played = Shown(picture, 40, 20);
    EXPECT_EQ(played.substr(0, 41), std::string(20, 'b') + std::string(20, '.') + "\n");
    ZcReleaseAndNull(picture);
    // Each successful EndPicture took the DC back, so the driver ends with none and could be used
    // again.
    EXPECT_EQ(driver.GetHDC(), nullptr);
}

TEST_F(WindowTest, ClipboardRoundTripAndAWindowWithoutAHandle) {
    EXPECT_EQ(window_.SyncWithHwnd(), ZC_OK);
    ZcDsGdi2 driver;
    ZcPict* picture = nullptr;
    // The empty rectangle does no harm, as a bitmap takes the window's size, which the sync above
    // set to 40 x 30.
    ASSERT_EQ(window_.BeginPicture(&driver, ZcRect(), ZcWindowPictureBitmap, nullptr), ZC_OK);
    ASSERT_EQ(window_.EndPicture(&driver, ZcRect(), ZcWindowPictureBitmap, &picture), ZC_OK);
    EXPECT_EQ(window_.CopyToClipboard(&picture), ZC_OK);
    EXPECT_EQ(picture, nullptr);
    // The pointer was nulled by the copy, so a picture found here has come from the clipboard.
    ASSERT_EQ(window_.PasteFromClipboard(&picture), ZC_OK);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetKind(), ZcPictKindBitmap);
    EXPECT_EQ(picture->GetSize().x, 40);

    ZcWindow unbound;
    // Fails for want of a handle, yet still takes the picture from the caller, who must not
    // release it again.
    EXPECT_EQ(unbound.CopyToClipboard(&picture), ZC_E_DEVICE);
    EXPECT_EQ(picture, nullptr);  // not lost: released
    EXPECT_EQ(unbound.PasteFromClipboard(&picture), ZC_E_DEVICE);
}

}  // namespace
