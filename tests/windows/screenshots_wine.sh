#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The five windows as Windows draws them: the screenshot program of the window
# tests, cross-built, under Wine with Qt's windows platform on a virtual X
# display, in a fresh Wine prefix in which Arial resolves.
# Usage: screenshots_wine.sh BUILD_DIR QT_PREFIX OUTPUT_FOLDER
set -euo pipefail
build=$(realpath "$1")
qt=$(realpath "$2")
mkdir -p "$3"
out=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)

work=$(mktemp -d /tmp/dilatany-screenshots-wine.XXXXXX)
trap 'rm -rf "$work"' EXIT
# shellcheck source=wine_env.sh
. "$here/wine_env.sh"
wine_fresh_prefix "$work/prefix"

# The program with its DLLs beside it and Qt's plugins below, as in the zip.
mkdir -p "$work/app/platforms" "$work/app/styles"
cp "$build/tests/ui/dilatany-screenshots.exe" "$work/app/"
cp "$qt/plugins/platforms/qwindows.dll" "$work/app/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$work/app/styles/"
# shellcheck source=../../scripts/windows-dlls.sh
. "$here/../../scripts/windows-dlls.sh"
windows_copy_dlls "$work/app" "$qt"

target=$(run_wine winepath -w "$out" 2>/dev/null | tr -d '\r')
rm -f "$out"/form[1-5]-*.png
export work target out wine_cmd wineserver_cmd
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  cd "$work/app"
  "$wine_cmd" explorer /desktop=Default,1280x1024 dilatany-screenshots.exe "$target" </dev/null &
  # The program writes the five pictures and ends; the Wine desktop around it
  # may linger, so the pictures decide, and the Wine server then ends it all.
  for _ in $(seq 600); do
    [ "$(ls "$out"/form[1-5]-*.png 2>/dev/null | wc -l)" -eq 5 ] && break
    sleep 0.1
  done
  sleep 1
  "$wineserver_cmd" -k 2>/dev/null
  wait
  exit 0
'
for f in form1-main form2-uloop form3-uloop-material form4-lbend form5-lbend-material; do
  if [ ! -s "$out/$f.png" ]; then
    echo "$out/$f.png is missing" >&2
    exit 1
  fi
done
echo "Screenshots under Wine in $out"
