// Test main: every test must leave no platform object alive that it made.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/testhooks.h"

namespace {

constexpr std::array kKinds = {pl::HandleKind::GdiObject, pl::HandleKind::Dc,       pl::HandleKind::Global,
                               pl::HandleKind::Window,    pl::HandleKind::Metafile, pl::HandleKind::Menu,
                               pl::HandleKind::Timer,     pl::HandleKind::Region};

bool leaked = false;

// Assertions may not run inside a listener, so a leak fails the run through the exit code.
class LeakCheck : public ::testing::EmptyTestEventListener {
    std::array<std::size_t, kKinds.size()> before_{};

    void OnTestStart(const ::testing::TestInfo&) override {
        for (std::size_t i = 0; i < kKinds.size(); ++i) before_[i] = pl::LiveCount(kKinds[i]);
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        for (std::size_t i = 0; i < kKinds.size(); ++i) {
            const std::size_t now = pl::LiveCount(kKinds[i]);
            if (now != before_[i]) {
                std::fprintf(stderr, "LEAK: %zu platform objects of kind %d left alive by %s.%s\n",
                             now - before_[i], static_cast<int>(kKinds[i]), info.test_suite_name(),
                             info.name());
                leaked = true;
            }
        }
    }
};

// Each test process writes its files into a folder of its own, so runs side by side never share one; the
// printer spools there too, so documents other processes left in the temporary folder (the spool names
// run out after 999 of one name) cannot fail a print, and none outlive the run.
std::string MakeOwnTempFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/zc-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) return {};
    ::setenv("TEST_TMPDIR", pattern.c_str(), 1);
    ::setenv("ZC_SPOOL_DIR", pattern.c_str(), 0);
    return pattern;
}

// The font answers a test process keeps go to a cache folder beside the test binaries, not the user's:
// runs of other builds of the engine (or a test's own font set) never feed each other's answers.
void UseBuildCacheFolder() {
    std::error_code failed;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed || exe.empty()) return;
    const std::string folder = (exe.parent_path() / "test-cache").string();
    ::setenv("XDG_CACHE_HOME", folder.c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LeakCheck);
    UseBuildCacheFolder();
    const std::string folder = MakeOwnTempFolder();
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    return result != 0 ? result : (leaked ? 1 : 0);
}
