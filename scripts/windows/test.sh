#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Lumora for Windows with its setup program (scripts/windows/build.sh)
# and runs the Windows tests under Wine through CTest: the unit tests on
# Qt's offscreen platform, the tests of the Windows layer, and the
# end-to-end test of the setup program (fresh Wine prefix, silent install,
# Lumora against the Linux build's first panel, a quiz question, the
# editor's save, the uninstaller).
#   further arguments go to ctest (e.g. -R test_windows)
set -euo pipefail
cd "$(dirname "$0")/../.."
jobs="${LUMORA_WINDOWS_JOBS:-$(( $(nproc) < 8 ? $(nproc) : 8 ))}"
scripts/windows/build.sh
# The Linux build's program folder, whose first panel the Windows one must match.
host="${LUMORA_HOST_BUILD:-build}"
cmake --build "$host" --target lumora lumora_content -j"$jobs"

# Wine draws through an X server even for the offscreen tests (its window
# messages need a driver): a private Xvfb display for the whole run.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"
# A fresh Wine prefix for the unit tests.
rm -rf build-windows/wine build-windows/wine.lock
cd build-windows
# Wine's server is shared by every suite of the run, and on a loaded machine
# one that stalls can hold up the others past their limit: the suites that
# failed run once more, alone, and only what fails again fails the run.
ctest -j"$jobs" --output-on-failure "$@" || {
  echo "== running the failed Windows suites again, one at a time"
  ctest --rerun-failed --output-on-failure
}
