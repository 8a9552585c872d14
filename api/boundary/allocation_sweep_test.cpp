// Every allocation a call makes fails in turn: the call answers success or its failure value, lets no
// exception out, leaves no platform object or file behind, and the chart still draws and saves afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "api/instances/handle_table.h"
#include "api/instances/testing/memory_dc.h"
#include "framework/app/application_testhooks.h"
#include "framework/objects/array.h"
#include "graphics/drivers/ds_gdi2.h"
#include "graphics/drivers/gdi_resources.h"
#include "model/chart/testing/host_window.h"
#include "platform/testing/allocation_hook.h"
#include "platform/testing/process_counts.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zcchart.h"

namespace {

// Every N up to the bound fails in turn; above it the sweep samples this many N spread over the rest.
#if defined(__SANITIZE_ADDRESS__)
constexpr int64_t kEveryUpTo = 150;  // a sanitized run costs several times as much per call
constexpr int64_t kSamplesAbove = 60;
#else
constexpr int64_t kEveryUpTo = 400;
constexpr int64_t kSamplesAbove = 200;
#endif

using pl::testing::LiveCounts;

// The folder the calls write their files into, and nothing else.
std::filesystem::path ScratchFolder() {
    return std::filesystem::temp_directory_path() / ("zc_sweep_" + std::to_string(getpid()));
}
std::string Scratch(const char* name) {
    return (ScratchFolder() / name).string();
}

// A host stream over one byte buffer; user data 1 writes, 2 reads.
std::vector<unsigned char> streamBytes;
size_t streamAt = 0;
int32_t WINAPI HostStream(uint32_t mode, void* buffer, uint32_t count) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    if (mode == 1) {
        streamBytes.insert(streamBytes.end(), bytes, bytes + count);
        return 0;
    }
    if (streamBytes.size() - streamAt < count) return 1;
    std::copy_n(streamBytes.begin() + static_cast<std::ptrdiff_t>(streamAt), count, bytes);
    streamAt += count;
    return 0;
}

struct Sweep {
    const char* name;
    // The call under test on a chart drawn in a 300 x 200 host window; answers its status.
    std::function<int32_t(ZcChHandle)> call;
};

int32_t DrawInto(ZcChHandle h) {
    charttest::MemoryDc dc(300, 200);
    const RECT r{0, 0, 300, 200};
    return ZcChDraw(h, dc.Get(), ZcDcOther, &r, 1, 0);
}

const std::vector<Sweep>& Sweeps() {
    static const std::string file = Scratch("chart.zcc");
    static const std::string bitmap = Scratch("chart.bmp");
    static const std::string metafile = Scratch("chart.wmf");
    static const std::vector<Sweep> sweeps = {
        {"SetData", [](ZcChHandle h) { return ZcChSetData(h, 2, 3, 42.5, 0); }},
        {"SetLabel", [](ZcChHandle h) { return ZcChSetRowLabel(h, 1, 1, "A longer label than before"); }},
        {"GetData",
         [](ZcChHandle h) {
             double v = 0;
             int32_t isNull = 0;
             return ZcChGetData(h, 1, 1, &v, &isNull);
         }},
        {"Layout", [](ZcChHandle h) { return ZcChLayout(h); }},
        {"DrawIntoMemoryDc", [](ZcChHandle h) { return DrawInto(h); }},
        {"WriteFile", [](ZcChHandle h) { return ZcChWriteToFile(h, file.c_str()); }},
        {"ReadFile", [](ZcChHandle h) { return ZcChReadFromFile(h, file.c_str()); }},
        {"BlobRoundTrip",
         [](ZcChHandle h) {
             HGLOBAL blob = nullptr;
             int32_t status = ZcChWriteToBlob(h, &blob);
             if (status == ZC_OK) status = ZcChReadFromBlob(h, blob);
             if (blob) GlobalFree(blob);
             return status;
         }},
        {"HostStreamRoundTrip",
         [](ZcChHandle h) {
             streamBytes.clear();
             streamAt = 0;
             int32_t answer = 0;
             int32_t status = ZcChWriteByUserFunction(h, 1, HostStream, &answer);
             if (status == ZC_OK) status = ZcChReadByUserFunction(h, 2, HostStream, &answer);
             return status;
         }},
        {"CreateAndDeleteWindow",
         [](ZcChHandle h) {
             ZcChHandle made = 0;
             int32_t status = ZcChCreateWindow(&made, ZcChGetHWND(h));
             if (status == ZC_OK) status = ZcChDelete(made);
             return status;
         }},
        {"WriteBitmap", [](ZcChHandle h) { return ZcChWritePictureToFile(h, bitmap.c_str(), 1, 0); }},
        {"WriteMetafile", [](ZcChHandle h) { return ZcChWritePictureToFile(h, metafile.c_str(), 2, 0); }},
        {"CopyToClipboard",
         [](ZcChHandle h) {
             const int32_t status = ZcChEditCopy(h);
             // What the clipboard took is its own; emptied, it leaves only what the copy lost.
             pl::testing::ResetClipboard();
             return status;
         }},
        {"PrintToSpoolFolder",
         [](ZcChHandle h) {
             const int32_t status = ZcChPrint(h);
             // The default printer's blocks are the process's; freed, they leave only what the print lost.
             zc::testing::ResetDefaultPrinter();
             return status;
         }},
    };
    return sweeps;
}

// The N that fail: every one up to the bound, then samples spread evenly up to the last.
std::vector<int64_t> FailurePoints(int64_t total) {
    std::vector<int64_t> points;
    for (int64_t n = 1; n <= std::min(total, kEveryUpTo); ++n) points.push_back(n);
    if (total > kEveryUpTo) {
        const int64_t step = std::max<int64_t>((total - kEveryUpTo) / kSamplesAbove, 1);
        for (int64_t n = kEveryUpTo + step; n <= total; n += step) points.push_back(n);
        if (points.back() != total) points.push_back(total);
    }
    return points;
}

// What a call may answer when an allocation under it fails: out of memory, or a device context, bitmap or
// file the platform could not make for want of it.
bool IsFailureOfAllocation(int32_t status) {
    return status == ZC_E_NOMEMORY || status == ZC_E_DEVICE;
}

class AllocationSweep : public charttest::HostWindows, public ::testing::WithParamInterface<Sweep> {
  protected:
    static void SetUpTestSuite() { ZcMakePatternBitmaps(); }  // the process's cache, made once
    void SetUp() override {
        HostWindows::SetUp();
        ZcChHandleTable().RemoveAll();
        pl::testing::ResetClipboard();
        std::filesystem::create_directories(ScratchFolder());
        std::filesystem::create_directories(spool_);
        setenv("ZC_SPOOL_DIR", spool_.c_str(), 1);
        host_ = MakeHost(300, 200);
        withoutChart_ = LiveCounts();
        ASSERT_EQ(ZcChNew(&h_, host_), ZC_OK);
        // The file the read sweep reads, and a first draw so that fonts and caches are in place.
        ASSERT_EQ(ZcChWriteToFile(h_, Scratch("chart.zcc").c_str()), ZC_OK);
        ASSERT_EQ(DrawInto(h_), ZC_OK);
    }
    void TearDown() override {
        pl::testing::FailAllocation(0);
        DeleteChart();
        ZcChHandleTable().RemoveAll();
        pl::testing::ResetClipboard();
        zc::testing::ResetDefaultPrinter();
        std::filesystem::remove_all(ScratchFolder());
        std::filesystem::remove_all(spool_);
        HostWindows::TearDown();
    }

    void DeleteChart() {
        if (h_) {
            EXPECT_EQ(ZcChDelete(h_), ZC_OK);
        }
        h_ = 0;
    }

    // The call with the n-th allocation failing (0: none); the status, or -1 when an exception escaped.
    int32_t Run(int64_t n) {
        pl::testing::FailAllocation(n);
        int32_t status = -1;
        try {
            status = GetParam().call(h_);
        } catch (...) {
            status = -1;
        }
        pl::testing::FailAllocation(0);
        return status;
    }

    const std::filesystem::path spool_ =
        std::filesystem::temp_directory_path() / ("zc_sweep_spool_" + std::to_string(getpid()));
    ZcChHandle h_ = 0;
    HWND host_ = nullptr;
    std::array<std::size_t, pl::testing::kCountedKinds.size()> withoutChart_{};
};

TEST_P(AllocationSweep, EveryFailedAllocationAnswersTheFailureValueAndTheChartGoesOn) {
    pl::testing::FailAllocation(0);
    ASSERT_EQ(GetParam().call(h_), ZC_OK);
    const int64_t total = pl::testing::Allocations();
    // A failed call may leave the chart holding other objects than before (a default chart after a read
    // that failed); the first N after which the count changes names where to look when objects stay.
    auto counts = LiveCounts();
    int64_t changedAt = 0;
    for (int64_t n : FailurePoints(total)) {
        const int32_t status = Run(n);
        ASSERT_NE(status, -1) << "an exception left the call at allocation " << n << " of " << total;
        EXPECT_TRUE(status == ZC_OK || IsFailureOfAllocation(status))
            << "allocation " << n << " of " << total << " answered " << status;
        ASSERT_EQ(DrawInto(h_), ZC_OK) << "the chart no longer draws after allocation " << n;
        HGLOBAL blob = nullptr;
        ASSERT_EQ(ZcChWriteToBlob(h_, &blob), ZC_OK) << "the chart no longer saves after allocation " << n;
        GlobalFree(blob);
        if (LiveCounts() != counts && changedAt == 0) changedAt = n;
        counts = LiveCounts();
    }
    // Whatever the chart held goes with it: what stays was lost on the way.
    DeleteChart();
    EXPECT_EQ(LiveCounts(), withoutChart_) << "platform objects left behind; the count first changed after "
                                           << "allocation " << changedAt << " of " << total;
    // A file a failed write began goes with the failure.
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "chart.zcc" || name == "chart.bmp" || name == "chart.wmf")
            << "left behind: " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Exports, AllocationSweep, ::testing::ValuesIn(Sweeps()),
                         [](const ::testing::TestParamInfo<Sweep>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
