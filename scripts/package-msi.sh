#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer: the folder of the zip as an MSI, made with wixl
# (Debian's msitools) from packaging/windows/dilatany.wxs.
#   scripts/package-msi.sh FOLDER VERSION ICON.ico OUT.msi
# FOLDER holds what the zip holds (scripts/package-windows.sh stages it);
# every file in it is installed into Program Files\Dilatany, folders kept.
set -euo pipefail
folder=$(cd "$1" && pwd) version=$2 icon=$(realpath "$3") out=$4
here=$(cd "$(dirname "$0")/.." && pwd)

# Windows Installer compares major.minor.build, at most 255.255.65535.
if ! [[ "$version" =~ ^([0-9]+)\.([0-9]+)\.([0-9]+)$ ]] || [ "${BASH_REMATCH[1]}" -gt 255 ] \
  || [ "${BASH_REMATCH[2]}" -gt 255 ] || [ "${BASH_REMATCH[3]}" -gt 65535 ]; then
  echo "package-msi: version $version is not MAJOR.MINOR.BUILD within 255.255.65535" >&2
  exit 1
fi

# The ProductCode: a name-based UUID (version 5 layout) of the version, so
# that one version is always one product.
product_code=$(printf 'Dilatany ProductCode %s' "$version" | sha1sum | cut -c1-32 \
  | sed -E 's/^(.{8})(.{4}).(.{3})(.)(.{3})(.{12})$/\1-\2-5\3-\4\5-\6/' | tr a-f A-F)
variant=$(printf '%X' $(( (0x${product_code:19:1} & 0x3) | 0x8 )))
product_code=${product_code:0:19}$variant${product_code:20}

work=$(mktemp -d "${TMPDIR:-/tmp}/dilatany-msi.XXXXXX")
trap 'rm -rf "$work"' EXIT

# One component per file, its key path; identifiers from the file's path, so
# the same file keeps its component from version to version.
id() { printf '%s_%s' "$1" "$(printf '%s' "$2" | sha1sum | cut -c1-32)"; }
xml() { sed 's/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g; s/"/\&quot;/g' <<<"$1"; }
emit_dir() { # RELATIVE_DIR (empty for the top) INDENT
  local dir=$1 indent=$2 entry name rel
  while IFS= read -r -d '' entry; do
    name=$(basename "$entry")
    rel=${dir:+$dir/}$name
    if [ -d "$entry" ]; then
      printf '%s<Directory Id="%s" Name="%s">\n' "$indent" "$(id dir "$rel")" "$(xml "$name")"
      emit_dir "$rel" "$indent  "
      printf '%s</Directory>\n' "$indent"
    else
      printf '%s<Component Id="%s" Guid="*" Win64="yes">\n' "$indent" "$(id cmp "$rel")"
      printf '%s  <File Id="%s" Name="%s" Source="%s" KeyPath="yes"/>\n' "$indent" "$(id fil "$rel")" \
        "$(xml "$name")" "$(xml "files/$rel")"
      printf '%s</Component>\n' "$indent"
      echo "$(id cmp "$rel")" >>"$work/components"
    fi
  done < <(find "$folder/$dir" -mindepth 1 -maxdepth 1 -print0 | sort -z)
}
: >"$work/components"
{
  echo '<?xml version="1.0" encoding="utf-8"?>'
  echo '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi">'
  echo '  <Fragment>'
  echo '    <DirectoryRef Id="INSTALLDIR">'
  emit_dir "" "      "
  echo '    </DirectoryRef>'
  echo '    <ComponentGroup Id="DilatanyFiles">'
  sed 's/.*/      <ComponentRef Id="&"\/>/' "$work/components"
  echo '    </ComponentGroup>'
  echo '  </Fragment>'
  echo '</Wix>'
} >"$work/files.wxs"

# wixl takes the sources' paths relative to the .wxs files' folder.
cp "$here/packaging/windows/dilatany.wxs" "$work/"
ln -s "$folder" "$work/files"
cp "$icon" "$work/dilatany.ico"
mkdir -p "$(dirname "$out")"
out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
rm -f "$out"
(cd "$work" && wixl --arch x64 -D Version="$version" -D Icon=dilatany.ico -D ProductCode="$product_code" -o "$out" dilatany.wxs files.wxs)
echo "$out: $(du -k "$out" | cut -f1) kB, $(wc -l <"$work/components") files"
