#!/usr/bin/env bash
# Builds the demo host as an outside program is built, against an installed package only: the installed
# headers and libzcchart through pkg-config, nothing from the source tree. Then runs it.
# installed_host_test.sh PREFIX WORK_DIR C_COMPILER [compiler flags...]
set -euo pipefail
prefix=$1 work=$2 cc=$3
shift 3
pc=$(find "$prefix" -path '*/pkgconfig/zcchart.pc' | head -n 1)
[ -n "$pc" ] || { echo "no zcchart.pc under $prefix" >&2; exit 1; }
export PKG_CONFIG_PATH=${pc%/zcchart.pc}
rm -rf "$work"
mkdir -p "$work"
cp "$(dirname "$0")/demo.c" "$work/host.c"
libdir=$(pkg-config --variable=libdir zcchart)
# shellcheck disable=SC2046 # pkg-config answers several words
"$cc" -std=c11 -Wall -Wextra -Wpedantic -Werror "$@" -o "$work/host" "$work/host.c" \
  $(pkg-config --cflags --libs zcchart) -Wl,-rpath,"$libdir"
ZC_DEMO_OUT="$work/out" "$work/host"
for f in host.bmp host.wmf; do
  [ -s "$work/out/$f" ] || { echo "the host wrote no $f" >&2; exit 1; }
done
"$work/host" --help | grep -q "^usage: " || { echo "the host shows no usage for --help" >&2; exit 1; }
for args in --bogus "$work/out/host.bmp" "a b"; do
  # shellcheck disable=SC2086 # "a b" is two arguments
  if "$work/host" $args 2>/dev/null >&2; then echo "the host accepted: $args" >&2; exit 1; fi
done
