#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual page as groff renders it: no warning, no line wider than 80
# columns, and every section of --help in it word for word (the two are
# written from the same texts and must not say different things).
# Usage: manual_page.sh CHECKER PAGE
# Exits 77 (skipped) where groff is not at hand.
checker=$1
page=$2
command -v groff >/dev/null 2>&1 || { echo "SKIP: no groff"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
export LC_ALL=C.UTF-8

groff -k -man -Tutf8 -ww -z "$page" 2>"$tmp/warnings"
[ ! -s "$tmp/warnings" ] || fail "groff warns: $(head -n 5 "$tmp/warnings")"

# Plain text, the minus signs that roff makes of "\-" as the "-" typed.
groff -k -man -Tutf8 -P-cbou "$page" 2>/dev/null | sed 's/\xe2\x88\x92/-/g' >"$tmp/page.txt"
[ -s "$tmp/page.txt" ] || fail "the page renders empty"
width=$(wc -L <"$tmp/page.txt")
[ "$width" -le 80 ] || fail "the page is $width columns wide: $(grep '.\{81\}' "$tmp/page.txt" | head -n 3)"

# The words of a text, one blank between each two.
words() { tr '\t\n' '  ' | tr -s ' ' | sed 's/^ //; s/ $//'; }
words <"$tmp/page.txt" >"$tmp/page.words"

"$checker" --help >"$tmp/help.txt" || fail "--help: status $?"
# Each section of --help: its title line ("Popis:") and the lines below it.
awk -v dir="$tmp" '/^[^ ].*:$/ { n++; next } { print > (dir "/section." n) }' "$tmp/help.txt"
sections=0
for section in "$tmp"/section.*; do
    sections=$((sections + 1))
    body=$(words <"$section")
    grep -qF -e "$body" "$tmp/page.words" || fail "not in the page: $(echo "$body" | cut -c 1-160)…"
done
[ "$sections" -ge 5 ] || fail "--help has $sections sections"

[ "$failures" -eq 0 ] || exit 1
echo "the manual page renders cleanly and holds the $sections sections of --help"
