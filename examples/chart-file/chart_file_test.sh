#!/bin/sh
# chart-file writes pictures of the sizes asked for and refuses bad arguments and files with a message.
set -u
tool=$1
data=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

"$tool" --seed 7 "$out/default.bmp" || fail "default chart"
head -c 2 "$out/default.bmp" | grep -q BM || fail "not a bitmap"
# 54 header bytes + 640 x 480 x 3
[ "$(wc -c < "$out/default.bmp")" -eq 921654 ] || fail "default size"
"$tool" --type 3 --size 200x100 --data "$data/quarters.csv" "$out/line.bmp" || fail "csv chart"
[ "$(wc -c < "$out/line.bmp")" -eq $((54 + 200 * 100 * 3)) ] || fail "sized bitmap"
"$tool" --type 14 --size 50x40 "$out/pie.wmf" || fail "metafile"
# A placeable metafile of drawing records, not a bitmap in a metafile: far smaller than the pixels.
[ "$(head -c 4 "$out/pie.wmf" | od -An -tx1 | tr -d ' ')" = "d7cdc69a" ] || fail "not a placeable metafile"
"$tool" --seed 7 "$out/bars.wmf" || fail "bar metafile"
[ "$(wc -c < "$out/bars.wmf")" -lt 100000 ] || fail "the metafile holds pixels"
"$tool" --seed 7 "$out/bars.zcc" || fail "chart file"
[ -s "$out/bars.zcc" ] || fail "empty chart file"
"$tool" --repeat 3 --seed 7 --data "$data/quarters.csv" "$out/r.bmp" | grep -q "ms per chart (3 charts)" ||
    fail "repeat timing"
"$tool" --seed 7 --data "$data/quarters.csv" "$out/once.bmp" || fail "csv chart once"
cmp -s "$out/r.bmp" "$out/once.bmp" || fail "a repeated job draws another picture"
"$tool" --repaint 3 --size 64x48 "$out/p.bmp" | grep -q "ms per repaint (3 repaints)" || fail "repaint timing"

"$tool" --help | grep -q "^usage: chart-file" || fail "no usage for --help"
for args in "$out/none/x.bmp" "--type 27 $out/x.bmp" "--size 0x10 $out/x.bmp" "--seed -1 $out/x.bmp" "--bogus $out/x.bmp" \
            "$out/x.png" "" "--data $data/missing.csv $out/x.bmp" "--data $data/not_a_number.csv $out/x.bmp" \
            "$out/none/x.zcc" "$out/none/x.wmf" "--repeat 0 $out/x.bmp" "--type" \
            "--repaint 0 $out/x.bmp" "--repeat 2 --repaint 2 $out/x.bmp"; do
    # shellcheck disable=SC2086
    if "$tool" $args 2> "$out/err"; then fail "accepted: $args"; fi
    grep -q "chart-file: " "$out/err" || fail "no message for: $args"
done
"$tool" --data "$data/not_a_number.csv" "$out/x.bmp" 2> "$out/err"
grep -q "row 2, column 2: not a number: ten" "$out/err" || fail "the faulty cell is not named"
# Files that cannot be written are named with the reason.
for target in "$out/none/x.zcc" "$out/none/x.wmf" "$out/none/x.bmp"; do
    if "$tool" "$target" 2> "$out/err"; then fail "wrote $target"; fi
    grep -q "cannot write $target: No such file or directory" "$out/err" || fail "no reason for $target: $(cat "$out/err")"
done

# One series of 8190 points fits the grid with its labels; one point more does not, and the limit is named.
awk 'BEGIN { print "Point,Level"; for (i = 1; i <= 8190; ++i) print "P" i "," i % 97 }' > "$out/long.csv"
"$tool" --size 200x100 --data "$out/long.csv" "$out/long.zcc" || fail "one series of 8190 points"
echo "P8191,1" >> "$out/long.csv"
if "$tool" --data "$out/long.csv" "$out/long.zcc" 2> "$out/err"; then fail "accepted 8191 points"; fi
grep -q "at most 16383 cells, labels included" "$out/err" || fail "the limit is not named: $(cat "$out/err")"

# The title, the footnote and the legend with the series names.
"$tool" --data "$data/quarters.csv" --title "Sales by region" --footnote "Units sold" --legend "$out/named.zcc" ||
    fail "title, footnote and legend"
grep -q "Sales by region" "$out/named.zcc" || fail "no title"
grep -q "Units sold" "$out/named.zcc" || fail "no footnote"
"$tool" --size 200x100 --data "$data/quarters.csv" "$out/plain.bmp" || fail "plain chart"
"$tool" --size 200x100 --data "$data/quarters.csv" --legend "$out/legend.bmp" || fail "legend chart"
if cmp -s "$out/plain.bmp" "$out/legend.bmp"; then fail "the legend is not drawn"; fi
if "$tool" --title 2> "$out/err"; then fail "accepted --title without a text"; fi
echo ok
