#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed program as a new user meets it: installs the build into a
# temporary root, starts the launcher from there on a private Xvfb display
# with a fresh HOME, opens every activity with a click on its round button,
# screenshots each into the build folder, closes the program and checks
# that the user's settings survive a second start.
#
# usage: installed_test.sh <build folder> <folder for the screenshots>
set -u
build=$(realpath "$1")
shots=$(realpath -m "$2")

missing=()
for tool in Xvfb xdotool import convert compare; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "FAIL: missing ${missing[*]}; install them with scripts/install-deps.sh (packages xvfb, xdotool, imagemagick)"
  exit 1
fi

. "$(dirname "$0")/xvfb_session.sh"
display="$DISPLAY"
fail() { echo "FAIL: $*"; exit 1; }

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 \
  || { cat "$work/install.log"; fail "cmake --install into $root"; }
prefix="$root/usr"
shared="$root/var/lib/lumora/Data"
[ -x "$prefix/bin/lumora" ] || fail "no launcher in $prefix/bin"
sets=("$prefix/share/lumora/Data"/*.dat)
[ -f "${sets[0]}" ] || fail "no picture sets installed in $prefix/share/lumora/Data"
# A teacher's set for everyone, with a space in its name.
cp -- "${sets[0]}" "$shared/Zestaw nauczyciela.dat"


home="$work/home"
mkdir -p "$home"
folder="$home/.local/share/lumora"

start_program() { # start_program <log>
  env -u XDG_DATA_HOME HOME="$home" DISPLAY="$display" QT_QPA_PLATFORM=xcb LUMORA_REPORT_PAINT=1 \
    LUMORA_PREFIX="$prefix" LUMORA_SHARED_SETS="$shared" "$prefix/bin/lumora" >"$1" 2>&1 &
  app_pid=$!
  wait_painted "$1" && return 0
  cat "$1"
  fail "the main window did not appear"
}

# Half of a whole number, halves going to the even neighbour.
half_even() {
  local a=$1 lo
  lo=$(( (a - (a % 2 + 2) % 2) / 2 ))
  if [ $(( (a % 2 + 2) % 2 )) -eq 1 ] && [ $(( (lo % 2 + 2) % 2 )) -eq 1 ]; then lo=$(( lo + 1 )); fi
  echo "$lo"
}

click() { xdotool mousemove --screen 0 "$1" "$2" click 1; }
screenshot() { import -display "$display" -window root "$1" || fail "no screenshot $1"; }
# Pixels of a rectangle w h x y that differ between two screenshots.
differing() {
  convert "$1" -crop "$3x$4+$5+$6" +repage "$work/a.png"
  convert "$2" -crop "$3x$4+$5+$6" +repage "$work/b.png"
  compare -metric AE -fuzz 8% "$work/a.png" "$work/b.png" null: 2>&1 | sed 's/[^0-9].*//'
}

start_program "$work/app1.log"
sleep 0.3

read -r screen_w screen_h < <(DISPLAY="$display" xdotool getdisplaygeometry)
px=$(half_even $(( screen_w - 800 )))
py=$(half_even $(( screen_h - 580 )))
mkdir -p "$shots"
screenshot "$shots/e2e-start.png"

# name, hot spot (x y w h) in the menu column, window (dx dy w h) from the panel
activities=(
  "quiz         16  16 33 33  100 130 433 357"
  "records      24  88 31 33  100 130 433 357"
  "recognise    24 152 25 33  100 150 411 329"
  "puzzle       22 216 35 33   50 100 515 407"
  "continents   24 288 31 33   80 100 463 397"
  "naturalists  24 352 33 33   60 110 489 366"
  "about        30 417 17 17  190 160 209 224"
)
previous="$shots/e2e-start.png"
for a in "${activities[@]}"; do
  read -r name hx hy hw hh dx dy ww wh <<<"$a"
  click $(( px + 618 + hx + hw / 2 )) $(( py + 57 + hy + hh / 2 ))
  sleep 1
  shot="$shots/e2e-$name.png"
  screenshot "$shot"
  # The activity window covers its place...
  changed=$(differing "$shots/e2e-start.png" "$shot" "$ww" "$wh" $(( px + dx )) $(( py + dy )))
  [ "${changed:-0}" -gt $(( ww * wh / 4 )) ] \
    || fail "$name: only ${changed:-0} of $(( ww * wh )) pixels changed where its window belongs"
  # ...and the heading strip names the activity just opened.
  changed=$(differing "$previous" "$shot" 312 26 $(( px + 40 )) $(( py + 64 )))
  [ "${changed:-0}" -gt 100 ] || fail "$name: the heading did not change"
  echo "ok: $name"
  previous=$shot
done

# The close hot spot ends the program.
click $(( px + 752 + 19 )) $(( py + 4 + 19 ))
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app_pid" 2>/dev/null && fail "the program did not end on the close button"
app_pid=""

[ -L "$folder/Data/Zestaw nauczyciela.dat" ] || fail "the teacher's set is not linked in $folder/Data"
[ -f "$folder/Lumo.ini" ] || fail "no Lumo.ini in $folder"
cp -- "$folder/Lumo.ini" "$work/Lumo.ini.first"

start_program "$work/app2.log"
sleep 0.3
click $(( px + 752 + 19 )) $(( py + 4 + 19 ))
for _ in $(seq 100); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
app_pid=""
cmp -s "$work/Lumo.ini.first" "$folder/Lumo.ini" || fail "Lumo.ini changed over a restart"
echo "PASS: installed program, every activity opened, settings kept (screenshots in $shots)"
