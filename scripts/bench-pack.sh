#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Packing speed: `lumora-pak create` on 60 camera photos of 4000 × 3000
# against libjpeg-turbo's own scaled decode of the same files
# (`djpeg -scale 1/4`, one file after another), measured in one run.
#
#   scripts/bench-pack.sh [BUILD_DIR] [RUNS]
#
# The photos are made here from the sample sets' pictures (enlarged, with
# noise), never stored. Each side is timed RUNS times, alternating, and the
# medians are compared. Goal: the packer within 1.5 × the djpeg time.
# The machine's load is printed too: other work on it skews both sides.
set -euo pipefail
count=60
needs=(tools/pak/lumora-pak)
. "$(dirname "$0")/bench-camera.sh"
pak="$build/${needs[0]}"
for n in $(seq 1 "$count"); do
  echo "00000100000 ZWIERZĘ $n - zdjęcie numer $n"
done >"$photos/Teksty.txt"

pak_times=()
djpeg_times=()
for run in $(seq 1 "$runs"); do
  start=$(now)
  djpeg_all
  djpeg_times+=("$(ms "$start" "$(now)")")
  rm -f "$work/set.dat"
  start=$(now)
  "$pak" create "$work/set.dat" "$photos" >/dev/null 2>&1
  pak_times+=("$(ms "$start" "$(now)")")
  "$pak" verify "$work/set.dat" >/dev/null 2>&1 || { echo "the packed set does not verify" >&2; exit 1; }
done

pak_ms=$(median "${pak_times[@]}")
djpeg_ms=$(median "${djpeg_times[@]}")
echo "photos: $count of 4000 x 3000, $(du -sh "$photos" | cut -f1) in all; cores: $(nproc); load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "lumora-pak create: ${pak_times[*]} ms (median $pak_ms)"
echo "djpeg -scale 1/4:  ${djpeg_times[*]} ms (median $djpeg_ms)"
awk -v p="$pak_ms" -v d="$djpeg_ms" 'BEGIN { r = p / d; printf "ratio: %.2f (goal: at most 1.5) %s\n", r, (r <= 1.5 ? "met" : "NOT met") }'
