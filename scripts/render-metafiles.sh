#!/usr/bin/env bash
# Draws a chart whose labels hold texts in several scripts as a bitmap and as a metafile, has LibreOffice,
# Inkscape and libwmf (ImageMagick's metafile reader) draw the metafile at the same size, and prints the
# share of pixels where each differs from the bitmap; fails when one differs by more than the limit
# (ZC_MATCH_PERCENT, 8 by default). Run by a person: LibreOffice and Inkscape are large to install, so the
# test suite checks libwmf only. Writes into build/render-metafiles or the folder given.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build/render-metafiles}
limit=${ZC_MATCH_PERCENT:-8}
bash scripts/deps.sh --render

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release --target zc_chart_file >/dev/null
mkdir -p "$out"
# The category labels are the texts of the metafile charset table.
cat >"$out/scripts.csv" <<'CSV'
,Sales,Costs
Été,10,7
Größe,12,8
Ωμέγα,9,6
Привет,14,9
東京,11,5
서울,13,7
Q1 東京 €,8,4
CSV
chart=build/release/examples/chart-file/chart-file
"$chart" --data "$out/scripts.csv" --size 800x500 "$out/chart.bmp"
"$chart" --data "$out/scripts.csv" --size 800x500 "$out/chart.wmf"

# The frame the placeable header gives, in pixels at 96 dpi; the bitmap is cut to it.
read -r w h < <(python3 - "$out/chart.wmf" <<'PY'
import struct, sys
d = open(sys.argv[1], 'rb').read()
l, t, r, b, inch = struct.unpack('<hhhhH', d[6:16])
print((r - l) * 96 // inch, (b - t) * 96 // inch)
PY
)
convert "$out/chart.bmp" -crop "${w}x${h}+0+0" +repage "$out/bitmap.png"

status=0
# What the bitmap draws, without the white around it: what a reader that lays the picture on a page of
# its own is compared with.
convert "$out/bitmap.png" -trim +repage "$out/bitmap-trimmed.png"
read -r tw th < <(identify -format '%w %h\n' "$out/bitmap-trimmed.png")

compare_with() {  # reader name, picture it drew, "trim" when the reader puts it on a page
  local name=$1 picture=$2 reference=$out/bitmap.png cw=$w ch=$h
  if [ ! -s "$picture" ]; then
    echo "$name: drew nothing"
    status=1
    return
  fi
  local fit=(-resize "${w}x${h}!")
  if [ "${3:-}" = trim ]; then
    fit=(-trim +repage -resize "${tw}x${th}!")
    reference=$out/bitmap-trimmed.png cw=$tw ch=$th
  fi
  convert "$picture" -background white -alpha remove "${fit[@]}" "$out/$name.png"
  local differing
  differing=$(compare -metric AE -fuzz 25% "$reference" "$out/$name.png" "$out/$name-diff.png" 2>&1 || true)
  local share
  share=$(python3 -c "print(round(100 * ${differing%% *} / ($cw * $ch), 1))")
  echo "$name: ${share}% of the pixels differ (see $out/$name-diff.png)"
  python3 -c "import sys; sys.exit(0 if $share <= $limit else 1)" || status=1
}

wmf2gd -t png --maxwidth="$w" --maxheight="$h" --maxsize -o "$out/libwmf-raw.png" "$out/chart.wmf" >/dev/null 2>&1
compare_with libwmf "$out/libwmf-raw.png"
soffice --headless --convert-to png --outdir "$out/soffice" "$out/chart.wmf" >/dev/null 2>&1 || true
compare_with libreoffice "$out/soffice/chart.png" trim
inkscape "$out/chart.wmf" --export-type=png --export-width="$w" --export-filename="$out/inkscape-raw.png" \
  >/dev/null 2>&1 || true
compare_with inkscape "$out/inkscape-raw.png"
exit $status
