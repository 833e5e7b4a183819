#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows setup program as a school or a parent runs it, under Wine:
# a fresh Wine prefix (a new user), Lumora-<version>-setup.exe /S, then
# Lumora started from the installed folder on a private Xvfb display. Its
# first panel must match the Linux build's (screenshots compared with a
# small tolerance for the letters' anti-aliasing), a quiz question is
# answered with the mouse, the set editor saves a set where Lumora lists
# it, and the uninstaller removes the program and leaves Lumo.ini and the
# user's sets.
#
# usage: setup_e2e.sh SETUP.EXE LINUX_PROGRAM_DIR [SHOTS_DIR]
# Exits 77 (skipped) without wine, xdotool or ImageMagick.
set -u
setup=$(realpath "$1")
linux_program=$(realpath "$2")
shots=${3:-}
for tool in wine wineboot wineserver xdotool import compare Xvfb; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../e2e/xvfb_session.sh"

fail() { echo "FAIL: $*"; save_shots; exit 1; }
save_shots() { [ -n "$shots" ] && mkdir -p "$shots" && cp "$work"/*.png "$shots/" 2>/dev/null; true; }
click() { xdotool mousemove "$1" "$2" click 1; }
shot() { import -window root "$work/$1.png"; }
crop() { import -window root -crop "$2" "$work/$1.png"; }
differs() { compare -metric AE -fuzz "${3:-10%}" "$work/$1.png" "$work/$2.png" "$work/diff-$1-$2.png" 2>&1 | cut -d' ' -f1; }

export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine_end() { wineserver -k 2>/dev/null; true; }
trap 'wine_end; end_session' EXIT
wineboot -i >/dev/null 2>&1 || fail "wineboot could not make a prefix"
user_dir="$WINEPREFIX/drive_c/users/$(id -un)"
local_app="$user_dir/AppData/Local"

# --- Silent installation for the current user ---------------------------------
wine "$setup" /S >"$work/setup.log" 2>&1 || fail "the setup program ended with status $?"
wineserver -w
installed="$local_app/Programs/Lumora"
for f in lumora.exe lumora-zestawy.exe lumora-pak.exe Odinstaluj.exe Qt6Core.dll plugins/platforms/qwindows.dll \
    Wstep.txt Lumora.html Varia/Mens.dat; do
  [ -f "$installed/$f" ] || fail "not installed: $f"
done
ls "$installed/Data/"*.dat >/dev/null 2>&1 || fail "no picture set was installed"
menu="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
for entry in "Lumora.lnk" "Lumora – zestawy obrazków.lnk"; do
  [ -f "$menu/$entry" ] || fail "no Start-menu entry \"$entry\" (in $menu: $(ls "$menu" 2>/dev/null | tr '\n' ' '))"
done
grep -q 'Uninstall\\\\Lumora' "$WINEPREFIX/user.reg" || fail "no entry in the list of installed programs"
echo "installed: $(du -sk "$installed" | cut -f1) KiB in $installed"

# --- The first panel, Linux and Windows ---------------------------------------
# The Linux build from a copy of its program folder (it writes Lumo.ini there).
cp -r "$linux_program" "$work/linux"
(cd "$work/linux" && LUMORA_REPORT_PAINT=1 exec ./lumora >"$work/linux.log" 2>&1) &
app_pid=$!
wait_painted "$work/linux.log" || fail "the Linux build painted no panel"
sleep 1
shot linux-panel
kill "$app_pid"; wait "$app_pid" 2>/dev/null; app_pid=""
restart_display

(cd "$installed" && LUMORA_REPORT_PAINT=1 exec wine lumora.exe >"$work/windows.log" 2>&1) &
app_pid=$!
wait_painted "$work/windows.log" || fail "lumora.exe painted no panel: $(tail -n 5 "$work/windows.log")"
sleep 1
shot windows-panel
# The letters are drawn by another rasteriser: their edges may differ, a
# moved or missing picture or caption would not fit in this.
total=$((1024 * 768))
changed=$(differs linux-panel windows-panel 20%)
[ "$changed" -le $((total / 100)) ] || fail "the first panel differs from the Linux build's in $changed of $total pixels"
echo "first panel: $changed of $total pixels differ from the Linux build's"
[ -f "$local_app/Lumora/Lumo.ini" ] || fail "no Lumo.ini in %LOCALAPPDATA%\\Lumora"
[ -e "$installed/Lumo.ini" ] && fail "Lumo.ini was written into the program folder"

# --- One quiz question, answered with the mouse ---------------------------------
# The panel is centred on the 1024x768 screen at (112, 94): the quiz button
# at (762, 183), the quiz's arrow at (579, 541), its first answer at (424, 371).
click 762 183
sleep 2
click 579 541
sleep 1.5
crop question "430x250+250+230"
crop arrow-hidden "94x54+532+514"
click 424 371
sleep 1
crop answered "430x250+250+230"
crop arrow-back "94x54+532+514"
[ "$(differs question answered)" -gt 50 ] || fail "the click on the first answer changed nothing"
[ "$(differs arrow-hidden arrow-back)" -gt 500 ] || fail "the arrow to the next question did not come back after the answer"
shot quiz-answered
click 882 116 # the window's close button
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$app_pid" 2>/dev/null && fail "Lumora did not end with its close button"
app_pid=""

# --- The editor saves a set where Lumora finds it --------------------------------
documents="$user_dir/Documents"
mkdir -p "$documents"
first_set=$(ls "$installed/Data/"*.dat | head -n 1)
cp "$first_set" "$documents/Moje ptaki.dat"
(cd "$installed" && exec wine lumora-zestawy.exe 'C:\users\'"$(id -un)"'\Documents\Moje ptaki.dat' >"$work/editor.log" 2>&1) &
app_pid=$!
wait_window "Moje ptaki"
xdotool key ctrl+l
sleep 2
shot editor-name
xdotool key Return
saved="$local_app/Lumora/Data/Moje ptaki.dat"
for _ in $(seq 100); do [ -f "$saved" ] && break; sleep 0.2; done
sleep 1
shot editor-saved
[ -f "$saved" ] || fail "the editor saved no set into %LOCALAPPDATA%\\Lumora\\Data"
cmp -s "$saved" "$first_set" || echo "note: the saved set was written anew (not byte for byte)"
xdotool key Return
sleep 0.5
xdotool key alt+F4
for _ in $(seq 50); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.2; done
kill "$app_pid" 2>/dev/null; app_pid=""
wineserver -k 2>/dev/null; wineserver -w

# --- Uninstalling leaves the users' settings and sets ------------------------------
wine "$installed/Odinstaluj.exe" /S >"$work/uninstall.log" 2>&1
# The uninstaller runs on from a copy of itself.
for _ in $(seq 100); do [ -e "$installed/lumora.exe" ] || break; sleep 0.2; done
wineserver -w
[ -e "$installed/lumora.exe" ] && fail "the uninstaller left lumora.exe"
[ -e "$menu/Lumora.lnk" ] && fail "the uninstaller left the Start-menu entry"
grep -q 'Uninstall\\\\Lumora' "$WINEPREFIX/user.reg" && fail "the uninstaller left its entry in the list of programs"
[ -f "$local_app/Lumora/Lumo.ini" ] || fail "the uninstaller removed Lumo.ini"
[ -f "$saved" ] || fail "the uninstaller removed the user's own set"
save_shots
echo "PASS: installed silently, first panel as on Linux, a quiz question answered, a set saved where Lumora lists it, uninstalled leaving Lumo.ini"
