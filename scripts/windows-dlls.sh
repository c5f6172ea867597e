# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the Windows scripts: where the runtime DLLs of the Windows builds
# come from, and the one list of DLLs that Windows itself has.
#   windows_dll_dirs [QT_PREFIX]        the folders the DLLs come from, in search order:
#                                       Qt's, the compiler's runtime, MinGW-w64's libraries
#   windows_wine_path [QT_PREFIX]       the same folders as a WINEPATH
#   windows_foreign_imports FILE...     the DLLs these import that Windows does not have
#   windows_copy_dlls FOLDER [QT_PREFIX]
#                                       copies into FOLDER every DLL that a program or DLL
#                                       in or below it imports, and those that these import
#                                       in turn, from the folders above; system DLLs stay out

windows_triplet=x86_64-w64-mingw32

# Windows' own DLLs (by base name, lower case); api-ms-win-* are Windows' too.
windows_system_dlls=" kernel32 user32 gdi32 advapi32 shell32 ole32 oleaut32 comdlg32 comctl32 winmm imm32 ws2_32"
windows_system_dlls+=" uxtheme dwmapi version shlwapi setupapi netapi32 userenv wtsapi32 d3d9 d3d11 d3d12 dxgi"
windows_system_dlls+=" d2d1 dwrite msvcrt ucrtbase ntdll rpcrt4 winspool.drv mpr authz crypt32 bcrypt secur32"
windows_system_dlls+=" iphlpapi shcore dcomp uiautomationcore oleacc opengl32 "

windows_dll_dirs() {
  if [ -n "${1:-}" ]; then echo "$1/bin"; fi
  dirname "$("$windows_triplet-g++-posix" -print-file-name=libstdc++-6.dll)"
  echo "/usr/$windows_triplet/lib"
}

windows_wine_path() {
  windows_dll_dirs "${1:-}" | sed 's/^/Z:/' | paste -sd';'
}

windows_imports() {
  "$windows_triplet-objdump" -p "$@" | sed -n 's/^\s*DLL Name: //p' | sort -u
}

windows_is_system_dll() {
  local lower=${1,,}
  [[ "$lower" == api-ms-win-* || "$windows_system_dlls" == *" ${lower%.dll} "* ]]
}

windows_foreign_imports() {
  local dll
  while read -r dll; do
    windows_is_system_dll "$dll" || echo "$dll"
  done < <(windows_imports "$@")
}

windows_copy_dlls() {
  local folder=$1 dirs dir dll added=1
  mapfile -t dirs < <(windows_dll_dirs "${2:-}")
  while [ $added = 1 ]; do
    added=0
    while read -r dll; do
      [ -f "$folder/$dll" ] && continue
      for dir in "${dirs[@]}"; do
        if [ -f "$dir/$dll" ]; then
          cp "$dir/$dll" "$folder/"
          added=1
          break
        fi
      done
    done < <(mapfile -d '' -t binaries < <(find "$folder" \( -name '*.exe' -o -name '*.dll' \) -print0)
      windows_foreign_imports "${binaries[@]}")
  done
}
