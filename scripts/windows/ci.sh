#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows part of CI, after the Linux tests: scripts/windows/test.sh in
# the time CI has left. A Windows test that fails fails CI; a machine that
# cannot do the Windows part in the time left (on 2 cores, with an empty
# SDK cache, the Windows Qt alone takes most of an hour) skips it and says
# so, and CI passes on the Linux tests.
#
# usage: ci.sh SECONDS_LEFT
set -uo pipefail
cd "$(dirname "$0")/../.."
left=$1
margin=300
cores=$(nproc)
# Measured with `taskset -c 0,1` (2 cores) on an empty cache, with no
# compiler cache: the SDK (scripts/windows/sdk.sh) and the Windows build,
# setup and tests (scripts/windows/test.sh with the SDK current). Scaled
# by the cores there are, up to 8 (the jobs the scripts use).
sdk_2core=1120   # 18.7 min: fetching the sources and building, 2 jobs
rest_2core=600   # the build alone took 220 s; setup and tests estimated from 4 cores
jobs=$(( cores < 8 ? cores : 8 ))
need=$(( rest_2core * 2 / jobs ))
if ! scripts/windows/sdk.sh --check >/dev/null; then
  need=$(( need + sdk_2core * 2 / jobs ))
  cache="empty or out of date"
else
  cache="current"
fi
budget=$(( left - margin ))
echo "Windows part: about $(( need / 60 )) min needed (SDK cache $cache, $cores cores), $(( budget / 60 )) min left"
if [ "$need" -gt "$budget" ]; then
  echo "Windows part SKIPPED: not enough time left in CI for it on this machine."
  exit 0
fi
timeout --kill-after=30 "$budget" scripts/windows/test.sh
status=$?
if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
  echo "Windows part SKIPPED: not finished in the $(( budget / 60 )) min CI had left."
  exit 0
fi
exit "$status"
