#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program under a private Xvfb display, waits until it has
# painted its main window, takes a screenshot and checks that the background
# panel is drawn at its place: centred on the 1024x768 screen, 4 pixels above
# the middle, so at (112, 94).
#
# usage: main_window.sh <lumora binary> <program folder> <TloGlowne.jpg>
set -u
bin=$(realpath "$1")
progdir=$2
reference=$(realpath -m "$3")

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (apt-get install xvfb)"
  exit 77
fi
for tool in import convert; do
  command -v $tool >/dev/null || { echo "FAIL: ImageMagick's $tool is missing (apt-get install imagemagick)"; exit 1; }
done
[ -f "$reference" ] || { echo "FAIL: the background picture $reference is missing (it comes with the built-in artwork)"; exit 1; }

. "$(dirname "$(realpath "$0")")/xvfb_session.sh"

cd "$progdir" || exit 1
DISPLAY=:$display QT_QPA_PLATFORM=xcb LUMORA_REPORT_PAINT=1 "$bin" >"$work/app.log" 2>&1 &
app_pid=$!
wait_painted "$work/app.log" || { echo "FAIL: the main window was not painted"; cat "$work/app.log"; exit 1; }
sleep 0.5

import -display :$display -window root "$work/shot.png" || { echo "FAIL: no screenshot"; exit 1; }

# r g b of one pixel of a picture.
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 2p | sed -E 's/.*\(([0-9.]+),([0-9.]+),([0-9.]+).*/\1 \2 \3/' | tr -d '.'; }

fail=0
# Points of the panel that no control covers at start-up; the picture may be
# decoded slightly differently by the program and by ImageMagick.
for p in "10 10" "400 300" "200 500" "600 20" "790 565" "100 150" "330 420" "560 250"; do
  set -- $p
  read -r r1 g1 b1 <<<"$(pixel "$work/shot.png" $(( $1 + 112 )) $(( $2 + 94 )))"
  read -r r2 g2 b2 <<<"$(pixel "$reference" "$1" "$2")"
  for d in $(( r1 - r2 )) $(( g1 - g2 )) $(( b1 - b2 )); do
    if [ ${d#-} -gt 8 ]; then
      echo "FAIL: panel pixel ($1, $2) is ($r1, $g1, $b1), the picture has ($r2, $g2, $b2)"
      fail=1
      break
    fi
  done
done
# Around the panel the main window is black.
for p in "50 50" "1000 740" "111 300"; do
  set -- $p
  read -r r g b <<<"$(pixel "$work/shot.png" "$1" "$2")"
  if [ "$r$g$b" != "000" ]; then echo "FAIL: ($1, $2) outside the panel is ($r, $g, $b), not black"; fail=1; fi
done
[ $fail -eq 0 ] && echo "PASS: the panel is drawn at (112, 94)"
exit $fail
