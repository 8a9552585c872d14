/*
 * Checks who owns a global block while it passes through the clipboard, using two observations:
 * the number of live global blocks, and the handle words given to the metafile deleter. The
 * fixture installs a deleter that only records its argument, so the tests need no real metafiles
 * and can use made-up handle words. Where a test counts blocks, it takes the count before its
 * first allocation and compares differences, so blocks alive earlier do not matter.
 */
#include "platform/user/clipboard.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/core/handle_table.h"
#include "platform/user/user_testhooks.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace {

size_t LiveBlocks() {
    return pl::LiveCount(pl::HandleKind::Global);
}

// A function-local static, because RecordDelete is installed as a plain function pointer and can
// capture nothing.
std::vector<uint32_t>& DeletedMetafiles() {
    static std::vector<uint32_t> deleted;
    return deleted;
}
BOOL RecordDelete(HMETAFILE mf) {
    DeletedMetafiles().push_back(pl::HandleValue(mf));
    return TRUE;
}

// Builds a 16-byte picture record: three 32-bit words (mode 8, extents 1000 and 500), then the
// handle word at offset 12, where the clipboard looks for the metafile to delete.
HGLOBAL MetafilePict(uint32_t handleWord) {
    HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, 16);
    auto* p = static_cast<unsigned char*>(GlobalLock(g));
    const int32_t head[3] = {8, 1000, 500};
    std::memcpy(p, head, sizeof head);
    std::memcpy(p + 12, &handleWord, 4);
    GlobalUnlock(g);
    return g;
}

class Clipboard : public ::testing::Test {
  protected:
    // The record is cleared after the reset, so a deletion during the reset cannot show up in the
    // test's own list.
    void SetUp() override {
        pl::testing::ResetUser();
        DeletedMetafiles().clear();
        pl::user::SetClipboardMetafileDeleter(RecordDelete);
    }
    void TearDown() override {
        pl::testing::ResetUser();
        pl::user::SetClipboardMetafileDeleter(nullptr);
    }
};

}  // namespace

TEST_F(Clipboard, SetBlockBelongsToTheClipboardUntilEmptied) {
    const size_t before = LiveBlocks();
    HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE, 64);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_FALSE(OpenClipboard(nullptr));  // already open
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(SetClipboardData(CF_DIB, dib), dib);
    ASSERT_TRUE(CloseClipboard());
    // Asking for a format works on a closed clipboard; reading the data, a few lines below, does
    // not.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_METAFILEPICT));

    // Reading lends the block: it is the same one, and still there after the next read.
    EXPECT_EQ(GetClipboardData(CF_DIB), nullptr);  // not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetClipboardData(CF_DIB), dib);
    EXPECT_EQ(GetClipboardData(CF_DIB), dib);
    EXPECT_EQ(GetClipboardData(CF_METAFILEPICT), nullptr);
    EXPECT_EQ(LiveBlocks(), before + 1);
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(LiveBlocks(), before);
    EXPECT_EQ(GlobalSize(dib), 0u);  // freed: the handle is stale
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_DIB));
    CloseClipboard();
}

TEST_F(Clipboard, RefusedBlocksStayTheCallers) {
    HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE, 8);
    EXPECT_EQ(SetClipboardData(CF_DIB, dib), nullptr);  // clipboard not open
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(SetClipboardData(1 /* text */, dib), nullptr);
    EXPECT_EQ(SetClipboardData(CF_DIB, nullptr), nullptr);
    // A non-null value that is no global block is refused by the GlobalFlags test, not by the null
    // test.
    EXPECT_EQ(SetClipboardData(CF_DIB, reinterpret_cast<HANDLE>(uintptr_t{0x777})), nullptr);
    EXPECT_EQ(GlobalSize(dib), 8u);
    // A block already held under one format cannot be given again under another (it would be freed twice).
    ASSERT_EQ(SetClipboardData(CF_DIB, dib), dib);
    EXPECT_EQ(SetClipboardData(CF_METAFILEPICT, dib), nullptr);
    EXPECT_EQ(SetClipboardData(CF_DIB, dib), dib);
    EXPECT_EQ(GlobalSize(dib), 8u);
    CloseClipboard();
    // A window that does not exist cannot open the clipboard.
    EXPECT_FALSE(OpenClipboard(reinterpret_cast<HWND>(uintptr_t{0x4242})));
}

TEST_F(Clipboard, ReplacedAndEmptiedMetafilePicturesDeleteTheirMetafiles) {
    const size_t before = LiveBlocks();
    ASSERT_TRUE(OpenClipboard(nullptr));
    ASSERT_TRUE(SetClipboardData(CF_METAFILEPICT, MetafilePict(0x28010001)));
    ASSERT_TRUE(SetClipboardData(CF_METAFILEPICT, MetafilePict(0x28010002)));
    // Setting the format again frees the first block and its metafile at once, so only the second
    // picture is still counted.
    EXPECT_EQ(DeletedMetafiles(), std::vector<uint32_t>{0x28010001});
    EXPECT_EQ(LiveBlocks(), before + 1);
    // A block too short to hold the picture record frees without touching any metafile.
    HGLOBAL shortBlock = GlobalAlloc(GMEM_MOVEABLE, 4);
    ASSERT_TRUE(SetClipboardData(CF_METAFILEPICT, shortBlock));
    // Putting the short block in place released the second picture; the short block itself adds no
    // third entry when emptied, as its 4 bytes are under the 16 required.
    EXPECT_EQ(DeletedMetafiles(), (std::vector<uint32_t>{0x28010001, 0x28010002}));
    ASSERT_TRUE(EmptyClipboard());
    EXPECT_EQ(DeletedMetafiles().size(), 2u);
    EXPECT_EQ(LiveBlocks(), before);
    CloseClipboard();
}
