/*
 * Pins down the text layout's record conversion, its archived bytes and the chooser's merging,
 * applying and comparing. Archives are compared with and built from literal hex, so a change of
 * field order or width fails here.
 */
#include "graphics/text/text_layout.h"

#include <gtest/gtest.h>

#include "graphics/geometry/testing/archive_fixture.h"
#include "zcchart/zc_status.h"

namespace {

TEST(TextLayout, RecordsAreClampedAndTheWrapWordKept) {
    struct Case {
        ZcChTextLayout in;
        ZcTextLayout want;
    };
    const Case cases[] = {
        {{7, -1, 9, 5}, {0, 2, 0, 5}},
        {{4, 0, 3, 0}, {4, 0, 3, 0}},
        {{-1, 3, -1, -7}, {0, 2, 0, -7}},
        {{1, 1, 1, 1}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        ZcTextLayout l;
        l.Set(c.in);
        ZcChTextLayout out{};
        l.Get(&out);
        // The unary plus passes a plain int value, as EXPECT_EQ binds its arguments by reference.
        EXPECT_EQ(+out.horizontal, c.want.horizontal);
        EXPECT_EQ(+out.vertical, c.want.vertical);
        EXPECT_EQ(+out.orientation, c.want.orientation);
        EXPECT_EQ(+out.wrap, c.want.wrap);
    }
}

TEST(TextLayout, StoredFormIsTenBytesAndReadUnclamped) {
    ZcTextLayout l(1, 0, 3, -1);
    zc_test::WriteArchive w;
    w.ar << l;
    // Low byte first: version 1, wrap -1, horizontal 1, vertical 0, orientation 3.
    EXPECT_EQ(w.Bytes(), zc_test::ParseHex("0100 ffff 0100 0000 0300"));
    zc_test::ReadArchive r(zc_test::ParseHex("0100 0100 0900 0700 f6ff"));
    ZcTextLayout got;
    r.ar >> got;
    EXPECT_EQ(r.ar.GetResult(), ZC_OK);
    EXPECT_EQ(got.wrap, 1);
    EXPECT_EQ(got.horizontal, 9);
    EXPECT_EQ(got.vertical, 7);
    EXPECT_EQ(got.orientation, -10);
    // Version 2 is above the one known, so reading stops before any field and the default
    // horizontal of 2 remains.
    zc_test::ReadArchive newer(zc_test::ParseHex("0200 0100 0000 0000 0000"));
    ZcTextLayout untouched;
    newer.ar >> untouched;
    EXPECT_EQ(newer.ar.GetError(), ZC_E_NEWERSCHEMA);
    EXPECT_EQ(untouched.horizontal, 2);
}

TEST(ChooseTextLayout, MergeKeepsSharedSettingsAndApplyWritesThem) {
    ZcChooseTextLayout choose;
    // All four bits. Vertical and wrap differ in the merge, leaving 15 - 2 - 8 = 5, so the target
    // keeps its own values for those two.
    choose.SetMask(15);
    choose.Layout() = ZcTextLayout(1, 0, 2, 1);
    choose.Merge(ZcTextLayout(1, 2, 2, 0));
    EXPECT_EQ(choose.GetMask(), ZcChooseTextLayout::kHorizontal | ZcChooseTextLayout::kOrientation);
    ZcTextLayout target(0, 1, 0, 1);
    choose.Apply(target);
    EXPECT_EQ(target.horizontal, 1);
    EXPECT_EQ(target.vertical, 1);
    EXPECT_EQ(target.orientation, 2);
    EXPECT_EQ(target.wrap, 1);

    auto* copy = static_cast<ZcChooseTextLayout*>(choose.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(choose.IsEqual(copy), 1);
    copy->Layout().wrap = 0;  // takes no part in the comparison
    EXPECT_EQ(choose.Compare(copy), 0);
    copy->Layout().vertical = 2;
    // Vertical 0 against 2 gives -1. Below, mask 5 against 1 gives 1, because the mask is compared
    // before the vertical setting.
    EXPECT_EQ(choose.Compare(copy), -1);
    copy->SetMask(1);
    EXPECT_EQ(choose.Compare(copy), 1);
    copy->Release();
}

}  // namespace
