#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs test functions of a QtTest binary on a private Xvfb display with the
# X11 platform, where Qt's X11 key bindings apply (the offscreen platform
# has none of them).
#
# usage: qtest_on_x11.sh <test binary> <test function>...
set -u
if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (apt-get install xvfb)"
  exit 77
fi
. "$(dirname "$(realpath "$0")")/xvfb_session.sh"
# No session bus: nothing may start one that outlives the test.
DBUS_SESSION_BUS_ADDRESS=disabled: QT_ACCESSIBILITY=0 QT_QPA_PLATFORM=xcb "$@"
