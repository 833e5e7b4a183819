#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metadata: appstreamcli finds no error or warning in it, and
# every screenshot it names is one of the pictures in packaging/screenshots,
# the folder that is published at the screenshots' address.
#
# usage: metainfo_test.sh <appstreamcli> <folder with the built metainfo> <screenshots folder>
set -u
appstreamcli=$1
shots=$3
fail() { echo "FAIL: $*"; exit 1; }
metainfo=$(echo "$2"/*.metainfo.xml)
[ -f "$metainfo" ] || fail "no single metainfo file in $2"

out=$("$appstreamcli" validate --no-net --explain "$metainfo" 2>&1)
status=$?
echo "$out"
[ $status -eq 0 ] || fail "appstreamcli validate: exit code $status"
grep -Eq '^(E|W): ' <<<"$out" && fail "appstreamcli reported errors or warnings"

names=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|</image>||; s|.*/||')
[ "$(wc -w <<<"$names")" -ge 3 ] || fail "fewer than three screenshots in $metainfo"
for name in $names; do
  [ -s "$shots/$name" ] || fail "the screenshot $name is not in $shots"
  head -c 8 "$shots/$name" | grep -q PNG || fail "$shots/$name is not a PNG picture"
done
echo "PASS: metadata valid, screenshots $names present"
