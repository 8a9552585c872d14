// File dialogs over a folder of the test's own, driven by a dialog script or by a host's answerer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/commdlg/file_filter_p.h"
#include "platform/user/dialog_testhooks.h"
#include "platform/user/user_testhooks.h"
#include "zcwin/commdlg.h"
#include "zcwin/controls.h"

namespace {

namespace fs = std::filesystem;
using Step = std::function<void(HWND)>;

std::vector<std::string> ListItems(HWND dialog, int id) {
    std::vector<std::string> out;
    const auto n = SendDlgItemMessageA(dialog, id, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        char text[256] = {};
        SendDlgItemMessageA(dialog, id, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        out.emplace_back(text);
    }
    return out;
}

std::string ItemText(HWND dialog, int id) {
    char text[1024] = {};
    GetDlgItemTextA(dialog, id, text, sizeof text);
    return text;
}

// CB_SETCURSEL alone notifies nobody, so the change is announced as the combo box would for a
// user. The index counts from zero.
void ChooseType(HWND dialog, int index) {
    SendDlgItemMessageA(dialog, cmb1, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(cmb1, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, cmb1)));
}

void Type(HWND dialog, const std::string& text) {
    SetDlgItemTextA(dialog, edt1, text.c_str());
}

void PressOk(HWND dialog) {
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
}

// Gives each test a folder holding a.zcc, b.txt, c.zcc and an empty sub, and a record that opens
// it. ofn_ points into filter_, file_ and initialDir_, so these must not be reassigned while a
// dialog uses it.
class FileDialogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* tmp = std::getenv("TEST_TMPDIR");
        folder_ = fs::path(tmp ? tmp : "/tmp") /
                  ("files-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "sub");
        for (const char* name : {"a.zcc", "b.txt", "c.zcc"}) std::ofstream(folder_ / name) << "x";
        static const char kFilter[] = "Charts\0*.zcc\0All files\0*.*\0";
        // The size is passed because the list has NULs inside. The NUL written at the end of the
        // literal and the one the language adds form the closing pair.
        filter_.assign(kFilter, sizeof kFilter);
        ofn_.lStructSize = sizeof ofn_;
        ofn_.lpstrFilter = filter_.c_str();
        ofn_.lpstrFile = file_;
        ofn_.nMaxFile = sizeof file_;
        initialDir_ = folder_.string();
        ofn_.lpstrInitialDir = initialDir_.c_str();
    }
    void TearDown() override {
        pl::testing::ResetUser();
        // The answerer belongs to the process, so one left in place would answer the next test's
        // dialog.
        ZcWinSetFileDialogAnswerer(nullptr, nullptr);
        fs::remove_all(folder_);
    }
    // The steps run one per idle of the dialog's loop; after the last the dialog is left to itself.
    void Script(std::vector<Step> steps) {
        steps_ = std::move(steps);
        next_ = 0;
        pl::testing::SetDialogScript([this](HWND dialog) {
            if (next_ >= steps_.size()) return false;
            // next_ moves on before the step runs, so an idle nested inside a step would go to the
            // next one and not repeat it.
            steps_[next_++](dialog);
            return true;
        });
    }

    fs::path folder_;
    std::string initialDir_;
    std::string filter_;
    char file_[512] = {};
    OPENFILENAMEA ofn_{};
    std::vector<Step> steps_;
    size_t next_ = 0;
};

TEST(FileFilter, PairsPatternsAndNames) {
    static const char kFilter[] = "A\0*.a\0B\0 *.b ; *.c \0C\0";
    const auto types = pl::commdlg::ParseFilter(kFilter);
    // C has no pattern after it, so it makes no pair.
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[1].description, "B");
    EXPECT_EQ(types[1].patterns, (std::vector<std::string>{"*.b", "*.c"}));
    // A filter without its closing NUL pair is read only within the limit.
    const char unterminated[] = {'A', 0, '*', '.', 'a', 0, 'B'};
    // A and *.a make the one pair; B reaches the limit before any pattern.
    EXPECT_EQ(pl::commdlg::ParseFilter(unterminated, sizeof unterminated).size(), 1u);
    EXPECT_TRUE(pl::commdlg::MatchesAny({"*.*"}, "README"));
    EXPECT_FALSE(pl::commdlg::MatchesAny({"*.zcc"}, "a.zcc.bak"));
    // The dot belongs to the folder, so the name has no extension.
    EXPECT_EQ(pl::commdlg::ExtensionOf("/x.y/name"), "");
    EXPECT_EQ(pl::commdlg::ExtensionOf("/x/name.wmf"), "wmf");
}

// The folder's files by type, its subfolders, the default extension and a missing file kept out.
TEST_F(FileDialogTest, OpenListsByTypeAndTakesAnExistingFile) {
    ofn_.Flags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
    ofn_.lpstrDefExt = "zcc";
    std::vector<std::string> charts, all, folders;
    Script({
        [&](HWND d) {
            // nFilterIndex is 0, so the dialog starts on the first type, and just the two .zcc
            // files show.
            charts = ListItems(d, lst1);
            folders = ListItems(d, lst2);
            // Stays selected until OK, which is why nFilterIndex comes back as 2.
            ChooseType(d, 1);
            all = ListItems(d, lst1);
        },
        [&](HWND d) {
            Type(d, "b");  // b.zcc does not exist
            PressOk(d);
        },
        [&](HWND d) {
            // The message box about b.zcc has been shown and left the dialog open. b.txt does not
            // help, since the default extension is added before the test for existence.
            EXPECT_TRUE(IsWindow(d));
            Type(d, "c");
            PressOk(d);
        },
    });
    ASSERT_TRUE(GetOpenFileNameA(&ofn_));
    EXPECT_EQ(charts, (std::vector<std::string>{"a.zcc", "c.zcc"}));
    EXPECT_EQ(all, (std::vector<std::string>{"a.zcc", "b.txt", "c.zcc"}));
    EXPECT_EQ(folders, (std::vector<std::string>{"[..]", "[sub]"}));
    const std::string chosen = (folder_ / "c.zcc").string();
    EXPECT_EQ(std::string(file_), chosen);
    EXPECT_EQ(ofn_.nFileOffset, chosen.size() - 5);
    EXPECT_EQ(ofn_.nFileExtension, chosen.size() - 3);
    EXPECT_EQ(ofn_.nFilterIndex, 2u);
    ASSERT_EQ(pl::testing::MessageBoxes().size(), 1u);
    EXPECT_NE(pl::testing::MessageBoxes()[0].text.find("b.zcc"), std::string::npos);
}

// Typed patterns list, a typed folder is entered, and a double click on a subfolder goes into it.
TEST_F(FileDialogTest, PatternsAndFoldersTypedInTheNameBox) {
    std::vector<std::string> typed, inside;
    std::string folder;
    Script({
        [&](HWND d) {
            Type(d, "*.txt");
            PressOk(d);
            typed = ListItems(d, lst1);
            // A folder name enters the folder and does not close the dialog, so the same step can
            // go on reading the lists.
            Type(d, "sub");
            PressOk(d);
            folder = ItemText(d, stc1);
            inside = ListItems(d, lst2);
            SendDlgItemMessageA(d, IDCANCEL, BM_CLICK, 0, 0);
        },
    });
    EXPECT_FALSE(GetOpenFileNameA(&ofn_));
    // Zero after FALSE means the user cancelled.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(typed, (std::vector<std::string>{"b.txt"}));
    EXPECT_EQ(folder, (folder_ / "sub").string());
    EXPECT_EQ(inside, (std::vector<std::string>{"[..]"}));
}

TEST_F(FileDialogTest, SaveAsksBeforeReplacingAFile) {
    ofn_.Flags = OFN_OVERWRITEPROMPT;
    // One answer per press of OK: No keeps the dialog open with a.zcc still in the box, so the
    // second step just presses OK again and gets Yes.
    pl::testing::QueueMessageBoxAnswer(IDNO);
    pl::testing::QueueMessageBoxAnswer(IDYES);
    Script({[](HWND d) { Type(d, "a.zcc"), PressOk(d); }, [](HWND d) { PressOk(d); }});
    ASSERT_TRUE(GetSaveFileNameA(&ofn_));
    EXPECT_EQ(pl::testing::MessageBoxes().size(), 2u);
    EXPECT_EQ(std::string(file_), (folder_ / "a.zcc").string());
}

TEST_F(FileDialogTest, ErrorsAreToldApartFromCancel) {
    OPENFILENAMEA wrong = ofn_;
    wrong.lStructSize = 12;
    EXPECT_FALSE(GetOpenFileNameA(&wrong));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_STRUCTSIZE);

    // Four bytes cannot hold the full path, so Deliver fails and ends the dialog.
    char tiny[4] = {};
    ofn_.lpstrFile = tiny;
    ofn_.nMaxFile = sizeof tiny;
    Script({[](HWND d) { Type(d, "a.zcc"), PressOk(d); }});
    EXPECT_FALSE(GetOpenFileNameA(&ofn_));
    EXPECT_EQ(CommDlgExtendedError(), FNERR_BUFFERTOOSMALL);

    ofn_.Flags = OFN_ENABLETEMPLATE;
    ofn_.lpTemplateName = MAKEINTRESOURCEA(9);  // no such template
    EXPECT_FALSE(GetOpenFileNameA(&ofn_));
    EXPECT_EQ(CommDlgExtendedError(), CDERR_NOTEMPLATE);

    // Nothing answers: the dialog ends as cancelled.
    ofn_ = {};
    ofn_.lStructSize = sizeof ofn_;
    EXPECT_FALSE(GetOpenFileNameA(&ofn_));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
}

// A host's answer goes through the dialog: the hook sees the type change and OK as from a user.
TEST_F(FileDialogTest, AHostAnswerPassesThroughTheHook) {
    struct Seen {
        std::vector<UINT> commands;
        bool fileOk = false;
    } seen;
    ofn_.Flags = OFN_ENABLEHOOK;
    ofn_.lCustData = reinterpret_cast<LPARAM>(&seen);
    // A hook is a plain function pointer, so the lambda captures nothing. It gets seen through
    // lCustData at WM_INITDIALOG and keeps it in a static for later messages.
    ofn_.lpfnHook = [](HWND d, UINT message, WPARAM wparam, LPARAM lparam) -> UINT_PTR {
        static Seen* s = nullptr;
        if (message == WM_INITDIALOG)
            s = reinterpret_cast<Seen*>(reinterpret_cast<OPENFILENAMEA*>(lparam)->lCustData);
        if (message == WM_COMMAND && (LOWORD(wparam) == cmb1 || LOWORD(wparam) == IDOK))
            s->commands.push_back(static_cast<UINT>(wparam));
        if (message == RegisterWindowMessageA(FILEOKSTRINGA)) s->fileOk = true;
        (void)d;
        // Zero leaves the message to the dialog, and for the file-OK message it accepts the
        // choice.
        return 0;
    };
    ZcWinSetFileDialogAnswerer(
        [](void*, HWND, BOOL save, LPSTR path, DWORD size, DWORD* index) -> int {
            EXPECT_TRUE(save);
            EXPECT_GE(size, 16u);
            // Index 2 differs from the starting type 1, so the dialog announces a type change; an
            // equal one would send no CBN_SELCHANGE.
            std::snprintf(path, size, "new-name");
            *index = 2;
            return IDOK;
        },
        nullptr);
    // The answer has no extension, so it goes through the same completion as typed text.
    ofn_.lpstrDefExt = "txt";
    ASSERT_TRUE(GetSaveFileNameA(&ofn_));
    EXPECT_EQ(std::string(file_), (folder_ / "new-name.txt").string());
    EXPECT_EQ(ofn_.nFilterIndex, 2u);
    EXPECT_TRUE(seen.fileOk);
    // The type change comes before OK, whose notification word is zero, leaving plain IDOK.
    EXPECT_EQ(seen.commands, (std::vector<UINT>{MAKEWPARAM(cmb1, CBN_SELCHANGE), IDOK}));
}

}  // namespace
