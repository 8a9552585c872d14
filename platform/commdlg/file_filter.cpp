/*
 * Turns a caller's filter text into file types and tests names against their patterns. ParseFilter
 * cuts out descriptions and pattern texts in pairs and hands each pattern text to SplitPatterns;
 * the resulting lists are what MatchesAny takes. The functions share no state.
 */
#include <fnmatch.h>

#include <cstring>

#include "platform/commdlg/file_filter_p.h"

namespace pl::commdlg {
namespace {

std::string Trim(const std::string& s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

}  // namespace

std::vector<std::string> SplitPatterns(const std::string& text) {
    std::vector<std::string> out;
    size_t at = 0;
    while (at <= text.size()) {
        const size_t end = std::min(text.find(';', at), text.size());
        std::string one = Trim(text.substr(at, end - at));
        if (!one.empty()) out.push_back(std::move(one));
        at = end + 1;
    }
    return out;
}

std::vector<FileType> ParseFilter(const char* filter, size_t limit) {
    std::vector<FileType> out;
    if (!filter) return out;
    size_t at = 0;
    const auto next = [&](std::string& text) {
        const size_t start = at;
        while (at < limit && filter[at]) ++at;
        // A text whose NUL does not come before the limit is discarded, and the pair it belongs to
        // with it.
        if (at >= limit) return false;
        text.assign(filter + start, at - start);
        ++at;
        return !text.empty();
    };
    std::string description, patterns;
    while (next(description)) {
        if (!next(patterns)) break;
        std::vector<std::string> split = SplitPatterns(patterns);
        if (!split.empty()) out.push_back({std::move(description), std::move(split)});
    }
    return out;
}

bool MatchesAny(const std::vector<std::string>& patterns, const std::string& name) {
    for (const std::string& p : patterns) {
        if (p == "*.*" || p == "*") return true;
        // FNM_PERIOD lets only a literal dot match a leading one: "*.zcc" does not take ".zcc".
        if (fnmatch(p.c_str(), name.c_str(), FNM_PERIOD) == 0) return true;
    }
    return false;
}

bool HasWildcards(const std::string& text) {
    return text.find_first_of("*?") != std::string::npos;
}

std::string ExtensionOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a directory: "a.b/c" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot + 1);
}

}  // namespace pl::commdlg
