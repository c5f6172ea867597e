#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Sweeps whose chart once never ended, and the chart of the largest grid read
# by an XML parser and a real SVG renderer. Each run has a memory limit and a
# time limit: it must end with one line per grid value and its chart.
# Usage: large_sweeps.sh CHECKER EXAMPLES_DIR
# Exits 77 (skipped) when xmllint or rsvg-convert is missing, after the rest.
checker=$1
examples=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# run LINES ARGS...: the checker under 1.5 GB of address space and 60 s. A
# sanitizer build reserves terabytes of shadow memory at start, so there
# (DILATANY_NO_MEMORY_LIMIT=1) only the time limit holds.
memory_limit=1500000
[ "${DILATANY_NO_MEMORY_LIMIT:-0}" = 1 ] && memory_limit=unlimited
run() {
  lines=$1
  shift
  (ulimit -v "$memory_limit" && exec timeout 60 "$checker" "$@") > "$tmp/out" 2> "$tmp/err"
  status=$?
  [ "$status" -le 1 ] || fail "$*: status $status, $(head -c 300 "$tmp/err")"
  got=$(wc -l < "$tmp/out")
  [ "$got" -eq "$lines" ] || fail "$*: $got lines, expected $lines"
}

u="$examples/u-default.dat"
for grid in L2=1500:1500.0000000000004:0.0000000000001:5 tw=1:1.0000000000000004:0.0000000000000001:5 \
            L2=99999999999999990:99999999999999999:1:10 s=0:0.0000000000000001:0.0000000000000000001:1001; do
  sweep=${grid%:*}
  lines=${grid##*:}
  rm -f "$tmp/chart.svg" "$tmp/sheet.html"
  run "$lines" u --sweep "$sweep" "$u"
  run "$lines" u --sweep "$sweep" --json "$u"
  run "$lines" u --sweep "$sweep" --plot "$tmp/chart.svg" "$u"
  [ -s "$tmp/chart.svg" ] || fail "$sweep: no chart"
  run "$lines" u --report "$tmp/sheet.html" --sweep "$sweep" "$u"
  [ -s "$tmp/sheet.html" ] || fail "$sweep: no sheet"
  # Every tick label of the horizontal axis is distinct.
  labels=$(grep -o 'y="487.00" text-anchor="middle">[^<]*<' "$tmp/chart.svg" | sort)
  [ -n "$labels" ] || fail "$sweep: no tick labels"
  [ "$(printf '%s\n' "$labels" | uniq -d)" = "" ] || fail "$sweep: repeated tick labels"
done

# A million values: the chart keeps to what its columns can show.
run 1000000 u --sweep L2=0:999999:1 --plot "$tmp/big.svg" "$u"
size=$(wc -c < "$tmp/big.svg")
[ "$size" -lt 500000 ] || fail "the chart of a million values has $size bytes"
run 1000000 u --report "$tmp/big.html" --sweep L2=0:999999:1 "$u"
size=$(wc -c < "$tmp/big.html")
[ "$size" -lt 1000000 ] || fail "the sheet of a million values has $size bytes"

skipped=0
if command -v xmllint > /dev/null 2>&1; then
  xmllint --noout "$tmp/big.svg" || fail "xmllint refuses the chart of a million values"
else
  echo "xmllint is missing (Debian: libxml2-utils)"
  skipped=1
fi
if command -v rsvg-convert > /dev/null 2>&1; then
  rsvg-convert -o "$tmp/big.png" "$tmp/big.svg" || fail "rsvg-convert refuses the chart of a million values"
  [ -s "$tmp/big.png" ] || fail "rsvg-convert gave no image"
else
  echo "rsvg-convert is missing (Debian: librsvg2-bin)"
  skipped=1
fi

[ "$failures" -eq 0 ] || exit 1
[ "$skipped" -eq 0 ] || exit 77
echo "large sweeps: all passed"
