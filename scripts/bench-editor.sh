#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The set editor's speed and memory when a teacher adds camera photos:
#
#   - adding 100 photos of 4000 × 3000 against libjpeg-turbo's own scaled
#     decode of the same files, one after another (`djpeg -scale 1/4`):
#     goal, no slower than that;
#   - the first thumbnail painted on the strip: goal, within 1 s;
#   - the editor's peak memory with those 100 photos: goal, under 200 MiB;
#     and with 1,000 (the 100 files ten times over): goal, under 400 MiB;
#   - stepping through the photos, each shown once until its working view
#     and its picture for the pupils are made, as a teacher naming them
#     does: the peak memory with 20 photos, goal under 200 MiB, and with the
#     100, goal under 300 MiB.
#
#   scripts/bench-editor.sh [BUILD_DIR] [RUNS]
#
# The photos are made here from the sample sets' pictures, never stored.
# The editor runs on Qt's offscreen platform, so no display is needed. Each timing is taken RUNS times,
# alternating, and the medians compared; the machine's load is printed too,
# as other work on it skews both sides.
set -euo pipefail
count=100
needs=(tests/bench/bench_editor_photos)
. "$(dirname "$0")/bench-camera.sh"
editor="$build/${needs[0]}"
# A thousand photos as ten names for each file: the editor reads each name
# as a photo of its own, and the disk holds only the hundred.
many="$work/many"
mkdir -p "$many"
for copy in $(seq 1 10); do
  for f in "$photos"/Im*.jpg; do ln "$f" "$many/$copy-$(basename "$f")"; done
done

field() { sed -n "s/^$1: \([0-9-]*\).*/\1/p" <<<"$2"; }

export QT_QPA_PLATFORM=offscreen
add_times=()
first_times=()
djpeg_times=()
peak=0
for run in $(seq 1 "$runs"); do
  start=$(now)
  djpeg_all
  djpeg_times+=("$(ms "$start" "$(now)")")
  out=$("$editor" "$photos"/Im*.jpg)
  add_times+=("$(field "all added" "$out")")
  first_times+=("$(field "first thumbnail" "$out")")
  mib=$(field "peak memory" "$out")
  [ "$mib" -gt "$peak" ] && peak=$mib
done
out=$("$editor" "$many"/*.jpg)
peak_many=$(field "peak memory" "$out")
many_ms=$(field "all added" "$out")
mapfile -t first20 < <(ls "$photos"/Im*.jpg | sort -V | head -n 20)
out=$("$editor" --show-each "${first20[@]}")
shown20=$(field "peak memory, each shown" "$out")
held20=$(field "memory held, each shown" "$out")
out=$("$editor" --show-each "$photos"/Im*.jpg)
shown100=$(field "peak memory, each shown" "$out")
held100=$(field "memory held, each shown" "$out")

add_ms=$(median "${add_times[@]}")
first_ms=$(median "${first_times[@]}")
djpeg_ms=$(median "${djpeg_times[@]}")
echo "photos: $count of 4000 x 3000, $(du -sh "$photos" | cut -f1) in all; cores: $(nproc); load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "editor, adding $count: ${add_times[*]} ms (median $add_ms)"
echo "djpeg -scale 1/4:     ${djpeg_times[*]} ms (median $djpeg_ms)"
echo "first thumbnail:      ${first_times[*]} ms (median $first_ms)"
echo "peak memory, $count photos: $peak MiB; 1000 photos: $peak_many MiB (added in $many_ms ms)"
echo "each shown once, peak (held at the end): 20 photos $shown20 MiB ($held20), $count photos $shown100 MiB ($held100)"
status=0
check() { if [ "$2" = met ]; then echo "$1: met"; else echo "$1: NOT met"; status=1; fi; }
check "adding no slower than djpeg" "$([ "$add_ms" -le "$djpeg_ms" ] && echo met)"
check "first thumbnail within 1 s" "$([ "$first_ms" -ge 0 ] && [ "$first_ms" -le 1000 ] && echo met)"
check "under 200 MiB for 100 photos" "$([ "$peak" -lt 200 ] && echo met)"
check "under 400 MiB for 1000 photos" "$([ "$peak_many" -lt 400 ] && echo met)"
check "under 200 MiB with 20 photos each shown" "$([ "$shown20" -lt 200 ] && echo met)"
check "under 300 MiB with $count photos each shown" "$([ "$shown100" -lt 300 ] && echo met)"
exit "$status"
