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
# Wine hands no QT_ variable of the Linux side to a Windows program, so
# the tests' Qt settings live in the prefix's own environment
# (HKCU\Environment): the offscreen platform, the SDK's plugins, and the
# output on the terminal (Qt logs to the debugger when it sees no console
# window, and Wine's console is none). Only the unit tests run through
# here; the end-to-end test runs the installed program as it is.
settings=(
  "QT_QPA_PLATFORM=offscreen"
  "QT_PLUGIN_PATH=Z:${sdk//\//\\}\\plugins"
  "QT_FORCE_STDERR_LOGGING=1"
  # The fonts a Linux desktop has, for the tests that measure text in
  # Liberation Sans without installing the program's own copy.
  "QT_QPA_FONTDIR=Z:\\usr\\share\\fonts\\truetype\\liberation2"
)
ready="$WINEPREFIX/lumora-ready"
if [ "$(cat "$ready" 2>/dev/null)" != "${settings[*]}" ]; then
  mkdir -p "$WINEPREFIX"
  # One start makes the prefix; parallel tests must not race to make it.
  (
    flock 9
    if [ "$(cat "$ready" 2>/dev/null)" != "${settings[*]}" ]; then
      wineboot -i >/dev/null 2>&1 || true
      for setting in "${settings[@]}"; do
        wine reg add 'HKCU\Environment' /v "${setting%%=*}" /d "${setting#*=}" /f >/dev/null 2>&1
      done
      wineserver -w || true
      printf '%s' "${settings[*]}" > "$ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
