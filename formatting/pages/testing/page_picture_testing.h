// Pages and dialogs as they are drawn, against pictures a person has looked at (written anew with
// ZC_UPDATE_GOLDEN set): how many pixels differ, -1 when the picture could not be taken.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "formatting/pages/testing/page_host_testing.h"
#include "platform/user/dialog_steps_testing.h"
#include "platform/user/window_picture_testing.h"

namespace zc::testing {

// The picture of the innermost dialog at its first idle, against testdata/`golden` of the library.
inline pl::testing::Steps& ComparePicture(pl::testing::Steps& steps, const std::string& golden,
                                          int32_t* differing) {
    *differing = -1;
    return steps.Then([golden, differing](HWND dialog) {
        cairo_surface_t* drawn = pl::testing::ComposeFramed(dialog);
        *differing =
            pl::testing::DifferFromGolden(drawn, std::string(ZC_TESTDATA_DIR) + "/testdata/" + golden);
        cairo_surface_destroy(drawn);
        pl::testing::ClickControl(dialog, IDCANCEL);
    });
}

// A page in the test host (on the frame template given), drawn once it is shown.
inline int32_t PageDiffersFromGolden(int templateId, const PageHost::MakePage& make,
                                     const std::string& golden, UINT frame = 155) {
    PageHost host(templateId, make, frame);
    int32_t differing = -1;
    pl::testing::Steps steps;
    ComparePicture(steps, golden, &differing).Install();
    host.DoModal();
    return differing;
}

// The pictures may differ by the odd pixel of text drawn on another machine.
constexpr int32_t kPictureTolerance = 40;

struct PagePicture {
    int templateId;
    PageHost::MakePage make;
    const char* golden;
};

// Each page drawn against its picture, within the tolerance.
template <size_t N>
void ExpectPagesMatchGolden(const PagePicture (&pages)[N]) {
    for (const auto& p : pages) {
        SCOPED_TRACE(p.golden);
        const int32_t differing = PageDiffersFromGolden(p.templateId, p.make, p.golden);
        EXPECT_GE(differing, 0);
        EXPECT_LE(differing, kPictureTolerance);
    }
}

}  // namespace zc::testing
