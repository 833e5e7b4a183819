#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with clang in ./build-fuzz and runs each for
# SECONDS seconds (default 60). New inputs collect in build-fuzz/fuzz-corpus;
# a crashing input is written to build-fuzz/fuzz-artifacts and ends the run
# with a non-zero status. Add such an input to tests/fuzz/corpus/<target>/
# once fixed: the ordinary test run replays that corpus.
#
#   scripts/fuzz.sh              # 60 s per target, a new random start each time
#   scripts/fuzz.sh 600          # a long hunt
#   scripts/fuzz.sh --runs 20000 # what the test run does: the same 20,000
#                                # inputs per target on every clean build,
#                                # so that a test run passes or fails alike
#                                # on every machine; hunting is the timed run's
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--runs" ]; then
  runs="${2:?--runs needs a number}"
  how="$runs inputs"
  # A fixed seed and count; the time limit only stops a machine far slower
  # than any we know of. Qt's hash order is fixed too, since it steers
  # which inputs count as new.
  limits=(-seed=1 -runs="$runs" -max_total_time=300)
  export QT_HASH_SEED=0
else
  seconds="${1:-60}"
  how="$seconds s"
  limits=(-max_total_time="$seconds")
fi
targets=(pak caption settings jpeg results photo_header verifier set_texts
  question_sheets question_lists question_aiken question_gift office_zip)

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DLUMORA_BUILD_FUZZERS=ON \
  -DLUMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/fuzz-artifacts
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/fuzz-corpus/$t"
  echo "== fuzz_$t, $how"
  log="build-fuzz/fuzz-$t.log"
  status=0
  build-fuzz/tests/fuzz/fuzz_"$t" "${limits[@]}" -rss_limit_mb=2048 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="build-fuzz/fuzz-artifacts/$t-" \
    "build-fuzz/fuzz-corpus/$t" "tests/fuzz/corpus/$t" >"$log" 2>&1 || status=$?
  grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::peak_rss_mb|SUMMARY|==[0-9]+==ERROR)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz_$t found a problem (input in build-fuzz/fuzz-artifacts)"
    exit 1
  fi
done
