/*
 * Writes a section and a location to an archive and reads them back, checking what survives the
 * trip and what is deliberately reset. The values differ from the defaults, so a field that was
 * skipped shows up as a mismatch.
 */
#include <gtest/gtest.h>

#include "framework/objects/string.h"
#include "graphics/geometry/store.h"
#include "graphics/geometry/testing/archive_fixture.h"
#include "graphics/geometry/testing/store_and_load.h"
#include "model/chart/chart_text.h"
#include "zcchart/zc_status.h"

namespace {

TEST(SectionStore, ATitleComesBackWithItsSectionLevelAndIsPlacedAnew) {
    ZcChartTitle title;
    EXPECT_EQ(title.SetToDefaults(), ZC_OK);
    title.margin = 300;
    title.spacing = -120;  // 16 bits, read back sign-extended
    title.Location() = {1, ZcLocationCustom, ZcRectF({10.5f, 20}, {3000, 4000})};
    title.Backdrop().Frame().Set(1, ZcColor(1, 2, 3), ZcColor(4, 5, 6), 40.0f);
    title.Block().Layout().wrap = 1;
    // Set to nonzero so that the zeros checked after loading prove that reading clears both flags.
    title.placed = title.contentsLaidOut = -1;
    int32_t status = -1;
    ZcChartTitle* read = zc_test::StoreAndLoad(title, &status);
    ASSERT_EQ(status, ZC_OK);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->margin, 300);
    EXPECT_EQ(read->spacing, -120);
    EXPECT_EQ(read->GetStoredLocation().visible, 1);
    EXPECT_EQ(read->GetStoredLocation().type, ZcLocationCustom);
    EXPECT_FLOAT_EQ(read->GetStoredLocation().rect.p1.x, 10.5f);
    EXPECT_FLOAT_EQ(read->GetStoredLocation().rect.p2.y, 4000.0f);
    EXPECT_EQ(read->Backdrop().Frame().style, 1);
    ASSERT_NE(read->Block().GetText(), nullptr);
    // This text came from SetToDefaults, not from a line of the test.
    EXPECT_STREQ(read->Block().GetText()->CStr(), "Chart Title");
    EXPECT_EQ(read->Block().Layout().wrap, 1);
    EXPECT_EQ(read->placed, 0);
    EXPECT_EQ(read->contentsLaidOut, 0);
    EXPECT_EQ(read->IsEqual(&title), 1);  // sections of one class are always equal
    read->Release();
}

TEST(SectionStore, ALocationOfANewerVersionIsRefused) {
    ZcLocation newer;
    zc_test::WriteArchive w;
    // Version 2 is one above ZcLocation::kVersion.
    ZcWriteVersioned(w.ar, 2, newer);
    zc_test::ReadArchive r(w.Bytes());
    ZcLocation read;
    // Differs from the default top, so finding it unchanged shows that the refusal came before any
    // field was taken.
    read.type = ZcLocationBottom;
    EXPECT_EQ(read.Read(r.ar), ZC_E_NEWERSCHEMA);
    EXPECT_EQ(read.type, ZcLocationBottom);
}

}  // namespace
