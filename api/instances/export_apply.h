// The shape every export shares: look the object up, check the host's record, apply, answer the status.
// A lookup is a callable taking an operation on the objects it found; it answers its own code when the
// lookup fails and the operation's otherwise. Each export family has one (ChartAt here, SeriesAt, ...).
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "api/instances/handle_table.h"
#include "support/error.h"

namespace zc::api {

// The operation's status; one answering nothing succeeded.
template <class Op, class... Args>
[[nodiscard]] int32_t StatusOf(Op& op, Args&&... args) {
    if constexpr (std::is_void_v<std::invoke_result_t<Op&, Args...>>) {
        op(std::forward<Args>(args)...);
        return ZC_OK;
    } else {
        return op(std::forward<Args>(args)...);
    }
}

// read(objects..., *out) for a given out; a null out is skipped and the lookup's answer stands.
template <class Lookup, class Out, class Read>
[[nodiscard]] int32_t ReadInto(const Lookup& lookup, Out* out, Read read) {
    return lookup([&](auto&&... objects) -> int32_t {
        if (out) read(objects..., *out);
        return ZC_OK;
    });
}

// apply(objects..., *record) for a given record; a null one answers 1101.
template <class Lookup, class Record, class Apply>
[[nodiscard]] int32_t WithRecord(const Lookup& lookup, Record* record, Apply apply) {
    return lookup([&](auto&&... objects) -> int32_t {
        if (!record) return ZcError(ZC_E_RANGE);
        return StatusOf(apply, objects..., *record);
    });
}

// apply(objects...) for a setter of plain values.
template <class Lookup, class Op>
[[nodiscard]] int32_t Apply(const Lookup& lookup, Op apply) {
    return lookup([&](auto&&... objects) -> int32_t { return StatusOf(apply, objects...); });
}

// The chart family: the handle's chart (2001 also for an instance without one).
inline auto ChartAt(ZcChHandle handle) {
    return [handle](auto op) -> int32_t { return ZcChWithChart(handle, op); };
}

}  // namespace zc::api

// An exported getter and setter of one field of a model object through the file's own pair of helpers,
// get(h, value, field) and set(h, value, field, ...), where what follows the field tells the setter how
// the change is announced. The names are spelled out so that every export can be found by its name.
#define ZC_FIELD_EXPORTS(getName, setName, Type, get, set, field, ...) \
    ZCCH_API int32_t WINAPI getName(ZcChHandle h, Type* value) {       \
        return get(h, value, field);                                   \
    }                                                                  \
    ZCCH_API int32_t WINAPI setName(ZcChHandle h, Type value) {        \
        return set(h, value, field, __VA_ARGS__);                      \
    }
