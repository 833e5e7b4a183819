#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots that the AppStream metadata shows (the main window,
# the quiz and the puzzle) by running the end-to-end test of the installed
# program, and puts them into packaging/screenshots/, the folder published
# at the metadata's screenshots address.
#
# usage: scripts/update-screenshots.sh [BUILD FOLDER]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$here/build}")
shots=$(mktemp -d)
trap 'rm -rf -- "$shots"' EXIT

"$here/tests/e2e/installed_test.sh" "$build" "$shots"
for pair in start:main quiz:quiz puzzle:puzzle; do
  cp -- "$shots/e2e-${pair%%:*}.png" "$here/packaging/screenshots/${pair#*:}.png"
done
echo "screenshots updated in $here/packaging/screenshots"
