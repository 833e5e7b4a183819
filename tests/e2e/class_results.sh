#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The teacher's results from two pupils' computers, under a private Xvfb
# display with real keys: two program folders whose Lumo.ini sends results
# into one shared folder each play a series of "Sprawdź, ile wiesz" from the
# keyboard (the first gives its register number). The second loses the share
# in the middle of its series: its result waits in its own folder and goes
# when the program starts again. Then the set editor opens "Wyniki klasy" on
# the folder and must show both series (read over AT-SPI).
#
# usage: class_results.sh <lumora> <lumora-zestawy> <folder for screenshots>
set -u
lumora=$(realpath "$1")
editor=$(realpath "$2")
shots=$(realpath -m "$3")
here=$(dirname "$(realpath "$0")")

. "$here/need_tools.sh"
need_tools Xvfb xdotool import dbus-run-session pyatspi

. "$here/xvfb_session.sh"
fail() { echo "FAIL: $*"; [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$shots/results-failed.png" 2>/dev/null; exit 1; }
mkdir -p "$shots"
share="$work/share"
mkdir -p "$share"

# A pupil's computer: a program folder of its own whose settings send the
# results to the share.
computer() { # computer <n> <extra Lumo.ini lines>
  local prog="$work/pc$1"
  mkdir -p "$prog/Data"
  cp -- "$lumora" "$prog/lumora"
  printf '[DATA]\r\nFolder=Data\r\nName=0\r\nTempo=3\r\nBlokada=1\r\nWyniki=%s\r\n%b' "$share" "$2" >"$prog/Lumo.ini"
}

start_lumora() { # start_lumora <n>
  cd "$work/pc$1" || exit 1
  QT_QPA_PLATFORM=xcb LUMORA_REPORT_PAINT=1 ./lumora >"$work/pc$1.log" 2>&1 &
  app_pid=$!
  wait_painted "$work/pc$1.log" || fail "Lumora on computer $1 did not paint its window"
  wait_window 'Lumora'
}

stop_lumora() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
}

key() { xdotool key --delay 60 "$@"; sleep "${pause:-0.4}"; }

# The quiz opens on the first disc's Return; each question is asked by
# Return on the arrow and answered with a digit. A key that came while the
# answer's sound still held the window is simply pressed again: the series
# is played until its file appears in the folder given.
play_series() { # play_series <folder the file goes to> [command before the last answer]
  local into=$1 before_last=${2:-} answered=0
  for round in $(seq 1 16); do
    [ -n "$before_last" ] && [ "$answered" -eq 9 ] && { eval "$before_last"; before_last=""; }
    pause=1.6 key $(( round % 3 + 1 ))
    answered=$((answered + 1))
    sleep 1
    [ "$(files_in "$into")" -ge 1 ] && { sleep 3; return 0; }
    pause=1 key Return
  done
  return 1
}

files_in() { find "$1" -maxdepth 1 -name 'wyniki-*.txt' 2>/dev/null | wc -l; }
wait_files() { # wait_files <folder> <count>
  for _ in $(seq 50); do [ "$(files_in "$1")" -eq "$2" ] && return 0; sleep 0.2; done
  return 1
}

computer 1 'Dziennik=1\r\n'
computer 2 ''

# Computer 1: the register number 12, then ten answers.
start_lumora 1
pause=3 key Return
# Return on the arrow, again if it came while the window was still opening.
for _ in 1 2 3; do
  pause=1.5 key Return
  timeout 3 xdotool search --sync --name 'Numer w dzienniku' >/dev/null && break
done
wait_window 'Numer w dzienniku'
xdotool type --delay 80 12
pause=1.5 key Return
wait_window 'Lumora'
sleep 1
import -window root "$shots/results-question.png"
play_series "$share" || fail "computer 1's series is not in the shared folder: $(ls -a "$share")"
grep -q '^numer: 12$' "$share"/wyniki-*.txt || fail "the register number is not in the results file"
[ "$(grep -c '^pytanie: ' "$share"/wyniki-*.txt)" -eq 10 ] || fail "the results file does not hold ten questions"
stop_lumora

# Computer 2: the share goes away before its last answer.
restart_display
start_lumora 2
pause=3 key Return
pause=1.5 key Return
play_series "$work/pc2/Wyniki-do-wyslania" 'mv "$share" "$share.gone"' || fail "computer 2's series did not wait in its own folder"
[ -d "$share" ] && fail "the share came back on its own"
stop_lumora
mv "$share.gone" "$share"
# Started again with the share back, it delivers what waited.
start_lumora 2
wait_files "$share" 2 || fail "the waiting series did not reach the share at the next start"
[ "$(files_in "$work/pc2/Wyniki-do-wyslania")" -eq 0 ] || fail "the delivered series is still waiting"
stop_lumora

# The teacher's editor reads the share.
restart_display
mkdir -p "$work/editor"
cp -- "$editor" "$work/editor/lumora-zestawy"
before=$(ls -l --time-style=full-iso "$share")
dbus-run-session -- $py "$here/class_results_editor.py" "$work/editor/lumora-zestawy" "$share" "$display" "$shots" "$work/home" \
  || fail "the editor did not show the class's results"
[ "$(ls -l --time-style=full-iso "$share")" = "$before" ] || fail "the editor changed the results folder"
echo "PASS: two computers' quiz series in one folder, one kept while the share was gone, both shown in \"Wyniki klasy\" (screenshots in $shots)"
