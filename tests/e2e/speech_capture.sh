#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private speech-dispatcher whose only voice (Polish, and English for a
# program that asks for its default language first) writes each text it is
# asked to say to a file, one line per text, and then takes SECONDS to "say"
# it, as a real voice takes time, so that a test can tell what waits for the
# end of a reading.
#
#   speech_capture.sh start DIR [SECONDS]  start it; prints the line to eval
#                                          for the program (SPEECHD_ADDRESS);
#                                          texts go to DIR/said.txt
#   speech_capture.sh stop DIR             end it
#
# Needs speech-dispatcher. Programs reach it through libspeechd (Qt's
# speechd engine, spd-say), which follows SPEECHD_ADDRESS.
set -euo pipefail
cmd=${1:-}; dir=${2:-}
[ -n "$cmd" ] && [ -n "$dir" ] || { sed -n '3,14p' "$0"; exit 2; }
dir=$(mkdir -p "$dir" && cd "$dir" && pwd)
case $cmd in
start)
  seconds=${3:-0}
  mkdir -p "$dir/conf/modules" "$dir/run"
  : >"$dir/said.txt"
  # The text comes to the command in $DATA; a single quote in it is written
  # as '\'' by the module. Long texts are not split into chunks.
  cat >"$dir/conf/modules/capture.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \'\$DATA\' >>$dir/said.txt; sleep $seconds"
GenericMaxChunkLength 100000
AddVoice "pl" "female1" "pl"
AddVoice "en" "female1" "en"
GenericLanguage "pl" "pl" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericStripPunctChars ""
CONF
  cat >"$dir/conf/speechd.conf" <<CONF
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
DefaultLanguage "pl"
AudioOutputMethod "alsa"
AudioALSADevice "null"
LogLevel 3
LogDir "$dir"
Timeout 0
CONF
  sock=$dir/run/speechd.sock
  speech-dispatcher -d -C "$dir/conf" -c unix_socket -S "$sock" -P "$dir/run/pid" -t 0 >"$dir/spd.out" 2>&1 || true
  for _ in $(seq 50); do [ -S "$sock" ] && break; sleep 0.1; done
  [ -S "$sock" ] || { echo "speech-dispatcher did not start (see $dir/spd.out)" >&2; exit 1; }
  echo "export SPEECHD_ADDRESS=unix_socket:$sock"
  ;;
stop)
  [ -f "$dir/run/pid" ] && kill "$(cat "$dir/run/pid")" 2>/dev/null || true
  rm -f "$dir/run/pid"
  ;;
*) sed -n '3,14p' "$0"; exit 2 ;;
esac
