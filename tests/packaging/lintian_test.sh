#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with cpack into a temporary folder and runs
# lintian on it: no error and no warning may remain. Overrides, each with
# its reason, are in packaging/lintian-overrides.
#
# usage: lintian_test.sh <build folder> <lintian>
set -u
build=$(realpath "$1")
lintian=$2
work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack could not build the package"; }
debs=("$work"/*.deb)
[ -f "${debs[0]}" ] || { cat "$work/cpack.log"; fail "cpack made no .deb"; }

# Info tags are shown for the reader; only errors and warnings fail.
"$lintian" --display-info --fail-on error,warning "${debs[@]}" >"$work/lintian.log" 2>&1
status=$?
cat "$work/lintian.log"
[ $status -eq 0 ] || fail "lintian found errors or warnings in ${debs[0]##*/}"
grep -Eq '^(E|W): ' "$work/lintian.log" && fail "lintian reported errors or warnings"
echo "PASS: ${debs[0]##*/} is lintian-clean"
