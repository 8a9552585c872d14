#!/usr/bin/env bash
# Host check: installs a release build into a staging folder, builds the C host program of
# examples/host against the installed headers and library through pkg-config, and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
stage=$(realpath -m "$build/host-stage")
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >/dev/null
pc_dir=$(dirname "$(find "$stage" -name zcchart.pc | head -1)")
flags=$(PKG_CONFIG_PATH="$pc_dir" pkg-config --define-variable=prefix="$stage" --cflags --libs zcchart)
# shellcheck disable=SC2086
cc -std=c11 -Wall -Wextra -Werror -o "$stage/host" examples/host/host.c $flags
LD_LIBRARY_PATH="$stage/lib:$(dirname "$(find "$stage" -name 'libzcchart.so*' | head -1)")" "$stage/host"
