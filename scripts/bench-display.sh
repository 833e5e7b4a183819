# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that time Lumora's start-up under a private
# Xvfb of 1280x800, once `work` (a scratch folder) is set. Starts the
# display: sets display (its number) and xvfb (its process, which the
# script ends). Gives median (of the numbers on standard input) and
# start_until_painted.
display=90
while [ -e "/tmp/.X${display}-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1

# start_until_painted DIR COMMAND...: starts the command in DIR on the
# display and returns once it has painted its first panel (it prints
# LUMORA_PAINTED then); sets painted_pid (the process, left running) and
# painted_ms (milliseconds from the start to the paint). Ends the script
# when the program ends before painting.
start_until_painted() {
  local dir=$1 out="$work/out" start now
  shift
  : >"$out"
  start=$(date +%s%N)
  (cd "$dir" && DISPLAY=":$display" QT_QPA_PLATFORM=xcb LUMORA_REPORT_PAINT=1 exec "$@" >"$out" 2>/dev/null) &
  painted_pid=$!
  while ! grep -q LUMORA_PAINTED "$out" 2>/dev/null; do
    kill -0 "$painted_pid" 2>/dev/null || { echo "the program ended before painting" >&2; exit 1; }
    sleep 0.002
  done
  now=$(date +%s%N)
  painted_ms=$(( (now - start) / 1000000 ))
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }
