// The shared library fills every hook table when it loads: each table's storage, found through the
// library's own symbol table, holds no empty slot once the library is loaded.
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <string>

namespace {

// The accessors whose function-local table the model's layers call upward through.
const char* const kTables[] = {
    "ZcThePlotPainterMaker", "ZcTheContourAxisPainterMaker", "ZcTheChartMethodMaker", "ZcTheElementDrawing",
    "ZcThePieMakers",        "ZcTheSurfaceMaking",           "ZcTheChartInteraction"};

// A table's place in the library: the symbol's value, counted from the load base, and its size in
// bytes.
struct TableSymbol {
    uint64_t offset = 0;
    uint64_t size = 0;
};

// Each table's static object: "_ZZ<length><accessor>vE..." in the file's full symbol table.
std::map<std::string, TableSymbol> FindTables(const char* path) {
    // A failure to open or map the file gives an empty map, so the test stops at its first table
    // with a message instead of reading bad memory.
    std::map<std::string, TableSymbol> found;
    const int fd = open(path, O_RDONLY);
    if (fd < 0) return found;
    struct stat st {};
    // A failed fstat is turned into MAP_FAILED, so one check below covers both failures.
    void* map = fstat(fd, &st) == 0 ? mmap(nullptr, st.st_size, PROT_READ, MAP_PRIVATE, fd, 0) : MAP_FAILED;
    // The mapping stays valid after the descriptor is closed.
    close(fd);
    if (map == MAP_FAILED) return found;
    const auto* base = static_cast<const unsigned char*>(map);
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(base);
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(base + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        // The full symbol table also lists local symbols, which the dynamic one leaves out. A
        // stripped library has no such section and yields an empty map.
        if (sections[i].sh_type != SHT_SYMTAB) continue;
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(base + sections[i].sh_offset);
        // For a symbol table section, sh_link is the index of the section that holds its names.
        const char* names = reinterpret_cast<const char*>(base + sections[sections[i].sh_link].sh_offset);
        const uint64_t count = sections[i].sh_size / sizeof(Elf64_Sym);
        for (uint64_t s = 0; s < count; ++s) {
            const std::string name = names + symbols[s].st_name;
            for (const char* table : kTables) {
                // Spelled as the Itanium C++ ABI mangles a local of a function without parameters:
                // ZcTheElementDrawing has 19 letters, which gives "_ZZ19ZcTheElementDrawingvE".
                const std::string prefix = "_ZZ" + std::to_string(std::strlen(table)) + table + "vE";
                if (name.rfind(prefix, 0) == 0 && ELF64_ST_TYPE(symbols[s].st_info) == STT_OBJECT)
                    found[table] = {symbols[s].st_value, symbols[s].st_size};
            }
        }
    }
    munmap(map, st.st_size);
    return found;
}

TEST(SharedLibraryHooks, EveryTableIsFilledWhenTheLibraryLoads) {
    // Load-time initializers run before dlopen returns, so the slots must be filled without any
    // call from here.
    void* library = dlopen(ZC_SHARED_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    Dl_info info{};
    // Any exported function would do: only the base address of the library around it is wanted.
    ASSERT_NE(dladdr(dlsym(library, "ZcChNew"), &info), 0);
    const auto* loaded = static_cast<const unsigned char*>(info.dli_fbase);

    const auto tables = FindTables(ZC_SHARED_LIBRARY);
    for (const char* table : kTables) {
        SCOPED_TRACE(table);
        const auto at = tables.find(table);
        ASSERT_NE(at, tables.end()) << "no table in the library's symbols";
        ASSERT_GT(at->second.size, 0u);
        // Whole slots only: with 8-byte pointers a 24-byte table is read at 0, 8 and 16.
        ASSERT_EQ(at->second.size % sizeof(void*), 0u);
        for (uint64_t slot = 0; slot < at->second.size; slot += sizeof(void*)) {
            void* hook = nullptr;
            std::memcpy(&hook, loaded + at->second.offset + slot, sizeof hook);
            EXPECT_NE(hook, nullptr) << "slot " << slot / sizeof(void*) << " is empty";
        }
    }
    dlclose(library);
}

}  // namespace
