// A C entry point whose allocation fails answers its failure value and leaves nothing behind: no exception
// leaves the layer. This binary's operator new (the allocation hook's) is told to throw after a number of
// allocations.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <new>

#include "platform/testhooks.h"
#include "platform/testing/allocation_hook.h"
#include "platform/testing/process_counts.h"
#include "zcwin/zcwin.h"

namespace {

using pl::testing::LiveCounts;

// Runs an entry point with `n` allocations allowed; answers whether its allocation was refused.
template <class F>
bool WithAllocations(long n, F&& call) {
    pl::testing::RefuseAllocationsAfter(n);
    call();
    const bool refused = pl::testing::AllocationFailed();
    pl::testing::RefuseAllocationsAfter(-1);
    return refused;
}

LRESULT CALLBACK QuietProc(HWND h, UINT m, WPARAM wp, LPARAM lp) {
    return DefWindowProcA(h, m, wp, lp);
}

constexpr char kClass[] = "ZcAllocationFailureClass";

WNDCLASSA QuietClass() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = QuietProc;
    wc.lpszClassName = kClass;
    return wc;
}

struct Case {
    const char* name;
    // Makes something through one entry point with `n` allocations allowed and frees it again when made;
    // answers {allocation refused, made}.
    std::function<std::pair<bool, bool>(long n)> attempt;
};

template <class H, class Make, class Free>
std::pair<bool, bool> Attempt(long n, Make make, Free release) {
    H made{};
    const bool refused = WithAllocations(n, [&] { made = make(); });
    if (made) release(made);
    return {refused, made != H{}};
}

}  // namespace

TEST(AllocationFailure, EveryRefusedAllocationAnswersTheFailureValueAndLeavesNothing) {
    const WNDCLASSA wc = QuietClass();
    const std::vector<Case> cases = {
        {"RegisterClassA",
         [&](long n) {
             return Attempt<ATOM>(
                 n, [&] { return RegisterClassA(&wc); }, [](ATOM) { UnregisterClassA(kClass, nullptr); });
         }},
        {"CreateWindowExA",
         [&](long n) {
             RegisterClassA(&wc);
             auto r = Attempt<HWND>(
                 n,
                 [] {
                     return CreateWindowExA(0, kClass, "a window with a title", WS_VISIBLE, 0, 0, 80, 60,
                                            nullptr, nullptr, nullptr, nullptr);
                 },
                 [](HWND h) { DestroyWindow(h); });
             UnregisterClassA(kClass, nullptr);
             return r;
         }},
        {"CreateCompatibleDC",
         [](long n) {
             return Attempt<HDC>(
                 n, [] { return CreateCompatibleDC(nullptr); }, [](HDC dc) { DeleteDC(dc); });
         }},
        {"CreateCompatibleBitmap",
         [](long n) {
             HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
             auto r = Attempt<HBITMAP>(
                 n, [&] { return CreateCompatibleBitmap(screen, 40, 30); },
                 [](HBITMAP b) { DeleteObject(b); });
             DeleteDC(screen);
             return r;
         }},
        {"CreateMetaFileA",
         [](long n) {
             return Attempt<HDC>(
                 n, [] { return CreateMetaFileA(nullptr); },
                 [](HDC dc) { DeleteMetaFile(CloseMetaFile(dc)); });
         }},
        {"SetMetaFileBitsEx",
         [](long n) {
             // A header-only metafile: 9 words, version 0x0300, no records but the end.
             static const BYTE bits[] = {1, 0, 9, 0, 0, 3, 12, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0,  // header
                                         3, 0, 0, 0, 0, 0};                                      // end record
             return Attempt<HMETAFILE>(
                 n, [] { return SetMetaFileBitsEx(sizeof bits, bits); },
                 [](HMETAFILE m) { DeleteMetaFile(m); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = LiveCounts();
        long n = 0;
        for (;; ++n) {
            ASSERT_LT(n, 10000);
            const auto [refused, made] = c.attempt(n);
            EXPECT_EQ(LiveCounts(), before) << "after " << n << " allocations";
            if (!refused) {
                EXPECT_TRUE(made) << "with every allocation granted";
                break;
            }
        }
        EXPECT_GT(n, 0) << "the entry point never allocated";
    }
}
