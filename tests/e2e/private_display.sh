# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end tests. Gives them a scratch folder $work and, on
# exit, stops the program ($app_pid) and the X server ($xvfb_pid) they
# started and removes the folder.
work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Starts Xvfb on a display number nobody uses and sets $display; writes the
# server's messages to $1/xvfb.log and exits with a failure when it does not
# start.
start_private_display() {
  display=""
  for n in $(seq 91 199); do
    if [ ! -e /tmp/.X$n-lock ] && [ ! -e /tmp/.X11-unix/X$n ]; then display=$n; break; fi
  done
  [ -n "$display" ] || { echo "FAIL: no free display number"; exit 1; }
  Xvfb :$display -screen 0 1024x768x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e /tmp/.X11-unix/X$display ] && break; sleep 0.1; done
  [ -e /tmp/.X11-unix/X$display ] || { echo "FAIL: Xvfb did not start"; cat "$1/xvfb.log"; exit 1; }
}
