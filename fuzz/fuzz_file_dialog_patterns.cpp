// The file dialogs' type lists and pattern matching on arbitrary texts: a filter of any pairs, an initial
// name with wildcards and a typed pattern each list a folder of awkward names without crashing, hanging
// or reading past a text's end.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "zcwin/commdlg.h"
#include "zcwin/controls.h"
#include "zcwin/user.h"

namespace {

namespace fs = std::filesystem;

// A folder of names that patterns trip over, made once and shared by every run (its files are the same
// whoever writes them).
const std::string& Folder() {
    static const std::string folder = [] {
        const fs::path dir = fs::temp_directory_path() / "zc_fuzz_patterns";
        fs::create_directories(dir / "sub.dir");
        for (const char* name : {"a.zcc", "B.ZCC", "noext", ".hidden", "x.y.z", "name with spaces.txt",
                                 "????", "*star", "trailing.", "[bracket].wmf", "\xC3\xA9t\xC3\xA9.bmp"})
            std::ofstream(dir / name) << "x";
        return dir.string();
    }();
    return folder;
}

std::string typed;  // the pattern the answerer types before it cancels

// Types the pattern into the name box and presses OK, which lists the folder through it; then cancels.
int CALLBACK Answer(void*, HWND dialog, BOOL, LPSTR, DWORD, DWORD*) {
    if (!typed.empty()) {
        SetDlgItemTextA(dialog, edt1, typed.c_str());
        SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    }
    SendDlgItemMessageA(dialog, lst1, LB_GETCOUNT, 0, 0);
    return IDCANCEL;
}

std::string Take(ByteReader& in, size_t n) {
    std::string s;
    while (s.size() < n && in.More()) s.push_back(static_cast<char>(in.U8()));
    return s;
}

}  // namespace

// Input: filter index (1 byte), filter length (2), the filter's bytes, initial name length (1), the
// name's bytes, then the typed pattern.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ByteReader in(data, size);
    const DWORD index = in.U8();
    std::string filter = Take(in, in.U16() % 4096);
    filter.append(2, '\0');  // a filter always ends in an empty text
    std::string initial = Take(in, in.U8());
    typed = Take(in, 512);
    if (typed.find('\0') != std::string::npos) typed.resize(typed.find('\0'));

    std::vector<char> file(512, '\0');
    initial.copy(file.data(), file.size() - 1);
    OPENFILENAMEA ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = index;
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = Folder().c_str();
    ofn.Flags = OFN_NOCHANGEDIR;
    ZcWinSetFileDialogAnswerer(Answer, nullptr);
    (void)GetOpenFileNameA(&ofn);
    ZcWinSetFileDialogAnswerer(nullptr, nullptr);
    return 0;
}
