// The boundary every C entry point passes: no C++ exception leaves the library. A throw below (a
// std::bad_alloc from a container or a string) answers the entry point's failure value instead.
#pragma once

// Where every caught throw passes, so that one breakpoint stops at the first.
void ZcBoundaryCaught() noexcept;

// The body's answer, or failure when it throws, after undo has let go of what the body half did.
template <class Value, class Body, class Undo>
Value ZcGuardUndo(Value failure, Body&& body, Undo&& undo) noexcept {
    try {
        return body();
    } catch (...) {
        ZcBoundaryCaught();
        undo();
        return failure;
    }
}

// The body's answer, or failure when it throws.
template <class Value, class Body>
Value ZcGuard(Value failure, Body&& body) noexcept {
    return ZcGuardUndo<Value>(failure, body, [] {});
}

// An entry point answering nothing: a throw is swallowed, the state stays as the body left it.
template <class Body>
void ZcGuardVoid(Body&& body) noexcept {
    ZcGuard(0, [&] {
        body();
        return 0;
    });
}
