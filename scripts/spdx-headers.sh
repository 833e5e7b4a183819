#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts an SPDX licence line at the top of every source file that git tracks
# and lacks one: GPL-3.0-or-later for the program's code, build files and
# scripts, CC-BY-SA-4.0 for the written content (the sets' and the collage's
# notes, the help). Running it again changes nothing.
#
# usage: spdx-headers.sh [--check] [TREE]
#   --check  change nothing; list the files without a line and fail if any
#   TREE     the work tree (default: the one holding this script)
#
# Data files the program or the packer reads whole (captions, question
# banks, texts, pictures) get no line: their licence is in the package's
# copyright file.
set -euo pipefail

# The licence a tracked file takes, or nothing when it takes no line.
licence_of() {
  case $1 in
    tests/*/fixtures/* | tests/fuzz/corpus/*) return ;;
    *.cpp | *.h | *.cmake | */CMakeLists.txt | CMakeLists.txt | *.sh | *.sh.in | *.py)
      echo GPL-3.0-or-later ;;
    content/*.md | content/*.html) echo CC-BY-SA-4.0 ;;
    *)
      # Scripts without an extension, such as the CI entry point.
      if head -n 1 -- "$1" 2>/dev/null | grep -Eq '^#!.*\b(sh|bash|python3?)\b'; then
        echo GPL-3.0-or-later
      fi
      ;;
  esac
}

# The licence line in the comment syntax of the file's language.
header_line() {
  local id="SPDX-License-Identifier: $2"
  case $1 in
    *.cpp | *.h) echo "// $id" ;;
    *.md | *.html) echo "<!-- $id -->" ;;
    *) echo "# $id" ;;
  esac
}

has_line() {
  head -n 5 -- "$1" | grep -q 'SPDX-License-Identifier:'
}

# A shebang, an XML declaration or a doctype must stay the first line, so
# the licence line goes right below it.
add_line() {
  local file=$1 line=$2 tmp
  tmp=$(mktemp)
  if head -n 1 -- "$file" | grep -Eiq '^(#!|<\?xml|<!doctype)'; then
    { head -n 1 -- "$file"; echo "$line"; tail -n +2 -- "$file"; } >"$tmp"
  else
    { echo "$line"; cat -- "$file"; } >"$tmp"
  fi
  # Keep the file's mode (scripts stay executable).
  cat -- "$tmp" >"$file"
  rm -f -- "$tmp"
}

main() {
  check=false
  if [ "${1:-}" = --check ]; then
    check=true
    shift
  fi
  tree=${1:-$(dirname "$0")/..}
  cd "$tree"

  if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "spdx-headers: $(pwd) is not a git work tree; nothing to do" >&2
    exit 77
  fi

  missing=0
  while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    licence=$(licence_of "$file")
    [ -n "$licence" ] || continue
    has_line "$file" && continue
    if $check; then
      echo "no SPDX licence line: $file"
      missing=$((missing + 1))
    else
      add_line "$file" "$(header_line "$file" "$licence")"
      echo "added $licence: $file"
    fi
  done < <(git ls-files -z)

  if $check && [ "$missing" -gt 0 ]; then
    echo "$missing file(s) without an SPDX licence line; run scripts/spdx-headers.sh" >&2
    exit 1
  fi
  exit 0
}

# The whole script is read before it runs, so that it can safely add its
# own licence line.
main "$@"
exit $?
