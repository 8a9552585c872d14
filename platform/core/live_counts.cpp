/*
 * Keeps one counting function per handle kind, so that tests can ask how many objects of a kind
 * are live without reaching its table.
 */
#include <array>

#include "platform/core/handle_table.h"

namespace pl {
namespace {
std::array<std::size_t (*)(), 32>& Counters() {
    static std::array<std::size_t (*)(), 32> counters{};
    return counters;
}
}  // namespace

void RegisterLiveCounter(HandleKind kind, std::size_t (*counter)()) {
    Counters()[static_cast<uint32_t>(kind) & 31] = counter;
}

std::size_t LiveCount(HandleKind kind) {
    auto counter = Counters()[static_cast<uint32_t>(kind) & 31];
    // A kind that registered no counter counts as 0.
    return counter ? counter() : 0;
}

}  // namespace pl
