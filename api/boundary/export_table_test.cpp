// Every export answers bad input with a status: a stale handle gets its failure value, a live chart with
// null records and buffers gets a status rather than a crash, and the chart still draws and saves after.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "api/instances/handle_table.h"
#include "api/instances/testing/chart_fixture.h"
#include "api/instances/testing/memory_dc.h"
#include "framework/app/application_testhooks.h"
#include "graphics/drivers/ds_gdi2.h"
#include "platform/user/user_testhooks.h"
#include "support/error.h"
#include "zcchart/zcchart.h"

namespace {

// What an export answering a handle, a colour or a result answers in place of a status when it fails.
constexpr int32_t kNoAnswer = -1;

// A row pairs a name with a plain function pointer. The lambdas that STATUS and VALUE build
// capture nothing, so they convert to this type, and a row can use only what arrives as h and n,
// plus constants. A captured variable in a row would stop it compiling.
struct Export {
    // The macros make this from the export's own token, so it is a string literal and the pointer
    // stays valid for the whole run. It appears in the failure messages, and it also steers the
    // tests: TakesNoChart and the ZcChSetHWND exception below match on this exact spelling.
    const char* name;
    // The export with the given handle, null for every pointer and n for every number.
    int32_t (*call)(ZcChHandle h, int32_t n);
};

// A row: the export's name and a call of it; a value export answers kNoAnswer for its failure value.
// clang-format off
#define STATUS(name, ...) \
    Export{#name, [](ZcChHandle h, int32_t n) -> int32_t { return name(__VA_ARGS__); }}
// Folds an answer that is not a status into one: a window handle, colour or window result that is
// zero or null becomes kNoAnswer (-1), anything else ZC_OK. ZcChGetHWND answering null thus reads
// as -1 and satisfies a test for "not ZC_OK". The parameters must keep the names h and n, because
// the arguments written in the rows refer to them, and a row may leave either one unused.
#define VALUE(name, ...) \
    Export{#name, [](ZcChHandle h, int32_t n) -> int32_t { return name(__VA_ARGS__) ? ZC_OK : kNoAnswer; }}
// clang-format on

// One row per export of the installed headers, in their order.
const std::vector<Export>& Exports() {
    // Built once, on the first call, and shared by both tests. A single n fills every numeric
    // argument of a row, converted to whatever type the parameter has: with n = 1 the ZcChSetData
    // row calls ZcChSetData(h, 1, 1, 1, 1). A row must pass nullptr for each pointer, since the
    // tests rely on no export being given a buffer to write to. The rows run in this order, so
    // effects on process-wide state such as the clipboard carry from one row to later ones:
    // ZcChEditCopy comes directly before ZcChEditPaste.
    static const std::vector<Export> exports = {
        STATUS(ZcChGetDLLVersion, nullptr, nullptr),
        STATUS(ZcChNew, nullptr, nullptr),
        STATUS(ZcChCreateWindow, nullptr, nullptr),
        STATUS(ZcChCopy, h, nullptr, n),
        STATUS(ZcChMove, h, n, n, n, n),
        STATUS(ZcChDelete, h),
        VALUE(ZcChWinProc, h, nullptr, n, n, n, n),
        STATUS(ZcChSetDefWndProc, h, nullptr),
        STATUS(ZcChSetHWND, h, nullptr),
        VALUE(ZcChGetHWND, h),
        STATUS(ZcChGetChartType, h, nullptr),
        STATUS(ZcChSetChartType, h, n),
        STATUS(ZcChGet3dChart, h, nullptr),
        STATUS(ZcChGetAxisValueScale, h, n, n, nullptr, nullptr, nullptr, nullptr, nullptr),
        STATUS(ZcChSetAxisValueScale, h, n, n, n, n, n, n, n),
        STATUS(ZcChGetAxisCategoryScale, h, n, n, nullptr, nullptr, nullptr, nullptr),
        STATUS(ZcChSetAxisCategoryScale, h, n, n, n, n, n, n),
        STATUS(ZcChGetAxisDateScale, h, n, n, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
               nullptr),
        STATUS(ZcChSetAxisDateScale, h, n, n, n, n, n, n, n, n, n, n),
        STATUS(ZcChGetAxisType, h, n, n, nullptr, nullptr, nullptr, nullptr),
        STATUS(ZcChSetAxisType, h, n, n, n, n, n, n),
        STATUS(ZcChGetAxisIntersection, h, n, n, nullptr, nullptr, nullptr),
        STATUS(ZcChSetAxisIntersection, h, n, n, n, n, n),
        STATUS(ZcChGetIntersectAxisId, h, n, n, nullptr, nullptr),
        STATUS(ZcChGetXYZAxisIntersection, h, nullptr, nullptr, nullptr),
        STATUS(ZcChSetXYZAxisIntersection, h, n, n, n),
        STATUS(ZcChGetAxisPen, h, n, n, nullptr),
        STATUS(ZcChSetAxisPen, h, n, n, nullptr),
        STATUS(ZcChGetAxisGrid, h, n, n, nullptr, nullptr),
        STATUS(ZcChSetAxisGrid, h, n, n, nullptr, nullptr),
        STATUS(ZcChGetAxisTicks, h, n, n, nullptr, nullptr),
        STATUS(ZcChSetAxisTicks, h, n, n, n, n),
        STATUS(ZcChGetAxisTypeName, h, n, n, nullptr, n),
        STATUS(ZcChGetAxisLabelLevelCount, h, n, n, nullptr),
        STATUS(ZcChGetAxisLabelFont, h, n, n, n, nullptr),
        STATUS(ZcChSetAxisLabelFont, h, n, n, n, nullptr),
        STATUS(ZcChGetAxisLabelBackdrop, h, n, n, n, nullptr),
        STATUS(ZcChSetAxisLabelBackdrop, h, n, n, n, nullptr),
        STATUS(ZcChGetAxisLabelFormatString, h, n, n, n, nullptr, n),
        STATUS(ZcChSetAxisLabelFormatString, h, n, n, n, nullptr),
        STATUS(ZcChGetAxisLabelTextLayout, h, n, n, n, nullptr, nullptr, nullptr),
        STATUS(ZcChSetAxisLabelTextLayout, h, n, n, n, n, n, nullptr),
        STATUS(ZcChGetAxisTitle, h, n, n, nullptr, n),
        STATUS(ZcChSetAxisTitle, h, n, n, nullptr),
        STATUS(ZcChGetAxisTitleVisible, h, n, n, nullptr),
        STATUS(ZcChSetAxisTitleVisible, h, n, n, n),
        STATUS(ZcChGetAxisTitleFont, h, n, n, nullptr),
        STATUS(ZcChSetAxisTitleFont, h, n, n, nullptr),
        STATUS(ZcChGetAxisTitleTextLayout, h, n, n, nullptr),
        STATUS(ZcChSetAxisTitleTextLayout, h, n, n, nullptr),
        STATUS(ZcChGetAxisTitleBackdrop, h, n, n, nullptr),
        STATUS(ZcChSetAxisTitleBackdrop, h, n, n, nullptr),
        STATUS(ZcChGetAllowDynamicRotation, h, nullptr),
        STATUS(ZcChSetAllowDynamicRotation, h, n),
        STATUS(ZcChGetAllowSelections, h, nullptr),
        STATUS(ZcChSetAllowSelections, h, n),
        STATUS(ZcChGetAllowSeriesSelection, h, nullptr),
        STATUS(ZcChSetAllowSeriesSelection, h, n),
        STATUS(ZcChGetAllowUserChanges, h, nullptr),
        STATUS(ZcChSetAllowUserChanges, h, n),
        STATUS(ZcChGetDoSetCursor, h, nullptr),
        STATUS(ZcChSetDoSetCursor, h, n),
        STATUS(ZcChGetDrawMode, h, nullptr),
        STATUS(ZcChSetDrawMode, h, n),
        STATUS(ZcChGetRepaint, h, nullptr),
        STATUS(ZcChSetRepaint, h, n),
        STATUS(ZcChGetTextLengthType, h, nullptr),
        STATUS(ZcChSetTextLengthType, h, n),
        STATUS(ZcChGetActiveSeriesCount, h, nullptr),
        STATUS(ZcChSetStacking, h, n),
        STATUS(ZcChSetToDefaults, h),
        STATUS(ZcChGetChartBackdrop, h, nullptr),
        STATUS(ZcChSetChartBackdrop, h, nullptr),
        STATUS(ZcChGetTitle, h, nullptr, n),
        STATUS(ZcChSetTitle, h, nullptr),
        STATUS(ZcChGetTitleBackdrop, h, nullptr),
        STATUS(ZcChSetTitleBackdrop, h, nullptr),
        STATUS(ZcChGetTitleFont, h, nullptr),
        STATUS(ZcChSetTitleFont, h, nullptr),
        STATUS(ZcChGetTitleLocation, h, nullptr, nullptr, nullptr),
        STATUS(ZcChSetTitleLocation, h, n, n, nullptr),
        STATUS(ZcChGetTitleTextLayout, h, nullptr),
        STATUS(ZcChSetTitleTextLayout, h, nullptr),
        STATUS(ZcChGetFootnote, h, nullptr, n),
        STATUS(ZcChSetFootnote, h, nullptr),
        STATUS(ZcChGetFootnoteBackdrop, h, nullptr),
        STATUS(ZcChSetFootnoteBackdrop, h, nullptr),
        STATUS(ZcChGetFootnoteFont, h, nullptr),
        STATUS(ZcChSetFootnoteFont, h, nullptr),
        STATUS(ZcChGetFootnoteLocation, h, nullptr, nullptr, nullptr),
        STATUS(ZcChSetFootnoteLocation, h, n, n, nullptr),
        STATUS(ZcChGetFootnoteTextLayout, h, nullptr),
        STATUS(ZcChSetFootnoteTextLayout, h, nullptr),
        STATUS(ZcChGetLegendBackdrop, h, nullptr),
        STATUS(ZcChSetLegendBackdrop, h, nullptr),
        STATUS(ZcChGetLegendFont, h, nullptr),
        STATUS(ZcChSetLegendFont, h, nullptr),
        STATUS(ZcChGetLegendLocation, h, nullptr, nullptr, nullptr),
        STATUS(ZcChSetLegendLocation, h, n, n, nullptr),
        STATUS(ZcChGetLegendTextLayout, h, nullptr),
        STATUS(ZcChSetLegendTextLayout, h, nullptr),
        STATUS(ZcChSetSsLinkProperties, h, nullptr, nullptr, n),
        STATUS(ZcChGetSsLinkProperties, h, nullptr, n, nullptr, n, nullptr, nullptr),
        STATUS(ZcChUpdateSsLink, h, n, nullptr),
        STATUS(ZcChSetEventHandler, h, n, nullptr, n),
        STATUS(ZcChGetEventHandler, h, n, nullptr, nullptr),
        STATUS(ZcChGetRowCount, h, nullptr),
        STATUS(ZcChGetColumnCount, h, nullptr),
        STATUS(ZcChGetRowLabelCount, h, nullptr),
        STATUS(ZcChGetColumnLabelCount, h, nullptr),
        STATUS(ZcChSetRowCount, h, n),
        STATUS(ZcChSetColumnCount, h, n),
        STATUS(ZcChSetRowLabelCount, h, n),
        STATUS(ZcChSetColumnLabelCount, h, n),
        STATUS(ZcChSetSize, h, n, n, n, n),
        STATUS(ZcChInsertRows, h, n, n),
        STATUS(ZcChInsertColumns, h, n, n),
        STATUS(ZcChInsertRowLabels, h, n, n),
        STATUS(ZcChInsertColumnLabels, h, n, n),
        STATUS(ZcChDeleteRows, h, n, n),
        STATUS(ZcChDeleteColumns, h, n, n),
        STATUS(ZcChDeleteRowLabels, h, n, n),
        STATUS(ZcChDeleteColumnLabels, h, n, n),
        STATUS(ZcChMoveData, h, n, n, n, n, n, n),
        STATUS(ZcChGetData, h, n, n, nullptr, nullptr),
        STATUS(ZcChSetData, h, n, n, n, n),
        STATUS(ZcChGetRowLabel, h, n, n, nullptr, n),
        STATUS(ZcChGetColumnLabel, h, n, n, nullptr, n),
        STATUS(ZcChSetRowLabel, h, n, n, nullptr),
        STATUS(ZcChSetColumnLabel, h, n, n, nullptr),
        STATUS(ZcChGetCompositeRowLabel, h, n, nullptr, n),
        STATUS(ZcChGetCompositeColumnLabel, h, n, nullptr, n),
        STATUS(ZcChInitializeLabels, h),
        STATUS(ZcChGetDataSeriesInRows, h, nullptr),
        STATUS(ZcChSetDataSeriesInRows, h, n),
        STATUS(ZcChRandomFill, h),
        STATUS(ZcChRandomFillColumns, h, n, n),
        STATUS(ZcChRandomFillRows, h, n, n),
        STATUS(ZcChWriteToFile, h, nullptr),
        STATUS(ZcChReadFromFile, h, nullptr),
        STATUS(ZcChWriteByUserFunction, h, n, nullptr, nullptr),
        STATUS(ZcChReadByUserFunction, h, n, nullptr, nullptr),
        STATUS(ZcChWriteToBlob, h, nullptr),
        STATUS(ZcChReadFromBlob, h, nullptr),
        STATUS(ZcChDraw, h, nullptr, n, nullptr, n, n),
        STATUS(ZcChLayout, h),
        STATUS(ZcChGetBitmap, h, n, nullptr),
        STATUS(ZcChGetMetaFile, h, n, nullptr, nullptr, nullptr),
        STATUS(ZcChWritePictureToFile, h, nullptr, n, n),
        STATUS(ZcChGetMetafileRes, nullptr),
        STATUS(ZcChSetMetafileRes, nullptr),
        STATUS(ZcChEditCopy, h),
        STATUS(ZcChEditPaste, h),
        STATUS(ZcChGetPrintInformation, h, nullptr),
        STATUS(ZcChSetPrintInformation, h, nullptr),
        STATUS(ZcChPrint, h),
        STATUS(ZcChPrintCopies, h, n),
        STATUS(ZcChPrintSetup, h),
        STATUS(ZcChGetChartTwips, h, nullptr),
        STATUS(ZkChGetColorRef, nullptr, nullptr),
        VALUE(ZkChGetInitColorRef, nullptr),
        STATUS(ZkChGetZccColor, n, nullptr),
        STATUS(ZkChGetPatternBitmap, n, nullptr),
        STATUS(ZkChImportPictureFromFile, nullptr),
        STATUS(ZkChPastePictureFromClipboard, nullptr, nullptr),
        STATUS(ZkChDrawPicture, nullptr, nullptr, nullptr),
        STATUS(ZkChReleasePicture, nullptr),
        STATUS(ZkChIsCustomPoint, h, n, n, nullptr),
        STATUS(ZkChIsCustomPointLabel, h, n, n, nullptr),
        STATUS(ZcChGetUniformAxes, h, nullptr),
        STATUS(ZcChSetUniformAxes, h, n),
        STATUS(ZcChGetAngleUnits, h, nullptr),
        STATUS(ZcChSetAngleUnits, h, n),
        STATUS(ZcChGetScaleAngle, h, nullptr),
        STATUS(ZcChSetScaleAngle, h, n),
        STATUS(ZcChGetStartingAngle, h, nullptr),
        STATUS(ZcChSetStartingAngle, h, n),
        STATUS(ZcChGetPlotClockwise, h, nullptr),
        STATUS(ZcChSetPlotClockwise, h, n),
        STATUS(ZcChGetPlotSort, h, nullptr),
        STATUS(ZcChSetPlotSort, h, n),
        STATUS(ZcChGetSubPlotLabelPosition, h, nullptr),
        STATUS(ZcChSetSubPlotLabelPosition, h, n),
        STATUS(ZcChGetPlotWeighting, h, nullptr, nullptr),
        STATUS(ZcChSetPlotWeighting, h, n, n),
        STATUS(ZcChGetPieAttributes, h, nullptr, nullptr),
        STATUS(ZcChSetPieAttributes, h, n, n),
        STATUS(ZcChGetDoughnutAttributes, h, nullptr, nullptr),
        STATUS(ZcChSetDoughnutAttributes, h, n, n),
        STATUS(ZcChGetBubbleAttributes, h, nullptr),
        STATUS(ZcChSetBubbleAttributes, h, n),
        STATUS(ZcChGetPlotGaps, h, nullptr, nullptr, nullptr),
        STATUS(ZcChSetPlotGaps, h, n, n, n),
        STATUS(ZcChGetPlotRatios, h, nullptr, nullptr),
        STATUS(ZcChSetPlotRatios, h, n, n),
        STATUS(ZcChGetBaseAttributes, h, nullptr, nullptr, nullptr),
        STATUS(ZcChSetBaseAttributes, h, n, nullptr, nullptr),
        STATUS(ZcChGetWallAttributes, h, nullptr, nullptr, nullptr),
        STATUS(ZcChSetWallAttributes, h, n, nullptr, nullptr),
        STATUS(ZcChGetPlotBackdrop, h, nullptr),
        STATUS(ZcChSetPlotBackdrop, h, nullptr),
        STATUS(ZcChGetPlotLocation, h, nullptr, nullptr),
        STATUS(ZcChSetPlotLocation, h, n, nullptr),
        STATUS(ZcChGetDefaultPercentBasis, h, nullptr),
        STATUS(ZcChGetSurfaceOptions, h, nullptr, nullptr, nullptr, nullptr, nullptr),
        STATUS(ZcChSetSurfaceOptions, h, n, n, n, n, n),
        STATUS(ZcChGetSurfaceAttributes, h, nullptr, nullptr),
        STATUS(ZcChSetSurfaceAttributes, h, nullptr, nullptr),
        STATUS(ZcChGetElevationOptions, h, nullptr, nullptr, nullptr),
        STATUS(ZcChSetElevationOptions, h, n, n, n),
        STATUS(ZcChGetContourOptions, h, nullptr, nullptr, nullptr),
        STATUS(ZcChSetContourOptions, h, n, n, n),
        STATUS(ZcChGetChartContouring, h, nullptr),
        STATUS(ZcChGetContourAttributesCount, h, nullptr),
        STATUS(ZcChGetContourAttributes, h, n, nullptr, nullptr, nullptr, nullptr, n),
        STATUS(ZcChAddContourAttributes, h, nullptr, n, nullptr, nullptr, nullptr),
        STATUS(ZcChSetContourAttributes, h, nullptr, n, nullptr, nullptr, nullptr),
        STATUS(ZcChRemoveContourAttributes, h, n),
        STATUS(ZcChComputeChartContouring, h, n, n, nullptr),
        STATUS(ZcChApplyChartContouring, h),
        STATUS(ZcChReleaseChartContouring, h),
        STATUS(ZcChGetProjection, h, nullptr),
        STATUS(ZcChSetProjection, h, n),
        STATUS(ZcChGet3DView, h, nullptr, nullptr),
        STATUS(ZcChSet3DView, h, n, n),
        STATUS(ZcChGetPerspective, h, nullptr),
        STATUS(ZcChSetPerspective, h, nullptr),
        STATUS(ZcChAddLight, h, nullptr),
        STATUS(ZcChGetLightCount, h, nullptr),
        STATUS(ZcChGetLight, h, n, nullptr),
        STATUS(ZcChRemoveLight, h, nullptr),
        STATUS(ZcChRemoveLightByIndex, h, n),
        STATUS(ZcChGetAmbientLight, h, nullptr),
        STATUS(ZcChSetAmbientLight, h, n),
        STATUS(ZcChGetEdgeLight, h, nullptr, nullptr),
        STATUS(ZcChSetEdgeLight, h, n, n),
        STATUS(ZcChGetLighting, h, nullptr, nullptr, nullptr),
        STATUS(ZcChSelectPart, h, n, n, n, n, n),
        STATUS(ZcChGetSelectedPart, h, nullptr, nullptr, nullptr, nullptr, nullptr),
        STATUS(ZcChPointToChartPart, h, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr),
        STATUS(ZcChTwipsToChartPart, h, n, n, nullptr, nullptr, nullptr, nullptr, nullptr),
        STATUS(ZcChRemoveSelection, h),
        STATUS(ZcChActivateSelection, h),
        STATUS(ZcChActivateFormatMenu, h, nullptr),
        STATUS(ZcChGetTextLength, h, n, n, n, n, n, nullptr),
        STATUS(ZcChGetSeriesType, h, n, nullptr),
        STATUS(ZcChSetSeriesType, h, n, n),
        STATUS(ZcChGetSeriesTypeByChartType, h, n, n, nullptr),
        STATUS(ZcChGetSeriesPen, h, n, nullptr),
        STATUS(ZcChSetSeriesPen, h, n, nullptr),
        STATUS(ZcChGetSeriesBarAttributes, h, n, nullptr, nullptr),
        STATUS(ZcChSetSeriesBarAttributes, h, n, n, n),
        STATUS(ZcChGetSeriesGuideLinePen, h, n, nullptr),
        STATUS(ZcChSetSeriesGuideLinePen, h, n, nullptr),
        STATUS(ZcChGetSeriesGuideLines, h, n, n, nullptr),
        STATUS(ZcChSetSeriesGuideLines, h, n, n, n),
        STATUS(ZcChGetSeriesHiLoAttributes, h, n, nullptr, nullptr),
        STATUS(ZcChSetSeriesHiLoAttributes, h, n, nullptr, nullptr),
        STATUS(ZcChGetSeriesMarkersAndLines, h, n, nullptr, nullptr, nullptr),
        STATUS(ZcChSetSeriesMarkersAndLines, h, n, n, n, n),
        STATUS(ZcChGetSeriesPosition, h, n, nullptr, nullptr, nullptr, nullptr),
        STATUS(ZcChSetSeriesPosition, h, n, n, n, n, n),
        STATUS(ZcChGetSeriesSecondaryAxis, h, n, nullptr),
        STATUS(ZcChSetSeriesSecondaryAxis, h, n, n),
        STATUS(ZcChGetSeriesShadow, h, n, nullptr),
        STATUS(ZcChSetSeriesShadow, h, n, n),
        STATUS(ZcChGetSeriesSmoothing, h, n, nullptr, nullptr),
        STATUS(ZcChSetSeriesSmoothing, h, n, n, n),
        STATUS(ZcChGetSeriesStatLines, h, n, nullptr),
        STATUS(ZcChSetSeriesStatLines, h, n, n),
        STATUS(ZcChGetSeriesStatLinesStyle, h, n, n, nullptr),
        STATUS(ZcChSetSeriesStatLinesStyle, h, n, n, n),
        STATUS(ZcChGetSeriesStatLinesAttributes, h, n, nullptr, nullptr),
        STATUS(ZcChSetSeriesStatLinesAttributes, h, n, nullptr, n),
        STATUS(ZcChGetSeriesLabel, h, n, nullptr, n),
        STATUS(ZcChSetSeriesLabel, h, n, nullptr),
        STATUS(ZcChGetSeriesLabelAttributes, h, n, nullptr, nullptr, nullptr),
        STATUS(ZcChSetSeriesLabelAttributes, h, n, n, n, nullptr),
        STATUS(ZcChGetSeriesLabelBackdrop, h, n, nullptr),
        STATUS(ZcChSetSeriesLabelBackdrop, h, n, nullptr),
        STATUS(ZcChGetSeriesLabelFont, h, n, nullptr),
        STATUS(ZcChSetSeriesLabelFont, h, n, nullptr),
        STATUS(ZcChGetSeriesLabelTextLayout, h, n, nullptr),
        STATUS(ZcChSetSeriesLabelTextLayout, h, n, nullptr),
        STATUS(ZcChGetSeriesLegendText, h, n, nullptr, n),
        STATUS(ZcChSetSeriesLegendText, h, n, nullptr),
        STATUS(ZcChGetPointAttributes, h, n, n, nullptr, nullptr, nullptr),
        STATUS(ZcChSetPointAttributes, h, n, n, nullptr, nullptr, nullptr),
        STATUS(ZcChGetPointAttributesEx, h, n, n, nullptr, nullptr, nullptr),
        STATUS(ZcChSetPointAttributesEx, h, n, n, nullptr, nullptr, nullptr),
        STATUS(ZcChGetPointPicture, h, n, n, nullptr),
        STATUS(ZcChSetPointPicture, h, n, n, nullptr),
        STATUS(ZcChGetPointOffset, h, n, n, nullptr),
        STATUS(ZcChSetPointOffset, h, n, n, n),
        STATUS(ZcChResetCustomPoint, h, n, n),
        STATUS(ZcChResetCustomPointLabel, h, n, n),
        STATUS(ZcChGetPointLabel, h, n, n, nullptr, n),
        STATUS(ZcChSetPointLabel, h, n, n, nullptr),
        STATUS(ZcChGetPointLabelAttributes, h, n, n, nullptr, nullptr, nullptr, nullptr),
        STATUS(ZcChSetPointLabelAttributes, h, n, n, n, n, n, n),
        STATUS(ZcChGetPointLabelFormatStrings, h, n, n, nullptr, n, nullptr, n),
        STATUS(ZcChSetPointLabelFormatStrings, h, n, n, nullptr, nullptr),
        STATUS(ZcChGetPointLabelFont, h, n, n, nullptr),
        STATUS(ZcChSetPointLabelFont, h, n, n, nullptr),
        STATUS(ZcChGetPointLabelTextLayout, h, n, n, nullptr),
        STATUS(ZcChSetPointLabelTextLayout, h, n, n, nullptr),
        STATUS(ZcChGetPointLabelBackdrop, h, n, n, nullptr),
        STATUS(ZcChSetPointLabelBackdrop, h, n, n, nullptr),
        STATUS(ZcChGetPointLabelOffset, h, n, n, nullptr),
        STATUS(ZcChSetPointLabelOffset, h, n, n, nullptr),
    };
    // The reference is to a static, so rows and their names can be held across a whole test
    // without copying.
    return exports;
}

#undef STATUS
#undef VALUE

// These answer success for any handle by design: they touch no chart.
bool TakesNoChart(const std::string& name) {
    // Listed names are still called by the stale-handle test; only the check of their answer is
    // dropped. Other rows that take no handle, such as ZcChNew and ZkChGetColorRef, are left out
    // on purpose of the rule: they have to fail on their null pointers instead.
    static const std::vector<std::string> names = {"ZcChGetDLLVersion", "ZkChGetInitColorRef"};
    // Matches the whole name, case included. An export renamed in the table but not in the list
    // above loses its exemption and is then expected to fail on a stale handle.
    for (const std::string& n : names)
        if (n == name) return true;
    // Anything not listed is held to the failure check, so a new row is covered without a change
    // here.
    return false;
}

// Adds to the chart fixture the process-wide things these calls touch: a spool folder for the
// print exports, the clipboard for copy and paste, and the default printer. They outlive a single
// chart, so they are put back around each test rather than around each row.
class EveryExport : public charttest::ChartFixture {
  protected:
    // Runs before each of the two tests, on a new fixture object.
    void SetUp() override {
        // The base part is set up first, as the tests use its chart h and its MakeHost.
        ChartFixture::SetUp();
        // The folder has to exist before a print row can spool into it. A folder that is already
        // there is no error, while a real failure throws and fails the test.
        std::filesystem::create_directories(spool_);
        // The last argument, 1, replaces a value already in the environment, so a spool folder set
        // by the caller of the test program is not written to. The string is copied, so it need
        // not outlive this call.
        setenv("ZC_SPOOL_DIR", spool_.c_str(), 1);
        // Starts the paste row from a known state instead of from what an earlier test in the same
        // process copied.
        pl::testing::ResetClipboard();
    }
    // Googletest calls this even when an ASSERT ended the test body early, so the clean-up holds
    // on failing runs as well.
    void TearDown() override {
        // Drops what the ZcChEditCopy row may have put there, so that it does not reach the next
        // test.
        pl::testing::ResetClipboard();
        zc::testing::ResetDefaultPrinter();  // the process's printer record, made by the first print
        // The base part is torn down before the folder goes, so the folder is still there while
        // the fixture's own objects are released.
        ChartFixture::TearDown();
        // Takes any printed output with it. A folder that is missing already is not an error here.
        std::filesystem::remove_all(spool_);
    }

    // The process id keeps test processes running side by side out of each other's folder. Within
    // one process both tests use the same path, which is why TearDown empties it between them.
    const std::filesystem::path spool_ =
        std::filesystem::temp_directory_path() / ("zc_every_export_" + std::to_string(getpid()));

    // The chart behind h still draws into a memory DC and saves into a blob.
    static void ExpectUsable(ZcChHandle handle, const char* after) {
        // Sized to match the rectangle below, so the whole drawing lands inside the bitmap. The DC
        // is released when the function returns, whatever the checks found.
        charttest::MemoryDc dc(200, 150);
        // Left, top, right, bottom: an area 200 wide and 150 high.
        const RECT r{0, 0, 200, 150};
        // EXPECT rather than ASSERT, so a chart that fails to draw is still tried for saving and
        // the caller goes on to its next step. The name given in after tells which export broke
        // the chart.
        EXPECT_EQ(ZcChDraw(handle, dc.Get(), ZcDcOther, &r, 1, 0), ZC_OK)
            << "no longer draws after " << after;
        // Must start as null: if the write fails without setting it, the test below then skips the
        // free instead of handing GlobalFree an indeterminate handle.
        HGLOBAL blob = nullptr;
        EXPECT_EQ(ZcChWriteToBlob(handle, &blob), ZC_OK) << "no longer saves after " << after;
        // The caller owns the global block once the write has answered, so it is freed here. The
        // helper runs many times in one test and would otherwise add a block per call.
        if (blob) GlobalFree(blob);
    }
};

// Calls the full table with two handles that name no chart and accepts any status except ZC_OK. It
// does not check which error comes back, so an export may change its failure code without breaking
// this test.
TEST_F(EveryExport, AStaleOrNullHandleAnswersAFailure) {
    // Holds a value that did name a chart. Zero, tried next to it below, never comes from a
    // successful set-up here, so the two cover a handle that went out of use and one that was
    // never filled in.
    ZcChHandle stale = 0;
    // ASSERT, because without a real chart to delete the handle would remain 0 and the stale case
    // would merely repeat the null one.
    ASSERT_EQ(ZcChNew(&stale, MakeHost(100, 100)), ZC_OK);
    // The variable keeps its value after the delete, and that left-over value is what the loop
    // passes on.
    ASSERT_EQ(ZcChDelete(stale), ZC_OK);
    for (const Export& e : Exports()) {
        // ZcChHandle{0} rather than a bare 0 gives both elements the same type, which the braced
        // list needs to compile.
        for (ZcChHandle handle : {stale, ZcChHandle{0}}) {
            // Made for exempt exports too, so a crash in one of them still ends the test. With n =
            // 1 the row for ZcChMove, for example, calls ZcChMove(handle, 1, 1, 1, 1).
            const int32_t answer = e.call(handle, 1);
            if (!TakesNoChart(e.name)) {
                // EXPECT lets the loop run on, so one run reports all the exports that wrongly
                // succeed, each with its handle value.
                EXPECT_NE(answer, ZC_OK) << e.name << " on handle " << handle;
            }
        }
    }
    // Here h is the fixture's live chart, which none of the calls above was given. Drawing and
    // saving it shows that a call with a dead handle did not damage a chart belonging to someone
    // else.
    ExpectUsable(h, "the stale calls");
}

// Goes through the table three times with live charts. The answers themselves are not compared
// with anything; what counts is that the process survives and that the chart can still be used.
TEST_F(EveryExport, NullPointersOnALiveChartAnswerAStatus) {
    // Zero and -1 fall outside a 1-based index, while 1 can name a first row, column or level and
    // so gets past such a range check to the null pointers. As a length, 1 claims room in a buffer
    // that is null, and -1 would reach an unsigned parameter as its largest value.
    for (const int32_t n : {0, 1, -1}) {
        for (const Export& e : Exports()) {
            // Each export gets a chart of its own: some delete or detach the one they are given.
            ZcChHandle own = 0;
            // Made afresh for each pair of n and export, so a size, type or setting changed by one
            // row cannot influence the next. A failure here ends the whole test, since the rows
            // after it would have no chart to work on.
            ASSERT_EQ(ZcChNew(&own, MakeHost(200, 150)), ZC_OK);
            // With n = -1 the ZcChGetTitle row, for instance, becomes ZcChGetTitle(own, nullptr,
            // -1).
            ZcWaive(e.call(own, n), "any status will do: only a crash or a broken chart fails");
            // Asks only whether the handle still resolves, hence the two null outputs. After the
            // ZcChDelete row it no longer does, and the probe and the second delete are skipped.
            // ZcChSetHWND is left out by name because it was given a null window. The std::string
            // matters: comparing e.name with the literal directly would compare addresses, not
            // text.
            if (ZcChLookupHandle(own, nullptr, nullptr) == ZC_OK && std::string(e.name) != "ZcChSetHWND") {
                ExpectUsable(own, e.name);
                // Deletes the chart before the next one is made, so charts do not pile up over the
                // three passes. It is a check as well: a chart that draws and saves but cannot be
                // deleted is reported under the export that was called on it.
                EXPECT_EQ(ZcChDelete(own), ZC_OK) << e.name;
            }
        }
    }
}

}  // namespace
