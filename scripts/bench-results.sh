#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The class results' speed on two cores (taskset -c 0,1):
#
#   - the summary of 1,200 results files (30 pupils × 40 series): goal, under
#     1 s; and linear: 2,400 files take at most 2.4 times as long;
#   - recording a finished series into a local folder: goal, under 20 ms
#     (the delivery to the results folder runs on a thread of its own).
#
#   scripts/bench-results.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build="${1:-build}"
runs="${2:-5}"
bench="$build/tests/bench/bench_results_summary"
[ -x "$bench" ] || { echo "build $bench first" >&2; exit 2; }
pin=()
command -v taskset >/dev/null && [ "$(nproc)" -ge 2 ] && pin=(taskset -c 0,1)
one=$("${pin[@]}" "$bench" 1200 "$runs")
two=$("${pin[@]}" "$bench" 2400 "$runs")
echo "$one"
echo "$two"
field() { echo "$1" | awk -v k="$2" '{ for (i = 1; i < NF; i++) if ($i == k) print $(i + 1) }'; }
s1=$(field "$one" summary_ms); s2=$(field "$two" summary_ms); r=$(field "$one" record_ms)
awk -v s1="$s1" -v s2="$s2" -v r="$r" 'BEGIN {
  printf "summary of 1,200 files: %.1f ms (goal < 1000): %s\n", s1, (s1 < 1000 ? "met" : "NOT met")
  printf "2,400 against 1,200 files: %.2f times (goal <= 2.4): %s\n", s2 / s1, (s2 / s1 <= 2.4 ? "met" : "NOT met")
  printf "recording a series: %.2f ms (goal < 20): %s\n", r, (r < 20 ? "met" : "NOT met")
}'
