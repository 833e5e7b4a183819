#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Reading aloud in the real program: Lumora with "Czytaj=1" on a private
# Xvfb display, talking to a private speech-dispatcher whose voice writes
# what it is given to a file and takes 2 seconds per sentence to "say" it.
# A click on the quiz's arrow must hand the question and its three numbered
# answers (a real record of the bank) to the service, and the question's
# 9 seconds must start only when that reading has ended: the arrow, which
# comes back when the time is up, must still be hidden 9 seconds after the
# click and must come back some seconds later, with the timeout's verdict
# read.
#
# usage: read_aloud.sh <lumora binary> <program folder> <bank_a.txt>
set -u
bin=$(realpath "$1")
progdir=$(realpath "$2")
bank=$(realpath "$3")
here=$(dirname "$(realpath "$0")")

for tool in Xvfb xdotool speech-dispatcher import compare; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

. "$here/xvfb_session.sh"
capture="$work/speech"
trap '"$here/speech_capture.sh" stop "$capture"; end_session' EXIT
eval "$("$here/speech_capture.sh" start "$capture" 2)" || { echo "FAIL: the private speech-dispatcher did not start"; exit 1; }
said="$capture/said.txt"

# A copy of the program folder with reading aloud on.
cp -r "$progdir" "$work/Lumora"
printf '[DATA]\r\nFolder=Data\r\nName=0\r\nTempo=3\r\nBlokada=1\r\nCzytaj=1\r\n' >"$work/Lumora/Lumo.ini"
cd "$work/Lumora" || exit 1
# No session bus: no screen reader can be reported as running.
env -u DBUS_SESSION_BUS_ADDRESS DISPLAY=:$display QT_QPA_PLATFORM=xcb LUMORA_REPORT_PAINT=1 \
  SPEECHD_ADDRESS="$SPEECHD_ADDRESS" "$bin" >"$work/app.log" 2>&1 &
app_pid=$!
wait_painted "$work/app.log" || { echo "FAIL: the main window was not painted"; cat "$work/app.log"; exit 1; }
export DISPLAY=:$display
# A box about missing picture sets (a folder built without them) has the
# keyboard; Return closes it. Meanwhile the speech service is reached.
for _ in $(seq 15); do
  if [ -n "$(xdotool search --name "Brak pliku" 2>/dev/null)" ]; then
    xdotool key Return
    break
  fi
  sleep 0.1
done
sleep 1

# The panel is centred on the 1024x768 screen at (112, 94); the quiz button
# is at (650, 89) in it and the arrow of the quiz window at (532, 514) on
# the screen, 94 x 54.
arrow() { import -window root -crop 94x54+532+514 "$work/$1.png"; }
differs() { compare -metric AE -fuzz 10% "$work/$1.png" "$work/$2.png" null: 2>&1 | cut -d' ' -f1; }
xdotool mousemove 762 183 click 1
sleep 2
arrow shown
xdotool mousemove 579 541 click 1
start=$(date +%s%N)
elapsed() { echo $(( ($(date +%s%N) - start) / 1000000 )); }

fail=0
for _ in $(seq 100); do grep -q "Odpowiedź 3" "$said" && break; sleep 0.1; done
spoken=$(tr '\n' ' ' <"$said" | sed 's/  */ /g')
question=${spoken%% Odpowiedź 1: *}
question=${question#Pytanie numer: 1. }
question=${question%.}
record=$(grep -F -- "$question*" "$bank" | head -n 1)
if [ -z "$record" ]; then
  echo "FAIL: what was read is not a question of the bank: $spoken"
  fail=1
else
  IFS='*' read -r _ a1 a2 a3 _ <<<"$record"
  for a in "$a1" "$a2" "$a3"; do
    case $spoken in *": $a"*) ;; *) echo "FAIL: the answer \"$a\" was not read: $spoken"; fail=1 ;; esac
  done
  for n in 1 2 3; do
    case $spoken in *"Odpowiedź $n: "*) ;; *) echo "FAIL: answer $n was not read with its number"; fail=1 ;; esac
  done
fi

# Without waiting for the reading, the time would be up 9 s after the click.
# The arrow's empty frame, while hidden, still differs from the arrow by only
# some 1,300 pixels; the arrow back differs from itself by none.
while [ "$(elapsed)" -lt 11000 ]; do sleep 0.1; done
arrow at11
if [ "$(differs at11 shown)" -lt 500 ]; then
  echo "FAIL: the arrow was back 11 s after the click: the clock did not wait for the reading"
  fail=1
fi
back=""
while [ "$(elapsed)" -lt 30000 ]; do
  arrow now
  if [ "$(differs now shown)" -lt 500 ]; then back=$(elapsed); break; fi
  sleep 0.2
done
if [ -z "$back" ]; then
  echo "FAIL: the time for the question did not run out within 30 s"
  fail=1
else
  sleep 0.5
  grep -q "Czas minął" "$said" || { echo "FAIL: the timeout's verdict was not read"; fail=1; }
fi
[ $fail -eq 0 ] && echo "PASS: the question and its answers were read ($spoken); the time ran out $back ms after the click"
exit $fail
