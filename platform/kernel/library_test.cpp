/*
 * Checks run-time library loading against a sample shared object that sits beside the test
 * program. One test loads it under several spellings, calls an entry and confirms that a freed
 * handle is refused. The other plants a copy in the working folder and shows that it is reached
 * only after that folder is configured as the host's. The library folder and the working folder
 * are process-wide, so both are put back afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/testhooks.h"
#include "zcwin/kernel.h"

namespace {

// readlink writes no terminator, so the string is built from the returned length.
std::string TestBinaryFolder() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    const std::string path(self, n > 0 ? static_cast<std::size_t>(n) : 0);
    return path.substr(0, path.rfind('/'));
}

class RunTimeLibrary : public ::testing::Test {
  protected:
    void TearDown() override { ZcWinSetLibraryFolder(nullptr); }
};

TEST_F(RunTimeLibrary, LoadsFromTheEngineFolderAndFindsNamedEntries) {
    const std::size_t before = pl::testing::LiveCount(pl::HandleKind::Module);
    // All three spellings come down to libzcsample.so: the first is lowercased and loses ".dll",
    // the first two gain "lib" and ".so", and the third is kept as it is.
    for (const char* name : {"ZCSAMPLE.DLL", "zcsample", "libzcsample.so"}) {
        HMODULE module = LoadLibraryA(name);
        ASSERT_NE(module, nullptr) << name;
        EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Module), before + 1);
        FARPROC entry = GetProcAddress(module, "ZcSampleAnswer");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(reinterpret_cast<int32_t (*)()>(reinterpret_cast<void (*)()>(entry))(), 42);
        EXPECT_EQ(GetProcAddress(module, "Missing"), nullptr);
        // A pointer value of 1 is an ordinal, refused before any symbol lookup.
        EXPECT_EQ(GetProcAddress(module, reinterpret_cast<LPCSTR>(uintptr_t{1})), nullptr);
        EXPECT_TRUE(FreeLibrary(module));
        EXPECT_FALSE(FreeLibrary(module));
        EXPECT_EQ(GetProcAddress(module, "ZcSampleAnswer"), nullptr);
    }
    EXPECT_EQ(pl::testing::LiveCount(pl::HandleKind::Module), before);
}

TEST_F(RunTimeLibrary, NeverSearchesTheCurrentFolderOrTakesAPath) {
    // A library in the working folder, which a bare name must not reach.
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    const std::string folder = testing::TempDir() + "zc_library_cwd";
    // The copy gets a name the engine's folder does not have, so a successful load could come only
    // from the folder under test.
    ASSERT_EQ(system(("mkdir -p '" + folder + "' && cp '" + TestBinaryFolder() + "/libzcsample.so' '" +
                      folder + "/libplanted.so'")
                         .c_str()),
              0);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    EXPECT_EQ(LoadLibraryA("planted.dll"), nullptr);
    EXPECT_EQ(LoadLibraryA("./libplanted.so"), nullptr);
    EXPECT_EQ(LoadLibraryA((folder + "/libplanted.so").c_str()), nullptr);
    EXPECT_EQ(LoadLibraryA("..\\planted.dll"), nullptr);
    EXPECT_EQ(LoadLibraryA(""), nullptr);
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    // The host's folder must be absolute; once configured, it is searched.
    EXPECT_FALSE(ZcWinSetLibraryFolder("."));
    ASSERT_TRUE(ZcWinSetLibraryFolder(folder.c_str()));
    HMODULE module = LoadLibraryA("planted.dll");
    EXPECT_NE(module, nullptr);
    EXPECT_TRUE(FreeLibrary(module));
    ASSERT_EQ(chdir(cwd), 0);
}

}  // namespace
