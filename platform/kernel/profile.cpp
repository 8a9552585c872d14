// Profile lookup: the override file first, then (for "intl") the process locale, then the default.
#include "platform/kernel/profile.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "support/boundary.h"
#include "support/utf8.h"
#include "zcwin/kernel.h"

namespace {

std::string Trim(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return s.substr(b, e - b);
}

// The value of `key` in `section` of the file named by ZC_PROFILE_FILE; nothing when the file, the
// section or the key is missing. Names compare without regard to case; the first occurrence wins.
std::optional<std::string> FileValue(const char* section, const char* key) {
    const char* path = std::getenv("ZC_PROFILE_FILE");
    if (!path || !*path) return std::nullopt;
    std::ifstream in(path);
    if (!in) return std::nullopt;
    bool inSection = false;
    std::string line;
    while (std::getline(in, line)) {
        const std::string t = Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        if (t[0] == '[') {
            const std::size_t close = t.find(']');
            inSection =
                close != std::string::npos && lstrcmpiA(Trim(t.substr(1, close - 1)).c_str(), section) == 0;
            continue;
        }
        if (!inSection) continue;
        const std::size_t eq = t.find('=');
        if (eq == std::string::npos || lstrcmpiA(Trim(t.substr(0, eq)).c_str(), key) != 0) continue;
        std::string value = Trim(t.substr(eq + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return std::nullopt;
}

std::optional<std::string> Lookup(const char* section, const char* key) {
    if (!section || !key) return std::nullopt;
    if (auto v = FileValue(section, key)) return v;
    if (lstrcmpiA(section, "intl") == 0) return pl::LocaleIntlValue(key);
    return std::nullopt;
}

}  // namespace

extern "C" {

UINT WINAPI GetProfileIntA(LPCSTR section, LPCSTR key, INT defaultValue) {
    return ZcGuard<UINT>(static_cast<UINT>(defaultValue), [&]() -> UINT {
        const auto v = Lookup(section, key);
        if (!v) return static_cast<UINT>(defaultValue);
        // Leading decimal digits; anything else (a sign included) reads as 0.
        uint64_t n = 0;
        for (char c : *v) {
            if (c < '0' || c > '9') break;
            n = n * 10 + static_cast<uint64_t>(c - '0');
            if (n > 0xFFFFFFFFu) return 0xFFFFFFFFu;
        }
        return static_cast<UINT>(n);
    });
}

DWORD WINAPI GetProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size) {
    return ZcGuard<DWORD>(0, [&]() -> DWORD {
        if (!buffer || size == 0) return 0;
        const auto v = Lookup(section, key);
        const char* text = v ? v->c_str() : (defaultValue ? defaultValue : "");
        lstrcpynA(buffer, text, static_cast<int>(size > 0x7FFFFFFF ? 0x7FFFFFFF : size));
        // Never end on half a UTF-8 sequence.
        const std::size_t copied = std::strlen(buffer);
        const std::size_t n = ZcUtf8Prefix(text, std::strlen(text), copied);
        std::memset(buffer + n, 0, copied - n);
        return static_cast<DWORD>(n);
    });
}

}  // extern "C"
