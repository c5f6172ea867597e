#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layout of every C++ source the repository holds, against .clang-format:
#   scripts/format-check.sh         shows what clang-format would change; fails if anything
#   scripts/format-check.sh --fix   changes the files in the working tree
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=$(command -v clang-format || command -v clang-format-14 || true)
if [ -z "$clang_format" ]; then
  echo "format-check: clang-format is missing (Debian package clang-format)" >&2
  exit 1
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  "$clang_format" -i "${files[@]}"
  exit 0
fi
status=0
for f in "${files[@]}"; do
  if ! "$clang_format" "$f" | diff -u --label "$f" --label "$f (clang-format)" "$f" -; then
    status=1
  fi
done
if [ "$status" -ne 0 ]; then
  echo "format-check: the files above do not follow .clang-format; scripts/format-check.sh --fix changes them" >&2
  exit 1
fi
echo "format-check: ${#files[@]} C++ files follow .clang-format"
