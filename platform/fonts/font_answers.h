// The answers of face matching and their stored form: the cache file under the user's cache folder
// that lets a later process resolve its fonts without loading fontconfig. The file names the files
// and settings the answers came from; when any of them differs, or the file does not read, it is not
// used.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "zcwin/font.h"

namespace pl::fonts {

// One member (style) of a family as fontconfig lists it.
struct FaceMember {
    std::string file;
    int index = 0;
    std::string family;
    std::string style;
    int32_t weight = FW_NORMAL;  // the FW_* scale (100-900)
    bool italic = false;
    bool scalable = true;

    bool operator==(const FaceMember&) const = default;
};

// What a file or folder looked like: missing, or its change time, size and node.
struct FileStamp {
    std::string path;
    bool exists = false;
    int64_t seconds = 0, nanoseconds = 0, size = 0, node = 0;

    bool operator==(const FileStamp&) const = default;
};

struct FontAnswers {
    using MatchKey =
        std::tuple<std::string, int32_t, bool, uint8_t>;  // lower-case name, weight, italic, pitch

    std::map<std::string, std::string> families;  // lower-case name -> resolved family ("" unknown)
    std::map<std::string, std::vector<FaceMember>> members;
    std::map<MatchKey, std::pair<bool, FaceMember>> matches;

    bool operator==(const FontAnswers&) const = default;
};

// The stored form: the answers with the environment settings and file stamps they hold for.
struct FontCacheFile {
    std::vector<std::pair<std::string, std::string>> settings;  // name, "=value" or "" when unset
    std::vector<FileStamp> stamps;
    FontAnswers answers;

    bool operator==(const FontCacheFile&) const = default;
};

// The environment settings that decide which configuration fontconfig reads (a plain array: it is
// still there for the exit handler that writes the file).
std::span<const char* const> FontCacheSettingNames();

// The file's text. Entries whose texts could not be read back (a tab, a line break) are left out.
std::string WriteFontCache(const FontCacheFile& file);
// False for anything but a whole, well-formed file naming every setting once.
bool ReadFontCache(std::string_view text, FontCacheFile& out);

// The path or folder as it is now.
FileStamp StampOf(const std::string& path);
// True when every setting and stamp is as it is now.
bool FontCacheHolds(const FontCacheFile& file);

// $XDG_CACHE_HOME/zcchart/fonts.cache, or ~/.cache/zcchart/fonts.cache; empty when neither is an
// absolute folder.
std::string FontCachePath();
// The file's text when it is a regular file of this user of reasonable size, else false.
bool LoadFontCacheText(const std::string& path, std::string& text);
// Written whole under a temporary name, then renamed over the old file; the folders are made as needed.
bool SaveFontCacheText(const std::string& path, const std::string& text);

}  // namespace pl::fonts
