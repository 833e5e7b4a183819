# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by end-to-end scripts before anything starts: need_tools TOOL...
# ends the script as skipped (exit 77) when a command, or python3's AT-SPI
# bindings (the word "pyatspi"), is missing, and sets py to the python3 that
# has them.
py=/usr/bin/python3
need_tools() {
  local missing=() tool
  for tool in "$@"; do
    if [ "$tool" = pyatspi ]; then
      [ -x $py ] && $py -c 'import pyatspi' 2>/dev/null || missing+=("python3-pyatspi")
    else
      command -v "$tool" >/dev/null || missing+=("$tool")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: missing ${missing[*]} (scripts/install-deps.sh installs them)"
    exit 77
  fi
}
