// Libraries loaded at run time over dlopen, with a fixed search: the host's configured folder, then the
// engine's own folder. A bare name never goes through the system search or the current directory, so
// neither the environment nor the working folder can change which code is loaded.
#include <dlfcn.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <memory>
#include <string>

#include "platform/core/handle_table.h"
#include "support/boundary.h"
#include "zcwin/kernel.h"

namespace {

struct Library {
    void* module = nullptr;
    ~Library() {
        if (module) dlclose(module);
    }
};

pl::HandleTable<Library>& Libraries() {
    static pl::HandleTable<Library> table(pl::HandleKind::Module);
    return table;
}

const bool registered = [] {
    pl::RegisterLiveCounter(pl::HandleKind::Module, [] { return Libraries().Live(); });
    return true;
}();

std::string& HostFolder() {
    static std::string folder;
    return folder;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The folder of the binary that holds this code: the engine's shared library, or the program it is
// linked into.
std::string EngineFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&LoadLibraryA), &info) && info.dli_fname && info.dli_fname[0] == '/')
        return FolderOf(info.dli_fname);
    char self[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) return {};
    return FolderOf(std::string(self, static_cast<std::size_t>(n)));
}

// "NAME.DLL" -> "libname.so"; empty for a name that is not a plain file name.
std::string SharedObjectName(const char* name) {
    std::string base(name);
    if (base.empty() || base.find('/') != std::string::npos || base.find('\\') != std::string::npos ||
        base == "." || base == "..")
        return {};
    for (char& c : base) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (base.size() > 4 && base.compare(base.size() - 4, 4, ".dll") == 0) base.resize(base.size() - 4);
    if (base.size() > 3 && base.compare(base.size() - 3, 3, ".so") == 0) return base;
    return "lib" + base + ".so";
}

void* OpenIn(const std::string& folder, const std::string& file) {
    if (folder.empty() || folder[0] != '/') return nullptr;
    const std::string path = folder + "/" + file;
    if (access(path.c_str(), R_OK) != 0) return nullptr;
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

extern "C" {

HMODULE WINAPI LoadLibraryA(LPCSTR name) {
    return ZcGuard<HMODULE>(nullptr, [&]() -> HMODULE {
        if (!name) return nullptr;
        const std::string file = SharedObjectName(name);
        if (file.empty()) return nullptr;
        void* module = OpenIn(HostFolder(), file);
        if (!module) module = OpenIn(EngineFolder(), file);
        if (!module) return nullptr;
        auto library = std::make_unique<Library>();
        library->module = module;
        return pl::ToHandle<HMODULE>(Libraries().Add(std::move(library)));
    });
}

FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name) {
    return ZcGuard<FARPROC>(nullptr, [&]() -> FARPROC {
        // Names below 0x10000 are ordinals, which shared objects do not have.
        if (reinterpret_cast<uintptr_t>(name) < 0x10000) return nullptr;
        Library* library = Libraries().Get(module);
        if (!library) return nullptr;
        return reinterpret_cast<FARPROC>(dlsym(library->module, name));
    });
}

BOOL WINAPI FreeLibrary(HMODULE module) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL { return Libraries().Remove(module) ? TRUE : FALSE; });
}

BOOL WINAPI ZcWinSetLibraryFolder(LPCSTR folder) {
    return ZcGuard<BOOL>(FALSE, [&]() -> BOOL {
        if (!folder) {
            HostFolder().clear();
            return TRUE;
        }
        if (folder[0] != '/') return FALSE;
        HostFolder() = folder;
        return TRUE;
    });
}

}  // extern "C"
