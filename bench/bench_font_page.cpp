// Filling the Font page's face list: the TrueType faces the engine lists, put into a sorted list like
// the page's, against listing the same scalable families with fontconfig alone (sorted, each once).
#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zcwin/controls.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"

namespace {

// The engine side passes a combo box through the enumeration's LPARAM, and this callback adds a
// face only if it is TrueType and an exact search of the whole list, started at -1, returns a
// negative result. It returns 1 so that the enumeration goes on. The fontconfig side collects
// names in a vector, then sorts and thins them. Both report the number of faces left by their last
// pass.
int CALLBACK AddTrueTypeFace(const LOGFONTA* lf, const TEXTMETRICA*, DWORD type, LPARAM list) {
    if ((type & TRUETYPE_FONTTYPE) &&
        SendMessageA(reinterpret_cast<HWND>(list), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(lf->lfFaceName)) < 0)
        SendMessageA(reinterpret_cast<HWND>(list), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(lf->lfFaceName));
    return 1;
}

void BM_FontPageFill_Ours(benchmark::State& state) {
    // The page's face list: a simple, sorted combo box of strings.
    const HWND list = CreateWindowExA(0, "ComboBox", "", WS_POPUP | CBS_SIMPLE | CBS_SORT | CBS_HASSTRINGS, 0,
                                      0, 160, 120, nullptr, nullptr, nullptr, nullptr);
    const HDC dc = CreateCompatibleDC(nullptr);
    for (auto _ : state) {
        // Without this reset, later passes would find the faces already listed and time only the
        // searches.
        SendMessageA(list, CB_RESETCONTENT, 0, 0);
        EnumFontFamiliesA(dc, nullptr, &AddTrueTypeFace, reinterpret_cast<LPARAM>(list));
    }
    state.counters["faces"] = static_cast<double>(SendMessageA(list, CB_GETCOUNT, 0, 0));
    DeleteDC(dc);
    DestroyWindow(list);
}
BENCHMARK(BM_FontPageFill_Ours)->Unit(benchmark::kMillisecond);

void BM_FontPageFill_Baseline(benchmark::State& state) {
    size_t faces = 0;
    for (auto _ : state) {
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        // Asks for the family property alone, so the listed patterns carry nothing else.
        FcObjectSet* wanted = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* set = FcFontList(nullptr, pattern, wanted);
        std::vector<std::string> names;
        for (int i = 0; set && i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            // Index 0 takes only a font's first family name. The string belongs to the pattern, so
            // it is copied into names before the set is destroyed.
            if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) == FcResultMatch)
                names.emplace_back(reinterpret_cast<const char*>(family));
        }
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return strcasecmp(a.c_str(), b.c_str()) < 0;
        });
        // unique drops only neighbouring equals, so the sort has to come first.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        faces = names.size();
        if (set) FcFontSetDestroy(set);
        FcObjectSetDestroy(wanted);
        FcPatternDestroy(pattern);
    }
    state.counters["faces"] = static_cast<double>(faces);
}
BENCHMARK(BM_FontPageFill_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
