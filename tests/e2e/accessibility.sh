#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs accessibility_tree.py against the real program on a private Xvfb
# display, inside its own D-Bus session (which starts the AT-SPI bus when the
# program asks for it). Skips (exit 77) only when a tool is missing.
#
# usage: accessibility.sh <lumora binary> <program folder>
set -u
bin=$(realpath "$1")
progdir=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

for tool in Xvfb dbus-run-session xdotool; do
  command -v $tool >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# The system's Python, which the Debian bindings are installed for.
py=/usr/bin/python3
[ -x $py ] || py=$(command -v python3)
[ -n "$py" ] && $py -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
launcher=""
for f in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$f" ] && launcher=$f
done
[ -n "$launcher" ] || { echo "SKIP: the AT-SPI bus (at-spi2-core) is not installed"; exit 77; }

. "$(dirname "$(realpath "$0")")/xvfb_session.sh"

cd "$progdir" || exit 1
DISPLAY=:$display dbus-run-session -- $py "$here/accessibility_tree.py" "$bin" "$progdir" "$display"
