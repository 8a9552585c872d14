// Load and Save As through the file dialogs, driven as a user or a host would.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "framework/data/data_grid.h"
#include "model/chart/chart.h"
#include "model/chart/save_as_dialog_p.h"
#include "model/chart/testing/chart_host.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcchart/zc_status.h"
#include "zcwin/commdlg.h"
#include "zcwin/controls.h"

namespace {

namespace fs = std::filesystem;
using Step = std::function<void(HWND)>;

std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileCommandsTest : public charttest::ChartHost {
  protected:
    void SetUp() override {
        ChartHost::SetUp();
        const char* tmp = std::getenv("TEST_TMPDIR");
        folder_ =
            fs::path(tmp ? tmp : "/tmp") / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(folder_);
        ASSERT_NO_FATAL_FAILURE(MakeChart(200, 100));
    }
    void TearDown() override {
        ZcSaveAsDialog::NoSizeHeader() = 0;
        ZcSaveAsDialog::TextAsCurves() = 0;
        ZcWinSetFileDialogAnswerer(nullptr, nullptr);
        pl::testing::ResetUser();
        ChartHost::TearDown();
        fs::remove_all(folder_);
    }
    void Script(std::vector<Step> steps) {
        steps_ = std::move(steps);
        next_ = 0;
        pl::testing::SetDialogScript([this](HWND dialog) {
            if (next_ >= steps_.size()) return false;
            steps_[next_++](dialog);
            return true;
        });
    }
    // A host answering the next file dialog with this path and type.
    void Answer(const fs::path& path, DWORD type) {
        answer_ = path.string();
        answerType_ = type;
        ZcWinSetFileDialogAnswerer(
            [](void* context, HWND, BOOL, LPSTR out, DWORD size, DWORD* index) -> int {
                auto* self = static_cast<FileCommandsTest*>(context);
                std::snprintf(out, size, "%s", self->answer_.c_str());
                *index = self->answerType_;
                return IDOK;
            },
            this);
    }

    fs::path folder_;
    std::vector<Step> steps_;
    size_t next_ = 0;
    std::string answer_;
    DWORD answerType_ = 1;
};

std::string ItemText(HWND dialog, int id) {
    char text[1024] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// The metafile type enables the two options and renames the typed file; the checked option is kept at OK
// and reaches the written metafile, which then has no placeable header.
TEST_F(FileCommandsTest, SaveAsTypeChangeSwapsTheExtensionAndEnablesTheOptions) {
    bool disabledAtStart = false, enabledForMetafile = false, disabledAgain = false;
    std::string renamed, initial;
    const fs::path target = folder_ / "out.wmf";
    Script({
        [&](HWND d) {
            initial = ItemText(d, edt1);
            disabledAtStart = !IsWindowEnabled(GetDlgItem(d, ZcSaveAsDialog::kNoSizeHeaderBox)) &&
                              !IsWindowEnabled(GetDlgItem(d, ZcSaveAsDialog::kTextAsCurvesBox));
            SendDlgItemMessageA(d, cmb1, CB_SETCURSEL, 2, 0);
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), 0);
            disabledAgain = !IsWindowEnabled(GetDlgItem(d, ZcSaveAsDialog::kNoSizeHeaderBox));
            SendDlgItemMessageA(d, cmb1, CB_SETCURSEL, 1, 0);
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE), 0);
            renamed = ItemText(d, edt1);
            enabledForMetafile = IsWindowEnabled(GetDlgItem(d, ZcSaveAsDialog::kNoSizeHeaderBox)) &&
                                 IsWindowEnabled(GetDlgItem(d, ZcSaveAsDialog::kTextAsCurvesBox));
            SendDlgItemMessageA(d, ZcSaveAsDialog::kNoSizeHeaderBox, BM_SETCHECK, BST_CHECKED, 0);
        },
        [&](HWND d) {
            SetDlgItemTextA(d, edt1, target.c_str());
            SendMessageA(d, WM_COMMAND, IDOK, 0);
        },
    });
    EXPECT_EQ(chart_->OnFileSaveAs(), ZC_OK);
    EXPECT_EQ(initial, "chart.zcc");
    EXPECT_TRUE(disabledAtStart);
    EXPECT_TRUE(disabledAgain);
    EXPECT_EQ(renamed, "chart.wmf");
    EXPECT_TRUE(enabledForMetafile);
    EXPECT_EQ(ZcSaveAsDialog::NoSizeHeader(), 1);
    EXPECT_EQ(ZcSaveAsDialog::TextAsCurves(), 0);
    const std::string bytes = Bytes(target);
    ASSERT_GE(bytes.size(), 18u);
    EXPECT_NE(bytes.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));  // no placeable header
}

// Cancelling changes nothing, not even the remembered options.
TEST_F(FileCommandsTest, CancelledSaveAsKeepsTheOptions) {
    Script({[](HWND d) {
        SendDlgItemMessageA(d, ZcSaveAsDialog::kTextAsCurvesBox, BM_SETCHECK, BST_CHECKED, 0);
        SendMessageA(d, WM_COMMAND, IDCANCEL, 0);
    }});
    EXPECT_EQ(chart_->OnFileSaveAs(), ZC_OK);
    EXPECT_EQ(ZcSaveAsDialog::TextAsCurves(), 0);
    EXPECT_TRUE(pl::testing::MessageBoxes().empty());
}

// Saved as a chart file and loaded back through the dialogs; a file that is no chart is reported with its
// error number (the chart then starts over as a new chart on its data, as any failed load leaves it).
TEST_F(FileCommandsTest, LoadReadsWhatSaveAsWroteAndReportsABadFile) {
    const fs::path saved = folder_ / "kept.zcc";
    chart_->SetChartType(3);
    Answer(saved, 1);
    ASSERT_EQ(chart_->OnFileSaveAs(), ZC_OK);
    ASSERT_TRUE(fs::exists(saved));

    chart_->SetChartType(1);
    Answer(saved, 1);
    ASSERT_EQ(chart_->OnFileOpen(), ZC_OK);
    EXPECT_EQ(chart_->GetChartType(), 3);
    EXPECT_TRUE(pl::testing::MessageBoxes().empty());

    const fs::path junk = folder_ / "junk.zcc";
    std::ofstream(junk, std::ios::binary) << "not a chart file at all";
    Answer(junk, 1);
    const int32_t status = chart_->OnFileOpen();
    EXPECT_NE(status, ZC_OK);
    ASSERT_EQ(pl::testing::MessageBoxes().size(), 1u);
    EXPECT_EQ(pl::testing::MessageBoxes()[0].text, "Invalid chart file. Error: " + std::to_string(status));
    EXPECT_EQ(pl::testing::MessageBoxes()[0].owner, chart_->GetHwnd());
}

}  // namespace
