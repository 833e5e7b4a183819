#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine, with the Windows Qt and
# the MinGW runtime on its path and a Wine prefix of the build's own
# (CMAKE_CROSSCOMPILING_EMULATOR of the Windows build; CTest runs every
# test through it).
#   LUMORA_WINEPREFIX   the prefix (default: build-windows/wine, made on first use)
#   LUMORA_WINDOWS_SDK  the Windows Qt
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
sdk="${LUMORA_WINDOWS_SDK:-/var/cache/lumora/windows-sdk}"
export WINEPREFIX="${LUMORA_WINEPREFIX:-$(cd "$here/../.." && pwd)/build-windows/wine}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
gcc_dir="$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")"
export WINEPATH="Z:${sdk//\//\\}\\bin;Z:${gcc_dir//\//\\};Z:\\usr\\x86_64-w64-mingw32\\lib"
export QT_PLUGIN_PATH="Z:$sdk/plugins"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  # One start makes the prefix; parallel tests must not race to make it.
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
  ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
