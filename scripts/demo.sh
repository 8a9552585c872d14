#!/usr/bin/env bash
# Main job: builds the engine (release), runs the demo host (public headers and libzcchart only) and the
# drawing-layer sheet tool and the chart-file host on the default bar chart; all write into build/demo-output
# or the folder named by ZC_DEMO_OUT.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZC_BUILD_TESTS=OFF -DZC_BUILD_BENCH=OFF >/dev/null
cmake --build build/release --target zc_demo zc_sheet zc_chart_file -j "$jobs"
out=${ZC_DEMO_OUT:-build/demo-output}
mkdir -p "$out"
./build/release/examples/demo/zc_demo "$out"
./build/release/examples/sheet/zc_sheet "$out"
./build/release/examples/chart-file/chart-file --seed 1 "$out/default-bar.bmp"
