#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Started from a terminal without a desktop session (no display named, or a
# display that can't be reached), each program says so in Polish and in
# English and ends with status 1, not with Qt's message and an abort.
#
#   no_desktop.sh PROGRAM...
set -uo pipefail
failed=0
for program in "$@"; do
  name=$(basename "$program")
  for display in "" ":987"; do
    out=$(cd "$(dirname "$program")" && env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" \
      timeout 20 "$program" 2>&1 </dev/null)
    status=$?
    what="$name with DISPLAY='$display'"
    if [ "$status" -ne 1 ]; then
      echo "FAIL: $what ended with status $status, not 1"; failed=1
    fi
    for words in "potrzebuje sesji pulpitu" "needs a desktop session"; do
      grep -qF "$words" <<<"$out" || { echo "FAIL: $what did not say \"$words\""; failed=1; }
    done
    if grep -qF "Reinstalling the application" <<<"$out"; then
      echo "FAIL: $what still shows Qt's own message"; failed=1
    fi
    [ "$failed" -eq 0 ] || printf '%s\n' "$out"
  done
done
[ "$failed" -eq 0 ] && echo "every program ends cleanly without a desktop"
exit "$failed"
