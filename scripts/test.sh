#!/usr/bin/env bash
# Test command: release build with every test, sanitizer build with every test,
# then every fuzz target replaying its corpus and fuzzing for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh --test
jobs=$(nproc)
fuzz_seconds=${ZC_FUZZ_SECONDS:-20}

echo "== source format"
bash scripts/check-format.sh

echo "== release build and tests"
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZC_WERROR=ON >/dev/null
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs" --timeout 300

echo "== address and undefined-behaviour sanitizer build and tests"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZC_WERROR=ON -DZC_SANITIZE=ON \
  -DZC_BUILD_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs" --timeout 600

echo "== fuzz targets: corpus replay and bounded fuzzing"
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZC_WERROR=ON \
  -DZC_FUZZ=ON -DZC_BUILD_TESTS=OFF -DZC_BUILD_BENCH=OFF >/dev/null
cmake --build build/fuzz -j "$jobs"
bash scripts/fuzz.sh build/fuzz "$fuzz_seconds"
