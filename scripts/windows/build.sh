#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Lumora for 64-bit Windows into build-windows/ and makes the setup
# program build-windows/Lumora-<version>-setup.exe (its sizes are printed).
# The Windows Qt comes from scripts/windows/sdk.sh (built once, cached); the
# sample sets, the naturalists' archive and Wstep.txt are packed by the
# Linux build's own lumora-pak (build/), never under Wine.
#   LUMORA_WINDOWS_JOBS       parallel jobs (default: min(8, cores))
#   LUMORA_SIGN_CERTIFICATE   sign the programs and the setup (osslsigncode)
#   further arguments go to CMake's configure step
set -euo pipefail
cd "$(dirname "$0")/../.."
repo="$(pwd)"
sdk="${LUMORA_WINDOWS_SDK:-/var/cache/lumora/windows-sdk}"
jobs="${LUMORA_WINDOWS_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"
scripts/windows/sdk.sh

# The Linux build's packer.
host="${LUMORA_HOST_BUILD:-build}"
[ -f "$host/CMakeCache.txt" ] || cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$host" --target lumora-pak -j"$jobs"
pak="$(cd "$host" && pwd)/$(cd "$host" && find . -path ./Lumora -prune -o -type f -name lumora-pak -perm -u+x -print | head -n1)"

sign=()
[ -n "${LUMORA_SIGN_CERTIFICATE:-}" ] && sign=(-DLUMORA_SIGN_CERTIFICATE="$LUMORA_SIGN_CERTIFICATE"
  -DLUMORA_SIGN_KEY="${LUMORA_SIGN_KEY:-}" -DLUMORA_SIGN_PASSWORD_FILE="${LUMORA_SIGN_PASSWORD_FILE:-}")
cmake -S . -B build-windows -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DLUMORA_WINDOWS_SDK="$sdk" -DCMAKE_BUILD_TYPE=Release \
  -DLUMORA_HOST_PAK="$pak" -DLUMORA_BUILD_BENCHMARKS=OFF \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$repo/scripts/windows/wine-run.sh" \
  -DLUMORA_LINUX_PROGRAM_DIR="$(cd "$host" && pwd)/Lumora" \
  "${sign[@]}" "$@"
cmake --build build-windows -j"$jobs"
cmake --build build-windows --target setup
