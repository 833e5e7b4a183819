#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Lumora and runs every test (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh

# A short fuzzing run of the file readers, the same inputs every time
# (needs clang; install-deps has it).
if command -v clang++-14 >/dev/null; then
  scripts/fuzz.sh --runs 20000
fi

cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
