#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher's road through the set editor, driven with real keys under a
# private Xvfb display: adds 17 camera-size photos through the file dialog,
# types each picture's name and description, marks regions, saves the set
# with "Zapisz w folderze programu" and closes the editor. Then Lumora starts
# in the same program folder, opens the puzzle on picture 1 and the
# screenshot must show the photos' colours on the board.
#
# usage: editor_to_puzzle.sh <lumora> <lumora-zestawy> <lumora-pak> <photo> <folder for screenshots>
set -u
lumora=$(realpath "$1")
editor=$(realpath "$2")
pak=$(realpath "$3")
source_photo=$(realpath "$4")
shots=$(realpath -m "$5")

missing=()
for tool in Xvfb xdotool import convert iconv; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: missing ${missing[*]} (scripts/install-deps.sh installs them)"
  exit 77
fi

. "$(dirname "$(realpath "$0")")/xvfb_session.sh"
fail() { echo "FAIL: $*"; [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$shots/editor-failed.png" 2>/dev/null; exit 1; }

# The runnable program folder: the two programs beside an empty Data/.
prog="$work/Lumora"
mkdir -p "$prog/Data" "$shots"
cp -- "$lumora" "$prog/lumora"
cp -- "$editor" "$prog/lumora-zestawy"

# Camera-size photos: one of the sample photos, enlarged to 4000x3000 and
# tinted magenta, so that the puzzle shows it unmistakably.
photos="$work/zdjecia"
mkdir -p "$photos"
convert "$source_photo" -resize '4000x3000!' -fill '#ff00ff' -colorize 70% -quality 90 "$photos/p01.jpg" \
  || fail "could not make the photos"
names=""
for n in $(seq -w 1 17); do
  [ "$n" = 01 ] || cp "$photos/p01.jpg" "$photos/p$n.jpg"
  names="$names \"p$n.jpg\""
done

. "$(dirname "$(realpath "$0")")/editor_session.sh"
start_editor

wait_title() { # wait_title <text in the window title>
  for _ in $(seq 150); do
    xdotool getwindowname "$wid" 2>/dev/null | grep -qF -- "$1" && return 0
    sleep 0.2
  done
  fail "the title never showed \"$1\" (it is \"$(xdotool getwindowname "$wid")\")"
}

# Add the photos: the file dialog takes the folder, then the names.
key ctrl+i
wait_window 'Dodaj zdjęcia'
type_text "$photos"
key Return
type_text "${names# }"
key Return
wait_title 'Nowy zestaw*'
sleep 1
xdotool windowfocus --sync "$wid"
import -window root "$shots/editor-added.png"

# Each picture: name and description; the first one also gets regions
# (Azja and, five tiles on, Europa).
for n in $(seq 1 17); do
  if [ "$n" -gt 1 ]; then
    key alt+k Down
  fi
  key alt+n
  if [ "$n" -eq 1 ]; then type_text "żubr"; else type_text "sowa $n"; fi
  key alt+o
  type_text "Opis zwierzęcia numer $n."
  if [ "$n" -eq 1 ]; then
    key alt+z space Tab Tab Tab Tab Tab space
    import -window root "$shots/editor-first-picture.png"
  fi
done

key ctrl+l
wait_window 'Zapisz w folderze programu'
type_text "Zestaw próbny"
key Return
wait_window 'Zapisano w folderze programu'
import -window root "$shots/editor-saved.png"
key Return
xdotool windowfocus --sync "$wid"
wait_title 'Zestaw próbny –'
xdotool getwindowname "$wid" | grep -qF 'Zestaw próbny* ' && fail "the title still marks unsaved changes"

set_file="$prog/Data/Zestaw próbny.dat"
[ -f "$set_file" ] || fail "no set in $prog/Data: $(ls "$prog/Data")"
"$pak" verify "$set_file" || fail "lumora-pak verify refused the saved set"
"$pak" extract "$set_file" "$work/unpacked" || fail "could not unpack the set"
first=$(head -n 1 "$work/unpacked/Teksty.txt" | iconv -f CP1250 -t UTF-8 | tr -d '\r')
[ "$first" = "10000100000 ŻUBR - Opis zwierzęcia numer 1." ] || fail "first caption is \"$first\""
[ "$(wc -l <"$work/unpacked/Teksty.txt")" -eq 17 ] || fail "the set does not have 17 captions"

key ctrl+q
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the editor did not close on Ctrl+Q after saving"
app_pid=""

# Lumora on that set: the puzzle, picture number 1.
LUMORA_REPORT_PAINT=1 QT_QPA_PLATFORM=xcb ./lumora >"$work/lumora.log" 2>&1 &
app_pid=$!
wait_painted "$work/lumora.log" || { cat "$work/lumora.log"; fail "Lumora's main window was not painted"; }
sleep 0.5
px=112 py=94 # the panel on a 1024x768 screen
xdotool mousemove $((px + 618 + 22 + 17)) $((py + 57 + 216 + 16)) click 1
sleep 1.5
# The puzzle window sits at (50, 100) from the panel; its number box and
# "Wprowadź" load the picture of that number.
pw=$((px + 50)) ph=$((py + 100))
xdotool mousemove $((pw + 442)) $((ph + 292)) click --repeat 3 1
key ctrl+a
type_text 1
xdotool mousemove $((pw + 459)) $((ph + 318)) click 1
sleep 1.5
import -window root "$shots/editor-set-in-puzzle.png"
# Magenta-tinted pixels on the board (393x265 at (9, 102) in the window).
tinted=$(convert "$shots/editor-set-in-puzzle.png" -crop "393x265+$((pw + 9))+$((ph + 102))" +repage \
  -fx '(r>0.55 && b>0.55 && g<0.5) ? 1 : 0' -format '%[fx:mean*w*h]' info: | cut -d. -f1)
[ "${tinted:-0}" -gt $((393 * 265 / 3)) ] || fail "the puzzle board shows only ${tinted:-0} pixels of the set's photo"
echo "PASS: 17 photos made into a set in the editor, saved into Data/, shown in Lumora's puzzle (screenshots in $shots)"
