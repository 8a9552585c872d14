// Demo host: loads the engine and reports what it found.
#include <cstdio>

#include "zcchart/zcchart.h"

int main(int argc, char** argv) {
    int32_t major = 0, minor = 0;
    ZcChGetDLLVersion(&major, &minor);
    std::printf("zcchart engine %d.%d\n", major, minor);
    std::printf("output folder: %s\n", argc > 1 ? argv[1] : ".");
    return 0;
}
