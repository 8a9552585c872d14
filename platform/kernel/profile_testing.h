// Test hook: points ZC_PROFILE_FILE at a temporary profile with the given text while the object lives.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace pl::testing {

class ScopedProfileFile {
  public:
    // An empty TMPDIR counts as unset. The object's address in the name keeps objects alive at the
    // same time in one process on separate files.
    explicit ScopedProfileFile(const char* text) {
        const char* dir = std::getenv("TMPDIR");
        path_ = std::string(dir && *dir ? dir : "/tmp") + "/zc_profile_" +
                std::to_string(reinterpret_cast<uintptr_t>(this)) + ".ini";
        Write(text);
        setenv("ZC_PROFILE_FILE", path_.c_str(), 1);
    }
    ~ScopedProfileFile() {
        unsetenv("ZC_PROFILE_FILE");
        std::remove(path_.c_str());
    }
    // A copy would share the path, and the first of the two destroyed would remove the other's
    // file.
    ScopedProfileFile(const ScopedProfileFile&) = delete;
    ScopedProfileFile& operator=(const ScopedProfileFile&) = delete;

    // Mode "w" empties the file first, so a later call replaces the whole text.
    void Write(const char* text) {
        if (FILE* f = std::fopen(path_.c_str(), "w")) {
            std::fputs(text, f);
            std::fclose(f);
        }
    }

  private:
    std::string path_;
};

}  // namespace pl::testing
