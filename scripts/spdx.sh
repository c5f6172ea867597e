#!/usr/bin/env bash
# The licence line of every source file of the project:
#   scripts/spdx.sh           adds "SPDX-License-Identifier: GPL-3.0-or-later" (in
#                             the file's comment syntax) to each source file that lacks it
#   scripts/spdx.sh --check   lists the source files that lack it; fails if any does
# Source files: C++, CMake, shell, Makefile, the CI script, man pages, the
# desktop entry, WiX and Windows resource templates. After a "#!" line or an
# XML declaration the line goes second, else first. The AppStream metadata is
# CC0-1.0, as its <metadata_license> says. Data (example inputs, expected
# outputs, images, the drawings embedded byte for byte in the sheet) and
# documents carry no such line.
set -euo pipefail
cd "$(dirname "$0")/.."

licence=GPL-3.0-or-later

# The files: those git tracks, or every file of a tree without git.
list_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard
  else
    find . -type f -not -path './.git/*' -not -path './build*' -not -path './dist/*' | sed 's|^\./||'
  fi
}

# The comment that carries the line, or nothing for a file that is not source.
comment_for() {
  case "$1" in
    *.cpp | *.h | *.rc.in) echo '// %s' ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.cmake.in | *.sh | Makefile | */Makefile | .ci/run \
      | *.supp | *.desktop) echo '# %s' ;;
    *.1) echo '.\\" %s' ;;
    *.wxs | *.metainfo.xml) echo '<!-- %s -->' ;;
    *) ;;
  esac
}

licence_of() {
  case "$1" in
    *.metainfo.xml) echo CC0-1.0 ;;
    *) echo "$licence" ;;
  esac
}

check=0
[ "${1:-}" = --check ] && check=1
missing=0
while IFS= read -r file; do
  [ -f "$file" ] || continue
  format=$(comment_for "$file")
  [ -n "$format" ] || continue
  if head -n 5 "$file" | grep -q 'SPDX-License-Identifier: '; then
    continue
  fi
  if [ $check = 1 ]; then
    echo "$file: no SPDX-License-Identifier line"
    missing=$((missing + 1))
    continue
  fi
  # shellcheck disable=SC2059
  line=$(printf "$format" "SPDX-License-Identifier: $(licence_of "$file")")
  first=$(head -n 1 "$file")
  if [[ "$first" == '#!'* || "$first" == '<?xml'* ]]; then
    { printf '%s\n' "$first" "$line"; tail -n +2 "$file"; } >"$file.spdx"
  else
    { printf '%s\n' "$line"; cat "$file"; } >"$file.spdx"
  fi
  chmod --reference="$file" "$file.spdx"
  mv "$file.spdx" "$file"
  echo "$file"
done < <(list_files)

if [ $check = 1 ] && [ $missing -gt 0 ]; then
  echo "$missing source files lack the licence line; scripts/spdx.sh adds it." >&2
  exit 1
fi
