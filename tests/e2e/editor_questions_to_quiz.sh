#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher's quiz made in the set editor, driven with real keys under a
# private Xvfb display: ten questions typed on the "Pytania" page (the right
# answer chosen with the radio buttons), the set saved with "Zapisz w folderze
# programu" as a set of questions without pictures. Then Lumora starts in the
# same program folder, "Sprawdź, ile wiesz" opens from the keyboard, and its
# start prompt and first question, read over AT-SPI as a screen reader reads
# them, must be the set's.
#
# usage: editor_questions_to_quiz.sh <lumora> <lumora-zestawy> <lumora-pak> <folder for screenshots>
# LUMORA_E2E_DISPLAY=<n> runs on display :n instead of a free one.
set -u
lumora=$(realpath "$1")
editor=$(realpath "$2")
pak=$(realpath "$3")
shots=$(realpath -m "$4")
here=$(dirname "$(realpath "$0")")

. "$here/need_tools.sh"
need_tools Xvfb xdotool import iconv dbus-run-session pyatspi

. "$here/xvfb_session.sh"
fail() { echo "FAIL: $*"; [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$shots/questions-failed.png" 2>/dev/null; exit 1; }

prog="$work/Lumora"
mkdir -p "$prog/Data" "$shots"
cp -- "$lumora" "$prog/lumora"
cp -- "$editor" "$prog/lumora-zestawy"

. "$here/editor_session.sh"
type_delay=70
start_editor

# The "Pytania" page; each question: "Dodaj pytanie" puts the keys in the
# question, Return goes on through the answers, and Shift+Tab from the
# third answer reaches the radio buttons before it.
key alt+y
for n in $(seq 1 10); do
  key alt+d
  type_text "Gdzie żyje zwierzę numer $n?"
  key Return
  type_text "w lesie $n"
  key Return
  type_text "w stawie $n"
  key Return
  type_text "na łące $n"
  if [ $((n % 2)) -eq 0 ]; then
    key shift+Tab shift+Tab shift+Tab space   # answer 2
  else
    key shift+Tab space                       # answer 3
  fi
  [ "$n" -eq 1 ] && import -window root "$shots/questions-first.png"
done
import -window root "$shots/questions-typed.png"

key ctrl+l
wait_window 'Zapisz w folderze programu'
type_text "Quiz z wycieczki"
key Return
wait_window 'Zapisano w folderze programu'
key Return
xdotool windowfocus --sync "$wid"

set_file="$prog/Data/Quiz z wycieczki.dat"
[ -f "$set_file" ] || fail "no set in $prog/Data: $(ls "$prog/Data")"
"$pak" verify "$set_file" || fail "lumora-pak verify refused the saved set"
"$pak" extract "$set_file" "$work/unpacked" || fail "could not unpack the set"
[ ! -e "$work/unpacked/Teksty.txt" ] || fail "a set of questions alone holds a caption file"
records=$(iconv -f CP1250 -t UTF-8 <"$work/unpacked/Pytania.txt" | tr -d '\r')
first=$(echo "$records" | head -n 1)
second=$(echo "$records" | sed -n 2p)
[ "$first" = "Gdzie żyje zwierzę numer 1?*w lesie 1*w stawie 1*na łące 1*3" ] || fail "first record is \"$first\""
[ "$second" = "Gdzie żyje zwierzę numer 2?*w lesie 2*w stawie 2*na łące 2*2" ] || fail "second record is \"$second\""
[ "$(echo "$records" | wc -l)" -eq 10 ] || fail "the set does not hold 10 questions"

key ctrl+q
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the editor did not close on Ctrl+Q after saving"
app_pid=""

# Lumora on a fresh display: nothing the editor's session left on the old
# one (an accessibility bus named on its root window) can lead it astray.
restart_display
dbus-run-session -- $py "$here/set_questions_quiz.py" "$prog/lumora" "$prog" "$display" "$shots" \
  || fail "the quiz did not ask the set's questions"
echo "PASS: ten questions typed in the editor, saved into Data/, asked by Lumora's quiz (screenshots in $shots)"
