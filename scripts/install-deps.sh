#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that the build, the tests and the benchmarks need,
# and only those that are missing (groff-base renders the manual page in its
# test). Run as root or with sudo available.
set -euo pipefail

packages=(
  g++ make cmake git pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
  clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev libx11-dev
  fonts-liberation2 fonts-dejavu-core xvfb xauth
  libxml2-utils librsvg2-bin poppler-utils groff-base
)

exec "$(dirname "$0")/apt-install-missing.sh" "${packages[@]}"
