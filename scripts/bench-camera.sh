# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that time work on camera photos against
# libjpeg-turbo's own scaled decode of the same files. Before sourcing, set
# count (how many photos) and needs (the build's programs the benchmark
# runs, as paths inside the build folder); the script's own arguments are
# BUILD_DIR and RUNS.
#
# Sets root, build, runs, work (a scratch folder, removed at exit) and
# photos (count photos of 4000 × 3000 made from the sample sets' pictures,
# enlarged with noise, never stored, already in the page cache), and gives
# now, ms, median and djpeg_all (every photo at 1/4, one after another).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-3}
maker="$build/tests/bench/bench_camera_photos"
for f in "${needs[@]/#/$build/}" "$maker"; do
  [ -x "$f" ] || { echo "missing $f: build first (cmake --build $build)" >&2; exit 1; }
done
command -v djpeg >/dev/null || { echo "djpeg missing: apt-get install libjpeg-turbo-progs" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
photos="$work/photos"
mapfile -t samples < <(ls "$root"/content/sets/*/Im*.jpg | head -n 12)
"$maker" "$photos" "$count" "${samples[@]}"
cat "$photos"/* >/dev/null # into the page cache before either side reads

now() { date +%s%N; }
ms() { echo $(( ($2 - $1) / 1000000 )); }
median() { printf '%s\n' "$@" | sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
djpeg_all() { for f in "$photos"/Im*.jpg; do djpeg -scale 1/4 "$f" >/dev/null; done; }
