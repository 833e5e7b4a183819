#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reading aloud, measured against a private speech-dispatcher whose voice
# writes the texts down (tests/e2e/speech_capture.sh):
#
#   scripts/bench-speech.sh [BUILD_DIR] [RUNS]
#
# 1. From a quiz question appearing to the speech service having taken its
#    text: bench_speech_handover, 30 questions. Goal: under 100 ms.
# 2. Start-up to the first painted panel with "Czytaj=1" and without it,
#    median of RUNS alternating runs under a private Xvfb, with the speech
#    service running. Goal: no measurable difference.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-9}
lumora="$build/Lumora/lumora"
handover="$build/tests/bench/bench_speech_handover"
for f in "$lumora" "$handover"; do
  [ -x "$f" ] || { echo "missing $f: build first (cmake --build $build)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb=""
cleanup() {
  "$here/../tests/e2e/speech_capture.sh" stop "$work/speech" || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
eval "$("$here/../tests/e2e/speech_capture.sh" start "$work/speech" 0)"

echo "load when starting: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
QT_QPA_PLATFORM=offscreen "$handover" 30

. "$here/bench-display.sh"

# One start: prints the milliseconds to the first paint.
measure() {
  start_until_painted "$1" ./lumora
  echo "$painted_ms"
  sleep 1 # the speech service is reached meanwhile
  kill "$painted_pid"; wait "$painted_pid" 2>/dev/null || true
}

for s in on off; do
  cp -r "$build/Lumora" "$work/$s"
done
printf '[DATA]\r\nFolder=Data\r\nName=0\r\nTempo=3\r\nBlokada=1\r\nCzytaj=1\r\n' >"$work/on/Lumo.ini"
printf '[DATA]\r\nFolder=Data\r\nName=0\r\nTempo=3\r\nBlokada=1\r\n' >"$work/off/Lumo.ini"
: >"$work/on.txt"; : >"$work/off.txt"
for _ in $(seq "$runs"); do
  measure "$work/on" >>"$work/on.txt"
  measure "$work/off" >>"$work/off.txt"
done
on=$(median <"$work/on.txt"); off=$(median <"$work/off.txt")
echo "start-up to first paint (median of $runs): switch on ${on} ms [$(tr '\n' ' ' <"$work/on.txt")], switch off ${off} ms [$(tr '\n' ' ' <"$work/off.txt")]"
echo "load when done: $(cut -d' ' -f1-3 /proc/loadavg)"
