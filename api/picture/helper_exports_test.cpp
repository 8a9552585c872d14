/*
 * Calls the colour, picture and point exports as a host would and checks both the status and what
 * is left in the host's records. The picture list outlives a single call, so the picture test
 * imports, draws and releases one name in that order and then shows that the name is gone. The
 * point tests change the chart through its model, which counts from 0, and read the result through
 * the exports, which count from 1. Starting values are chosen to differ from the expected ones, so
 * that a word left unwritten shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "api/instances/testing/chart_fixture.h"
#include "framework/objects/string.h"
#include "graphics/attributes/brush.h"
#include "graphics/drivers/gdi_resources.h"
#include "model/series/series.h"
#include "zcwin/gdi.h"

namespace {

class HelperExportTest : public charttest::ChartFixture {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }  // the process's cache, made once
};

// The record starts zeroed and at most size less one bytes are copied, so the name stays
// terminated; a longer name is cut without notice.
ZcChPicture Named(const std::string& name) {
    ZcChPicture record{};
    std::memcpy(record.name, name.c_str(), std::min(name.size(), sizeof record.name - 1));
    return record;
}

// Relative to the test's folder, so that the name fits the record's 64 bytes.
std::string Fixture(const char* name) {
    return std::string("../../graphics/pictures/testdata/pictures/") + name;
}

TEST_F(HelperExportTest, ColourReferencesAndPatternBitmaps) {
    ZcChColor color{};
    EXPECT_EQ(ZkChGetZccColor(0x0000FF, &color), ZC_OK);
    EXPECT_EQ(color.red, 255);
    EXPECT_EQ(color.green, 0);
    EXPECT_EQ(color.blue, 0);
    EXPECT_EQ(color.fourth, 0);
    COLORREF value = 0;
    // The fourth component is 7 here to show that it does not reach the COLORREF.
    const ZcChColor mixed{1, 2, 3, 7};
    EXPECT_EQ(ZkChGetColorRef(const_cast<ZcChColor*>(&mixed), &value), ZC_OK);
    EXPECT_EQ(value, RGB(1, 2, 3));
    EXPECT_EQ(ZkChGetInitColorRef(&color), 0x0000FFu);
    EXPECT_EQ(ZkChGetInitColorRef(nullptr), 0u);
    // The numbers sit on both sides of each end of the range: 0 and 17 have a bitmap, -1 and 18
    // have none.
    for (int32_t pattern : {-1, 0, 17, 18}) {
        // Starts as a non-null handle, so a null result proves that the export wrote it.
        HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
        EXPECT_EQ(ZkChGetPatternBitmap(pattern, &bitmap), ZC_OK);
        EXPECT_EQ(bitmap != nullptr, pattern >= 0 && pattern < 18) << pattern;
    }
}

TEST_F(HelperExportTest, PicturesAreImportedOnceDrawnAndReleasedByName) {
    ZcChPicture record = Named(Fixture("rgb24.bmp"));
    // Named cuts a long name silently, and a cut path would import nothing; this stops the test
    // first.
    ASSERT_LT(std::strlen(record.name), sizeof record.name);
    EXPECT_EQ(ZkChImportPictureFromFile(&record), ZC_OK);
    EXPECT_EQ(record.kind, 3);
    // The same name again: nothing is read and the record is left as it is.
    record.kind = 99;
    EXPECT_EQ(ZkChImportPictureFromFile(&record), ZC_OK);
    EXPECT_EQ(record.kind, 99);

    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 40, 40);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT r{0, 0, 40, 40};
    EXPECT_EQ(ZkChDrawPicture(dc, &record, &r), ZC_OK);
    ZcChPicture unknown = Named("nothing here");
    EXPECT_EQ(ZkChDrawPicture(dc, &unknown, &r), ZC_E_NOTFOUND);
    // The first bitmap goes back into the DC because GDI does not delete a bitmap that is still
    // selected.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);

    EXPECT_EQ(ZkChReleasePicture(&unknown), ZC_E_NOTFOUND);
    EXPECT_EQ(ZkChReleasePicture(&record), ZC_OK);
    // The name is filled in afresh, so the answer comes from the list and not from what the
    // release left in the record.
    record = Named(Fixture("rgb24.bmp"));
    EXPECT_EQ(ZkChReleasePicture(&record), ZC_E_NOTFOUND);
}

TEST_F(HelperExportTest, AFailedImportClearsTheKindAndANameFillingTheFieldIsReadWithinIt) {
    ZcChPicture record = Named(Fixture("missing.bmp"));
    record.kind = 3;
    EXPECT_EQ(ZkChImportPictureFromFile(&record), ZC_E_CANNOTOPEN);
    EXPECT_EQ(record.kind, 0);
    ZcChPicture full{};
    // No terminator anywhere in the field: the import must stop at the field's end, find no such
    // file and clear the kind.
    std::memset(full.name, 'a', sizeof full.name);
    full.kind = 4;
    EXPECT_NE(ZkChImportPictureFromFile(&full), ZC_OK);
    EXPECT_EQ(full.kind, 0);
}

TEST_F(HelperExportTest, PointTestsSeeOwnSettingsOnly) {
    int32_t flag = -1;
    EXPECT_EQ(ZkChIsCustomPoint(h + 1, 1, 1, &flag), ZC_E_NOCHART);
    EXPECT_EQ(ZkChIsCustomPoint(h, 99, 1, &flag), ZC_E_NOSERIES);
    // Point 0 lies before the first point, which is reported as not custom rather than as an
    // error.
    EXPECT_EQ(ZkChIsCustomPoint(h, 1, 0, &flag), ZC_OK);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(ZkChIsCustomPoint(h, 1, 2, &flag), ZC_OK);
    EXPECT_EQ(flag, 0);
    ZcSeries* series = chart->GetSeries(0);
    ASSERT_NE(series, nullptr);
    // Index 1 in the model is point 2 of the export.
    ASSERT_EQ(series->SetPointFill(1, ZcBrush{}), ZC_OK);
    EXPECT_EQ(ZkChIsCustomPoint(h, 1, 2, &flag), ZC_OK);
    EXPECT_EQ(flag, 1);
    // The fill gave the point its own element but no label, so the label test still says 0.
    EXPECT_EQ(ZkChIsCustomPointLabel(h, 1, 2, &flag), ZC_OK);
    EXPECT_EQ(flag, 0);
    auto* own = new ZcString("own");
    ASSERT_EQ(series->SetPointLabel(2, own), ZC_OK);
    // The series holds its own reference to the label, so the test can drop the one it made.
    own->Release();
    EXPECT_EQ(ZkChIsCustomPointLabel(h, 1, 3, &flag), ZC_OK);
    EXPECT_EQ(flag, 1);
}

}  // namespace
