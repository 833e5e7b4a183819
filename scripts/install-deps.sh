#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages needed to build, run and test Lumora.
# Runs apt-get only for what is missing; uses sudo when not root.
# --windows adds what the Windows build needs (scripts/windows/): the
# mingw-w64 compiler and its zlib, nasm, wine64, NSIS and the tools that
# sign the setup.
# qt6-declarative-dev: Debian 12's qt6-speech-dev headers and CMake package
# need its QML integration header, though the package does not depend on it.
# libquazip1-qt6-dev: the zip container of the workbooks and documents the
# question import reads (.xlsx, .ods, .docx, .odt). libreoffice-*-nogui
# convert test fixtures by hand only; no build or test needs them.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl1-mesa-dev
  libjpeg62-turbo-dev libjpeg-turbo-progs libasound2-dev
  libgtest-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  xvfb xauth x11-utils imagemagick xdotool
  dbus dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  openbox orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng locales
  fonts-dejavu-core fonts-liberation2
  xdg-utils desktop-file-utils
  qt6-image-formats-plugins qt6-translations-l10n
  qt6-speech-dev qt6-speech-speechd-plugin
  qt6-declarative-dev
  libquazip1-qt6-dev
  lintian appstream man-db
)
if [ "${1:-}" = --windows ]; then
  packages+=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
    nasm ninja-build dpkg-dev xz-utils
    wine wine64 nsis osslsigncode
  )
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
