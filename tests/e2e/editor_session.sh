# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts that drive the set editor, after
# xvfb_session.sh and the script's own fail. start_editor starts
# lumora-zestawy in the program folder $prog, which becomes the current
# folder, with a home of its own (so that no per-user folder is used), and
# gives it the keyboard; $wid is its window. key presses keys; type_text
# types text, type_delay milliseconds a character (40 unless set).
start_editor() {
  cd "$prog" || exit 1
  HOME="$work/home" QT_QPA_PLATFORM=xcb ./lumora-zestawy >"$work/editor.log" 2>&1 &
  app_pid=$!
  wid=$(timeout 20 xdotool search --sync --name 'zestawy obrazków' | head -n 1)
  [ -n "$wid" ] || { cat "$work/editor.log"; fail "the editor's window did not appear"; }
  sleep 1
  xdotool windowfocus --sync "$wid"
}

key() { xdotool key --delay 60 "$@"; sleep 0.25; }
type_text() { xdotool type --delay "${type_delay:-40}" -- "$1"; sleep 0.2; }
