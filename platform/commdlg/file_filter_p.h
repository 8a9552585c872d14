// The file-type list of a file dialog: the caller's filter pairs, and which names a pair's patterns take.
#pragma once

#include <string>
#include <vector>

namespace pl::commdlg {

struct FileType {
    std::string description;
    std::vector<std::string> patterns;  // "*.zcc", "*.*", ...
};

// Pairs of NUL-ended texts up to an empty one; a pair missing its patterns is dropped. The walk stops
// after `limit` bytes whatever the text holds.
std::vector<FileType> ParseFilter(const char* filter, size_t limit = 65536);

// Patterns separated by ';', blanks around each dropped.
std::vector<std::string> SplitPatterns(const std::string& text);

// Shell-style matching with '*' and '?'; "*.*" also takes a name without a dot.
bool MatchesAny(const std::vector<std::string>& patterns, const std::string& name);

bool HasWildcards(const std::string& text);

// The text after the name's last '.', empty when the last part has none.
std::string ExtensionOf(const std::string& path);

}  // namespace pl::commdlg
