// The default printer query and print jobs spooled as PDF files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/gdi/gdi_testhooks.h"
#include "zcwin/kernel.h"
#include "zcwin/print.h"

namespace {

namespace fs = std::filesystem;

// A spool folder of the test's own.
class Spool : public ::testing::Test {
  protected:
    // Each test gets a new empty folder, so counting its files counts the jobs of that test.
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X characters in place.
        char pattern[] = "/tmp/zc-spool-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        const char* before = std::getenv("ZC_SPOOL_DIR");
        // Unset and empty are both stored as an empty text, and TearDown unsets the variable for
        // either; the spooler treats the two alike.
        before_ = before ? before : "";
        setenv("ZC_SPOOL_DIR", dir_.c_str(), 1);
    }
    void TearDown() override {
        if (before_.empty())
            unsetenv("ZC_SPOOL_DIR");
        else
            setenv("ZC_SPOOL_DIR", before_.c_str(), 1);
        fs::remove_all(dir_);
    }

    // The default printer's DC, made from the blocks the default query answers.
    HDC DefaultPrinterDc(SHORT orientation) {
        PRINTDLGA pd{};
        // This helper passes the packed structure size while the first test passes sizeof, so both
        // are exercised.
        pd.lStructSize = PRINTDLGA_PACKED_SIZE;
        pd.Flags = PD_RETURNDEFAULT;
        if (!PrintDlgA(&pd)) return nullptr;
        auto* names = static_cast<DEVNAMES*>(GlobalLock(pd.hDevNames));
        auto* mode = static_cast<DEVMODEA*>(GlobalLock(pd.hDevMode));
        const char* base = reinterpret_cast<const char*>(names);
        // Changing the member is enough, since the default block already has DM_ORIENTATION in
        // dmFields.
        mode->dmOrientation = orientation;
        HDC dc = CreateDCA(base + names->wDriverOffset, base + names->wDeviceOffset,
                           base + names->wOutputOffset, mode);
        // The blocks are released while the DC lives on, so the DC must not depend on them after
        // CreateDCA returns.
        GlobalUnlock(pd.hDevNames);
        GlobalUnlock(pd.hDevMode);
        GlobalFree(pd.hDevNames);
        GlobalFree(pd.hDevMode);
        return dc;
    }

    static std::string PdfInfo(const std::string& path) {
        std::string out;
        // The quotes carry names such as "ZcChart_ Print (2).pdf" through the shell. Error output
        // is merged in, so a failed expectation prints the reason.
        std::FILE* p = popen(("pdfinfo '" + path + "' 2>&1").c_str(), "r");
        if (!p) return out;
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, p)) out += buffer;
        pclose(p);
        return out;
    }

    // A field of pdfinfo's answer, without the padding.
    static std::string Field(const std::string& info, const std::string& name) {
        // A missing field gives an empty text, which fails the comparison instead of stopping the
        // test.
        const std::size_t at = info.find(name + ":");
        if (at == std::string::npos) return "";
        const std::size_t start = info.find_first_not_of(' ', at + name.size() + 1);
        return info.substr(start, info.find('\n', start) - start);
    }

    std::string dir_;
    std::string before_;  // the spool folder the test main chose, given back after
};

TEST_F(Spool, DefaultQueryAnswersModeAndNamesBlocks) {
    PRINTDLGA pd{};
    pd.lStructSize = sizeof pd;
    // Without this flag the call would ask for a dialog, which the last part of the test expects
    // to be refused.
    pd.Flags = PD_RETURNDEFAULT;
    ASSERT_TRUE(PrintDlgA(&pd));
    auto* names = static_cast<DEVNAMES*>(GlobalLock(pd.hDevNames));
    const char* base = reinterpret_cast<const char*>(names);
    EXPECT_STREQ(base + names->wDeviceOffset, ZC_PRINTER_DEVICE);
    EXPECT_STREQ(base + names->wDriverOffset, ZC_PRINTER_DRIVER);
    EXPECT_STREQ(base + names->wOutputOffset, ZC_PRINTER_PORT);
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(pd.hDevMode));
    EXPECT_EQ(mode->dmSize, sizeof(DEVMODEA));
    EXPECT_EQ(mode->dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(mode->dmCopies, 1);
    EXPECT_NE(mode->dmFields & DM_ORIENTATION, 0u);
    GlobalUnlock(pd.hDevNames);
    GlobalUnlock(pd.hDevMode);
    // Blocks already there are not overwritten; a dialog is never shown.
    EXPECT_FALSE(PrintDlgA(&pd));
    GlobalFree(pd.hDevNames);
    GlobalFree(pd.hDevMode);
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    EXPECT_FALSE(PrintDlgA(&dialog));
    EXPECT_FALSE(PrintDlgA(nullptr));
}

TEST_F(Spool, OnePageThroughTheEscapesBecomesAPdfOfThePageSize) {
    // The sizes follow from the pixels: 2480 * 72 / 300 = 595.2 and 3508 * 72 / 300 = 841.92,
    // exchanged for landscape.
    struct Case {
        SHORT orientation;
        const char* size;
    };
    for (const Case c :
         {Case{DMORIENT_PORTRAIT, "595.2 x 841.92 pts"}, Case{DMORIENT_LANDSCAPE, "841.92 x 595.2 pts"}}) {
        HDC dc = DefaultPrinterDc(c.orientation);
        ASSERT_NE(dc, nullptr);
        EXPECT_EQ(GetDeviceCaps(dc, TECHNOLOGY), DT_RASPRINTER);
        EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 300);
        POINT page{};
        ASSERT_GT(Escape(dc, GETPHYSPAGESIZE, 0, nullptr, &page), 0);
        EXPECT_EQ(page.x, GetDeviceCaps(dc, PHYSICALWIDTH));
        EXPECT_EQ(page.y, GetDeviceCaps(dc, PHYSICALHEIGHT));
        EXPECT_EQ(GetDeviceCaps(dc, HORZRES), page.x);
        // The length 15 is the 14 characters of the name and its terminator.
        ASSERT_GT(Escape(dc, STARTDOC, 15, "ZcChart: Print", nullptr), 0);
        SetWindowOrgEx(dc, 0, 0, nullptr);
        Rectangle(dc, 300, 300, 1200, 900);
        // This writes the drawn page and opens a second one. Nothing is drawn there, so the
        // expected page count of 1 also checks that ENDDOC drops it.
        ASSERT_GT(Escape(dc, NEWFRAME, 0, nullptr, nullptr), 0);
        ASSERT_GT(Escape(dc, ENDDOC, 0, nullptr, nullptr), 0);
        EXPECT_TRUE(DeleteDC(dc));
        const std::string path = pl::gdi::testing::LastSpoolFile();
        EXPECT_EQ(fs::path(path).parent_path(), fs::path(dir_));
        const std::string info = PdfInfo(path);
        EXPECT_EQ(Field(info, "Pages"), "1") << info;
        // Only the start is compared, because pdfinfo may add the paper's name after the size.
        EXPECT_EQ(Field(info, "Page size").substr(0, std::strlen(c.size)), c.size) << info;
    }
    // Two jobs of one name do not overwrite each other.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator{}), 2);
}

TEST_F(Spool, DocumentNamesCannotLeaveTheSpoolFolderAndAbortedJobsLeaveNothing) {
    HDC dc = DefaultPrinterDc(DMORIENT_PORTRAIT);
    ASSERT_NE(dc, nullptr);
    // Both the name and the output path point outside the spool folder; the file has to land in
    // dir_ regardless.
    DOCINFOA info{sizeof(DOCINFOA), "../../outside/x", "/tmp/elsewhere.pdf", nullptr, 0};
    ASSERT_GT(StartDocA(dc, &info), 0);
    const std::string path = pl::gdi::testing::LastSpoolFile();
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(dir_));
    EXPECT_TRUE(fs::exists(path));
    // The refused call must leave the running job intact, which the StartPage after it confirms.
    EXPECT_LT(StartDocA(dc, &info), 0);  // one job at a time
    ASSERT_GT(StartPage(dc), 0);
    Ellipse(dc, 0, 0, 100, 100);
    ASSERT_GT(AbortDoc(dc), 0);
    EXPECT_FALSE(fs::exists(path));
    // The abort ended the document, so there is nothing left to finish.
    EXPECT_LT(EndDoc(dc), 0);
    // A job left open when the DC goes away is abandoned.
    ASSERT_GT(StartDocA(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    // Even a completed page does not save the job: without EndDoc, deleting the DC removes the
    // file.
    ASSERT_GT(EndPage(dc), 0);
    EXPECT_TRUE(DeleteDC(dc));
    // The remembered path outlives the file, which is why it can still be asked for here.
    EXPECT_FALSE(fs::exists(pl::gdi::testing::LastSpoolFile()));
    // Escapes of a DC that is not a printer answer 0.
    HDC screen = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    EXPECT_EQ(Escape(screen, STARTDOC, 4, "name", nullptr), 0);
    // The page calls report an error for a screen DC, where Escape answered 0.
    EXPECT_LT(StartPage(screen), 0);
    DeleteDC(screen);
}

}  // namespace
