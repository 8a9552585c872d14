#!/usr/bin/env bash
# Replays every fuzz target's seed corpus, then fuzzes each for a bounded time.
# usage: fuzz.sh BUILD_DIR SECONDS [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1; seconds=$2; shift 2
# A fixed seed makes the bounded run repeatable: what passed here passes in CI. ZC_FUZZ_SEED=0 picks a new one.
seed=${ZC_FUZZ_SEED:-1}
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/fuzz_*.cpp; do [ -e "$f" ] && targets+=("$(basename "$f" .cpp)"); done
fi
[ ${#targets[@]} -eq 0 ] && { echo "no fuzz targets"; exit 0; }

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() {
  local t=$1 bin="$build/fuzz/$1" corpus="fuzz/corpus/${1#fuzz_}" log="$work/$1.log"
  mkdir -p "$work/$t"
  [ -d "$corpus" ] || { echo "$t: no corpus at $corpus" >"$log"; return 1; }
  if ! "$bin" -runs=0 "$corpus" >"$log" 2>&1; then echo "$t: corpus replay failed" >>"$log"; return 1; fi
  # A target's dictionary (fuzz/<target>.dict) lends the mutator the words its format is made of.
  local dict=()
  [ -f "fuzz/$t.dict" ] && dict=(-dict="fuzz/$t.dict")
  # A target's own options (fuzz/<target>.options: one flag a line, '#' lines are comments).
  local opts=()
  [ -f "fuzz/$t.options" ] && mapfile -t opts < <(grep -v '^#' "fuzz/$t.options" | grep -v '^$')
  # New inputs go into a scratch folder; the committed corpus stays as it is.
  if ! "$bin" -seed="$seed" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      "${dict[@]}" "${opts[@]}" -artifact_prefix="$work/$t-" "$work/$t" "$corpus" >>"$log" 2>&1; then
    echo "$t: fuzzing found a fault" >>"$log"; return 1
  fi
}
export -f run_one
export build seconds work seed

failed=0
pids=()
for t in "${targets[@]}"; do run_one "$t" & pids+=($!); done
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then echo "fuzz ${targets[$i]}: ok"; else
    echo "fuzz ${targets[$i]}: FAILED"; tail -n 40 "$work/${targets[$i]}.log"
    ls "$work" | grep -E "^${targets[$i]}-" | while read -r a; do echo "artifact: $a"; done
    failed=$((failed + 1))
  fi
done
echo "fuzz: $(( ${#targets[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
