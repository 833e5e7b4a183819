#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and resident memory of Lumora against a bare Qt Widgets
# window built the same way, measured in one run under a private Xvfb.
#
#   scripts/bench-startup.sh [BUILD_DIR] [RUNS]
#
# Time: from starting the process to the first painted panel (both programs
# print LUMORA_PAINTED then), median of RUNS alternating runs. Memory: VmRSS
# two seconds after the first paint, when both are idle.
# Goals: Lumora within 1.3 x the bare window's start-up time, and within the
# bare window's memory plus 1.3 x the decoded size of its artwork.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-9}
lumora="$build/Lumora/lumora"
bare="$build/tests/bench/bench_bare_window"
sizes="$build/tests/bench/bench_artwork_size"
for f in "$lumora" "$bare" "$sizes"; do
  [ -x "$f" ] || { echo "missing $f: build first (cmake --build $build)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=""
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
. "$(dirname "$0")/bench-display.sh"

# One start: prints "<milliseconds to first paint> <VmRSS kB when idle>".
measure() {
  local dir=$1 rss
  shift
  start_until_painted "$dir" "$@"
  sleep 2
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$painted_pid/status")
  kill "$painted_pid"; wait "$painted_pid" 2>/dev/null || true
  echo "$painted_ms $rss"
}

# A copy of the program folder, so that the runs don't touch the build's settings.
cp -r "$build/Lumora" "$work/Lumora"
: >"$work/lumora.txt"; : >"$work/bare.txt"
for _ in $(seq "$runs"); do
  measure "$work/Lumora" ./lumora >>"$work/lumora.txt"
  measure "$work" "$bare" >>"$work/bare.txt"
done

lt=$(cut -d' ' -f1 "$work/lumora.txt" | median); bt=$(cut -d' ' -f1 "$work/bare.txt" | median)
lm=$(cut -d' ' -f2 "$work/lumora.txt" | median); bm=$(cut -d' ' -f2 "$work/bare.txt" | median)
art=$(( $(QT_QPA_PLATFORM=offscreen "$sizes") / 1024 ))
echo "start-up to first paint (median of $runs): lumora ${lt} ms, bare window ${bt} ms, ratio $(awk "BEGIN {printf \"%.2f\", $lt / $bt}") (goal <= 1.30)"
echo "resident memory when idle: lumora ${lm} kB, bare window ${bm} kB, artwork decoded ${art} kB"
echo "memory above the bare window: $((lm - bm)) kB, allowed 1.3 x artwork = $(( art * 13 / 10 )) kB"
