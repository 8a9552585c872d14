// Messages registered by name: one number per name (compared without case) for the process's life, from
// 0xC000 up.
#include <map>
#include <string>

#include "support/boundary.h"
#include "zcwin/kernel.h"
#include "zcwin/user.h"

namespace {

struct NoCase {
    bool operator()(const std::string& a, const std::string& b) const {
        return lstrcmpiA(a.c_str(), b.c_str()) < 0;
    }
};

constexpr UINT kFirst = 0xC000;
constexpr UINT kLast = 0xFFFF;

}  // namespace

extern "C" UINT WINAPI RegisterWindowMessageA(LPCSTR name) {
    return ZcGuard<UINT>(0, [&]() -> UINT {
        static std::map<std::string, UINT, NoCase> registered;
        if (!name || !*name) return 0;
        const auto it = registered.find(name);
        if (it != registered.end()) return it->second;
        if (registered.size() > kLast - kFirst) return 0;
        const UINT id = kFirst + static_cast<UINT>(registered.size());
        registered.emplace(name, id);
        return id;
    });
}
