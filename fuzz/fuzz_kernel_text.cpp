// Kernel text helpers on arbitrary bytes: no read past the terminating zero.
#include <cstdint>
#include <cstring>
#include <string>

#include "zcwin/kernel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string a(reinterpret_cast<const char*>(data), size);
    const size_t half = a.size() / 2;
    std::string b = a.substr(half);
    a.resize(half);
    lstrcmpA(a.c_str(), b.c_str());
    lstrcmpiA(a.c_str(), b.c_str());
    CharUpperA(a.data());
    CharLowerA(b.data());
    for (const char* p = a.c_str(); *p; p = CharNextA(p)) {
    }
    char cut[8];
    lstrcpynA(cut, b.c_str(), sizeof cut);
    return 0;
}
