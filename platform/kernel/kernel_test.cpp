/*
 * Checks the kernel layer through its public calls: text comparison and case mapping, global
 * memory blocks, and debugger output. The memory tests follow one handle from allocation through
 * locking, resizing and freeing, then use it again to see it refused. Handle tables and the debug
 * sink are shared by the whole process, so a test frees or clears what it depends on.
 */
#include "zcwin/kernel.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/testhooks.h"

TEST(KernelText, CompareAndCase) {
    struct Case {
        const char* a;
        const char* b;
        int cmp;
        int icmp;
    } cases[] = {
        {"abc", "abc", 0, 0}, {"abc", "ABC", 1, 0}, {"a", "b", -1, -1}, {"", "a", -1, -1}, {"B", "a", -1, 1},
    };
    // The results are compared as exact values, not just signs. "B" sorts before "a" by character
    // code (66 against 97) but after it once case is ignored.
    for (const auto& c : cases) {
        EXPECT_EQ(lstrcmpA(c.a, c.b), c.cmp) << c.a << " " << c.b;
        EXPECT_EQ(lstrcmpiA(c.a, c.b), c.icmp) << c.a << " " << c.b;
    }
    char text[] = "Mixed Case 9";
    EXPECT_STREQ(CharUpperA(text), "MIXED CASE 9");
    EXPECT_STREQ(CharLowerA(text), "mixed case 9");
    // A single character travels in the pointer's low word.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(CharUpperA(reinterpret_cast<LPSTR>(uintptr_t{'q'}))),
              uintptr_t{'Q'});
    EXPECT_EQ(lstrlenA("four"), 4);
    EXPECT_FALSE(IsDBCSLeadByte(0x81));
    // The count includes the terminator, so four bytes hold three letters.
    char cut[4];
    EXPECT_STREQ(lstrcpynA(cut, "abcdef", 4), "abc");
}

TEST(GlobalMemory, LockCountsAndStaleHandles) {
    // GHND asks for zeroed memory, which the check of the last byte, p[15], relies on.
    HGLOBAL h = GlobalAlloc(GHND, 16);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(GlobalSize(h), 16u);
    auto* p = static_cast<unsigned char*>(GlobalLock(h));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[15], 0);
    EXPECT_EQ(GlobalFlags(h) & GMEM_LOCKCOUNT, 1u);
    EXPECT_EQ(GlobalLock(h), p);
    EXPECT_TRUE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_FALSE(GlobalUnlock(h));
    ASSERT_EQ(GlobalReAlloc(h, 64, GMEM_MOVEABLE), h);
    EXPECT_EQ(GlobalSize(h), 64u);
    EXPECT_EQ(GlobalFree(h), nullptr);
    // The freed handle and a handle of another kind are refused.
    EXPECT_EQ(GlobalLock(h), nullptr);
    EXPECT_EQ(GlobalSize(h), 0u);
    EXPECT_EQ(GlobalFree(h), h);
    EXPECT_EQ(GlobalLock(reinterpret_cast<HGLOBAL>(uintptr_t{0x10010001})), nullptr);
    // A reused slot gets a new generation, so the old handle stays stale.
    HGLOBAL h2 = GlobalAlloc(GMEM_FIXED, 1);
    EXPECT_NE(h2, h);
    EXPECT_EQ(GlobalSize(h), 0u);
    GlobalFree(h2);
}

TEST(GlobalMemory, HugeRequestFailsCleanly) {
    EXPECT_EQ(GlobalAlloc(GMEM_MOVEABLE, size_t(1) << 40), nullptr);
    // Counts blocks of the whole process, so it also fails if an earlier test in the same run left
    // one allocated.
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Global), 0u);
}

TEST(DebugOutput, SinkKeepsTexts) {
    pl::testing::ClearDebugOutput();
    OutputDebugStringA("paintHDC not released");
    EXPECT_TRUE(pl::testing::DebugOutputContains("paintHDC"));
    EXPECT_FALSE(pl::testing::DebugOutputContains("other"));
}
