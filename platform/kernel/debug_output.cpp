// Debugger output: kept in a sink that tests read, and echoed to stderr when asked.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/testhooks.h"
#include "support/boundary.h"
#include "zcwin/kernel.h"

namespace {
std::vector<std::string>& Sink() {
    static std::vector<std::string> sink;
    return sink;
}
bool EchoToStderr() {
    // The variable is read on the first call and the answer kept, so changing ZC_DEBUG_OUTPUT
    // later in the process has no effect.
    static const bool echo = [] {
        const char* v = std::getenv("ZC_DEBUG_OUTPUT");
        return v && std::strcmp(v, "stderr") == 0;
    }();
    return echo;
}
constexpr std::size_t kMaxKept = 10000;
}  // namespace

extern "C" void WINAPI OutputDebugStringA(LPCSTR text) {
    ZcGuardVoid([&] {
        if (!text) return;
        if (EchoToStderr()) std::fputs(text, stderr);
        auto& sink = Sink();
        // A full sink drops its oldest text before taking the new one, so it stays at 10000
        // entries and holds the latest output.
        if (sink.size() >= kMaxKept) sink.erase(sink.begin());
        sink.emplace_back(text);
    });
}

namespace pl::testing {
// Hands out the live sink, not a copy: later output or ClearDebugOutput changes what the caller
// sees and can invalidate its iterators.
const std::vector<std::string>& DebugOutput() {
    return Sink();
}
void ClearDebugOutput() {
    Sink().clear();
}
bool DebugOutputContains(const char* text) {
    for (const auto& s : Sink())
        if (s.find(text) != std::string::npos) return true;
    return false;
}
}  // namespace pl::testing
