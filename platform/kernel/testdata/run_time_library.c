/* A library for the run-time loading tests, built in three forms: the plain sample, and the
   spreadsheet library with all of its entries or without its last one. */
#include <stdint.h>

#define EXPORT __attribute__((visibility("default")))

#ifdef SAMPLE_LIBRARY
EXPORT int32_t ZcSampleAnswer(void) {
    return 42;
}
#else
EXPORT int32_t SSLinkNew(const char* a, const char* b, void* window, uint32_t message, int32_t* id) {
    (void)a;
    (void)b;
    (void)window;
    (void)message;
    if (id) *id = 7;
    return 0;
}
EXPORT int32_t SSLinkGetData(int32_t id, void* request, void* answer) {
    (void)request;
    (void)answer;
    return id == 7 ? 0 : 1;
}
#ifndef WITHOUT_DELETE
EXPORT int32_t SSLinkDelete(int32_t id) {
    return id == 7 ? 0 : 1;
}
#endif
#endif
