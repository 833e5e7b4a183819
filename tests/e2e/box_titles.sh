#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The titles of the program's windows on X11, where the window manager shows
# them: started in an empty folder, the program says that it found no
# picture sets in a box titled "Brak pliku z fotografiami", exactly that,
# with nothing appended; its main window is titled "Lumora 2.1".
#
# usage: box_titles.sh <lumora binary>
set -u
bin=$(realpath "$1")

for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

. "$(dirname "$0")/xvfb_session.sh"

mkdir "$work/program"
cd "$work/program" || exit 1
QT_QPA_PLATFORM=xcb "$bin" >"$work/app.log" 2>&1 &
app_pid=$!

# The title of the first window whose title starts with the text, or nothing.
title_of() {
  local id
  id=$(xdotool search --name "^$1" 2>/dev/null | head -n 1)
  [ -n "$id" ] && xdotool getwindowname "$id"
}

fail=0
for expected in "Brak pliku z fotografiami" "Lumora 2.1"; do
  title=""
  for _ in $(seq 100); do
    title=$(title_of "$expected")
    [ -n "$title" ] && break
    sleep 0.1
  done
  if [ "$title" != "$expected" ]; then
    echo "FAIL: expected a window titled \"$expected\", found \"$title\""
    fail=1
  fi
done
[ $fail -eq 0 ] && echo "PASS: the box and the main window carry their own titles alone"
exit $fail
