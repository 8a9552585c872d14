// Demo host: loads the engine and reports what it found.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "zcchart/zcchart.h"
#include "zcwin/font.h"
#include "zcwin/gdi.h"

namespace {

// The face the engine's font layer draws each standard face with.
void PrintResolvedFonts() {
    HDC dc = CreateDCA("DISPLAY", nullptr, nullptr, nullptr);
    for (const char* name : {"Arial", "Times New Roman", "Courier New"}) {
        LOGFONTA lf{};
        lf.lfHeight = -16;
        std::strncpy(lf.lfFaceName, name, LF_FACESIZE - 1);
        HFONT font = CreateFontIndirectA(&lf);
        HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
        char face[LF_FACESIZE] = "(none)";
        if (font) GetTextFaceA(dc, LF_FACESIZE, face);
        std::printf("font %s: %s\n", name, face);
        if (font) {
            SelectObject(dc, old);
            DeleteObject(font);
        }
    }
    DeleteDC(dc);
}

}  // namespace

int main(int argc, char** argv) {
    int32_t major = 0, minor = 0;
    ZcChGetDLLVersion(&major, &minor);
    std::printf("zcchart engine %d.%d\n", major, minor);
    std::printf("output folder: %s\n", argc > 1 ? argv[1] : ".");
    PrintResolvedFonts();
    return 0;
}
