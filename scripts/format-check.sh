#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layout of the C++ lines changed since a base revision, against .clang-format:
#   scripts/format-check.sh         shows what clang-format would change; fails if anything
#   scripts/format-check.sh --fix   changes it in the working tree
# Only changed lines are held to the layout, so that no commit reflows code it
# does not touch. The base is FORMAT_BASE, else the commit that brought
# .clang-format; uncommitted changes count as changed.
set -euo pipefail
cd "$(dirname "$0")/.."

git_clang_format=$(command -v git-clang-format || command -v git-clang-format-14 || true)
if [ -z "$git_clang_format" ]; then
  echo "format-check: git-clang-format is missing (Debian package clang-format)" >&2
  exit 1
fi
base=${FORMAT_BASE:-$(git log --diff-filter=A --format=%H -1 -- .clang-format)}
if [ -z "$base" ]; then
  # .clang-format not committed yet: every line since HEAD.
  base=HEAD
fi
extensions=cpp,h
if [ "${1:-}" = --fix ]; then
  "$git_clang_format" --extensions "$extensions" "$base"
  exit 0
fi
# Some versions of git-clang-format end with 0 even when they show a change:
# the diff itself decides.
out=$("$git_clang_format" --diff --extensions "$extensions" "$base")
if grep -q '^diff --git' <<<"$out"; then
  printf '%s\n' "$out"
  echo "format-check: the lines above do not follow .clang-format; scripts/format-check.sh --fix changes them" >&2
  exit 1
fi
echo "format-check: the C++ lines changed since ${base:0:12} follow .clang-format"
