#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A teacher's questions survive the editor's end, driven with real keys and
# a real clipboard under a private Xvfb display with openbox: a set of 16
# questions is opened, a test copied from a document (text and HTML, the
# right answers bold or underlined) is pasted with Ctrl+Shift+V and taken
# from the preview, and the editor is killed (SIGKILL) a few seconds after.
# The next start offers the copy; "Odzyskaj" and Ctrl+S must write all 18
# questions, and no lock of the killed editor may be left. Then a question is
# typed and the editor is told to end (SIGTERM, as at a logout): it ends with
# status 0 and keeps its copy for the next start.
#
# usage: editor_recovery.sh <lumora-zestawy> <lumora-pak> <lumora-text-source> <picture.jpg> <folder for screenshots>
# LUMORA_E2E_DISPLAY=<n> runs on display :n instead of a free one.
set -u
editor=$(realpath "$1")
pak=$(realpath "$2")
source_program=$(realpath "$3")
picture=$(realpath "$4")
shots=$(realpath -m "$5")
here=$(dirname "$(realpath "$0")")

missing=()
for tool in Xvfb openbox xdotool import iconv; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIP: missing ${missing[*]} (scripts/install-deps.sh installs them)"
  exit 77
fi

. "$here/xvfb_session.sh"
fail() { echo "FAIL: $*"; [ -n "${DISPLAY:-}" ] && import -display "$DISPLAY" -window root "$shots/recovery-failed.png" 2>/dev/null; exit 1; }
shot() { import -window root "$shots/recovery-$1.png"; }

openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill $wm_pid ${src_pid:-} 2>/dev/null; end_session' EXIT

prog="$work/Lumora"
copies="$work/home/.local/share/lumora-zestawy/odzysk"
mkdir -p "$prog/Data" "$shots" "$work/las"
cp -- "$editor" "$prog/lumora-zestawy"
cp -- "$picture" "$work/las/Im1.jpg"
cp -- "$picture" "$work/las/Im2.jpg"
printf '10000000000 LIS - rudy ssak drapieżny\n00000100100 ŻUBR - największy ssak Europy\n' >"$work/las/Teksty.txt"
for i in $(seq 1 16); do echo "Pytanie $i: ile nóg ma pająk?*sześć*osiem*cztery*2"; done >"$work/las/Pytania.txt"
"$pak" create "$work/Las.dat" "$work/las" >/dev/null 2>&1 || fail "the set was not made"

cat >"$work/test.txt" <<'TEXT'
1. Który ptak nie lata?
a) wróbel
b) struś
c) sikora
odp. b
2. Ile nóg ma chrząszcz?
a) sześć
b) osiem
c) dziesięć
d) cztery
odp. a
3. Opisz, jak żyje bóbr.
TEXT
cat >"$work/test.html" <<'HTML'
<html><body><ol><li><p>Który ptak nie lata?</p><ol type="a"><li>wróbel</li><li><b>struś</b></li><li>sikora</li></ol></li><li><p>Ile nóg ma chrząszcz?</p><ol type="a"><li><u>sześć</u></li><li>osiem</li><li>dziesięć</li><li>cztery</li></ol></li><li><p>Opisz, jak żyje bóbr.</p></li></ol></body></html>
HTML
QT_QPA_PLATFORM=xcb "$source_program" "$work/test.txt" "$work/test.html" >"$work/source.log" 2>&1 &
src_pid=$!
for _ in $(seq 200); do grep -q ready "$work/source.log" && break; sleep 0.1; done
grep -q ready "$work/source.log" || fail "the clipboard's source did not start: $(cat "$work/source.log")"

start() { # start [set]
  cd "$prog" || exit 1
  HOME="$work/home" QT_QPA_PLATFORM=xcb ./lumora-zestawy "$@" >>"$work/editor.log" 2>&1 &
  app_pid=$!
  wid=$(timeout 20 xdotool search --sync --name 'zestawy obrazków' | head -n 1)
  [ -n "$wid" ] || { cat "$work/editor.log"; fail "the editor's window did not appear"; }
  sleep 1
  xdotool windowactivate --sync "$wid" 2>/dev/null
  sleep 0.3
}
key() { xdotool key --delay 60 "$@"; sleep 0.3; }

start "$work/Las.dat"
key alt+y
# On a loaded machine the clipboard's owner may answer late: the editor then
# says the clipboard is empty, and the paste is tried again.
# A window mapped late (the clipboard's own) may take the focus: the editor
# gets it back before each try, and the later tries use the button's key.
previewed=""
for paste in ctrl+shift+v alt+e alt+e; do
  xdotool windowactivate --sync "$wid" 2>/dev/null
  sleep 0.3
  key "$paste"
  if timeout 8 xdotool search --sync --name 'Pytania do dodania' >/dev/null; then previewed=1; break; fi
  shot "0-no-preview-after-$paste"
  timeout 2 xdotool search --sync --name 'Wklej pytania' >/dev/null && key Return
  sleep 1
done
[ -n "$previewed" ] || fail "no preview after Ctrl+Shift+V"
sleep 0.5
shot 1-preview
key Return
sleep 0.5
shot 2-pasted
# The copy follows within a few seconds of the paste.
for _ in $(seq 60); do ls "$copies"/*.odzysk >/dev/null 2>&1 && break; sleep 0.1; done
ls "$copies"/*.odzysk >/dev/null 2>&1 || fail "no recovery copy after the paste"
sleep 0.5
kill -KILL "$app_pid"
wait "$app_pid" 2>/dev/null
killed=$app_pid

start
timeout 10 xdotool search --sync --name 'Odzyskać niezapisane zmiany' >/dev/null || fail "the copy was not offered"
sleep 0.5
shot 3-offer
key Return
key alt+y
shot 4-recovered
ls "$copies" | grep -q "^$killed-" && fail "the killed editor's files are left: $(ls "$copies")"
key ctrl+s
sleep 2
shot 5-saved
rm -rf "$work/out"
"$pak" extract "$work/Las.dat" "$work/out" >/dev/null || fail "the saved set can't be unpacked"
questions() { iconv -f CP1250 -t UTF-8 "$work/out/Pytania.txt" | tr -d '\r'; }
count=$(questions | grep -c .)
[ "$count" -eq 18 ] || fail "the saved set has $count questions instead of 18"
questions | grep -qx 'Ile nóg ma chrząszcz?\*sześć\*osiem\*dziesięć\*1' \
  || fail "the pasted question is not as previewed: $(questions | tail -2)"

# A logout: SIGTERM ends the editor at once, and its copy waits.
xdotool mousemove 600 150 click 1
sleep 0.3
key End
xdotool type --delay 40 " Na pewno?"
sleep 0.3
kill -TERM "$app_pid"
status=0
wait "$app_pid" || status=$?
[ "$status" -eq 0 ] || fail "the editor ended with status $status on SIGTERM"
ls "$copies"/*.odzysk >/dev/null 2>&1 || fail "no copy kept at SIGTERM"
ls "$copies"/*.lock >/dev/null 2>&1 && fail "a lock is left after SIGTERM: $(ls "$copies")"
start
timeout 10 xdotool search --sync --name 'Odzyskać niezapisane zmiany' >/dev/null || fail "the copy kept at SIGTERM was not offered"
shot 6-offer-after-logout
echo "PASS: pasted questions recovered after SIGKILL and kept at SIGTERM"
