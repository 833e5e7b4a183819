#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of lumora.exe under Wine against a bare Qt Widgets window built
# with the same Windows SDK, and the sizes of the installed program and
# its setup program.
#
#   scripts/windows/bench-startup.sh [BUILD_DIR] [RUNS]
#
# Time: from starting the program to its first painted panel (both print
# LUMORA_PAINTED then), median of RUNS alternating runs in one Wine prefix,
# each after the first start of both (Wine's first loading). Both start from a copy of the program
# folder, so they load the same Qt. Goals: the ratio at most 1.3 as on
# Linux; under 60 MB installed, under 25 MB for the setup program.
set -euo pipefail
build=$(cd "${1:-build-windows}" && pwd)
runs=${2:-9}
lumora="$build/Lumora/lumora.exe"
bare="$build/tests/bench/bench_bare_window.exe"
setup=$(ls "$build"/Lumora-*-setup.exe 2>/dev/null | head -n 1 || true)
for f in "$lumora" "$bare"; do
  [ -f "$f" ] || { echo "missing $f: build first (scripts/windows/build.sh)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=""
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'wineserver -k 2>/dev/null || true; kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/../bench-display.sh"
DISPLAY=":$display" wineboot -i >/dev/null 2>&1 || true
wineserver -w
cp -r "$build/Lumora" "$work/Lumora"
cp "$bare" "$work/Lumora/"

: >"$work/lumora.txt"; : >"$work/bare.txt"
# A first start of each, not counted: Wine's first loading of the libraries.
for program in lumora.exe bench_bare_window.exe; do
  start_until_painted "$work/Lumora" wine "$program"
  kill "$painted_pid"; wait "$painted_pid" 2>/dev/null || true
done
for _ in $(seq "$runs"); do
  for program in lumora.exe bench_bare_window.exe; do
    start_until_painted "$work/Lumora" wine "$program"
    echo "$painted_ms" >>"$work/${program%%.*}.txt"
    sleep 0.5
    kill "$painted_pid"; wait "$painted_pid" 2>/dev/null || true
  done
done
mv "$work/bench_bare_window.txt" "$work/bare.txt"
lt=$(median <"$work/lumora.txt"); bt=$(median <"$work/bare.txt")
echo "start-up to first paint under Wine (median of $runs): lumora.exe ${lt} ms, bare window ${bt} ms, ratio $(awk "BEGIN {printf \"%.2f\", $lt / $bt}") (goal <= 1.30)"
installed=$(du -sk "$build/Lumora" | cut -f1)
echo "installed size: $(awk "BEGIN {printf \"%.1f\", $installed / 1024}") MB (goal < 60 MB)"
if [ -n "$setup" ]; then
  echo "setup program: $(awk "BEGIN {printf \"%.1f\", $(stat -c %s "$setup") / 1048576}") MB, $(basename "$setup") (goal < 25 MB)"
fi
