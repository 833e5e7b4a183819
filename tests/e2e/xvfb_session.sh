# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by every end-to-end script that needs a display: a private Xvfb
# display of 1024x768 for the program, both ended and the scratch folder
# removed when the script exits. Sets work (a scratch folder), DISPLAY
# (":N") and display (its number N, no other display's); the script puts
# its program's process id into app_pid. Exits with a failure when Xvfb
# does not start. LUMORA_E2E_DISPLAY=<n> uses display :n instead of a free
# one, for watching a run from outside.
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
end_session() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf -- "$work"
}
trap end_session EXIT

start_display() {
  rm -f "$work/display"
  if [ -n "${LUMORA_E2E_DISPLAY:-}" ]; then
    Xvfb ":$LUMORA_E2E_DISPLAY" -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$LUMORA_E2E_DISPLAY" ] && break; sleep 0.1; done
    [ -e "/tmp/.X11-unix/X$LUMORA_E2E_DISPLAY" ] && echo "$LUMORA_E2E_DISPLAY" >"$work/display"
  else
    # Xvfb picks a free display itself and tells us which.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  fi
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
  display=$(head -n 1 "$work/display")
  export DISPLAY=":$display"
}

# Ends the display and starts a fresh one, so that the next program meets
# nothing the one before left on it.
restart_display() {
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] || break; sleep 0.1; done
  start_display
}

# Waits until the program started last (app_pid), its output going to the
# log given, says its main window is painted; false when it ends first or
# has not painted within 20 s.
wait_painted() { # wait_painted <log>
  for _ in $(seq 200); do
    grep -q LUMORA_PAINTED "$1" && return 0
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  grep -q LUMORA_PAINTED "$1"
}

# Gives the keyboard to the newest window of that title: with no window
# manager, nothing else hands it out. Calls the script's fail when none
# appears within 15 s.
wait_window() { # wait_window <title>
  local w="" until=$((SECONDS + 15))
  # Looked for again and again rather than with --sync: a window that goes
  # away while xdotool reads it (Wine makes and drops some at start) ends
  # xdotool's search with an X error.
  while [ -z "$w" ] && [ "$SECONDS" -lt "$until" ]; do
    w=$(xdotool search --name "$1" 2>/dev/null | tail -n 1)
    [ -n "$w" ] || sleep 0.2
  done
  [ -n "$w" ] || fail "no window \"$1\""
  sleep 0.5
  xdotool windowfocus --sync "$w"
  sleep 0.3
}

start_display
